// The four code forms of a composed task dialog. Every literal is escaped by
// the Unicode message-box forms' own routines (Snippets.h) and cut into
// pieces of a line each, so that no source line and no literal grows past
// what the strictest compilers take (Delphi: 255 elements in a literal).
#include "Snippets.h"
#include "TaskDialog.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string Cat(std::initializer_list<std::string_view> Pieces)
{
    std::string text;
    for (std::string_view piece : Pieces)
        text.append(piece);
    return text;
}

void Require(const TTaskDialogDesign& Design)
{
    const std::vector<TTaskDialogProblem> problems = ValidateTaskDialog(Design);
    if (!problems.empty())
        throw std::invalid_argument(problems.front().Message);
}

// How a language writes a literal and joins two pieces of one.
struct TLiteralForm {
    std::string_view Open, Close, Join;
    std::string (*Escape)(std::u16string_view);
};

constexpr TLiteralForm CLiteral{"L\"", "\"", "", WideCLiteralText};
constexpr TLiteralForm CSharpLiteral{"\"", "\"", " +", CSharpLiteralText};
constexpr TLiteralForm DelphiLiteral{"'", "'", " +", DelphiUnicodeLiteralText};

// The text in pieces: one after each line feed and every 60 units, never
// between the two halves of a surrogate pair.
std::vector<std::u16string_view> Pieces(std::u16string_view Text)
{
    constexpr std::size_t Most = 60;
    std::vector<std::u16string_view> pieces;
    while (Text.size() > 0) {
        std::size_t end = std::min(Text.size(), Most);
        const std::size_t lineFeed = Text.substr(0, end).find(u'\n');
        if (lineFeed != std::u16string_view::npos)
            end = lineFeed + 1;
        else if (end < Text.size() && Text[end - 1] >= 0xD800 && Text[end - 1] <= 0xDBFF && end > 1)
            --end;
        pieces.push_back(Text.substr(0, end));
        Text.remove_prefix(end);
    }
    if (pieces.empty())
        pieces.push_back(Text);
    return pieces;
}

// Head, the literal, tail: one line, or one per piece with the later ones
// indented by Continued.
void AppendLiteral(std::vector<std::string>& Lines, std::string_view Head, std::u16string_view Text,
                   const TLiteralForm& Form, std::string_view Tail, std::string_view Continued)
{
    const std::vector<std::u16string_view> pieces = Pieces(Text);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        Lines.push_back(Cat({i == 0 ? Head : Continued, Form.Open, Form.Escape(pieces[i]), Form.Close,
                             last ? Tail : Form.Join}));
    }
}

bool NeedsCallback(const TTaskDialogDesign& Design)
{
    return Design.EnableLinks || Design.TimeoutSeconds != 0;
}

// The IDs the dialog can return, in the order of its buttons: custom ones,
// then common ones, then IDCANCEL for Escape and the close box where that
// closes it without a Cancel button.
std::vector<int> ResultIds(const TTaskDialogDesign& Design)
{
    std::vector<int> ids;
    for (std::size_t i = 0; i < Design.CustomButtons.size(); ++i)
        ids.push_back(CustomButtonId(i));
    for (TCommonButton button : AllCommonButtons)
        if (Has(Design.CommonButtons, button))
            ids.push_back(CommonButtonId(button));
    if (Design.AllowCancellation && !Has(Design.CommonButtons, TCommonButton::Cancel))
        ids.push_back(CommonButtonId(TCommonButton::Cancel));
    return ids;
}

std::string Number(long long Value)
{
    return std::to_string(Value);
}

// ------------------------------------------------------------------ Win32

std::string_view Win32Icon(TTaskIcon Icon)
{
    switch (Icon) {
    case TTaskIcon::Information: return "TD_INFORMATION_ICON";
    case TTaskIcon::Warning: return "TD_WARNING_ICON";
    case TTaskIcon::Error: return "TD_ERROR_ICON";
    case TTaskIcon::Shield: return "TD_SHIELD_ICON";
    case TTaskIcon::None: break;
    }
    return "NULL";
}

struct TFlagName {
    unsigned Flag;
    std::string_view Win32, Delphi;
};

constexpr TFlagName FlagNames[] = {
    {0x0001, "TDF_ENABLE_HYPERLINKS", "tfEnableHyperlinks"},
    {0x0008, "TDF_ALLOW_DIALOG_CANCELLATION", "tfAllowDialogCancellation"},
    {0x0010, "TDF_USE_COMMAND_LINKS", "tfUseCommandLinks"},
    {0x0020, "TDF_USE_COMMAND_LINKS_NO_ICON", "tfUseCommandLinksNoIcon"},
    {0x0040, "TDF_EXPAND_FOOTER_AREA", "tfExpandFooterArea"},
    {0x0080, "TDF_EXPANDED_BY_DEFAULT", "tfExpandedByDefault"},
    {0x0100, "TDF_VERIFICATION_FLAG_CHECKED", "tfVerificationFlagChecked"},
    {0x0800, "TDF_CALLBACK_TIMER", "tfCallbackTimer"},
    {0x2000, "TDF_RTL_LAYOUT", "tfRtlLayout"},
    {0x4000, "TDF_NO_DEFAULT_RADIO_BUTTON", "tfNoDefaultRadioButton"},
};

struct TCommonButtonName {
    TCommonButton Button;
    std::string_view Win32, Delphi, ModalResult, CSharp, CSharpVariable;
};

