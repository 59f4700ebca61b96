// A Windows program file read as bytes, on any host: its PE headers, the
// DLLs it imports, its resources, and the resource formats the program
// carries (version block, icon group, icon file). Standard C++ only, so the
// 32-bit product can be checked on a machine that cannot run it.
//
// Every read is bounds-checked: a truncated or damaged file is a
// PeFormatError, never a read outside the bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace productfile {

class PeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file, read at once; throws PeFormatError when it cannot be read.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& Path);

// A resource type or name: a number, or a name (upper case, as the resource
// compiler stores it).
using ResourceId = std::variant<std::uint16_t, std::string>;
std::string ToString(const ResourceId& Id);

// Standard resource types.
inline constexpr std::uint16_t RtIcon = 3;
inline constexpr std::uint16_t RtRcData = 10;
inline constexpr std::uint16_t RtGroupIcon = 14;
inline constexpr std::uint16_t RtVersion = 16;
inline constexpr std::uint16_t RtManifest = 24;

// Machines and subsystems of the file header.
inline constexpr std::uint16_t MachineI386 = 0x014C;
inline constexpr std::uint16_t MachineAmd64 = 0x8664;
inline constexpr std::uint16_t SubsystemWindowsGui = 2;

struct Resource {
    ResourceId Type;
    ResourceId Name;
    std::uint16_t Language = 0;
    std::span<const std::uint8_t> Bytes;     // within the image's bytes
    std::size_t DataOffset = 0;              // where those bytes lie in the file
    std::size_t LanguageEntryOffset = 0;     // where the entry naming its language lies in the file
};

class PeImage {
public:
    // Reads the headers and the section table; throws PeFormatError when the
    // bytes are not a PE file.
    explicit PeImage(std::vector<std::uint8_t> Bytes);
    PeImage(PeImage&&) = default;  // the bytes move with their spans
    PeImage& operator=(PeImage&&) = default;
    PeImage(const PeImage&) = delete;
    PeImage& operator=(const PeImage&) = delete;

    // PE32+ (64-bit) rather than PE32.
    bool IsPe32Plus() const { return pe32Plus_; }
    std::uint16_t Machine() const { return machine_; }
    std::uint16_t Subsystem() const { return subsystem_; }
    // The whole file.
    std::span<const std::uint8_t> FileBytes() const { return bytes_; }

    // The DLLs named by the import directory, as written in the file.
    std::vector<std::string> ImportedDlls() const;
    // Every resource: each type, name and language.
    std::vector<Resource> Resources() const;
    // The resources of that type and name, one per language.
    std::vector<Resource> FindResources(const ResourceId& Type, const ResourceId& Name) const;

private:
    struct Section {
        std::uint32_t VirtualAddress = 0;
        std::uint32_t VirtualSize = 0;
        std::uint32_t RawOffset = 0;
        std::uint32_t RawSize = 0;
    };
    struct Directory {
        std::uint32_t Rva = 0;
        std::uint32_t Size = 0;
    };

    std::size_t FileOffsetOf(std::uint32_t Rva, std::size_t Length) const;
    std::string CStringAt(std::uint32_t Rva) const;

    std::vector<std::uint8_t> bytes_;
    bool pe32Plus_ = false;
    std::uint16_t machine_ = 0;
    std::uint16_t subsystem_ = 0;
    Directory imports_;
    Directory resources_;
    std::vector<Section> sections_;
};

// ---------------------------------------------------------------- version block

struct VersionBlock {
    std::array<std::uint16_t, 4> FileVersion{};     // 1.0.0.0 is {1, 0, 0, 0}
    std::array<std::uint16_t, 4> ProductVersion{};
    // String tables by their key ("040C04E4"), each value by its name.
    std::map<std::string, std::map<std::string, std::string>> StringTables;
    // VarFileInfo\Translation: language and code page pairs.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> Translations;
};
// Reads a VS_VERSIONINFO resource. Texts are UTF-16 in the file; characters
// above 0xFF read as '?'.
VersionBlock ParseVersionBlock(std::span<const std::uint8_t> Bytes);

// ---------------------------------------------------------------- icons

struct IconImageEntry {
    int Width = 0;   // 256 where the file says 0
    int Height = 0;
    int ColourCount = 0;
    int BitCount = 0;
    std::uint32_t ByteCount = 0;
    std::uint16_t ResourceId = 0;            // in an icon group: the RT_ICON holding the image
    std::span<const std::uint8_t> Image;     // in an icon file: the image itself
};
// An RT_GROUP_ICON resource: the images of one icon, each kept as an RT_ICON.
std::vector<IconImageEntry> ParseIconGroup(std::span<const std::uint8_t> Bytes);
// An .ico file: the same entries with their images in the file.
std::vector<IconImageEntry> ParseIconFile(std::span<const std::uint8_t> Bytes);

}  // namespace productfile
