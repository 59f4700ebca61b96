#include "Endurance.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace endurance {

using e2e::DriverError;

namespace {

std::string Lower(std::string Text)
{
    for (char& c : Text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Text;
}

// A path in one form for comparing: lower case, backslashes, without "z:"
// (Wine's drive for the Linux root).
std::string ComparablePath(std::string Path)
{
    Path = Lower(std::move(Path));
    std::replace(Path.begin(), Path.end(), '/', '\\');
    if (Path.rfind("z:", 0) == 0)
        Path.erase(0, 2);
    return Path;
}

std::string FileNameOf(const std::string& Path)
{
    const std::size_t slash = Path.find_last_of("\\/");
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

// The whole content of a file of Z:\proc, which reports no size: read until
// the end. Nothing when it cannot be opened (a process that has gone, or of
// another user).
std::optional<std::string> ReadWholeFile(const std::string& Path)
{
    const TKernelHandle file(CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        content.append(buffer, got);
    return content;
}

std::vector<std::string> SplitAtNul(const std::string& Text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find('\0', start);
        if (end == std::string::npos)
            end = Text.size();
        parts.push_back(Text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

struct LinuxProcess {
    unsigned Pid = 0;
    std::vector<std::string> Arguments;
};

std::vector<LinuxProcess> LinuxProcesses()
{
    std::vector<LinuxProcess> processes;
    WIN32_FIND_DATAA entry{};
    HANDLE find = FindFirstFileA("Z:\\proc\\*", &entry);
    if (find == INVALID_HANDLE_VALUE)
        throw DriverError("cannot list Z:\\proc (GetLastError " + std::to_string(GetLastError()) + ")");
    do {
        const std::string name = entry.cFileName;
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (const auto cmdline = ReadWholeFile("Z:\\proc\\" + name + "\\cmdline"))
            processes.push_back(LinuxProcess{static_cast<unsigned>(std::strtoul(name.c_str(), nullptr, 10)),
                                             SplitAtNul(*cmdline)});
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return processes;
}

std::string DescribeProcesses(const std::vector<LinuxProcess>& Processes)
{
    std::string text;
    for (const auto& process : Processes) {
        text += "\n  " + std::to_string(process.Pid) + ":";
        for (const auto& argument : process.Arguments)
            text += " " + argument;
    }
    return text;
}

BOOL CALLBACK CountChild(HWND Window, LPARAM Param)
{
    auto& census = *reinterpret_cast<WindowCensus*>(Param);
    ++census.Total;
    ++census.ByClass[e2e::ClassNameOf(Window)];
    return TRUE;
}

}  // namespace

// ---------------------------------------------------------------- windows

std::string WindowCensus::Describe() const
{
    std::string text;
    for (const auto& [name, count] : ByClass)
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text;
}

WindowCensus CountWindows(DWORD ProcessId)
{
    WindowCensus census;
    for (HWND top : e2e::TopLevelWindows(ProcessId)) {
        ++census.Total;
        ++census.ByClass[e2e::ClassNameOf(top)];
        EnumChildWindows(top, CountChild, reinterpret_cast<LPARAM>(&census));
    }
    return census;
}

// ---------------------------------------------------------------- memory

unsigned LinuxProcessOf(const std::string& WindowsExePath)
{
    const std::string fileName = Lower(FileNameOf(WindowsExePath));
    const auto all = LinuxProcesses();
    std::vector<LinuxProcess> found;
    for (const auto& process : all)
        for (const auto& argument : process.Arguments)
            if (Lower(FileNameOf(argument)) == fileName) {
                found.push_back(process);
                break;
            }
    if (found.size() > 1) {
        // Another build of the same name, or a copy run by someone else.
        const std::string path = ComparablePath(WindowsExePath);
        std::erase_if(found, [&](const LinuxProcess& process) {
            return std::none_of(process.Arguments.begin(), process.Arguments.end(),
                                [&](const std::string& argument) { return ComparablePath(argument) == path; });
        });
    }
    if (found.size() > 1) {
        char prefix[1024] = {};
        if (GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix) > 0) {
            const std::string ours = std::string("WINEPREFIX=") + prefix;
            std::erase_if(found, [&](const LinuxProcess& process) {
                const auto environment =
                    ReadWholeFile("Z:\\proc\\" + std::to_string(process.Pid) + "\\environ").value_or("");
                const auto variables = SplitAtNul(environment);
                return std::find(variables.begin(), variables.end(), ours) == variables.end();
            });
        }
    }
    if (found.size() != 1)
        throw DriverError("expected one Linux process running " + fileName + ", found " +
                          std::to_string(found.size()) + DescribeProcesses(found));
    return found.front().Pid;
}

ResidentMemory ReadResidentMemory(unsigned LinuxPid)
{
    const std::string path = "Z:\\proc\\" + std::to_string(LinuxPid) + "\\status";
    const auto status = ReadWholeFile(path);
    if (!status)
        throw DriverError("cannot read " + path);
    const auto field = [&](const char* Name) {
        const std::size_t at = status->find(std::string("\n") + Name + ":");
        if (at == std::string::npos)
            throw DriverError(path + " has no " + Name);
        return std::strtoll(status->c_str() + at + std::strlen(Name) + 2, nullptr, 10);
    };
    return ResidentMemory{field("VmRSS"), field("VmHWM")};
}

// ---------------------------------------------------------------- GDI objects

GdiProbe::GdiProbe(DWORD ProcessId)
    : probeMessage_(RegisterWindowMessageA("PromptwrightGdiProbe")),
      keepMessage_(RegisterWindowMessageA("PromptwrightGdiProbeKeep"))
{
    for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, "PromptwrightGdiProbe", nullptr); window != nullptr;
         window = FindWindowExA(HWND_MESSAGE, window, "PromptwrightGdiProbe", nullptr))
        if (e2e::ProcessOf(window) == ProcessId)
            window_ = window;
    if (window_ == nullptr)
        throw DriverError("process " + std::to_string(ProcessId) +
                          " has no message-only window of class PromptwrightGdiProbe");
}

long GdiProbe::Figure() const
{
    const auto figure = static_cast<long>(e2e::SendTo(window_, probeMessage_, 0, 0, 20s));
    if (figure <= 0)
        throw DriverError("the GDI probe could not create its brushes (answer " + std::to_string(figure) + ")");
    return figure;
}

long GdiProbe::Keep(unsigned Count) const
{
    return static_cast<long>(e2e::SendTo(window_, keepMessage_, Count, 0, 20s));
}

// ---------------------------------------------------------------- keys and texts

void MoveFocusWithKey(e2e::Promptwright& App, HWND Target, const std::string& Name, WORD Key,
                      std::initializer_list<WORD> Modifiers, int MaxPresses)
{
    for (int presses = 0; App.Focus() != Target; ++presses) {
        if (presses == MaxPresses)
            throw DriverError(std::to_string(MaxPresses) + " key presses did not bring the focus to " + Name +
                              "; it is on " + e2e::Describe(App.Focus()));
        HWND before = App.Focus();
        e2e::PressKey(Key, Modifiers);
        e2e::WaitFor("the focus to move on from " + e2e::Describe(before), [&] { return App.Focus() != before; });
    }
}

e2e::Selection WideSelection(HWND Edit)
{
    DWORD start = 0xFFFFFFFF;
    DWORD end = 0xFFFFFFFF;
    e2e::SendTo(Edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start == 0xFFFFFFFF || end == 0xFFFFFFFF)
        throw DriverError("EM_GETSEL with pointers did not come back across processes");
    return e2e::Selection{start, end};
}

void PasteOver(HWND Edit, const std::string& Text, Duration Timeout)
{
    e2e::SetClipboardText(Text);
    e2e::ClickCentre(Edit);
    e2e::WaitFor("the edit to take the focus", [&] { return e2e::FocusOfThread(e2e::ThreadOf(Edit)).Focus == Edit; });
    e2e::PressKey(VK_HOME, {VK_CONTROL});
    e2e::PressKey(VK_END, {VK_CONTROL, VK_SHIFT});
    e2e::WaitFor("the edit's whole text to be selected", [&] {
        return WideSelection(Edit) == e2e::Selection{0, static_cast<DWORD>(TextLength(Edit))};
    });
    e2e::PressKey('V', {VK_CONTROL});
    // The program is busy while it takes the paste in: the question waits.
    e2e::WaitFor("the edit to hold the " + std::to_string(Text.size()) + " pasted characters",
                 [&] { return TextLength(Edit, Timeout) == Text.size(); }, Timeout);
}

std::string FirstDifference(const std::string& Actual, const std::string& Expected)
{
    if (Actual == Expected)
        return {};
    const auto mismatch = std::mismatch(Actual.begin(), Actual.end(), Expected.begin(), Expected.end());
    const auto at = static_cast<std::size_t>(mismatch.first - Actual.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    const auto excerpt = [&](const std::string& Text) {
        std::string shown;
        for (char c : Text.substr(std::min(from, Text.size()), 80)) {
            if (c == '\r')
                shown += "\\r";
            else if (c == '\n')
                shown += "\\n";
            else
                shown += c;
        }
        return shown;
    };
    return "the texts (" + std::to_string(Actual.size()) + " and " + std::to_string(Expected.size()) +
           " characters) first differ at " + std::to_string(at) + ":\n  actual   ..." + excerpt(Actual) +
           "\n  expected ..." + excerpt(Expected);
}

// ---------------------------------------------------------------- large messages

// 20,000 lines of 48 characters and CR LF: 1,000,000 bytes. The lines carry
// what the C++ and Delphi generators must escape (double quotes, backslashes, apostrophes,
// e-acute) and differ from one another, so that a lost or repeated line shows.
std::string MegabyteIn20000Lines()
{
    std::string text;
    text.reserve(1000000);
    for (int i = 0; i < 20000; ++i) {
        std::string line = "line " + std::to_string(100000 + i) + " \"q\" C:\\d it's caf\xE9 ";
        line.resize(48, static_cast<char>('a' + i % 26));
        text += line + "\r\n";
    }
    return text;
}

// 100,000 short lines, a letter and a number each, the last without a line
// break. Not bare numbers: under Wine 8 the edit control lays out a long line
// of digits and punctuation with no letter in it in quadratic time, and the
// Delphi snippet of 100,000 bare numbers is such a line (tens of minutes in
// the output pane; Wine's, not the program's).
std::string HundredThousandShortLines()
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += (i == 0 ? "w" : "\r\nw") + std::to_string(i);
    return text;
}

// One line of 1,000,000 characters, no line break: words and spaces, with a
// quote, a backslash and an apostrophe now and then.
std::string OneLineOfAMillionCharacters()
{
    static const char* const words[] = {"alpha", "\"beta\"", "gamma\\", "delta's", "epsilon"};
    std::string text;
    text.reserve(1000000 + 16);
    for (int i = 0; text.size() < 1000000; ++i)
        text += std::string(words[i % 5]) + " ";
    text.resize(1000000);
    return text;
}

double MillisecondsSince(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

}  // namespace endurance
