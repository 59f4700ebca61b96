// Builds of the program with a fault put in (tests/faults): what the user
// sees when the main form cannot be built, and when a command throws.
#include "PromptwrightTest.h"

#include <string>

using namespace e2e;

namespace {

// The standard exception display: the application title as caption, the
// stop icon, one OK button.
void ExpectExceptionDisplay(const MessageBoxView& Box)
{
    EXPECT_EQ(Box.Caption, ApplicationTitle);
    EXPECT_EQ(Box.Icon, BoxIcon::Error);
    EXPECT_EQ(Box.ButtonIds(), std::vector<int>{IDOK});
    EXPECT_FALSE(Box.Text.empty());
}

}  // namespace

TEST(BrokenForm, ShowsOneErrorBoxAndNoWindowThenEndsWithExitCodeZero)
{
    Process program = Process::Start(WindowsPath(PROMPTWRIGHT_BROKEN_FORM_EXE));
    const MessageBoxView box = ReadMessageBox(WaitForMessageBox(program.Id()));
    ExpectExceptionDisplay(box);
    // The message names what could not be read: the unknown property.
    EXPECT_NE(box.Text.find("NoSuchProperty"), std::string::npos) << box.Text;
    for (HWND form : TopLevelWindows(program.Id(), "TForm1"))
        EXPECT_FALSE(IsWindowVisible(form));
    EXPECT_EQ(VisibleMessageBoxes(program.Id()).size(), 1u);

    PressBoxButton(box, IDOK);
    // Either the process ends or a second box comes up.
    WaitFor("the process to end or another box to come up",
            [&] { return !program.Running() || !VisibleMessageBoxes(program.Id()).empty(); });
    ASSERT_FALSE(program.Running()) << "a second box came up: \""
                                    << StoredCaption(VisibleMessageBoxes(program.Id()).front()) << "\"";
    EXPECT_EQ(program.WaitForExit(), 0u);
}

class FaultyCommand : public PromptwrightTest {};

TEST_F(FaultyCommand, ExceptionIsShownAndTheWindowGoesOn)
{
    app = Promptwright::StartReady({}, WindowsPath(PROMPTWRIGHT_FAULTY_COMMAND_EXE));
    // The first click throws before the command runs.
    const MessageBoxView error = app->OpenTestDisplay(Command::Cpp);
    ExpectExceptionDisplay(error);
    EXPECT_EQ(error.Text, "Injected fault in the command");
    EXPECT_EQ(error.Owner, app->ApplicationWindow());
    PressBoxButton(error, IDOK);
    WaitFor("the window to be enabled again", [&] { return IsWindowEnabled(app->Form()); });
    app->ExpectNoBoxAndUsable();
    EXPECT_EQ(WindowText(app->Memo2()), "");
    EXPECT_EQ(WindowText(app->Form()), WindowTitle);

    // The next click runs the command as usual.
    const MessageBoxView box = app->RunCommand(Command::Cpp);
    EXPECT_EQ(box.Caption, InitialCaption);
    EXPECT_EQ(WindowText(app->Memo2()),
              ExpectedPane(Command::Cpp, InitialMessage, InitialCaption, TBoxIcon::biInformation, Grid[0].Cell));
    EXPECT_EQ(app->Focus(), app->Memo2());
}