constexpr TCommonButtonName CommonButtonNames[] = {
    {TCommonButton::Ok, "TDCBF_OK_BUTTON", "tcbOk", "mrOk", "TaskDialogButton.OK", "buttonOK"},
    {TCommonButton::Yes, "TDCBF_YES_BUTTON", "tcbYes", "mrYes", "TaskDialogButton.Yes", "buttonYes"},
    {TCommonButton::No, "TDCBF_NO_BUTTON", "tcbNo", "mrNo", "TaskDialogButton.No", "buttonNo"},
    {TCommonButton::Cancel, "TDCBF_CANCEL_BUTTON", "tcbCancel", "mrCancel", "TaskDialogButton.Cancel", "buttonCancel"},
    {TCommonButton::Retry, "TDCBF_RETRY_BUTTON", "tcbRetry", "mrRetry", "TaskDialogButton.Retry", "buttonRetry"},
    {TCommonButton::Close, "TDCBF_CLOSE_BUTTON", "tcbClose", "mrClose", "TaskDialogButton.Close", "buttonClose"},
};

const TCommonButtonName& CommonNameOfId(int Id)
{
    for (const TCommonButtonName& name : CommonButtonNames)
        if (CommonButtonId(name.Button) == Id)
            return name;
    throw std::invalid_argument("no common button with the ID " + Number(Id));
}

std::string Joined(const std::vector<std::string_view>& Names, std::string_view Separator, std::string_view None)
{
    if (Names.empty())
        return std::string(None);
    std::string text;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (i != 0)
            text.append(Separator);
        text.append(Names[i]);
    }
    return text;
}

std::vector<std::string_view> FlagList(const TTaskDialogDesign& Design, bool Delphi)
{
    const unsigned flags = TaskDialogFlags(Design);
    std::vector<std::string_view> names;
    for (const TFlagName& name : FlagNames)
        if ((flags & name.Flag) != 0)
            names.push_back(Delphi ? name.Delphi : name.Win32);
    return names;
}

std::vector<std::string_view> CommonButtonList(const TTaskDialogDesign& Design, bool Delphi)
{
    std::vector<std::string_view> names;
    for (const TCommonButtonName& name : CommonButtonNames)
        if (Has(Design.CommonButtons, name.Button))
            names.push_back(Delphi ? name.Delphi : name.Win32);
    return names;
}

void AppendEnum(TCodeLines& Lines, const std::vector<std::string>& Names, int FirstId)
{
    if (Names.empty())
        return;
    std::string line = "enum {";
    for (std::size_t i = 0; i < Names.size(); ++i)
        line += Cat({i == 0 ? " " : ", ", Names[i], " = ", Number(FirstId + static_cast<int>(i))});
    Lines.push_back(line + " };");
}

}  // namespace

