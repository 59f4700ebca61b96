// Reading a message-box call back from code: the text a user pastes holds,
// somewhere, a call such as
//   Application->MessageBox("text", "caption", 64)          C++ (VCL)
//   Application.MessageBox('text'+#10+'more', 'caption', 64)  Delphi (VCL)
//   MessageBoxW(hWnd, L"text", L"caption", MB_ICONQUESTION | MB_YESNO)  Win32
//   MessageBox.Show("text", "caption", MessageBoxButtons.YesNo)  C# WinForms
// and the reader gives back the icon, the grid cell, the caption and the
// message lines that the window can be set to, or says what it could not read.
#pragma once

#include "BoxStyle.h"
#include "Windows1252.h"  // what single-byte snippets hold, as the clipboard gives it

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a call shows, in the window's own terms.
struct TReadCall {
    std::optional<TBoxIcon> Icon;       // none when the call names no icon
    TGridCell Cell;                     // the button set and its default button
    std::u16string Caption;             // one line
    std::vector<std::u16string> Lines;  // the text split at LF, CR LF and bare CR; none for an empty text
    std::string Note;                   // UTF-8, one line: what was read but left as it is; else empty
};

// A call that the window cannot show as it is written, or no call at all.
struct TReadRefusal {
    std::string Message;  // UTF-8, one line, naming what could not be read
};

using TCallReading = std::variant<TReadCall, TReadRefusal>;

// Reads the first message-box call in ClipboardText. The text and caption
// must be literals (adjacent or joined by '+', inside casts and _T, TEXT or
// PChar); the flags named constants or numbers. A text stops where its first
// NUL does, as the message box shows it. Characters given by number in a
// single-byte literal (Delphi's #nnn up to 255, C's \xNN and octal escapes in
// narrow literals, and in _T and TEXT for MessageBoxA) are Windows-1252 bytes;
// \u, \U, wide escapes and #nnn above 255 are code points. _T and TEXT count
// as wide elsewhere, as in a Unicode build. Never throws; linear in the text.
TCallReading ReadMessageBoxCall(std::u16string_view ClipboardText);
