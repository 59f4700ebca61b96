// Unicode text pasted into the fields (CF_UNICODETEXT, as from a browser or
// a word processor). The fields show it as pasted, but the test display and
// the snippets are single-byte Windows-1252 text: before the test display,
// the characters that Windows-1252 cannot carry are listed with what each
// becomes, and the user goes on (the test display and the snippet show that
// reading) or stops (nothing changes). Windows-1252 text alone brings no
// such box.
#include "PromptwrightTest.h"
#include "UnicodeInput.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace e2e;

namespace {

std::wstring Widen1252(const std::string& Text)
{
    std::wstring wide(Text.size(), L'\0');
    MultiByteToWideChar(1252, 0, Text.data(), static_cast<int>(Text.size()), wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// A character that Windows-1252 cannot carry and what the program's
// single-byte reading of a field gives for it (seen under Wine 8: a question
// mark, or the look-alike of Windows' best fit).
struct LostCharacter {
    std::wstring Character;
    const char* CodePoint;
    std::string Becomes;
};

struct UnicodeCase {
    const char* Name;
    std::wstring Message;  // pasted into Memo1
    std::wstring Caption;  // pasted into Edit1
    std::vector<LostCharacter> Lost;  // each once, as the box lists them; none: no box
};

void PrintTo(const UnicodeCase& c, std::ostream* Out) { *Out << c.Name; }

// The reading the test display and the snippet get: each lost character as
// listed, every other one as its Windows-1252 byte.
std::string SingleByteReading(const std::wstring& Text, const std::vector<LostCharacter>& Lost)
{
    std::string reading;
    for (std::size_t at = 0; at < Text.size();) {
        const auto lost = std::find_if(Lost.begin(), Lost.end(), [&](const LostCharacter& l) {
            return Text.compare(at, l.Character.size(), l.Character) == 0;
        });
        if (lost != Lost.end()) {
            reading += lost->Becomes;
            at += lost->Character.size();
            continue;
        }
        char byte = 0;
        BOOL defaulted = FALSE;
        WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &Text[at], 1, &byte, 1, nullptr, &defaulted);
        if (defaulted)
            throw DriverError("the case lists no replacement for a character at " + std::to_string(at));
        reading += byte;
        ++at;
    }
    return reading;
}

const UnicodeCase CyrillicArrowEmojiAndAccents{
    "CyrillicArrowEmojiAndAccents",
    L"\x041F\x0440\x0438\x0432\x0435\x0442 \x2192 ok\r\n\xD83D\xDE00 caf\x00E9",
    L"\xFF02" L"e\x0301\xFF02",
    {
        {L"\x041F", "U+041F", "?"},
        {L"\x0440", "U+0440", "?"},
        {L"\x0438", "U+0438", "?"},
        {L"\x0432", "U+0432", "?"},
        {L"\x0435", "U+0435", "?"},
        {L"\x0442", "U+0442", "?"},
        {L"\x2192", "U+2192", "?"},
        {L"\xD83D\xDE00", "U+1F600", "??"},
        {L"\xFF02", "U+FF02", "\""},
        {L"\x0301", "U+0301", "\xB4"},
    },
};

const UnicodeCase UnicodeCases[] = {
    CyrillicArrowEmojiAndAccents,
    // In code page 932 the second byte of each is a backslash (95 5C, 83 5C):
    // read through that code page, they would spoil the C++ literal.
    {"JapaneseWithBackslashTrailBytes", L"\x8868\x793A \x30BD\r\nend", L"\x8868", {{L"\x8868", "U+8868", "?"},
                                                                                 {L"\x793A", "U+793A", "?"},
                                                                                 {L"\x30BD", "U+30BD", "?"}}},
    {"Windows1252Only", L"caf\x00E9 \x20AC \x201Cq\x201D \x0152uvre\r\n\x2026", L"R\x00E9sum\x00E9 \x2013 \x2122", {}},
};

class PastedUnicode : public PromptwrightTestWithParam<UnicodeCase> {
protected:
    void SetUp() override { app = Promptwright::StartReady(); }

    void Paste(const UnicodeCase& c)
    {
        PasteUnicodeOver(app->Memo1(), c.Message);
        PasteUnicodeOver(app->Edit1(), c.Caption);
    }
};

// The list names each lost character once, by its code point, with what it
// becomes, and no other.
void ExpectListed(const std::wstring& BoxText, const std::vector<LostCharacter>& Lost)
{
    std::size_t listed = 0;
    for (std::size_t at = BoxText.find(L"U+"); at != std::wstring::npos; at = BoxText.find(L"U+", at + 2))
        ++listed;
    EXPECT_EQ(listed, Lost.size());
    for (const LostCharacter& lost : Lost) {
        SCOPED_TRACE(lost.CodePoint);
        const std::wstring codePoint = Widen1252(lost.CodePoint);
        const std::size_t at = BoxText.find(codePoint + L" ");
        ASSERT_NE(at, std::wstring::npos);
        const std::wstring line = BoxText.substr(at, BoxText.find(L'\n', at) - at);
        EXPECT_NE(line.find(lost.Character), std::wstring::npos);
        EXPECT_NE(line.find(L"becomes \x201C" + Widen1252(lost.Becomes) + L"\x201D"), std::wstring::npos);
    }
}

}  // namespace

TEST_P(PastedUnicode, GoingOnShowsAndCodesTheSingleByteReading)
{
    const UnicodeCase& c = GetParam();
    Paste(c);
    const std::string message = SingleByteReading(c.Message, c.Lost);
    const std::string caption = SingleByteReading(c.Caption, c.Lost);
    // The program's reading of the fields is the one the list gives.
    ASSERT_EQ(WindowText(app->Memo1()), message);
    ASSERT_EQ(WindowText(app->Edit1()), caption);

    for (Command command : {Command::Cpp, Command::Delphi}) {
        SCOPED_TRACE(ToString(command));
        ClickCentre(app->CommandButton(command));
        MessageBoxView box = ReadMessageBox(WaitForMessageBox(app->Program().Id()));
        if (!c.Lost.empty()) {
            // The list first, modal like the other boxes; OK goes on.
            EXPECT_EQ(box.Caption, ApplicationTitle);
            EXPECT_EQ(box.Icon, BoxIcon::Warning);
            EXPECT_EQ(box.ButtonIds(), (std::vector<int>{IDOK, IDCANCEL}));
            EXPECT_EQ(box.Owner, app->ApplicationWindow());
            EXPECT_FALSE(IsWindowEnabled(app->Form()));
            ExpectListed(WideBoxText(box.Window), c.Lost);
            PressBoxButton(box, IDOK);
            box = ReadMessageBox(WaitForMessageBox(app->Program().Id()));
        }
        EXPECT_EQ(box.Caption, caption);
        EXPECT_EQ(box.Text, message);
        app->FinishCommand(box, IDOK, command);
        const std::string expected = ExpectedPane(command, message, caption, TBoxIcon::biInformation, Grid[0].Cell);
        EXPECT_EQ(WindowText(app->Memo2()), expected);
        EXPECT_EQ(EditSelection(app->Memo2()), (Selection{0, static_cast<DWORD>(expected.size())}));
        EXPECT_EQ(app->Focus(), app->Memo2());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, PastedUnicode, testing::ValuesIn(UnicodeCases),
                         [](const testing::TestParamInfo<UnicodeCase>& info) { return std::string(info.param.Name); });

// Runs under another system code page say which they expect: the driver and
// the program it starts run in it.
TEST(CodePage, IsTheOneTheRunAsksFor)
{
    const char* expected = std::getenv("PROMPTWRIGHT_EXPECTED_CODE_PAGE");
    EXPECT_EQ(GetACP(), expected ? static_cast<UINT>(std::stoul(expected)) : 1252u);
}

class StoppedUnicode : public PromptwrightTest {};

TEST_F(StoppedUnicode, StoppingShowsNoTestDisplayAndChangesNothing)
{
    app = Promptwright::StartReady();
    app->RunCommand(Command::Delphi);
    const std::string before = WindowText(app->Memo2());
    const UnicodeCase& c = CyrillicArrowEmojiAndAccents;
    PasteUnicodeOver(app->Memo1(), c.Message);
    PasteUnicodeOver(app->Edit1(), c.Caption);

    for (Command command : {Command::Cpp, Command::Delphi}) {
        SCOPED_TRACE(ToString(command));
        ClickCentre(app->CommandButton(command));
        const MessageBoxView box = ReadMessageBox(WaitForMessageBox(app->Program().Id()));
        ASSERT_EQ(box.Caption, ApplicationTitle);
        ExpectListed(WideBoxText(box.Window), c.Lost);
        PressBoxButton(box, IDCANCEL);
        WaitFor("the window to be enabled again", [&] { return IsWindowEnabled(app->Form()); });
        app->ExpectNoBoxAndUsable();
        EXPECT_EQ(WindowText(app->Memo2()), before);
        EXPECT_EQ(WindowText(app->Memo1()), SingleByteReading(c.Message, c.Lost));
        EXPECT_EQ(WindowText(app->Edit1()), SingleByteReading(c.Caption, c.Lost));
    }
}
