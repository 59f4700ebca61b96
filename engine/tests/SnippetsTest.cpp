#include "Settings.h"
#include "Snippets.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(Snippets, EveryByteFromOneTo255PassesThroughOrIsEscapedByTheRule)
{
    std::string all;
    for (int b = 1; b <= 255; ++b)
        if (b != '\r' && b != '\n')
            all.push_back(static_cast<char>(b));
    const TBoxRequest request{{all}, all, 64};

    std::string cppText, delphiText;
    for (char c : all) {
        if (c == '"' || c == '\\')
            cppText.push_back('\\');
        cppText.push_back(c);
        if (c == '\'')
            delphiText.push_back('\'');
        delphiText.push_back(c);
    }
    EXPECT_EQ(BuildCppSnippet(request)[0],
              "int Me = Application->MessageBox(\"" + cppText + "\",\"" + cppText + "\",64);");
    EXPECT_EQ(BuildDelphiSnippet(request)[0],
              "case (Application.MessageBox('" + delphiText + "','" + delphiText + "',64)) of");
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
