#include "Settings.h"
#include "Snippets.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

const TBoxRequest OpeningWindow{{"You can", "write", "many \"LINES\""}, "My title", 64};
const std::string Trailer = "// " + std::string(ContactAddress);

TEST(BuildCppSnippet, WindowAsItOpensGivesTheTwelveLinesByteForByte)
{
    const TStringList expected = {
        "int Me = Application->MessageBox(\"You can\\nwrite\\nmany \\\"LINES\\\"\",\"My title\",64);",
        "switch (Me)",
        "{",
        "  case 1 :   break; // OK",
        "  case 2 :   break; // Annuler",
        "  case 3 :   break; // Abandon",
        "  case 4 :   break; // R\xE9" "essayer",
        "  case 5 :   break; // Ignorer",
        "  case 6 :   break; // Oui",
        "  case 7 :   break; // Non",
        "}",
        Trailer,
    };
    EXPECT_EQ(BuildCppSnippet(OpeningWindow), expected);
    // The accented label is the single Windows-1252 byte, not a UTF-8 pair.
    EXPECT_EQ(BuildCppSnippet(OpeningWindow)[6].size(), std::string("  case 4 :   break; // Reessayer").size());
}

TEST(BuildDelphiSnippet, WindowAsItOpensGivesTheTenLinesByteForByte)
{
    const TStringList expected = {
        "case (Application.MessageBox('You can'+#10+'write'+#10+'many \"LINES\"','My title',64)) of",
        "  1 :   ; // OK",
        "  2 :   ; // Annuler",
        "  3 :   ; // Abandon",
        "  4 :   ; // Reessayer",
        "  5 :   ; // Ignorer",
        "  6 :   ; // Oui",
        "  7 :   ; // Non",
        "end;",
        Trailer,
    };
    EXPECT_EQ(BuildDelphiSnippet(OpeningWindow), expected);
}

// The call line for a request whose other choices are those of the window as it opens.
struct CallLineCase {
    const char* Name;
    TStringList Lines;
    std::string Caption;
    TStyleWord Style;
    std::string Cpp;
    std::string Delphi;
};

