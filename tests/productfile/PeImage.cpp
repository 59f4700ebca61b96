#include "PeImage.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace productfile {

namespace {

// Little-endian reads within a span, each checked against its end.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> Data, std::string What) : data_(Data), what_(std::move(What)) {}

    std::size_t Size() const { return data_.size(); }

    void Require(std::size_t Offset, std::size_t Length) const
    {
        if (Offset > data_.size() || Length > data_.size() - Offset)
            throw PeFormatError(what_ + ": " + std::to_string(Length) + " bytes at " + std::to_string(Offset) +
                                " lie beyond its " + std::to_string(data_.size()) + " bytes");
    }
    std::uint8_t U8(std::size_t Offset) const
    {
        Require(Offset, 1);
        return data_[Offset];
    }
    std::uint16_t U16(std::size_t Offset) const
    {
        Require(Offset, 2);
        return static_cast<std::uint16_t>(data_[Offset] | data_[Offset + 1] << 8);
    }
    std::uint32_t U32(std::size_t Offset) const
    {
        return static_cast<std::uint32_t>(U16(Offset)) | static_cast<std::uint32_t>(U16(Offset + 2)) << 16;
    }
    std::span<const std::uint8_t> Sub(std::size_t Offset, std::size_t Length) const
    {
        Require(Offset, Length);
        return data_.subspan(Offset, Length);
    }
    // A zero-terminated UTF-16 text from Offset, up to End; sets Next just
    // past its terminator.
    std::string Utf16Z(std::size_t Offset, std::size_t End, std::size_t& Next) const
    {
        std::string text;
        for (std::size_t at = Offset;; at += 2) {
            if (at + 2 > End)
                throw PeFormatError(what_ + ": a text at " + std::to_string(Offset) + " has no end");
            const std::uint16_t unit = U16(at);
            if (unit == 0) {
                Next = at + 2;
                return text;
            }
            text += unit <= 0xFF ? static_cast<char>(unit) : '?';
        }
    }
    // Length-prefixed UTF-16 (the names of the resource directory).
    std::string Utf16Counted(std::size_t Offset) const
    {
        const std::uint16_t length = U16(Offset);
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint16_t unit = U16(Offset + 2 + 2 * i);
            text += unit <= 0xFF ? static_cast<char>(unit) : '?';
        }
        return text;
    }

private:
    std::span<const std::uint8_t> data_;
    std::string what_;
};

std::size_t AlignTo4(std::size_t Offset) { return (Offset + 3) & ~std::size_t{3}; }

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        throw PeFormatError("cannot open " + Path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ToString(const ResourceId& Id)
{
    if (const auto* number = std::get_if<std::uint16_t>(&Id))
        return std::string(1, '#').append(std::to_string(*number));
    return std::get<std::string>(Id);
}

// ---------------------------------------------------------------- headers

PeImage::PeImage(std::vector<std::uint8_t> Data) : bytes_(std::move(Data))
{
    const Bytes file(bytes_, "program file");
    if (file.Size() < 64 || file.U16(0) != 0x5A4D)
        throw PeFormatError("no MZ header: not a Windows program file");
    const std::size_t pe = file.U32(0x3C);
    if (file.U32(pe) != 0x00004550)
        throw PeFormatError("no PE signature at " + std::to_string(pe));
    const std::size_t coff = pe + 4;
    machine_ = file.U16(coff);
    const std::uint16_t sectionCount = file.U16(coff + 2);
    const std::uint16_t optionalSize = file.U16(coff + 16);
    const std::size_t optional = coff + 20;
    const std::uint16_t magic = file.U16(optional);
    if (magic != 0x10B && magic != 0x20B)
        throw PeFormatError("optional header magic " + std::to_string(magic) + " is neither PE32 nor PE32+");
    pe32Plus_ = magic == 0x20B;
    subsystem_ = file.U16(optional + 68);
    const std::size_t directoryCountAt = optional + (pe32Plus_ ? 108 : 92);
    const std::uint32_t directoryCount = file.U32(directoryCountAt);
    const auto directory = [&](std::uint32_t Index) {
        if (Index >= directoryCount)
            return Directory{};
        const std::size_t at = directoryCountAt + 4 + 8 * Index;
        if (at + 8 > optional + optionalSize)
            throw PeFormatError("data directory " + std::to_string(Index) + " lies beyond the optional header");
        return Directory{file.U32(at), file.U32(at + 4)};
    };
    imports_ = directory(1);
    resources_ = directory(2);

    const std::size_t table = optional + optionalSize;
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        const std::size_t at = table + 40 * std::size_t{i};
        sections_.push_back(Section{file.U32(at + 12), file.U32(at + 8), file.U32(at + 20), file.U32(at + 16)});
    }
}

