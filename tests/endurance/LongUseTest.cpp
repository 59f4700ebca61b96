// Long use: one run of the program works through 1,000 commands, C++ and
// Delphi in turn, with the icon, the grid cell, the message and the caption
// changed now and then, every command checked. The program must hold steady:
// as many windows after 1,000 commands as once every control has been used,
// no GDI objects kept (up to then, only what Wine keeps for each speed button
// that first draws itself), and its resident memory grown by no more than a
// bound.
//
// The run uses PromptwrightGdiProbe.exe, the program's own start-up with a
// GDI probe beside the form (GdiProbeMain.cpp), because Wine 8 reports no GDI
// count (GetGuiResources reads 0). The measures are first shown able to see
// what they are meant to see: the probe rises with brushes the program keeps,
// the window count with the windows of a test display, the resident memory
// with a big text held in the message memo.
#include "Endurance.h"
#include "PromptwrightTest.h"

#include <cstdio>
#include <optional>
#include <set>
#include <string>

using namespace e2e;
using namespace endurance;

namespace {

std::string GdiProbePath() { return WindowsPath(PROMPTWRIGHT_GDI_PROBE_EXE); }

// The figures taken at one point of the run.
struct Snapshot {
    int Commands = 0;
    WindowCensus Windows;
    long GdiFigure = 0;
    ResidentMemory Memory;
};

Snapshot Measure(int Commands, DWORD ProcessId, const GdiProbe& Probe, unsigned LinuxPid)
{
    Snapshot snapshot{Commands, CountWindows(ProcessId), Probe.Figure(), ReadResidentMemory(LinuxPid)};
    std::printf("after %4d commands: %d windows (%s), GDI probe %ld, VmRSS %lld kB, VmHWM %lld kB\n", Commands,
                snapshot.Windows.Total, snapshot.Windows.Describe().c_str(), snapshot.GdiFigure,
                snapshot.Memory.RssKb, snapshot.Memory.HwmKb);
    std::fflush(stdout);
    return snapshot;
}

void Record(const char* Name, long long Value) { testing::Test::RecordProperty(Name, std::to_string(Value)); }

// What the user has composed, as the test keeps track of it.
struct Composition {
    const IconButtonPlace* Icon = &IconRow[0];
    const GridCellPlace* Cell = &Grid[0];
    std::string Message = InitialMessage;
    std::string Caption = InitialCaption;

    std::vector<int> ButtonIds() const { return Cell == nullptr ? std::vector<int>{IDOK} : Cell->ButtonIds; }
    int DefaultId() const { return Cell == nullptr ? IDOK : Cell->DefaultId; }
    std::string Pane(Command c) const
    {
        return ExpectedPane(c, Message, Caption, Icon->Icon,
                            Cell == nullptr ? std::nullopt : std::optional<TGridCell>(Cell->Cell));
    }
};

// Messages pasted in now and then: quotes, backslashes, apostrophes, tabs,
// e-acute, empty lines, a final line break or none; two of them about 4 KB,
// so that a command that kept its message, request or snippet would keep
// kilobytes each time.
std::string PastedMessage(int Round)
{
    const std::string n = std::to_string(Round);
    switch (Round % 4) {
    case 0: {
        std::string text;
        for (int line = 0; line < 64; ++line)
            text += "Round " + n + ", line " + std::to_string(line) + ": say \"hi\" to C:\\Temp, it's caf\xE9\r\n";
        return text;
    }
    case 1: return "caf\xE9 " + n + "\r\n\r\n\tindented\r\nlast";
    case 2: return std::string(2000, static_cast<char>('a' + Round % 26)) + "\r\n" + std::string(2000, 'z') + " " + n;
    default: return "";
    }
}

// Every 10th command chooses the next icon and grid cell, round robin (the
// 14th cell: none down); these are the icon and cell down after the choice
// of that round. The window opens with the first of each down.
std::size_t IconOfRound(int Round) { return static_cast<std::size_t>(Round) % IconRow.size(); }
std::optional<std::size_t> CellOfRound(int Round)
{
    const auto cell = static_cast<std::size_t>(Round) % (Grid.size() + 1);
    return cell == Grid.size() ? std::nullopt : std::optional(cell);
}

// How many speed buttons have drawn themselves after Commands commands: the
// group boxes and speed buttons are drawn with the form, and a speed button
// first draws itself when it goes down (clicked) or up (another of its row
// clicked).
int SpeedButtonsDrawnBy(int Commands)
{
    std::set<std::pair<char, std::size_t>> drawn;
    std::size_t icon = 0;
    std::optional<std::size_t> cell = 0;
    for (int round = 1; round <= Commands / 10; ++round) {
        if (IconOfRound(round) != icon) {
            drawn.insert({'i', icon});
            drawn.insert({'i', icon = IconOfRound(round)});
        }
        if (CellOfRound(round) != cell) {
            if (cell)
                drawn.insert({'c', *cell});
            if ((cell = CellOfRound(round)))
                drawn.insert({'c', *cell});
        }
    }
    return static_cast<int>(drawn.size());
}

class LongUse : public PromptwrightTest {
protected:
    void SetUp() override
    {
        app = Promptwright::StartReady({}, GdiProbePath());
        button1 = app->Button1();
        button2 = app->Button2();
        memo1 = app->Memo1();
        edit1 = app->Edit1();
        memo2 = app->Memo2();
    }

