// Colours, fonts and pictures.
#pragma once

#include "Classes.h"
#include "ScreenDpi.h"
#include "WinHandles.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// A Windows colour (0x00BBGGRR) or, with the high bit set, a system colour.
using TColor = std::int32_t;
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
COLORREF ColorToRGB(TColor Color);
// A colour property: an integer or one of the named colours.
TColor PropertyColor(const TFormProperty& Property);

// The bytes of an RCDATA resource of the running program.
std::span<const std::uint8_t> ResourceBytes(const std::string& Name);
// A picture file named in a form description is kept as the RCDATA resource
// of the same name, upper case, with '_' for '.': Stop.bmp is STOP_BMP.
std::span<const std::uint8_t> PictureFileBytes(const std::string& FileName);
std::string PictureFileResourceName(const std::string& FileName);

class TFont {
public:
    std::wstring Name = L"MS Sans Serif";
    int Height = -11;  // at the design resolution
    bool Bold = false;
    TColor Color = clWindowText;
    int Charset = DEFAULT_CHARSET;

    // The font at a resolution: Height scaled from the design resolution.
    HFONT Handle(int PixelsPerInch = DefaultPixelsPerInch, int DesignPixelsPerInch = DefaultPixelsPerInch) const;
    // Font.Name, Font.Height... with the "Font." already taken off.
    void SetProperty(const std::string& SubName, const TFormProperty& Property);
    void Changed() { handles_.clear(); }

private:
    // By height: a handle a window was given stays valid while the font
    // lasts, whatever resolution is asked for afterwards.
    mutable std::map<int, TFontHandle> handles_;
};

// A picture drawn with one colour left out: the colour of its bottom-left
// pixel, so that it stands on whatever face it is drawn on. It is kept as two
// prepared 32-bit pictures, a mask and the colours with the left-out pixels
// black, so that drawing it needs no device context of its own: a button is
// painted often, and at start-up many are painted at once.
class TGlyph {
public:
    // Reads the picture file kept as a resource (see PictureFileBytes).
    void LoadFromFileResource(const std::string& FileName);
    // Reads, of the picture file and its versions drawn at other sizes, the
    // one nearest to Size pixels wide (see NearestPictureFile).
    void LoadFromFileResource(const std::string& FileName, int Size);
    // Reads the bytes of a BMP file; FileName names it in errors. A file that
    // is not an uncompressed BMP, or states sizes beyond its bytes, is an
    // EReadError.
    void LoadFromBitmapFile(std::span<const std::uint8_t> File, const std::string& FileName);
    bool Empty() const { return colours_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void DrawTransparent(HDC Dc, int X, int Y) const;

private:
    int width_ = 0;
    int height_ = 0;
    // Top-down rows of 0x00RRGGBB pixels. The mask is white where the picture
    // is left out and black elsewhere; the colours are black where it is left out.
    std::vector<std::uint32_t> mask_;
    std::vector<std::uint32_t> colours_;
};

// A picture file and its versions drawn at other sizes are kept side by
// side: Stop.bmp, and Stop_72.bmp for the same picture 72 pixels wide. Of
// those kept as resources, the name of the one whose width is nearest to
// Size (FileName itself when it is, or has no other versions; the larger of
// two as near). Pictures are never stretched: they stay sharp.
std::string NearestPictureFile(const std::string& FileName, int Size);

// An icon read from an icon resource of the running program.
class TIcon {
public:
    // The icon's image nearest to Size x Size pixels (0: the system's icon
    // size), stretched by Windows when it has none of that size.
    void LoadFromResourceName(const std::string& Name, int Size = 0);
    HICON Handle() const { return icon_.get(); }
    // Throws EReadError where the program has no icon of that name, as
    // LoadFromResourceName would, without loading it.
    static void CheckResourceName(const std::string& Name);

private:
    TIconHandle icon_;
};
