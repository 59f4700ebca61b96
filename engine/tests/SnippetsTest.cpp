#include "Settings.h"
#include "Snippets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <string_view>
#include <vector>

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
    // No trigraph can form in C++: the second of two question marks is
    // written "\?"; Delphi has none.
    {"QuestionPairsBrokenInCppOnly", {"What?" "?/", "Error?" "?!", "?" "?" "?= ?.?"}, "?" "?'", 64,
     R"(int Me = Application->MessageBox("What?\?/\nError?\?!\n?\?\?= ?.?","?\?'",64);)",
     "case (Application.MessageBox('What?" "?/'+#10+'Error?" "?!'+#10+'?" "?" "?= ?.?','?" "?''',64)) of"},
    {"QuestionPairAcrossALineBreakIsNoPair", {"a?", "?b"}, "?", 64,
     R"(int Me = Application->MessageBox("a?\n?b","?",64);)",
     "case (Application.MessageBox('a?'+#10+'?b','?',64)) of"},
    // Delphi's literals hold 255 characters at most: a longer one goes on
    // in another, joined by '+'. An apostrophe, written twice, is one.
    {"DelphiLiteralOf255Whole", {std::string(255, 'a')}, "My title", 64,
     "int Me = Application->MessageBox(\"" + std::string(255, 'a') + "\",\"My title\",64);",
     "case (Application.MessageBox('" + std::string(255, 'a') + "','My title',64)) of"},
    {"DelphiLiteralOf256CutAfter255", {std::string(256, 'a')}, "My title", 64,
     "int Me = Application->MessageBox(\"" + std::string(256, 'a') + "\",\"My title\",64);",
     "case (Application.MessageBox('" + std::string(255, 'a') + "'+'a','My title',64)) of"},
    {"DelphiApostropheCountsOnce", {std::string(254, 'a') + "'"}, "My title", 64,
     "int Me = Application->MessageBox(\"" + std::string(254, 'a') + "'\",\"My title\",64);",
     "case (Application.MessageBox('" + std::string(254, 'a') + "''','My title',64)) of"},
    {"DelphiCutBeforeADoubledApostrophe", {std::string(255, 'a') + "'b"}, "My title", 64,
     "int Me = Application->MessageBox(\"" + std::string(255, 'a') + "'b\",\"My title\",64);",
     "case (Application.MessageBox('" + std::string(255, 'a') + "'+'''b','My title',64)) of"},
    {"DelphiEachMessageLineItsOwnLiteral", {std::string(255, 'a'), std::string(255, 'b')}, "My title", 64,
     "int Me = Application->MessageBox(\"" + std::string(255, 'a') + "\\n" + std::string(255, 'b') +
         "\",\"My title\",64);",
     "case (Application.MessageBox('" + std::string(255, 'a') + "'+#10+'" + std::string(255, 'b') +
         "','My title',64)) of"},
    {"DelphiLongLineInThreePieces", {std::string(600, 'x')}, std::string(256, 'c'), 64,
     "int Me = Application->MessageBox(\"" + std::string(600, 'x') + "\",\"" + std::string(256, 'c') + "\",64);",
     "case (Application.MessageBox('" + std::string(255, 'x') + "'+'" + std::string(255, 'x') + "'+'" +
         std::string(90, 'x') + "','" + std::string(255, 'c') + "'+'c',64)) of"},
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

// Delphi's source lines hold 1023 characters at most: a longer call is
// broken after a '+' or a ',', each line taking as much as fits.
struct DelphiLinesCase {
    const char* Name;
    TStringList Lines;
    std::string Caption;
    TStringList Call;
};

const std::string M200(200, 'm');
const std::string Join = "'+#10+'";
const std::string Opening = "case (Application.MessageBox('";

const DelphiLinesCase DelphiLinesCases[] = {
    {"CallOf1023CharactersStaysWhole", {M200, M200, M200, M200}, std::string(160, 'c'),
     {Opening + M200 + Join + M200 + Join + M200 + Join + M200 + "','" + std::string(160, 'c') + "',64)) of"}},
    {"CallOf1024CharactersIsBroken", {M200, M200, M200, M200}, std::string(161, 'c'),
     {Opening + M200 + Join + M200 + Join + M200 + Join + M200 + "','" + std::string(161, 'c') + "',", "  64)) of"}},
    {"BrokenAsLateAsEachLineAllows",
     {std::string(250, '1'), std::string(250, '2'), std::string(250, '3'), std::string(250, '4'), std::string(250, '5')},
     "c",
     {Opening + std::string(250, '1') + Join + std::string(250, '2') + Join + std::string(250, '3') + "'+#10+",
      "  '" + std::string(250, '4') + Join + std::string(250, '5') + "','c',64)) of"}},
};

void PrintTo(const DelphiLinesCase& c, std::ostream* out)
{
    *out << c.Name;
}

class DelphiLines : public ::testing::TestWithParam<DelphiLinesCase> {};

TEST_P(DelphiLines, StayWithinDelphisLineLimit)
{
    const DelphiLinesCase& c = GetParam();
    const TStringList snippet = BuildDelphiSnippet({c.Lines, c.Caption, 64});
    ASSERT_EQ(snippet.size(), c.Call.size() + 9);
    EXPECT_EQ(TStringList(snippet.begin(), snippet.begin() + static_cast<std::ptrdiff_t>(c.Call.size())), c.Call);
    for (const std::string& line : snippet)
        EXPECT_LE(line.size(), 1023u);
    const TStringList fixed = BuildDelphiSnippet(OpeningWindow);
    EXPECT_TRUE(std::equal(snippet.end() - 9, snippet.end(), fixed.end() - 9));
}

