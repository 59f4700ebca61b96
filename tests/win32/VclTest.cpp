// The window layer with forms described in the tests themselves.
#include "Buttons.h"
#include "StdCtrls.h"
#include "TestForms.h"

#include <gtest/gtest.h>

#include <utility>

#include <memory>

namespace {

// Two group boxes whose tab orders run against their places and creation
// order, a speed button, and controls of each kind.
const char* const TabForm = R"(object TabForm: TTestForm
  ClientWidth = 300
  ClientHeight = 200
  object Last: TButton
    Left = 8
    Top = 160
    Width = 80
    Height = 25
    TabOrder = 3
  end
  object Lower: TGroupBox
    Left = 8
    Top = 90
    Width = 280
    Height = 60
    TabOrder = 1
    object LowerEdit: TEdit
      Left = 8
      Top = 24
      Width = 100
      Height = 21
      TabOrder = 1
    end
    object LowerMemo: TMemo
      Left = 120
      Top = 16
      Width = 100
      Height = 40
      TabOrder = 0
    end
  end
  object Upper: TGroupBox
    Left = 8
    Top = 8
    Width = 280
    Height = 70
    TabOrder = 2
    object Latch: TSpeedButton
      Left = 8
      Top = 20
      Width = 40
      Height = 40
      GroupIndex = 1
    end
    object UpperEdit: TEdit
      Left = 60
      Top = 24
      Width = 100
      Height = 21
      TabOrder = 0
    end
  end
  object First: TButton
    Left = 100
    Top = 160
    Width = 80
    Height = 25
    TabOrder = 0
  end
end
)";

class ShownForm : public ::testing::Test {
protected:
    void Make(const char* Description)
    {
        Application->Initialize();
        form.reset(new TTestForm(Application));
        form->ReadDescription(Description);
        form->Show();
        SetForegroundWindow(form->Handle());
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form->Handle(); }));
    }
    HWND Window(const char* Name) { return dynamic_cast<TWinControl*>(form->FindComponent(Name))->Handle(); }
    std::unique_ptr<TTestForm> form;
};

TEST_F(ShownForm, TabRunsByTabOrderIntoGroupsAndPassesOverSpeedButtons)
{
    Make(TabForm);
    // Activation gives the focus to the first control in tab order.
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == Window("First"); }));
    const char* forward[] = {"LowerMemo", "LowerEdit", "UpperEdit", "Last", "First", "LowerMemo"};
    for (const char* name : forward) {
        // Tab as the message loop sees it, before the focused control does.
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Window(name); })) << name;
    }
    // The memo did not take the Tab as a character.
    EXPECT_EQ(dynamic_cast<TMemo*>(form->FindComponent("LowerMemo"))->Text(), L"");

    const char* backward[] = {"First", "Last", "UpperEdit", "LowerEdit", "LowerMemo"};
    for (const char* name : backward) {
        form->SelectNext(FindControl(GetFocus()), false);
        EXPECT_EQ(GetFocus(), Window(name)) << name;
    }
}

TEST_F(ShownForm, ClickingASpeedButtonLeavesTheFocusWhereItWas)
{
    Make(TabForm);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == Window("First"); }));
    ClickClient(Window("Latch"), 10, 10, 10, 10);
    EXPECT_TRUE(dynamic_cast<TSpeedButton*>(form->FindComponent("Latch"))->Down());
    EXPECT_EQ(GetFocus(), Window("First"));
}

TEST_F(ShownForm, FormRemembersItsActiveControlAcrossDeactivation)
{
    Make(TabForm);
    dynamic_cast<TWinControl*>(form->FindComponent("UpperEdit"))->SetFocus();
    EXPECT_EQ(form->ActiveControl(), form->FindComponent("UpperEdit"));
    // The focus goes to the application window and comes back with activation.
    SetActiveWindow(Application->Handle());
    PumpUntil([&] { return GetActiveWindow() == Application->Handle(); });
    SetActiveWindow(form->Handle());
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Window("UpperEdit"); }));
}

const char* const ButtonForm = R"(object ButtonForm: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  object Thrower: TButton
    Left = 8
    Top = 8
    Width = 80
    Height = 25
  end
end
)";

