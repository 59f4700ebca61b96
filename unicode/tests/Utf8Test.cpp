// The one UTF-8 encoder, for both kinds of UTF-16 text it is given: each
// length of sequence at its edges, pairs, and surrogates alone wherever
// they stand.
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* Name;
    std::u16string Text;
    std::string Utf8;
};

const Case Cases[] = {
    {"Empty", u"", ""},
    {"Ascii", u"Save? \"yes\"\r\n", "Save? \"yes\"\r\n"},
    {"Nul", std::u16string(1, u'\0'), std::string(1, '\0')},
    {"OneByteEdge", u"\x007F", "\x7F"},
    {"TwoBytes", u"\x0080\x00E9\x07FF", "\xC2\x80\xC3\xA9\xDF\xBF"},
    {"ThreeBytes", u"\x0800\x20AC\xFFFF", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
    {"BeforeAndAfterTheSurrogates", u"\xD7FF\xE000", "\xED\x9F\xBF\xEE\x80\x80"},
    {"PairFirstAndLast", u"\xD800\xDC00\xDBFF\xDFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    {"PairOfAnEmoji", u"a\xD83D\xDE00z", "a\xF0\x9F\x98\x80z"},
    {"HighAloneAtTheEnd", u"a\xD83D", "a\xEF\xBF\xBD"},
    {"HighBeforeAnotherHigh", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    {"LowAlone", u"\xDE00" "b", "\xEF\xBF\xBD" "b"},
    {"LowBeforeHigh", u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
};

void PrintTo(const Case& C, std::ostream* Out)
{
    *Out << C.Name;
}

class Utf8Encoding : public testing::TestWithParam<Case> {};

TEST_P(Utf8Encoding, OfUtf16TextInBothKindsOfUnit)
{
    const Case& c = GetParam();
    EXPECT_EQ(Unicode::Utf16ToUtf8(std::u16string_view(c.Text)), c.Utf8);
    const std::wstring wide(c.Text.begin(), c.Text.end());
    EXPECT_EQ(Unicode::Utf16ToUtf8(std::wstring_view(wide)), c.Utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Encoding, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& Info) { return std::string(Info.param.Name); });

}  // namespace