INSTANTIATE_TEST_SUITE_P(Cases, DelphiLines, ::testing::ValuesIn(DelphiLinesCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// What each language writes inside a literal, one byte at a time.
std::string CppLiteral(std::string_view text)
{
    std::string literal;
    char previous = '\0';
    for (char c : text) {
        const char before = std::exchange(previous, c);
        switch (c) {
        case '?': literal += before == '?' ? "\\?" : "?"; break;
        case '"': literal += "\\\""; break;
        case '\\': literal += "\\\\"; break;
        case '\r': literal += "\\r"; break;
        case '\n': literal += "\\n"; break;
        default: literal += c;
        }
    }
    return literal;
}

// Delphi's call lines by the rule, one character at a time: each literal
// holds at most 255 characters (an apostrophe, written twice, is one), a
// longer one goes on in another joined by '+'; a call of more than 1023
// characters is broken after a '+' or a ',', each line taking as much as
// keeps it within 1023, the lines after the first indented by two spaces.
TStringList DelphiCallLines(std::string_view message, std::string_view caption)
{
    std::vector<std::string> chunks;  // each ends where the call may be broken
    std::string chunk = "case (Application.MessageBox(";
    auto literals = [&](std::string_view text) {
        std::string literal = "'";
        std::size_t count = 0;
        auto close = [&](std::string_view after) {
            chunks.push_back(chunk + literal + "'+");
            chunk = after;
            literal = "'";
            count = 0;
        };
        for (char c : text) {
            if (c == '\r' || c == '\n' || c == '\x1A') {
                close(c == '\r' ? "#13+" : c == '\n' ? "#10+" : "#26+");
                chunks.push_back(chunk);
                chunk.clear();
                continue;
            }
            if (count == 255)
                close("");
            literal += c == '\'' ? std::string("''") : std::string(1, c);
            ++count;
        }
        chunks.push_back(chunk + literal + "',");
        chunk.clear();
    };
    literals(message);
    literals(caption);
    chunks.push_back("64)) of");

    std::string whole;
    for (const std::string& piece : chunks)
        whole += piece;
    if (whole.size() <= 1023)
        return {whole};
    TStringList lines(1);
    for (const std::string& piece : chunks) {
        if (lines.back().size() + piece.size() > 1023)
            lines.push_back("  ");
        lines.back() += piece;
    }
    return lines;
}

// The call lines of a Delphi snippet: all but the nine fixed lines after them.
TStringList DelphiCallOf(const TStringList& snippet)
{
    EXPECT_GT(snippet.size(), 9u);
    return TStringList(snippet.begin(), snippet.end() - 9);
}

// The call lines for a message (its lines joined by line feeds) and a caption.
std::string CppCall(std::string_view message, std::string_view caption)
{
    return "int Me = Application->MessageBox(\"" + CppLiteral(message) + "\",\"" + CppLiteral(caption) + "\",64);";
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
    EXPECT_EQ(DelphiCallOf(BuildDelphiSnippet(request)), DelphiCallLines(line + '\n' + line, all));
}

// The generators test text eight bytes, and four times eight, at a time: one
// or two special bytes at every place in texts of every length up to well
// past two such stretches, among plain bytes, among bytes that differ from
// a special byte only in the high bit, and among question marks, each of
// which C++ writes "\?" after another.
TEST(Snippets, SpecialBytesAtEveryPlaceOfShortAndLongTexts)
{
    const std::string specials = "\"\\'\r\n\x1A?";
    for (char filler : {'a', '\xA2', '\x8A', '?'}) {  // '"' and LF with the high bit set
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
                    ASSERT_EQ(DelphiCallOf(BuildDelphiSnippet(request)), DelphiCallLines(line, caption))
                        << length << " " << at;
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
        std::string(5000, '?'),
    };
    std::string mixed;
    for (int i = 0; i < 5000; ++i)
        mixed += "\x1A\r\n\"'\\a?"[i * 7 % 8];
    for (const std::string& caption : {runs[0], runs[1], runs[2], runs[3], runs[4], runs[5], runs[6], mixed}) {
        std::string line = caption;
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        const TBoxRequest request{{line, line}, caption, 64};
        EXPECT_EQ(BuildCppSnippet(request)[0], CppCall(line + '\n' + line, caption));
        EXPECT_EQ(DelphiCallOf(BuildDelphiSnippet(request)), DelphiCallLines(line + '\n' + line, caption));
    }
}

// No limit on the message's length or its count of lines: the C++ call
// stays on one line, the Delphi one is cut and broken by Delphi's limits.
TEST(Snippets, NoLimitOnMessageLengthOrLineCount)
{
    TBoxRequest request{TStringList(100000, "ab\"'"), "c", 64};
    request.Lines.push_back(std::string(1000000, 'x'));
    std::string cppMessage, message;
    for (int i = 0; i < 100000; ++i) {
        cppMessage += "ab\\\"'\\n";
        message += "ab\"'\n";
    }
    cppMessage += std::string(1000000, 'x');
    message += std::string(1000000, 'x');
    EXPECT_EQ(BuildCppSnippet(request)[0], "int Me = Application->MessageBox(\"" + cppMessage + "\",\"c\",64);");
    EXPECT_EQ(DelphiCallOf(BuildDelphiSnippet(request)), DelphiCallLines(message, "c"));
}

}  // namespace
