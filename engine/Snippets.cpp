#include "Snippets.h"

#include "Settings.h"

#include <cstring>
#include <string_view>

namespace {

// Both languages differ only in how a text is written inside its literal and
// in what stands between two message lines.
struct TLiteralRule {
    std::string_view Specials;   // bytes that get Prefix written in front of them
    char Prefix;                 // '\\' for C++; '\'' (doubling it) for Delphi
    std::string_view Separator;  // between two message lines
};

constexpr TLiteralRule CppRule{"\"\\", '\\', "\\n"};
constexpr TLiteralRule DelphiRule{"'", '\'', "'+#10+'"};

// Appends Text with every special byte prefixed. The special bytes are rare in
// ordinary text, so find them with memchr (which scans in bulk) and copy the
// spans between them whole; each special keeps its own next position.
void AppendEscaped(std::string& Out, std::string_view Text, const TLiteralRule& Rule)
{
    const char* const begin = Text.data();
    const char* const end = begin + Text.size();
    constexpr std::size_t MaxSpecials = 2;
    const std::size_t specialCount = Rule.Specials.size();
    const char* next[MaxSpecials];
    auto findFrom = [end](const char* from, char c) {
        const void* hit = from < end ? std::memchr(from, c, static_cast<std::size_t>(end - from)) : nullptr;
        return hit ? static_cast<const char*>(hit) : end;
    };
    for (std::size_t i = 0; i < specialCount; ++i)
        next[i] = findFrom(begin, Rule.Specials[i]);

    const char* copied = begin;
    for (;;) {
        std::size_t first = 0;
        for (std::size_t i = 1; i < specialCount; ++i)
            if (next[i] < next[first])
                first = i;
        const char* special = next[first];
        if (special == end)
            break;
        Out.append(copied, special);
        Out.push_back(Rule.Prefix);
        copied = special;  // the special itself goes out with the next span
        next[first] = findFrom(special + 1, Rule.Specials[first]);
    }
    Out.append(copied, end);
}

// Opening, message lines joined by the separator, the middle, the caption,
// the closing before the style word, the style word, the end.
std::string BuildCallLine(const TBoxRequest& Request, const TLiteralRule& Rule, std::string_view Opening,
                          std::string_view Middle, std::string_view BeforeStyle, std::string_view Ending)
{
    std::size_t size = Opening.size() + Middle.size() + BeforeStyle.size() + Ending.size() + Request.Caption.size() + 10;
    for (const std::string& line : Request.Lines)
        size += line.size() + Rule.Separator.size();
    std::string call;
    call.reserve(size);

    call.append(Opening);
    for (std::size_t i = 0; i < Request.Lines.size(); ++i) {
        if (i != 0)
            call.append(Rule.Separator);
        AppendEscaped(call, Request.Lines[i], Rule);
    }
    call.append(Middle);
    AppendEscaped(call, Request.Caption, Rule);
    call.append(BeforeStyle);
    call.append(StyleWordText(Request.Style));
    call.append(Ending);
    return call;
}

std::string Trailer()
{
    return "// " + std::string(ContactAddress);
}

}  // namespace

TStringList BuildCppSnippet(const TBoxRequest& Request)
{
    return {
        BuildCallLine(Request, CppRule, "int Me = Application->MessageBox(\"", "\",\"", "\",", ");"),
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
        Trailer(),
    };
}

TStringList BuildDelphiSnippet(const TBoxRequest& Request)
{
    return {
        BuildCallLine(Request, DelphiRule, "case (Application.MessageBox('", "','", "',", ")) of"),
        "  1 :   ; // OK",
        "  2 :   ; // Annuler",
        "  3 :   ; // Abandon",
        "  4 :   ; // Reessayer",
        "  5 :   ; // Ignorer",
        "  6 :   ; // Oui",
        "  7 :   ; // Non",
        "end;",
        Trailer(),
    };
}
