// Unicode text in and out of the program as a user and another program move
// it: CF_UNICODETEXT on the clipboard, pasted into a field with Ctrl+V, and
// the texts of its windows read as UTF-16.
#pragma once

#include "Driver.h"

#include <string>
#include <string_view>

namespace e2e {

// Puts Text on the clipboard as CF_UNICODETEXT, as a browser or an editor
// copies it (the driver owns it afterwards).
void SetClipboardUnicode(const std::wstring& Text);

// Pastes Text over the whole text of an edit as a user does: click,
// Ctrl+Home, Ctrl+Shift+End, Ctrl+V. Done when the caret stands after the
// pasted text (the edit counts UTF-16 units).
void PasteUnicodeOver(HWND Edit, const std::wstring& Text);

// Types Text into the window that has the focus as on-screen keyboards and
// input methods deliver text: each UTF-16 unit a key of its own
// (KEYEVENTF_UNICODE, VK_PACKET), whatever the keyboard layout; a character
// outside the Basic Multilingual Plane goes as its two surrogates. Done when
// the edit's caret has moved on by the text's length.
void TypeUnicode(HWND Edit, std::wstring_view Text);

// A window's text read as UTF-16 (WM_GETTEXT through the W functions), also
// from another process; for texts that fit in one message.
std::wstring WideWindowText(HWND Window);

// An edit's whole text as the user sees it, every character kept: selected
// from the keyboard (the edit takes the focus by a click) and copied with
// Ctrl+C; read from the clipboard as CF_UNICODETEXT.
std::wstring CopyUnicodeText(HWND Edit);

// The text of a Unicode message box, read as Unicode (its static, id 0xFFFF).
std::wstring WideBoxText(HWND Box);

}  // namespace e2e
