// Entering the fields from the keyboard, as on the platform: the caption
// field (a single-line edit) selects its whole text when Tab or Shift+Tab
// brings the focus in, so that typing replaces it; a click puts the caret
// where it lands; the memos keep their selection.
#include "PromptwrightTest.h"

#include <functional>
#include <ostream>
#include <string>

using namespace e2e;

namespace {

const auto InitialCaptionLength = static_cast<DWORD>(std::string(InitialCaption).size());

class KeyboardEntry : public PromptwrightTest {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }

    // Presses Key (with Modifiers) and waits for the focus to reach Target.
    void MoveFocus(WORD Key, std::initializer_list<WORD> Modifiers, HWND Target, const std::string& Name)
    {
        PressKey(Key, Modifiers);
        app->WaitForFocus(Target, Name);
    }
};

}  // namespace

// A fresh window, keys alone: Tab, Tab into the caption, type, and the
// command from the keyboard shows and codes the typed caption.
TEST_F(KeyboardEntry, TabIntoTheCaptionThenTypingReplacesIt)
{
    app->WaitForFocus(app->Button1(), "Button1");
    MoveFocus(VK_TAB, {}, app->Memo1(), "Memo1");
    MoveFocus(VK_TAB, {}, app->Edit1(), "Edit1");
    EXPECT_EQ(EditSelection(app->Edit1()), (Selection{0, InitialCaptionLength}));

    TypeText("Typed");
    WaitFor("the caption field to hold what was typed", [&] { return WindowText(app->Edit1()).size() >= 5; });
    EXPECT_EQ(WindowText(app->Edit1()), "Typed");

    MoveFocus(VK_TAB, {VK_SHIFT}, app->Memo1(), "Memo1");
    MoveFocus(VK_TAB, {VK_SHIFT}, app->Button1(), "Button1");
    PressKey(VK_SPACE);
    const MessageBoxView box = ReadMessageBox(WaitForMessageBox(app->Program().Id()));
    EXPECT_EQ(box.Caption, "Typed");
    EXPECT_EQ(box.Text, InitialMessage);
    CloseBoxWithKey(box, VK_RETURN);
    app->WaitForFocus(app->Memo2(), "Memo2");
    const std::string expected =
        ExpectedPane(Command::Cpp, InitialMessage, "Typed", TBoxIcon::biInformation, Grid[0].Cell);
    EXPECT_EQ(WindowText(app->Memo2()), expected);
    EXPECT_EQ(EditSelection(app->Memo2()), (Selection{0, static_cast<DWORD>(expected.size())}));
}

namespace {

struct Entry {
    const char* Name;
    std::function<void(Promptwright&)> Enter;  // brings the focus from Memo1 into Edit1
    bool SelectsAll;
};

void PrintTo(const Entry& E, std::ostream* Out) { *Out << E.Name; }

}  // namespace

class CaptionEntry : public PromptwrightTestWithParam<Entry> {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }
};

TEST_P(CaptionEntry, SelectsTheWholeCaptionFromTheKeyboardOnly)
{
    const Entry& entry = GetParam();
    HWND edit1 = app->Edit1();
    // First a caret in the middle of the caption, and the focus elsewhere.
    ClickCentre(edit1);
    app->WaitForFocus(edit1, "Edit1");
    PressKey(VK_HOME);
    PressKey(VK_RIGHT);
    PressKey(VK_RIGHT);
    WaitFor("the caret after two characters", [&] { return EditSelection(edit1) == Selection{2, 2}; });
    ClickCentre(app->Memo1());
    app->WaitForFocus(app->Memo1(), "Memo1");

    entry.Enter(*app);
    app->WaitForFocus(edit1, "Edit1");
    const Selection selection = EditSelection(edit1);
    if (entry.SelectsAll)
        EXPECT_EQ(selection, (Selection{0, InitialCaptionLength}));
    else
        EXPECT_EQ(selection.Start, selection.End) << "a click leaves a caret, no selection";
    EXPECT_EQ(WindowText(edit1), InitialCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CaptionEntry,
    testing::Values(Entry{"TabFromTheMessage", [](Promptwright&) { PressKey(VK_TAB); }, true},
                    Entry{"ShiftTabFromThePane",
                          [](Promptwright& App) {
                              ClickCentre(App.Memo2());
                              App.WaitForFocus(App.Memo2(), "Memo2");
                              PressKey(VK_TAB, {VK_SHIFT});
                          },
                          true},
                    Entry{"Click", [](Promptwright& App) { ClickCentre(App.Edit1()); }, false}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.Name); });

// The message memo keeps its caret when Tab leaves it and Shift+Tab brings
// the focus back: no whole selection for the memos.
TEST_F(KeyboardEntry, TheMessageMemoKeepsItsCaretWhenTabbedInto)
{
    const auto length = static_cast<DWORD>(std::string(InitialMessage).size());
    app->WaitForFocus(app->Button1(), "Button1");
    MoveFocus(VK_TAB, {}, app->Memo1(), "Memo1");
    EXPECT_NE(EditSelection(app->Memo1()), (Selection{0, length}));
    PressKey(VK_END, {VK_CONTROL});
    WaitFor("the caret at the end of the message", [&] { return EditSelection(app->Memo1()) == Selection{length, length}; });
    MoveFocus(VK_TAB, {}, app->Edit1(), "Edit1");
    MoveFocus(VK_TAB, {VK_SHIFT}, app->Memo1(), "Memo1");
    EXPECT_EQ(EditSelection(app->Memo1()), (Selection{length, length}));
}
