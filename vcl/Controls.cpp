#include "Controls.h"

#include "SysUtils.h"

#include <algorithm>
#include <cwctype>
#include <exception>
#include <iterator>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

void (*ApplicationHandleException)() = std::terminate;

namespace {

// The classes registered, by name, with the procedure each extends:
// DefWindowProcW, or the built-in class's own for "EDIT" and "BUTTON".
std::map<std::wstring, WNDPROC, std::less<>>& RegisteredClasses()
{
    static std::map<std::wstring, WNDPROC, std::less<>> classes;
    return classes;
}

WNDPROC BaseProcedureOf(HWND Window)
{
    wchar_t name[256] = {};
    const int length = GetClassNameW(Window, name, static_cast<int>(std::size(name)));
    const auto& classes = RegisteredClasses();
    const auto found = classes.find(std::wstring_view(name, static_cast<std::size_t>(std::max(length, 0))));
    return found != classes.end() ? found->second : DefWindowProcW;
}

int NextControlId()
{
    static int id = 100;
    return ++id;
}

}  // namespace

void RegisterWindowClass(const TCreateParams& Params)
{
    auto& classes = RegisteredClasses();
    if (classes.contains(Params.WindowClass))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (Params.BaseClass) {
        if (!GetClassInfoExW(nullptr, Params.BaseClass, &windowClass))
            throw EOSError("Window class " + WideToUtf8(Params.BaseClass) + " not found");
    } else {
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.style = Params.ClassStyle;
        windowClass.hIcon = Params.ClassIcon;
        windowClass.hIconSm = Params.ClassSmallIcon;
        // The system's shared cursor: asked for once, as each asking costs a
        // look at the displays under Wine.
        static const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hCursor = arrow;
        windowClass.hbrBackground = Params.ClassBackground;
    }
    const WNDPROC base = windowClass.lpfnWndProc;
    windowClass.lpfnWndProc = VclWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = Params.WindowClass.c_str();
    if (!RegisterClassExW(&windowClass))
        throw EOSError("Cannot register the window class " + WideToUtf8(Params.WindowClass));
    classes.emplace(Params.WindowClass, base);
}

namespace {

// The objects of the program's windows, by window. Kept here rather than in
// each window's GWLP_USERDATA: under Wine setting that is a round trip to
// the server for each window made. Never destroyed, as windows may still be
// destroyed while the program's static objects go.
class TWindowTargets {
public:
    TWindowTarget* Find(HWND Window)
    {
        const std::lock_guard lock(mutex_);
        const auto found = targets_.find(Window);
        return found != targets_.end() ? found->second : nullptr;
    }
    void Set(HWND Window, TWindowTarget* Target)
    {
        const std::lock_guard lock(mutex_);
        targets_[Window] = Target;
    }
    void Forget(HWND Window)
    {
        const std::lock_guard lock(mutex_);
        targets_.erase(Window);
    }

private:
    std::mutex mutex_;
    std::unordered_map<HWND, TWindowTarget*> targets_;
};

TWindowTargets& WindowTargets()
{
    static auto* const targets = new TWindowTargets;
    return *targets;
}

}  // namespace

TWindowTarget* WindowTargetOf(HWND Window)
{
    if (!Window || reinterpret_cast<WNDPROC>(GetClassLongPtrW(Window, GCLP_WNDPROC)) != VclWindowProc)
        return nullptr;
    return WindowTargets().Find(Window);
}

TWinControl* FindControl(HWND Window)
{
    return dynamic_cast<TWinControl*>(WindowTargetOf(Window));
}

namespace {

// The control whose window CreateWindowExW is making on this thread, until
// the window's first message attaches it. A top-level window's first message
// (WM_GETMINMAXINFO) comes before the system has made anything of the window
// beyond its handle: a form sets its icons there, before the display server
// has a window to be told of them.
thread_local TWindowTarget* WindowBeingMade = nullptr;

void Attach(HWND Window, TWindowTarget* Target)
{
    WindowTargets().Set(Window, Target);
    Target->AttachWindow(Window);
}

}  // namespace

LRESULT CALLBACK VclWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TWindowTarget* target = WindowTargets().Find(Window);
    TWindowTarget* attaching = nullptr;
    if (!target && WindowBeingMade)
        attaching = std::exchange(WindowBeingMade, nullptr);
    else if (!target && Msg == WM_NCCREATE)  // a window made without CreateHandle
        attaching = static_cast<TWindowTarget*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
    if (!target && !attaching)  // messages that come before WM_NCCREATE
        return CallWindowProcW(BaseProcedureOf(Window), Window, Msg, WParam, LParam);

    LRESULT result = 0;
    try {
        if (attaching) {
            target = attaching;
            Attach(Window, target);
        }
        result = target->WndProc(Msg, WParam, LParam);
    } catch (...) {
        ApplicationHandleException();
    }
    if (Msg == WM_NCDESTROY) {
        WindowTargets().Forget(Window);
        target->DetachWindow();
    }
    return result;
}

