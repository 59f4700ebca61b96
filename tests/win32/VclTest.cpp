// The window layer with forms described in the tests themselves.
#include "Buttons.h"
#include "Reader.h"
#include "StdCtrls.h"
#include "TestForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

    // No length limit on what is typed or pasted: the limit is a DWORD
    // (0xFFFFFFFF for a memo without one, -1 in a 32-bit LRESULT).
    EXPECT_GE(static_cast<DWORD>(SendMessageA(memo->Handle(), EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEu);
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

// A speed button that tells the test each time it is drawn.
class TWatchedSpeedButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    VCL_CLASS_NAME("TWatchedSpeedButton")
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override
    {
        if (Msg == WM_PAINT && OnDrawn)
            OnDrawn(*this);  // before it draws: its state now is the one drawn
        return TSpeedButton::WndProc(Msg, WParam, LParam);
    }
    static inline std::function<void(const TWatchedSpeedButton&)> OnDrawn;
};

// A group like the program's grid of cells: any one down, or none.
const char* const GroupForm = R"(object GroupForm: TTestForm
  ClientWidth = 300
  ClientHeight = 60
  object A: TWatchedSpeedButton
    Left = 8
    Top = 8
    Width = 60
    Height = 25
    Caption = 'A'
    AllowAllUp = True
    GroupIndex = 3
  end
  object B: TWatchedSpeedButton
    Left = 76
    Top = 8
    Width = 60
    Height = 25
    Caption = 'B'
    AllowAllUp = True
    GroupIndex = 3
  end
  object C: TWatchedSpeedButton
    Left = 144
    Top = 8
    Width = 60
    Height = 25
    Caption = 'C'
    AllowAllUp = True
    GroupIndex = 3
  end
  object D: TWatchedSpeedButton
    Left = 212
    Top = 8
    Width = 60
    Height = 25
    Caption = 'D'
    AllowAllUp = True
    GroupIndex = 3
  end
end
)";

// What another process can see of a group while its choice changes: on the
// screen, each button as it was last drawn; and, whenever a button announces
// a change of state to screen readers, the states they then read
// (BM_GETCHECK, as the end-to-end driver reads them).
class GroupObserver {
public:
    explicit GroupObserver(std::vector<TSpeedButton*> Buttons) : buttons_(std::move(Buttons))
    {
        TWatchedSpeedButton::OnDrawn = [this](const TWatchedSpeedButton& Button) { Drawn(Button); };
        observer_ = this;
        // In context: the reading is taken at the moment of the announcement,
        // as a reader that answers at once would take it.
        hook_ = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_STATECHANGE, GetModuleHandleA(nullptr),
                                StateChanged, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
    }
    ~GroupObserver()
    {
        UnhookWinEvent(hook_);
        observer_ = nullptr;
        TWatchedSpeedButton::OnDrawn = nullptr;
    }
    GroupObserver(const GroupObserver&) = delete;
    GroupObserver& operator=(const GroupObserver&) = delete;
    bool Hooked() const { return hook_ != nullptr; }

    // Lets every change that is under way reach the screen and the readers,
    // then starts a new record from what the screen now shows.
    void Settle()
    {
        EXPECT_TRUE(PumpUntil([&] { return NothingToDraw(); }));
        for (TSpeedButton* button : buttons_)
            drawnDown_[button->Handle()] = button->Down();
        mostDrawnDown_ = CountDrawnDown();
        readings_.clear();
        announced_.clear();
    }

    // Sets Button's Down, lets the change reach the screen and the readers,
    // and checks what they saw on the way.
    void ExpectOneStepChange(TSpeedButton* Button, bool Down)
    {
        Settle();
        std::vector<bool> before;
        for (TSpeedButton* button : buttons_)
            before.push_back(button->Down());
        Button->SetDown(Down);
        std::vector<HWND> changed;
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i]->Down() != before[i])
                changed.push_back(buttons_[i]->Handle());
        ASSERT_FALSE(changed.empty());
        EXPECT_TRUE(PumpUntil([&] {
            return NothingToDraw() && std::ranges::all_of(changed, [&](HWND w) { return std::ranges::count(announced_, w) != 0; });
        }));
        EXPECT_LE(mostDrawnDown_, 1) << "buttons drawn down at once";
        // Each reader finds the change whole, whichever button it hears of.
        const int downAfter = CountReadDown();
        for (int down : readings_)
            EXPECT_EQ(down, downAfter) << "buttons read down when a change was announced";
        for (HWND window : changed)
            EXPECT_EQ(std::ranges::count(announced_, window), 1) << "announcements of one change of a button";
        EXPECT_EQ(announced_.size(), changed.size()) << "announcements in all";
    }

private:
    bool NothingToDraw() const
    {
        return std::ranges::none_of(buttons_, [](TSpeedButton* b) { return GetUpdateRect(b->Handle(), nullptr, FALSE); });
    }
    int CountDrawnDown() const
    {
        return static_cast<int>(std::ranges::count_if(drawnDown_, [](const auto& drawn) { return drawn.second; }));
    }
    int CountReadDown() const
    {
        return static_cast<int>(std::ranges::count_if(buttons_, [](TSpeedButton* b) {
            return SendMessageA(b->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
        }));
    }
    void Drawn(const TSpeedButton& Button)
    {
        drawnDown_[Button.Handle()] = Button.Down();
        mostDrawnDown_ = std::max(mostDrawnDown_, CountDrawnDown());
    }
    static void CALLBACK StateChanged(HWINEVENTHOOK, DWORD, HWND Window, LONG Object, LONG Child, DWORD, DWORD)
    {
        if (!observer_ || Object != OBJID_CLIENT || Child != CHILDID_SELF)
            return;
        observer_->announced_.push_back(Window);
        observer_->readings_.push_back(observer_->CountReadDown());
    }

    static inline GroupObserver* observer_ = nullptr;
    std::vector<TSpeedButton*> buttons_;
    HWINEVENTHOOK hook_ = nullptr;
    std::map<HWND, bool> drawnDown_;
    int mostDrawnDown_ = 0;
    std::vector<int> readings_;  // buttons read down at each announcement
    std::vector<HWND> announced_;
};

// No moment of a change of choice shows two buttons down, on the screen or to
// a screen reader: from each button to each other, in both directions of the
// windows' drawing order, and to none and back.
TEST_F(ShownForm, AChangeOfChoiceNeverShowsTwoButtonsDown)
{
    RegisterClasses<TWatchedSpeedButton>();
    Make(GroupForm);
    std::vector<TSpeedButton*> buttons;
    for (const char* name : {"A", "B", "C", "D"})
        buttons.push_back(dynamic_cast<TSpeedButton*>(form->FindComponent(name)));
    GroupObserver observer(buttons);
    ASSERT_TRUE(observer.Hooked());
    for (TSpeedButton* from : buttons)
        for (TSpeedButton* to : buttons) {
            if (to == from)
                continue;
            SCOPED_TRACE(from->Name() + " to " + to->Name());
            if (!from->Down())
                observer.ExpectOneStepChange(from, true);
            observer.ExpectOneStepChange(to, true);
        }
    SCOPED_TRACE("to none and back");
    TSpeedButton* down = *std::ranges::find_if(buttons, &TSpeedButton::Down);
    observer.ExpectOneStepChange(down, false);
    observer.ExpectOneStepChange(down, true);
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