    // Runs one command from the keyboard (Tab to its button, Space), checks
    // the test display, closes it with Enter and checks the pane. The icon,
    // told by the box's pixels on the screen, is checked when WithIcon.
    void RunByKeyboard(Command c, const Composition& Now, bool WithIcon)
    {
        HWND button = c == Command::Cpp ? button1 : button2;
        MoveFocusWithKey(*app, button, ToString(c), VK_TAB);
        PressKey(VK_SPACE);
        const MessageBoxView box =
            ReadMessageBox(WaitForMessageBox(app->Program().Id()), {.TextLimit = Now.Message.size(), .Icon = WithIcon});
        if (WithIcon) {
            // A box wider than the screen (a 2,000-character line) shows
            // its icon off the screen, where it cannot be told.
            if (box.Icon == BoxIcon::OffScreen) {
                ASSERT_LT(box.Rect.left, 0);
            } else {
                ASSERT_EQ(box.Icon, Now.Icon->Shown);
            }
        }
        ASSERT_EQ(box.Caption, Now.Caption);
        ASSERT_EQ(box.TextLength, Now.Message.size());
        ASSERT_EQ(FirstDifference(box.Text, Now.Message), "");
        ASSERT_EQ(box.ButtonIds(), Now.ButtonIds());
        ASSERT_NE(box.DefaultButton(), nullptr);
        ASSERT_EQ(box.DefaultButton()->Id, Now.DefaultId());
        ASSERT_EQ(app->Focus(), box.DefaultButton()->Window);
        PressKey(VK_RETURN);
        WaitFor("the test display to close after Enter",
                [&] { return !IsWindow(box.Window) || !IsWindowVisible(box.Window); });

        const std::string expected = Now.Pane(c);
        WaitFor("the command to leave its snippet selected in the focused pane", [&] {
            return TopLevelWindows(app->Program().Id(), "#32770").empty() && app->Focus() == memo2 &&
                   TextLength(memo2) == expected.size();
        });
        ASSERT_EQ(FirstDifference(WindowText(memo2), expected), "");
        ASSERT_EQ(EditSelection(memo2), (Selection{0, static_cast<DWORD>(expected.size())}));
    }

    // Types one character at the end of the message memo, reached with
    // Shift+Tab from the pane.
    void TypeAtEndOfMessage(char Character, Composition& Now)
    {
        MoveFocusWithKey(*app, memo1, "Memo1", VK_TAB, {VK_SHIFT});
        PressKey(VK_END, {VK_CONTROL});
        TypeText(std::string(1, Character));
        Now.Message += Character;
        WaitFor("the typed character in the message memo", [&] { return WindowText(memo1) == Now.Message; });
    }

