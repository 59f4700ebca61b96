// A form shown at other resolutions: everything scaled from its design at 96
// dots an inch, every time from the design values, and the glyph picture
// drawn nearest to the size asked for rather than a stretched one.
#include "Buttons.h"
#include "StdCtrls.h"
#include "TestForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Odd sizes and places, so that every scale rounds somewhere.
const char* const ScaledForm = R"(object ScaledForm: TTestForm
  BorderStyle = bsSingle
  ClientWidth = 301
  ClientHeight = 203
  PixelsPerInch = 96
  Scaled = True
  object Box: TGroupBox
    Left = 7
    Top = 9
    Width = 181
    Height = 113
    Caption = 'Icon'
    object Glyph: TSpeedButton
      Left = 15
      Top = 31
      Width = 57
      Height = 57
      GroupIndex = 1
      Glyph.FileName = 'Stop.bmp'
    end
    object Entry: TEdit
      Left = 81
      Top = 33
      Width = 93
      Height = 21
    end
  end
  object Command: TButton
    Left = 11
    Top = 167
    Width = 249
    Height = 25
    Caption = 'Test and Code C++'
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
end
)";

struct DesignedControl {
    const char* Name;
    RECT Place;  // left, top, width, height as designed
};
const DesignedControl Designed[] = {
    {"Box", {7, 9, 181, 113}},
    {"Glyph", {15, 31, 57, 57}},
    {"Entry", {81, 33, 93, 21}},
    {"Command", {11, 167, 249, 25}},
};
constexpr SIZE DesignedClient{301, 203};
constexpr int DesignedFontHeight = -11;

int Scale(int Value, int PixelsPerInch)
{
    return MulDiv(Value, PixelsPerInch, 96);
}

// As Windows tells a window that its monitor's resolution changed, the
// suggested place being where it is.
void ScaleTo(TForm& Form, int PixelsPerInch)
{
    RECT place{};
    GetWindowRect(Form.Handle(), &place);
    SendMessageW(Form.Handle(), WM_DPICHANGED, MAKEWPARAM(PixelsPerInch, PixelsPerInch), reinterpret_cast<LPARAM>(&place));
}

class ScaledFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application->Initialize();
        form.reset(new TTestForm(Application));
        form->ReadDescription(ScaledForm);
        form->Show();
    }

    TWinControl& Control(const char* Name) { return *dynamic_cast<TWinControl*>(form->FindComponent(Name)); }
    void ScaleTo(int PixelsPerInch) { ::ScaleTo(*form, PixelsPerInch); }

    // Every place, size and font of the form as the windows have them, against
    // the design values scaled to PixelsPerInch.
    void ExpectScaledTo(int PixelsPerInch)
    {
        SCOPED_TRACE(std::to_string(PixelsPerInch) + " dots an inch");
        RECT client{};
        GetClientRect(form->Handle(), &client);
        EXPECT_EQ(client.right, Scale(DesignedClient.cx, PixelsPerInch));
        EXPECT_EQ(client.bottom, Scale(DesignedClient.cy, PixelsPerInch));
        for (const DesignedControl& designed : Designed) {
            SCOPED_TRACE(designed.Name);
            HWND window = Control(designed.Name).Handle();
            RECT place{};
            GetWindowRect(window, &place);
            MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
            EXPECT_EQ(place.left, Scale(designed.Place.left, PixelsPerInch));
            EXPECT_EQ(place.top, Scale(designed.Place.top, PixelsPerInch));
            EXPECT_EQ(place.right - place.left, Scale(designed.Place.right, PixelsPerInch));
            EXPECT_EQ(place.bottom - place.top, Scale(designed.Place.bottom, PixelsPerInch));
            LOGFONTA font{};
            ASSERT_TRUE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font));
            EXPECT_EQ(font.lfHeight, Scale(DesignedFontHeight, PixelsPerInch));
        }
    }

    std::unique_ptr<TTestForm> form;
};

TEST_F(ScaledFormTest, EachResolutionScalesTheDesignValuesNeverTheRoundedOnes)
{
    ExpectScaledTo(96);
    // Back and forth through resolutions whose scales round differently: a
    // scale taken from the values of the one before drifts by a pixel.
    for (int pixelsPerInch : {120, 97, 144, 168, 101, 192, 96}) {
        ScaleTo(pixelsPerInch);
        ExpectScaledTo(pixelsPerInch);
    }
}

TEST_F(ScaledFormTest, TheSpeedButtonDrawsTheGlyphDrawnNearestToItsScaledSize)
{
    // Designed 48 pixels wide; kept also at 60, 72 and 96.
    const std::pair<int, int> cases[] = {{96, 48}, {120, 60}, {144, 72}, {192, 96}, {168, 96}, {108, 60}, {100, 48}};
    const auto& button = dynamic_cast<TSpeedButton&>(Control("Glyph"));
    for (const auto& [pixelsPerInch, width] : cases) {
        ScaleTo(pixelsPerInch);
        EXPECT_EQ(button.Glyph().Width(), width) << pixelsPerInch << " dots an inch";
        EXPECT_EQ(button.Glyph().Height(), width) << pixelsPerInch << " dots an inch";
    }
}