const CallLineCase CallLineCases[] = {
    {"EmptyMessage", {}, "My title", 64,
     R"(int Me = Application->MessageBox("","My title",64);)",
     "case (Application.MessageBox('','My title',64)) of"},
    {"OneLineHasNoSeparator", {"one"}, "My title", 64,
     R"(int Me = Application->MessageBox("one","My title",64);)",
     "case (Application.MessageBox('one','My title',64)) of"},
    {"EmptyLineKeepsBothSeparators", {"a", "", "b"}, "My title", 64,
     R"(int Me = Application->MessageBox("a\n\nb","My title",64);)",
     "case (Application.MessageBox('a'+#10+''+#10+'b','My title',64)) of"},
    {"OnlyEmptyLines", {"", ""}, "", 64,
     R"(int Me = Application->MessageBox("\n","",64);)",
     "case (Application.MessageBox(''+#10+'','',64)) of"},
    {"EmptyCaption", {"x"}, "", 64,
     R"(int Me = Application->MessageBox("x","",64);)",
     "case (Application.MessageBox('x','',64)) of"},
    {"BackslashesDoubledInCppOnly", {R"(C:\Temp\x)"}, "My title", 64,
     R"(int Me = Application->MessageBox("C:\\Temp\\x","My title",64);)",
     R"(case (Application.MessageBox('C:\Temp\x','My title',64)) of)"},
    {"LoneDoubleQuote", {"\""}, "My title", 64,
     R"(int Me = Application->MessageBox("\"","My title",64);)",
     R"(case (Application.MessageBox('"','My title',64)) of)"},
    {"LoneApostrophe", {"'"}, "My title", 64,
     R"(int Me = Application->MessageBox("'","My title",64);)",
     "case (Application.MessageBox('''','My title',64)) of"},
    {"ApostropheDoubledInDelphiOnly", {"it's"}, "Bob's \"box\" \\", 64,
     R"(int Me = Application->MessageBox("it's","Bob's \"box\" \\",64);)",
     R"(case (Application.MessageBox('it''s','Bob''s "box" \',64)) of)"},
    {"RunsOfSpecials", {"\"\"\\\\''"}, "'\"", 64,
     R"(int Me = Application->MessageBox("\"\"\\\\''","'\"",64);)",
     R"(case (Application.MessageBox('""\\''''','''"',64)) of)"},
    {"OtherPunctuationUnchanged", {"a;b,(c)#1+2"}, "#10+", 64,
     R"(int Me = Application->MessageBox("a;b,(c)#1+2","#10+",64);)",
     "case (Application.MessageBox('a;b,(c)#1+2','#10+',64)) of"},
    {"TabsAndHighBytesUnchanged", {"\tcaf\xE9 \x91q\x92 \xFF"}, "\xE9t\xE9", 64,
     "int Me = Application->MessageBox(\"\tcaf\xE9 \x91q\x92 \xFF\",\"\xE9t\xE9\",64);",
     "case (Application.MessageBox('\tcaf\xE9 \x91q\x92 \xFF','\xE9t\xE9',64)) of"},
    {"CarriageReturnInCaptionIsEscaped", {"x"}, "old\rfile", 64,
     R"(int Me = Application->MessageBox("x","old\rfile",64);)",
     "case (Application.MessageBox('x','old'+#13+'file',64)) of"},
    {"LineBreaksInCaptionAreEscaped", {"x"}, "\r\na\n", 64,
     R"(int Me = Application->MessageBox("x","\r\na\n",64);)",
     "case (Application.MessageBox('x',''+#13+''+#10+'a'+#10+'',64)) of"},
    {"CtrlZEscapedInDelphiOnly", {"a\x1A", "\x1A'"}, "\x1A", 64,
     "int Me = Application->MessageBox(\"a\x1A\\n\x1A'\",\"\x1A\",64);",
     R"(case (Application.MessageBox('a'+#26+''+#10+''+#26+'''',''+#26+'',64)) of)"},
    {"EscapesNextToQuotes", {"\\\x1A\"'"}, "'\r\"\\", 64,
     "int Me = Application->MessageBox(\"\\\\\x1A\\\"'\",\"'\\r\\\"\\\\\",64);",
     R"(case (Application.MessageBox('\'+#26+'"''',''''+#13+'"\',64)) of)"},
    {"StyleWordLast", {"q"}, "My title", 292,
     R"(int Me = Application->MessageBox("q","My title",292);)",
     "case (Application.MessageBox('q','My title',292)) of"},
};

void PrintTo(const CallLineCase& c, std::ostream* out)
{
    *out << c.Name;
}

class CallLine : public ::testing::TestWithParam<CallLineCase> {};

