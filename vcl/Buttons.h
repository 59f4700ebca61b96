// The speed button: a latching button with a picture or a caption.
#pragma once

#include "Controls.h"

// A speed button never takes the keyboard focus. A press takes effect when
// the left button is released over it. Buttons with the same non-zero
// GroupIndex and the same parent form a group in which at most one is down;
// without AllowAllUp the down one stays down when clicked. It answers
// BM_GETCHECK like a check box, so that other programs can read its state.
class TSpeedButton : public TWinControl {
public:
    using TWinControl::TWinControl;
    VCL_CLASS_NAME("TSpeedButton")

    bool Down() const { return down_; }
    void SetDown(bool Down);

    void SetProperty(const TFormProperty& Property) override;
    // Down as read: it takes effect only in a group, known once all is read.
    void Loaded() override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
    void Paint(HDC Dc);
    void Release(bool Inside);
    bool PointInside(LPARAM Point) const;

    bool down_ = false;
    bool downRead_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool tracking_ = false;  // the left button went down on it and is still held
    bool pressed_ = false;   // drawn pressed: tracking with the pointer over it
    TGlyph glyph_;
};

// Makes TSpeedButton known to form descriptions.
void RegisterButtons();
