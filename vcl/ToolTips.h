// Tooltips: a short text shown while the pointer rests on a control.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

class TToolTipControl;

// The tip of one control's window. The controls of a top-level window share
// one tooltip control (comctl32), owned by that window; each control is a
// tool of it from Attach until Detach (or its own end).
class TToolTip {
public:
    TToolTip() = default;
    ~TToolTip() { Detach(); }
    TToolTip(const TToolTip&) = delete;
    TToolTip& operator=(const TToolTip&) = delete;

    // Shows Text as the tip of Window, a child of a top-level window.
    void Attach(HWND Window, const std::string& Text);
    void Detach();

private:
    std::shared_ptr<TToolTipControl> control_;
    HWND parent_ = nullptr;
    HWND tool_ = nullptr;
};
