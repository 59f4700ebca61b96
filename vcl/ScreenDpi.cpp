#include "ScreenDpi.h"

#include "LibraryFunctions.h"
#include "WinHandles.h"

namespace {

// The newer functions of user32, found at run time; null where the system
// lacks them.
struct TDpiFunctions {
    UINT(WINAPI* GetDpiForWindow)(HWND) = nullptr;
    UINT(WINAPI* GetDpiForSystem)() = nullptr;
    BOOL(WINAPI* AdjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
    int(WINAPI* GetSystemMetricsForDpi)(int, UINT) = nullptr;

    TDpiFunctions()
    {
        const HMODULE user32 = GetModuleHandleA("user32.dll");
        if (!user32)
            return;
        FindLibraryFunction(user32, "GetDpiForWindow", GetDpiForWindow);
        FindLibraryFunction(user32, "GetDpiForSystem", GetDpiForSystem);
        FindLibraryFunction(user32, "AdjustWindowRectExForDpi", AdjustWindowRectExForDpi);
        FindLibraryFunction(user32, "GetSystemMetricsForDpi", GetSystemMetricsForDpi);
    }
};

const TDpiFunctions& DpiFunctions()
{
    static const TDpiFunctions functions;
    return functions;
}

int ScreenLogPixels()
{
    const TWindowDc screen = GetWindowDc(nullptr);
    const int logPixels = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return logPixels > 0 ? logPixels : DefaultPixelsPerInch;
}

}  // namespace

int SystemPixelsPerInch()
{
    if (const auto getDpiForSystem = DpiFunctions().GetDpiForSystem)
        if (const UINT dpi = getDpiForSystem())
            return static_cast<int>(dpi);
    return ScreenLogPixels();
}

int WindowPixelsPerInch(HWND Window)
{
    if (const auto getDpiForWindow = DpiFunctions().GetDpiForWindow)
        if (const UINT dpi = getDpiForWindow(Window))
            return static_cast<int>(dpi);
    return SystemPixelsPerInch();
}

RECT FrameForClient(int Width, int Height, DWORD Style, DWORD ExStyle, bool Menu, int PixelsPerInch)
{
    RECT frame{0, 0, Width, Height};
    const auto adjustForDpi = DpiFunctions().AdjustWindowRectExForDpi;
    if (!adjustForDpi || !adjustForDpi(&frame, Style, Menu, ExStyle, static_cast<UINT>(PixelsPerInch))) {
        frame = RECT{0, 0, Width, Height};
        AdjustWindowRectEx(&frame, Style, Menu, ExStyle);
    }
    return frame;
}

int SystemMetricForPixelsPerInch(int Index, int PixelsPerInch)
{
    if (const auto getForDpi = DpiFunctions().GetSystemMetricsForDpi)
        return getForDpi(Index, static_cast<UINT>(PixelsPerInch));
    return GetSystemMetrics(Index);
}
