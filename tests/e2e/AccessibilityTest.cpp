// What a screen reader in another process reads from the running program's
// speed buttons and fields (Active Accessibility across processes), and the
// tips the buttons show when the pointer rests on them.
#include "AccessibleClient.h"
#include "PromptwrightTest.h"
#include "SpokenNames.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

using namespace e2e;

namespace {

const IconButtonPlace* FindIcon(std::string_view Button)
{
    const auto found = std::find_if(IconRow.begin(), IconRow.end(), [&](const auto& i) { return i.Name == Button; });
    return found == IconRow.end() ? nullptr : &*found;
}

const GridCellPlace* FindCell(std::string_view Button)
{
    const auto found = std::find_if(Grid.begin(), Grid.end(), [&](const auto& c) { return c.Name == Button; });
    return found == Grid.end() ? nullptr : &*found;
}

// A speed button or a field as a screen reader in this process reads it.
struct Reading {
    std::string Name;
    long Role = 0;
    long State = 0;
};

class AccessibleControl {
public:
    explicit AccessibleControl(HWND Window)
    {
        const HRESULT result = AccessibleObjectFromWindow(Window, OBJID_CLIENT, __uuidof(IAccessible),
                                                          reinterpret_cast<void**>(&object_));
        if (FAILED(result))
            throw DriverError("AccessibleObjectFromWindow failed for " + Describe(Window) + ": " +
                              std::to_string(result));
    }
    ~AccessibleControl() { object_->Release(); }
    AccessibleControl(const AccessibleControl&) = delete;
    AccessibleControl& operator=(const AccessibleControl&) = delete;

    Reading Read() const
    {
        Reading reading;
        BSTR name = nullptr;
        Check(object_->get_accName(ChildId(CHILDID_SELF), &name), "get_accName");
        reading.Name = TakeText(name);
        VARIANT value;
        VariantInit(&value);
        Check(object_->get_accRole(ChildId(CHILDID_SELF), &value), "get_accRole");
        reading.Role = value.lVal;
        Check(object_->get_accState(ChildId(CHILDID_SELF), &value), "get_accState");
        reading.State = value.lVal;
        return reading;
    }
    void DoDefaultAction() const { Check(object_->accDoDefaultAction(ChildId(CHILDID_SELF)), "accDoDefaultAction"); }

private:
    static void Check(HRESULT Result, const char* What)
    {
        if (Result != S_OK)
            throw DriverError(std::string(What) + " answered " + std::to_string(Result));
    }
    IAccessible* object_ = nullptr;
};

class Accessibility : public PromptwrightTest {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }

    HWND Button(const char* Name) const
    {
        if (const IconButtonPlace* icon = FindIcon(Name))
            return app->IconButton(*icon);
        return app->GridButton(*FindCell(Name));
    }

    // Every speed button reads as a push button with its name, pressed
    // exactly while it is down (as BM_GETCHECK tells).
    void ExpectEveryButtonReads(const std::vector<const char*>& Pressed)
    {
        for (const SpokenName& spoken : SpokenNames) {
            SCOPED_TRACE(spoken.Button);
            HWND window = Button(spoken.Button);
            const Reading reading = AccessibleControl(window).Read();
            EXPECT_EQ(reading.Name, spoken.Name);
            EXPECT_EQ(reading.Role, ROLE_SYSTEM_PUSHBUTTON);
            const bool pressed =
                std::find_if(Pressed.begin(), Pressed.end(), [&](const char* p) { return std::string_view(p) == spoken.Button; }) !=
                Pressed.end();
            EXPECT_EQ((reading.State & STATE_SYSTEM_PRESSED) != 0, pressed);
            EXPECT_EQ(Promptwright::IsDown(window), pressed);
        }
    }

    ComScope com;
};

TEST_F(Accessibility, EverySpeedButtonReadsAsANamedPushButtonBeforeAndAfterAChoice)
{
    ExpectEveryButtonReads({"SpeedButton1", "SpeedButton5"});
    app->ChooseIcon(*FindIcon("SpeedButton2"));
    app->ChooseCell(FindCell("SpeedButton17"));
    ExpectEveryButtonReads({"SpeedButton2", "SpeedButton17"});
    app->ChooseCell(nullptr);
    ExpectEveryButtonReads({"SpeedButton2"});
}

TEST_F(Accessibility, DefaultActionFromAnotherProcessMakesTheChoice)
{
    AccessibleControl cell(Button("SpeedButton9"));
    cell.DoDefaultAction();
    EXPECT_TRUE(Promptwright::IsDown(Button("SpeedButton9")));
    EXPECT_FALSE(Promptwright::IsDown(Button("SpeedButton5")));
    EXPECT_TRUE(cell.Read().State & STATE_SYSTEM_PRESSED);
    // The command then shows the box of that choice.
    const MessageBoxView box = app->OpenTestDisplay(Command::Cpp);
    EXPECT_EQ(box.ButtonIds(), (std::vector<int>{IDABORT, IDRETRY, IDIGNORE}));
    app->FinishCommand(box, IDABORT, Command::Cpp);
}

TEST_F(Accessibility, FieldsAreNamedByTheirGroupsNotByWhatTheyHold)
{
    const auto field = [&](std::string_view Name) {
        return Name == "Edit1" ? app->Edit1() : Name == "Memo1" ? app->Memo1() : app->Memo2();
    };
    const auto expectNames = [&] {
        for (const SpokenField& spoken : SpokenFields)
            EXPECT_EQ(AccessibleControl(field(spoken.Field)).Read().Name, spoken.Name) << spoken.Field;
    };
    expectNames();  // "My title", the three lines and an empty pane
    ReplaceEditText(app->Edit1(), "Report.txt");
    ReplaceEditText(app->Memo1(), "Save the changes?");
    app->RunCommand(Command::Cpp);
    ASSERT_NE(WindowText(app->Memo2()), "");
    expectNames();
}

TEST_F(Accessibility, PointerRestingOnASpeedButtonShowsItsNameAsATip)
{
    for (const SpokenName& spoken : SpokenNames) {
        SCOPED_TRACE(spoken.Button);
        HoverAt(CentreOf(Button(spoken.Button)));
        WaitFor(std::string("the tip \"") + spoken.Name + "\"", [&] {
            const auto tips = VisibleTopLevelWindows(app->Program().Id(), TOOLTIPS_CLASSA);
            return tips.size() == 1 && WindowText(tips[0]) == spoken.Name;
        });
    }
    // Away from the buttons, no tip is shown.
    HoverAt(ClientToScreenPoint(app->Form(), 4, 4));
    WaitFor("no tip shown", [&] { return VisibleTopLevelWindows(app->Program().Id(), TOOLTIPS_CLASSA).empty(); });
}

TEST_F(Accessibility, ClickOnAButtonUnderAShownTipTakesEffect)
{
    // The tip of a grid cell shows below the pointer, over the cell below.
    HWND above = Button("SpeedButton5");
    HWND below = Button("SpeedButton11");
    HoverAt(CentreOf(above));
    HWND tip = nullptr;
    WaitFor("the tip of SpeedButton5", [&] {
        const auto tips = VisibleTopLevelWindows(app->Program().Id(), TOOLTIPS_CLASSA);
        tip = tips.size() == 1 ? tips[0] : nullptr;
        return tip != nullptr;
    });
    const RECT covered = ScreenRectOf(tip);
    ASSERT_TRUE(PtInRect(&covered, CentreOf(below))) << "the tip does not cover the cell below";
    app->ClickSpeedButton(below, true);
    EXPECT_EQ(app->GridButtonsDown(), std::vector<HWND>{below});
}

}  // namespace
