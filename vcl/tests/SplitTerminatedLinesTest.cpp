// The lines of UTF-16 text: the same rule as for single-byte text
// (FormTextTest.cpp), with every other unit kept as it is.
#include "Classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring Widen(const std::string& Ascii)
{
    return {Ascii.begin(), Ascii.end()};
}

TEST(SplitTerminatedLines, Utf16TextSplitsAsSingleByteTextDoes)
{
    const char* const texts[] = {"",     "one",   "one\r\n", "a\r\nb", "a\rb\nc", "a\n\rb",
                                 "a\r\n\r\nb", "\r\n", "\n\n", "a\r",   "\r\r\n\n"};
    for (const std::string text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        std::vector<std::wstring> expected;
        for (const std::string& line : SplitTerminatedLines(text))
            expected.push_back(Widen(line));
        EXPECT_EQ(SplitTerminatedLines(Widen(text)), expected);
    }
}

TEST(SplitTerminatedLines, KeepsEveryOtherUtf16UnitAsItIs)
{
    // U+2028 (line separator) and U+0085 (next line) end no line here.
    EXPECT_EQ(SplitTerminatedLines(std::wstring(L"\x041F\xD83D\xDE00\r\ne\x0301\x2028x\x0085y")),
              (std::vector<std::wstring>{L"\x041F\xD83D\xDE00", L"e\x0301\x2028x\x0085y"}));
}

}  // namespace
