// The style word: the flags argument of a Win32 message box, formed from the
// icon, the button set and the default button that the user has chosen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

using TStyleWord = std::uint32_t;

// Each enumerator's value is what the choice adds to the style word.
enum class TBoxIcon : TStyleWord {
    biInformation = 64,  // MB_ICONINFORMATION
    biExclamation = 48,  // MB_ICONEXCLAMATION
    biQuestion = 32,     // MB_ICONQUESTION
    biStop = 16,         // MB_ICONSTOP
};

enum class TButtonSet : TStyleWord {
    bsOk = 0,                // MB_OK
    bsOkCancel = 1,          // MB_OKCANCEL
    bsAbortRetryIgnore = 2,  // MB_ABORTRETRYIGNORE
    bsYesNoCancel = 3,       // MB_YESNOCANCEL
    bsYesNo = 4,             // MB_YESNO
    bsRetryCancel = 5,       // MB_RETRYCANCEL
};

enum class TDefaultButton : TStyleWord {
    dbFirst = 0,     // MB_DEFBUTTON1
    dbSecond = 256,  // MB_DEFBUTTON2
    dbThird = 512,   // MB_DEFBUTTON3
};

// One cell of the button grid: a button set together with its default button.
struct TGridCell {
    TButtonSet Buttons;
    TDefaultButton Default;
    friend bool operator==(const TGridCell&, const TGridCell&) = default;
};

// No cell (the grid may have none down) adds nothing: the word is then the
// icon alone, the same word as a plain OK box with the first button default.
TStyleWord ComposeBoxStyle(TBoxIcon Icon, std::optional<TGridCell> Cell);

// The word as snippets write it: unsigned decimal, like printf's "%u".
std::string StyleWordText(TStyleWord Style);