    HWND button1 = nullptr;
    HWND button2 = nullptr;
    HWND memo1 = nullptr;
    HWND edit1 = nullptr;
    HWND memo2 = nullptr;
};

}  // namespace

TEST_F(LongUse, AThousandCommandsKeepWindowsGdiObjectsAndMemorySteady)
{
    constexpr int CommandCount = 1000;
    // The first measure comes once every icon and every cell has been chosen
    // (each 10th command chooses the next ones, round robin), so that each
    // control has drawn itself at least once. Wine keeps a few GDI objects
    // for each window that has drawn itself (about three at its first own
    // paint, about three at its first frame), for the window's life; the
    // speed buttons and group boxes are drawn with the form at start, and a
    // speed button first draws itself when it is clicked. Measured from the
    // 10th command, that one-time cost of each control showed as growth
    // (+51 by the 250th command, then flat) though the program then holds
    // fewer GDI objects than when every window drew itself at start.
    const int FirstMeasure = 10 * static_cast<int>(std::max(Grid.size() + 1, IconRow.size()));
    constexpr int GdiTolerance = 16;
    // From the 10th command to the first measure the probe may rise by what
    // Wine keeps for each speed button that first draws itself in that
    // stretch (about three each: 13 buttons, +39), and by what the fields'
    // first typed character and first pastes cost once (seen: 6 at the first
    // character typed into the message, 6 at its first paste, 8 to 14 at the
    // caption's first paste; in all +55 from the 10th command to the 140th,
    // win32 and win64 under Wine 8). A leak of one object at the first use of
    // each control, or of one every few commands, goes over it.
    constexpr int EarlyMeasure = 10;
    constexpr int GdiKeptPerSpeedButtonDrawn = 3;
    constexpr int GdiFirstUseOfTheFields = 24;
    const int GdiEarlyAllowance =
        GdiKeptPerSpeedButtonDrawn * (SpeedButtonsDrawnBy(FirstMeasure) - SpeedButtonsDrawnBy(EarlyMeasure)) +
        GdiFirstUseOfTheFields;
    // Measured here (Wine 8, 64-bit build, 2 shared CPUs): VmRSS 22.1 MB
    // after 10 commands; later samples 22.4 to 23.6 MB, VmHWM up to 24.8 MB
    // (a test display wider than the screen holds a window surface of a few
    // MB while it is up; the heap settles as the messages change size). A
    // leak of what one command makes, a test display with its windows and
    // its surface, or a 4 KB message with its request and snippet, keeps
    // kilobytes to megabytes per command, megabytes over the run. 8 MB is
    // three times the largest swing seen and 8 KB a command over the run.
    constexpr long long RssGrowthLimitKb = 8 * 1024;

    const DWORD processId = app->Program().Id();
    const GdiProbe probe(processId);
    const unsigned linuxPid = LinuxProcessOf(GdiProbePath());
    const auto started = std::chrono::steady_clock::now();

    Composition now;
    Snapshot early;
    Snapshot first;
    Snapshot last;
    for (int n = 1; n <= CommandCount; ++n) {
        SCOPED_TRACE("command " + std::to_string(n));
        // Every 10th command another icon and grid cell, round robin (the
        // 14th cell: none down).
        if (n % 10 == 0) {
            const int round = n / 10;
            now.Icon = &IconRow[IconOfRound(round)];
            const std::optional<std::size_t> cell = CellOfRound(round);
            now.Cell = cell ? &Grid[*cell] : nullptr;
            app->ChooseIcon(*now.Icon);
            app->ChooseCell(now.Cell);
        }
        // Every 25th another message: a character typed, or a text pasted
        // over it; every 100th a new caption as well.
        if (n % 25 == 0) {
            const int round = n / 25;
            if (round % 2 == 1) {
                TypeAtEndOfMessage(static_cast<char>('a' + round % 26), now);
            } else {
                now.Message = PastedMessage(round / 2);
                ReplaceEditText(memo1, now.Message);
            }
        }
        if (n % 100 == 0) {
            now.Caption = "Caption " + std::to_string(n) + (n % 200 == 0 ? " \"quoted\" it's" : "");
            ReplaceEditText(edit1, now.Caption);
        }

        // The icon is told from the screen's pixels, which costs a little:
        // on the C++ and Delphi commands after each change and every 5th.
        const bool withIcon = n % 10 == 0 || n % 10 == 1 || n % 5 == 0;
        ASSERT_NO_FATAL_FAILURE(RunByKeyboard(n % 2 == 1 ? Command::Cpp : Command::Delphi, now, withIcon));

        if (n == EarlyMeasure)
            early = Measure(n, processId, probe, linuxPid);
        else if (n == FirstMeasure)
            first = Measure(n, processId, probe, linuxPid);
        else if (n % 250 == 0 && n != CommandCount)
            Measure(n, processId, probe, linuxPid);  // the course, for the log
    }
    last = Measure(CommandCount, processId, probe, linuxPid);
    std::printf("%d commands in %.1f s\n", CommandCount, MillisecondsSince(started) / 1000.0);

    Record("gdi_probe_after_10", early.GdiFigure);
    Record("first_measure_after", FirstMeasure);
    Record("windows_after_first", first.Windows.Total);
    Record("windows_after_1000", last.Windows.Total);
    Record("gdi_probe_after_first", first.GdiFigure);
    Record("gdi_probe_after_1000", last.GdiFigure);
    Record("vmrss_kb_after_first", first.Memory.RssKb);
    Record("vmrss_kb_after_1000", last.Memory.RssKb);
    Record("vmhwm_kb_after_first", first.Memory.HwmKb);
    Record("vmhwm_kb_after_1000", last.Memory.HwmKb);

    std::printf("growth from %d to %d commands: %d windows, GDI probe %+ld (allowed %+d), VmRSS %+lld kB\n",
                EarlyMeasure, FirstMeasure, first.Windows.Total - early.Windows.Total,
                first.GdiFigure - early.GdiFigure, GdiEarlyAllowance, first.Memory.RssKb - early.Memory.RssKb);
    EXPECT_EQ(first.Windows.Total, early.Windows.Total)
        << "after " << EarlyMeasure << ": " << early.Windows.Describe() << "\nafter " << FirstMeasure << ": "
        << first.Windows.Describe();
    EXPECT_LE(first.GdiFigure - early.GdiFigure, GdiEarlyAllowance)
        << "GDI objects kept beyond Wine's own for the speed buttons that first drew themselves";
    EXPECT_EQ(last.Windows.Total, first.Windows.Total)
        << "after " << FirstMeasure << ": " << first.Windows.Describe() << "\nafter 1000: " << last.Windows.Describe();
    EXPECT_LE(last.GdiFigure - first.GdiFigure, GdiTolerance) << "GDI objects kept by the program";
    std::printf("growth from %d to %d commands: %d windows, GDI probe %+ld, VmRSS %+lld kB, VmHWM %+lld kB\n",
                FirstMeasure, CommandCount, last.Windows.Total - first.Windows.Total, last.GdiFigure - first.GdiFigure,
                last.Memory.RssKb - first.Memory.RssKb, last.Memory.HwmKb - first.Memory.HwmKb);
    EXPECT_LT(last.Memory.RssKb - first.Memory.RssKb, RssGrowthLimitKb);
    // The program still works as at the start.
    app->ExpectNoBoxAndUsable();
}

