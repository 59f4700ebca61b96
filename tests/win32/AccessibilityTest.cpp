// What a screen reader reads from the speed buttons and the fields, inside
// the process that makes them: each speed button answers WM_GETOBJECT with
// an IAccessible of its own (a named push button, pressed while down), and
// shows its name as a tooltip; each field is named by its group.
#include "AccessibleClient.h"
#include "Form1Fixture.h"
#include "SpokenNames.h"
#include "TestForms.h"
#include "Unit1.h"

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Owns one COM reference.
template <class T>
class Ref {
public:
    Ref() = default;
    ~Ref()
    {
        if (p_)
            p_->Release();
    }
    // A copy would hold the same pointer without a count of its own, and both destructors would
    // then release one reference.
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    // For calls that write an interface pointer already counted for the caller. The old pointer is
    // overwritten without a Release, so a Ref must still be empty when it is filled this way.
    T** Out() { return &p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// What a client reads from one window's accessible object.
struct Reading {
    // Starts as a failure, so a Reading that no call has filled cannot pass for a success.
    HRESULT Result = E_FAIL;
    std::string Name;
    long Role = 0;
    long State = 0;
};

// Asks for name, role and state in that order and stops at the first failing call, whose code
// stays in Result. When none fails, Result is what get_accState returned.
Reading Read(IAccessible* Object)
{
    Reading reading;
    BSTR name = nullptr;
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    reading.Result = Object->get_accName(ChildId(CHILDID_SELF), &name);
    reading.Name = TakeText(name);
    if (FAILED(reading.Result))
        return reading;
    reading.Result = Object->get_accRole(ChildId(CHILDID_SELF), &role);
    // The union member lVal holds a number only under VT_I4. Another type gives -1, which cannot
    // equal the expected push button role.
    reading.Role = role.vt == VT_I4 ? role.lVal : -1;
    if (FAILED(reading.Result))
        return reading;
    reading.Result = Object->get_accState(ChildId(CHILDID_SELF), &state);
    // As a state, -1 has all bits set, so a reply of the wrong type fails the check that the
    // focusable and unavailable bits are clear.
    reading.State = state.vt == VT_I4 ? state.lVal : -1;
    return reading;
}

// Gets the object through oleacc, as a client would. For a window that gives no object of its own
// oleacc can supply a standard one, so success here proves little until name and role are
// compared. The object is released on return; the Reading keeps no pointer to it.
Reading ReadWindow(HWND Window)
{
    Ref<IAccessible> object;
    const HRESULT result =
        AccessibleObjectFromWindow(Window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(object.Out()));
    if (FAILED(result)) {
        Reading failed;
        failed.Result = result;
        return failed;
    }
    return Read(object.operator->());
}

class Accessibility : public Form1Fixture {
protected:
    // Checks every speed button's name, role and state; Pressed: the buttons
    // that must read as pressed.
    void ExpectEveryButtonReads(const std::vector<TSpeedButton*>& Pressed)
    {
        for (const SpokenName& spoken : SpokenNames) {
            SCOPED_TRACE(spoken.Button);
            TSpeedButton* button = Button(spoken.Button);
            const Reading reading = ReadWindow(button->Handle());
            // ASSERT leaves this helper, not the test that called it: the remaining buttons go
            // unchecked in this call, and the test carries on with its next step.
            ASSERT_EQ(reading.Result, S_OK);
            EXPECT_EQ(reading.Name, spoken.Name);
            EXPECT_EQ(reading.Role, ROLE_SYSTEM_PUSHBUTTON);
            // Pressed is compared both ways: a listed button that reads as up fails, and so does
            // an unlisted one that reads as down.
            const bool pressed = std::find(Pressed.begin(), Pressed.end(), button) != Pressed.end();
            EXPECT_EQ((reading.State & STATE_SYSTEM_PRESSED) != 0, pressed);
            EXPECT_EQ(reading.State & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE), 0);
        }
    }

    // Gives null when the form has no component of that name or it is not a TSpeedButton. Callers
    // use the result unchecked, so the names in SpokenNames must match those on the form.
    TSpeedButton* Button(const char* Name) const { return dynamic_cast<TSpeedButton*>(form->FindComponent(Name)); }

    // Lives as long as the fixture object, so the Ref locals of a test body have released their
    // objects before it is destroyed.
    ComScope com;
};

// Passes the middle of the button as both points, in client coordinates: a button of 65 by 25 gets
// 32, 12.
void Click(TSpeedButton* Button)
{
    const int x = Button->Width() / 2, y = Button->Height() / 2;
    ClickClient(Button->Handle(), x, y, x, y);
}

TEST_F(Accessibility, EverySpeedButtonIsANamedPushButtonPressedWhileDown)
{
    ExpectEveryButtonReads({form->SpeedButton1, form->SpeedButton5});
    Click(form->SpeedButton4);
    Click(form->SpeedButton10);
    ExpectEveryButtonReads({form->SpeedButton4, form->SpeedButton10});
    Click(form->SpeedButton10);  // the cell that is down goes up: none is
    ExpectEveryButtonReads({form->SpeedButton4});
    // Set from code, with no click: the object must report the present state however it came
    // about.
    form->SpeedButton17->SetDown(true);
    ExpectEveryButtonReads({form->SpeedButton4, form->SpeedButton17});
}

TEST_F(Accessibility, DefaultActionPressesAsAClickDoes)
{
    // The cases run in order on one form, so each starts from what the one before left: the second
    // press of SpeedButton13 finds it down. Pointers to members let the table name buttons without
    // holding their addresses.
    struct Case {
        TSpeedButton* TForm1::*Button;
        bool DownAfter;
    };
    const Case presses[] = {
        {&TForm1::SpeedButton13, true},   // a cell that is up goes down
        {&TForm1::SpeedButton13, false},  // and up again: the grid allows none
        {&TForm1::SpeedButton3, true},    // an icon that is up goes down
        {&TForm1::SpeedButton3, true},    // and stays down: the row always has one
    };
    for (const Case& press : presses) {
        TSpeedButton* button = form->*press.Button;
        SCOPED_TRACE(button->Name());
        Ref<IAccessible> object;
        ASSERT_EQ(AccessibleObjectFromWindow(button->Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(object.Out())),
                  S_OK);
        BSTR action = nullptr;
        EXPECT_EQ(object->get_accDefaultAction(ChildId(CHILDID_SELF), &action), S_OK);
        EXPECT_EQ(TakeText(action), "Press");
        EXPECT_EQ(object->accDoDefaultAction(ChildId(CHILDID_SELF)), S_OK);
        // Read straight after the call, with no messages pumped between: the press must be
        // complete when accDoDefaultAction returns.
        EXPECT_EQ(button->Down(), press.DownAfter);
        VARIANT state;
        VariantInit(&state);
        ASSERT_EQ(object->get_accState(ChildId(CHILDID_SELF), &state), S_OK);
        EXPECT_EQ((state.lVal & STATE_SYSTEM_PRESSED) != 0, press.DownAfter);
    }
    // SpeedButton1 and SpeedButton5 were down at the start. Pressing 3 and 13 put them up, and 5
    // does not come back when 13 goes up again.
    EXPECT_FALSE(form->SpeedButton1->Down());
    EXPECT_FALSE(form->SpeedButton5->Down());
}

TEST_F(Accessibility, PlaceAndParentComeFromTheWindow)
{
    TSpeedButton* button = form->SpeedButton14;
    Ref<IAccessible> object;
    ASSERT_EQ(AccessibleObjectFromWindow(button->Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(object.Out())),
              S_OK);
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(object->accLocation(&left, &top, &width, &height, ChildId(CHILDID_SELF)), S_OK);
    RECT screen;
    GetWindowRect(button->Handle(), &screen);
    EXPECT_EQ(left, screen.left);
    EXPECT_EQ(top, screen.top);
    EXPECT_EQ(width, 65);
    EXPECT_EQ(height, 25);
    Ref<IDispatch> parent;
    EXPECT_EQ(object->get_accParent(parent.Out()), S_OK);
    EXPECT_TRUE(parent);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    long children = -1;
    EXPECT_EQ(object->get_accChildCount(&children), S_OK);
    EXPECT_EQ(children, 0);
    VARIANT other = ChildId(CHILDID_SELF);
    // CHILDID_SELF is 0, so 1 would be the first child of an object that has just counted none.
    other.lVal = 1;
    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(other, &name), E_INVALIDARG);  // it has no child 1
    EXPECT_EQ(name, nullptr);
}

