// What the endurance tests measure of a running Promptwright, and the few
// steps they take that the end-to-end driver has no call for: commands run
// from the keyboard, big texts pasted and read back through the clipboard.
#pragma once

#include "PromptwrightWindow.h"

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace endurance {

using e2e::Duration;
using e2e::TextLength;
using namespace std::chrono_literals;

// ---------------------------------------------------------------- windows

// Every window of the process: its top-level windows (EnumWindows) and all
// their descendants (EnumChildWindows), counted by class name.
struct WindowCensus {
    int Total = 0;
    std::map<std::string, int> ByClass;
    std::string Describe() const;  // "Button 3, Edit 3, ..."
};
WindowCensus CountWindows(DWORD ProcessId);

// ---------------------------------------------------------------- memory

// The Linux process of a Windows program run by Wine, found by scanning
// Z:\proc\*\cmdline (Wine maps the Linux root as drive Z:) for the program's
// file. Several matches are narrowed by the whole path and then by this
// driver's Wine prefix; throws unless exactly one is left.
unsigned LinuxProcessOf(const std::string& WindowsExePath);

// VmRSS and VmHWM of a Linux process, in kB, from Z:\proc\<pid>\status.
struct ResidentMemory {
    long long RssKb = 0;
    long long HwmKb = 0;
};
ResidentMemory ReadResidentMemory(unsigned LinuxPid);

// ---------------------------------------------------------------- GDI objects

// The probe built into PromptwrightGdiProbe.exe (see GdiProbeMain.cpp): a
// message-only window that answers, for a registered message, the highest
// GDI table index among a fixed number of brushes it creates and deletes at
// once; that figure rises by one for every GDI object the program keeps.
class GdiProbe {
public:
    // Finds the probe window of the process; throws when it has none.
    explicit GdiProbe(DWORD ProcessId);
    // The probe's figure; throws when the program cannot answer it.
    long Figure() const;
    // Makes the program create and keep Count more brushes (0: free the
    // kept ones); returns how many it keeps.
    long Keep(unsigned Count) const;

private:
    HWND window_ = nullptr;
    UINT probeMessage_ = 0;
    UINT keepMessage_ = 0;
};

// ---------------------------------------------------------------- keys and texts

// Presses Key (with Modifiers) until the program's focus is on Target, waiting
// for each press to move the focus; throws after MaxPresses.
void MoveFocusWithKey(e2e::Promptwright& App, HWND Target, const std::string& Name, WORD Key,
                      std::initializer_list<WORD> Modifiers = {}, int MaxPresses = 10);

// The selection of an edit of another process, asked with pointers so that
// it holds beyond 64 K characters (Wine carries EM_GETSEL's two DWORDs across
// processes).
e2e::Selection WideSelection(HWND Edit);

// Pastes Text over the whole text of an edit as a user does (clipboard,
// click, Ctrl+Home, Ctrl+Shift+End, Ctrl+V) and waits until the edit holds as
// many characters; for texts too big for ReplaceEditText's check by
// WM_GETTEXT.
void PasteOver(HWND Edit, const std::string& Text, Duration Timeout);

// Where two texts first differ, with a little of each around it, or "" when
// they are equal: a failure message that does not print a megabyte.
std::string FirstDifference(const std::string& Actual, const std::string& Expected);

// ---------------------------------------------------------------- large messages

// The three shapes of a large message that the endurance tests and the
// command benchmark paste in, each about a megabyte.
// 20,000 lines of 48 characters and CR LF; the lines carry what both
// generators escape and differ from one another.
std::string MegabyteIn20000Lines();
// 100,000 short lines, a letter and a number each, the last without a break.
std::string HundredThousandShortLines();
// One line of 1,000,000 characters: words and spaces with a quote, a
// backslash and an apostrophe now and then.
std::string OneLineOfAMillionCharacters();

// Milliseconds since Start, as a double for printing.
double MillisecondsSince(std::chrono::steady_clock::time_point Start);

}  // namespace endurance