// The measures see what they measure, so that the flat figures above mean
// something.
class Measures : public PromptwrightTest {
protected:
    void SetUp() override { app = Promptwright::StartReady({}, GdiProbePath()); }
};

TEST_F(Measures, GdiProbeRisesWithTheObjectsTheProgramKeeps)
{
    const GdiProbe probe(app->Program().Id());
    const long before = probe.Figure();
    EXPECT_EQ(probe.Figure(), before) << "the probe alone changes its figure";

    // 100 brushes kept: the figure rises by 100.
    ASSERT_EQ(probe.Keep(100), 100);
    const long with100 = probe.Figure();
    std::printf("GDI probe: %ld, with 100 brushes kept %ld\n", before, with100);
    EXPECT_GE(with100 - before, 98);
    EXPECT_LE(with100 - before, 102);

    // Freed and made again: the same table entries serve, the figure stays;
    // 50 more kept on top: it rises by 50. It follows the objects alive, not
    // the objects ever made.
    ASSERT_EQ(probe.Keep(0), 0);
    ASSERT_EQ(probe.Keep(100), 100);
    EXPECT_EQ(probe.Figure(), with100);
    ASSERT_EQ(probe.Keep(50), 150);
    const long with150 = probe.Figure();
    std::printf("GDI probe: freed and kept again %ld, with 150 kept %ld\n", with100, with150);
    EXPECT_GE(with150 - with100, 48);
    EXPECT_LE(with150 - with100, 52);
    ASSERT_EQ(probe.Keep(0), 0);
}

