// The platform's exception family. Every failure the window layer reports is
// an Exception (or derived); the one message entry point catches them and
// hands them to TApplication::ShowException.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Messages are UTF-8 text, as what() gives it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Message) : std::runtime_error(Message) {}
    std::string Message() const { return what(); }
};

// A form description that cannot be read or applied.
class EReadError : public Exception {
    using Exception::Exception;
};

// A Windows call that failed.
class EOSError : public Exception {
    using Exception::Exception;
};

// Wide text is UTF-16 code units, as Windows keeps text (on a host whose
// wchar_t is wider, each still holds one unit).

// Appends UTF-8 text to Wide; false, with part of it appended, for bytes that
// are not UTF-8.
bool AppendUtf8AsUtf16(std::string_view Text, std::wstring& Wide);
// UTF-8 text as wide text; a byte that is not UTF-8 becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view Text);
// Windows' wide text and char16_t text are the same UTF-16 units.
inline std::u16string Utf16(std::wstring_view Text)
{
    return {Text.begin(), Text.end()};
}
inline std::wstring Wide(std::u16string_view Text)
{
    return {Text.begin(), Text.end()};
}
// Wide text as UTF-8; a surrogate alone becomes U+FFFD.
std::string WideToUtf8(std::wstring_view Text);
