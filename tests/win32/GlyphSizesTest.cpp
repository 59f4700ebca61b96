// The glyphs for screens at 125, 150 and 200 % in the form's resources: each
// the 48-pixel glyph's motif at 60, 72 and 96 pixels, in the same 16 colours,
// on the same transparent grey.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// A 4-bit bitmap file kept as an RCDATA resource of the test program.
class Picture {
public:
    explicit Picture(const std::string& Resource)
    {
        HRSRC found = FindResourceA(nullptr, Resource.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
        if (!found)
            return;
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
        bytes_.assign(bytes, bytes + SizeofResource(nullptr, found));
        if (bytes_.size() < sizeof file_ + sizeof info_)
            return;
        std::memcpy(&file_, bytes_.data(), sizeof file_);  // the resource's bytes are not aligned
        std::memcpy(&info_, bytes_.data() + sizeof file_, sizeof info_);
        std::memcpy(palette_, bytes_.data() + sizeof file_ + info_.biSize, sizeof palette_);
    }

    bool Found() const { return !bytes_.empty(); }
    // By value: the file header's fields are packed, not aligned.
    WORD Type() const { return file_.bfType; }
    DWORD FileSize() const { return file_.bfSize; }
    DWORD BitsOffset() const { return file_.bfOffBits; }
    const BITMAPINFOHEADER& Info() const { return info_; }
    std::size_t Size() const { return bytes_.size(); }
    int Width() const { return info_.biWidth; }
    int Height() const { return info_.biHeight; }

    // The colour of pixel (X, Y), Y counted from the top.
    COLORREF At(int X, int Y) const
    {
        const int rowBytes = (Width() / 2 + 3) / 4 * 4;
        const BYTE packed = bytes_[file_.bfOffBits + static_cast<std::size_t>((Height() - 1 - Y) * rowBytes + X / 2)];
        const RGBQUAD& c = palette_[X % 2 == 0 ? packed >> 4 : packed & 0x0F];
        return RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
    }

private:
    std::vector<BYTE> bytes_;
    BITMAPFILEHEADER file_{};
    BITMAPINFOHEADER info_{};
    RGBQUAD palette_[16]{};
};

std::string ResourceName(const std::string& Glyph, int Size)
{
    std::string name;
    for (char c : Glyph)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Size == 48 ? name + "_BMP" : name + "_" + std::to_string(Size) + "_BMP";
}

const char* const Glyphs[] = {"Information", "Exclamation", "Question", "Stop"};

TEST(GlyphSizes, EachGlyphIsKeptAtSixtySeventyTwoAndNinetySixPixelsInSixteenColoursOnTheTransparentGrey)
{
    for (const char* glyph : Glyphs)
        for (int size : {60, 72, 96}) {
            SCOPED_TRACE(ResourceName(glyph, size));
            const Picture picture(ResourceName(glyph, size));
            ASSERT_TRUE(picture.Found());
            EXPECT_EQ(picture.Type(), 0x4D42);  // "BM"
            EXPECT_EQ(picture.FileSize(), picture.Size());
            EXPECT_EQ(picture.Width(), size);
            EXPECT_EQ(picture.Height(), size);  // bottom-up rows
            EXPECT_EQ(picture.Info().biBitCount, 4);
            EXPECT_EQ(picture.Info().biCompression, static_cast<DWORD>(BI_RGB));
            const int rowBytes = (size / 2 + 3) / 4 * 4;
            EXPECT_EQ(picture.Size(), picture.BitsOffset() + static_cast<std::size_t>(rowBytes * size));
            EXPECT_EQ(picture.At(0, size - 1), RGB(191, 191, 191));  // the speed buttons leave it out
        }
}

TEST(GlyphSizes, LargerGlyphsShowTheMotifOfTheFortyEightPixelOne)
{
    for (const char* glyph : Glyphs) {
        const Picture small(ResourceName(glyph, 48));
        ASSERT_TRUE(small.Found()) << glyph;
        std::set<COLORREF> smallColours;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                smallColours.insert(small.At(x, y));
        for (int size : {60, 72, 96}) {
            SCOPED_TRACE(ResourceName(glyph, size));
            const Picture large(ResourceName(glyph, size));
            ASSERT_TRUE(large.Found());
            std::set<COLORREF> largeColours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    largeColours.insert(large.At(x, y));
            EXPECT_EQ(largeColours, smallColours);
            // Each pixel of the small glyph against the large glyph's pixel
            // at the same place: outlines a pixel off aside, they agree (96
            // to 98 % of them; Information and Question, which share their
            // balloon, agree in about 90 %).
            int same = 0;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x)
                    same += small.At(x, y) == large.At((2 * x + 1) * size / 96, (2 * y + 1) * size / 96);
            EXPECT_GE(same * 100 / (48 * 48), 94) << same << " of " << 48 * 48 << " pixels agree";
        }
    }
}

}  // namespace
