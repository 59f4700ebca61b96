#include "CallText.h"

#include <utility>

namespace CallReading {

void Refuse(std::string Message)
{
    throw TCannotRead{std::move(Message)};
}

std::string Quoted(TText Source)
{
    constexpr std::size_t Shown = 40;
    std::u16string shown;
    bool space = false, cut = false;
    for (char16_t c : Source) {
        if (c < 0x20 || c == 0x7F || IsBlank(c)) {
            space = !shown.empty();
            continue;
        }
        if (shown.size() >= Shown) {
            cut = true;
            break;
        }
        if (space)
            shown.push_back(u' ');
        space = false;
        shown.push_back(c);
    }
    if (cut && shown.back() >= 0xD800 && shown.back() <= 0xDBFF)
        shown.pop_back();  // half of a pair
    std::string quoted = "'";  // built in steps: GCC 12 warns falsely of overlap in "'" + text
    quoted += Utf8(shown);
    quoted += cut ? "...'" : "'";
    return quoted;
}

std::string Hex(std::uint64_t Value)
{
    static const char Digits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), Digits[Value & 15]);
        Value >>= 4;
    } while (Value != 0);
    return "0x" + digits;
}

void AppendCodePoint(std::u16string& Out, char32_t C)
{
    if (C < 0x10000) {
        Out.push_back(static_cast<char16_t>(C));
    } else {
        Out.push_back(static_cast<char16_t>(0xD800 + ((C - 0x10000) >> 10)));
        Out.push_back(static_cast<char16_t>(0xDC00 + ((C - 0x10000) & 0x3FF)));
    }
}

}  // namespace CallReading