TEST_F(ShownForm, AnExceptionInAHandlerGoesToTheApplicationAndTheWindowGoesOn)
{
    Make(ButtonForm);
    auto* button = dynamic_cast<TButton*>(form->FindComponent("Thrower"));
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        if (++clicks == 1)
            throw Exception("Injected fault");
        if (clicks == 2)
            throw std::runtime_error("Not of the family");
    };
    // What the window procedure hands on, instead of the error box.
    static std::vector<std::string> caught;
    caught.clear();
    const auto shown = std::exchange(ApplicationHandleException, [] {
        try {
            throw;
        } catch (const std::exception& e) {
            caught.push_back(e.what());
        }
    });

    for (int i = 0; i < 3; ++i)
        SendMessageA(button->Handle(), BM_CLICK, 0, 0);
    // Enter on the focused button is a click too.
    button->SetFocus();
    SendMessageA(button->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    ApplicationHandleException = shown;

    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(caught, (std::vector<std::string>{"Injected fault", "Not of the family"}));
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

// What a timer saw of the first message box of the thread while it was up.
struct Seen {
    HWND Form = nullptr;
    HWND Box = nullptr;
    bool FormEnabled = true;
    HWND Owner = nullptr;
};
Seen seen;

BOOL CALLBACK LookAtOneWindow(HWND Window, LPARAM)
{
    char name[16] = {};
    GetClassNameA(Window, name, sizeof name);
    if (std::string(name) == "#32770" && IsWindowVisible(Window) && !seen.Box) {
        seen.Box = Window;
        seen.FormEnabled = IsWindowEnabled(seen.Form);
        seen.Owner = GetWindow(Window, GW_OWNER);
        PostMessageA(Window, WM_COMMAND, IDNO, 0);
    }
    return TRUE;
}

void CALLBACK LookAtTheBoxAndAnswerNo(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), LookAtOneWindow, 0);
}

TEST_F(ShownForm, MessageBoxDisablesTheFormWhileItIsUpAndReactivatesIt)
{
    Make(ButtonForm);
    seen = Seen{form->Handle()};
    // While the box's own loop runs, a timer looks at the box and presses No.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookAtTheBoxAndAnswerNo);
    const int result = Application->MessageBox(L"Question?", L"Caption", MB_YESNO | MB_ICONQUESTION);
    KillTimer(nullptr, timer);

    EXPECT_EQ(result, IDNO);
    EXPECT_NE(seen.Box, nullptr);
    EXPECT_FALSE(seen.FormEnabled);
    EXPECT_EQ(seen.Owner, Application->Handle());
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
    EXPECT_TRUE(IsWindowEnabled(Application->Handle()));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
}

const char* const MemoForm = R"(object MemoForm: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  object Memo: TMemo
    Left = 8
    Top = 8
    Width = 180
    Height = 80
    WordWrap = False
  end
end
)";

TEST_F(ShownForm, MemoLinesFollowTheTextAndLeaveOutTheEmptyLineAfterTheLastBreak)
{
    Make(MemoForm);
    auto* memo = dynamic_cast<TMemo*>(form->FindComponent("Memo"));
    TMemoLines& lines = *memo->Lines();
    struct Case {
        std::wstring Text;
        std::vector<std::wstring> Lines;
    };
    const Case cases[] = {
        {L"", {}},
        {L"a\r\n", {L"a"}},
        {L"a\r\n\r\n", {L"a", L""}},
        {L"a\r\n\r\nb", {L"a", L"", L"b"}},
        {L"a\nb", {L"a", L"b"}},  // a pasted bare line feed still ends a line
        {L"\x041F\xD83D\xDE00\r\n\x6F22", {L"\x041F\xD83D\xDE00", L"\x6F22"}},  // UTF-16 as it is
        {std::wstring(5000, L'x'), {std::wstring(5000, L'x')}},  // no 4,096-character cut
    };
    for (const Case& c : cases) {
        memo->SetText(c.Text);
        ASSERT_EQ(lines.Count(), static_cast<int>(c.Lines.size())) << testing::PrintToString(c.Text);
        for (int i = 0; i < lines.Count(); ++i)
            EXPECT_EQ(lines[i], c.Lines[static_cast<std::size_t>(i)]);
    }
    EXPECT_THROW(lines.Get(1), Exception);

    // Add on an empty memo, and after a last line without a line break.
    lines.Clear();
    lines.Add(L"a");
    EXPECT_EQ(memo->Text(), L"a\r\n");
    lines.Add(L"");
    lines.Add(L"b");
    EXPECT_EQ(memo->Text(), L"a\r\n\r\nb\r\n");
    memo->SetText(L"open");
    lines.Add(L"next");
    EXPECT_EQ(memo->Text(), L"open\r\nnext\r\n");

    // Typing changes the lines that are read next.
    memo->SetText(L"one\r\n");
    EXPECT_EQ(lines.Count(), 1);
    memo->SetFocus();
    SendMessageA(memo->Handle(), EM_SETSEL, 5, 5);
    for (char c : std::string("two"))
        SendMessageA(memo->Handle(), WM_CHAR, static_cast<WPARAM>(c), 0);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[1], L"two");

    // No length limit on what is typed or pasted.
    EXPECT_EQ(SendMessageA(memo->Handle(), EM_GETLIMITTEXT, 0, 0) >= 0x7FFFFFFE, true);
}

