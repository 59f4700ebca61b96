// Start-up to first activation: the time from starting the process until its
// main window is the active foreground window, for Promptwright and for a
// minimal Win32 program in the same run, alternating; prints the medians and
// their ratio, and Promptwright's peak working set.
//   StartupBench PROMPTWRIGHT.exe MINIMAL.exe [RUNS]
#include "WinHandles.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Found {
    DWORD ProcessId;
    const char* ClassName;
    HWND Window = nullptr;
};

BOOL CALLBACK MatchWindow(HWND Window, LPARAM Data)
{
    auto* found = reinterpret_cast<Found*>(Data);
    DWORD process = 0;
    GetWindowThreadProcessId(Window, &process);
    char name[64] = {};
    GetClassNameA(Window, name, sizeof name);
    if (process == found->ProcessId && std::string(name) == found->ClassName && IsWindowVisible(Window)) {
        found->Window = Window;
        return FALSE;
    }
    return TRUE;
}

HWND FindTopLevel(DWORD ProcessId, const char* ClassName)
{
    Found found{ProcessId, ClassName};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&found));
    return found.Window;
}

struct Run {
    double Milliseconds = -1;
    SIZE_T PeakWorkingSet = 0;
};

// Starts the program, waits for its window of the class to be the foreground
// window, then closes every window it shows and waits for it to end.
Run StartAndClose(const std::string& Program, const char* MainClass)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + Program + "\"";
    const auto started = Clock::now();
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return {};
    const TKernelHandle processHandle(process.hProcess), threadHandle(process.hThread);
    Run run;
    HWND main = nullptr;
    const auto deadline = started + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        main = FindTopLevel(process.dwProcessId, MainClass);
        if (main && GetForegroundWindow() == main) {
            run.Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            break;
        }
        Sleep(1);
    }
    // Close the help box if one comes, then the window.
    const auto closeDeadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < closeDeadline && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        if (HWND box = FindTopLevel(process.dwProcessId, "#32770"))
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        else if (main)
            PostMessageA(main, WM_CLOSE, 0, 0);
        Sleep(20);
    }
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
        run.PeakWorkingSet = memory.PeakWorkingSetSize;
    WaitForSingleObject(process.hProcess, 10000);
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: StartupBench PROMPTWRIGHT.exe MINIMAL.exe [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    std::vector<double> promptwright, minimal;
    SIZE_T peak = 0;
    StartAndClose(argv[2], "MinimalWindow");  // warm the caches of both
    StartAndClose(argv[1], "TForm1");
    for (int i = 0; i < runs; ++i) {
        const Run a = StartAndClose(argv[1], "TForm1");
        const Run b = StartAndClose(argv[2], "MinimalWindow");
        if (a.Milliseconds < 0 || b.Milliseconds < 0) {
            std::fprintf(stderr, "a program did not come up\n");
            return 1;
        }
        promptwright.push_back(a.Milliseconds);
        minimal.push_back(b.Milliseconds);
        peak = std::max(peak, a.PeakWorkingSet);
    }
    const double p = Median(promptwright), m = Median(minimal);
    std::printf("start-up to first activation, median of %d runs under Wine\n", runs);
    std::printf("  Promptwright      %8.1f ms\n", p);
    std::printf("  minimal window    %8.1f ms\n", m);
    std::printf("  ratio             %8.2f   (goal: at most 1.2)\n", p / m);
    std::printf("  Promptwright peak working set %zu KB (as Wine reports it)\n", static_cast<size_t>(peak / 1024));
    return 0;
}
