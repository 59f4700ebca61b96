#include "CallCSharp.h"

#include "CallLiterals.h"

#include <algorithm>
#include <iterator>

namespace CallReading {

namespace {

// A C# argument that names a member: the last two names of a dotted chain,
// such as MessageBoxButtons and YesNo in System.Windows.Forms.MessageBoxButtons.YesNo.
struct TMemberName {
    TText Type, Member;
};

std::optional<TMemberName> MemberNamed(TText Text, TArgument Argument, TPassedOver& PassedOver)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    TMemberName name;
    if (!lexer.PeekIs(TKind::Identifier))
        return std::nullopt;
    name.Member = lexer.Source(lexer.Next());
    while (lexer.PeekIsPunct(u".")) {
        lexer.Next();
        if (!lexer.PeekIs(TKind::Identifier))
            return std::nullopt;
        name.Type = name.Member;
        name.Member = lexer.Source(lexer.Next());
    }
    if (!lexer.PeekIs(TKind::End))
        return std::nullopt;
    return name;
}

// Whether a C# argument is the single word Word (false, true, null).
bool IsWord(TText Text, TArgument Argument, TPassedOver& PassedOver, std::string_view Word)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    return lexer.PeekIsWord(Word, false) && (lexer.Next(), lexer.PeekIs(TKind::End));
}

bool IsMemberOf(TText Text, TArgument Argument, TPassedOver& PassedOver, std::string_view Type)
{
    const std::optional<TMemberName> name = MemberNamed(Text, Argument, PassedOver);
    return name && SameWord(name->Type, Type, false);
}

// The WinForms enumeration of a part of the style word.
std::string_view EnumType(TFlagGroup Group)
{
    switch (Group) {
    case TFlagGroup::Buttons: return "MessageBoxButtons";
    case TFlagGroup::Icon: return "MessageBoxIcon";
    case TFlagGroup::DefaultButton: return "MessageBoxDefaultButton";
    case TFlagGroup::Other: break;
    }
    return "MessageBoxOptions";
}

// The row of the table of flags that names Member of the group's enumeration.
const TFlagName& EnumMember(TFlagGroup Group, TText Member)
{
    const std::string_view type = EnumType(Group);
    for (const TFlagName& flag : FlagNames)
        if (const std::size_t dot = flag.CSharp.find('.'); flag.Group == Group && dot != std::string_view::npos &&
                                                            SameWord(Member, flag.CSharp.substr(dot + 1), false))
            return flag;
    Refuse("Unknown constant " + std::string(type) + "." + Utf8(Member.substr(0, 60)));
}

// One C# enum argument: MessageBoxButtons.YesNo, or fully qualified.
TStyleWord ReadEnumArgument(TText Text, TArgument Argument, TPassedOver& PassedOver, TFlagGroup Group)
{
    const std::string_view type = EnumType(Group);
    const std::optional<TMemberName> name = MemberNamed(Text, Argument, PassedOver);
    if (!name || !SameWord(name->Type, type, false))
        Refuse("The argument is not a " + std::string(type) + " member: " +
               Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
    return EnumMember(Group, name->Member).Value;
}

// Whether a C# argument is a text that the reader reads, or begins as one
// (a literal that it then refuses is a text all the same).
bool IsText(TText Text, TArgument Argument, TPassedOver& PassedOver)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    if (lexer.PeekIs(TKind::CString) || lexer.PeekIs(TKind::Verbatim) || lexer.PeekIs(TKind::Interpolated) ||
        lexer.PeekIs(TKind::InterpolatedVerbatim))
        return true;
    try {
        ReadLiteral(Text, Argument, TDialect::CSharp, PassedOver, true, "text");
        return true;
    } catch (const TCannotRead&) {
        return false;
    }
}

// The parameter names of MessageBox.Show's overloads, for named arguments.
struct TShowParameter {
    std::string_view Name;
    TShowSlot Slot;
};
constexpr TShowParameter ShowParameters[] = {
    {"owner", OwnerSlot},
    {"text", TextSlot},
    {"caption", CaptionSlot},
    {"buttons", ButtonsSlot},
    {"icon", IconSlot},
    {"defaultButton", DefaultButtonSlot},
    {"options", OptionsSlot},
    {"displayHelpButton", HelpSlot},
    {"helpFilePath", HelpSlot},
    {"navigator", HelpTopicSlot},
    {"keyword", HelpTopicSlot},
    {"param", HelpParameterSlot},
};
// What a refusal calls each argument.
constexpr std::string_view ShowSlotNames[] = {"owner",   "text", "caption",    "buttons",       "icon",
                                              "default button", "options", "help", "help topic", "help parameter"};
static_assert(std::size(ShowSlotNames) == SlotCount);

