#include "VersionInfo.h"

#include <windows.h>

#include <cstring>

std::string ProgramFileVersion()
{
    // The block is read from the program's resources directly rather than
    // through the version library, which the program does not otherwise need.
    const HMODULE program = GetModuleHandleA(nullptr);
    const HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16));  // RT_VERSION
    if (!found)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(program, found)));
    const DWORD size = SizeofResource(program, found);
    if (!bytes)
        return {};
    // The fixed part starts with its signature, on a 32-bit boundary.
    for (DWORD at = 0; at + sizeof(VS_FIXEDFILEINFO) <= size; at += 4) {
        VS_FIXEDFILEINFO fixed;
        std::memcpy(&fixed, bytes + at, sizeof fixed);
        if (fixed.dwSignature != 0xFEEF04BD)
            continue;
        return std::to_string(HIWORD(fixed.dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed.dwFileVersionMS)) +
               "." + std::to_string(HIWORD(fixed.dwFileVersionLS)) + "." +
               std::to_string(LOWORD(fixed.dwFileVersionLS));
    }
    return {};
}