TCodeLines BuildTaskDialogWin32Snippet(const TTaskDialogDesign& d)
{
    Require(d);
    const std::vector<std::string> buttonNames = CustomButtonNames(d);
    const std::vector<std::string> radioNames = RadioButtonNames(d);
    TCodeLines lines{
        "/* What the program needs: Common Controls 6 in its manifest (without it",
        "   TaskDialogIndirect is not found, or fails) and comctl32 linked.",
        "   MSVC: in one source file",
        "     #pragma comment(linker, \"\\\"/manifestdependency:type='win32' "
        "name='Microsoft.Windows.Common-Controls' version='6.0.0.0' processorArchitecture='*' "
        "publicKeyToken='6595b64144ccf1df' language='*'\\\"\")",
        "     #pragma comment(lib, \"comctl32.lib\")",
        "   mingw-w64: a manifest naming Microsoft.Windows.Common-Controls 6.0.0.0",
        "   in the resource script,  1 24 \"app.manifest\"  and the link line",
        d.EnableLinks ? "     -lcomctl32 -lshell32  */" : "     -lcomctl32  */",
        "#include <windows.h>",
        "#include <commctrl.h>",
    };
    if (d.EnableLinks)
        lines.emplace_back("#include <shellapi.h>");
    if (d.TimeoutSeconds != 0)
        lines.emplace_back("#include <wchar.h>");
    lines.emplace_back("");
    AppendEnum(lines, buttonNames, FirstCustomButtonId);
    AppendEnum(lines, radioNames, FirstRadioButtonId);
    if (d.TimeoutSeconds != 0)
        lines.push_back(Cat({"enum { TIMEOUT_SECONDS = ", Number(d.TimeoutSeconds), " };"}));

    if (NeedsCallback(d)) {
        lines.emplace_back("");
        lines.emplace_back("static HRESULT CALLBACK TaskDialogCallback(HWND dialog, UINT notification, WPARAM wParam,");
        lines.emplace_back("                                           LPARAM lParam, LONG_PTR refData)");
        lines.emplace_back("{");
        lines.emplace_back("    (void)refData;");
        if (d.TimeoutSeconds == 0)
            lines.emplace_back("    (void)wParam;");
        if (!d.EnableLinks)
            lines.emplace_back("    (void)lParam;");
        lines.emplace_back("    switch (notification) {");
        if (d.EnableLinks) {
            lines.emplace_back("    case TDN_HYPERLINK_CLICKED: /* lParam: the link's href */");
            lines.emplace_back("        ShellExecuteW(dialog, L\"open\", (LPCWSTR)lParam, NULL, NULL, SW_SHOWNORMAL);");
            lines.emplace_back("        break;");
        }
        if (d.TimeoutSeconds != 0) {
            lines.emplace_back("    case TDN_TIMER: { /* about every 200 ms; wParam: ms since the dialog was shown */");
            AppendLiteral(lines, "        static const WCHAR countdown[] = ", CountdownPrefix(d), CLiteral, ";",
                          "            ");
            lines.emplace_back("        const unsigned elapsed = (unsigned)(wParam / 1000);");
            lines.emplace_back("        if (elapsed >= TIMEOUT_SECONDS) {");
            lines.push_back(Cat({"            SendMessageW(dialog, TDM_CLICK_BUTTON, ", ButtonIdName(d, d.DefaultButton),
                                 ", 0);"}));
            lines.emplace_back("        } else {");
            lines.emplace_back("            WCHAR footer[sizeof countdown / sizeof countdown[0] + 16];");
            lines.emplace_back("            swprintf(footer, sizeof footer / sizeof footer[0], L\"%ls%u s\", countdown,");
            lines.emplace_back("                     TIMEOUT_SECONDS - elapsed);");
            lines.emplace_back("            SendMessageW(dialog, TDM_SET_ELEMENT_TEXT, TDE_FOOTER, (LPARAM)footer);");
            lines.emplace_back("        }");
            lines.emplace_back("        break;");
            lines.emplace_back("    }");
        }
        lines.emplace_back("    }");
        lines.emplace_back("    return S_OK;");
        lines.emplace_back("}");
    }

    lines.emplace_back("");
    lines.emplace_back("static void ShowTaskDialog(HWND owner)");
    lines.emplace_back("{");
    if (!d.CustomButtons.empty()) {
        lines.emplace_back("    static const TASKDIALOG_BUTTON buttons[] = {");
        for (std::size_t i = 0; i < d.CustomButtons.size(); ++i)
            AppendLiteral(lines, Cat({"        { ", buttonNames[i], ", "}), CustomButtonCaption(d, d.CustomButtons[i]), CLiteral,
                          " },", "          ");
        lines.emplace_back("    };");
    }
    if (!d.RadioButtons.empty()) {
        lines.emplace_back("    static const TASKDIALOG_BUTTON radioButtons[] = {");
        for (std::size_t i = 0; i < d.RadioButtons.size(); ++i)
            AppendLiteral(lines, Cat({"        { ", radioNames[i], ", "}), d.RadioButtons[i], CLiteral, " },",
                          "          ");
        lines.emplace_back("    };");
    }
    lines.emplace_back("    TASKDIALOGCONFIG config;");
    lines.emplace_back("    int button = 0;");
    if (!d.RadioButtons.empty())
        lines.emplace_back("    int radioButton = 0;");
    if (!d.VerificationText.empty())
        lines.emplace_back("    BOOL verificationChecked = FALSE;");
    lines.emplace_back("    HRESULT result;");
    lines.emplace_back("");
    lines.emplace_back("    ZeroMemory(&config, sizeof config);");
    lines.emplace_back("    config.cbSize = sizeof config;");
    lines.emplace_back("    config.hwndParent = owner;");
    lines.push_back(Cat({"    config.dwFlags = ", Joined(FlagList(d, false), " | ", "0"), ";"}));
    lines.push_back(Cat({"    config.dwCommonButtons = ", Joined(CommonButtonList(d, false), " | ", "0"), ";"}));
    AppendLiteral(lines, "    config.pszWindowTitle = ", d.WindowTitle, CLiteral, ";", "        ");
    if (d.MainIcon != TTaskIcon::None)
        lines.push_back(Cat({"    config.pszMainIcon = ", Win32Icon(d.MainIcon), ";"}));
    if (!d.MainInstruction.empty())
        AppendLiteral(lines, "    config.pszMainInstruction = ", d.MainInstruction, CLiteral, ";", "        ");
    if (!d.Content.empty())
        AppendLiteral(lines, "    config.pszContent = ", d.Content, CLiteral, ";", "        ");
    if (!d.CustomButtons.empty()) {
        lines.emplace_back("    config.cButtons = sizeof buttons / sizeof buttons[0];");
        lines.emplace_back("    config.pButtons = buttons;");
    }
    if (d.DefaultButton != 0)
        lines.push_back(Cat({"    config.nDefaultButton = ", ButtonIdName(d, d.DefaultButton), ";"}));
    if (!d.RadioButtons.empty()) {
        lines.emplace_back("    config.cRadioButtons = sizeof radioButtons / sizeof radioButtons[0];");
        lines.emplace_back("    config.pRadioButtons = radioButtons;");
        if (d.DefaultRadioButton >= 0)
            lines.push_back(Cat({"    config.nDefaultRadioButton = ", radioNames[static_cast<std::size_t>(d.DefaultRadioButton)],
                                 ";"}));
    }
    if (!d.VerificationText.empty())
        AppendLiteral(lines, "    config.pszVerificationText = ", d.VerificationText, CLiteral, ";", "        ");
    if (!d.ExpandedInformation.empty()) {
        AppendLiteral(lines, "    config.pszExpandedInformation = ", d.ExpandedInformation, CLiteral, ";", "        ");
        if (!d.ExpandedControlText.empty())
            AppendLiteral(lines, "    config.pszExpandedControlText = ", d.ExpandedControlText, CLiteral, ";",
                          "        ");
        if (!d.CollapsedControlText.empty())
            AppendLiteral(lines, "    config.pszCollapsedControlText = ", d.CollapsedControlText, CLiteral, ";",
                          "        ");
    }
    if (d.FooterIcon != TTaskIcon::None)
        lines.push_back(Cat({"    config.pszFooterIcon = ", Win32Icon(d.FooterIcon), ";"}));
    const std::u16string footer = FooterShown(d, d.TimeoutSeconds);
    if (!footer.empty())
        AppendLiteral(lines, "    config.pszFooter = ", footer, CLiteral, ";", "        ");
    if (NeedsCallback(d))
        lines.emplace_back("    config.pfCallback = TaskDialogCallback;");
    lines.emplace_back("");
    lines.push_back(Cat({"    result = TaskDialogIndirect(&config, &button, ", d.RadioButtons.empty() ? "NULL" : "&radioButton",
                         ", ", d.VerificationText.empty() ? "NULL" : "&verificationChecked", ");"}));
    lines.emplace_back("    if (FAILED(result))");
    lines.emplace_back("        return; /* E_OUTOFMEMORY, E_INVALIDARG or E_FAIL: the dialog was not shown */");
    lines.emplace_back("    switch (button) {");
    for (int id : ResultIds(d))
        lines.push_back(Cat({"    case ", ButtonIdName(d, id), ": break;"}));
    lines.emplace_back("    }");
    if (!d.RadioButtons.empty()) {
        lines.emplace_back("    switch (radioButton) {");
        for (const std::string& name : radioNames)
            lines.push_back(Cat({"    case ", name, ": break;"}));
        lines.emplace_back("    }");
    }
    if (!d.VerificationText.empty()) {
        lines.emplace_back("    if (verificationChecked) {");
        lines.emplace_back("    }");
    }
    lines.emplace_back("}");
    return lines;
}

