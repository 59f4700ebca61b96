#include "ToolTips.h"

#include "SysUtils.h"

#include <commctrl.h>
#include <windowsx.h>

#include <map>

// One tooltip control, shared by the tools of its owner window. Windows
// destroys it together with its owner, possibly before the last tool lets go
// of it: it watches its own window's end and then forgets the handle.
class TToolTipControl {
public:
    explicit TToolTipControl(HWND Owner)
    {
        static const bool registered = [] {
            const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
            return InitCommonControlsEx(&classes) != FALSE;
        }();
        if (!registered)
            throw EOSError("Cannot register the tooltip class");
        window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Owner, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        if (!window_)
            throw EOSError("Cannot create a tooltip control");
        SetWindowSubclass(window_, WatchEnd, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~TToolTipControl()
    {
        if (window_)
            DestroyWindow(window_);  // WatchEnd clears window_
    }
    TToolTipControl(const TToolTipControl&) = delete;
    TToolTipControl& operator=(const TToolTipControl&) = delete;

    // Null once Windows has destroyed it.
    HWND Handle() const { return window_; }

    // The tooltip control of Owner, made when it has none (or its own is gone).
    static std::shared_ptr<TToolTipControl> ForOwner(HWND Owner)
    {
        static std::map<HWND, std::weak_ptr<TToolTipControl>> controls;
        std::erase_if(controls, [](const auto& entry) { return entry.second.expired(); });
        if (const auto found = controls.find(Owner); found != controls.end())
            if (auto control = found->second.lock(); control && control->Handle())
                return control;
        auto control = std::make_shared<TToolTipControl>(Owner);
        controls[Owner] = control;
        return control;
    }

private:
    static LRESULT CALLBACK WatchEnd(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                     DWORD_PTR Self)
    {
        if (Msg == WM_NCDESTROY) {
            reinterpret_cast<TToolTipControl*>(Self)->window_ = nullptr;
            RemoveWindowSubclass(Window, WatchEnd, Id);
        }
        return DefSubclassProc(Window, Msg, WParam, LParam);
    }

    HWND window_ = nullptr;
};

namespace {

// The tool that is the child window Window of Parent: the tooltip watches
// its mouse messages.
TTTOOLINFOW ToolOfWindow(HWND Parent, HWND Window)
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // the size every comctl32 version takes
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT;
    tool.hwnd = Parent;
    tool.uId = reinterpret_cast<UINT_PTR>(Window);
    return tool;
}

}  // namespace

void TToolTip::PointerMoved(HWND Window, WPARAM WParam, LPARAM LParam)
{
    if (!pending_)
        return;
    pending_ = false;  // tried once: a tip that cannot be made is reported once, not at every move
    Attach(Window);
    // The control watches the tool's messages from the next one on: it is
    // told of this first move, so that the tip comes as if it had always been there.
    const DWORD position = GetMessagePos();
    MSG move{Window, WM_MOUSEMOVE, WParam, LParam, static_cast<DWORD>(GetMessageTime()),
             POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)}};
    SendMessageW(control_->Handle(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

void TToolTip::Attach(HWND Window)
{
    Detach();
    auto control = TToolTipControl::ForOwner(GetAncestor(Window, GA_ROOT));
    TTTOOLINFOW tool = ToolOfWindow(GetParent(Window), Window);
    tool.lpszText = const_cast<wchar_t*>(text_.c_str());  // copied by the control
    if (!SendMessageW(control->Handle(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        throw EOSError("Cannot add a tooltip");
    control_ = std::move(control);
    parent_ = tool.hwnd;
    tool_ = Window;
}

void TToolTip::Detach()
{
    if (control_ && control_->Handle()) {
        TTTOOLINFOW tool = ToolOfWindow(parent_, tool_);
        SendMessageW(control_->Handle(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    control_.reset();
    parent_ = tool_ = nullptr;
}