TEST_F(Measures, WindowCountSeesTheTestDisplayAndItsControls)
{
    const DWORD processId = app->Program().Id();
    // The pointer's first visit to a speed button makes the form's tooltip
    // window: counted from then on.
    app->ChooseCell(&Grid[11]);  // Yes, No, Cancel
    const WindowCensus before = CountWindows(processId);
    // The form, its 28 controls, the application window, the tooltip.
    EXPECT_EQ(before.ByClass.at("TForm1"), 1);
    EXPECT_EQ(before.ByClass.at("TSpeedButton"), 17);
    EXPECT_EQ(before.ByClass.at("TApplication"), 1);
    EXPECT_EQ(before.ByClass.at("tooltips_class32"), 1);

    const MessageBoxView box = app->OpenTestDisplay(Command::Cpp);
    const WindowCensus during = CountWindows(processId);
    std::printf("windows: %d before (%s), %d with the test display (%s)\n", before.Total, before.Describe().c_str(),
                during.Total, during.Describe().c_str());
    EXPECT_EQ(during.ByClass.at("#32770"), 1);
    EXPECT_GE(during.ByClass.at("Button"), 3);
    EXPECT_GE(during.Total, before.Total + 1 + 3 + 1);  // the box, its buttons, its text

    app->FinishCommand(box, IDNO, Command::Cpp);
    EXPECT_EQ(CountWindows(processId).Total, before.Total);
}

TEST_F(Measures, ResidentMemoryIsTheProgramsAndSeesABigMessage)
{
    const unsigned linuxPid = LinuxProcessOf(GdiProbePath());
    const ResidentMemory before = ReadResidentMemory(linuxPid);
    EXPECT_GT(before.RssKb, 0);
    EXPECT_GE(before.HwmKb, before.RssKb);

    // 4 MB pasted into the message memo (65,536 lines of 64 bytes): the
    // memo holds it (twice over, as the wide characters of Wine's edit
    // control), so the program's resident memory rises by at least as much.
    std::string big;
    for (int line = 0; line < 65536; ++line)
        big += std::string(62, static_cast<char>('a' + line % 26)) + "\r\n";
    PasteOver(app->Memo1(), big, 60s);
    const ResidentMemory after = ReadResidentMemory(linuxPid);
    std::printf("VmRSS %lld kB, with a 4 MB message %lld kB (VmHWM %lld kB)\n", before.RssKb, after.RssKb,
                after.HwmKb);
    EXPECT_GE(after.RssKb - before.RssKb, 4 * 1024);
    EXPECT_GE(after.HwmKb, after.RssKb);
}
