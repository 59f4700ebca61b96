#include "Snippets.h"

#include "BoxFlags.h"
#include "Settings.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// A byte that cannot stand as itself inside a literal, and what the literal
// holds in its place.
struct TEscape {
    char Byte;
    std::string_view Written;
};

// Each language has four such bytes. The message lines are joined by a line
// feed, so the line feed's escape is also what stands between two lines.
using TEscapes = std::array<TEscape, 4>;

constexpr TEscapes CppEscapes{{{'"', "\\\""}, {'\\', "\\\\"}, {'\r', "\\r"}, {'\n', "\\n"}}};

// Free Pascal takes Ctrl+Z for the end of the source file.
constexpr TEscapes DelphiEscapes{{{'\'', "''"}, {'\r', "'+#13+'"}, {'\n', "'+#10+'"}, {'\x1A', "'+#26+'"}}};

// Text is tested for special bytes eight at a time, a word, and four words,
// a stretch, at once: where special bytes are dense nearly every stretch
// holds one, so that the test seldom changes its answer and seldom costs a
// mispredicted branch.
using TWord = std::uint64_t;
constexpr std::size_t WordSize = sizeof(TWord);
constexpr std::size_t Stretch = 4 * WordSize;
using TRepeated = std::array<TWord, std::tuple_size_v<TEscapes>>;  // each special byte in every byte of a word

constexpr TWord EveryByte(unsigned char Byte)
{
    return TWord{0x0101010101010101} * Byte;
}

// Whether the stretch at From holds a special byte. The classic test for a
// zero byte, in its exact form, applied to each word xor each special byte
// repeated: for a byte b below 0x80 and x = (b & 0x7F) ^ s, x + 0x7F has its
// high bit clear exactly when b == s, and never carries into the next byte.
// As every special byte lies below 0x80, the low seven bits are taken once
// for all four, and a byte at or above 0x80 is ruled out once.
bool HoldsSpecial(const char* From, const TRepeated& Specials)
{
    constexpr TWord Low7 = EveryByte(0x7F), High = EveryByte(0x80);
    TWord highs = High;  // a high bit is cleared where that byte of a word is special
    for (std::size_t at = 0; at < Stretch; at += WordSize) {
        TWord word;
        std::memcpy(&word, From + at, WordSize);
        const TWord low = word & Low7;
        TWord noneEqual = High;
        for (TWord special : Specials)
            noneEqual &= (low ^ special) + Low7;
        highs &= noneEqual | word;
    }
    return highs != High;
}

// Writes text into a literal in one pass: a stretch without a special byte
// is copied whole, a stretch with one byte by byte from a table of what each
// byte becomes. Both go into a block on the stack, appended when full, so
// that text dense in special bytes costs no call per byte.
class TEscaper {
public:
    constexpr explicit TEscaper(const TEscapes& Escapes)
    {
        for (int byte = 0; byte < 256; ++byte) {
            Text[byte][0] = static_cast<char>(byte);
            Size[byte] = 1;
        }
        for (std::size_t i = 0; i < Escapes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(Escapes[i].Byte);
            const std::string_view written = Escapes[i].Written;
            if (byte >= 0x80 || written.size() > WordSize)
                throw "HoldsSpecial and the table take neither";  // stops the constant's evaluation
            Specials[i] = EveryByte(byte);
            written.copy(Text[byte].data(), written.size());
            Size[byte] = static_cast<unsigned char>(written.size());
        }
    }

    std::string_view LineSeparator() const { return {Text['\n'].data(), Size['\n']}; }

    void Append(std::string& Out, std::string_view Literal) const
    {
        const TRepeated specials = Specials;  // a copy stays in registers: the block's bytes may alias members
        char block[2048];
        std::size_t used = 0;
        // Room for a stretch whose every byte is written as a whole word.
        auto makeRoom = [&] {
            if (used > sizeof block - Stretch * WordSize) {
                Out.append(block, used);
                used = 0;
            }
        };
        auto copy = [&](const char* From, const char* To) {
            std::memcpy(block + used, From, static_cast<std::size_t>(To - From));
            used += static_cast<std::size_t>(To - From);
        };
        auto escape = [&](const char* From, const char* To) {
            for (; From != To; ++From) {
                const auto byte = static_cast<unsigned char>(*From);
                std::memcpy(block + used, Text[byte].data(), WordSize);
                used += Size[byte];
            }
        };

        const char* in = Literal.data();
        const char* const end = in + Literal.size();
        for (; end - in >= static_cast<std::ptrdiff_t>(Stretch); in += Stretch) {
            makeRoom();
            if (HoldsSpecial(in, specials))
                escape(in, in + Stretch);
            else
                copy(in, in + Stretch);
        }
        // The last bytes, fewer than a stretch, are tested with the text's
        // last stretch where it has one.
        makeRoom();
        if (Literal.size() >= Stretch && !HoldsSpecial(end - Stretch, specials))
            copy(in, end);
        else
            escape(in, end);
        Out.append(block, used);
    }

private:
    TRepeated Specials{};
    // What each byte, by its unsigned value, becomes: itself or its escape.
    // Each text is a word long, so that it is copied whole; only its first
    // Size bytes are kept.
    alignas(WordSize) std::array<std::array<char, WordSize>, 256> Text{};
    std::array<unsigned char, 256> Size{};
};

