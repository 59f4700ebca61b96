// The window and its start-up: the caption, the help box at the first
// activation, the application window, and how the program ends.
#include "PromptwrightTest.h"

#include <ostream>
#include <string>

using namespace e2e;

namespace {

// The caption of the form from the moment it exists until it holds the
// window title, without sending the busy program a message.
std::vector<std::string> CaptionsUntilTitle(HWND Form)
{
    std::vector<std::string> seen;
    WaitFor("the window title in the caption", [&] {
        const std::string caption = StoredCaption(Form);
        if (seen.empty() || seen.back() != caption)
            seen.push_back(caption);
        return caption == WindowTitle;
    });
    return seen;
}

void ExpectHelpBox(const MessageBoxView& Help, HWND ApplicationWindow, HWND Form)
{
    EXPECT_EQ(Help.Caption, HelpCaption);
    EXPECT_EQ(Help.Text, HelpText);
    EXPECT_EQ(Help.Icon, BoxIcon::Information);
    EXPECT_EQ(Help.ButtonIds(), std::vector<int>{IDOK});
    ASSERT_EQ(Help.Buttons.size(), 1u);
    EXPECT_EQ(WithoutAccelerators(Help.Buttons[0].Caption), "OK");
    EXPECT_TRUE(Help.Buttons[0].IsDefault);
    EXPECT_EQ(FocusOfThread(ThreadOf(Form)).Focus, Help.Buttons[0].Window);
    // Owned by the application window, and modal: the form takes no input.
    EXPECT_EQ(Help.Owner, ApplicationWindow);
    EXPECT_FALSE(IsWindowEnabled(Form));
}

// The pane's light yellow face.
constexpr COLORREF PaneFace = 14155775;

}  // namespace

class StartUp : public PromptwrightTest {};

TEST_F(StartUp, WindowIsDrawnInFullWhenTheHelpBoxAppears)
{
    app = std::make_unique<Promptwright>();
    const MessageBoxView help = app->WaitForHelpBox();
    // The empty pane, where the box does not cover it, already shows its face.
    const RECT box = ScreenRectOf(help.Window);
    const ScreenPicture screen = CaptureScreen();
    RECT client{};
    GetClientRect(app->Memo2(), &client);
    int checked = 0;
    for (int y = 2; y < client.bottom - 2; y += 6)
        for (int x = 2; x < client.right - 2; x += 6) {
            const POINT point = ClientToScreenPoint(app->Memo2(), x, y);
            if (PtInRect(&box, point))
                continue;
            ASSERT_EQ(screen.ColourAt(point.x, point.y), PaneFace) << "pane point " << x << "," << y;
            ++checked;
        }
    EXPECT_GT(checked, 100);
    PressBoxButton(help, IDOK);
}

TEST_F(StartUp, CaptionTurnsIntoTheWindowTitleThenTheHelpBoxShowsOnce)
{
    // The design-time caption lasts from the form's creation to its first
    // activation, a few milliseconds; a start that is not caught in time
    // is closed and tried again.
    std::vector<std::string> captions;
    for (int attempt = 0; attempt < 5; ++attempt) {
        app = std::make_unique<Promptwright>();
        captions = CaptionsUntilTitle(app->Form());
        if (captions.front() == DesignCaption) {
            RecordProperty("starts", attempt + 1);
            break;
        }
        PressBoxButton(app->WaitForHelpBox(), IDOK);
        ASSERT_EQ(app->CloseWithAltF4(), 0u);
    }
    ASSERT_EQ(captions, (std::vector<std::string>{DesignCaption, WindowTitle}));

    const MessageBoxView help = app->WaitForHelpBox();
    ExpectHelpBox(help, app->ApplicationWindow(), app->Form());
    PressBoxButton(help, IDOK);

    // Usable, in front, titled, with the focus on the first control in tab
    // order, and no second help box.
    app->WaitForFocus(app->Button1(), "Button1");
    EXPECT_EQ(GetForegroundWindow(), app->Form());
    EXPECT_TRUE(IsWindowEnabled(app->Form()));
    app->ExpectNoBoxAndUsable();
    EXPECT_EQ(WindowText(app->Form()), WindowTitle);
}

TEST_F(StartUp, ApplicationWindowCarriesTheTitleAndOwnsTheForm)
{
    app = Promptwright::StartReady();
    EXPECT_EQ(ClassNameOf(app->ApplicationWindow()), "TApplication");
    EXPECT_EQ(WindowText(app->ApplicationWindow()), ApplicationTitle);
    EXPECT_EQ(GetWindow(app->Form(), GW_OWNER), app->ApplicationWindow());
    EXPECT_EQ(ProcessOf(app->ApplicationWindow()), app->Program().Id());
    EXPECT_EQ(TopLevelWindows(app->Program().Id(), "TForm1").size(), 1u);
}

namespace {

enum class CloseBy { AltF4, CloseBox };

struct CloseCase {
    const char* Name;
    CloseBy How;
    const char* Arguments;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.Name; }

class Closing : public PromptwrightTestWithParam<CloseCase> {};

}  // namespace


TEST_P(Closing, EndsTheProcessWithExitCodeZeroWhateverTheCommandLine)
{
    const CloseCase& c = GetParam();
    app = std::make_unique<Promptwright>(c.Arguments);
    // The arguments change nothing: the same title, the same help box.
    CaptionsUntilTitle(app->Form());
    const MessageBoxView help = app->WaitForHelpBox();
    ExpectHelpBox(help, app->ApplicationWindow(), app->Form());
    PressBoxButton(help, IDOK);
    app->WaitForFocus(app->Button1(), "Button1");
    EXPECT_EQ(WindowText(app->Memo1()), InitialMessage);
    EXPECT_EQ(WindowText(app->Edit1()), InitialCaption);

    const DWORD exitCode = c.How == CloseBy::AltF4 ? app->CloseWithAltF4() : app->CloseWithCloseBox();
    EXPECT_EQ(exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    testing::Values(CloseCase{"AltF4", CloseBy::AltF4, ""}, CloseCase{"CloseBox", CloseBy::CloseBox, ""},
                    CloseCase{"AltF4WithArguments", CloseBy::AltF4, "--help /? -x 42"},
                    CloseCase{"CloseBoxWithArguments", CloseBy::CloseBox, "\"C:\\some file.txt\" Promptwright.exe"}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.Name); });
