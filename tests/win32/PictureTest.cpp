// Reading pictures: every size a BMP file states is checked against the bytes
// it has. The bytes under test end where an unreadable page begins, so a read
// one byte past their end faults at once instead of going unnoticed.
#include "Graphics.h"
#include "SysUtils.h"
#include "WinHandles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

// A copy of some bytes placed at the very end of readable memory.
class TBytesBeforeAGuardPage {
public:
    explicit TBytesBeforeAGuardPage(const std::vector<std::uint8_t>& Bytes) : size_(Bytes.size())
    {
        SYSTEM_INFO system{};
        GetSystemInfo(&system);
        const std::size_t page = system.dwPageSize;
        const std::size_t readable = (size_ / page + 1) * page;
        base_ = static_cast<std::uint8_t*>(VirtualAlloc(nullptr, readable + page, MEM_RESERVE | MEM_COMMIT,
                                                        PAGE_READWRITE));
        DWORD previous = 0;
        if (!base_ || !VirtualProtect(base_ + readable, page, PAGE_NOACCESS, &previous))
            throw std::runtime_error("Cannot place the bytes before a guard page");
        start_ = base_ + readable - size_;
        std::copy(Bytes.begin(), Bytes.end(), start_);
    }
    ~TBytesBeforeAGuardPage() { VirtualFree(base_, 0, MEM_RELEASE); }
    TBytesBeforeAGuardPage(const TBytesBeforeAGuardPage&) = delete;
    TBytesBeforeAGuardPage& operator=(const TBytesBeforeAGuardPage&) = delete;

    std::span<const std::uint8_t> Bytes() const { return {start_, size_}; }

private:
    std::size_t size_;
    std::uint8_t* base_ = nullptr;
    std::uint8_t* start_ = nullptr;
};

void Put(std::vector<std::uint8_t>& File, std::size_t At, std::uint32_t Value, int Bytes)
{
    for (int i = 0; i < Bytes; ++i)
        File.at(At + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(Value >> (8 * i));
}

// Offsets of the fields that the cases change.
enum : std::size_t {
    BitsOffset = 10,
    HeaderSize = 14,
    Width = 18,
    Height = 22,
    BitCount = 28,
    Compression = 30,
    ColoursUsed = 46,
};

// A 3 x 2 picture of 4 bits a pixel with its 16-colour palette: 4-byte rows,
// 126 bytes in all, the pixels from byte 118.
std::vector<std::uint8_t> SmallPicture()
{
    std::vector<std::uint8_t> file(126);
    file[0] = 'B';
    file[1] = 'M';
    Put(file, 2, 126, 4);
    Put(file, BitsOffset, 118, 4);
    Put(file, HeaderSize, 40, 4);
    Put(file, Width, 3, 4);
    Put(file, Height, 2, 4);
    Put(file, 26, 1, 2);  // planes
    Put(file, BitCount, 4, 2);
    for (std::size_t colour = 0; colour < 16; ++colour)
        Put(file, 54 + 4 * colour, static_cast<std::uint32_t>(colour * 0x111111), 4);
    for (std::size_t at = 118; at < 126; ++at)
        file[at] = static_cast<std::uint8_t>(at);
    return file;
}

std::string ReadError(const std::vector<std::uint8_t>& File)
{
    const TBytesBeforeAGuardPage bytes(File);
    TGlyph glyph;
    try {
        glyph.LoadFromBitmapFile(bytes.Bytes(), "Small.bmp");
    } catch (const EReadError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Picture, ASoundFileIsReadUpToItsLastByte)
{
    const TBytesBeforeAGuardPage bytes(SmallPicture());
    TGlyph glyph;
    glyph.LoadFromBitmapFile(bytes.Bytes(), "Small.bmp");
    EXPECT_FALSE(glyph.Empty());
    EXPECT_EQ(glyph.Width(), 3);
    EXPECT_EQ(glyph.Height(), 2);
}

TEST(Picture, EveryCutOfASoundFileIsATruncatedPictureNamed)
{
    const std::vector<std::uint8_t> whole = SmallPicture();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::string error = ReadError({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)});
        const std::string expected =
            size < 18 ? "Picture Small.bmp is not a bitmap file" : "Picture Small.bmp is truncated";
        EXPECT_EQ(error.substr(0, expected.size()), expected) << size << " bytes: " << error;
    }
}