// MessageBox.Show's options: none (0, or (MessageBoxOptions)0) is all that
// the window shows; members joined by '|' are named in the refusal.
void ReadNoOptions(TText Text, TArgument Argument, TPassedOver& PassedOver)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    auto notOptions = [&] {
        Refuse("The argument is not a MessageBoxOptions member: " +
               Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
    };
    if (lexer.PeekIsPunct(u"(")) {  // a cast
        lexer.Next();
        TText type;
        while (lexer.PeekIs(TKind::Identifier) || lexer.PeekIsPunct(u".")) {
            const TToken t = lexer.Next();
            if (t.Kind == TKind::Identifier)
                type = lexer.Source(t);
        }
        if (!SameWord(type, "MessageBoxOptions", false) || !lexer.PeekIsPunct(u")"))
            notOptions();
        lexer.Next();
    }
    std::string names;
    for (;;) {
        const TToken t = lexer.Next();
        if (t.Kind == TKind::Number && lexer.Source(t) == u"0") {
            // adds nothing
        } else if (t.Kind == TKind::Identifier) {
            TText type, member = lexer.Source(t);
            while (lexer.PeekIsPunct(u".")) {
                lexer.Next();
                if (!lexer.PeekIs(TKind::Identifier))
                    notOptions();
                type = member;
                member = lexer.Source(lexer.Next());
            }
            if (!SameWord(type, "MessageBoxOptions", false))
                notOptions();
            const TFlagName& known = EnumMember(TFlagGroup::Other, member);
            names += (names.empty() ? "" : ", ") + std::string(known.CSharp) + " (" + Hex(known.Value) + ")";
        } else {
            notOptions();
        }
        if (lexer.PeekIs(TKind::End))
            break;
        if (!lexer.PeekIsPunct(u"|"))
            notOptions();
        lexer.Next();
    }
    if (!names.empty())
        Refuse(names + " cannot be shown by Promptwright");
}

}  // namespace

// Which argument of MessageBox.Show is which. Named arguments say; an
// argument in order is the owner, or the text when the call has no owner.
// The call has one when its buttons come fourth, or, with no buttons to
// tell, when its first argument is no literal (this, an owner's name).
TShowArguments ArrangeShowArguments(TText Text, const std::vector<TArgument>& Arguments, TPassedOver& PassedOver)
{
    TShowArguments slots;
    std::vector<std::pair<TText, TArgument>> named;
    std::vector<TArgument> inOrder;
    for (const TArgument& argument : Arguments) {
        TLexer lexer(Text, argument.Begin, argument.End, TDialect::CSharp, PassedOver);
        const TToken name = lexer.Next();
        if (name.Kind == TKind::Identifier && lexer.PeekIsPunct(u":"))
            named.emplace_back(lexer.Source(name), TArgument{lexer.Next().End, argument.End});
        else
            inOrder.push_back(argument);
    }
    auto isNamed = [&](std::string_view Name) {
        return std::any_of(named.begin(), named.end(), [&](const auto& n) { return SameWord(n.first, Name, false); });
    };
    bool owner = false;
    if (isNamed("text"))
        owner = !inOrder.empty() && !IsText(Text, inOrder[0], PassedOver);
    else if (!isNamed("owner") && inOrder.size() >= 2) {
        if (inOrder.size() >= 3 && IsMemberOf(Text, inOrder[2], PassedOver, "MessageBoxButtons"))
            owner = false;
        else if (inOrder.size() >= 4 && IsMemberOf(Text, inOrder[3], PassedOver, "MessageBoxButtons"))
            owner = true;
        else
            owner = !IsText(Text, inOrder[0], PassedOver);
    }
    auto place = [&](TShowSlot Slot, TArgument Argument) {
        if (slots[Slot])
            Refuse("The " + std::string(ShowSlotNames[Slot]) + " is given twice");
        slots[Slot] = Argument;
    };
    for (std::size_t i = 0; i < inOrder.size(); ++i) {
        const std::size_t slot = owner ? i : i + 1;
        if (slot >= SlotCount)
            Refuse("MessageBox.Show has more arguments than any of its overloads takes");
        place(static_cast<TShowSlot>(slot), inOrder[i]);
    }
    for (const auto& [name, value] : named) {
        const TText parameterName = name;  // a lambda may not take a structured binding in C++20
        const auto parameter =
            std::find_if(std::begin(ShowParameters), std::end(ShowParameters),
                         [&](const TShowParameter& p) { return SameWord(parameterName, p.Name, false); });
        if (parameter == std::end(ShowParameters))
            Refuse("MessageBox.Show has no argument named " + Utf8(name.substr(0, 60)));
        place(parameter->Slot, value);
    }
    return slots;
}

TStyleWord ReadShowStyle(TText Text, const TShowArguments& Arguments, TPassedOver& PassedOver)
{
    TStyleWord style = 0;  // MessageBoxButtons.OK when the buttons are left out
    if (Arguments[ButtonsSlot])
        style |= ReadEnumArgument(Text, *Arguments[ButtonsSlot], PassedOver, TFlagGroup::Buttons);
    if (Arguments[IconSlot])
        style |= ReadEnumArgument(Text, *Arguments[IconSlot], PassedOver, TFlagGroup::Icon);
    if (Arguments[DefaultButtonSlot])
        style |= ReadEnumArgument(Text, *Arguments[DefaultButtonSlot], PassedOver, TFlagGroup::DefaultButton);
    return style;
}

void RefuseOptionsAndHelp(TText Text, const TShowArguments& Arguments, TPassedOver& PassedOver)
{
    if (Arguments[OptionsSlot])
        ReadNoOptions(Text, *Arguments[OptionsSlot], PassedOver);
    const bool helpButton = (Arguments[HelpSlot] && !IsWord(Text, *Arguments[HelpSlot], PassedOver, "false")) ||
                            Arguments[HelpTopicSlot] || Arguments[HelpParameterSlot];
    if (helpButton)
        Refuse("The Help button cannot be shown by Promptwright");
}

}  // namespace CallReading
