// Windows-1252 text as Unicode: what a single-byte snippet becomes on the
// clipboard, and what the call reader makes of a character given by number
// in a single-byte literal.
#pragma once

#include <string>
#include <string_view>

// The character that a Windows-1252 byte stands for. The five bytes that the
// code page leaves undefined stand for the code point of the same number, as
// Windows converts them.
char16_t Windows1252ToUnicode(unsigned char Byte);
// Windows-1252 text as Unicode, byte by byte: what a single-byte snippet
// becomes on the clipboard.
std::u16string Windows1252ToUnicode(std::string_view Text);
