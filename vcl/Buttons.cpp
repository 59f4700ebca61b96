#include "Buttons.h"

#include "Reader.h"
#include "SysUtils.h"

#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The face of a latched button: button face and highlight, checkered.
HBRUSH LatchedFaceBrush()
{
    static TBrushHandle brush = [] {
        const WORD pattern[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
        TBitmapHandle bitmap(CreateBitmap(8, 8, 1, 1, pattern));
        return TBrushHandle(CreatePatternBrush(bitmap.get()));
    }();
    return brush.get();
}

// Where speed buttons are drawn before they are copied to the screen: one
// memory DC and bitmap for all of them, made at the first paint and grown to
// the largest button, so that a paint makes no GDI object of its own.
class TPaintBuffer {
public:
    TPaintBuffer() = default;
    ~TPaintBuffer()
    {
        if (dc_ && previous_)
            SelectObject(dc_.get(), previous_);  // the bitmap goes free of the DC before either goes
    }
    TPaintBuffer(const TPaintBuffer&) = delete;
    TPaintBuffer& operator=(const TPaintBuffer&) = delete;

    // A DC drawing into a bitmap of at least Width x Height pixels, of the format of Target.
    HDC For(HDC Target, int Width, int Height)
    {
        if (!dc_) {
            dc_.reset(CreateCompatibleDC(Target));
            if (!dc_)
                throw EOSError("Cannot make a memory device context");
        }
        if (!bitmap_ || Width > width_ || Height > height_) {
            const int width = std::max(Width, width_), height = std::max(Height, height_);
            TBitmapHandle bitmap(CreateCompatibleBitmap(Target, width, height));
            if (!bitmap)
                throw EOSError("Cannot make a bitmap of " + std::to_string(width) + " x " + std::to_string(height));
            const HGDIOBJ shown = SelectObject(dc_.get(), bitmap.get());
            if (!previous_)
                previous_ = shown;
            bitmap_ = std::move(bitmap);
            width_ = width;
            height_ = height;
        }
        return dc_.get();
    }

private:
    TMemoryDc dc_;
    TBitmapHandle bitmap_;
    HGDIOBJ previous_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

TPaintBuffer& SpeedButtonPaintBuffer()
{
    static TPaintBuffer buffer;
    return buffer;
}

}  // namespace

void TSpeedButton::SetDown(bool Down)
{
    if (groupIndex_ == 0)
        Down = false;
    if (Down == down_)
        return;
    if (down_ && !allowAllUp_)
        return;
    // One step as others see it: the button that was down is raised and
    // drawn up before this one goes down, and screen readers hear of each
    // change once both states are set. No moment shows two down.
    std::vector<TSpeedButton*> changed;
    if (Down && Parent())
        for (TWinControl* sibling : Parent()->Controls())
            if (auto* other = dynamic_cast<TSpeedButton*>(sibling);
                other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
                other->down_ = false;
                if (other->Handle()) {
                    InvalidateRect(other->Handle(), nullptr, FALSE);
                    UpdateWindow(other->Handle());
                }
                changed.push_back(other);
            }
    down_ = Down;
    if (Handle())
        InvalidateRect(Handle(), nullptr, FALSE);
    changed.push_back(this);
    for (const TSpeedButton* button : changed)
        if (button->Handle())
            TAccessibleWindow::NotifyStateChange(button->Handle());
}

void TSpeedButton::Click()
{
    if (groupIndex_ != 0)
        SetDown(!down_);
    if (OnClick)
        OnClick(this);
}

void TSpeedButton::SetEvent(const std::string& Name, TNotifyEvent Handler)
{
    if (Name == "OnClick")
        OnClick = std::move(Handler);
    else
        TWinControl::SetEvent(Name, std::move(Handler));
}

std::wstring TSpeedButton::AccessibleName() const
{
    return accessibleName_.empty() ? Text() : accessibleName_;
}

std::optional<long> TSpeedButton::AccessibleRole() const
{
    return ROLE_SYSTEM_PUSHBUTTON;
}

std::optional<long> TSpeedButton::AccessibleState() const
{
    long state = down_ ? STATE_SYSTEM_PRESSED : 0;  // never focusable: it never takes the focus
    if (Handle() && !IsWindowVisible(Handle()))
        state |= STATE_SYSTEM_INVISIBLE;
    if (Handle() && !IsWindowEnabled(Handle()))
        state |= STATE_SYSTEM_UNAVAILABLE;
    return state;
}

std::optional<std::wstring> TSpeedButton::AccessibleDefaultAction() const
{
    return L"Press";
}

void TSpeedButton::ScaleChanged()
{
    if (glyphFileName_.empty())
        return;
    const int wanted = ScaleValue(glyphDesignWidth_);
    if (wanted != glyphWanted_) {
        glyph_.LoadFromFileResource(glyphFileName_, wanted);
        glyphWanted_ = wanted;
    }
}

void TSpeedButton::CreateWnd()
{
    TWinControl::CreateWnd();
    ScaleChanged();
    toolTip_.Prepare(accessibleName_);
}

void TSpeedButton::SetProperty(const TFormProperty& Property)
{
    const std::string& name = Property.Name;
    if (name == "GroupIndex")
        groupIndex_ = PropertyInt(Property);
    else if (name == "Down")
        downRead_ = PropertyBool(Property);
    else if (name == "AllowAllUp")
        allowAllUp_ = PropertyBool(Property);
    else if (name == "Caption")
        SetText(PropertyString(Property));
    else if (name == "Glyph.FileName") {
        glyphFileName_ = WideToUtf8(PropertyString(Property));
        glyph_.LoadFromFileResource(glyphFileName_);
        glyphDesignWidth_ = glyphWanted_ = glyph_.Width();
    }
    else if (name == "AccessibleName")
        accessibleName_ = PropertyString(Property);
    else
        TWinControl::SetProperty(Property);
}

void TSpeedButton::Loaded()
{
    TWinControl::Loaded();
    SetDown(downRead_);
}

bool TSpeedButton::PointInside(LPARAM Point) const
{
    const int x = GET_X_LPARAM(Point);
    const int y = GET_Y_LPARAM(Point);
    return x >= 0 && y >= 0 && x < Width() && y < Height();
}

void TSpeedButton::EndPress(bool Inside)
{
    tracking_ = false;
    pressed_ = false;
    if (Inside)
        Click();
    InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT TSpeedButton::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        tracking_ = true;
        pressed_ = true;
        SetCapture(Handle());
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_MOUSEMOVE:
        toolTip_.PointerMoved(Handle(), WParam, LParam);
        if (tracking_ && PointInside(LParam) != pressed_) {
            pressed_ = !pressed_;
            InvalidateRect(Handle(), nullptr, FALSE);
        }
        return 0;
    case WM_LBUTTONUP:
        if (tracking_) {
            const bool inside = PointInside(LParam);
            ReleaseCapture();  // WM_CAPTURECHANGED comes now, with tracking still on
            EndPress(inside);
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (tracking_ && reinterpret_cast<HWND>(LParam) != Handle())
            EndPress(false);
        return 0;
    case BM_GETCHECK:
        return down_ ? BST_CHECKED : BST_UNCHECKED;
    case WM_GETOBJECT:
        if (const LRESULT object = accessible_.Answer(Handle(), WParam, LParam))
            return object;
        break;
    case WM_DESTROY:
        accessible_.Disconnect();
        toolTip_.Detach();
        break;
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: {
        TPaintScope paint(Handle());
        Paint(paint.Dc());
        return 0;
    }
    }
    return TWinControl::WndProc(Msg, WParam, LParam);
}

void TSpeedButton::Paint(HDC Dc, POINT Origin)
{
    // Drawn off screen, then copied, so that a press never flickers.
    const HDC dc = SpeedButtonPaintBuffer().For(Dc, Width(), Height());
    const TSavedDcState state(dc);  // each paint starts from the DC's first state

    const bool sunken = pressed_ || down_;
    RECT face{0, 0, Width(), Height()};
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (sunken ? DFCS_PUSHED : 0));
    if (down_ && !pressed_) {
        SetTextColor(dc, GetSysColor(COLOR_BTNFACE));
        SetBkColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        FillRect(dc, &face, LatchedFaceBrush());
    }
    const int shift = sunken ? 1 : 0;
    if (!glyph_.Empty())
        glyph_.DrawTransparent(dc, (Width() - glyph_.Width()) / 2 + shift, (Height() - glyph_.Height()) / 2 + shift);
    const std::wstring caption = Text();
    if (!caption.empty()) {
        TSelectObject selectFont(dc, FontHandle());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ColorToRGB(EffectiveFont().Color));
        RECT text{shift, shift, Width() + shift, Height() + shift};
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }
    BitBlt(Dc, Origin.x, Origin.y, Width(), Height(), dc, 0, 0, SRCCOPY);
}

void RegisterButtons()
{
    RegisterClasses<TSpeedButton>();
}
