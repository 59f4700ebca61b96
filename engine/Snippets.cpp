#include "Snippets.h"

#include "Settings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

// Both languages differ only in which bytes get a prefix inside a literal and
// in what stands between two message lines.
struct TLiteralRule {
    char First, Second;          // the bytes that get Prefix in front; Delphi has one, given twice
    char Prefix;                 // '\\' for C++; '\'' for Delphi, which so doubles it
    std::string_view Separator;  // between two message lines
    std::array<unsigned char, 256> IsSpecial{};  // by unsigned byte: 1 for First and Second, else 0

    constexpr TLiteralRule(char first, char second, char prefix, std::string_view separator)
        : First(first), Second(second), Prefix(prefix), Separator(separator)
    {
        IsSpecial[static_cast<unsigned char>(first)] = 1;
        IsSpecial[static_cast<unsigned char>(second)] = 1;
    }
};

constexpr TLiteralRule CppRule{'"', '\\', '\\', "\\n"};
constexpr TLiteralRule DelphiRule{'\'', '\'', '\'', "'+#10+'"};

// The first Special in [From, End), or End.
const char* Find(const char* From, const char* End, char Special)
{
    const void* hit = From < End ? std::memchr(From, Special, static_cast<std::size_t>(End - From)) : nullptr;
    return hit ? static_cast<const char*>(hit) : End;
}

// Appends Text with the prefix in front of every special byte. Stretches
// without a special are found with memchr, which scans in bulk, and copied
// whole; each special byte keeps the place of its next occurrence, so that no
// stretch is scanned twice for it. From a special on, the text goes byte by
// byte through a buffer on the stack, a block at a time for as long as each
// block holds more than one special: on dense text a memchr call per special
// would cost more than it saves. Returns whether Text ended in such a dense
// stretch; Dense says that the text before it did, and then Text starts with
// a block rather than with a search.
bool AppendEscaped(std::string& Out, std::string_view Text, const TLiteralRule& Rule, bool Dense)
{
    constexpr std::size_t Block = 64;
    const char first = Rule.First, second = Rule.Second, prefix = Rule.Prefix;
    const char* in = Text.data();
    const char* const end = in + Text.size();
    const char* nextFirst = nullptr;  // not looked for yet
    const char* nextSecond = nullptr;
    for (;;) {
        if (!Dense) {
            if (!nextFirst || nextFirst < in)
                nextFirst = Find(in, end, first);
            if (!nextSecond || nextSecond < in)
                nextSecond = second != first ? Find(in, end, second) : end;
            const char* const special = std::min(nextFirst, nextSecond);
            Out.append(in, static_cast<std::size_t>(special - in));
            in = special;
            if (in == end)
                return false;
        }

        std::size_t specials;
        do {
            char buffer[2 * Block];  // room for a prefix before every byte
            const std::size_t size = std::min(Block, static_cast<std::size_t>(end - in));
            std::size_t written = 0;
            for (std::size_t i = 0; i < size; ++i) {
                const char c = in[i];
                const std::size_t isSpecial = Rule.IsSpecial[static_cast<unsigned char>(c)];
                buffer[written] = prefix;  // overwritten by c unless c is special: no branch
                buffer[written + isSpecial] = c;
                written += isSpecial + 1;
            }
            Out.append(buffer, written);
            in += size;
            specials = written - size;
        } while (specials > 1 && in != end);
        Dense = specials > 1;
        if (in == end)
            return Dense;
    }
}

// Opening, message lines joined by the separator, the middle, the caption,
// the closing before the style word, the style word, the end. Reserved for
// the text plus one escape in eight bytes, so that the line, however long, is
// seldom copied while it grows.
std::string BuildCallLine(const TBoxRequest& Request, const TLiteralRule& Rule, std::string_view Opening,
                          std::string_view Middle, std::string_view BeforeStyle, std::string_view Ending)
{
    const std::string style = StyleWordText(Request.Style);
    std::size_t text = Request.Caption.size();
    for (const std::string& line : Request.Lines)
        text += line.size();
    std::size_t size = Opening.size() + Middle.size() + BeforeStyle.size() + style.size() + Ending.size();
    size += text + text / 8;
    if (!Request.Lines.empty())
        size += (Request.Lines.size() - 1) * Rule.Separator.size();
    std::string call;
    call.reserve(size);

    call.append(Opening);
    bool dense = false;
    for (std::size_t i = 0; i < Request.Lines.size(); ++i) {
        if (i != 0)
            call.append(Rule.Separator);
        dense = AppendEscaped(call, Request.Lines[i], Rule, dense);
    }
    call.append(Middle);
    AppendEscaped(call, Request.Caption, Rule, false);
    call.append(BeforeStyle);
    call.append(style);
    call.append(Ending);
    return call;
}

// The call line (moved in, as it may be long), the fixed lines, the trailer.
TStringList Snippet(std::string CallLine, std::initializer_list<std::string_view> Fixed)
{
    TStringList lines;
    lines.reserve(Fixed.size() + 2);
    lines.push_back(std::move(CallLine));
    for (std::string_view line : Fixed)
        lines.emplace_back(line);
    lines.push_back("// " + std::string(ContactAddress));
    return lines;
}

}  // namespace

TStringList BuildCppSnippet(const TBoxRequest& Request)
{
    std::string call = BuildCallLine(Request, CppRule, "int Me = Application->MessageBox(\"", "\",\"", "\",", ");");
    return Snippet(std::move(call), {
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
    });
}

TStringList BuildDelphiSnippet(const TBoxRequest& Request)
{
    std::string call = BuildCallLine(Request, DelphiRule, "case (Application.MessageBox('", "','", "',", ")) of");
    return Snippet(std::move(call), {
        "  1 :   ; // OK",
        "  2 :   ; // Annuler",
        "  3 :   ; // Abandon",
        "  4 :   ; // Reessayer",
        "  5 :   ; // Ignorer",
        "  6 :   ; // Oui",
        "  7 :   ; // Non",
        "end;",
    });
}
