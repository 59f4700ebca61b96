#include "TaskDialogDesigner.h"

#include "Cursors.h"
#include "TaskDialogDisplay.h"

#include <algorithm>

TTaskDialogDesigner* TaskDialogDesigner = nullptr;

namespace {

std::vector<std::wstring> Lines(const TMemo& Memo)
{
    return SplitTerminatedLines(Memo.Text());
}

// A memo's lines as the dialog takes a text of several lines: joined by
// line feeds.
std::u16string MultiLineText(const TMemo& Memo)
{
    std::u16string text;
    const std::vector<std::wstring> lines = Lines(Memo);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0)
            text += u'\n';
        text += Utf16(lines[i]);
    }
    return text;
}

// Each check box of the common buttons and the button it stands for.
struct TCommonButtonBox {
    TCheckBox* TTaskDialogDesigner::*Box;
    TCommonButton Button;
    const wchar_t* Words;
};
const TCommonButtonBox CommonButtonBoxes[] = {
    {&TTaskDialogDesigner::OkBox, TCommonButton::Ok, L"OK"},
    {&TTaskDialogDesigner::YesBox, TCommonButton::Yes, L"Yes"},
    {&TTaskDialogDesigner::NoBox, TCommonButton::No, L"No"},
    {&TTaskDialogDesigner::CancelBox, TCommonButton::Cancel, L"Cancel"},
    {&TTaskDialogDesigner::RetryBox, TCommonButton::Retry, L"Retry"},
    {&TTaskDialogDesigner::CloseBox, TCommonButton::Close, L"Close"},
};

// Where each rule is explained: beside the controls it is about.
enum class TProblemPlace { Texts, Buttons, Options };
TProblemPlace PlaceOf(TTaskDialogRule Rule)
{
    using enum TTaskDialogRule;
    switch (Rule) {
    case VerificationCheckedWithoutText:
    case FooterIconWithoutFooter:
    case UnknownIcon:
        return TProblemPlace::Texts;
    case ExpandedOptionsWithoutText:
    case UnknownExpandedPlace:
    case TimeoutWithoutDefaultButton:
        return TProblemPlace::Options;
    default:
        return TProblemPlace::Buttons;
    }
}

// The default button's list: the dialog's buttons in the order it shows
// them (custom ones, then common ones), after "the first".
struct TButtonChoice {
    int Id;
    std::wstring Words;
    friend bool operator==(const TButtonChoice&, const TButtonChoice&) = default;
};
std::vector<TButtonChoice> ButtonChoices(const TTaskDialogDesign& Design)
{
    std::vector<TButtonChoice> choices{{0, L"(the first)"}};
    for (std::size_t i = 0; i < Design.CustomButtons.size(); ++i) {
        const std::wstring words = Wide(Design.CustomButtons[i].Text);
        choices.push_back({CustomButtonId(i), words.empty() ? L"Custom button " + std::to_wstring(i + 1) : words});
    }
    for (const TCommonButtonBox& box : CommonButtonBoxes)
        if (Has(Design.CommonButtons, box.Button))
            choices.push_back({CommonButtonId(box.Button), box.Words});
    return choices;
}

std::vector<std::wstring> Words(const std::vector<TButtonChoice>& Choices)
{
    std::vector<std::wstring> words;
    for (const TButtonChoice& choice : Choices)
        words.push_back(choice.Words);
    return words;
}

}  // namespace