constexpr TEscaper CppEscaper{CppEscapes};
constexpr TEscaper DelphiEscaper{DelphiEscapes};

// The fixed text around the literals of the call line.
struct TCallLine {
    std::string_view Opening, Middle, BeforeStyle, Ending;
};

// Opening, message lines joined by the separator, the middle, the caption,
// the text before the style word, the style word, the ending. Reserved for
// the text and a quarter more for escapes, so that the line, however long,
// is seldom copied while it grows.
std::string BuildCallLine(const TBoxRequest& Request, const TEscaper& Escaper, const TCallLine& Fixed)
{
    const std::string style = StyleWordText(Request.Style);
    const std::string_view separator = Escaper.LineSeparator();
    std::size_t text = Request.Caption.size();
    for (const std::string& line : Request.Lines)
        text += line.size();
    std::size_t size = Fixed.Opening.size() + Fixed.Middle.size() + Fixed.BeforeStyle.size() + style.size() +
                       Fixed.Ending.size() + text + text / 4;
    if (!Request.Lines.empty())
        size += (Request.Lines.size() - 1) * separator.size();
    std::string call;
    call.reserve(size);

    call.append(Fixed.Opening);
    for (std::size_t i = 0; i < Request.Lines.size(); ++i) {
        if (i != 0)
            call.append(separator);
        Escaper.Append(call, Request.Lines[i]);
    }
    call.append(Fixed.Middle);
    Escaper.Append(call, Request.Caption);
    call.append(Fixed.BeforeStyle);
    call.append(style);
    call.append(Fixed.Ending);
    return call;
}

// One branch per result the box can give, with its label in a comment.
struct TBranch {
    int Result;
    std::string_view CppLabel, DelphiLabel;
};

constexpr TBranch Branches[] = {
    {BoxResult::Ok, "OK", "OK"},
    {BoxResult::Cancel, "Annuler", "Annuler"},
    {BoxResult::Abort, "Abandon", "Abandon"},
    {BoxResult::Retry, "R\xE9" "essayer", "Reessayer"},
    {BoxResult::Ignore, "Ignorer", "Ignorer"},
    {BoxResult::Yes, "Oui", "Oui"},
    {BoxResult::No, "Non", "Non"},
};

std::string Concat(std::initializer_list<std::string_view> Pieces)
{
    std::string text;
    for (std::string_view piece : Pieces)
        text.append(piece);
    return text;
}

}  // namespace

TStringList BuildCppSnippet(const TBoxRequest& Request)
{
    TStringList snippet;
    snippet.reserve(12);
    snippet.push_back(BuildCallLine(Request, CppEscaper, {"int Me = Application->MessageBox(\"", "\",\"", "\",", ");"}));
    snippet.emplace_back("switch (Me)");
    snippet.emplace_back("{");
    for (const TBranch& branch : Branches)
        snippet.push_back(Concat({"  case ", std::to_string(branch.Result), " :   break; // ", branch.CppLabel}));
    snippet.emplace_back("}");
    snippet.push_back(Concat({"// ", ContactAddress}));
    return snippet;
}

TStringList BuildDelphiSnippet(const TBoxRequest& Request)
{
    TStringList snippet;
    snippet.reserve(10);
    snippet.push_back(BuildCallLine(Request, DelphiEscaper, {"case (Application.MessageBox('", "','", "',", ")) of"}));
    for (const TBranch& branch : Branches)
        snippet.push_back(Concat({"  ", std::to_string(branch.Result), " :   ; // ", branch.DelphiLabel}));
    snippet.emplace_back("end;");
    snippet.push_back(Concat({"// ", ContactAddress}));
    return snippet;
}