TEST(Picture, HeadersThatClaimMoreThanTheFileHoldsAreReadErrors)
{
    struct Case {
        const char* What;
        std::function<void(std::vector<std::uint8_t>&)> Change;
        const char* Says;
    };
    const Case cases[] = {
        {"taller than its pixels", [](auto& f) { Put(f, Height, 1000, 4); }, "is truncated: its pixels"},
        {"top-down, taller", [](auto& f) { Put(f, Height, static_cast<std::uint32_t>(-1000), 4); },
         "is truncated: its pixels"},
        {"wider than any file", [](auto& f) {
             Put(f, Width, 0x7FFFFFFF, 4);
             Put(f, BitCount, 32, 2);
         },
         "is truncated: its pixels"},
        {"pixels beyond the end", [](auto& f) { Put(f, BitsOffset, 0xFFFFFFF0, 4); }, "is truncated: its pixels"},
        {"pixels inside the palette", [](auto& f) { Put(f, BitsOffset, 70, 4); },
         "has its pixels inside its header or palette"},
        {"more colours than 4 bits name", [](auto& f) { Put(f, ColoursUsed, 17, 4); },
         "has more palette entries than its pixels can name"},
        {"a palette beyond the end", [](auto& f) {
             Put(f, BitCount, 24, 2);
             Put(f, ColoursUsed, 0x10000000, 4);
         },
         "is truncated: its palette"},
        {"a header beyond the end", [](auto& f) { Put(f, HeaderSize, 0xFFFFFFFF, 4); }, "is truncated: its header"},
        {"a header too short to know", [](auto& f) { Put(f, HeaderSize, 12, 4); }, "has an unknown bitmap header"},
        {"compressed", [](auto& f) { Put(f, Compression, BI_RLE4, 4); }, "is not an uncompressed bitmap"},
        {"3 bits a pixel", [](auto& f) { Put(f, BitCount, 3, 2); }, "is not an uncompressed bitmap"},
        {"no width", [](auto& f) { Put(f, Width, 0, 4); }, "is not an uncompressed bitmap"},
        {"not BM", [](auto& f) { f[1] = 'A'; }, "is not a bitmap file"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> file = SmallPicture();
        c.Change(file);
        const std::string expected = std::string("Picture Small.bmp ") + c.Says;
        const std::string error = ReadError(file);
        EXPECT_EQ(error.substr(0, expected.size()), expected) << c.What << ": " << error;
    }
}

// Drawn on a 5 x 4 surface of one colour at (1, 1), the small picture with
// colours of its own: the pixels of its bottom-left colour are left out, the
// others are drawn where they are, rows in their order, colours as stated.
TEST(Picture, DrawnTransparentItLeavesOutTheColourOfItsBottomLeftPixelAndDrawsTheRest)
{
    // Palette entries as 0x00RRGGBB: 6 red, 7 (bottom-left: left out) grey, 10 green, 11 blue.
    constexpr std::uint32_t red = 0xC00000, grey = 0x777777, green = 0x00A000, blue = 0x0000B0;
    constexpr std::uint32_t face = 0x203040;  // the surface's colour
    std::vector<std::uint8_t> bottomUp = SmallPicture();
    Put(bottomUp, 54 + 4 * 6, red, 4);
    Put(bottomUp, 54 + 4 * 7, grey, 4);
    Put(bottomUp, 54 + 4 * 10, green, 4);
    Put(bottomUp, 54 + 4 * 11, blue, 4);
    // Stored from the bottom row: 7 6 7, then the top row: 10 7 11.
    const std::uint8_t rows[2][4] = {{0x76, 0x70, 0, 0}, {0xA7, 0xB0, 0, 0}};
    std::copy(std::begin(rows[0]), std::end(rows[0]), bottomUp.begin() + 118);
    std::copy(std::begin(rows[1]), std::end(rows[1]), bottomUp.begin() + 122);
    // The same picture stored from the top row.
    std::vector<std::uint8_t> topDown = bottomUp;
    Put(topDown, Height, static_cast<std::uint32_t>(-2), 4);
    std::copy(std::begin(rows[1]), std::end(rows[1]), topDown.begin() + 118);
    std::copy(std::begin(rows[0]), std::end(rows[0]), topDown.begin() + 122);

    const std::vector<std::uint32_t> expected = {
        face, face,  face, face, face,  //
        face, green, face, blue, face,  //
        face, face,  red,  face, face,  //
        face, face,  face, face, face,
    };
    const struct {
        const char* What;
        const std::vector<std::uint8_t>& File;
    } cases[] = {{"stored from the bottom row", bottomUp}, {"stored from the top row", topDown}};
    for (const auto& c : cases) {
        TGlyph glyph;
        glyph.LoadFromBitmapFile(c.File, "Small.bmp");

        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, 5, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        const TBitmapHandle surface(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        ASSERT_TRUE(surface);
        const std::span<std::uint32_t> pixels(static_cast<std::uint32_t*>(bits), 5 * 4);
        std::fill(pixels.begin(), pixels.end(), face);
        const TMemoryDc dc(CreateCompatibleDC(nullptr));
        {
            const TSelectObject select(dc.get(), surface.get());
            glyph.DrawTransparent(dc.get(), 1, 1);
            GdiFlush();
        }
        std::vector<std::uint32_t> drawn(pixels.begin(), pixels.end());
        for (std::uint32_t& pixel : drawn)
            pixel &= 0xFFFFFF;
        EXPECT_EQ(drawn, expected) << c.What;
    }
}

}  // namespace
