// UTF-16 to UTF-8, the one encoder of the program: the engine (call reader
// messages) and the window layer (window text as UTF-8) both use it, and
// neither depends on the other. Header only, standard C++.
#pragma once

#include <string>
#include <string_view>

namespace Unicode {

// Appends one code point (at most U+10FFFF, not a surrogate) as UTF-8.
inline void AppendUtf8(std::string& Out, char32_t CodePoint)
{
    if (CodePoint < 0x80) {
        Out.push_back(static_cast<char>(CodePoint));
    } else if (CodePoint < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
        Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    } else if (CodePoint < 0x10000) {
        Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    }
}

// UTF-16 text as UTF-8; a surrogate without its partner becomes U+FFFD.
// Unit: char16_t, or wchar_t (UTF-16 on Windows; where it is wider, each
// unit is still read as a UTF-16 unit).
template <class Unit>
std::string Utf16ToUtf8(std::basic_string_view<Unit> Text)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t at = 0; at < Text.size(); ++at) {
        char32_t code = static_cast<char16_t>(Text[at]);
        const auto next = [&] { return static_cast<char16_t>(Text[at + 1]); };
        if (code >= 0xD800 && code < 0xDC00 && at + 1 < Text.size() && next() >= 0xDC00 && next() < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (next() - 0xDC00);
            ++at;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;  // a surrogate alone
        }
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace Unicode
