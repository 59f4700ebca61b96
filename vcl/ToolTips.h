// Tooltips: a short text shown while the pointer rests on a control.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

class TToolTipControl;

// The tip of one control's window. The controls of a top-level window share
// one tooltip control (comctl32), owned by that window; each control becomes
// a tool of it when the pointer first moves over it, and stays one until
// Detach (or its own end). Made on demand, tips cost nothing at start-up.
class TToolTip {
public:
    TToolTip() = default;
    ~TToolTip() { Detach(); }
    TToolTip(const TToolTip&) = delete;
    TToolTip& operator=(const TToolTip&) = delete;

    // Text becomes the tip of the control from the pointer's first move over it.
    void Prepare(const std::wstring& Text)
    {
        text_ = Text;
        pending_ = !Text.empty();
    }
    // Called with each WM_MOUSEMOVE of Window, a child of a top-level window.
    void PointerMoved(HWND Window, WPARAM WParam, LPARAM LParam);
    void Detach();

private:
    // Shows text_ as the tip of Window.
    void Attach(HWND Window);

    std::wstring text_;
    bool pending_ = false;  // prepared, and not yet tried
    std::shared_ptr<TToolTipControl> control_;
    HWND parent_ = nullptr;
    HWND tool_ = nullptr;
};