TEST_F(Accessibility, ObjectHeldAfterItsWindowIsGoneAnswersDisconnected)
{
    Ref<IAccessible> object;
    ASSERT_EQ(AccessibleObjectFromWindow(form->SpeedButton2->Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(object.Out())),
              S_OK);
    // The window goes with the form while the Ref still holds the object, so the calls below reach
    // an object whose button no longer exists. The pointer is cleared because the fixture's member
    // would otherwise dangle.
    delete form;
    form = nullptr;
    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(ChildId(CHILDID_SELF), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(object->accDoDefaultAction(ChildId(CHILDID_SELF)), RPC_E_DISCONNECTED);
    long left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(object->accLocation(&left, &top, &width, &height, ChildId(CHILDID_SELF)), RPC_E_DISCONNECTED);
}

// Collects the state changes that the buttons announce to listening clients.
std::vector<HWND> StateChanges;

// A WinEvent callback gets no pointer from the code that set the hook, which is why it records
// into a variable outside the test. The filter keeps changes of a window's client object itself,
// not of its children.
void CALLBACK RecordStateChange(HWINEVENTHOOK, DWORD Event, HWND Window, LONG Object, LONG Child, DWORD, DWORD)
{
    if (Event == EVENT_OBJECT_STATECHANGE && Object == OBJID_CLIENT && Child == CHILDID_SELF)
        StateChanges.push_back(Window);
}

TEST_F(Accessibility, ChangesOfDownAreAnnouncedForBothButtons)
{
    // An out-of-context hook has its events queued and delivered to this thread while it handles
    // messages, so nothing is recorded until PumpUntil runs. The process id keeps other programs'
    // events out; thread 0 takes those of all threads in this one.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_STATECHANGE, nullptr,
                                               RecordStateChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    StateChanges.clear();
    Click(form->SpeedButton3);  // SpeedButton1 goes up
    auto announced = [](HWND Window) {
        return std::find(StateChanges.begin(), StateChanges.end(), Window) != StateChanges.end();
    };
    // Waits for both windows in either order, since one click changes two buttons. EXPECT rather
    // than ASSERT lets a timeout still reach UnhookWinEvent.
    EXPECT_TRUE(PumpUntil([&] {
        return announced(form->SpeedButton3->Handle()) && announced(form->SpeedButton1->Handle());
    }));
    UnhookWinEvent(hook);
}

// Found carries the address of the caller's vector. Returning TRUE keeps the enumeration going
// after a match.
BOOL CALLBACK CollectToolTip(HWND Window, LPARAM Found)
{
    char className[64] = {};
    GetClassNameA(Window, className, sizeof className);
    if (std::string(className) == TOOLTIPS_CLASSA)
        reinterpret_cast<std::vector<HWND>*>(Found)->push_back(Window);
    return TRUE;
}

// The tooltip controls owned by a window.
std::vector<HWND> ToolTipsOwnedBy(HWND Owner)
{
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), CollectToolTip, reinterpret_cast<LPARAM>(&found));
    // A tooltip is a top-level window, not a child of its form, so the thread's windows are listed
    // first and then narrowed by owner.
    std::erase_if(found, [&](HWND Window) { return GetWindow(Window, GW_OWNER) != Owner; });
    return found;
}

