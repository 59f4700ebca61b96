// The characters of the fields that the single-byte reading cannot carry,
// found and listed inside the test process (code page 1252, as the program
// runs). The replacements are those that Wine's reading of a field gives,
// as the end-to-end tests see them.
#include "Unit1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LostCharacters, AreTheCharactersWindows1252CannotCarryEachOnceInOrder)
{
    ASSERT_EQ(GetACP(), 1252u);
    struct Case {
        const char* Name;
        std::vector<std::wstring> Texts;
        std::vector<TLostCharacter> Lost;
    };
    const Case cases[] = {
        {"nothing", {L"", L""}, {}},
        {"ASCII and control characters", {L"plain \"text\"\t\r\n\\", L"x"}, {}},
        {"Latin-1 letters and the 1252 extras",
         {L"caf\x00E9 \x00FF \x20AC \x201C\x201D \x2018\x2019 \x0152\x0153 \x2026 \x2013\x2014 \x2122 \x0081"},
         {}},
        {"Cyrillic, each letter once in the order first met",
         {L"\x0434\x0430 \x0434\x0430"},
         {{L"\x0434", "?"}, {L"\x0430", "?"}}},
        {"best-fit look-alikes", {L"\xFF02q\xFF02", L"e\x0301"}, {{L"\xFF02", "\""}, {L"\x0301", "\xB4"}}},
        {"a surrogate pair is one character", {L"\xD83D\xDE00 \xD83D\xDE00"}, {{L"\xD83D\xDE00", "??"}}},
        {"a lone surrogate", {L"a\xD83D"}, {{L"\xD83D", "?"}}},
        {"the message and then the caption", {L"\x2192", L"\x2190\x2192"}, {{L"\x2192", "?"}, {L"\x2190", "?"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::wstring_view first = c.Texts[0];
        const std::wstring_view second = c.Texts.size() > 1 ? std::wstring_view(c.Texts[1]) : std::wstring_view();
        EXPECT_EQ(LostCharacters({first, second}), c.Lost);
    }
}

// Counts the lines of the list: those that start with a code point.
std::size_t ListedLines(const std::wstring& Text)
{
    std::size_t lines = 0;
    for (std::size_t at = Text.find(L"\nU+"); at != std::wstring::npos; at = Text.find(L"\nU+", at + 1))
        ++lines;
    return lines;
}

TEST(LostCharactersText, NamesEachByCodePointWithWhatItBecomes)
{
    const std::wstring text =
        LostCharactersText({{L"\x041F", "?"}, {L"\xFF02", "\""}, {L"\x0301", "\xB4"}, {L"\xD83D\xDE00", "??"}});
    EXPECT_NE(text.find(L"\nU+041F \x201C\x041F\x201D becomes \x201C?\x201D\n"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"\nU+FF02 \x201C\xFF02\x201D becomes \x201C\"\x201D\n"), std::wstring::npos) << text;
    // A mark that sits on the character before it, on a dotted circle.
    EXPECT_NE(text.find(L"\nU+0301 \x201C\x25CC\x0301\x201D becomes \x201C\x00B4\x201D\n"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"\nU+1F600 \x201C\xD83D\xDE00\x201D becomes \x201C??\x201D\n"), std::wstring::npos) << text;
    EXPECT_EQ(ListedLines(text), 4u);
    EXPECT_EQ(text.find(L"more"), std::wstring::npos);
}

TEST(LostCharactersText, ListsAtMostTwentyThenSaysHowManyMore)
{
    std::vector<TLostCharacter> lost;
    for (wchar_t c = 0x0410; c < 0x0410 + 32; ++c)
        lost.push_back({std::wstring(1, c), "?"});
    const std::wstring text = LostCharactersText(lost);
    EXPECT_EQ(ListedLines(text), MaxListedLostCharacters);
    EXPECT_NE(text.find(L"U+0423 "), std::wstring::npos);  // the twentieth
    EXPECT_EQ(text.find(L"U+0424 "), std::wstring::npos);
    EXPECT_NE(text.find(L"\nand 12 more\n"), std::wstring::npos) << text;
}

}  // namespace
