// The two single-byte commands, C++ and Delphi: the test display they show and the snippet they leave in
// the output pane, selected and focused, for the choices and texts the user
// makes. Expected snippets come from the engine for the same request.
#include "PromptwrightTest.h"

#include <ostream>
#include <string>

using namespace e2e;

namespace {

std::size_t CountLines(const std::string& Text)
{
    std::size_t lines = 0;
    for (std::size_t at = Text.find("\r\n"); at != std::string::npos; at = Text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

std::optional<TGridCell> CellOf(const GridCellPlace* Cell)
{
    return Cell == nullptr ? std::nullopt : std::optional<TGridCell>(Cell->Cell);
}

// The test display shows the buttons of the cell (OK alone without a cell),
// left to right, with the cell's default button as the default and focused.
void ExpectButtons(const MessageBoxView& Box, const GridCellPlace* Cell, DWORD ThreadId)
{
    const std::vector<int> ids = Cell == nullptr ? std::vector<int>{IDOK} : Cell->ButtonIds;
    const int defaultId = Cell == nullptr ? IDOK : Cell->DefaultId;
    EXPECT_EQ(Box.ButtonIds(), ids);
    for (const BoxButton& button : Box.Buttons)
        EXPECT_EQ(WithoutAccelerators(button.Caption), StandardButtonCaption(button.Id));
    int defaults = 0;
    for (const BoxButton& button : Box.Buttons)
        defaults += button.IsDefault ? 1 : 0;
    EXPECT_EQ(defaults, 1);
    const BoxButton* shownDefault = Box.DefaultButton();
    ASSERT_NE(shownDefault, nullptr);
    EXPECT_EQ(shownDefault->Id, defaultId);
    EXPECT_EQ(FocusOfThread(ThreadId).Focus, shownDefault->Window);
}

// After a command: the pane holds exactly the expected text, all of it
// selected, and has the focus.
void ExpectPane(Promptwright& App, const std::string& Expected)
{
    EXPECT_EQ(WindowText(App.Memo2()), Expected);
    EXPECT_EQ(EditSelection(App.Memo2()), (Selection{0, static_cast<DWORD>(Expected.size())}));
    EXPECT_EQ(App.Focus(), App.Memo2()) << "the focus is on " << Describe(App.Focus());
}

std::string MarkClipboardAndCopyWithCtrlC()
{
    SetClipboardText("clipboard before the copy");
    return CopyWithCtrlC();
}

class Commands : public PromptwrightTestWithParam<Command> {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }
};

std::string CommandName(const testing::TestParamInfo<Command>& info)
{
    return info.param == Command::Cpp ? "Cpp" : "Delphi";
}

}  // namespace

TEST_P(Commands, WithTheWindowAsItOpensShowTheBoxThenLeaveTheSnippetSelectedAndFocused)
{
    const Command command = GetParam();
    const MessageBoxView box = app->OpenTestDisplay(command);
    EXPECT_EQ(box.Caption, InitialCaption);
    EXPECT_EQ(box.Text, InitialMessage);
    EXPECT_EQ(box.Icon, BoxIcon::Information);
    ExpectButtons(box, &Grid[0], app->ThreadId());
    // Modal, owned by the application window; the pane is still empty.
    EXPECT_EQ(box.Owner, app->ApplicationWindow());
    EXPECT_FALSE(IsWindowEnabled(app->Form()));
    EXPECT_EQ(WindowText(app->Memo2()), "");

    app->FinishCommand(box, IDOK, command);
    const std::string expected =
        ExpectedPane(command, InitialMessage, InitialCaption, TBoxIcon::biInformation, Grid[0].Cell);
    EXPECT_EQ(CountLines(expected), command == Command::Cpp ? 12u : 10u);
    ExpectPane(*app, expected);
    EXPECT_EQ(WindowText(app->Form()), WindowTitle);
    app->ExpectNoBoxAndUsable();  // closing the test display showed no help box

    // Ctrl+C copies the snippet at once; the focus is still in the pane.
    app->WaitForFocus(app->Memo2(), "Memo2");
    EXPECT_EQ(MarkClipboardAndCopyWithCtrlC(), expected);
}

TEST_P(Commands, PressedTwiceLeaveOneSnippetAndTheOtherCommandReplacesIt)
{
    const Command command = GetParam();
    const Command other = command == Command::Cpp ? Command::Delphi : Command::Cpp;
    const auto expectedFor = [](Command c) {
        return ExpectedPane(c, InitialMessage, InitialCaption, TBoxIcon::biInformation, Grid[0].Cell);
    };
    app->RunCommand(command);
    ExpectPane(*app, expectedFor(command));

    // While the second test display is up the pane still shows the first
    // snippet; afterwards it shows it once, not twice.
    const MessageBoxView again = app->OpenTestDisplay(command);
    EXPECT_EQ(WindowText(app->Memo2()), expectedFor(command));
    app->FinishCommand(again, IDOK, command);
    ExpectPane(*app, expectedFor(command));

    app->RunCommand(other);
    ExpectPane(*app, expectedFor(other));
}

TEST_P(Commands, OutputPaneRefusesTypingButSelectsAndCopies)
{
    const Command command = GetParam();
    app->RunCommand(command);
    const std::string snippet = WindowText(app->Memo2());
    ASSERT_FALSE(snippet.empty());
    HWND memo2 = app->Memo2();
    const auto length = static_cast<DWORD>(snippet.size());

    struct Keys {
        const char* Name;
        std::function<void()> Press;
    };
    SetClipboardText("pasted text");
    const Keys attempts[] = {
        {"letters", [] { TypeText("abc"); }},
        {"Enter", [] { PressKey(VK_RETURN); }},
        {"Delete", [] { PressKey(VK_DELETE); }},
        {"Backspace", [] { PressKey(VK_BACK); }},
        {"Ctrl+V", [] { PressKey('V', {VK_CONTROL}); }},
        {"Ctrl+X", [] { PressKey('X', {VK_CONTROL}); }},
        {"Shift+Insert", [] { PressKey(VK_INSERT, {VK_SHIFT}); }},
    };
    for (const Keys& keys : attempts) {
        SCOPED_TRACE(keys.Name);
        // Everything selected, the keys, then Ctrl+Home: once the caret is
        // at the start the keys before it have been handled.
        PressKey(VK_HOME, {VK_CONTROL});
        PressKey(VK_END, {VK_CONTROL, VK_SHIFT});
        WaitFor("the whole pane selected", [&] { return EditSelection(memo2) == Selection{0, length}; });
        keys.Press();
        PressKey(VK_HOME, {VK_CONTROL});
        WaitFor("the caret at the start of the pane", [&] { return EditSelection(memo2) == Selection{0, 0}; });
        EXPECT_EQ(WindowText(memo2), snippet);
        EXPECT_EQ(app->Focus(), memo2);
    }

    // Shift+Down from the start selects the first line with its line break;
    // Ctrl+C copies just that.
    const std::string firstLine = snippet.substr(0, snippet.find("\r\n") + 2);
    PressKey(VK_DOWN, {VK_SHIFT});
    WaitFor("the first line selected",
            [&] { return EditSelection(memo2) == Selection{0, static_cast<DWORD>(firstLine.size())}; });
    EXPECT_EQ(MarkClipboardAndCopyWithCtrlC(), firstLine);
}

INSTANTIATE_TEST_SUITE_P(Both, Commands, testing::Values(Command::Cpp, Command::Delphi), CommandName);

class Choices : public PromptwrightTest {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }

