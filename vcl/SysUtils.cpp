#include "SysUtils.h"

#include "Utf8.h"

#include <utility>

namespace {

// Decodes the UTF-8 sequence at Text[At]: its code point and its length, or
// a length of 0 for bytes that are not UTF-8 (overlong, past Unicode, a
// surrogate, cut short).
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view Text, std::size_t At)
{
    const auto lead = static_cast<unsigned char>(Text[At]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || At + length > Text.size())
        return {0, 0};
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(Text[At + i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return {0, 0};
    return {code, length};
}

void AppendUtf16(char32_t Code, std::wstring& Wide)
{
    if (Code >= 0x10000) {
        Wide.push_back(static_cast<wchar_t>(0xD800 + ((Code - 0x10000) >> 10)));
        Wide.push_back(static_cast<wchar_t>(0xDC00 + ((Code - 0x10000) & 0x3FF)));
    } else {
        Wide.push_back(static_cast<wchar_t>(Code));
    }
}

}  // namespace

bool AppendUtf8AsUtf16(std::string_view Text, std::wstring& Wide)
{
    for (std::size_t at = 0; at < Text.size();) {
        const auto [code, length] = DecodeUtf8(Text, at);
        if (length == 0)
            return false;
        AppendUtf16(code, Wide);
        at += length;
    }
    return true;
}

std::wstring Utf8ToWide(std::string_view Text)
{
    std::wstring wide;
    wide.reserve(Text.size());
    for (std::size_t at = 0; at < Text.size();) {
        const auto [code, length] = DecodeUtf8(Text, at);
        AppendUtf16(length ? code : 0xFFFD, wide);
        at += length ? length : 1;
    }
    return wide;
}

std::string WideToUtf8(std::wstring_view Text)
{
    return Unicode::Utf16ToUtf8(Text);
}
