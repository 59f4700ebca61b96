// Start-up as the user sees it: the time from starting the process until its
// help box is on screen, in front and laid out, over the whole window drawn,
// for Promptwright and for the floor (a bare window with Promptwright's
// manifest that draws itself and shows a message box at its first
// activation). Also the older figure, start-up to first activation (the main
// window the active foreground window), against a minimal Win32 program,
// plain and built with Promptwright's manifest (what the manifest's common
// controls cost a program by themselves). All programs run in the same run,
// taking turns in rotating order; prints the medians, their ratios, and
// Promptwright's peak working set. Another build of Promptwright (an older
// one, say) may take its turns too: its figures are taken in the same
// rounds, so that a busy machine slows both alike.
//   StartupBench PROMPTWRIGHT.exe MINIMAL.exe [RUNS [THEMED_MINIMAL.exe [HELP_BOX_MINIMAL.exe [OTHER_PROMPTWRIGHT.exe]]]]
#include "Timing.h"
#include "WinHandles.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Median;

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

BOOL CALLBACK MatchVisibleButton(HWND Window, LPARAM Data)
{
    char name[16] = {};
    GetClassNameA(Window, name, sizeof name);
    if (lstrcmpiA(name, "Button") == 0 && IsWindowVisible(Window)) {
        *reinterpret_cast<bool*>(Data) = true;
        return FALSE;
    }
    return TRUE;
}

// The help box is up as the user sees it: the process's message box is the
// foreground window and its buttons are shown. Both programs draw their main
// window before they show the box (Update), so by then the window behind it
// is whole.
bool HelpBoxIsUp(DWORD ProcessId)
{
    HWND box = FindTopLevel(ProcessId, "#32770");
    if (!box || GetForegroundWindow() != box)
        return false;
    bool buttonShown = false;
    EnumChildWindows(box, MatchVisibleButton, reinterpret_cast<LPARAM>(&buttonShown));
    return buttonShown;
}

using Milliseconds = std::optional<double>;

// The median of the rounds' own ratios, A's time over B's in the same round:
// steadier than the ratio of the medians where the machine speeds up or
// slows down during the run, since both programs of a round share its pace.
double MedianRoundRatio(const std::vector<double>& A, const std::vector<double>& B)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < A.size() && i < B.size(); ++i)
        ratios.push_back(A[i] / B[i]);
    return Median(ratios);
}

struct Run {
    Milliseconds FirstActivation;
    Milliseconds HelpBoxUp;
    SIZE_T PeakWorkingSet = 0;
};

