// One command, timed as a user sees it, against a minimal Win32 program that
// does the same two steps with plain API calls:
//   click to test display: from the release of the command button to the
//     message box shown;
//   display closed to snippet: from the release of the box's OK button to
//     the snippet in the pane, all of it selected, with the focus.
// For the default message and for a 1 MB message of 20,000 lines. Prints
// medians and ratios; asserts nothing.
//   CommandBench   (paths of the programs are built in)
#include "PromptwrightWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace e2e;
using Clock = std::chrono::steady_clock;

namespace {

double Milliseconds(Clock::time_point From, Clock::time_point To)
{
    return std::chrono::duration<double, std::milli>(To - From).count();
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

struct Timing {
    std::vector<double> ToDisplay;
    std::vector<double> ToSnippet;
};

// Polls every millisecond, without the driver's settling, so that the time
// is the program's and not the poll's. Returns whether Done came in time.
bool PollFor(std::chrono::seconds Limit, const std::function<bool()>& Done)
{
    const auto deadline = Clock::now() + Limit;
    while (!Done()) {
        if (Clock::now() > deadline)
            return false;
        Sleep(1);
    }
    return true;
}

// One command of a program: click Command, time the box, press its OK, time
// the selected text in Pane.
void TimeOneCommand(DWORD ProcessId, DWORD ThreadId, HWND Command, HWND Pane, std::size_t PaneLength, Timing& Into)
{
    // Under Wine a click on a window just brought to the front is now and
    // then lost: click again when nothing came of it.
    for (int attempt = 0;; ++attempt) {
        ClickAt(CentreOf(Command));
        const auto clicked = Clock::now();
        if (PollFor(std::chrono::seconds(attempt < 2 ? 5 : 120), [&] { return !VisibleMessageBoxes(ProcessId).empty(); })) {
            Into.ToDisplay.push_back(Milliseconds(clicked, Clock::now()));
            break;
        }
        if (attempt == 2)
            throw DriverError("the test display never came");
    }

    const MessageBoxView box = ReadMessageBox(WaitForMessageBox(ProcessId));
    ClickAt(CentreOf(box.Button(IDOK).Window));
    const auto closed = Clock::now();
    Selection selection;
    if (!PollFor(std::chrono::seconds(120), [&] {
            // Across processes EM_GETSEL answers only in its 16-bit result.
            selection = EditSelection(Pane);
            return selection.Start == 0 && selection.End == (PaneLength & 0xFFFF) && FocusOfThread(ThreadId).Focus == Pane;
        }))
        throw DriverError("timed out waiting for the snippet selected (16-bit): " + std::to_string(selection.Start) + ".." +
                          std::to_string(selection.End) + " of " + std::to_string(PaneLength) +
                          (FocusOfThread(ThreadId).Focus == Pane ? ", focused" : ", not focused"));
    Into.ToSnippet.push_back(Milliseconds(closed, Clock::now()));
}

// Both formats the minimal program reads at the click.
void OfferToMinimal(const std::string& Message, const std::string& Snippet)
{
    if (!OpenClipboard(nullptr))
        throw DriverError("clipboard busy");
    EmptyClipboard();
    const std::pair<UINT, const std::string*> formats[] = {{CF_TEXT, &Message},
                                                           {RegisterClipboardFormatA("PromptwrightSnippet"), &Snippet}};
    for (const auto& [format, text] : formats) {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text->size() + 1);
        std::memcpy(GlobalLock(memory), text->c_str(), text->size() + 1);
        GlobalUnlock(memory);
        SetClipboardData(format, memory);
    }
    CloseClipboard();
}

std::string LargeMessage()
{
    std::string text;
    for (int line = 0; line < 20000; ++line) {
        std::string one = "line " + std::to_string(line) + " \"quoted\" back\\slash it's ";
        one.resize(50, 'x');
        text += one + "\r\n";
    }
    return text;  // 20,000 lines of 50 characters and CR LF: 1 MB
}

void Report(const char* Name, const Timing& Promptwright, const Timing& Minimal)
{
    const double pd = Median(Promptwright.ToDisplay), md = Median(Minimal.ToDisplay);
    const double ps = Median(Promptwright.ToSnippet), ms = Median(Minimal.ToSnippet);
    std::printf("%s (median of %zu)\n", Name, Promptwright.ToDisplay.size());
    std::printf("  click to test display      Promptwright %8.1f ms   minimal %8.1f ms   ratio %5.2f\n", pd, md, pd / md);
    std::printf("  display closed to snippet  Promptwright %8.1f ms   minimal %8.1f ms   ratio %5.2f\n", ps, ms, ps / ms);
}

void Measure(const char* Name, const std::string& Message, int Runs)
{
    const std::string caption = "My title";
    const std::string pane = ExpectedPane(Command::Cpp, Message, caption, TBoxIcon::biInformation,
                                          TGridCell{TButtonSet::bsOk, TDefaultButton::dbFirst});
    Timing promptwright, minimal;

    auto app = Promptwright::StartReady();
    if (Message != InitialMessage)
        ReplaceEditText(app->Memo1(), Message);
    Process other = Process::Start(WindowsPath(MINIMAL_WINDOW_EXE));
    HWND window = nullptr;
    WaitFor("the minimal window", [&] {
        const auto windows = TopLevelWindows(other.Id(), "MinimalWindow");
        window = windows.empty() ? nullptr : windows.front();
        return window && IsWindowVisible(window);
    });
    HWND button = RequireChildAt(window, "Button", {8, 416});
    HWND edit = RequireChildAt(window, "Edit", {8, 304});

    for (int run = 0; run < Runs; ++run) {
        SetForegroundWindow(app->Form());
        WaitFor("Promptwright in front", [&] { return GetForegroundWindow() == app->Form(); });
        TimeOneCommand(app->Program().Id(), app->ThreadId(), app->Button1(), app->Memo2(), pane.size(), promptwright);

        OfferToMinimal(Message, pane);
        SetForegroundWindow(window);
        WaitFor("the minimal window in front", [&] { return GetForegroundWindow() == window; });
        TimeOneCommand(other.Id(), ThreadOf(window), button, edit, pane.size(), minimal);
    }
    app->CloseWithAltF4();
    PostMessageA(window, WM_CLOSE, 0, 0);
    other.WaitForExit();
    Report(Name, promptwright, minimal);
}

}  // namespace

int main()
{
    try {
        if (!std::getenv("COMMANDBENCH_LARGE_ONLY"))
            Measure("default message", InitialMessage, 7);
        Measure("1 MB message of 20,000 lines", LargeMessage(), 3);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "CommandBench: %s\n", e.what());
        return 1;
    }
    return 0;
}
