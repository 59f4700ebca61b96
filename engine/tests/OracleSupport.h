// What the compile oracles share: running a command, writing a file, and
// the hex form in which every stand-in prints the text it was given.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace oracle {

inline std::string Shell(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    if (status != 0)
        output += "\n[exit status " + std::to_string(status) + "]";
    return output;
}

// The path in single quotes, for the shell (the temporary folder has none).
inline std::string Quoted(const std::filesystem::path& path)
{
    std::string quoted = "'";
    quoted.append(path.string());
    quoted.push_back('\'');
    return quoted;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The UTF-16 units of a text, four hex digits each.
inline std::string Utf16Hex(const std::u16string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (char16_t c : text)
        for (int shift = 12; shift >= 0; shift -= 4)
            hex.push_back(digits[(c >> shift) & 15]);
    return hex;
}

}  // namespace oracle
