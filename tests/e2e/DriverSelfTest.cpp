// The driver proves itself on a tiny window program of its own (StandIn.cpp):
// starting and ending a process, clicking, typing, the clipboard, and reading
// a message box's text, icon, buttons and default button.
#include "Driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace e2e;

namespace {

const std::string StandInPath = WindowsPath(PROMPTWRIGHT_E2E_STANDIN);

struct StandIn {
    Process Program;
    HWND Form = nullptr;
    HWND Message = nullptr;
    HWND Show = nullptr;
    HWND Output = nullptr;

    explicit StandIn(UINT Flags, int ExitCode = 0)
        : Program(Process::Start(StandInPath, std::to_string(Flags) + " " + std::to_string(ExitCode)))
    {
        WaitFor("the stand-in's window", [&] {
            const auto forms = TopLevelWindows(Program.Id(), "PromptwrightE2EStandIn");
            Form = forms.size() == 1 && IsWindowVisible(forms.front()) ? forms.front() : nullptr;
            return Form != nullptr && GetForegroundWindow() == Form;
        });
        Message = RequireChildAt(Form, "Edit", {8, 8});
        Show = RequireChildAt(Form, "Button", {8, 100});
        Output = RequireChildAt(Form, "Edit", {8, 140});
    }

    // Alt+F4, once, to the window once it is in front (its boxes are owned by
    // it, so it is active again as soon as one closes). The exit code.
    DWORD CloseWithAltF4()
    {
        WaitFor("the stand-in's window in front", [&] { return GetForegroundWindow() == Form; });
        SettleThreadOf(Form);
        PressKey(VK_F4, {VK_MENU});
        return Program.WaitForExit();
    }

    // Clicks "Show" and returns the message box once it is laid out.
    MessageBoxView ShowBox()
    {
        ClickCentre(Show);
        return ReadMessageBox(WaitForMessageBox(Program.Id()));
    }
};

struct BoxCase {
    const char* Name;
    UINT Flags;
    BoxIcon Icon;
    std::vector<int> Buttons;
    int Default;
};

class DriverReadsMessageBoxes : public testing::TestWithParam<BoxCase> {};

}  // namespace

// A wait takes a reading caught in passage as "not yet" and reports it only
// when the bound passes; any other error of a reading ends the wait at once.
TEST(Driver, WaitsPastUnsettledReadingsAndReportsTheLastOne)
{
    struct Case {
        const char* Name;
        int UnsettledReadings;  // before the settled ones; -1: every reading
        bool Holds;             // what the settled readings say
        bool OtherError;        // a settled failure on the first reading
        const char* Says;       // in the error, or nullptr when the wait succeeds
    } cases[] = {
        {"settles after three readings", 3, true, false, nullptr},
        {"never settles", -1, true, false, "waiting for the grid; the last reading that found no settled state: 2 cells down"},
        {"settles, but not as wanted", 3, false, false,
         "waiting for the grid; the last reading that found no settled state: 2 cells down"},
        {"a settled failure", 0, true, true, "the window is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int readings = 0;
        const auto condition = [&] {
            ++readings;
            if (c.OtherError)
                throw DriverError("the window is gone");
            if (c.UnsettledReadings < 0 || readings <= c.UnsettledReadings)
                throw UnsettledReading("2 cells down");
            return c.Holds;
        };
        std::string error;
        try {
            WaitFor("the grid", condition, 300ms);
        } catch (const DriverError& e) {
            error = e.what();
        }
        if (c.Says == nullptr) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(readings, c.UnsettledReadings + 1);
        } else {
            EXPECT_NE(error.find(c.Says), std::string::npos) << error;
        }
        if (c.OtherError) {
            EXPECT_EQ(readings, 1);
        }
    }
}

TEST(Driver, AnsiCodePageIsWindows1252)
{
    EXPECT_EQ(GetACP(), 1252u);
}

TEST(Driver, ReadsTheExitCodeOfAProgramClosedWithAltF4)
{
    StandIn program(MB_OK, 7);
    EXPECT_EQ(StoredCaption(program.Form), "Stand-in");
    EXPECT_EQ(WindowText(program.Form), "Stand-in");
    EXPECT_EQ(program.CloseWithAltF4(), 7u);
}

TEST(Driver, FindsChildrenByClassAndPlace)
{
    StandIn program(MB_OK);
    EXPECT_EQ(ChildWindows(program.Form).size(), 3u);
    EXPECT_EQ(ChildWindows(program.Form, "Edit").size(), 2u);
    EXPECT_EQ(ChildAt(program.Form, "Button", {8, 101}), nullptr);
    EXPECT_EQ(WindowText(program.Show), "Show");
    EXPECT_EQ(WindowText(program.Message), "Hello\r\nworld\r\n");
    EXPECT_EQ(EditLineCount(program.Message), 3);
    const SIZE size = ClientSizeOf(program.Output);
    EXPECT_GT(size.cx, 0);
    PostMessageA(program.Form, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Program.WaitForExit(), 0u);
}

