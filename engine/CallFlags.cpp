#include "CallFlags.h"

#include "CallLexer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace CallReading {

namespace {

// A style word with three parts the window shows and the rest it cannot.
constexpr TStyleWord ButtonsMask = 0x00F, IconMask = 0x0F0, DefaultMask = 0xF00;

std::string CannotBeShown(std::string_view Name, TStyleWord Value)
{
    return std::string(Name) + " (" + Hex(Value) + ") cannot be shown by Promptwright";
}

// The flags argument of a Win32 or VCL call: numbers and MB_ constants
// joined by '|' and '+' (C), or by 'or' and '+' (Pascal, in any letter case),
// in parentheses as deep as they go. Computed as the compiler would.
class TFlagsReader {
public:
    TFlagsReader(TText Text, TArgument Argument, TDialect Dialect, TPassedOver& PassedOver)
        : Text(Text), Argument(Argument), Lexer(Text, Argument.Begin, Argument.End, Dialect, PassedOver),
          Pascal(Dialect == TDialect::Pascal)
    {
    }

    TStyleWord Read()
    {
        const std::uint64_t value = ReadExpression(0);
        if (!Lexer.PeekIs(TKind::End))
            NotConstant();
        return static_cast<TStyleWord>(value);
    }

private:
    [[noreturn]] void NotConstant()
    {
        Refuse("The flags are not constants: " + Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
    }

    std::uint64_t Checked(std::uint64_t Value)
    {
        if (Value > 0xFFFFFFFFu)
            Refuse("The flags are past 32 bits: " + Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
        return Value;
    }

    bool AtOr()
    {
        return Pascal ? Lexer.PeekIsWord("or", true) : Lexer.PeekIsPunct(u"|");
    }

    // C: '+' binds tighter than '|'. Pascal: 'or' and '+' alike, from the left.
    std::uint64_t ReadExpression(int Depth)
    {
        std::uint64_t value = Pascal ? ReadTerm(Depth) : ReadSum(Depth);
        for (;;) {
            if (AtOr()) {
                Lexer.Next();
                value |= Pascal ? ReadTerm(Depth) : ReadSum(Depth);
            } else if (Pascal && Lexer.PeekIsPunct(u"+")) {
                Lexer.Next();
                value = Checked(value + ReadTerm(Depth));
            } else {
                return value;
            }
        }
    }

    std::uint64_t ReadSum(int Depth)
    {
        std::uint64_t value = ReadTerm(Depth);
        while (Lexer.PeekIsPunct(u"+")) {
            Lexer.Next();
            value = Checked(value + ReadTerm(Depth));
        }
        return value;
    }

    std::uint64_t ReadTerm(int Depth)
    {
        if (Depth > MaxNesting)
            Refuse("The flags are nested too deeply to read");
        const TToken t = Lexer.Next();
        const TText source = Lexer.Source(t);
        if (t.Kind == TKind::Number)
            return ReadNumber(source);
        if (t.Kind == TKind::Identifier) {
            if (!Pascal && SameWord(source, "static_cast", false) && Lexer.PeekIsPunct(u"<")) {
                while (!Lexer.PeekIsPunct(u">") && !Lexer.PeekIs(TKind::End))
                    Lexer.Next();
                Lexer.Next();
                return ReadCastOperand(Depth);
            }
            if (Lexer.PeekIsPunct(u"(") && IsIntegerType(source))
                return ReadCastOperand(Depth);
            return ReadConstant(source);
        }
        if (t.Kind == TKind::Punct && source == u"(") {
            if (SkipCast())
                return ReadTerm(Depth + 1);
            const std::uint64_t value = ReadExpression(Depth + 1);
            if (!Lexer.PeekIsPunct(u")"))
                NotConstant();
            Lexer.Next();
            return value;
        }
        NotConstant();
    }

    // Just after '(' in C: takes a cast to an integer type, such as (UINT) or
    // (unsigned int), when a term follows it. Else takes nothing.
    bool SkipCast()
    {
        if (Pascal || !Lexer.PeekIs(TKind::Identifier))
            return false;
        const TLexer::TState mark = Lexer.Mark();
        while (Lexer.PeekIs(TKind::Identifier))
            Lexer.Next();
        if (Lexer.PeekIsPunct(u")")) {
            Lexer.Next();
            if (Lexer.PeekIs(TKind::Number) || Lexer.PeekIs(TKind::Identifier) || Lexer.PeekIsPunct(u"("))
                return true;
        }
        Lexer.Reset(mark);
        return false;
    }

    // The integer types that a functional cast or a Pascal typecast names:
    // UINT(...), Cardinal(...).
    bool IsIntegerType(TText Name) const
    {
        static constexpr std::string_view Types[] = {"UINT",     "DWORD",   "ULONG",    "LONG",     "INT",
                                                     "int",      "unsigned", "long",    "UINT32",   "uint32_t",
                                                     "Cardinal", "LongWord", "LongInt", "Integer",  "NativeUInt",
                                                     "NativeInt"};
        for (std::string_view type : Types)
            if (SameWord(Name, type, Pascal))
                return true;
        return false;
    }

    // The expression in parentheses after a cast's name.
    std::uint64_t ReadCastOperand(int Depth)
    {
        if (!Lexer.PeekIsPunct(u"("))
            NotConstant();
        Lexer.Next();
        const std::uint64_t value = ReadExpression(Depth + 1);
        if (!Lexer.PeekIsPunct(u")"))
            NotConstant();
        Lexer.Next();
        return value;
    }

    // C: 64, 0x40, 0100 (octal), with u, U, l, L after. Pascal: 64, $40.
    std::uint64_t ReadNumber(TText Source)
    {
        unsigned base = 10;
        std::size_t i = 0;
        if (Source[0] == u'$') {
            base = 16;
            i = 1;
        } else if (!Pascal && Source.size() > 1 && Source[0] == u'0' && LowerAscii(Source[1]) == u'x') {
            base = 16;
            i = 2;
        } else if (!Pascal && Source[0] == u'0') {
            base = 8;
        }
        const std::size_t first = i;
        std::uint64_t value = 0;
        for (; i < Source.size() && IsHexDigit(Source[i]) && HexValue(Source[i]) < base; ++i)
            value = std::min<std::uint64_t>(value * base + HexValue(Source[i]), 0x100000000u);
        while (!Pascal && i < Source.size() && (LowerAscii(Source[i]) == u'u' || LowerAscii(Source[i]) == u'l'))
            ++i;
        if (i == first || i != Source.size())
            Refuse("The number " + Utf8(Source.substr(0, 20)) + " in the flags cannot be read");
        return Checked(value);
    }

    // A constant, qualified or not (Windows.MB_OK); one name per group, so
    // that two icons are not silently OR-ed into a third.
    std::uint64_t ReadConstant(TText Name)
    {
        while (Lexer.PeekIsPunct(u".") || Lexer.PeekIsPunct(u"::")) {
            Lexer.Next();
            if (!Lexer.PeekIs(TKind::Identifier))
                NotConstant();
            Name = Lexer.Source(Lexer.Next());
        }
        if (Lexer.PeekIsPunct(u"("))
            NotConstant();  // a function call
        for (const TFlagName& c : FlagNames) {
            if (c.Win32.empty() || !SameWord(Name, c.Win32, Pascal))
                continue;
            // MB_OK and MB_DEFBUTTON1 add nothing, so they stand beside any
            // button set or default button.
            if (c.Group != TFlagGroup::Other && c.Value != 0) {
                std::optional<std::pair<std::string, TStyleWord>>& seen = Seen[static_cast<std::size_t>(c.Group)];
                if (seen && seen->second != c.Value) {
                    static constexpr std::string_view What[] = {"Two button sets: ", "Two icons: ",
                                                                "Two default buttons: "};
                    Refuse(std::string(What[static_cast<std::size_t>(c.Group)]) + seen->first + " and " + Utf8(Name));
                }
                seen.emplace(Utf8(Name), c.Value);
            }
            return c.Value;
        }
        Refuse("Unknown constant " + Utf8(Name.substr(0, 60)));
    }

    TText Text;
    TArgument Argument;
    TLexer Lexer;
    bool Pascal;
    std::array<std::optional<std::pair<std::string, TStyleWord>>, 3> Seen;
};

}  // namespace

std::string_view FlagNameOf(TFlagGroup Group, TStyleWord Value, TFlagSyntax Syntax)
{
    for (const TFlagName& flag : FlagNames) {
        const std::string_view name = Syntax == TFlagSyntax::Win32 ? flag.Win32 : flag.CSharp;
        if (flag.Group == Group && flag.Value == Value && !name.empty())
            return name;
    }
    return {};
}

TStyleWord ReadFlags(TText Text, TArgument Argument, TDialect Dialect, TPassedOver& PassedOver)
{
    return TFlagsReader(Text, Argument, Dialect, PassedOver).Read();
}

TShownStyle DecodeStyle(TStyleWord Style, TFlagSyntax Syntax)
{
    TShownStyle shown{};
    if (const TStyleWord rest = Style & ~(ButtonsMask | IconMask | DefaultMask)) {
        std::string names;
        for (TStyleWord bit = 0x1000; bit != 0; bit <<= 1) {
            if (!(rest & bit))
                continue;
            const std::string_view name = FlagNameOf(TFlagGroup::Other, bit, TFlagSyntax::Win32);
            if (!names.empty())
                names += ", ";
            names += name.empty() ? "the flag " + Hex(bit) : std::string(name) + " (" + Hex(bit) + ")";
        }
        Refuse(names + " cannot be shown by Promptwright");
    }

    // The enumerations' values are the flags' own.
    switch (const TStyleWord icon = Style & IconMask) {
    case 0x00: break;
    case BoxFlag::IconStop:
    case BoxFlag::IconQuestion:
    case BoxFlag::IconExclamation:
    case BoxFlag::IconInformation: shown.Icon = static_cast<TBoxIcon>(icon); break;
    case 0x80: Refuse(CannotBeShown(FlagNameOf(TFlagGroup::Icon, icon, TFlagSyntax::Win32), icon));
    default: Refuse("The icon bits " + Hex(icon) + " name no icon that Promptwright shows");
    }

    static constexpr unsigned ButtonCounts[] = {1, 2, 3, 3, 2, 2};
    const TStyleWord set = Style & ButtonsMask;
    const TStyleWord defaultButton = Style & DefaultMask;
    if (set == 6)
        Refuse(CannotBeShown(FlagNameOf(TFlagGroup::Buttons, set, Syntax), set));
    if (set > 6)
        Refuse("The button-set bits " + Hex(set) + " name no buttons that Promptwright shows");
    if (defaultButton == 0x300)
        Refuse(CannotBeShown(FlagNameOf(TFlagGroup::DefaultButton, defaultButton, Syntax), defaultButton));
    if (defaultButton > 0x300)
        Refuse("The default-button bits " + Hex(defaultButton) + " name no button that Promptwright shows");
    if (defaultButton >> 8 >= ButtonCounts[set])
        Refuse(std::string(FlagNameOf(TFlagGroup::DefaultButton, defaultButton, Syntax)) +
               " is past the last button of " + std::string(FlagNameOf(TFlagGroup::Buttons, set, Syntax)));
    shown.Cell = {static_cast<TButtonSet>(set), static_cast<TDefaultButton>(defaultButton)};
    return shown;
}

}  // namespace CallReading
