// The program's own start-up with a GDI probe beside the form, for the endurance
// tests: Windows (and Wine 8, where GetGuiResources reads 0) offers no count
// of a process's GDI objects that works everywhere, so the program answers one
// itself.
//
// The probe is a message-only window of class "PromptwrightGdiProbe". For the
// registered message "PromptwrightGdiProbe" it creates ProbeBrushes solid
// brushes, notes the highest table index (LOWORD of the handle) among them,
// deletes them and returns that index. Wine hands out the free entries of its
// GDI handle table first and new ones after them, so once the probe takes more
// brushes than there are free entries, the highest index is a constant plus
// the number of GDI objects alive in the process: it rises by one for every
// object the program keeps.
//
// For the registered message "PromptwrightGdiProbeKeep" it creates and keeps
// WParam brushes (a deliberate leak, to show that the probe sees one); WParam
// 0 deletes the kept ones. It returns how many it keeps.
#include "Startup.h"
#include "WinHandles.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int ProbeBrushes = 4096;

UINT ProbeMessage = 0;
UINT KeepMessage = 0;
std::vector<TBrushHandle> KeptBrushes;

LRESULT HighestFreshIndex()
{
    std::vector<TBrushHandle> brushes;
    brushes.reserve(ProbeBrushes);
    WORD highest = 0;
    for (int i = 0; i < ProbeBrushes; ++i) {
        TBrushHandle brush(CreateSolidBrush(RGB(i & 0xFF, (i >> 8) & 0xFF, 0x5A)));
        if (!brush)
            break;
        highest = std::max(highest, LOWORD(reinterpret_cast<ULONG_PTR>(brush.get())));
        brushes.push_back(std::move(brush));
    }
    const bool complete = brushes.size() == ProbeBrushes;
    brushes.clear();  // every probe brush freed before the answer
    return complete ? static_cast<LRESULT>(highest) : -1;  // -1: the table ran out
}

LRESULT KeepBrushes(WPARAM Count)
{
    if (Count == 0)
        KeptBrushes.clear();
    for (WPARAM i = 0; i < Count; ++i)
        if (TBrushHandle brush{CreateSolidBrush(RGB(0x11, 0x22, static_cast<BYTE>(i)))})
            KeptBrushes.push_back(std::move(brush));
    return static_cast<LRESULT>(KeptBrushes.size());
}

LRESULT CALLBACK ProbeWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg != 0 && Msg == ProbeMessage)
        return HighestFreshIndex();
    if (Msg != 0 && Msg == KeepMessage)
        return KeepBrushes(WParam);
    return DefWindowProcA(Window, Msg, WParam, LParam);
}

HWND CreateProbeWindow()
{
    ProbeMessage = RegisterWindowMessageA("PromptwrightGdiProbe");
    KeepMessage = RegisterWindowMessageA("PromptwrightGdiProbeKeep");
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = ProbeWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PromptwrightGdiProbe";
    if (!RegisterClassExA(&windowClass))
        return nullptr;
    return CreateWindowExA(0, "PromptwrightGdiProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    HWND probe = nullptr;
    // Before the form is shown, whose activation shows the help box.
    const int exitCode = RunPromptwright([&] { probe = CreateProbeWindow(); });
    if (probe != nullptr)
        DestroyWindow(probe);
    KeepBrushes(0);
    return exitCode;
}