TEST_F(ScaledFormTest, MovedToAMonitorOfAnotherResolutionItScalesAndTakesTheSuggestedPlace)
{
    for (int pixelsPerInch : {144, 120, 96}) {
        const RECT suggested{40 + pixelsPerInch, 30, 500, 400};
        SendMessageA(form->Handle(), WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
                     reinterpret_cast<LPARAM>(&suggested));
        ExpectScaledTo(pixelsPerInch);
        RECT window{};
        GetWindowRect(form->Handle(), &window);
        EXPECT_EQ(window.left, suggested.left);
        EXPECT_EQ(window.top, suggested.top);
    }
}

// The widths of the images that the program's icon group holds.
std::vector<int> ProgramIconImageWidths()
{
    const HMODULE program = GetModuleHandleA(nullptr);
    const HRSRC group = FindResourceA(program, "MAINICON", MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */);
    if (!group)
        return {};
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
    const DWORD size = SizeofResource(program, group);
    std::vector<int> widths;
    // A 6-byte header with the count at 4, then 14-byte entries, width first
    // (0 standing for 256).
    const int count = size >= 6 ? bytes[4] | bytes[5] << 8 : 0;
    for (int i = 0; i < count && 6u + 14u * (i + 1) <= size; ++i)
        widths.push_back(bytes[6 + 14 * i] == 0 ? 256 : bytes[6 + 14 * i]);
    return widths;
}

int IconWidth(HICON Icon)
{
    ICONINFO info{};
    if (!Icon || !GetIconInfo(Icon, &info))
        return 0;
    const TBitmapHandle colour(info.hbmColor), mask(info.hbmMask);
    BITMAP image{};
    GetObjectA(colour.get(), sizeof image, &image);
    return image.bmWidth;
}

TEST(ProgramIcon, EachResolutionShowsTheImagesDrawnForItsIconSizes)
{
    Application->Initialize();
    auto form = std::make_unique<TTestForm>(Application);
    std::string description = ScaledForm;
    description.replace(description.find("  PixelsPerInch"), 0, "  Icon.ResourceName = 'MAINICON'\n");
    form->ReadDescription(description);
    form->Show();
    const std::vector<int> drawn = ProgramIconImageWidths();
    ASSERT_FALSE(drawn.empty());
    const auto isDrawn = [&](int width) { return std::find(drawn.begin(), drawn.end(), width) != drawn.end(); };
    // At 96 the 32-pixel image serves the title bar's small icon too, as it
    // always did; at the other resolutions each icon is the image drawn for
    // the size the system asks for there, none stretched.
    const struct {
        int PixelsPerInch, Big, Small;
    } cases[] = {{120, 40, 20}, {144, 48, 24}, {192, 64, 32}, {96, 32, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.PixelsPerInch) + " dots an inch");
        ScaleTo(*form, c.PixelsPerInch);
        const int big = IconWidth(reinterpret_cast<HICON>(SendMessageA(form->Handle(), WM_GETICON, ICON_BIG, 0)));
        const int small = IconWidth(reinterpret_cast<HICON>(SendMessageA(form->Handle(), WM_GETICON, ICON_SMALL, 0)));
        EXPECT_EQ(big, c.Big);
        EXPECT_EQ(small, c.Small);
        EXPECT_TRUE(isDrawn(big)) << big << " pixels";
        EXPECT_TRUE(isDrawn(small)) << small << " pixels";
    }
}

TEST(UnscaledForm, KeepsItsDesignSizesOnAMonitorOfAnotherResolution)
{
    Application->Initialize();
    auto form = std::make_unique<TTestForm>(Application);
    std::string description = ScaledForm;
    description.replace(description.find("Scaled = True"), 13, "Scaled = False");
    form->ReadDescription(description);
    const RECT suggested{10, 10, 900, 900};
    SendMessageA(form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, DesignedClient.cx);
    EXPECT_EQ(client.bottom, DesignedClient.cy);
    RECT button{};
    GetClientRect(dynamic_cast<TWinControl*>(form->FindComponent("Command"))->Handle(), &button);
    EXPECT_EQ(button.right, 249);
}

TEST(ScaledFont, AHandleAWindowWasGivenStaysValidWhenAnotherResolutionIsAsked)
{
    TFont font;
    const HFONT designed = font.Handle(96);
    const HFONT larger = font.Handle(144);
    LOGFONTA seen{};
    ASSERT_TRUE(GetObjectA(designed, sizeof seen, &seen));
    EXPECT_EQ(seen.lfHeight, -11);
    ASSERT_TRUE(GetObjectA(larger, sizeof seen, &seen));
    EXPECT_EQ(seen.lfHeight, MulDiv(-11, 144, 96));
    EXPECT_EQ(font.Handle(96), designed);
}

TEST(NearestPictureFile, PicksTheVersionDrawnNearestToTheSizeAskedFor)
{
    // Stop.bmp is 48 pixels wide; Stop_60.bmp, Stop_72.bmp and Stop_96.bmp
    // are kept beside it. Between two as near, the larger.
    const std::pair<int, const char*> cases[] = {
        {48, "Stop.bmp"},     {16, "Stop.bmp"},     {53, "Stop.bmp"},     {54, "Stop_60.bmp"},
        {60, "Stop_60.bmp"},  {66, "Stop_72.bmp"},  {72, "Stop_72.bmp"},  {83, "Stop_72.bmp"},
        {84, "Stop_96.bmp"},  {96, "Stop_96.bmp"},  {400, "Stop_96.bmp"},
    };
    for (const auto& [size, file] : cases)
        EXPECT_EQ(NearestPictureFile("Stop.bmp", size), file) << size << " pixels";
}

}  // namespace