const TForm::TPublished& TTaskDialogDesigner::Published() const
{
    using T = TTaskDialogDesigner;
    static const TPublished published{
        {
            PUBLISHED_FIELD(T, TitleEdit),         PUBLISHED_FIELD(T, InstructionEdit),
            PUBLISHED_FIELD(T, ContentMemo),       PUBLISHED_FIELD(T, MainIconCombo),
            PUBLISHED_FIELD(T, VerificationEdit),  PUBLISHED_FIELD(T, VerificationCheckedBox),
            PUBLISHED_FIELD(T, FooterEdit),        PUBLISHED_FIELD(T, FooterIconCombo),
            PUBLISHED_FIELD(T, LinksBox),          PUBLISHED_FIELD(T, TextsProblem),
            PUBLISHED_FIELD(T, OkBox),             PUBLISHED_FIELD(T, YesBox),
            PUBLISHED_FIELD(T, NoBox),             PUBLISHED_FIELD(T, CancelBox),
            PUBLISHED_FIELD(T, RetryBox),          PUBLISHED_FIELD(T, CloseBox),
            PUBLISHED_FIELD(T, CustomButtonsMemo), PUBLISHED_FIELD(T, ButtonStyleCombo),
            PUBLISHED_FIELD(T, DefaultButtonCombo), PUBLISHED_FIELD(T, RadioButtonsMemo),
            PUBLISHED_FIELD(T, DefaultRadioCombo), PUBLISHED_FIELD(T, ButtonsProblem),
            PUBLISHED_FIELD(T, ExpandedMemo),      PUBLISHED_FIELD(T, ExpandedCaptionEdit),
            PUBLISHED_FIELD(T, CollapsedCaptionEdit), PUBLISHED_FIELD(T, ExpandedAtFirstBox),
            PUBLISHED_FIELD(T, ExpandedPlaceCombo), PUBLISHED_FIELD(T, TimeoutEdit),
            PUBLISHED_FIELD(T, AllowCancellationBox), PUBLISHED_FIELD(T, RightToLeftBox),
            PUBLISHED_FIELD(T, OptionsProblem),    PUBLISHED_FIELD(T, ResultLabel),
            PUBLISHED_FIELD(T, CodeMemo),
        },
        {
            PUBLISHED_METHOD(T, FormShow),
            PUBLISHED_METHOD(T, DesignChange),
            PUBLISHED_METHOD(T, CodeWin32Click),
            PUBLISHED_METHOD(T, CodeDelphiClick),
            PUBLISHED_METHOD(T, CodeCppBuilderClick),
            PUBLISHED_METHOD(T, CodeCSharpClick),
        },
    };
    return published;
}

TDesignReading TTaskDialogDesigner::ReadDesign() const
{
    TDesignReading reading;
    TTaskDialogDesign& d = reading.Design;
    d.WindowTitle = Utf16(TitleEdit->Text());
    d.MainInstruction = Utf16(InstructionEdit->Text());
    d.Content = MultiLineText(*ContentMemo);
    d.MainIcon = static_cast<TTaskIcon>(std::max(0, MainIconCombo->ItemIndex()));

    for (const TCommonButtonBox& box : CommonButtonBoxes)
        if ((this->*box.Box)->Checked())
            d.CommonButtons = d.CommonButtons | box.Button;
    d.ButtonStyle = static_cast<TCustomButtonStyle>(std::max(0, ButtonStyleCombo->ItemIndex()));
    for (const std::wstring& line : Lines(*CustomButtonsMemo))
        if (!BlankLine(Utf16(line)))
            d.CustomButtons.push_back(ReadCustomButton(Utf16(line), d.ButtonStyle));
    // The list's items stand for the IDs it was last filled with; one that
    // the design no longer has leaves the choice to Windows.
    const int chosen = DefaultButtonCombo->ItemIndex();
    if (chosen > 0 && chosen < static_cast<int>(defaultButtonIds_.size())) {
        const int id = defaultButtonIds_[static_cast<std::size_t>(chosen)];
        for (const TButtonChoice& choice : ButtonChoices(d))
            if (choice.Id == id)
                d.DefaultButton = id;
    }

    for (const std::wstring& line : Lines(*RadioButtonsMemo))
        if (!BlankLine(Utf16(line)))
            d.RadioButtons.push_back(Utf16(line));
    d.DefaultRadioButton = std::min(DefaultRadioCombo->ItemIndex() - 1, static_cast<int>(d.RadioButtons.size()) - 1);

    d.VerificationText = Utf16(VerificationEdit->Text());
    d.VerificationChecked = VerificationCheckedBox->Checked();
    d.ExpandedInformation = MultiLineText(*ExpandedMemo);
    d.ExpandedControlText = Utf16(ExpandedCaptionEdit->Text());
    d.CollapsedControlText = Utf16(CollapsedCaptionEdit->Text());
    d.ExpandedAtFirst = ExpandedAtFirstBox->Checked();
    d.ExpandedPlace = ExpandedPlaceCombo->ItemIndex() == 1 ? TExpandedPlace::InFooter : TExpandedPlace::UnderContent;
    d.Footer = Utf16(FooterEdit->Text());
    d.FooterIcon = static_cast<TTaskIcon>(std::max(0, FooterIconCombo->ItemIndex()));
    d.EnableLinks = LinksBox->Checked();
    const auto timeout = ReadTimeoutSeconds(Utf16(TimeoutEdit->Text()));
    if (const auto* seconds = std::get_if<unsigned>(&timeout))
        d.TimeoutSeconds = *seconds;
    else
        reading.TimeoutProblem = std::get<std::string>(timeout);
    d.AllowCancellation = AllowCancellationBox->Checked();
    d.RightToLeft = RightToLeftBox->Checked();
    return reading;
}