// A tool is looked up by the pair hwnd and uId, here the control's parent and the control's own
// handle, so the pair must equal the one it was added with. If the tooltip knows no such tool, the
// zeroed buffer comes back as an empty string.
std::string ToolText(HWND ToolTip, HWND Tool)
{
    char text[128] = {};
    TTTOOLINFOA tool{};
    // The V2 size leaves out the last field of the structure, which versions of the common
    // controls before 6 do not accept.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = GetParent(Tool);
    tool.uId = reinterpret_cast<UINT_PTR>(Tool);
    tool.lpszText = text;
    SendMessageA(ToolTip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The pointer's move over a control, as Windows sends it.
void MovePointerOver(HWND Window)
{
    // Sent, not posted, so the control has handled the move when this returns and the real pointer
    // stays where it is.
    SendMessageA(Window, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
}

TEST_F(Accessibility, EachSpeedButtonShowsItsNameAsATipOfTheFormsOneTooltip)
{
    // Tips are made when the pointer first comes, not at start-up.
    EXPECT_TRUE(ToolTipsOwnedBy(form->Handle()).empty());
    for (const SpokenName& spoken : SpokenNames) {
        MovePointerOver(Button(spoken.Button)->Handle());
        MovePointerOver(Button(spoken.Button)->Handle());  // a tool is added once
    }
    const std::vector<HWND> toolTips = ToolTipsOwnedBy(form->Handle());
    // ASSERT, because the lines below index the first element.
    ASSERT_EQ(toolTips.size(), 1u);
    // Two moves over a button must still leave one tool for it, and all of them belong to the same
    // tooltip.
    EXPECT_EQ(SendMessageA(toolTips[0], TTM_GETTOOLCOUNT, 0, 0), 17);
    for (const SpokenName& spoken : SpokenNames)
        EXPECT_EQ(ToolText(toolTips[0], Button(spoken.Button)->Handle()), spoken.Name) << spoken.Button;
}

TEST_F(Accessibility, FieldsAreNamedByTheirGroupsNotByWhatTheyHold)
{
    form->Edit1->ReplaceText(L"Report.txt");
    form->Memo1->ReplaceText(L"Save the changes?\r\nCaption");
    form->Memo2->ReplaceText(L"int Me = Application->MessageBox(\"Save the changes?\",\"Report.txt\",0);\r\n");
    for (const SpokenField& spoken : SpokenFields) {
        SCOPED_TRACE(spoken.Field);
        const Reading reading = ReadWindow(dynamic_cast<TWinControl*>(form->FindComponent(spoken.Field))->Handle());
        ASSERT_EQ(reading.Result, S_OK);
        EXPECT_EQ(reading.Name, spoken.Name);
    }
}

// A group box names the one field it holds; a label's name or the
// description's comes before it, and a group of several names none.
TEST(AccessibleName, OfAFieldIsItsLabelItsOwnOrItsGroupsWhenAloneInIt)
{
    ComScope com;
    Application->Initialize();
    auto* form = new TTestForm(Application);
    form->ReadDescription(R"(object NamesForm: TTestForm
  ClientWidth = 400
  ClientHeight = 200
  object Alone: TGroupBox
    Left = 8
    Top = 8
    Width = 180
    Height = 50
    Caption = '&Caption'
    object AloneEdit: TEdit
      Left = 8
      Top = 20
      Width = 160
      Height = 21
      Text = 'My title'
    end
  end
  object Labelled: TGroupBox
    Left = 200
    Top = 8
    Width = 180
    Height = 50
    Caption = 'Group'
    object FieldLabel: TLabel
      Left = 8
      Top = 20
      Width = 40
      Height = 13
      Caption = '&Title:'
      FocusControl = LabelledEdit
    end
    object LabelledEdit: TEdit
      Left = 50
      Top = 20
      Width = 120
      Height = 21
      Text = 'Editor'
    end
  end
  object Two: TGroupBox
    Left = 8
    Top = 70
    Width = 380
    Height = 50
    Caption = 'Two'
    object FirstEdit: TEdit
      Left = 8
      Top = 20
      Width = 160
      Height = 21
      Text = 'first'
    end
    object SecondEdit: TEdit
      Left = 200
      Top = 20
      Width = 160
      Height = 21
      Text = 'second'
    end
  end
  object Named: TGroupBox
    Left = 8
    Top = 130
    Width = 380
    Height = 50
    Caption = 'Group'
    object NamedMemo: TMemo
      Left = 8
      Top = 20
      Width = 360
      Height = 21
      AccessibleName = 'Code'
    end
  end
end
)");
    struct Case {
        const char* Field;
        const char* Name;
    };
    const Case cases[] = {
        {"AloneEdit", "Caption"},
        {"LabelledEdit", "Title"},
        {"NamedMemo", "Code"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWindow(dynamic_cast<TWinControl*>(form->FindComponent(c.Field))->Handle()).Name, c.Name)
            << c.Field;
    // Two in one group: the group names neither, and the system's object
    // answers as for any edit.
    for (const char* field : {"FirstEdit", "SecondEdit"}) {
        HWND window = dynamic_cast<TWinControl*>(form->FindComponent(field))->Handle();
        EXPECT_EQ(SendMessageW(window, WM_GETOBJECT, 0, OBJID_CLIENT), 0) << field;
    }
    delete form;
}

TEST(AccessibleName, IsTheCaptionWhenTheDescriptionGivesNone)
{
    // This test has no fixture, so it makes its own scope. Declared first, it is destroyed after
    // everything else in the body.
    ComScope com;
    Application->Initialize();
    auto* form = new TTestForm(Application);
    form->ReadDescription(R"(object NamesForm: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  object Captioned: TSpeedButton
    Left = 8
    Top = 8
    Width = 60
    Height = 25
    Caption = 'Annuler'
    GroupIndex = 1
  end
  object Named: TSpeedButton
    Left = 80
    Top = 8
    Width = 60
    Height = 25
    Caption = 'Non'
    AccessibleName = 'Yes, No: default No'
    GroupIndex = 1
    Down = True
  end
end
)");
    auto* captioned = dynamic_cast<TSpeedButton*>(form->FindComponent("Captioned"));
    auto* named = dynamic_cast<TSpeedButton*>(form->FindComponent("Named"));
    EXPECT_EQ(ReadWindow(captioned->Handle()).Name, "Annuler");
    const Reading reading = ReadWindow(named->Handle());
    EXPECT_EQ(reading.Name, "Yes, No: default No");
    EXPECT_TRUE(reading.State & STATE_SYSTEM_PRESSED);
    // Only the named one has a tip: a caption already says what it is.
    MovePointerOver(captioned->Handle());
    // Checked before the pointer comes to the other button: once that one has made the form's
    // tooltip, this could no longer show that the captioned button made none.
    EXPECT_TRUE(ToolTipsOwnedBy(form->Handle()).empty());
    MovePointerOver(named->Handle());
    const std::vector<HWND> toolTips = ToolTipsOwnedBy(form->Handle());
    ASSERT_EQ(toolTips.size(), 1u);
    EXPECT_EQ(SendMessageA(toolTips[0], TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(ToolText(toolTips[0], named->Handle()), "Yes, No: default No");
    // Deleted by hand although Application was given as owner, so that the end of the tooltip can
    // be seen within the test.
    delete form;
    EXPECT_FALSE(IsWindow(toolTips[0]));  // gone with its form
}

}  // namespace
