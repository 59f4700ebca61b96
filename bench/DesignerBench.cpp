// The designer's command timed as a user sees it, beside the main window's
// command for the same language (Win32 API, F8 in both):
//   key to dialog: from the command's key to the dialog on screen (a task
//     dialog in the designer, a message box in the main window);
//   dialog closed to code: from the Enter that presses the dialog's default
//     button to the code in the pane, all of it selected, with the focus.
// Medians of 9 rounds each; prints figures and asserts nothing.
//   DesignerBench   (the program's path is built in)
#include "DesignerWindow.h"
#include "Timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace e2e;
using bench::Clock;
using bench::Median;
using bench::Milliseconds;

namespace {

void PollFor(const char* What, const std::function<bool()>& Done)
{
    if (!bench::PollFor(std::chrono::seconds(60), Done))
        throw DriverError(std::string("timed out waiting for ") + What);
}

struct Timing {
    std::vector<double> ToDialog, ToCode;
};

// One command: its key, the dialog up, Enter, the code selected and focused.
void TimeOnce(Promptwright& App, HWND Pane, WORD Key, Timing& Into)
{
    const DWORD process = App.Program().Id();
    const Clock::time_point pressed = Clock::now();
    PressKey(Key);
    PollFor("the dialog", [&] {
        const std::vector<HWND> shown = VisibleMessageBoxes(process);
        return !shown.empty() && GetForegroundWindow() == shown.front();
    });
    Into.ToDialog.push_back(Milliseconds(pressed, Clock::now()));
    WaitForMessageBox(process);  // settled before the key goes in
    const Clock::time_point closed = Clock::now();
    PressKey(VK_RETURN);
    PollFor("the code selected in the pane", [&] {
        if (!VisibleMessageBoxes(process).empty() || FocusOfThread(App.ThreadId()).Focus != Pane)
            return false;
        const auto length = static_cast<DWORD>(SendTo(Pane, WM_GETTEXTLENGTH));
        return length > 0 && EditSelection(Pane) == Selection{0, length};
    });
    Into.ToCode.push_back(Milliseconds(closed, Clock::now()));
    // The next round starts from the same state: the pane's text unselected.
    PressKey(VK_HOME, {VK_CONTROL});
}

void Print(const char* Name, const Timing& T)
{
    std::printf("  %-34s key to dialog %7.1f ms   dialog closed to code %7.1f ms\n", Name, Median(T.ToDialog),
                Median(T.ToCode));
}

}  // namespace

int main()
{
    try {
        constexpr int rounds = 9;
        auto app = Promptwright::StartReady();
        Timing messageBox, taskDialog;
        for (int i = 0; i < rounds; ++i)
            TimeOnce(*app, app->Memo2(), VK_F8, messageBox);

        Designer designer(*app);
        designer.SetText("TitleEdit", "Editor");
        designer.SetText("InstructionEdit", "Save the changes to Report.txt?");
        designer.SetChecked("OkBox", true);
        designer.SetChecked("CancelBox", true);
        for (int i = 0; i < rounds; ++i)
            TimeOnce(*app, designer.Control("CodeMemo"), Win32Command.Key, taskDialog);
        designer.Close();
        app->CloseWithAltF4();

        std::printf("Win32 API command, medians of %d (the task dialog: OK and Cancel, a title and an instruction)\n",
                    rounds);
        Print("main window, message box (F8)", messageBox);
        Print("designer, task dialog (F8)", taskDialog);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "DesignerBench: %s\n", e.what());
        return 1;
    }
    return 0;
}