    // Runs the command and checks what the test display shows; closes it with
    // the button given and checks the snippet.
    void RunAndCheck(Command command, const IconButtonPlace& icon, const GridCellPlace* cell, int closeWith)
    {
        const MessageBoxView box = app->OpenTestDisplay(command);
        EXPECT_EQ(box.Icon, icon.Shown);
        EXPECT_EQ(box.Caption, InitialCaption);
        EXPECT_EQ(box.Text, InitialMessage);
        ExpectButtons(box, cell, app->ThreadId());
        app->FinishCommand(box, closeWith, command);
        ExpectPane(*app, ExpectedPane(command, InitialMessage, InitialCaption, icon.Icon, CellOf(cell)));
    }
};

TEST_F(Choices, EveryGridCellWithEveryIconShowsThatBoxAndCodesThatStyle)
{
    // All 52 pairs, both commands in turn, each box closed with another of
    // its buttons.
    int run = 0;
    for (const GridCellPlace& cell : Grid) {
        for (const IconButtonPlace& icon : IconRow) {
            const Command command = run % 2 == 0 ? Command::Cpp : Command::Delphi;
            SCOPED_TRACE(std::string(icon.Name) + " with " + cell.Name + ", " + ToString(command));
            app->ChooseIcon(icon);
            app->ChooseCell(&cell);
            const int closeWith = cell.ButtonIds[static_cast<std::size_t>(run) % cell.ButtonIds.size()];
            RunAndCheck(command, icon, &cell, closeWith);
            ++run;
        }
    }
}

TEST_F(Choices, NoCellDownShowsOneOkButtonAndCodesTheIconAlone)
{
    app->ChooseCell(nullptr);
    ASSERT_EQ(app->CellDown(), nullptr);
    for (const IconButtonPlace& icon : IconRow) {
        for (Command command : {Command::Cpp, Command::Delphi}) {
            SCOPED_TRACE(std::string(icon.Name) + ", " + ToString(command));
            app->ChooseIcon(icon);
            RunAndCheck(command, icon, nullptr, IDOK);
        }
    }
    EXPECT_EQ(app->CellDown(), nullptr);  // the commands changed no choice
}

namespace {

enum class CloseBy { Click, Escape, CloseBox };

struct CloseCase {
    const char* Name;
    CloseBy How;
    int ButtonId;  // for Click
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.Name; }

class AnyAnswer : public PromptwrightTestWithParam<CloseCase> {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }
};

}  // namespace


TEST_P(AnyAnswer, ClosingTheTestDisplayAnyWayGivesTheSameSnippet)
{
    const CloseCase& c = GetParam();
    const GridCellPlace& yesNoCancel = Grid[11];  // SpeedButton17: Yes, No, Cancel; No the default
    app->ChooseIcon(IconRow[2]);
    app->ChooseCell(&yesNoCancel);
    for (Command command : {Command::Cpp, Command::Delphi}) {
        SCOPED_TRACE(ToString(command));
        const MessageBoxView box = app->OpenTestDisplay(command);
        switch (c.How) {
        case CloseBy::Click:
            app->FinishCommand(box, c.ButtonId, command);
            break;
        case CloseBy::Escape:
            CloseBoxWithKey(box, VK_ESCAPE);
            break;
        case CloseBy::CloseBox:
            CloseBoxWithCloseButton(box);
            break;
        }
        app->WaitForFocus(app->Memo2(), "Memo2");
        ExpectPane(*app, ExpectedPane(command, InitialMessage, InitialCaption, TBoxIcon::biQuestion, yesNoCancel.Cell));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, AnyAnswer,
                         testing::Values(CloseCase{"Yes", CloseBy::Click, IDYES}, CloseCase{"No", CloseBy::Click, IDNO},
                                         CloseCase{"Cancel", CloseBy::Click, IDCANCEL},
                                         CloseCase{"Escape", CloseBy::Escape, 0},
                                         CloseCase{"CloseBox", CloseBy::CloseBox, 0}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.Name); });
