// What Windows reads from the program file: its version block.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Resource entries are packed: read their fields byte by byte.
unsigned ReadLittleEndian(const BYTE* At, int Bytes)
{
    unsigned value = 0;
    for (int i = Bytes - 1; i >= 0; --i)
        value = value << 8 | At[i];
    return value;
}

TEST(ProgramFile, VersionBlockHoldsTheFrenchStringTableAndFixedPart)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(PROMPTWRIGHT_EXE, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(PROMPTWRIGHT_EXE, 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x040C);
    EXPECT_EQ(translation[1], 0x04E4);

    const std::pair<const char*, const char*> strings[] = {
        {"CompanyName", ""},      {"FileDescription", "VERSION US"}, {"FileVersion", "1.0.0.0"},
        {"InternalName", ""},     {"LegalTrademarks", ""},           {"OriginalFilename", ""},
        {"ProductName", ""},      {"ProductVersion", "1.0.0.0"},
    };
    for (const auto& [key, value] : strings) {
        char* text = nullptr;
        const std::string path = std::string("\\StringFileInfo\\040C04E4\\") + key;
        ASSERT_TRUE(VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length)) << key;
        EXPECT_STREQ(text, value) << key;
    }
}

// The 32-pixel image first, as the icon always was, then the small and
// large icon sizes of 125 to 200 %: every one French, 16 colours.
TEST(ProgramFile, MainIconIsFrenchSixteenColourImagesThirtyTwoPixelsFirst)
{
    HMODULE program = LoadLibraryExA(PROMPTWRIGHT_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(program);
    HRSRC group = FindResourceExA(program, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, "MAINICON",
                                  MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH));
    ASSERT_TRUE(group);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
    ASSERT_TRUE(directory);
    const unsigned count = ReadLittleEndian(directory + 4, 2);
    const std::vector<int> sizes{32, 16, 20, 24, 40, 48, 64};
    ASSERT_EQ(count, sizes.size());
    for (unsigned i = 0; i < count; ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        // GRPICONDIRENTRY: width, height, colours, reserved, planes, bit
        // count, bytes, id; 14 bytes each after the 6-byte header.
        const BYTE* entry = directory + 6 + 14 * i;
        EXPECT_EQ(entry[0], sizes[i]);
        EXPECT_EQ(entry[1], sizes[i]);
        EXPECT_EQ(entry[2], 16);
        EXPECT_EQ(ReadLittleEndian(entry + 6, 2), 4u);
        // The image the entry names is there, French too, of the size the
        // entry gives.
        HRSRC image = FindResourceExA(program, MAKEINTRESOURCEA(3) /* RT_ICON */,
                                      MAKEINTRESOURCEA(ReadLittleEndian(entry + 12, 2)),
                                      MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH));
        ASSERT_TRUE(image);
        EXPECT_EQ(SizeofResource(program, image), ReadLittleEndian(entry + 8, 4));
    }
    FreeLibrary(program);
}

}  // namespace