TEST(Driver, TypesIntoAFocusedEditAndSeesTheSelection)
{
    StandIn program(MB_OK);
    ClickCentre(program.Message);
    WaitFor("the message edit to take the focus",
            [&] { return FocusOfThread(program.Program.MainThreadId()).Focus == program.Message; });
    PressKey(VK_END, {VK_CONTROL});
    TypeText("Abc 12");
    PressKey(VK_RETURN);
    WaitFor("the typed text", [&] { return WindowText(program.Message) == "Hello\r\nworld\r\nAbc 12\r\n"; });
    PressKey(VK_HOME, {VK_CONTROL});
    PressKey(VK_END, {VK_CONTROL, VK_SHIFT});
    WaitFor("everything selected", [&] { return EditSelection(program.Message) == Selection{0, 22}; });
    PostMessageA(program.Form, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Program.WaitForExit(), 0u);
}

TEST(Driver, MovesLargeTextsInAndOutByTheClipboard)
{
    StandIn program(MB_OK);
    // Twelve thousand characters, wider than the screen but not as tall: a
    // box that covers the whole screen makes Wine 8 without a window manager
    // lose its X window when the box closes, and the program with it.
    const std::string text = std::string(10000, 'x') + "\r\n\"\\'\t\xE9\r\n" + std::string(2000, 'y') + "\r\n";
    ReplaceEditText(program.Message, text);

    // The box shows the whole text; reading it crosses processes in one
    // message. Its OK button lies off the screen: Enter closes it.
    const MessageBoxView box = program.ShowBox();
    EXPECT_EQ(box.Text, text);
    CloseBoxWithKey(box, VK_RETURN);
    WaitFor("the output to be selected and focused", [&] {
        return FocusOfThread(program.Program.MainThreadId()).Focus == program.Output &&
               EditSelection(program.Output) == Selection{0, 10};
    });

    SetClipboardText("before");
    const std::string copied = CopyWithCtrlC();
    EXPECT_EQ(copied, "result 1\r\n");

    ReplaceEditText(program.Message, "");
    EXPECT_EQ(WindowText(program.Message), "");
    PostMessageA(program.Form, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Program.WaitForExit(), 0u);
}

TEST_P(DriverReadsMessageBoxes, IconButtonsDefaultAndTheButtonPressed)
{
    const BoxCase& c = GetParam();
    StandIn program(c.Flags);
    const MessageBoxView box = program.ShowBox();
    EXPECT_EQ(box.Caption, "Stand-in box");
    EXPECT_EQ(box.Text, "Hello\r\nworld\r\n");
    EXPECT_EQ(box.Owner, program.Form);
    EXPECT_EQ(box.Icon, c.Icon);
    EXPECT_EQ(box.ButtonIds(), c.Buttons);
    ASSERT_NE(box.DefaultButton(), nullptr);
    EXPECT_EQ(box.DefaultButton()->Id, c.Default);
    EXPECT_EQ(FocusOfThread(program.Program.MainThreadId()).Focus, box.DefaultButton()->Window);
    int defaults = 0;
    for (const auto& button : box.Buttons)
        defaults += button.IsDefault ? 1 : 0;
    EXPECT_EQ(defaults, 1);

    // The last button is pressed; the program reports which one it got.
    const int pressed = box.Buttons.back().Id;
    PressBoxButton(box, pressed);
    const std::string expected = "result " + std::to_string(pressed) + "\r\n";
    WaitFor("the program to report the button", [&] { return WindowText(program.Output) == expected; });
    EXPECT_EQ(program.CloseWithAltF4(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, DriverReadsMessageBoxes,
    testing::Values(BoxCase{"InformationOk", MB_ICONINFORMATION | MB_OK, BoxIcon::Information, {IDOK}, IDOK},
                    BoxCase{"WarningOkCancelSecond", MB_ICONWARNING | MB_OKCANCEL | MB_DEFBUTTON2, BoxIcon::Warning,
                            {IDOK, IDCANCEL}, IDCANCEL},
                    BoxCase{"QuestionYesNoCancelThird", MB_ICONQUESTION | MB_YESNOCANCEL | MB_DEFBUTTON3,
                            BoxIcon::Question, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
                    BoxCase{"ErrorAbortRetryIgnoreSecond", MB_ICONERROR | MB_ABORTRETRYIGNORE | MB_DEFBUTTON2,
                            BoxIcon::Error, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY},
                    BoxCase{"NoIconYesNo", MB_YESNO, BoxIcon::None, {IDYES, IDNO}, IDYES},
                    BoxCase{"InformationRetryCancel", MB_ICONINFORMATION | MB_RETRYCANCEL, BoxIcon::Information,
                            {IDRETRY, IDCANCEL}, IDRETRY}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.Name); });