std::size_t PeImage::FileOffsetOf(std::uint32_t Rva, std::size_t Length) const
{
    for (const Section& section : sections_) {
        if (Rva < section.VirtualAddress)
            continue;
        const std::size_t into = Rva - section.VirtualAddress;
        if (into >= std::max(section.VirtualSize, section.RawSize))
            continue;
        if (into + Length > section.RawSize)
            throw PeFormatError("address " + std::to_string(Rva) + " runs past its section's bytes in the file");
        Bytes(bytes_, "program file").Require(section.RawOffset + into, Length);
        return section.RawOffset + into;
    }
    throw PeFormatError("address " + std::to_string(Rva) + " lies in no section");
}

std::string PeImage::CStringAt(std::uint32_t Rva) const
{
    std::size_t at = FileOffsetOf(Rva, 1);
    std::string text;
    for (; at < bytes_.size() && bytes_[at] != 0; ++at)
        text += static_cast<char>(bytes_[at]);
    if (at == bytes_.size())
        throw PeFormatError("a name at address " + std::to_string(Rva) + " has no end");
    return text;
}

// ---------------------------------------------------------------- imports

std::vector<std::string> PeImage::ImportedDlls() const
{
    std::vector<std::string> dlls;
    if (imports_.Rva == 0)
        return dlls;
    const Bytes file(bytes_, "program file");
    // Descriptors of 20 bytes, ended by one of zeros.
    for (std::uint32_t rva = imports_.Rva;; rva += 20) {
        const std::size_t at = FileOffsetOf(rva, 20);
        const std::uint32_t name = file.U32(at + 12);
        if (name == 0 && file.U32(at + 16) == 0)
            return dlls;
        dlls.push_back(CStringAt(name));
    }
}

// ---------------------------------------------------------------- resources

std::vector<Resource> PeImage::Resources() const
{
    std::vector<Resource> found;
    if (resources_.Rva == 0)
        return found;
    const std::size_t root = FileOffsetOf(resources_.Rva, resources_.Size);
    const Bytes tree(std::span<const std::uint8_t>(bytes_).subspan(root, resources_.Size), "resource directory");

    struct Entry {
        ResourceId Id;
        bool IsDirectory = false;
        std::size_t Target = 0;      // within the tree
        std::size_t EntryOffset = 0; // within the tree
    };
    // The entries of one directory: named ones first, then numbered ones.
    const auto entries = [&](std::size_t Directory) {
        const std::size_t count = std::size_t{tree.U16(Directory + 12)} + tree.U16(Directory + 14);
        std::vector<Entry> list;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = Directory + 16 + 8 * i;
            const std::uint32_t name = tree.U32(at);
            const std::uint32_t target = tree.U32(at + 4);
            Entry entry;
            if (name & 0x80000000u)
                entry.Id = tree.Utf16Counted(name & 0x7FFFFFFFu);
            else
                entry.Id = static_cast<std::uint16_t>(name);
            entry.IsDirectory = (target & 0x80000000u) != 0;
            entry.Target = target & 0x7FFFFFFFu;
            entry.EntryOffset = at;
            list.push_back(std::move(entry));
        }
        return list;
    };
    // Three levels: type, name, language; then the data entry.
    for (const Entry& type : entries(0)) {
        if (!type.IsDirectory)
            throw PeFormatError("resource type " + ToString(type.Id) + " is not a directory");
        for (const Entry& name : entries(type.Target)) {
            if (!name.IsDirectory)
                throw PeFormatError("resource " + ToString(name.Id) + " is not a directory");
            for (const Entry& language : entries(name.Target)) {
                if (language.IsDirectory || !std::holds_alternative<std::uint16_t>(language.Id))
                    throw PeFormatError("resource " + ToString(name.Id) + " has a malformed language entry");
                const std::uint32_t dataRva = tree.U32(language.Target);
                const std::uint32_t dataSize = tree.U32(language.Target + 4);
                const std::size_t data = FileOffsetOf(dataRva, dataSize);
                found.push_back(Resource{type.Id, name.Id, std::get<std::uint16_t>(language.Id),
                                         std::span<const std::uint8_t>(bytes_).subspan(data, dataSize), data,
                                         root + language.EntryOffset});
            }
        }
    }
    return found;
}

std::vector<Resource> PeImage::FindResources(const ResourceId& Type, const ResourceId& Name) const
{
    std::vector<Resource> found = Resources();
    std::erase_if(found, [&](const Resource& r) { return r.Type != Type || r.Name != Name; });
    return found;
}

// ---------------------------------------------------------------- version block