TEST_F(ShownForm, SelectionSpansTheWholeTextWhenAskedAndEndsAtTheCaret)
{
    Make(MemoForm);
    auto* memo = dynamic_cast<TMemo*>(form->FindComponent("Memo"));
    memo->SetText(L"line one\r\nline two\r\n");
    memo->SetSelStart(0);
    EXPECT_EQ(memo->SelLength(), 0);
    memo->SetSelLength(memo->TextLength());
    DWORD start = 0, end = 0;
    SendMessageA(memo->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 20u);
    EXPECT_EQ(memo->SelStart(), 0);
    EXPECT_EQ(memo->SelLength(), 20);
}

TEST(ReadDescription, FaultsAreReadErrorsThatNameWhatIsWrong)
{
    struct Case {
        const char* Description;
        const char* Says;
    };
    const Case cases[] = {
        {"object F: TTestForm\n  NoSuchProperty = 1\nend\n", "Property NoSuchProperty does not exist"},
        {"object F: TTestForm\n  object B: TNoSuchClass\n  end\nend\n", "Class TNoSuchClass not found"},
        {"object F: TTestForm\n  object B: TButton\n    OnClick = NoSuchMethod\n  end\nend\n", "NoSuchMethod"},
        {"object F: TOtherForm\nend\n", "TOtherForm"},
        {"object F: TTestForm\n  ClientWidth = 'wide'\nend\n", "an integer expected"},
        {"object F: TTestForm\n  object B: TButton\n  end\n  object B: TEdit\n  end\nend\n", "already exists"},
        {"object F: TTestForm\n  object S: TSpeedButton\n    Glyph.FileName = 'Missing.bmp'\n  end\nend\n",
         "MISSING_BMP not found"},
    };
    Application->Initialize();
    for (const Case& c : cases) {
        auto form = std::make_unique<TTestForm>(Application);
        try {
            form->ReadDescription(c.Description);
            ADD_FAILURE() << "no error for: " << c.Description;
        } catch (const EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        }
    }
}

// Down means something only in a group, and a description may list it before
// GroupIndex: it takes effect once the whole description is read.
TEST(ReadDescription, SpeedButtonIsDownWhateverTheOrderOfItsProperties)
{
    Application->Initialize();
    auto form = std::make_unique<TTestForm>(Application);
    form->ReadDescription(R"(object F: TTestForm
  object DownFirst: TSpeedButton
    Down = True
    GroupIndex = 1
  end
  object DownLast: TSpeedButton
    GroupIndex = 2
    Down = True
  end
  object SameGroupUp: TSpeedButton
    GroupIndex = 2
  end
  object NoGroup: TSpeedButton
    Down = True
  end
end
)");
    const std::pair<const char*, bool> expected[] = {
        {"DownFirst", true}, {"DownLast", true}, {"SameGroupUp", false}, {"NoGroup", false}};
    for (const auto& [name, down] : expected) {
        auto* button = dynamic_cast<TSpeedButton*>(form->FindComponent(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->Down(), down) << name;
        EXPECT_EQ(SendMessageA(button->Handle(), BM_GETCHECK, 0, 0), down ? BST_CHECKED : BST_UNCHECKED) << name;
    }
}

int destroyed = 0;
struct TCounted : TComponent {
    using TComponent::TComponent;
    VCL_CLASS_NAME("TCounted")
    ~TCounted() override { ++destroyed; }
};

TEST(Ownership, AComponentFreesWhatItOwnsAndLeavesItsOwner)
{
    auto* owner = new TCounted(nullptr);
    auto* child = new TCounted(owner);
    new TCounted(child);
    new TCounted(owner);
    delete child;  // frees its own, and leaves its owner's list
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(owner->Components().size(), 1u);
    delete owner;
    EXPECT_EQ(destroyed, 4);
}

}  // namespace
