#include "Graphics.h"

#include "SysUtils.h"

#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

COLORREF ColorToRGB(TColor Color)
{
    // A negative value has its top bit set and carries a system colour index in its low byte:
    // 0x80000005 gives index 5, COLOR_WINDOW. The system is asked at each call, so a changed
    // colour scheme takes effect at the next one.
    if (Color < 0)
        return GetSysColor(Color & 0xFF);
    return static_cast<COLORREF>(Color);
}

TColor PropertyColor(const TFormProperty& Property)
{
    // A colour may be written as a number or as a name. The names end in BadPropertyValue, which
    // must not return, since no value follows it.
    if (std::holds_alternative<std::int64_t>(Property.Value))
        return PropertyInt(Property);
    const std::string& name = PropertyIdentifier(Property);
    if (name == "clBtnFace")
        return clBtnFace;
    if (name == "clWindowText")
        return clWindowText;
    if (name == "clWindow")
        return clWindow;
    BadPropertyValue(Property, "unknown colour " + name);
}

// The span points into the module's own image: nothing is copied or freed, and it stays valid
// while the module is loaded.
std::span<const std::uint8_t> ResourceBytes(const std::string& Name)
{
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(module, Name.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        throw EReadError("Resource " + Name + " not found");
    return {static_cast<const std::uint8_t*>(data), SizeofResource(module, resource)};
}

std::string PictureFileResourceName(const std::string& FileName)
{
    std::string name;
    // "stop.bmp" becomes "STOP_BMP". The character is unsigned because toupper is undefined for
    // negative values other than EOF.
    for (unsigned char c : FileName)
        name.push_back(c == '.' ? '_' : static_cast<char>(std::toupper(c)));
    return name;
}

std::span<const std::uint8_t> PictureFileBytes(const std::string& FileName)
{
    return ResourceBytes(PictureFileResourceName(FileName));
}

HFONT TFont::Handle(int PixelsPerInch, int DesignPixelsPerInch) const
{
    const int height = MulDiv(Height, PixelsPerInch, DesignPixelsPerInch);
    // Handles are cached by scaled height alone, so an entry is right only for the Name, Bold and
    // Charset it was made with. A Height of -12 designed at 96 gives -18 at 144. The font keeps
    // ownership of the handle it returns; callers must not delete it.
    TFontHandle& handle = handles_[height];
    if (!handle)
        handle.reset(CreateFontW(height, 0, 0, 0, Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 static_cast<BYTE>(Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, Name.c_str()));
    return handle.get();
}

void TFont::SetProperty(const std::string& SubName, const TFormProperty& Property)
{
    if (SubName == "Name") {
        Name = PropertyString(Property);
    } else if (SubName == "Height") {
        Height = PropertyInt(Property);
    } else if (SubName == "Color") {
        Color = PropertyColor(Property);
    } else if (SubName == "Charset") {
        if (PropertyIdentifier(Property) != "DEFAULT_CHARSET")
            BadPropertyValue(Property, "only DEFAULT_CHARSET is known");
        Charset = DEFAULT_CHARSET;
    } else if (SubName == "Style") {
        // The set replaces the former style, so an empty one turns bold off.
        Bold = false;
        for (const std::string& style : PropertySet(Property)) {
            if (style != "fsBold")
                BadPropertyValue(Property, "only fsBold is known");
            Bold = true;
        }
    } else {
        BadPropertyValue(Property, "no such font property");
    }
    Changed();
}

void TGlyph::LoadFromFileResource(const std::string& FileName)
{
    LoadFromBitmapFile(PictureFileBytes(FileName), FileName);
}

void TGlyph::LoadFromFileResource(const std::string& FileName, int Size)
{
    LoadFromFileResource(NearestPictureFile(FileName, Size));
}

namespace {

// The header of a picture of 32-bit pixels, rows from the top.
BITMAPINFOHEADER TopDownPixelsHeader(int Width, int Height)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = Width;
    // A negative height tells GDI that the first row in memory is the top one.
    header.biHeight = -Height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

// The width a BMP file states, or 0 for bytes that are no BMP file.
int BitmapFileWidth(std::span<const std::uint8_t> File)
{
    // The width follows the 14-byte file header and the 4-byte header size, at byte 18, so 22
    // bytes must be there to read it.
    constexpr std::size_t widthAt = 14 + 4;
    if (File.size() < widthAt + 4 || File[0] != 'B' || File[1] != 'M')
        return 0;
    std::int32_t width = 0;
    std::memcpy(&width, File.data() + widthAt, sizeof width);
    return width > 0 ? width : 0;
}

// The sizes of the other versions of a picture file: the part between the
// prefix and the suffix of their resource names (STOP_ and _BMP).
struct TPictureSizeSearch {
    std::string Prefix, Suffix;
    std::vector<std::string> Sizes;
};

BOOL CALLBACK CollectPictureSizes(HMODULE, LPCSTR, LPSTR Name, LONG_PTR Search)
{
    auto& search = *reinterpret_cast<TPictureSizeSearch*>(Search);
    // A resource named by a number has that number in place of a pointer, which must not be read
    // as text. Returning TRUE keeps the enumeration going.
    if (IS_INTRESOURCE(Name))
        return TRUE;
    const std::string_view name(Name);
    // The name must be longer than both ends together, so that they cannot overlap and something
    // is left between them. With STOP_ and _BMP, STOP_32_BMP yields 32, while STOP_BMP is too
    // short.
    if (name.size() > search.Prefix.size() + search.Suffix.size() && name.starts_with(search.Prefix) &&
        name.ends_with(search.Suffix)) {
        const std::string_view size =
            name.substr(search.Prefix.size(), name.size() - search.Prefix.size() - search.Suffix.size());
        if (size.find_first_not_of("0123456789") == std::string_view::npos)
            search.Sizes.emplace_back(size);
    }
    return TRUE;
}

}  // namespace

// Starts from the named file itself, which must exist, and moves to a version that is closer to
// Size, or equally close and wider. With widths 16, 24 and 32 and a Size of 28, 24 beats 16 by 4
// to 12, then 32 ties with 24 and wins as the wider. Widths come from the files' headers, not from
// the digits in their names.
std::string NearestPictureFile(const std::string& FileName, int Size)
{
    const std::size_t dot = FileName.rfind('.');
    const std::string stem = FileName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : FileName.substr(dot);

    TPictureSizeSearch search{PictureFileResourceName(stem + "_"), PictureFileResourceName(extension), {}};
    EnumResourceNamesA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(10) /* RT_RCDATA */, CollectPictureSizes,
                       reinterpret_cast<LONG_PTR>(&search));

    std::string nearest = FileName;
    int nearestWidth = BitmapFileWidth(PictureFileBytes(FileName));
    for (const std::string& size : search.Sizes) {
        const std::string candidate = stem + "_" + size + extension;
        const int width = BitmapFileWidth(PictureFileBytes(candidate));
        if (width == 0)
            continue;
        const int distance = std::abs(width - Size), nearestDistance = std::abs(nearestWidth - Size);
        if (distance < nearestDistance || (distance == nearestDistance && width > nearestWidth)) {
            nearest = candidate;
            nearestWidth = width;
        }
    }
    return nearest;
}

// Every check throws before the members are assigned, so a rejected file leaves the glyph's former
// picture as it was.
void TGlyph::LoadFromBitmapFile(std::span<const std::uint8_t> File, const std::string& FileName)
{
    const auto fail = [&](const std::string& Why) { throw EReadError("Picture " + FileName + " " + Why); };
    // Every end that the headers state is checked against the bytes there are
    // before anything is read there: a file that claims more than it holds is
    // an error, never a read past its end.
    const auto requireWithin = [&](std::uint64_t End, const char* What) {
        // Ends are 64-bit, so sums and products of the file's 32-bit fields do not wrap round and
        // pass as small numbers.
        if (End > File.size())
            fail(std::string("is truncated: its ") + What + " would end at byte " + std::to_string(End) + " of " +
                 std::to_string(File.size()));
    };
    // The fields after the 14-byte file header are not aligned: read them byte by byte.
    const auto field = [&](std::size_t At, std::size_t Bytes) {
        std::uint32_t value = 0;
        // Goes from the last byte to the first because the fields are little-endian: 36 04 00 00
        // in hexadecimal reads as 0x436, or 1078.
        for (std::size_t i = Bytes; i-- > 0;)
            value = value << 8 | File[At + i];
        return value;
    };
    constexpr std::size_t fileHeaderSize = 14;
    if (File.size() < fileHeaderSize + 4 || File[0] != 'B' || File[1] != 'M')
        fail("is not a bitmap file");
    const std::uint32_t bitsOffset = field(10, 4);
    const std::uint32_t headerSize = field(fileHeaderSize, 4);
    // Longer headers are accepted too, as they begin with the same fields; the palette is then
    // looked for after the stated size.
    if (headerSize < sizeof(BITMAPINFOHEADER))
        fail("has an unknown bitmap header");
    requireWithin(fileHeaderSize + std::uint64_t{headerSize}, "header");

    BITMAPINFOHEADER header;
    std::memcpy(&header, File.data() + fileHeaderSize, sizeof header);
    const unsigned bitCount = header.biBitCount;
    const bool knownDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                            bitCount == 32;
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biPlanes != 1 || header.biCompression != BI_RGB ||
        !knownDepth)
        fail("is not an uncompressed bitmap of 1, 4, 8, 16, 24 or 32 bits a pixel");
    const std::uint64_t colourLimit = bitCount <= 8 ? std::uint64_t{1} << bitCount : std::uint64_t{1} << 32;
    // A count of zero means a full palette up to 8 bits a pixel and none above. An 8-bit file with
    // a 40-byte header then has its palette end at 14 + 40 + 256 * 4 = 1078.
    const std::uint64_t colours = header.biClrUsed ? header.biClrUsed : (bitCount <= 8 ? colourLimit : 0);
    if (colours > colourLimit)
        fail("has more palette entries than its pixels can name");
    const std::uint64_t paletteEnd = fileHeaderSize + std::uint64_t{headerSize} + colours * sizeof(RGBQUAD);
    requireWithin(paletteEnd, "palette");
    if (bitsOffset < paletteEnd)
        fail("has its pixels inside its header or palette");
    // Rows are padded to whole groups of 4 bytes: 10 pixels of 24 bits are 240 bits, and (240 +
    // 31) / 32 * 4 gives 32 bytes.
    const std::uint64_t stride = (std::uint64_t{static_cast<std::uint32_t>(header.biWidth)} * bitCount + 31) / 32 * 4;
    // A negative height marks rows stored from the top. It is widened before the sign changes,
    // since the lowest 32-bit value has no positive counterpart.
    const std::uint64_t rows = header.biHeight < 0 ? -std::int64_t{header.biHeight} : header.biHeight;
    requireWithin(bitsOffset + stride * rows, "pixels");

    // The header and palette are copied into DWORD storage, rounded up to whole elements, because
    // they start at byte 14 of the file and GDI is given an aligned BITMAPINFO.
    std::vector<DWORD> infoStorage((paletteEnd - fileHeaderSize + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(infoStorage.data(), File.data() + fileHeaderSize, paletteEnd - fileHeaderSize);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(infoStorage.data());

    // Windows reads the pixels of any depth into 32-bit ones, top-down.
    const int width = header.biWidth;
    const int height = static_cast<int>(rows);
    const BITMAPINFOHEADER wholePixels = TopDownPixelsHeader(width, height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    {
        void* bits = nullptr;
        const TBitmapHandle section(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&wholePixels),
                                                     DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!section || !SetDIBits(nullptr, section.get(), 0, static_cast<UINT>(height), File.data() + bitsOffset,
                                   info, DIB_RGB_COLORS))
            fail("cannot be made a bitmap");
        // GDI may batch its work, so it is flushed before the section's memory is read directly.
        // The copy must happen in this block, as the memory goes with the section.
        GdiFlush();
        std::memcpy(pixels.data(), bits, pixels.size() * sizeof(std::uint32_t));
    }
    // The top byte is no part of the colour; left in, it could make equal colours compare as
    // different below.
    for (std::uint32_t& pixel : pixels)
        pixel &= 0x00FFFFFF;
    // The transparent colour is that of the bottom left pixel, the first of the last row: index
    // 240 in a 16 by 16 picture.
    const std::uint32_t transparent = pixels[static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(width)];
    mask_.resize(pixels.size());
    colours_.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool leftOut = pixels[i] == transparent;
        mask_[i] = leftOut ? 0x00FFFFFF : 0;
        colours_[i] = leftOut ? 0 : pixels[i];
    }
    width_ = width;
    height_ = height;
}

void TGlyph::DrawTransparent(HDC Dc, int X, int Y) const
{
    if (Empty())
        return;
    const BITMAPINFOHEADER header = TopDownPixelsHeader(width_, height_);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(&header);
    // The mask clears the picture's place and leaves the rest; the colours,
    // black elsewhere, are then put in.
    StretchDIBits(Dc, X, Y, width_, height_, 0, 0, width_, height_, mask_.data(), info, DIB_RGB_COLORS, SRCAND);
    StretchDIBits(Dc, X, Y, width_, height_, 0, 0, width_, height_, colours_.data(), info, DIB_RGB_COLORS, SRCPAINT);
}

void TIcon::CheckResourceName(const std::string& Name)
{
    if (!FindResourceA(GetModuleHandleA(nullptr), Name.c_str(), MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */))
        throw EReadError("Icon resource " + Name + " not found");
}

void TIcon::LoadFromResourceName(const std::string& Name, int Size)
{
    // With LR_DEFAULTSIZE a zero size means the system's icon size; without the flag it would mean
    // the size stored in the resource.
    const UINT defaultSize = Size == 0 ? LR_DEFAULTSIZE : 0;
    icon_.reset(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), Name.c_str(), IMAGE_ICON, Size, Size,
                                              LR_DEFAULTCOLOR | defaultSize)));
    if (!icon_)
        throw EReadError("Icon resource " + Name + " not found");
}
