// The Win32 message box's flag values and result codes, written here once
// without the platform header; ui/PlatformFlags.cpp checks each against it.
#pragma once

#include <cstdint>

using TStyleWord = std::uint32_t;

namespace BoxFlag {
inline constexpr TStyleWord IconInformation = 64;  // MB_ICONINFORMATION
inline constexpr TStyleWord IconExclamation = 48;  // MB_ICONEXCLAMATION
inline constexpr TStyleWord IconQuestion = 32;     // MB_ICONQUESTION
inline constexpr TStyleWord IconStop = 16;         // MB_ICONSTOP

inline constexpr TStyleWord Ok = 0;                // MB_OK
inline constexpr TStyleWord OkCancel = 1;          // MB_OKCANCEL
inline constexpr TStyleWord AbortRetryIgnore = 2;  // MB_ABORTRETRYIGNORE
inline constexpr TStyleWord YesNoCancel = 3;       // MB_YESNOCANCEL
inline constexpr TStyleWord YesNo = 4;             // MB_YESNO
inline constexpr TStyleWord RetryCancel = 5;       // MB_RETRYCANCEL

inline constexpr TStyleWord DefButton1 = 0;    // MB_DEFBUTTON1
inline constexpr TStyleWord DefButton2 = 256;  // MB_DEFBUTTON2
inline constexpr TStyleWord DefButton3 = 512;  // MB_DEFBUTTON3
}  // namespace BoxFlag

// What the message box returns: the button that closed it.
namespace BoxResult {
inline constexpr int Ok = 1;      // IDOK
inline constexpr int Cancel = 2;  // IDCANCEL
inline constexpr int Abort = 3;   // IDABORT
inline constexpr int Retry = 4;   // IDRETRY
inline constexpr int Ignore = 5;  // IDIGNORE
inline constexpr int Yes = 6;     // IDYES
inline constexpr int No = 7;      // IDNO
}  // namespace BoxResult
