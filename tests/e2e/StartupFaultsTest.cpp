// The program's own start-up with a fault put in (tests/faults, chosen on the
// command line): an exception of any kind at start-up reaches the standard
// exception display; a generator that fails inside a command leaves the
// output pane as it was and the next command fills it; the application and
// its windows are gone before the start-up returns.
#include "PromptwrightTest.h"

#include <ostream>
#include <string>

using namespace e2e;

namespace {

std::string FaultyBuild() { return WindowsPath(PROMPTWRIGHT_FAULTY_COMMAND_EXE); }

// The standard exception display: the application title as caption, the
// stop icon, one OK button.
void ExpectExceptionDisplay(const MessageBoxView& Box, const std::string& Text)
{
    EXPECT_EQ(Box.Caption, ApplicationTitle);
    EXPECT_EQ(Box.Icon, BoxIcon::Error);
    EXPECT_EQ(Box.ButtonIds(), std::vector<int>{IDOK});
    EXPECT_EQ(Box.Text, Text);
}

struct StartUpFault {
    const char* Name;
    const char* Argument;
    const char* Shown;  // the text of the exception display
};

void PrintTo(const StartUpFault& Fault, std::ostream* Out) { *Out << Fault.Name; }

class ExceptionAtStartUp : public testing::TestWithParam<StartUpFault> {};

}  // namespace

TEST_P(ExceptionAtStartUp, IsShownInTheExceptionDisplayThenTheProgramEndsWithExitCodeZero)
{
    const StartUpFault& fault = GetParam();
    Process program = Process::Start(FaultyBuild(), fault.Argument);
    WaitFor("a message box, or the program to end", [&] {
        if (!program.Running())
            throw DriverError("the program ended without a word, exit code " + std::to_string(program.WaitForExit()));
        return !VisibleMessageBoxes(program.Id()).empty();
    });
    const MessageBoxView box = ReadMessageBox(WaitForMessageBox(program.Id()));
    ExpectExceptionDisplay(box, fault.Shown);
    for (HWND form : TopLevelWindows(program.Id(), "TForm1"))
        EXPECT_FALSE(IsWindowVisible(form));

    PressBoxButton(box, IDOK);
    WaitFor("the process to end or another box to come up",
            [&] { return !program.Running() || !VisibleMessageBoxes(program.Id()).empty(); });
    ASSERT_FALSE(program.Running()) << "a second box came up: \""
                                    << StoredCaption(VisibleMessageBoxes(program.Id()).front()) << "\"";
    EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExceptionAtStartUp,
    testing::Values(StartUpFault{"StandardException", "startup-std", "Injected std::runtime_error at start-up"},
                    StartUpFault{"NoStandardException", "startup-other", "Unknown exception"}),
    [](const testing::TestParamInfo<StartUpFault>& info) { return std::string(info.param.Name); });

class Teardown : public PromptwrightTest {};

// The fault build's exit code counts the program's windows still alive when
// the start-up has returned: the application, and with it the form, is torn
// down before, not while the C runtime ends the process.
TEST_F(Teardown, NoWindowOutlivesTheStartUp)
{
    app = Promptwright::StartReady("count-windows", FaultyBuild());
    app->RunCommand(Command::Cpp);
    EXPECT_EQ(app->CloseWithAltF4(), 0u) << "windows of the program still alive after its start-up returned";
}

class FailingGenerator : public PromptwrightTest {};

// The C++ generator fails the first time, after the test display: the pane
// keeps the snippet it had, and the next command puts its own there,
// selected, with the focus.
TEST_F(FailingGenerator, LeavesThePaneAsItWasAndTheNextCommandFillsIt)
{
    app = Promptwright::StartReady("generator", FaultyBuild());
    const auto expected = [](Command c) {
        return ExpectedPane(c, InitialMessage, InitialCaption, TBoxIcon::biInformation, Grid[0].Cell);
    };
    app->RunCommand(Command::Delphi);
    ASSERT_EQ(WindowText(app->Memo2()), expected(Command::Delphi));

    const MessageBoxView display = app->OpenTestDisplay(Command::Cpp);
    EXPECT_EQ(display.Caption, InitialCaption);
    PressBoxButton(display, IDOK);
    const MessageBoxView error = ReadMessageBox(WaitForMessageBox(app->Program().Id()));
    ExpectExceptionDisplay(error, "std::bad_alloc");
    EXPECT_EQ(WindowText(app->Memo2()), expected(Command::Delphi));
    PressBoxButton(error, IDOK);
    WaitFor("the window to be enabled again", [&] { return IsWindowEnabled(app->Form()); });
    EXPECT_EQ(WindowText(app->Memo2()), expected(Command::Delphi));

    for (Command command : {Command::Cpp, Command::Delphi}) {
        SCOPED_TRACE(ToString(command));
        app->RunCommand(command);
        const std::string pane = expected(command);
        EXPECT_EQ(WindowText(app->Memo2()), pane);
        EXPECT_EQ(EditSelection(app->Memo2()), (Selection{0, static_cast<DWORD>(pane.size())}));
        EXPECT_EQ(app->Focus(), app->Memo2());
    }
}
