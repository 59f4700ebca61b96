// The speed button: a latching button with a picture or a caption.
#pragma once

#include "Accessibility.h"
#include "Controls.h"
#include "ToolTips.h"

// A speed button never takes the keyboard focus. A press takes effect when
// the left button is released over it. Buttons with the same non-zero
// GroupIndex and the same parent form a group in which at most one is down;
// without AllowAllUp the down one stays down when clicked. It answers
// BM_GETCHECK like a check box, so that other programs can read its state.
// Screen readers find it as a push button, pressed while it is down, named by
// its AccessibleName (its caption when it has none); a speed button with an
// AccessibleName shows it as its tooltip.
class TSpeedButton : public TWinControl, public TAccessibleControl {
public:
    using TWinControl::TWinControl;
    VCL_CLASS_NAME("TSpeedButton")

    bool Down() const { return down_; }
    void SetDown(bool Down);
    // What a click does: toggles Down within the rules of its group, then
    // calls OnClick.
    void Click();
    TNotifyEvent OnClick;

    // The picture drawn: of the glyph's versions, the one drawn nearest to
    // the size the button's resolution asks for.
    const TGlyph& Glyph() const { return glyph_; }

    std::wstring AccessibleName() const override;
    std::optional<long> AccessibleRole() const override;
    std::optional<long> AccessibleState() const override;
    std::optional<std::wstring> AccessibleDefaultAction() const override;
    void DoAccessibleDefaultAction() override { Click(); }

    void SetProperty(const TFormProperty& Property) override;
    void SetEvent(const std::string& Name, TNotifyEvent Handler) override;
    // Down as read: it takes effect only in a group, known once all is read.
    void Loaded() override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

protected:
    void CreateWnd() override;
    void ScaleChanged() override;

    bool PaintsInParent() const override { return true; }
    void PaintInParent(HDC Dc, POINT Origin) override { Paint(Dc, Origin); }

private:
    void Paint(HDC Dc, POINT Origin = {});
    // The end of a press: a click when the button is released over it.
    void EndPress(bool Inside);
    bool PointInside(LPARAM Point) const;

    bool down_ = false;
    bool downRead_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool tracking_ = false;  // the left button went down on it and is still held
    bool pressed_ = false;   // drawn pressed: tracking with the pointer over it
    TGlyph glyph_;
    std::string glyphFileName_;  // ASCII, as resource names are
    int glyphDesignWidth_ = 0;  // the width of the picture the description names
    int glyphWanted_ = 0;       // the width glyph_ was chosen for
    std::wstring accessibleName_;
    TAccessibleWindow accessible_{*this};
    TToolTip toolTip_;
};

// Makes TSpeedButton known to form descriptions.
void RegisterButtons();
