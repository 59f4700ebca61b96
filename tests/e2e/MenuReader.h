// A program's menu bar as another process reads it. Windows lets any process
// read a window's menu with GetMenu and GetMenuItemInfo; Wine refuses
// another process's menu handle, so the bar is read as screen readers read
// it, from the object the window hands out for OBJID_MENU (Active
// Accessibility). The calling thread must be in a COM apartment.
#pragma once

#include "Driver.h"

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct MenuItemReading {
    std::string Name;      // the text without its & marks and short cut
    std::string ShortCut;  // "Ctrl+1", "F5", or empty
    bool Checked = false;
    bool Separator = false;
    std::vector<MenuItemReading> Items;  // of a menu
};

// The menus of Window's bar, each with its items; throws DriverError when the
// window offers no menu.
std::vector<MenuItemReading> ReadMenuBar(HWND Window);

// The menu named Name of a bar (or the item named Name of a menu); throws
// DriverError when there is none.
const MenuItemReading& FindMenuItem(const std::vector<MenuItemReading>& Items, std::string_view Name);

// The process's visible menus that are open (class "#32768").
std::vector<HWND> OpenMenus(DWORD ProcessId);

}  // namespace e2e
