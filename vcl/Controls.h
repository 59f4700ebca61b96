// Windowed controls and the one place where window messages enter C++ code.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <windows.h>

#include <string>
#include <vector>

// Anything that owns a window whose messages come through VclWindowProc.
class TWindowTarget {
public:
    virtual ~TWindowTarget() = default;
    virtual LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) = 0;
    virtual void AttachWindow(HWND Window) = 0;
    virtual void DetachWindow() = 0;
};

// Every window of the program is of a class whose procedure is this one. It
// finds the C++ object of the window (stored at the window's first message,
// WM_NCCREATE or, for a top-level window, WM_GETMINMAXINFO before it;
// forgotten at WM_NCDESTROY) and catches every exception that its handling throws, showing
// it through the application; nothing unwinds through Windows' own frames.
LRESULT CALLBACK VclWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

// Where the window procedure hands the exception in flight, from inside its
// catch block. The application object (Forms, above this unit) sets it; until
// then an exception in message handling ends the program.
extern void (*ApplicationHandleException)();

// The object of one of the program's windows, or null for any other window.
TWindowTarget* WindowTargetOf(HWND Window);

// Every window of the program is a Unicode window: its class is registered
// and the window made with the W functions, and its text is UTF-16.
struct TCreateParams {
    std::wstring WindowClass;           // the class name the program registers
    const wchar_t* BaseClass = nullptr; // a built-in class it extends (L"EDIT", L"BUTTON"), or none
    // Without a base class: the class's style, icon and background.
    UINT ClassStyle = CS_DBLCLKS;
    HICON ClassIcon = nullptr;
    // Its small icon; without one, Windows derives it from ClassIcon's
    // resource as the class is registered, a second load of the icon.
    HICON ClassSmallIcon = nullptr;
    HBRUSH ClassBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    DWORD Style = 0;
    DWORD ExStyle = 0;
    HWND Parent = nullptr;
    HMENU Menu = nullptr;  // a top-level window's menu bar
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// Registers Params.WindowClass, once, with VclWindowProc as its procedure:
// a class of the program's own, or one that extends Params.BaseClass.
void RegisterWindowClass(const TCreateParams& Params);

class TWinControl : public TComponent, public TWindowTarget {
public:
    explicit TWinControl(TComponent* Owner);
    ~TWinControl() override;

    HWND Handle() const { return handle_; }
    bool HandleAllocated() const { return handle_ != nullptr; }
    // Creates this window, then its children's in the order they were added.
    void CreateHandle();

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* Parent);
    const std::vector<TWinControl*>& Controls() const { return controls_; }
    // The top of the parent chain: the form, for a control on one.
    TWinControl* TopParent();

    // Place and size on the screen: the description's values scaled from the
    // design resolution to the form's current one.
    int Left() const { return ScaleValue(left_); }
    int Top() const { return ScaleValue(top_); }
    int Width() const { return ScaleValue(width_); }
    int Height() const { return ScaleValue(height_); }

    // The resolution this control is shown at and the one its description
    // was designed at: the top parent's.
    int PixelsPerInch() const;
    int DesignPixelsPerInch() const;
    // A length of the description at the current resolution, scaled from the
    // design value (never from a value already rounded).
    int ScaleValue(int DesignValue) const;
    // Places, sizes and fonts of this control and its children again, from
    // their design values, after the resolution changed.
    void ApplyScale();

    int TabOrder() const { return tabOrder_; }
    bool TabStop() const { return tabStop_; }
    bool CanFocus() const;
    // Whether Tab is a character for this control rather than a move.
    virtual bool WantsTab() const { return false; }
    void SetFocus();
    // What Alt and the access key of its caption do (the & in it): true when
    // the control did something with it.
    virtual bool AccessKeyPressed() { return false; }
    // Draws now whatever of this window and its children waits to be drawn.
    void Update();
    // Called on the top parent when one of its controls takes the focus.
    virtual void FocusChanged(TWinControl* /*Control*/) {}

    // The window text: the caption of forms, buttons and group boxes; the
    // text of edits.
    std::wstring Text() const;
    void SetText(const std::wstring& Text);
    // The length of the window text, without reading it.
    int TextLength() const;

    TFont& Font() { return font_; }
    const TFont& EffectiveFont() const;

    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    void AttachWindow(HWND Window) override;
    void DetachWindow() override;
    // A control's parent component in a description is its parent control.
    void SetParentComponent(TComponent* Parent) override;
    void SetProperty(const TFormProperty& Property) override;

protected:
    virtual void CreateParams(TCreateParams& Params);
    // After the window exists and before the children's are made.
    virtual void CreateWnd();
    LRESULT DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam);
    // Notifications that the parent's window receives and hands back here.
    virtual void CommandNotify(WORD /*Code*/) {}
    virtual HBRUSH CtlColor(HDC /*Dc*/) { return nullptr; }
    void SetTabStop(bool TabStop) { tabStop_ = TabStop; }
    void DestroyHandle();
    // The height its window is made with: Height, but for a control whose
    // window is taller than what it shows (a drop-down list).
    virtual int WindowHeight() const { return Height(); }
    // What else a control scales when the resolution changes (pictures).
    virtual void ScaleChanged() {}
    // A control that draws its whole window itself, with nothing of Windows'
    // own (no frame), is drawn by its parent when the parent is drawn: into
    // the parent's device context, its own top left corner at Origin.
    virtual bool PaintsInParent() const { return false; }
    virtual void PaintInParent(HDC /*Dc*/, POINT /*Origin*/) {}
    // Draws the children that are drawn in their parent (and theirs): in
    // this window's own device context, and then marks them drawn, so that
    // they need no paint of their own; or in Dc where this window's client
    // area starts at Origin, for the caller to mark. Each child is clipped
    // out of Dc afterwards.
    void PaintChildrenInPlace();
    void PaintChildrenInPlace(HDC Dc, POINT Origin);
    // The resolutions of a top-level control (a form).
    void SetPixelsPerInch(int PixelsPerInch) { pixelsPerInch_ = PixelsPerInch; }
    void SetDesignPixelsPerInch(int PixelsPerInch) { designPixelsPerInch_ = PixelsPerInch; }
    HFONT FontHandle() const;

private:
    void TellTopParentOfFocus();
    // Drawn in its parent, and so are all its children, and theirs.
    bool PaintsAllInParent() const;
    // Marks drawn the children that PaintChildrenInPlace(Dc, Origin) drew.
    void ValidateChildrenPaintedInPlace();

    HWND handle_ = nullptr;
    WNDPROC defaultProc_ = DefWindowProcW;
    TWinControl* parent_ = nullptr;
    std::vector<TWinControl*> controls_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // as designed
    int pixelsPerInch_ = DefaultPixelsPerInch;
    int designPixelsPerInch_ = DefaultPixelsPerInch;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool parentFont_ = true;
    std::wstring text_;  // until the window exists
    TFont font_;
};

// The caption as screen readers speak a label: without the access-key mark
// ("&&" stays one "&") and without a final colon.
std::wstring SpokenCaption(std::wstring_view Caption);
// The access key of a caption, upper case, or 0 when it has none.
wchar_t AccessKeyOf(std::wstring_view Caption);

// The control of one of the program's windows, or null.
TWinControl* FindControl(HWND Window);

// The controls that take the focus, in tab order: a container's children come
// at the container's own place, ordered by their TabOrder.
std::vector<TWinControl*> TabSequence(TWinControl& Root);
