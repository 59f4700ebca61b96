// What every part of the call reader shares: the pasted text and its
// characters, the refusal that stops a reading, and source quoted in a
// refusal's message.
#pragma once

#include "Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace CallReading {

using TText = std::u16string_view;
inline constexpr std::size_t NotFound = TText::npos;

// Parentheses and wrappers nest at most this deep in one argument; deeper is
// refused rather than followed down the stack.
inline constexpr int MaxNesting = 64;

// What the reader could not read. Thrown where it is found, caught once in
// ReadMessageBoxCall.
struct TCannotRead {
    std::string Message;
};

[[noreturn]] void Refuse(std::string Message);

// ---------------------------------------------------------------- characters

inline constexpr bool IsDigit(char16_t C)
{
    return C >= u'0' && C <= u'9';
}

inline constexpr bool IsHexDigit(char16_t C)
{
    return IsDigit(C) || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
}

inline constexpr unsigned HexValue(char16_t C)
{
    return IsDigit(C) ? C - u'0' : (C | 0x20) - u'a' + 10;
}

inline constexpr bool IsIdentifierChar(char16_t C)
{
    return IsDigit(C) || (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || C == u'_';
}

inline constexpr bool IsLineEnd(char16_t C)
{
    return C == u'\n' || C == u'\r';
}

// Spacing between tokens, with the spaces that text copied from a web page
// or a word processor brings along.
inline constexpr bool IsBlank(char16_t C)
{
    return C == u' ' || C == u'\t' || IsLineEnd(C) || C == u'\v' || C == u'\f' || C == 0xA0 || C == 0xFEFF ||
           C == 0x2028 || C == 0x2029 || C == 0x3000;
}

inline constexpr char16_t LowerAscii(char16_t C)
{
    return C >= u'A' && C <= u'Z' ? static_cast<char16_t>(C | 0x20) : C;
}

// Text against an ASCII word, exactly or in any letter case.
inline bool SameWord(TText Text, std::string_view Word, bool IgnoreCase)
{
    if (Text.size() != Word.size())
        return false;
    for (std::size_t i = 0; i < Word.size(); ++i) {
        const char16_t a = Text[i], b = static_cast<unsigned char>(Word[i]);
        if (IgnoreCase ? LowerAscii(a) != LowerAscii(b) : a != b)
            return false;
    }
    return true;
}

// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
inline std::string Utf8(TText Text)
{
    return Unicode::Utf16ToUtf8(Text);
}

// Source text quoted in a message: on one line, every run of blanks and
// control characters made one space, cut after 40 characters.
std::string Quoted(TText Source);

// 0x40000
std::string Hex(std::uint64_t Value);

// One code point as one or two UTF-16 units.
void AppendCodePoint(std::u16string& Out, char32_t C);

}  // namespace CallReading