TDesignReading TTaskDialogDesigner::ShowDesignState()
{
    if (showingState_)
        return ReadDesign();
    showingState_ = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{showingState_};

    TDesignReading reading = ReadDesign();
    const TTaskDialogDesign& d = reading.Design;

    // The lists follow the buttons; the choice stays while its button does.
    const std::vector<TButtonChoice> choices = ButtonChoices(d);
    std::vector<int> ids;
    for (const TButtonChoice& choice : choices)
        ids.push_back(choice.Id);
    if (ids != defaultButtonIds_ || DefaultButtonCombo->Items() != Words(choices)) {
        const auto kept = std::find(ids.begin(), ids.end(), d.DefaultButton);
        const int keep = d.DefaultButton != 0 && kept != ids.end() ? static_cast<int>(kept - ids.begin()) : 0;
        defaultButtonIds_ = std::move(ids);
        DefaultButtonCombo->SetItems(Words(choices), keep);
    }
    std::vector<std::wstring> radioWords{L"(none)"};
    for (std::size_t i = 0; i < d.RadioButtons.size(); ++i)
        radioWords.push_back(d.RadioButtons[i].empty() ? L"Radio button " + std::to_wstring(i + 1)
                                                       : Wide(d.RadioButtons[i]));
    if (DefaultRadioCombo->Items() != radioWords)
        DefaultRadioCombo->SetItems(radioWords, d.DefaultRadioButton + 1);

    // Read again: the lists may have changed what is chosen.
    reading = ReadDesign();
    std::wstring texts, buttons, options;
    auto say = [](std::wstring& Place, const std::string& Message) {
        if (Place.empty())
            Place = Utf8ToWide(Message);
    };
    for (const TTaskDialogProblem& problem : ValidateTaskDialog(reading.Design)) {
        switch (PlaceOf(problem.Rule)) {
        case TProblemPlace::Texts: say(texts, problem.Message); break;
        case TProblemPlace::Buttons: say(buttons, problem.Message); break;
        case TProblemPlace::Options: say(options, problem.Message); break;
        }
    }
    if (!reading.TimeoutProblem.empty())
        options = Utf8ToWide(reading.TimeoutProblem);
    if (TextsProblem->Text() != texts)
        TextsProblem->SetText(texts);
    if (ButtonsProblem->Text() != buttons)
        ButtonsProblem->SetText(buttons);
    if (OptionsProblem->Text() != options)
        OptionsProblem->SetText(options);
    return reading;
}

void TTaskDialogDesigner::FormShow(TObject*)
{
    ShowDesignState();
}

void TTaskDialogDesigner::DesignChange(TObject*)
{
    if (HandleAllocated())
        ShowDesignState();
}

void TTaskDialogDesigner::TestAndCode(TCodeForm Form)
{
    const TDesignReading reading = ShowDesignState();
    std::string problem = reading.TimeoutProblem;
    if (const std::vector<TTaskDialogProblem> problems = ValidateTaskDialog(reading.Design); !problems.empty())
        problem = problems.front().Message;
    if (!problem.empty()) {
        Application->MessageBox(L"The dialog cannot be shown as composed:\n\n" + Utf8ToWide(problem) +
                                    L"\n\nNothing was shown and the code is unchanged.",
                                Caption(), MB_OK | MB_ICONWARNING);
        return;
    }
    const TTaskDialogResult result = ShowTaskDialogDesign(reading.Design);
    ResultLabel->SetText(Wide(DescribeTaskDialogResult(reading.Design, result)));

    // The code is made whole before the pane changes: a generator that fails
    // leaves the pane as it was.
    const TBusyCursor busy;
    std::wstring pane;
    for (const std::string& line : Form(reading.Design))
        pane.append(line.begin(), line.end()).append(L"\r\n");  // ASCII lines
    CodeMemo->Lines()->SetText(pane);
    CodeMemo->SelectAll();
    CodeMemo->SetFocus();
}

void TTaskDialogDesigner::CodeWin32Click(TObject*)
{
    TestAndCode(BuildTaskDialogWin32Snippet);
}

void TTaskDialogDesigner::CodeDelphiClick(TObject*)
{
    TestAndCode(BuildTaskDialogDelphiSnippet);
}

void TTaskDialogDesigner::CodeCppBuilderClick(TObject*)
{
    TestAndCode(BuildTaskDialogCppBuilderSnippet);
}

void TTaskDialogDesigner::CodeCSharpClick(TObject*)
{
    TestAndCode(BuildTaskDialogCSharpSnippet);
}
