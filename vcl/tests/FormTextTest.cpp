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
    EXPECT_EQ(form.Properties[0].Value, TFormValue(std::string("It's joined\r\nx")));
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
    EXPECT_EQ(memo.Properties.at(0).Value, TFormValue(TFormStringList{{"You can", "many \"LINES\"", ""}}));
    EXPECT_EQ(form.Children[1].Properties.at(0).Value, TFormValue(TFormIdentifier{"Button1Click"}));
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
        {"object Form1: TForm1\n  Code = #300\nend\n", "character code"},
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