TWinControl::TWinControl(TComponent* Owner) : TComponent(Owner) {}

TWinControl::~TWinControl()
{
    DestroyHandle();
    SetParent(nullptr);
    for (TWinControl* child : controls_)
        child->parent_ = nullptr;
}

void TWinControl::DestroyHandle()
{
    if (handle_)
        DestroyWindow(handle_);  // WM_NCDESTROY detaches it
}

void TWinControl::AttachWindow(HWND Window)
{
    handle_ = Window;
    defaultProc_ = BaseProcedureOf(Window);
}

void TWinControl::DetachWindow()
{
    handle_ = nullptr;
}

void TWinControl::SetParent(TWinControl* Parent)
{
    if (parent_ == Parent)
        return;
    if (parent_)
        std::erase(parent_->controls_, this);
    parent_ = Parent;
    if (parent_)
        parent_->controls_.push_back(this);
}

TWinControl* TWinControl::TopParent()
{
    TWinControl* control = this;
    while (control->parent_)
        control = control->parent_;
    return control;
}

void TWinControl::TellTopParentOfFocus()
{
    if (TWinControl* top = TopParent(); top != this)
        top->FocusChanged(this);
}

void TWinControl::SetParentComponent(TComponent* Parent)
{
    auto* control = dynamic_cast<TWinControl*>(Parent);
    if (!control)
        throw EReadError(Parent->Name() + " cannot hold controls");
    SetParent(control);
}

void TWinControl::CreateParams(TCreateParams& Params)
{
    Params.WindowClass = std::wstring(ClassName().begin(), ClassName().end());
    Params.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (tabStop_ ? WS_TABSTOP : 0);
    Params.Parent = parent_ ? parent_->Handle() : nullptr;
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = WindowHeight();
}

int TWinControl::PixelsPerInch() const
{
    return parent_ ? parent_->PixelsPerInch() : pixelsPerInch_;
}

int TWinControl::DesignPixelsPerInch() const
{
    return parent_ ? parent_->DesignPixelsPerInch() : designPixelsPerInch_;
}

int TWinControl::ScaleValue(int DesignValue) const
{
    return MulDiv(DesignValue, PixelsPerInch(), DesignPixelsPerInch());
}

HFONT TWinControl::FontHandle() const
{
    return EffectiveFont().Handle(PixelsPerInch(), DesignPixelsPerInch());
}

