#include "Classes.h"
#include "FormText.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseFormText, ReadsEveryKindOfValueAndNestedObjects)
{
    const TFormObject form = ParseFormText(R"(object Form1: TForm1
  Caption = 'It''s ' +
    'joined'#13#10'x'
  ClientWidth = 529
  Font.Height = -11
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Font.Style = []
  ActiveControl =
    Memo1
  object GroupBox1: TGroupBox
    object Memo1: TMemo
      Lines.Strings = (
        'You can'
        'many "LINES"'
        '')
    end
  end
  object Button1: TButton
    OnClick = Button1Click
  end
end
)");
    EXPECT_EQ(form.Name, "Form1");
    EXPECT_EQ(form.ClassName, "TForm1");
    ASSERT_EQ(form.Properties.size(), 7u);
    EXPECT_EQ(form.Properties[0].Name, "Caption");
    EXPECT_EQ(form.Properties[0].Value, TFormValue(TFormString(L"It's joined\r\nx")));
    EXPECT_EQ(form.Properties[1].Value, TFormValue(std::int64_t{529}));
    EXPECT_EQ(form.Properties[2].Name, "Font.Height");
    EXPECT_EQ(form.Properties[2].Value, TFormValue(std::int64_t{-11}));
    EXPECT_EQ(form.Properties[3].Value, TFormValue(TFormIdentifier{"bsSingle"}));
    EXPECT_EQ(form.Properties[4].Value, TFormValue(TFormSet{{"biSystemMenu", "biMinimize"}}));
    EXPECT_EQ(form.Properties[5].Value, TFormValue(TFormSet{}));
    // A value may stand on the line after its name; the property's line is the name's.
    EXPECT_EQ(form.Properties[6].Value, TFormValue(TFormIdentifier{"Memo1"}));
    EXPECT_EQ(form.Properties[6].Line, 9);

    ASSERT_EQ(form.Children.size(), 2u);
    const TFormObject& memo = form.Children[0].Children.at(0);
    EXPECT_EQ(memo.Name, "Memo1");
    EXPECT_EQ(memo.Properties.at(0).Value, TFormValue(TFormStringList{{L"You can", L"many \"LINES\"", L""}}));
    EXPECT_EQ(form.Children[1].Properties.at(0).Value, TFormValue(TFormIdentifier{"Button1Click"}));
}

// Strings are UTF-16: #nnn is one code unit (the class library writes every
// character outside ASCII so), a quoted run is read as UTF-8.
TEST(ParseFormText, StringsAreUtf16FromCodesAndFromUtf8Runs)
{
    struct Case {
        const char* Value;
        std::wstring Text;
    };
    const Case cases[] = {
        {"'Caf'#233", L"Caf\x00E9"},
        {"#1055#1088#1080#1074#1077#1090", L"\x041F\x0440\x0438\x0432\x0435\x0442"},
        {"#28450#23383", L"\x6F22\x5B57"},
        {"#55357#56832", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}},  // a surrogate pair, as written
        {"'\xD0\x9F\xD1\x80'", L"\x041F\x0440"},                         // UTF-8 in the quotes
        {"'\xF0\x9F\x98\x80'", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}},
        {"'a'#0'b'", std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        const TFormObject form = ParseFormText(std::string("object F: TF\n  Caption = ") + c.Value + "\nend\n");
        EXPECT_EQ(form.Properties.at(0).Value, TFormValue(c.Text)) << c.Value;
    }
}

TEST(ParseFormText, MalformedTextsAreReadErrorsNamingTheLine)
{
    struct Case {
        const char* Text;
        const char* Says;
    };
    const Case cases[] = {
        {"object Form1: TForm1\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        // A value left out is reported on its property's line, whatever follows.
        {"object Form1: TForm1\n  Left = \nend\n", "line 2: value expected for Left"},
        {"object Form1: TForm1\n  Left =\n  Top = 8\nend\n", "line 2: value expected for Left"},
        {"object Form1: TForm1\n  Left =\n  object A: TButton\n  end\nend\n", "line 2: value expected for Left"},
        {"object Form1: TForm1\n  Left =", "line 2: value expected for Left"},
        {"object Form1: TForm1\n  Data = {0A}\nend\n", "line 2: value expected for Data"},
        {"object Form1: TForm1\n  Left 8\nend\n", "line 2: '=' expected"},
        {"object Form1: TForm1\n  object A: TButton\n  end\n", "'end' expected"},
        {"object Form1 TForm1\nend\n", "':' expected"},
        {"object Form1: TForm1\n  Code = #65536\nend\n", "character code"},
        {"object Form1: TForm1\n  Caption = 'caf\xE9'\nend\n", "line 2: a string is not UTF-8 text"},
        {"object Form1: TForm1\nend\nobject Form2: TForm2\nend\n", "after the end"},
        {"", "'object' expected"},
    };
    for (const Case& c : cases) {
        try {
            ParseFormText(c.Text);
            ADD_FAILURE() << "no error for: " << c.Text;
        } catch (const EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        }
    }
}

TEST(SplitTerminatedLines, CrLfBareCrAndBareLfEachEndALineAndTheFinalBreakAddsNone)
{
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"You can\r\nwrite\r\nmany \"LINES\"\r\n", {"You can", "write", "many \"LINES\""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r", {"a"}},
        {std::string(10000, 'x') + "\r\ny", {std::string(10000, 'x'), "y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTerminatedLines(c.Text), c.Lines) << testing::PrintToString(c.Text);
}

}  // namespace