TEST_P(CallLine, IsWrittenByEachLanguagesRuleAndTheRestIsFixed)
{
    const CallLineCase& c = GetParam();
    const TBoxRequest request{c.Lines, c.Caption, c.Style};
    const TStringList cpp = BuildCppSnippet(request);
    const TStringList delphi = BuildDelphiSnippet(request);
    ASSERT_EQ(cpp.size(), 12u);
    ASSERT_EQ(delphi.size(), 10u);
    EXPECT_EQ(cpp[0], c.Cpp);
    EXPECT_EQ(delphi[0], c.Delphi);

    const TStringList cppFixed = BuildCppSnippet(OpeningWindow);
    const TStringList delphiFixed = BuildDelphiSnippet(OpeningWindow);
    EXPECT_TRUE(std::equal(cpp.begin() + 1, cpp.end(), cppFixed.begin() + 1));
    EXPECT_TRUE(std::equal(delphi.begin() + 1, delphi.end(), delphiFixed.begin() + 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, CallLine, ::testing::ValuesIn(CallLineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// What each language writes inside a literal, one byte at a time.
std::string CppLiteral(std::string_view text)
{
    std::string literal;
    for (char c : text) {
        switch (c) {
        case '"': literal += "\\\""; break;
        case '\\': literal += "\\\\"; break;
        case '\r': literal += "\\r"; break;
        case '\n': literal += "\\n"; break;
        default: literal += c;
        }
    }
    return literal;
}

std::string DelphiLiteral(std::string_view text)
{
    std::string literal;
    for (char c : text) {
        switch (c) {
        case '\'': literal += "''"; break;
        case '\r': literal += "'+#13+'"; break;
        case '\n': literal += "'+#10+'"; break;
        case '\x1A': literal += "'+#26+'"; break;
        default: literal += c;
        }
    }
    return literal;
}

// The call lines for a message (its lines joined by line feeds) and a caption.
std::string CppCall(std::string_view message, std::string_view caption)
{
    return "int Me = Application->MessageBox(\"" + CppLiteral(message) + "\",\"" + CppLiteral(caption) + "\",64);";
}

std::string DelphiCall(std::string_view message, std::string_view caption)
{
    return "case (Application.MessageBox('" + DelphiLiteral(message) + "','" + DelphiLiteral(caption) + "',64)) of";
}

TEST(Snippets, EveryByteFromOneTo255PassesThroughOrIsEscapedByTheRule)
{
    std::string all;
    for (int b = 1; b <= 255; ++b)
        all.push_back(static_cast<char>(b));
    std::string line = all;  // the message is split at line breaks, so a line holds none
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });

    const TBoxRequest request{{line, line}, all, 64};
    EXPECT_EQ(BuildCppSnippet(request)[0], CppCall(line + '\n' + line, all));
    EXPECT_EQ(BuildDelphiSnippet(request)[0], DelphiCall(line + '\n' + line, all));
}

// The generators test text eight bytes, and four times eight, at a time: one
// or two special bytes at every place in texts of every length up to well
// past two such stretches, among plain bytes and among bytes that differ from
// a special byte only in the high bit.
TEST(Snippets, SpecialBytesAtEveryPlaceOfShortAndLongTexts)
{
    const std::string specials = "\"\\'\r\n\x1A";
    for (char filler : {'a', '\xA2', '\x8A'}) {  // '"' and LF with the high bit set
        for (std::size_t length = 1; length <= 80; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                for (char special : specials) {
                    std::string caption(length, filler);
                    caption[at] = special;
                    if (at + 9 < length)
                        caption[at + 9] = specials[(at + length) % specials.size()];
                    std::string line = caption;
                    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
                    const TBoxRequest request{{line}, caption, 64};
                    ASSERT_EQ(BuildCppSnippet(request)[0], CppCall(line, caption)) << length << " " << at;
                    ASSERT_EQ(BuildDelphiSnippet(request)[0], DelphiCall(line, caption)) << length << " " << at;
                }
            }
        }
    }
}

// Thousands of bytes that each become the longest escape, alone and mixed
// with plain and other special bytes: the output grows up to seven times the
// text.
TEST(Snippets, LongRunsOfSpecialBytes)
{
    const std::string runs[] = {
        std::string(5000, '\x1A'), std::string(5000, '\r'), std::string(5000, '\n'),
        std::string(5000, '"'),    std::string(5000, '\''), std::string(5000, '\\'),
    };
    std::string mixed;
    for (int i = 0; i < 5000; ++i)
        mixed += "\x1A\r\n\"'\\ab"[i * 7 % 8];
    for (const std::string& caption : {runs[0], runs[1], runs[2], runs[3], runs[4], runs[5], mixed}) {
        std::string line = caption;
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        const TBoxRequest request{{line, line}, caption, 64};
        EXPECT_EQ(BuildCppSnippet(request)[0], CppCall(line + '\n' + line, caption));
        EXPECT_EQ(BuildDelphiSnippet(request)[0], DelphiCall(line + '\n' + line, caption));
    }
}

TEST(Snippets, NoLimitOnLineLengthOrLineCount)
{
    TBoxRequest request{TStringList(100000, "ab\"'"), "c", 64};
    request.Lines.push_back(std::string(1000000, 'x'));
    std::string cppMessage, delphiMessage;
    for (int i = 0; i < 100000; ++i) {
        cppMessage += "ab\\\"'\\n";
        delphiMessage += "ab\"''" "'+#10+'";
    }
    cppMessage += std::string(1000000, 'x');
    delphiMessage += std::string(1000000, 'x');
    EXPECT_EQ(BuildCppSnippet(request)[0], "int Me = Application->MessageBox(\"" + cppMessage + "\",\"c\",64);");
    EXPECT_EQ(BuildDelphiSnippet(request)[0], "case (Application.MessageBox('" + delphiMessage + "','c',64)) of");
}

}  // namespace
