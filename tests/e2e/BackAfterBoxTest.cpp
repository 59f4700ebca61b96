// After every kind of box the program shows, the window that was active
// before it is active again the moment it closes: within 500 ms and with no
// click, it is both the foreground window and its thread's active window,
// and one key pressed once, with no second try, takes effect there. Each box
// is closed once by a key and once by a click on its button.
#include "DesignerWindow.h"
#include "MenuReader.h"
#include "PromptwrightTest.h"
#include "UnicodeInput.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <thread>

namespace {

using namespace e2e;
using namespace std::chrono_literals;

enum class Closing { Key, Click };

// A kind of box: how to raise it (from a window ready for work, or from the
// designer), and how to close it so that the program goes back to where it
// was (the key, or the button clicked).
struct BoxKind {
    const char* Name;
    bool FromDesigner;
    std::function<void(Promptwright&)> Raise;
    WORD Key;
    int ButtonId;            // a message box's button; 0: a task dialog's
    const char* DialogWords;  // the task dialog's button to click
};

void PasteCall(const std::string& Code)
{
    SetClipboardText(Code);
    PressKey('V', {VK_CONTROL, VK_SHIFT});
}

const BoxKind Kinds[] = {
    {"Help", false, [](Promptwright&) { PressKey(VK_F1); }, VK_RETURN, IDOK, nullptr},
    {"TestDisplayCpp", false, [](Promptwright&) { PressKey(VK_F5); }, VK_RETURN, IDOK, nullptr},
    {"TestDisplayDelphi", false, [](Promptwright&) { PressKey(VK_F6); }, VK_RETURN, IDOK, nullptr},
    {"TestDisplayCppBuilder", false, [](Promptwright&) { PressKey(VK_F7); }, VK_RETURN, IDOK, nullptr},
    {"TestDisplayWin32", false, [](Promptwright&) { PressKey(VK_F8); }, VK_RETURN, IDOK, nullptr},
    {"TestDisplayCSharp", false, [](Promptwright&) { PressKey(VK_F9); }, VK_RETURN, IDOK, nullptr},
    // Cancel stops the command: the window is back with no test display.
    {"LostCharacters", false,
     [](Promptwright& App) {
         PasteUnicodeOver(App.Edit1(), L"\x0421\x0430\x0439\x0442");
         PressKey(VK_F5);
     },
     VK_ESCAPE, IDCANCEL, nullptr},
    {"ReadBackRefused", false, [](Promptwright&) { PasteCall("no call here"); }, VK_RETURN, IDOK, nullptr},
    {"ReadBackNote", false, [](Promptwright&) { PasteCall(R"(MessageBoxA(0, "Abort?", "Copy", MB_OK);)"); },
     VK_RETURN, IDOK, nullptr},
    {"About", false,
     [](Promptwright& App) {
         PressKey('H', {VK_MENU});
         WaitFor("the Help menu to open", [&] { return !OpenMenus(App.Program().Id()).empty(); });
         PressKey('A');
     },
     VK_RETURN, IDOK, nullptr},
    {"DesignerTaskDialog", true, [](Promptwright&) { PressKey(Win32Command.Key); }, VK_RETURN, 0, "OK"},
    {"DesignerWarning", true, [](Promptwright&) { PressKey(Win32Command.Key); }, VK_RETURN, IDOK, nullptr},
};

struct BackCase {
    const BoxKind* Kind;
    Closing How;
};

std::vector<BackCase> BackCases()
{
    std::vector<BackCase> cases;
    for (const BoxKind& kind : Kinds)
        for (Closing how : {Closing::Key, Closing::Click})
            cases.push_back({&kind, how});
    return cases;
}

// How the activation came back after a box: how long after the box was seen
// gone the window was both the foreground window and its thread's active
// window, and the longest stretch for which any other window (the hidden
// application window, say) held the foreground on the way.
struct WayBack {
    std::chrono::duration<double, std::milli> Took{};
    std::chrono::duration<double, std::milli> LongestElsewhere{};
    HWND Elsewhere = nullptr;
};

// Watches the foreground as fast as it can be read, from the moment the
// close is given until Window is back, or Bound passes.
WayBack WatchWayBack(HWND Box, HWND Window, DWORD Thread, std::chrono::milliseconds Bound,
                     const std::function<void()>& Close)
{
    using Clock = std::chrono::steady_clock;
    WayBack way;
    HWND holder = nullptr;
    Clock::time_point held{};
    std::optional<Clock::time_point> gone;
    // The close itself waits until the box is gone; the watch runs beside it,
    // and a failure of the close is the test's once the two meet again.
    std::exception_ptr failed;
    std::thread closing([&] {
        try {
            Close();
        } catch (...) {
            failed = std::current_exception();
        }
    });
    struct TJoin {
        std::thread& Thread;
        std::exception_ptr& Failed;
        ~TJoin() noexcept(false)
        {
            Thread.join();
            if (Failed && std::uncaught_exceptions() == 0)
                std::rethrow_exception(Failed);
        }
    } join{closing, failed};
    const auto start = Clock::now();
    for (;;) {
        const auto now = Clock::now();
        const HWND foreground = GetForegroundWindow();
        if (foreground != holder) {
            holder = foreground;
            held = now;
        }
        if (holder != Box && holder != Window && now - held > way.LongestElsewhere) {
            way.LongestElsewhere = now - held;
            way.Elsewhere = holder;
        }
        if (!gone && (!IsWindow(Box) || !IsWindowVisible(Box)))
            gone = now;
        if (gone && foreground == Window && FocusOfThread(Thread).Active == Window) {
            way.Took = now - *gone;
            return way;
        }
        if (now - start > Bound + 10s || (gone && now - *gone > Bound))
            throw DriverError("not back within " + std::to_string(Bound.count()) + " ms: the foreground is " +
                              Describe(foreground) + ", the thread's active window " +
                              Describe(FocusOfThread(Thread).Active));
    }
}

class BackAfterBox : public PromptwrightTestWithParam<BackCase> {
protected:
    // A key pressed once in the main window, and its effect: the icon it
    // chooses is down. Ctrl+1 to Ctrl+4 choose the icons of the row.
    void PressOneIconKey()
    {
        const IconButtonPlace& now = app->IconDown();
        const std::size_t next = (static_cast<std::size_t>(&now - IconRow.data()) + 1) % IconRow.size();
        PressKey(static_cast<WORD>('1' + next), {VK_CONTROL});
        WaitFor(std::string("the key's icon ") + IconRow[next].Name + " down",
                [&] { return &app->IconDown() == &IconRow[next]; });
    }
};

}  // namespace

