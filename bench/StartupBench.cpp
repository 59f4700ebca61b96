// Start-up to first activation: the time from starting the process until its
// main window is the active foreground window, for Promptwright and for a
// minimal Win32 program in the same run, taking turns; prints the medians and
// their ratio, and Promptwright's peak working set. Given the minimal program
// built with Promptwright's manifest too, it also prints the ratio to that:
// what the manifest's common controls cost a program by themselves.
//   StartupBench PROMPTWRIGHT.exe MINIMAL.exe [RUNS [THEMED_MINIMAL.exe]]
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
    // Read while it runs: Wine reports nothing of a process that has ended.
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
        run.PeakWorkingSet = memory.PeakWorkingSetSize;
    // Close the help box if one comes, then the window.
    const auto closeDeadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < closeDeadline && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        if (HWND box = FindTopLevel(process.dwProcessId, "#32770"))
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        else if (main)
            PostMessageA(main, WM_CLOSE, 0, 0);
        Sleep(20);
    }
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
        std::fprintf(stderr, "usage: StartupBench PROMPTWRIGHT.exe MINIMAL.exe [RUNS [THEMED_MINIMAL.exe]]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    struct Program {
        const char* Label;
        std::string File;
        const char* MainClass;
        std::vector<double> Times;
    };
    std::vector<Program> programs{{"Promptwright", argv[1], "TForm1", {}},
                                  {"minimal window", argv[2], "MinimalWindow", {}}};
    if (argc > 4)
        programs.push_back({"themed minimal", argv[4], "MinimalWindow", {}});
    for (const Program& program : programs)  // warm the caches of each
        StartAndClose(program.File, program.MainClass);
    SIZE_T peak = 0;
    for (int i = 0; i < runs; ++i) {
        // Each round starts with another program, so none always follows the same one.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[(i + k) % programs.size()];
            const Run run = StartAndClose(program.File, program.MainClass);
            if (run.Milliseconds < 0) {
                std::fprintf(stderr, "%s did not come up\n", program.Label);
                return 1;
            }
            program.Times.push_back(run.Milliseconds);
            if (&program == &programs[0])
                peak = std::max(peak, run.PeakWorkingSet);
        }
    }
    std::printf("start-up to first activation, median of %d runs under Wine\n", runs);
    for (const Program& program : programs)
        std::printf("  %-16s %8.1f ms\n", program.Label, Median(program.Times));
    const double p = Median(programs[0].Times);
    std::printf("  ratio to the minimal window         %5.2f   (goal: at most 1.2)\n", p / Median(programs[1].Times));
    if (programs.size() > 2)
        std::printf("  ratio to the themed minimal window  %5.2f   (the same program with Promptwright's manifest)\n",
                    p / Median(programs[2].Times));
    std::printf("  Promptwright peak working set at first activation %zu KB (as Wine reports it)\n",
                static_cast<size_t>(peak / 1024));
    return 0;
}
