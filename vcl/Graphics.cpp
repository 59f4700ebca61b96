#include "Graphics.h"

#include "SysUtils.h"

#include <cctype>
#include <cstring>
#include <vector>

COLORREF ColorToRGB(TColor Color)
{
    if (Color < 0)
        return GetSysColor(Color & 0xFF);
    return static_cast<COLORREF>(Color);
}

TColor PropertyColor(const TFormProperty& Property)
{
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

std::span<const std::uint8_t> PictureFileBytes(const std::string& FileName)
{
    std::string name;
    for (unsigned char c : FileName)
        name.push_back(c == '.' ? '_' : static_cast<char>(std::toupper(c)));
    return ResourceBytes(name);
}

HFONT TFont::Handle() const
{
    if (!handle_)
        handle_.reset(CreateFontA(Height, 0, 0, 0, Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  static_cast<BYTE>(Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, Name.c_str()));
    return handle_.get();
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

void TGlyph::LoadFromFileResource(const std::string& Name)
{
    const std::span<const std::uint8_t> file = PictureFileBytes(Name);
    if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || file[0] != 'B' || file[1] != 'M')
        throw EReadError("Resource " + Name + " is not a bitmap file");
    BITMAPFILEHEADER header;
    std::memcpy(&header, file.data(), sizeof header);
    if (header.bfOffBits >= file.size())
        throw EReadError("Resource " + Name + " is not a bitmap file");
    // The header and palette follow the 14-byte file header, so they are not
    // aligned where they stand: copy them out before reading them.
    const std::size_t infoSize = header.bfOffBits - sizeof(BITMAPFILEHEADER);
    if (infoSize < sizeof(BITMAPINFOHEADER))
        throw EReadError("Resource " + Name + " is not a bitmap file");
    std::vector<DWORD> infoStorage((infoSize + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(infoStorage.data(), file.data() + sizeof(BITMAPFILEHEADER), infoSize);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(infoStorage.data());
    {
        const TWindowDc screen = GetWindowDc(nullptr);
        bitmap_.reset(CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT, file.data() + header.bfOffBits, info,
                                     DIB_RGB_COLORS));
    }
    if (!bitmap_)
        throw EReadError("Resource " + Name + " cannot be made a bitmap");
    width_ = info->bmiHeader.biWidth;
    height_ = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;

    TMemoryDc dc(CreateCompatibleDC(nullptr));
    TSelectObject select(dc.get(), bitmap_.get());
    transparent_ = GetPixel(dc.get(), 0, height_ - 1);
}

void TGlyph::DrawTransparent(HDC Dc, int X, int Y) const
{
    if (!bitmap_)
        return;
    TMemoryDc source(CreateCompatibleDC(Dc));
    TSelectObject select(source.get(), bitmap_.get());
    GdiTransparentBlt(Dc, X, Y, width_, height_, source.get(), 0, 0, width_, height_, transparent_);
}

void TIcon::LoadFromFileResource(const std::string& Name)
{
    // ICONDIR (6 bytes), then one 16-byte entry per image: take the first.
    const std::span<const std::uint8_t> file = PictureFileBytes(Name);
    auto u16 = [&](std::size_t at) { return static_cast<unsigned>(file[at] | file[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (file.size() < 22 || u16(0) != 0 || u16(2) != 1 || u16(4) < 1)
        throw EReadError("Resource " + Name + " is not an icon file");
    const unsigned width = file[6] ? file[6] : 256;
    const unsigned height = file[7] ? file[7] : 256;
    const unsigned size = u32(14);
    const unsigned offset = u32(18);
    if (offset > file.size() || size > file.size() - offset)
        throw EReadError("Resource " + Name + " is not an icon file");
    icon_.reset(CreateIconFromResourceEx(const_cast<PBYTE>(file.data() + offset), size, TRUE, 0x00030000,
                                         static_cast<int>(width), static_cast<int>(height), LR_DEFAULTCOLOR));
    if (!icon_)
        throw EReadError("Resource " + Name + " cannot be made an icon");
}