// ------------------------------------------------------------------ Delphi and C++Builder

namespace {

std::string_view VclIcon(TTaskIcon Icon)
{
    switch (Icon) {
    case TTaskIcon::Information: return "tdiInformation";
    case TTaskIcon::Warning: return "tdiWarning";
    case TTaskIcon::Error: return "tdiError";
    case TTaskIcon::Shield: return "tdiShield";
    case TTaskIcon::None: break;
    }
    return "tdiNone";
}

// The class library's name of a button's result: mrOk... or the custom ID's.
std::string VclResultName(const TTaskDialogDesign& Design, int Id)
{
    if (Id < FirstCustomButtonId)
        return std::string(CommonNameOfId(Id).ModalResult);
    return ButtonIdName(Design, Id);
}

// The caption the class library's one expando caption shows.
const std::u16string& ExpandButtonCaption(const TTaskDialogDesign& Design)
{
    return Design.CollapsedControlText.empty() ? Design.ExpandedControlText : Design.CollapsedControlText;
}

}  // namespace

TCodeLines BuildTaskDialogDelphiSnippet(const TTaskDialogDesign& d)
{
    Require(d);
    const std::vector<std::string> buttonNames = CustomButtonNames(d);
    const std::vector<std::string> radioNames = RadioButtonNames(d);
    TCodeLines lines{
        "// Units: Vcl.Dialogs, Vcl.Controls, System.SysUtils, Winapi.Windows,",
        "// Winapi.ShellAPI, Winapi.CommCtrl (before XE2: Dialogs, Controls, SysUtils,",
        "// Windows, ShellAPI, CommCtrl). Declare in the form's class:",
        "//   procedure ShowTaskDialog;",
    };
    if (d.EnableLinks)
        lines.emplace_back("//   procedure TaskDialogHyperlinkClicked(Sender: TObject);");
    if (d.TimeoutSeconds != 0)
        lines.emplace_back("//   procedure TaskDialogTimer(Sender: TObject; TickCount: Cardinal; var Reset: Boolean);");
    if (d.EnableLinks) {
        lines.emplace_back("");
        lines.emplace_back("procedure TForm1.TaskDialogHyperlinkClicked(Sender: TObject);");
        lines.emplace_back("begin");
        lines.emplace_back("  ShellExecute(Handle, 'open', PChar((Sender as TTaskDialog).URL), nil, nil, SW_SHOWNORMAL);");
        lines.emplace_back("end;");
    }
    if (d.TimeoutSeconds != 0) {
        lines.emplace_back("");
        lines.emplace_back("// About every 200 ms; TickCount: ms since the dialog was shown.");
        lines.emplace_back("procedure TForm1.TaskDialogTimer(Sender: TObject; TickCount: Cardinal; var Reset: Boolean);");
        lines.emplace_back("const");
        lines.push_back(Cat({"  TimeoutSeconds = ", Number(d.TimeoutSeconds), ";"}));
        if (d.DefaultButton >= FirstCustomButtonId)
            lines.push_back(Cat({"  ", ButtonIdName(d, d.DefaultButton), " = ", Number(d.DefaultButton), ";"}));
        lines.emplace_back("var");
        lines.emplace_back("  Footer: string;");
        lines.emplace_back("begin");
        lines.emplace_back("  if TickCount div 1000 >= TimeoutSeconds then");
        lines.push_back(Cat({"    SendMessage((Sender as TTaskDialog).Handle, TDM_CLICK_BUTTON, ",
                             ButtonIdName(d, d.DefaultButton),
                             ", 0)"}));
        lines.emplace_back("  else");
        lines.emplace_back("  begin");
        AppendLiteral(lines, "    Footer := ", CountdownPrefix(d), DelphiLiteral, " +", "      ");
        lines.emplace_back("      IntToStr(TimeoutSeconds - TickCount div 1000) + ' s';");
        lines.emplace_back("    SendMessage((Sender as TTaskDialog).Handle, TDM_SET_ELEMENT_TEXT, TDE_FOOTER,");
        lines.emplace_back("      LPARAM(PChar(Footer)));");
        lines.emplace_back("  end;");
        lines.emplace_back("end;");
    }
    lines.emplace_back("");
    lines.emplace_back("procedure TForm1.ShowTaskDialog;");
    if (!buttonNames.empty()) {
        lines.emplace_back("const");
        for (std::size_t i = 0; i < buttonNames.size(); ++i)
            lines.push_back(Cat({"  ", buttonNames[i], " = ", Number(CustomButtonId(i)), ";"}));
    }
    lines.emplace_back("var");
    lines.emplace_back("  Dialog: TTaskDialog;");
    lines.emplace_back("  Button: TTaskDialogBaseButtonItem;");
    lines.emplace_back("begin");
    lines.emplace_back("  Dialog := TTaskDialog.Create(nil);");
    lines.emplace_back("  try");
    AppendLiteral(lines, "    Dialog.Caption := ", d.WindowTitle, DelphiLiteral, ";", "      ");
    AppendLiteral(lines, "    Dialog.Title := ", d.MainInstruction, DelphiLiteral, ";", "      ");
    AppendLiteral(lines, "    Dialog.Text := ", d.Content, DelphiLiteral, ";", "      ");
    lines.push_back(Cat({"    Dialog.MainIcon := ", VclIcon(d.MainIcon), ";"}));
    lines.push_back(Cat({"    Dialog.CommonButtons := [", Joined(CommonButtonList(d, true), ", ", ""), "];"}));
    if (d.DefaultButton != 0 && d.DefaultButton < FirstCustomButtonId)
        lines.push_back(Cat({"    Dialog.DefaultButton := ", CommonNameOfId(d.DefaultButton).Delphi, ";"}));
    lines.push_back(Cat({"    Dialog.Flags := [", Joined(FlagList(d, true), ", ", ""), "];"}));
    for (std::size_t i = 0; i < d.CustomButtons.size(); ++i) {
        const TCustomButton& button = d.CustomButtons[i];
        lines.emplace_back("    Button := Dialog.Buttons.Add;");
        AppendLiteral(lines, "    Button.Caption := ", button.Text, DelphiLiteral, ";", "      ");
        if (!button.Note.empty())
            AppendLiteral(lines, "    TTaskDialogButtonItem(Button).CommandLinkHint := ", button.Note, DelphiLiteral, ";",
                          "      ");
        lines.push_back(Cat({"    Button.ModalResult := ", buttonNames[i], ";"}));
        if (CustomButtonId(i) == d.DefaultButton)
            lines.emplace_back("    Button.Default := True;");
    }
    for (std::size_t i = 0; i < d.RadioButtons.size(); ++i) {
        lines.emplace_back("    Button := Dialog.RadioButtons.Add;");
        AppendLiteral(lines, "    Button.Caption := ", d.RadioButtons[i], DelphiLiteral, ";", "      ");
        if (static_cast<int>(i) == d.DefaultRadioButton)
            lines.emplace_back("    Button.Default := True;");
    }
    if (!d.VerificationText.empty())
        AppendLiteral(lines, "    Dialog.VerificationText := ", d.VerificationText, DelphiLiteral, ";", "      ");
    if (!d.ExpandedInformation.empty()) {
        AppendLiteral(lines, "    Dialog.ExpandedText := ", d.ExpandedInformation, DelphiLiteral, ";", "      ");
        if (!ExpandButtonCaption(d).empty()) {
            lines.emplace_back("    // The class shows one caption, folded and unfolded.");
            AppendLiteral(lines, "    Dialog.ExpandButtonCaption := ", ExpandButtonCaption(d), DelphiLiteral, ";",
                          "      ");
        }
    }
    AppendLiteral(lines, "    Dialog.FooterText := ", FooterShown(d, d.TimeoutSeconds), DelphiLiteral, ";", "      ");
    lines.push_back(Cat({"    Dialog.FooterIcon := ", VclIcon(d.FooterIcon), ";"}));
    if (d.EnableLinks)
        lines.emplace_back("    Dialog.OnHyperlinkClicked := TaskDialogHyperlinkClicked;");
    if (d.TimeoutSeconds != 0)
        lines.emplace_back("    Dialog.OnTimer := TaskDialogTimer;");
    lines.emplace_back("    if Dialog.Execute then");
    lines.emplace_back("    begin");
    lines.emplace_back("      case Dialog.ModalResult of");
    for (int id : ResultIds(d))
        lines.push_back(Cat({"        ", VclResultName(d, id), ": ;"}));
    lines.emplace_back("      end;");
    if (!d.RadioButtons.empty()) {
        lines.emplace_back("      if Dialog.RadioButton <> nil then");
        lines.emplace_back("        case Dialog.RadioButton.Index of");
        for (std::size_t i = 0; i < radioNames.size(); ++i)
            lines.push_back(Cat({"          ", Number(static_cast<long long>(i)), ": ; // ", radioNames[i]}));
        lines.emplace_back("        end;");
    }
    if (!d.VerificationText.empty()) {
        lines.emplace_back("      if tfVerificationFlagChecked in Dialog.Flags then");
        lines.emplace_back("        ;");
    }
    lines.emplace_back("    end;");
    lines.emplace_back("  finally");
    lines.emplace_back("    Dialog.Free;");
    lines.emplace_back("  end;");
    lines.emplace_back("end;");
    return lines;
}

