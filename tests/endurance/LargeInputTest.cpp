// Large messages, end to end: a megabyte in 20,000 lines, 100,000 short
// lines, one line of a million characters. Each is pasted into the message
// memo as a user pastes it, then the C++ and Delphi commands run: the test display comes up
// with the caption and the button, closes with its default button, and the
// pane holds the exact snippet, all of it selected, with the focus. The
// snippet is read back through the clipboard (Ctrl+C), as the user takes it:
// a text this big does not cross processes in one message under Wine.
//
// The times from closing the test display to the snippet selected are printed
// for information; nothing is asserted of them.
#include "Endurance.h"
#include "PromptwrightTest.h"

#include <cstdio>
#include <string>

using namespace e2e;
using namespace endurance;

namespace {

// The longest text that Wine 8's message box shows whole: 32,766
// characters in 538 lines. Beyond it Wine keeps the length in 16 bits and the
// box shows a part of the text, another text or none; the program hands the
// whole text over all the same.
constexpr std::size_t LongestWholeBoxText = 32766;

std::string LongestTextTheBoxShowsWhole()
{
    std::string text;
    for (int i = 0; text.size() < LongestWholeBoxText; ++i)
        text += "box line " + std::to_string(1000 + i) + std::string(46, static_cast<char>('a' + i % 26)) + "\r\n";
    text.resize(LongestWholeBoxText);
    return text;
}

struct LargeInput {
    const char* Name;
    std::string (*Make)();
};

void PrintTo(const LargeInput& Input, std::ostream* Out) { *Out << Input.Name; }

const LargeInput LargeInputs[] = {
    {"MegabyteIn20000Lines", MegabyteIn20000Lines},
    {"HundredThousandShortLines", HundredThousandShortLines},
    {"OneLineOfAMillionCharacters", OneLineOfAMillionCharacters},
    {"LongestTextTheBoxShowsWhole", LongestTextTheBoxShowsWhole},
};

constexpr Duration LargeTimeout = 120s;

class LargeMessages : public PromptwrightTestWithParam<LargeInput> {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }
};

}  // namespace

TEST_P(LargeMessages, PastedThenBothCommandsShowTheBoxAndLeaveTheExactSnippetSelected)
{
    const LargeInput& input = GetParam();
    const std::string message = input.Make();
    HWND memo1 = app->Memo1();
    HWND memo2 = app->Memo2();
    const DWORD processId = app->Program().Id();

    auto start = std::chrono::steady_clock::now();
    PasteOver(memo1, message, LargeTimeout);
    std::printf("%s: %zu characters pasted in %.0f ms\n", input.Name, message.size(), MillisecondsSince(start));
    ASSERT_EQ(FirstDifference(WindowText(memo1, 4000), message.substr(0, 4000)), "");

    for (Command command : {Command::Cpp, Command::Delphi}) {
        SCOPED_TRACE(ToString(command));
        const std::string expected =
            ExpectedPane(command, message, InitialCaption, TBoxIcon::biInformation, Grid[0].Cell);

        // The test display: up, in front, with the caption and the one OK
        // button as the default; the text whole where Wine can show it.
        start = std::chrono::steady_clock::now();
        ClickCentre(app->CommandButton(command));
        const MessageBoxView box =
            ReadMessageBox(WaitForMessageBox(processId, LargeTimeout), {.TextLimit = LongestWholeBoxText, .Icon = false});
        const double shownMs = MillisecondsSince(start);
        EXPECT_EQ(box.Caption, InitialCaption);
        if (message.size() <= LongestWholeBoxText) {
            EXPECT_EQ(box.TextLength, message.size());
            EXPECT_EQ(FirstDifference(box.Text, message), "");
        }
        EXPECT_EQ(box.ButtonIds(), std::vector<int>{IDOK});
        ASSERT_NE(box.DefaultButton(), nullptr);
        EXPECT_EQ(box.DefaultButton()->Id, IDOK);
        EXPECT_EQ(GetWindow(box.Window, GW_OWNER), app->ApplicationWindow());
        EXPECT_FALSE(IsWindowEnabled(app->Form()));
        EXPECT_EQ(app->Focus(), box.DefaultButton()->Window);

        // Closed with its default button (Enter: the box may be wider or
        // taller than the screen), then the snippet, selected and focused.
        start = std::chrono::steady_clock::now();
        PressKey(VK_RETURN);
        WaitFor("the test display to close", [&] { return !IsWindow(box.Window) || !IsWindowVisible(box.Window); },
                LargeTimeout);
        const double closedMs = MillisecondsSince(start);
        const Selection whole{0, static_cast<DWORD>(expected.size())};
        if (!PollUntil(
                [&] {
                    return app->Focus() == memo2 && TextLength(memo2) == expected.size() &&
                           WideSelection(memo2) == whole;
                },
                LargeTimeout)) {
            const Selection selection = WideSelection(memo2);
            FAIL() << "timed out waiting for the snippet of " << expected.size()
                   << " characters selected in the focused pane: the pane holds " << TextLength(memo2)
                   << " characters, " << selection << ", the focus is on " << Describe(app->Focus());
        }
        const double selectedMs = MillisecondsSince(start);

        // The snippet exact, as Ctrl+C gives it.
        start = std::chrono::steady_clock::now();
        SetClipboardText("clipboard before the copy");
        const std::string copied = CopyWithCtrlC(LargeTimeout);
        const double copiedMs = MillisecondsSince(start);
        EXPECT_EQ(FirstDifference(copied, expected), "");
        EXPECT_EQ(WideSelection(memo2), whole);
        EXPECT_EQ(app->Focus(), memo2);
        EXPECT_EQ(TextLength(memo1), message.size()) << "the message memo changed";

        const bool showsTheStart = message.compare(0, box.Text.size(), box.Text) == 0;
        std::printf("%s, %s: box %ldx%ld showing %zu of the %zu characters (%s), up in %.0f ms; closed in "
                    "%.0f ms; snippet of %zu characters selected %.0f ms after the close; copied in %.0f ms\n",
                    input.Name, ToString(command), box.Rect.right - box.Rect.left, box.Rect.bottom - box.Rect.top,
                    box.TextLength, message.size(), showsTheStart ? "the message's start" : "not the message's start",
                    shownMs, closedMs, expected.size(), selectedMs, copiedMs);
        std::fflush(stdout);
        RecordProperty(std::string(command == Command::Cpp ? "cpp" : "delphi") + "_close_to_selected_ms",
                       std::to_string(static_cast<long long>(selectedMs)));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, LargeMessages, testing::ValuesIn(LargeInputs),
                         [](const testing::TestParamInfo<LargeInput>& info) { return std::string(info.param.Name); });