TEST_P(BackAfterBox, TheWindowActiveBeforeIsActiveAtOnceAndTakesTheNextKey)
{
    const BackCase& c = GetParam();
    app = Promptwright::StartReady();
    std::unique_ptr<Designer> designer;
    if (c.Kind->FromDesigner) {
        designer = std::make_unique<Designer>(*app);
        if (c.Kind->ButtonId != 0)
            designer->SetText("TimeoutEdit", "5s");  // no number: the box that says why nothing is shown
    }
    const HWND before = designer ? designer->Window() : app->Form();
    ASSERT_EQ(GetForegroundWindow(), before);

    c.Kind->Raise(*app);
    const HWND box = WaitForMessageBox(app->Program().Id());
    // The main window's boxes are the application window's; the designer's
    // are its own, so that they show over it.
    EXPECT_EQ(GetWindow(box, GW_OWNER), designer ? before : app->ApplicationWindow());
    if (designer && c.Kind->ButtonId != 0) {
        const RECT over = ScreenRectOf(before), shown = ScreenRectOf(box);
        EXPECT_NEAR((shown.left + shown.right) / 2, (over.left + over.right) / 2, 2) << "the box is not over the designer";
    }
    std::function<void()> close;
    if (c.Kind->ButtonId == 0) {
        const HWND button = TaskDialogButton(box, c.Kind->DialogWords);
        ASSERT_NE(button, nullptr);
        close = [&, button] {
            if (c.How == Closing::Key)
                PressKey(c.Kind->Key);
            else
                ClickCentre(button);
        };
    } else {
        const MessageBoxView view = ReadMessageBox(box, {.Icon = false});
        close = [&, view] {
            if (c.How == Closing::Key)
                CloseBoxWithKey(view, c.Kind->Key);
            else
                PressBoxButton(view, c.Kind->ButtonId);
        };
    }
    const WayBack way = WatchWayBack(box, before, app->ThreadId(), 500ms, close);
    std::printf("back after %s (%s): %.1f ms after the box went; longest foreground elsewhere %.2f ms\n",
                c.Kind->Name, c.How == Closing::Key ? "key" : "click", way.Took.count(), way.LongestElsewhere.count());
    // A window that only passes the activation on holds it for microseconds;
    // one that keeps it until the box is gone, for milliseconds.
    EXPECT_LT(way.LongestElsewhere, 1ms) << Describe(way.Elsewhere) << " held the foreground on the way back";

    if (!designer) {
        PressOneIconKey();
        return;
    }
    // In the designer: Tab, once, moves the focus on from where it is.
    WaitFor("no dialog left", [&] { return VisibleMessageBoxes(app->Program().Id()).empty(); });
    const HWND focus = app->Focus();
    PressKey(VK_TAB);
    WaitFor("Tab to move the focus on in the designer", [&] {
        const HWND now = app->Focus();
        return now != focus && now && GetAncestor(now, GA_ROOT) == before;
    });
    designer->Close();
}