TCodeLines BuildTaskDialogCppBuilderSnippet(const TTaskDialogDesign& d)
{
    Require(d);
    const std::vector<std::string> buttonNames = CustomButtonNames(d);
    const std::vector<std::string> radioNames = RadioButtonNames(d);
    const bool descendant = NeedsCallback(d);
    const std::string dialogClass = descendant ? "TShownTaskDialog" : "TTaskDialog";
    TCodeLines lines{
        "// Needs <vcl.h> (Vcl.Dialogs.hpp) and <memory>; the VCL brings Common Controls 6.",
    };
    AppendEnum(lines, buttonNames, FirstCustomButtonId);
    if (descendant) {
        lines.emplace_back("");
        lines.emplace_back("// The dialog's documented DoOnHyperlinkClicked and DoOnTimer, overridden.");
        lines.emplace_back("class TShownTaskDialog : public TTaskDialog");
        lines.emplace_back("{");
        lines.emplace_back("public:");
        lines.emplace_back("    __fastcall TShownTaskDialog(TComponent* AOwner) : TTaskDialog(AOwner) {}");
        lines.emplace_back("protected:");
        if (d.EnableLinks) {
            lines.emplace_back("    DYNAMIC void __fastcall DoOnHyperlinkClicked(const UnicodeString AURL)");
            lines.emplace_back("    {");
            lines.emplace_back("        ShellExecuteW(Handle, L\"open\", AURL.c_str(), NULL, NULL, SW_SHOWNORMAL);");
            lines.emplace_back("        TTaskDialog::DoOnHyperlinkClicked(AURL);");
            lines.emplace_back("    }");
        }
        if (d.TimeoutSeconds != 0) {
            lines.emplace_back("    // About every 200 ms; TickCount: ms since the dialog was shown.");
            lines.emplace_back("    DYNAMIC void __fastcall DoOnTimer(unsigned TickCount, bool &Reset)");
            lines.emplace_back("    {");
            lines.push_back(Cat({"        const unsigned timeoutSeconds = ", Number(d.TimeoutSeconds), ";"}));
            lines.emplace_back("        if (TickCount / 1000 >= timeoutSeconds) {");
            lines.push_back(Cat({"            SendMessageW(Handle, TDM_CLICK_BUTTON, ", ButtonIdName(d, d.DefaultButton),
                                 ", 0);"}));
            lines.emplace_back("        } else {");
            AppendLiteral(lines, "            const UnicodeString footer = UnicodeString(", CountdownPrefix(d), CLiteral,
                          ") +", "                ");
            lines.emplace_back("                IntToStr(static_cast<int>(timeoutSeconds - TickCount / 1000)) + L\" s\";");
            lines.emplace_back("            SendMessageW(Handle, TDM_SET_ELEMENT_TEXT, TDE_FOOTER,");
            lines.emplace_back("                         reinterpret_cast<LPARAM>(footer.c_str()));");
            lines.emplace_back("        }");
            lines.emplace_back("        TTaskDialog::DoOnTimer(TickCount, Reset);");
            lines.emplace_back("    }");
        }
        lines.emplace_back("};");
    }
    lines.emplace_back("");
    lines.emplace_back("void ShowTaskDialog()");
    lines.emplace_back("{");
    lines.push_back(Cat({"    std::unique_ptr<TTaskDialog> dialog(new ", dialogClass, "(NULL));"}));
    AppendLiteral(lines, "    dialog->Caption = ", d.WindowTitle, CLiteral, ";", "        ");
    AppendLiteral(lines, "    dialog->Title = ", d.MainInstruction, CLiteral, ";", "        ");
    AppendLiteral(lines, "    dialog->Text = ", d.Content, CLiteral, ";", "        ");
    lines.push_back(Cat({"    dialog->MainIcon = ", VclIcon(d.MainIcon), ";"}));
    std::string common = "    dialog->CommonButtons = TTaskDialogCommonButtons()";
    for (std::string_view name : CommonButtonList(d, true))
        common += Cat({" << ", name});
    lines.push_back(common + ";");
    if (d.DefaultButton != 0 && d.DefaultButton < FirstCustomButtonId)
        lines.push_back(Cat({"    dialog->DefaultButton = ", CommonNameOfId(d.DefaultButton).Delphi, ";"}));
    std::string flags = "    dialog->Flags = TTaskDialogFlags()";
    for (std::string_view name : FlagList(d, true))
        flags += Cat({" << ", name});
    lines.push_back(flags + ";");
    if (!d.CustomButtons.empty() || !d.RadioButtons.empty())
        lines.emplace_back("    TTaskDialogBaseButtonItem* button;");
    for (std::size_t i = 0; i < d.CustomButtons.size(); ++i) {
        const TCustomButton& button = d.CustomButtons[i];
        lines.emplace_back("    button = dialog->Buttons->Add();");
        AppendLiteral(lines, "    button->Caption = ", button.Text, CLiteral, ";", "        ");
        if (!button.Note.empty())
            AppendLiteral(lines, "    static_cast<TTaskDialogButtonItem*>(button)->CommandLinkHint = ", button.Note,
                          CLiteral, ";", "        ");
        lines.push_back(Cat({"    button->ModalResult = ", buttonNames[i], ";"}));
        if (CustomButtonId(i) == d.DefaultButton)
            lines.emplace_back("    button->Default = true;");
    }
    for (std::size_t i = 0; i < d.RadioButtons.size(); ++i) {
        lines.emplace_back("    button = dialog->RadioButtons->Add();");
        AppendLiteral(lines, "    button->Caption = ", d.RadioButtons[i], CLiteral, ";", "        ");
        if (static_cast<int>(i) == d.DefaultRadioButton)
            lines.emplace_back("    button->Default = true;");
    }
    if (!d.VerificationText.empty())
        AppendLiteral(lines, "    dialog->VerificationText = ", d.VerificationText, CLiteral, ";", "        ");
    if (!d.ExpandedInformation.empty()) {
        AppendLiteral(lines, "    dialog->ExpandedText = ", d.ExpandedInformation, CLiteral, ";", "        ");
        if (!ExpandButtonCaption(d).empty()) {
            lines.emplace_back("    // The class shows one caption, folded and unfolded.");
            AppendLiteral(lines, "    dialog->ExpandButtonCaption = ", ExpandButtonCaption(d), CLiteral, ";", "        ");
        }
    }
    AppendLiteral(lines, "    dialog->FooterText = ", FooterShown(d, d.TimeoutSeconds), CLiteral, ";", "        ");
    lines.push_back(Cat({"    dialog->FooterIcon = ", VclIcon(d.FooterIcon), ";"}));
    lines.emplace_back("    if (dialog->Execute()) {");
    lines.emplace_back("        switch (dialog->ModalResult) {");
    for (int id : ResultIds(d))
        lines.push_back(Cat({"        case ", VclResultName(d, id), ": break;"}));
    lines.emplace_back("        }");
    if (!d.RadioButtons.empty()) {
        lines.emplace_back("        if (dialog->RadioButton) {");
        lines.emplace_back("            switch (dialog->RadioButton->Index) {");
        for (std::size_t i = 0; i < radioNames.size(); ++i)
            lines.push_back(Cat({"            case ", Number(static_cast<long long>(i)), ": break; // ", radioNames[i]}));
        lines.emplace_back("            }");
        lines.emplace_back("        }");
    }
    if (!d.VerificationText.empty()) {
        lines.emplace_back("        if (dialog->Flags.Contains(tfVerificationFlagChecked)) {");
        lines.emplace_back("        }");
    }
    lines.emplace_back("    }");
    lines.emplace_back("}");
    return lines;
}

