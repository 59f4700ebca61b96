// The clipboard: its text, read as Unicode.
#pragma once

#include <windows.h>

#include <string>

struct TClipboardText {
    enum TStatus {
        ctText,        // Text holds it (it may be empty)
        ctInUse,       // another program holds the clipboard open
        ctEmpty,       // nothing at all on the clipboard
        ctNoText,      // something, but no text
        ctUnreadable,  // text whose memory cannot be read
    };
    TStatus Status = ctText;
    std::wstring Text;
};

// The clipboard's text, opened for Owner. Windows gives text put there in
// any text format as CF_UNICODETEXT; it ends at its NUL, or with its memory
// block where the program that put it there left none.
TClipboardText ReadClipboardText(HWND Owner);
