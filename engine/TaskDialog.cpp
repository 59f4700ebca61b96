#include "TaskDialog.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// Windows' values, written here once without the platform header.
namespace TaskFlag {
constexpr unsigned EnableHyperlinks = 0x0001;       // TDF_ENABLE_HYPERLINKS
constexpr unsigned AllowCancellation = 0x0008;      // TDF_ALLOW_DIALOG_CANCELLATION
constexpr unsigned UseCommandLinks = 0x0010;        // TDF_USE_COMMAND_LINKS
constexpr unsigned UseCommandLinksNoIcon = 0x0020;  // TDF_USE_COMMAND_LINKS_NO_ICON
constexpr unsigned ExpandFooterArea = 0x0040;       // TDF_EXPAND_FOOTER_AREA
constexpr unsigned ExpandedByDefault = 0x0080;      // TDF_EXPANDED_BY_DEFAULT
constexpr unsigned VerificationChecked = 0x0100;    // TDF_VERIFICATION_FLAG_CHECKED
constexpr unsigned CallbackTimer = 0x0800;          // TDF_CALLBACK_TIMER
constexpr unsigned RtlLayout = 0x2000;              // TDF_RTL_LAYOUT
constexpr unsigned NoDefaultRadioButton = 0x4000;   // TDF_NO_DEFAULT_RADIO_BUTTON
}  // namespace TaskFlag

constexpr unsigned AllCommonButtonBits = 0x3F;

bool KnownIcon(TTaskIcon Icon)
{
    return Icon >= TTaskIcon::None && Icon <= TTaskIcon::Shield;
}

bool HasButtonId(const TTaskDialogDesign& Design, int Id)
{
    for (TCommonButton button : AllCommonButtons)
        if (Has(Design.CommonButtons, button) && CommonButtonId(button) == Id)
            return true;
    return Id >= FirstCustomButtonId && Id < FirstCustomButtonId + static_cast<int>(Design.CustomButtons.size());
}

std::string Numbered(std::string_view Text, std::size_t Index)
{
    return std::string(Text) + std::to_string(Index + 1);
}

// Upper-case ASCII words of a text, joined by underscores, at most four;
// an apostrophe inside a word is dropped ("Don't" gives DONT).
std::string WordsOf(std::u16string_view Text)
{
    std::string name;
    int words = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < Text.size() && words <= 4; ++i) {
        const char16_t c = Text[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (letter) {
            if (!inWord) {
                if (++words > 4)
                    break;
                if (!name.empty())
                    name.push_back('_');
            }
            name.push_back(static_cast<char>(c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c));
            inWord = true;
        } else if (!(inWord && (c == u'\'' || c == u'\u2019') && i + 1 < Text.size() &&
                     ((Text[i + 1] >= u'a' && Text[i + 1] <= u'z') || (Text[i + 1] >= u'A' && Text[i + 1] <= u'Z')))) {
            inWord = false;
        }
    }
    return name;
}

// One name per text, each unique: the prefix and the words, or the prefix,
// the fallback word and the position; a taken name gets _2, _3...
std::vector<std::string> NamesOf(const std::vector<std::u16string>& Texts, std::string_view Prefix,
                                 std::string_view Fallback)
{
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        const std::string words = WordsOf(Texts[i]);
        std::string name = std::string(Prefix) + (words.empty() ? Numbered(Fallback, i) : words);
        for (int n = 2; taken.count(name) != 0; ++n)
            name = std::string(Prefix) + (words.empty() ? Numbered(Fallback, i) : words) + "_" + std::to_string(n);
        taken.insert(name);
        names.push_back(name);
    }
    return names;
}

}  // namespace

int CommonButtonId(TCommonButton Button)
{
    switch (Button) {
    case TCommonButton::Ok: return 1;      // IDOK
    case TCommonButton::Yes: return 6;     // IDYES
    case TCommonButton::No: return 7;      // IDNO
    case TCommonButton::Cancel: return 2;  // IDCANCEL
    case TCommonButton::Retry: return 4;   // IDRETRY
    case TCommonButton::Close: return 8;   // IDCLOSE
    }
    throw std::invalid_argument("no such common button");
}

int CustomButtonId(std::size_t Index)
{
    return FirstCustomButtonId + static_cast<int>(Index);
}

int RadioButtonId(std::size_t Index)
{
    return FirstRadioButtonId + static_cast<int>(Index);
}

