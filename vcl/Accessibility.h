// Active Accessibility for the program's own controls: screen readers and
// other assistive technology read a control's name, role and state from the
// IAccessible object its window hands out when asked (WM_GETOBJECT).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// What a control tells assistive technology about itself.
class TAccessibleControl {
public:
    // Its name as a screen reader speaks it.
    virtual std::wstring AccessibleName() const = 0;
    // ROLE_SYSTEM_PUSHBUTTON...; none: the system's answer for the window.
    virtual std::optional<long> AccessibleRole() const = 0;
    // STATE_SYSTEM_PRESSED...; none: the system's answer.
    virtual std::optional<long> AccessibleState() const = 0;
    // What its default action is called ("Press"), and doing it; none: the
    // system's action.
    virtual std::optional<std::wstring> AccessibleDefaultAction() const = 0;
    virtual void DoAccessibleDefaultAction() = 0;

protected:
    ~TAccessibleControl() = default;
};

class TAccessibleObject;

// The answer to WM_GETOBJECT for OBJID_MENU of a window with a menu bar: the
// bar as screen readers read menus (its menus, their items by name, short
// cut and state: checked, unavailable), also from other processes, which
// Wine does not let read another program's menus directly. 0 for any other
// object.
LRESULT AnswerMenuObject(HWND Window, WPARAM WParam, LPARAM LParam);

// The accessible object of one control's window. It is made when a client
// first asks for it, and disconnected when the window goes: a client that
// still holds it then gets an error, never a control that no longer exists.
// Everything a control need not answer itself (place on the screen, parent,
// navigation, hit testing) comes from the system's object for the window.
class TAccessibleWindow {
public:
    explicit TAccessibleWindow(TAccessibleControl& Control) : control_(Control) {}
    ~TAccessibleWindow() { Disconnect(); }
    TAccessibleWindow(const TAccessibleWindow&) = delete;
    TAccessibleWindow& operator=(const TAccessibleWindow&) = delete;

    // The answer to WM_GETOBJECT: the object for OBJID_CLIENT, 0 for any
    // other object, which the caller then leaves to the default handling.
    LRESULT Answer(HWND Window, WPARAM WParam, LPARAM LParam);
    // Tells clients that listen to events (screen readers) that the state
    // of the window's object changed.
    static void NotifyStateChange(HWND Window);
    // Cuts the object off the control; a later Answer makes a new one.
    void Disconnect();

private:
    TAccessibleControl& control_;
    TAccessibleObject* object_ = nullptr;  // one reference held, or none
};
