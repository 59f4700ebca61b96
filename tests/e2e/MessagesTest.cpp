// Hard messages and captions, put into the window by the clipboard as a user
// pastes them: the test display shows the memo's whole text unchanged, and
// the snippet carries its lines as the memo counts them.
#include "PromptwrightTest.h"

#include <ostream>
#include <string>

using namespace e2e;

namespace {

struct TextCase {
    const char* Name;
    std::string Message;  // Memo1's whole text
    std::string Caption;  // Edit1's text
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.Name; }

const TextCase TextCases[] = {
    {"EmptyMessage", "", "My title"},
    {"OneLineWithoutBreak", "Just one line", "My title"},
    {"EndsWithOneLineBreak", "one\r\ntwo\r\n", "My title"},
    {"EndsWithTwoLineBreaks", "one\r\ntwo\r\n\r\n", "My title"},
    {"EmptyLineInTheMiddle", "one\r\n\r\nthree", "My title"},
    {"OnlyALineBreak", "\r\n", "My title"},
    {"LineOfTenThousandCharacters", "start\r\n" + std::string(10000, 'w') + "\r\nend", "Long"},
    {"QuotesBackslashesApostrophes", "say \"hi\"\r\nC:\\Temp\\x\r\nit's \"\\\"\r\n'", "it's \"C:\\dir\\\""},
    {"TabsAndEAcute", "a\tb\r\ncaf\xE9 cr\xE8me\r\n\t", "R\xE9sum\xE9\tfinal"},
    {"TypographicQuotes", "\x91single\x92 \x93" "double\x94", "\x93quoted\x94"},
    {"PastedBareLineFeed", "one\ntwo\r\nthree", "bare LF"},
    {"EmptyCaption", "message", ""},
    // Pasted from an old text file: the edit shows nothing for these bytes,
    // the test display's title carries them, and the snippet must escape them.
    {"CaptionWithBareCarriageReturn", "message", "old\rfile"},
    {"CaptionWithCtrlZ", "message", "one\x1A end"},
    {"MessageWithCtrlZ", "before\x1A after\r\nnext", "My title"},
};

// Each line of the pane is code: a raw carriage return or line feed would
// stand inside a string literal, and so would Ctrl+Z in Delphi, which Free
// Pascal reads as the end of the file; the snippet would not compile.
bool HoldsRawBreakOrEndOfFile(const std::string& Pane, Command Language)
{
    for (std::size_t at = 0; at < Pane.size(); ++at) {
        const char c = Pane[at];
        if (c == '\x1A' && Language == Command::Delphi)
            return true;
        if (c == '\r' && (at + 1 == Pane.size() || Pane[at + 1] != '\n'))
            return true;
        if (c == '\n' && (at == 0 || Pane[at - 1] != '\r'))
            return true;
    }
    return false;
}

class Messages : public PromptwrightTestWithParam<TextCase> {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }
};

}  // namespace

TEST_P(Messages, TestDisplayShowsTheTextAndTheSnippetCarriesItsLines)
{
    const TextCase& c = GetParam();
    ReplaceEditText(app->Memo1(), c.Message);
    ReplaceEditText(app->Edit1(), c.Caption);
    // The memo keeps what was pasted, byte for byte.
    ASSERT_EQ(WindowText(app->Memo1()), c.Message);
    ASSERT_EQ(WindowText(app->Edit1()), c.Caption);

    for (Command command : {Command::Cpp, Command::Delphi}) {
        SCOPED_TRACE(ToString(command));
        const MessageBoxView box = app->OpenTestDisplay(command);
        EXPECT_EQ(box.Text, c.Message);
        EXPECT_EQ(box.Caption, c.Caption);
        if (box.Icon == BoxIcon::OffScreen) {
            // A box wider than the screen: its icon cannot be seen.
            EXPECT_LT(ScreenRectOf(box.Window).left, 0);
        } else {
            EXPECT_EQ(box.Icon, BoxIcon::Information);
        }
        app->FinishCommand(box, IDOK, command);

        const std::string expected =
            ExpectedPane(command, c.Message, c.Caption, TBoxIcon::biInformation, Grid[0].Cell);
        const std::string pane = WindowText(app->Memo2());
        EXPECT_EQ(pane, expected);
        EXPECT_FALSE(HoldsRawBreakOrEndOfFile(pane, command)) << pane;
        EXPECT_EQ(EditSelection(app->Memo2()), (Selection{0, static_cast<DWORD>(expected.size())}));
        EXPECT_EQ(app->Focus(), app->Memo2());
        // The memo and the caption are as they were.
        EXPECT_EQ(WindowText(app->Memo1()), c.Message);
        EXPECT_EQ(WindowText(app->Edit1()), c.Caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Messages, testing::ValuesIn(TextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

// The request's lines as the memo counts them, checked here on their own so
// that a fault in this reading shows as such and not as a snippet mismatch.
TEST(MessageLinesOfTheMemo, FollowTheMemosLineBreaks)
{
    EXPECT_EQ(MessageLines(""), TStringList{});
    EXPECT_EQ(MessageLines("a"), TStringList{"a"});
    EXPECT_EQ(MessageLines("a\r\n"), TStringList{"a"});
    EXPECT_EQ(MessageLines("a\r\n\r\n"), (TStringList{"a", ""}));
    EXPECT_EQ(MessageLines("\r\n"), TStringList{""});
    EXPECT_EQ(MessageLines("a\r\n\r\nb"), (TStringList{"a", "", "b"}));
    EXPECT_EQ(MessageLines("a\nb\rc\r\nd"), (TStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(PaneText({"x", "y"}), "x\r\ny\r\n");
}
