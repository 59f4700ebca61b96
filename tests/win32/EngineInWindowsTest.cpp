// The engine's output seen from inside a Windows process: the same bytes as
// on the host, with the ANSI code page the program's text assumes.
#include "Settings.h"
#include "Snippets.h"

#include <windows.h>

#include <gtest/gtest.h>

TEST(WindowsProcess, AnsiCodePageIsWindows1252)
{
    EXPECT_EQ(GetACP(), 1252u);
}

TEST(WindowsProcess, SnippetsCarryTheSingleByteAccentAndTheRequest)
{
    const TBoxRequest request{{"You can", "write", "many \"LINES\""}, "My title",
                              ComposeBoxStyle(TBoxIcon::biQuestion, TGridCell{TButtonSet::bsYesNo, TDefaultButton::dbSecond})};
    const TStringList cpp = BuildCppSnippet(request);
    ASSERT_EQ(cpp.size(), 12u);
    EXPECT_EQ(cpp[0], "int Me = Application->MessageBox(\"You can\\nwrite\\nmany \\\"LINES\\\"\",\"My title\",292);");
    EXPECT_EQ(cpp[6], "  case 4 :   break; // R\xE9" "essayer");
    // Lower-casing through the ANSI code page proves the byte is e-acute there.
    char upper[] = "\xC9";
    CharLowerA(upper);
    EXPECT_EQ(cpp[6][24], upper[0]);

    const TStringList delphi = BuildDelphiSnippet(request);
    ASSERT_EQ(delphi.size(), 10u);
    EXPECT_EQ(delphi[0], "case (Application.MessageBox('You can'+#10+'write'+#10+'many \"LINES\"','My title',292)) of");
    EXPECT_EQ(delphi.back(), "// " + std::string(ContactAddress));
}
