#include "Unit1.h"

#include <iterator>

TForm1* Form1 = nullptr;

namespace {

// Set by the first activation of the window, never cleared.
bool Activated = false;

// "Promptwright: message box to code"
constexpr std::string_view StoredCaptionCode =
    "080114111109112116119114105103104116058032109101115115097103101032098111120032116111032099111100101";

constexpr const char* HelpText =
    "Clic  \"Test and Code C++\" or \"Test and Code Delphi\"  to view the message\n"
    "The code appairs in the yellow Memo\n"
    "Then :  Ctrl+C to copy in the clipboard";

struct TIconButton {
    TSpeedButton* TForm1::*Button;
    TBoxIcon Icon;
};
const TIconButton IconButtons[] = {
    {&TForm1::SpeedButton1, TBoxIcon::biInformation},
    {&TForm1::SpeedButton2, TBoxIcon::biExclamation},
    {&TForm1::SpeedButton3, TBoxIcon::biQuestion},
    {&TForm1::SpeedButton4, TBoxIcon::biStop},
};

struct TCellButton {
    TSpeedButton* TForm1::*Button;
    TGridCell Cell;
};
using enum TButtonSet;
using enum TDefaultButton;
const TCellButton CellButtons[] = {
    {&TForm1::SpeedButton5, {bsOk, dbFirst}},
    {&TForm1::SpeedButton11, {bsOkCancel, dbFirst}},
    {&TForm1::SpeedButton6, {bsOkCancel, dbSecond}},
    {&TForm1::SpeedButton7, {bsYesNo, dbFirst}},
    {&TForm1::SpeedButton8, {bsYesNo, dbSecond}},
    {&TForm1::SpeedButton9, {bsAbortRetryIgnore, dbFirst}},
    {&TForm1::SpeedButton13, {bsAbortRetryIgnore, dbSecond}},
    {&TForm1::SpeedButton14, {bsAbortRetryIgnore, dbThird}},
    {&TForm1::SpeedButton15, {bsRetryCancel, dbFirst}},
    {&TForm1::SpeedButton10, {bsRetryCancel, dbSecond}},
    {&TForm1::SpeedButton16, {bsYesNoCancel, dbFirst}},
    {&TForm1::SpeedButton17, {bsYesNoCancel, dbSecond}},
    {&TForm1::SpeedButton12, {bsYesNoCancel, dbThird}},
};

}  // namespace

const TForm::TPublished& TForm1::Published() const
{
    static const TPublished published{
        {
            PUBLISHED_FIELD(TForm1, Button1),       PUBLISHED_FIELD(TForm1, GroupBox1),
            PUBLISHED_FIELD(TForm1, SpeedButton1),  PUBLISHED_FIELD(TForm1, SpeedButton2),
            PUBLISHED_FIELD(TForm1, SpeedButton3),  PUBLISHED_FIELD(TForm1, SpeedButton4),
            PUBLISHED_FIELD(TForm1, GroupBox2),     PUBLISHED_FIELD(TForm1, GroupBox3),
            PUBLISHED_FIELD(TForm1, Edit1),         PUBLISHED_FIELD(TForm1, GroupBox4),
            PUBLISHED_FIELD(TForm1, SpeedButton5),  PUBLISHED_FIELD(TForm1, SpeedButton11),
            PUBLISHED_FIELD(TForm1, SpeedButton6),  PUBLISHED_FIELD(TForm1, SpeedButton8),
            PUBLISHED_FIELD(TForm1, SpeedButton7),  PUBLISHED_FIELD(TForm1, SpeedButton9),
            PUBLISHED_FIELD(TForm1, SpeedButton13), PUBLISHED_FIELD(TForm1, SpeedButton14),
            PUBLISHED_FIELD(TForm1, SpeedButton10), PUBLISHED_FIELD(TForm1, SpeedButton15),
            PUBLISHED_FIELD(TForm1, SpeedButton16), PUBLISHED_FIELD(TForm1, SpeedButton17),
            PUBLISHED_FIELD(TForm1, SpeedButton12), PUBLISHED_FIELD(TForm1, Memo1),
            PUBLISHED_FIELD(TForm1, Memo2),         PUBLISHED_FIELD(TForm1, Button2),
        },
        {
            PUBLISHED_METHOD(TForm1, Button1Click),
            PUBLISHED_METHOD(TForm1, FormActivate),
            PUBLISHED_METHOD(TForm1, Button2Click),
        },
    };
    return published;
}

std::string DecodeCaptionCode(std::string_view Code)
{
    std::string title;
    for (std::size_t at = 0; at + 3 <= Code.size(); at += 3) {
        int value = 0;
        for (char digit : Code.substr(at, 3))
            value = value * 10 + (digit - '0');
        if (const auto code = static_cast<unsigned char>(value & 0xFF))
            title.push_back(static_cast<char>(code));
    }
    return title;
}

TStyleWord TForm1::ChosenStyle() const
{
    TBoxIcon icon = TBoxIcon::biInformation;  // the icon row always has one down
    for (const TIconButton& button : IconButtons)
        if ((this->*button.Button)->Down())
            icon = button.Icon;
    std::optional<TGridCell> cell;
    for (const TCellButton& button : CellButtons)
        if ((this->*button.Button)->Down())
            cell = button.Cell;
    return ComposeBoxStyle(icon, cell);
}

void TForm1::TestAndCode(TSnippetBuilder Build)
{
    const TStyleWord style = ChosenStyle();
    // Read once: the window is disabled while the box is up.
    const std::string message = Memo1->Text();
    const std::string caption = Edit1->Text();
    Application->MessageBox(message, caption, style);

    // The snippet is made whole before the pane changes, and goes in at once:
    // a generator that fails leaves the pane as it was.
    std::string pane;
    for (const std::string& line : Build({SplitLines(message), caption, style}))
        pane.append(line).append("\r\n");
    Memo2->Lines()->SetText(pane);
    Memo2->SelectAll();
    Memo2->SetFocus();
}

void TForm1::Button1Click(TObject*)
{
    TestAndCode(BuildCppSnippet);
}

void TForm1::Button2Click(TObject*)
{
    TestAndCode(BuildDelphiSnippet);
}

void TForm1::FormActivate(TObject*)
{
    if (Activated)
        return;
    Activated = true;
    SetCaption(DecodeCaptionCode(StoredCaptionCode));
    Application->MessageBox(HelpText, "Help", MB_ICONINFORMATION);
}