void TWinControl::ApplyScale()
{
    if (!handle_)
        return;
    if (parent_)
        SetWindowPos(handle_, nullptr, Left(), Top(), Width(), WindowHeight(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    ScaleChanged();
    for (TWinControl* control : controls_)
        control->ApplyScale();
    InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::CreateHandle()
{
    if (handle_)
        return;
    TCreateParams params;
    CreateParams(params);
    RegisterWindowClass(params);
    const bool child = (params.Style & WS_CHILD) != 0;
    WindowBeingMade = this;
    CreateWindowExW(params.ExStyle, params.WindowClass.c_str(), text_.c_str(), params.Style, params.X, params.Y,
                    params.Width, params.Height, params.Parent,
                    child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())) : params.Menu,
                    GetModuleHandleW(nullptr), static_cast<TWindowTarget*>(this));
    WindowBeingMade = nullptr;  // where the window never came to be
    if (!handle_)
        throw EOSError("Cannot create the window of " + Name());
    CreateWnd();
    for (TWinControl* control : controls_)
        control->CreateHandle();
}

void TWinControl::CreateWnd()
{
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

LRESULT TWinControl::DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    return CallWindowProcW(defaultProc_, handle_, Msg, WParam, LParam);
}

LRESULT TWinControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_COMMAND:
        if (TWinControl* child = FindControl(reinterpret_cast<HWND>(LParam)); child && child != this) {
            child->CommandNotify(HIWORD(WParam));
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (TWinControl* child = FindControl(reinterpret_cast<HWND>(LParam)); child && child != this)
            if (HBRUSH brush = child->CtlColor(reinterpret_cast<HDC>(WParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_SETFOCUS:
        TellTopParentOfFocus();
        break;
    case WM_PAINT:
        if (std::ranges::any_of(controls_, &TWinControl::PaintsInParent)) {
            const LRESULT result = DefaultHandler(Msg, WParam, LParam);
            PaintChildrenInPlace();
            return result;
        }
        break;
    case WM_GETFONT:
        // The program's own classes answer as the built-in ones do, so that
        // other programs can read the font a control shows its text in.
        if (defaultProc_ == DefWindowProcW)
            return reinterpret_cast<LRESULT>(FontHandle());
        break;
    }
    return DefaultHandler(Msg, WParam, LParam);
}

bool TWinControl::CanFocus() const
{
    return tabStop_ && handle_ && IsWindowVisible(handle_) && IsWindowEnabled(handle_);
}

void TWinControl::PaintChildrenInPlace()
{
    if (!handle_ || std::ranges::none_of(controls_, &TWinControl::PaintsInParent))
        return;
    // The children are not clipped out of this device context: each is
    // clipped out once drawn.
    if (const HDC dc = GetDCEx(handle_, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS)) {
        PaintChildrenInPlace(dc, POINT{});
        ReleaseDC(handle_, dc);
    }
    ValidateChildrenPaintedInPlace();
}

bool TWinControl::PaintsAllInParent() const
{
    return PaintsInParent() && std::ranges::all_of(controls_, &TWinControl::PaintsAllInParent);
}

void TWinControl::ValidateChildrenPaintedInPlace()
{
    // Each validation is a round trip to the Wine server: a child drawn in
    // place with all its own children is validated with them in one.
    for (TWinControl* child : controls_) {
        if (!child->handle_ || !child->PaintsInParent() || !IsWindowVisible(child->handle_))
            continue;
        if (child->PaintsAllInParent()) {
            RedrawWindow(child->handle_, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_ALLCHILDREN);
        } else {
            RedrawWindow(child->handle_, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOCHILDREN);
            child->ValidateChildrenPaintedInPlace();
        }
    }
}

void TWinControl::PaintChildrenInPlace(HDC Dc, POINT Origin)
{
    // Under Wine each window's own paint costs about a millisecond of round
    // trips (its frame, its update region, its device context): the group
    // boxes and speed buttons are drawn in one pass with their form instead.
    // Taken from the top of the order down, each clipped out once drawn, as
    // overlapping siblings clip each other. The order is that of controls_:
    // the windows are made in it, each new child window goes below its
    // siblings, and nothing here reorders them (asking Windows for each next
    // sibling is a round trip to the Wine server for each child).
    for (TWinControl* child : controls_) {
        const HWND window = child->handle_;
        if (!window || !IsWindowVisible(window))
            continue;
        RECT place{};
        GetWindowRect(window, &place);
        MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT*>(&place), 2);
        OffsetRect(&place, Origin.x, Origin.y);
        if (child->PaintsInParent())
            child->PaintInParent(Dc, POINT{place.left, place.top});
        ExcludeClipRect(Dc, place.left, place.top, place.right, place.bottom);
    }
}

void TWinControl::Update()
{
    if (handle_)
        RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TWinControl::SetFocus()
{
    TellTopParentOfFocus();
    if (handle_)
        ::SetFocus(handle_);
}

std::wstring TWinControl::Text() const
{
    if (!handle_)
        return text_;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    const int length = GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

int TWinControl::TextLength() const
{
    return handle_ ? GetWindowTextLengthW(handle_) : static_cast<int>(text_.size());
}

void TWinControl::SetText(const std::wstring& Text)
{
    text_ = Text;
    if (handle_)
        SetWindowTextW(handle_, Text.c_str());
}

const TFont& TWinControl::EffectiveFont() const
{
    return parentFont_ && parent_ ? parent_->EffectiveFont() : font_;
}

void TWinControl::SetProperty(const TFormProperty& Property)
{
    const std::string& name = Property.Name;
    if (name == "Left")
        left_ = PropertyInt(Property);
    else if (name == "Top")
        top_ = PropertyInt(Property);
    else if (name == "Width")
        width_ = PropertyInt(Property);
    else if (name == "Height")
        height_ = PropertyInt(Property);
    else if (name == "TabOrder")
        tabOrder_ = PropertyInt(Property);
    else if (name == "TabStop")
        tabStop_ = PropertyBool(Property);
    else if (name == "ParentFont")
        parentFont_ = PropertyBool(Property);
    else if (name.starts_with("Font."))
        font_.SetProperty(name.substr(5), Property);
    else
        TComponent::SetProperty(Property);
}

std::vector<TWinControl*> TabSequence(TWinControl& Root)
{
    std::vector<TWinControl*> children = Root.Controls();
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    std::vector<TWinControl*> sequence;
    for (TWinControl* child : children) {
        if (child->CanFocus())
            sequence.push_back(child);
        else if (!child->Controls().empty() && child->HandleAllocated() && IsWindowVisible(child->Handle()) &&
                 IsWindowEnabled(child->Handle()))
            for (TWinControl* inner : TabSequence(*child))
                sequence.push_back(inner);
    }
    return sequence;
}

std::wstring SpokenCaption(std::wstring_view Caption)
{
    std::wstring spoken;
    for (std::size_t i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == L'&' && i + 1 < Caption.size())
            ++i;  // "&x" is x underlined, "&&" one "&"
        spoken += Caption[i];
    }
    while (!spoken.empty() && (spoken.back() == L':' || spoken.back() == L' '))
        spoken.pop_back();
    return spoken;
}

wchar_t AccessKeyOf(std::wstring_view Caption)
{
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != L'&')
            continue;
        if (Caption[i + 1] != L'&')
            return static_cast<wchar_t>(std::towupper(Caption[i + 1]));
        ++i;
    }
    return 0;
}