std::vector<TTaskDialogProblem> ValidateTaskDialog(const TTaskDialogDesign& d)
{
    std::vector<TTaskDialogProblem> problems;
    auto breaks = [&](TTaskDialogRule Rule, std::string Message) { problems.push_back({Rule, std::move(Message)}); };
    using R = TTaskDialogRule;

    if (!KnownIcon(d.MainIcon) || !KnownIcon(d.FooterIcon))
        breaks(R::UnknownIcon, "The icon is not one of none, information, warning, error or shield.");
    if ((d.CommonButtons & ~AllCommonButtonBits) != 0)
        breaks(R::UnknownCommonButton, "Only OK, Yes, No, Cancel, Retry and Close are common buttons.");
    const bool commandLinks = d.ButtonStyle == TCustomButtonStyle::CommandLinks ||
                              d.ButtonStyle == TCustomButtonStyle::CommandLinksNoArrow;
    if (!commandLinks && d.ButtonStyle != TCustomButtonStyle::PushButtons)
        breaks(R::UnknownButtonStyle, "Buttons are push buttons, command links or command links without the arrow.");
    if ((d.CommonButtons & AllCommonButtonBits) == 0 && d.CustomButtons.empty())
        breaks(R::NoButton, "The dialog has no button: Windows would add an OK button; choose one.");
    if (commandLinks && d.CustomButtons.empty())
        breaks(R::CommandLinksWithoutCustomButtons, "Command links need at least one custom button.");
    if (d.CustomButtons.size() > MaxCustomButtons)
        breaks(R::TooManyCustomButtons, "At most " + std::to_string(MaxCustomButtons) + " custom buttons.");
    for (std::size_t i = 0; i < d.CustomButtons.size(); ++i) {
        const TCustomButton& button = d.CustomButtons[i];
        const std::string which = "Custom button " + std::to_string(i + 1);
        if (button.Text.empty())
            breaks(R::EmptyCustomButtonText, which + " has no text.");
        if (button.Text.find_first_of(u"\r\n") != std::u16string::npos)
            breaks(R::LineBreakInCustomButtonText, which + " has a line break in its text; put it in the note.");
        if (!button.Note.empty() && !commandLinks)
            breaks(R::NoteOnPushButton, which + " has a note, which only command links show.");
    }
    if (d.DefaultButton != 0 && !HasButtonId(d, d.DefaultButton))
        breaks(R::DefaultButtonMissing, "The default button is not one of the dialog's buttons.");
    for (std::size_t i = 0; i < d.RadioButtons.size(); ++i)
        if (d.RadioButtons[i].empty())
            breaks(R::EmptyRadioButtonText, "Radio button " + std::to_string(i + 1) + " has no text.");
    if (d.DefaultRadioButton < -1 || d.DefaultRadioButton >= static_cast<int>(d.RadioButtons.size()))
        breaks(R::DefaultRadioButtonMissing, "The radio button chosen at first is not one of the radio buttons.");
    if (d.VerificationChecked && d.VerificationText.empty())
        breaks(R::VerificationCheckedWithoutText, "The check box is checked at first but has no text, so it is not shown.");
    if (d.ExpandedInformation.empty() &&
        (d.ExpandedAtFirst || !d.ExpandedControlText.empty() || !d.CollapsedControlText.empty()))
        breaks(R::ExpandedOptionsWithoutText, "The unfolding control has no expanded information to show.");
    if (d.ExpandedPlace != TExpandedPlace::UnderContent && d.ExpandedPlace != TExpandedPlace::InFooter)
        breaks(R::UnknownExpandedPlace, "Expanded information goes under the content or in the footer.");
    if (d.FooterIcon != TTaskIcon::None && d.Footer.empty() && d.TimeoutSeconds == 0)
        breaks(R::FooterIconWithoutFooter, "The footer icon needs a footer text.");
    if (d.TimeoutSeconds != 0 && (d.DefaultButton == 0 || !HasButtonId(d, d.DefaultButton)))
        breaks(R::TimeoutWithoutDefaultButton, "The time-out presses the default button: choose one.");
    return problems;
}

std::vector<std::string> CustomButtonNames(const TTaskDialogDesign& Design)
{
    std::vector<std::u16string> texts;
    for (const TCustomButton& button : Design.CustomButtons)
        texts.push_back(button.Text);
    return NamesOf(texts, "ID_", "BUTTON");
}

std::vector<std::string> RadioButtonNames(const TTaskDialogDesign& Design)
{
    return NamesOf(Design.RadioButtons, "IDR_", "RADIO");
}

std::string ButtonIdName(const TTaskDialogDesign& Design, int Id)
{
    switch (Id) {
    case 1: return "IDOK";
    case 2: return "IDCANCEL";
    case 4: return "IDRETRY";
    case 6: return "IDYES";
    case 7: return "IDNO";
    case 8: return "IDCLOSE";
    default: break;
    }
    if (Id >= FirstCustomButtonId && Id < FirstCustomButtonId + static_cast<int>(Design.CustomButtons.size()))
        return CustomButtonNames(Design)[static_cast<std::size_t>(Id - FirstCustomButtonId)];
    throw std::invalid_argument("no button with the ID " + std::to_string(Id));
}

