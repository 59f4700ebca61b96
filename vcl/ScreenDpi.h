// The screen's resolution, asked of Windows through the functions that came
// with per-monitor resolutions (Windows 8.1 and 10) where the system has
// them, and through the classic ones otherwise: the program imports none of
// the newer functions, so it still starts on Windows 7.
#pragma once

#include <windows.h>

// The resolution forms are designed at: a pixel of a description is a pixel
// of a screen at 100 %.
inline constexpr int DefaultPixelsPerInch = 96;

// The resolution of the system: of the primary screen.
int SystemPixelsPerInch();
// The resolution of the monitor a window is on, as the window sees it.
int WindowPixelsPerInch(HWND Window);
// The window rectangle that gives a client area of Width x Height with these
// styles and a menu bar or not, at a resolution; its top-left corner is at
// the client area's negated offset, as AdjustWindowRectEx gives it.
RECT FrameForClient(int Width, int Height, DWORD Style, DWORD ExStyle, bool Menu, int PixelsPerInch);
// A system metric (SM_CXICON...) at a resolution.
int SystemMetricForPixelsPerInch(int Index, int PixelsPerInch);