// ------------------------------------------------------------------ C#

namespace {

std::string_view CSharpIcon(TTaskIcon Icon)
{
    switch (Icon) {
    case TTaskIcon::Information: return "TaskDialogIcon.Information";
    case TTaskIcon::Warning: return "TaskDialogIcon.Warning";
    case TTaskIcon::Error: return "TaskDialogIcon.Error";
    case TTaskIcon::Shield: return "TaskDialogIcon.Shield";
    case TTaskIcon::None: break;
    }
    return "TaskDialogIcon.None";
}

// camelCase of an upper-case name after its prefix, and a suffix: ID_DONT_SAVE
// gives dontSaveButton; a name that would start with a digit starts with "n".
std::string CamelCase(std::string_view Name, std::string_view Suffix)
{
    Name.remove_prefix(Name.find('_') + 1);
    std::string camel;
    if (!Name.empty() && Name[0] >= '0' && Name[0] <= '9')
        camel.push_back('n');
    bool upper = false;
    for (char c : Name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        camel.push_back(upper && lower >= 'a' && lower <= 'z' ? static_cast<char>(lower - 'a' + 'A')
                                                                               : lower);
        upper = false;
    }
    camel.append(Suffix);
    return camel;
}

}  // namespace

TCodeLines BuildTaskDialogCSharpSnippet(const TTaskDialogDesign& d)
{
    Require(d);
    const std::vector<std::string> buttonNames = CustomButtonNames(d);
    const std::vector<std::string> radioNames = RadioButtonNames(d);
    auto variableOf = [&](int Id) -> std::string {
        if (Id < FirstCustomButtonId)
            return std::string(CommonNameOfId(Id).CSharpVariable);
        return CamelCase(buttonNames[static_cast<std::size_t>(Id - FirstCustomButtonId)], "Button");
    };
    TCodeLines lines{
        "// .NET 5 or later, Windows Forms; using System.Diagnostics; using System.Windows.Forms;",
        "// Application.EnableVisualStyles() (the project template's) brings Common Controls 6.",
        "static void ShowTaskDialog(IWin32Window owner)",
        "{",
    };
    if (d.ButtonStyle == TCustomButtonStyle::CommandLinksNoArrow)
        lines.emplace_back("    // .NET draws command links with their arrow.");
    for (std::size_t i = 0; i < d.CustomButtons.size(); ++i) {
        const TCustomButton& button = d.CustomButtons[i];
        const std::string head = Cat({"    var ", variableOf(CustomButtonId(i)), " = new "});
        if (d.ButtonStyle == TCustomButtonStyle::PushButtons) {
            AppendLiteral(lines, head + "TaskDialogButton(", button.Text, CSharpLiteral, ");", "        ");
        } else {
            AppendLiteral(lines, head + "TaskDialogCommandLinkButton(", button.Text, CSharpLiteral, ",", "        ");
            AppendLiteral(lines, "        ", button.Note, CSharpLiteral, ");", "        ");
        }
    }
    for (const TCommonButtonName& name : CommonButtonNames)
        if (Has(d.CommonButtons, name.Button))
            lines.push_back(Cat({"    var ", name.CSharpVariable, " = ", name.CSharp, ";"}));
    for (std::size_t i = 0; i < d.RadioButtons.size(); ++i)
        AppendLiteral(lines, Cat({"    var ", CamelCase(radioNames[i], "Radio"), " = new TaskDialogRadioButton("}),
                      d.RadioButtons[i], CSharpLiteral, ");", "        ");
    lines.emplace_back("    var page = new TaskDialogPage");
    lines.emplace_back("    {");
    AppendLiteral(lines, "        Caption = ", d.WindowTitle, CSharpLiteral, ",", "            ");
    AppendLiteral(lines, "        Heading = ", d.MainInstruction, CSharpLiteral, ",", "            ");
    AppendLiteral(lines, "        Text = ", d.Content, CSharpLiteral, ",", "            ");
    lines.push_back(Cat({"        Icon = ", CSharpIcon(d.MainIcon), ","}));
    std::vector<std::string> buttons;
    for (int id : ResultIds(d))
        if (id >= FirstCustomButtonId || Has(d.CommonButtons, CommonNameOfId(id).Button))
            buttons.push_back(variableOf(id));
    std::string buttonList = "        Buttons = {";
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttonList += Cat({i == 0 ? " " : ", ", buttons[i]});
    lines.push_back(buttonList + " },");
    if (!d.RadioButtons.empty()) {
        std::string radioList = "        RadioButtons = {";
        for (std::size_t i = 0; i < radioNames.size(); ++i)
            radioList += Cat({i == 0 ? " " : ", ", CamelCase(radioNames[i], "Radio")});
        lines.push_back(radioList + " },");
    }
    if (d.DefaultButton != 0)
        lines.push_back(Cat({"        DefaultButton = ", variableOf(d.DefaultButton), ","}));
    if (!d.VerificationText.empty()) {
        AppendLiteral(lines, "        Verification = new TaskDialogVerificationCheckBox(", d.VerificationText, CSharpLiteral,
                      d.VerificationChecked ? ", true)," : ", false),", "            ");
    }
    if (!d.ExpandedInformation.empty()) {
        lines.emplace_back("        Expander = new TaskDialogExpander");
        lines.emplace_back("        {");
        AppendLiteral(lines, "            Text = ", d.ExpandedInformation, CSharpLiteral, ",", "                ");
        if (!d.ExpandedControlText.empty())
            AppendLiteral(lines, "            ExpandedButtonText = ", d.ExpandedControlText, CSharpLiteral, ",",
                          "                ");
        if (!d.CollapsedControlText.empty())
            AppendLiteral(lines, "            CollapsedButtonText = ", d.CollapsedControlText, CSharpLiteral, ",",
                          "                ");
        lines.push_back(Cat({"            Expanded = ", d.ExpandedAtFirst ? "true" : "false", ","}));
        lines.push_back(Cat({"            Position = TaskDialogExpanderPosition.",
                             d.ExpandedPlace == TExpandedPlace::InFooter ? "AfterFootnote" : "AfterText", ","}));
        lines.emplace_back("        },");
    }
    const std::u16string footer = FooterShown(d, d.TimeoutSeconds);
    if (!footer.empty() || d.FooterIcon != TTaskIcon::None) {
        lines.emplace_back("        Footnote = new TaskDialogFootnote");
        lines.emplace_back("        {");
        AppendLiteral(lines, "            Text = ", footer, CSharpLiteral, ",", "                ");
        lines.push_back(Cat({"            Icon = ", CSharpIcon(d.FooterIcon), ","}));
        lines.emplace_back("        },");
    }
    lines.push_back(Cat({"        EnableLinks = ", d.EnableLinks ? "true" : "false", ","}));
    lines.push_back(Cat({"        AllowCancel = ", d.AllowCancellation ? "true" : "false", ","}));
    lines.push_back(Cat({"        RightToLeftLayout = ", d.RightToLeft ? "true" : "false", ","}));
    lines.emplace_back("    };");
    if (d.DefaultRadioButton >= 0)
        lines.push_back(Cat({"    ", CamelCase(radioNames[static_cast<std::size_t>(d.DefaultRadioButton)], "Radio"),
                             ".Checked = true;"}));
    if (d.EnableLinks) {
        lines.emplace_back("    page.LinkClicked += (sender, e) =>");
        lines.emplace_back("        Process.Start(new ProcessStartInfo(e.LinkHref) { UseShellExecute = true });");
    }
    if (d.TimeoutSeconds != 0) {
        lines.push_back(Cat({"    const int timeoutSeconds = ", Number(d.TimeoutSeconds), ";"}));
        lines.emplace_back("    var shown = DateTime.UtcNow;");
        lines.emplace_back("    var timer = new System.Windows.Forms.Timer { Interval = 200 };");
        lines.emplace_back("    timer.Tick += (sender, e) =>");
        lines.emplace_back("    {");
        lines.emplace_back("        int left = timeoutSeconds - (int)(DateTime.UtcNow - shown).TotalSeconds;");
        lines.emplace_back("        if (left <= 0)");
        lines.emplace_back("        {");
        lines.emplace_back("            timer.Stop();");
        lines.push_back(Cat({"            ", variableOf(d.DefaultButton), ".PerformClick();"}));
        lines.emplace_back("        }");
        lines.emplace_back("        else");
        AppendLiteral(lines, "            page.Footnote.Text = ", CountdownPrefix(d), CSharpLiteral, " + left + \" s\";",
                      "                ");
        lines.emplace_back("    };");
        lines.emplace_back("    page.Created += (sender, e) => { shown = DateTime.UtcNow; timer.Start(); };");
        lines.emplace_back("    page.Destroyed += (sender, e) => timer.Stop();");
    }
    lines.emplace_back("    TaskDialogButton result = TaskDialog.ShowDialog(owner, page);");
    if (d.TimeoutSeconds != 0)
        lines.emplace_back("    timer.Dispose();");
    for (std::size_t i = 0; i < buttons.size(); ++i)
        lines.push_back(Cat({"    ", i == 0 ? "if" : "else if", " (result == ", buttons[i], ") { }"}));
    if (d.AllowCancellation && !Has(d.CommonButtons, TCommonButton::Cancel))
        lines.emplace_back("    else if (result == TaskDialogButton.Cancel) { } // Escape or the close box");
    for (std::size_t i = 0; i < radioNames.size(); ++i)
        lines.push_back(Cat({"    ", i == 0 ? "if" : "else if", " (", CamelCase(radioNames[i], "Radio"), ".Checked) { }"}));
    if (!d.VerificationText.empty())
        lines.emplace_back("    if (page.Verification.Checked) { }");
    lines.emplace_back("}");
    return lines;
}
