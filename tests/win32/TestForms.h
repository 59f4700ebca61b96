// Helpers for tests that make forms inside the test process.
#pragma once

#include "Buttons.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <windows.h>

#include <functional>
#include <string>

// A form class with no published members, for descriptions written in tests;
// they may name the classes of both control units.
class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* Owner) : TForm(Owner)
    {
        RegisterStdCtrls();
        RegisterButtons();
    }
    VCL_CLASS_NAME("TTestForm")
};

// Handles the messages waiting now as the application's loop does, then returns.
inline void ProcessMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        Application->HandleMessage(message);
}

// Handles the test process's messages until Done() holds or about five
// seconds have passed; returns whether it held.
inline bool PumpUntil(const std::function<bool()>& Done)
{
    for (int i = 0; i < 500; ++i) {
        ProcessMessages();
        if (Done())
            return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return Done();
}

// A left click at a point of a window's client area, as the window sees it.
inline void ClickClient(HWND Window, int X, int Y, int ReleaseX, int ReleaseY)
{
    SendMessageA(Window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X, Y));
    SendMessageA(Window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ReleaseX, ReleaseY));
    SendMessageA(Window, WM_LBUTTONUP, 0, MAKELPARAM(ReleaseX, ReleaseY));
}