INSTANTIATE_TEST_SUITE_P(Boxes, BackAfterBox, testing::ValuesIn(BackCases()),
                         [](const testing::TestParamInfo<BackCase>& Info) {
                             return std::string(Info.param.Kind->Name) +
                                    (Info.param.How == Closing::Key ? "ByKey" : "ByClick");
                         });

// The help box at the first activation gives the window back the same way.
class BackAfterFirstHelp : public PromptwrightTestWithParam<Closing> {};

TEST_P(BackAfterFirstHelp, TheWindowIsActiveAtOnceAndTakesTheNextKey)
{
    app = std::make_unique<Promptwright>();
    const MessageBoxView help = app->WaitForHelpBox();
    ASSERT_EQ(help.Caption, HelpCaption);
    const WayBack way = WatchWayBack(help.Window, app->Form(), app->ThreadId(), 500ms, [&] {
        if (GetParam() == Closing::Key)
            CloseBoxWithKey(help, VK_RETURN);
        else
            PressBoxButton(help, IDOK);
    });
    std::printf("back after the first help box (%s): %.1f ms after the box went; longest foreground elsewhere %.2f ms\n",
                GetParam() == Closing::Key ? "key" : "click", way.Took.count(), way.LongestElsewhere.count());
    EXPECT_LT(way.LongestElsewhere, 1ms) << Describe(way.Elsewhere) << " held the foreground on the way back";
    PressKey('2', {VK_CONTROL});
    WaitFor("Ctrl+2 to put the warning icon down", [&] { return &app->IconDown() == &IconRow[1]; });
}

INSTANTIATE_TEST_SUITE_P(Closings, BackAfterFirstHelp, testing::Values(Closing::Key, Closing::Click),
                         [](const testing::TestParamInfo<Closing>& Info) {
                             return Info.param == Closing::Key ? "ByKey" : "ByClick";
                         });

// A key typed a moment after the box closes lands too: pressed as soon as the
// driver sees the box gone, and 20 ms later.
class KeyAfterBox : public PromptwrightTestWithParam<std::chrono::milliseconds> {};

TEST_P(KeyAfterBox, LandsInTheWindow)
{
    app = Promptwright::StartReady();
    for (const std::size_t next : {1, 2, 3, 0}) {
        const IconButtonPlace& icon = IconRow[next];
        SCOPED_TRACE(icon.Name);
        PressKey(VK_F1);
        const MessageBoxView help = ReadMessageBox(WaitForMessageBox(app->Program().Id()), {.Icon = false});
        CloseBoxWithKey(help, VK_RETURN);
        std::this_thread::sleep_for(GetParam());
        PressKey(static_cast<WORD>('1' + next), {VK_CONTROL});
        WaitFor(std::string("the key's icon ") + icon.Name + " down", [&] { return &app->IconDown() == &icon; });
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, KeyAfterBox, testing::Values(0ms, 20ms),
                         [](const testing::TestParamInfo<std::chrono::milliseconds>& Info) {
                             return "After" + std::to_string(Info.param.count()) + "ms";
                         });