namespace {

// One node of the version block: wLength, wValueLength, wType, the key,
// padding, the value, padding, the children.
struct VersionNode {
    std::string Key;
    bool IsText = false;
    std::size_t ValueOffset = 0;
    std::size_t ValueLength = 0;  // in bytes
    std::size_t ChildrenOffset = 0;
    std::size_t End = 0;
};

VersionNode ReadVersionNode(const Bytes& Block, std::size_t At, std::size_t ParentEnd)
{
    VersionNode node;
    const std::uint16_t length = Block.U16(At);
    const std::uint16_t valueLength = Block.U16(At + 2);
    node.IsText = Block.U16(At + 4) == 1;
    node.End = At + length;
    if (length < 6 || node.End > ParentEnd)
        throw PeFormatError("version block: a node at " + std::to_string(At) + " has the length " +
                            std::to_string(length));
    std::size_t afterKey = 0;
    node.Key = Block.Utf16Z(At + 6, node.End, afterKey);
    node.ValueOffset = AlignTo4(afterKey);
    node.ValueLength = node.IsText ? std::size_t{valueLength} * 2 : valueLength;
    if (node.ValueOffset + node.ValueLength > node.End)
        node.ValueLength = node.End > node.ValueOffset ? node.End - node.ValueOffset : 0;
    node.ChildrenOffset = AlignTo4(node.ValueOffset + node.ValueLength);
    return node;
}

std::vector<VersionNode> ChildrenOf(const Bytes& Block, const VersionNode& Parent)
{
    std::vector<VersionNode> children;
    for (std::size_t at = Parent.ChildrenOffset; at + 6 <= Parent.End;) {
        VersionNode child = ReadVersionNode(Block, at, Parent.End);
        at = AlignTo4(child.End);
        children.push_back(std::move(child));
    }
    return children;
}

std::array<std::uint16_t, 4> FourPartVersion(std::uint32_t High, std::uint32_t Low)
{
    return {static_cast<std::uint16_t>(High >> 16), static_cast<std::uint16_t>(High),
            static_cast<std::uint16_t>(Low >> 16), static_cast<std::uint16_t>(Low)};
}

}  // namespace

VersionBlock ParseVersionBlock(std::span<const std::uint8_t> Data)
{
    const Bytes block(Data, "version block");
    const VersionNode root = ReadVersionNode(block, 0, Data.size());
    if (root.Key != "VS_VERSION_INFO")
        throw PeFormatError("version block: the root is \"" + root.Key + "\", not VS_VERSION_INFO");
    VersionBlock version;
    // VS_FIXEDFILEINFO: signature, structure version, file version (high,
    // low), product version (high, low), ...
    if (root.ValueLength < 52 || block.U32(root.ValueOffset) != 0xFEEF04BDu)
        throw PeFormatError("version block: no fixed file information");
    version.FileVersion = FourPartVersion(block.U32(root.ValueOffset + 8), block.U32(root.ValueOffset + 12));
    version.ProductVersion = FourPartVersion(block.U32(root.ValueOffset + 16), block.U32(root.ValueOffset + 20));

    for (const VersionNode& info : ChildrenOf(block, root)) {
        if (info.Key == "StringFileInfo") {
            for (const VersionNode& table : ChildrenOf(block, info)) {
                auto& strings = version.StringTables[table.Key];
                for (const VersionNode& value : ChildrenOf(block, table)) {
                    // The value ends at its first zero, whatever the length says.
                    std::string text;
                    for (std::size_t at = value.ValueOffset; at + 2 <= value.ValueOffset + value.ValueLength; at += 2) {
                        const std::uint16_t unit = block.U16(at);
                        if (unit == 0)
                            break;
                        text += unit <= 0xFF ? static_cast<char>(unit) : '?';
                    }
                    strings[value.Key] = text;
                }
            }
        } else if (info.Key == "VarFileInfo") {
            for (const VersionNode& var : ChildrenOf(block, info))
                if (var.Key == "Translation")
                    for (std::size_t at = var.ValueOffset; at + 4 <= var.ValueOffset + var.ValueLength; at += 4)
                        version.Translations.emplace_back(block.U16(at), block.U16(at + 2));
        }
    }
    return version;
}

// ---------------------------------------------------------------- icons

namespace {

// The header shared by icon groups and icon files: reserved 0, type 1, count;
// then entries of EntrySize bytes that differ only in their last field.
std::vector<IconImageEntry> ParseIconDirectory(std::span<const std::uint8_t> Data, std::size_t EntrySize,
                                               bool ImagesInFile)
{
    const Bytes directory(Data, ImagesInFile ? "icon file" : "icon group");
    if (directory.U16(0) != 0 || directory.U16(2) != 1)
        throw PeFormatError("not an icon directory");
    std::vector<IconImageEntry> entries;
    const std::uint16_t count = directory.U16(4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + EntrySize * i;
        IconImageEntry entry;
        entry.Width = directory.U8(at) == 0 ? 256 : directory.U8(at);
        entry.Height = directory.U8(at + 1) == 0 ? 256 : directory.U8(at + 1);
        entry.ColourCount = directory.U8(at + 2);
        entry.BitCount = directory.U16(at + 6);
        entry.ByteCount = directory.U32(at + 8);
        if (ImagesInFile)
            entry.Image = directory.Sub(directory.U32(at + 12), entry.ByteCount);
        else
            entry.ResourceId = directory.U16(at + 12);
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

std::vector<IconImageEntry> ParseIconGroup(std::span<const std::uint8_t> Data)
{
    return ParseIconDirectory(Data, 14, false);
}

std::vector<IconImageEntry> ParseIconFile(std::span<const std::uint8_t> Data)
{
    return ParseIconDirectory(Data, 16, true);
}

}  // namespace productfile