// Starts the program, waits for its window of the class to be the foreground
// window (and, for a program that shows a help box at start, for that box to
// be up), then closes every window it shows and waits for it to end. The
// first activation of a program that shows a help box lasts only until the
// box comes: when the polling misses it, that run has no such figure.
Run StartAndClose(const std::string& Program, const char* MainClass, bool ShowsHelpBox)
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
    const auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); };
    const auto deadline = started + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        if (!main)
            main = FindTopLevel(process.dwProcessId, MainClass);
        if (!run.FirstActivation && main && GetForegroundWindow() == main) {
            run.FirstActivation = elapsed();
            if (!ShowsHelpBox)
                break;
        }
        if (ShowsHelpBox && HelpBoxIsUp(process.dwProcessId)) {
            run.HelpBoxUp = elapsed();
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

struct Program {
    const char* Label;
    std::string File;
    const char* MainClass;
    bool ShowsHelpBox;
    std::vector<double> FirstActivations;
    std::vector<double> HelpBoxesUp;
};

void PrintMedians(const char* Title, int Runs, const std::vector<const Program*>& Programs,
                  std::vector<double> Program::*Times)
{
    std::printf("%s, median of %d runs under Wine\n", Title, Runs);
    for (const Program* program : Programs)
        std::printf("  %-16s %8.1f ms  (%zu runs caught)\n", program->Label, Median(program->*Times),
                    (program->*Times).size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: StartupBench PROMPTWRIGHT.exe MINIMAL.exe [RUNS [THEMED_MINIMAL.exe "
                             "[HELP_BOX_MINIMAL.exe [OTHER_PROMPTWRIGHT.exe]]]]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    std::vector<Program> programs{{"Promptwright", argv[1], "TForm1", true, {}, {}},
                                  {"minimal window", argv[2], "MinimalWindow", false, {}, {}}};
    if (argc > 4)
        programs.push_back({"themed minimal", argv[4], "MinimalWindow", false, {}, {}});
    if (argc > 5)
        programs.push_back({"help box minimal", argv[5], "MinimalWindow", true, {}, {}});
    if (argc > 6)
        programs.push_back({"other build", argv[6], "TForm1", true, {}, {}});
    for (const Program& program : programs)  // warm the caches of each
        StartAndClose(program.File, program.MainClass, program.ShowsHelpBox);
    SIZE_T peak = 0;
    for (int i = 0; i < runs; ++i) {
        // Each round starts with another program, so none always follows the same one.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[(i + k) % programs.size()];
            const Run run = StartAndClose(program.File, program.MainClass, program.ShowsHelpBox);
            if (program.ShowsHelpBox ? !run.HelpBoxUp : !run.FirstActivation) {
                std::fprintf(stderr, "%s did not come up\n", program.Label);
                return 1;
            }
            if (run.FirstActivation)
                program.FirstActivations.push_back(*run.FirstActivation);
            if (run.HelpBoxUp)
                program.HelpBoxesUp.push_back(*run.HelpBoxUp);
            if (&program == &programs[0])
                peak = std::max(peak, run.PeakWorkingSet);
        }
    }
    const Program& promptwright = programs[0];
    if (programs.size() > 3) {
        const Program& floor = programs[3];
        PrintMedians("start-up until the help box is up over the window drawn", runs, {&promptwright, &floor},
                     &Program::HelpBoxesUp);
        std::printf("  ratio to the help box minimal window  %5.2f   (goal: at most 1.2)\n",
                    Median(promptwright.HelpBoxesUp) / Median(floor.HelpBoxesUp));
        std::printf("  median of the rounds' own ratios      %5.2f\n",
                    MedianRoundRatio(promptwright.HelpBoxesUp, floor.HelpBoxesUp));
        if (programs.size() > 4) {
            const Program& other = programs[4];
            PrintMedians("the other build, in the same rounds", runs, {&other}, &Program::HelpBoxesUp);
            std::printf("  its ratio to the help box minimal window  %5.2f\n",
                        Median(other.HelpBoxesUp) / Median(floor.HelpBoxesUp));
            std::printf("  median of the rounds' own ratios          %5.2f\n",
                        MedianRoundRatio(other.HelpBoxesUp, floor.HelpBoxesUp));
            std::printf("  Promptwright over the other build, median of the rounds' own ratios %5.3f\n",
                        MedianRoundRatio(promptwright.HelpBoxesUp, other.HelpBoxesUp));
        }
    }
    // The help box floor is left out here: its activation ends as its box comes.
    std::vector<const Program*> activated;
    for (std::size_t k = 0; k < programs.size() && k < 3; ++k)
        activated.push_back(&programs[k]);
    PrintMedians("start-up to first activation", runs, activated, &Program::FirstActivations);
    const double p = Median(promptwright.FirstActivations);
    std::printf("  ratio to the minimal window         %5.2f\n", p / Median(programs[1].FirstActivations));
    if (programs.size() > 2)
        std::printf("  ratio to the themed minimal window  %5.2f   (the same program with Promptwright's manifest)\n",
                    p / Median(programs[2].FirstActivations));
    std::printf("  Promptwright peak working set at the end of its start %zu KB (as Wine reports it)\n",
                static_cast<size_t>(peak / 1024));
    return 0;
}
