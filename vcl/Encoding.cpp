#include "Encoding.h"

#include "SysUtils.h"

#include <windows.h>

#include <climits>

namespace {

int CheckedLength(std::size_t Size)
{
    if (Size > static_cast<std::size_t>(INT_MAX))
        throw Exception("The text is too long to convert");
    return static_cast<int>(Size);
}

}  // namespace

std::wstring DecodeCodePage(std::string_view Bytes, unsigned CodePage)
{
    if (Bytes.empty())
        return {};
    const int size = CheckedLength(Bytes.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CodePage, 0, Bytes.data(), size, nullptr, 0)), L'\0');
    if (wide.empty())
        throw EOSError("Cannot read text of code page " + std::to_string(CodePage));
    MultiByteToWideChar(CodePage, 0, Bytes.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string EncodeCodePage(std::wstring_view Text, unsigned CodePage)
{
    if (Text.empty())
        return {};
    const int size = CheckedLength(Text.size());
    std::string bytes(
        static_cast<std::size_t>(WideCharToMultiByte(CodePage, 0, Text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    if (bytes.empty())
        throw EOSError("Cannot write text in code page " + std::to_string(CodePage));
    WideCharToMultiByte(CodePage, 0, Text.data(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}