std::u16string CustomButtonCaption(const TTaskDialogDesign& Design, const TCustomButton& Button)
{
    // A command link shows the text after the first line feed as its note.
    if (Design.ButtonStyle != TCustomButtonStyle::PushButtons && !Button.Note.empty())
        return Button.Text + u'\n' + Button.Note;
    return Button.Text;
}

namespace {

std::u16string Ascii(std::string_view Text)
{
    return {Text.begin(), Text.end()};
}

// The words of the button with that ID, as the dialog shows them.
std::u16string ButtonWords(const TTaskDialogDesign& Design, int Id)
{
    if (Id >= FirstCustomButtonId && Id < FirstCustomButtonId + static_cast<int>(Design.CustomButtons.size()))
        return Design.CustomButtons[static_cast<std::size_t>(Id - FirstCustomButtonId)].Text;
    switch (Id) {
    case 1: return u"OK";
    case 2: return Has(Design.CommonButtons, TCommonButton::Cancel) ? u"Cancel" : u"Escape or the close box";
    case 4: return u"Retry";
    case 6: return u"Yes";
    case 7: return u"No";
    case 8: return u"Close";
    default: return u"?";
    }
}

}  // namespace

std::u16string DescribeTaskDialogResult(const TTaskDialogDesign& Design, const TTaskDialogResult& Result)
{
    std::u16string text = u"Button: " + ButtonWords(Design, Result.Button) + u" (";
    try {
        text += Ascii(ButtonIdName(Design, Result.Button));
    } catch (const std::invalid_argument&) {
        text += Ascii(std::to_string(Result.Button));  // an ID the design does not have
    }
    text += u")";
    if (!Design.RadioButtons.empty()) {
        const int index = Result.RadioButton - FirstRadioButtonId;
        if (index >= 0 && index < static_cast<int>(Design.RadioButtons.size()))
            text += u"\nRadio button: " + Design.RadioButtons[static_cast<std::size_t>(index)] + u" (" +
                    Ascii(RadioButtonNames(Design)[static_cast<std::size_t>(index)]) + u")";
        else
            text += u"\nRadio button: none chosen";
    }
    if (!Design.VerificationText.empty())
        text += Result.VerificationChecked ? u"\nCheck box: checked" : u"\nCheck box: not checked";
    if (Design.TimeoutSeconds != 0)
        text += Result.TimedOut ? u"\nClosed by the time-out" : u"\nClosed before the time-out";
    return text;
}

std::u16string CountdownPrefix(const TTaskDialogDesign& Design)
{
    std::u16string prefix = Design.Footer;
    if (!prefix.empty())
        prefix += u'\n';
    return prefix + u"Closes by itself in ";
}

std::u16string FooterShown(const TTaskDialogDesign& Design, unsigned SecondsLeft)
{
    if (Design.TimeoutSeconds == 0)
        return Design.Footer;
    const std::string number = std::to_string(SecondsLeft);
    return CountdownPrefix(Design) + std::u16string(number.begin(), number.end()) + std::u16string(CountdownSuffix);
}

unsigned TaskDialogFlags(const TTaskDialogDesign& d)
{
    unsigned flags = 0;
    if (d.EnableLinks)
        flags |= TaskFlag::EnableHyperlinks;
    if (d.AllowCancellation)
        flags |= TaskFlag::AllowCancellation;
    if (d.ButtonStyle == TCustomButtonStyle::CommandLinks)
        flags |= TaskFlag::UseCommandLinks;
    if (d.ButtonStyle == TCustomButtonStyle::CommandLinksNoArrow)
        flags |= TaskFlag::UseCommandLinksNoIcon;
    if (!d.ExpandedInformation.empty() && d.ExpandedPlace == TExpandedPlace::InFooter)
        flags |= TaskFlag::ExpandFooterArea;
    if (!d.ExpandedInformation.empty() && d.ExpandedAtFirst)
        flags |= TaskFlag::ExpandedByDefault;
    if (d.VerificationChecked)
        flags |= TaskFlag::VerificationChecked;
    if (d.TimeoutSeconds != 0)
        flags |= TaskFlag::CallbackTimer;
    if (d.RightToLeft)
        flags |= TaskFlag::RtlLayout;
    if (!d.RadioButtons.empty() && d.DefaultRadioButton < 0)
        flags |= TaskFlag::NoDefaultRadioButton;
    return flags;
}
