// Promptwright started under a screen resolution other than 96 dots an inch
// (scripts/at-resolution.sh sets it for the Wine prefix): every control's
// place and size and the client size are the form description's scaled by
// resolution / 96, within a pixel; fonts are scaled, so no caption is cut off;
// each icon button draws the glyph picture drawn for that scale.
//   e2e_resolution_tests --resolution=N   (N: the resolution the prefix has)
#include "DesignerWindow.h"

#include "FormText.h"
#include "SysUtils.h"
#include "WinHandles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

using namespace e2e;

namespace {

int Resolution = 0;  // from the command line

int Scaled(int DesignValue)
{
    return MulDiv(DesignValue, Resolution, 96);
}

TFormObject ReadDescription(const std::string& Path)
{
    std::ifstream file(WindowsPath(Path), std::ios::binary);
    if (!file)
        throw DriverError("cannot read " + Path);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseFormText(text.str());
}

const TFormObject& Description()
{
    static const TFormObject form = ReadDescription(PROMPTWRIGHT_FORM_DESCRIPTION);
    return form;
}

const TFormObject& DesignerDescription()
{
    static const TFormObject form = ReadDescription(PROMPTWRIGHT_DESIGNER_DESCRIPTION);
    return form;
}

const TFormProperty* FindProperty(const TFormObject& Object, std::string_view Name)
{
    for (const TFormProperty& property : Object.Properties)
        if (property.Name == Name)
            return &property;
    return nullptr;
}

int IntProperty(const TFormObject& Object, std::string_view Name)
{
    const TFormProperty* property = FindProperty(Object, Name);
    if (!property || !std::holds_alternative<std::int64_t>(property->Value))
        throw DriverError(Object.Name + " has no " + std::string(Name));
    return static_cast<int>(std::get<std::int64_t>(property->Value));
}

// A control of the description: what has a place. The main menu and its
// items are components without one.
bool IsControl(const TFormObject& Object) { return FindProperty(Object, "Left") != nullptr; }

// A control of the description with the window found for it.
struct FoundControl {
    const TFormObject* Object = nullptr;
    HWND Window = nullptr;
    int DesignFontHeight = 0;  // the font it shows its text in, as designed
    bool Bold = false;
};

class AtResolution : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app = Promptwright::StartReady().release(); }
    static void TearDownTestSuite()
    {
        if (app && app->Program().Running())
            app->CloseWithAltF4();
        delete app;
        app = nullptr;
    }

    // Each control of the description, matched to the child window of its
    // parent's window that has its class, its scaled place and its scaled
    // size, each within a pixel; a control without such a window fails.
    static std::vector<FoundControl> MatchControls(const TFormObject& Form = Description(), HWND Window = nullptr)
    {
        std::vector<FoundControl> found;
        Match(Form, Window ? Window : app->Form(), IntProperty(Form, "Font.Height"), IsBold(Form), found);
        return found;
    }

    static inline Promptwright* app = nullptr;

private:
    static bool IsBold(const TFormObject& Object)
    {
        const TFormProperty* style = FindProperty(Object, "Font.Style");
        if (!style)
            return false;
        const auto& members = std::get<TFormSet>(style->Value).Members;
        return std::find(members.begin(), members.end(), "fsBold") != members.end();
    }

    static void Match(const TFormObject& Parent, HWND ParentWindow, int ParentFontHeight, bool ParentBold,
                      std::vector<FoundControl>& Found)
    {
        for (const TFormObject& child : Parent.Children) {
            if (!IsControl(child))
                continue;
            const RECT want{Scaled(IntProperty(child, "Left")), Scaled(IntProperty(child, "Top")),
                            Scaled(IntProperty(child, "Width")), Scaled(IntProperty(child, "Height"))};
            // A drop-down list is as high as its font makes the closed box.
            const bool fontHigh = child.ClassName == "TComboBox";
            HWND match = nullptr;
            std::string seen;
            for (HWND window : ChildWindows(ParentWindow, child.ClassName)) {
                const POINT place = PlaceInParent(window);
                const RECT rect = ScreenRectOf(window);
                const int width = rect.right - rect.left, height = rect.bottom - rect.top;
                if (std::abs(place.x - want.left) <= 1 && std::abs(place.y - want.top) <= 1 &&
                    std::abs(width - want.right) <= 1 && (fontHigh || std::abs(height - want.bottom) <= 1))
                    match = window;
                seen += " (" + std::to_string(place.x) + "," + std::to_string(place.y) + " " + std::to_string(width) +
                        "x" + std::to_string(height) + ")";
            }
            EXPECT_NE(match, nullptr) << child.Name << " (" << child.ClassName << ") should be at (" << want.left << ","
                                      << want.top << ") " << want.right << "x" << want.bottom << "; the "
                                      << child.ClassName << " windows there are" << seen;
            if (!match)
                continue;
            const TFormProperty* parentFont = FindProperty(child, "ParentFont");
            const bool ownFont = parentFont && std::get<TFormIdentifier>(parentFont->Value).Name == "False";
            const int fontHeight = ownFont ? IntProperty(child, "Font.Height") : ParentFontHeight;
            const bool bold = ownFont ? IsBold(child) : ParentBold;
            Found.push_back({&child, match, fontHeight, bold});
            Match(child, match, fontHeight, bold, Found);
        }
    }
};

TEST_F(AtResolution, TheWineServerGivesTheResolutionAsked)
{
    EXPECT_EQ(GetDeviceCaps(GetWindowDc(nullptr).get(), LOGPIXELSX), Resolution);
}

TEST_F(AtResolution, ClientSizeIsTheDesignScaled)
{
    const SIZE client = ClientSizeOf(app->Form());
    EXPECT_NEAR(client.cx, Scaled(IntProperty(Description(), "ClientWidth")), 1);
    EXPECT_NEAR(client.cy, Scaled(IntProperty(Description(), "ClientHeight")), 1);
}

TEST_F(AtResolution, EveryControlIsAtItsDesignPlaceAndSizeScaled)
{
    const std::vector<FoundControl> found = MatchControls();
    std::size_t described = 0;
    const auto count = [&](const auto& Self, const TFormObject& Object) -> void {
        for (const TFormObject& child : Object.Children) {
            described += IsControl(child);
            Self(Self, child);
        }
    };
    count(count, Description());
    EXPECT_EQ(found.size(), described);
    EXPECT_EQ(AllDescendants(app->Form()).size(), described) << "windows on the form that the description lacks";
}

// Where dark pixels (text in the window text colour) lie in Region of a
// picture; an empty rectangle when none do.
RECT InkBox(const std::function<COLORREF(int X, int Y)>& Colour, const RECT& Region)
{
    RECT box{Region.right, Region.bottom, Region.left, Region.top};
    for (int y = Region.top; y < Region.bottom; ++y)
        for (int x = Region.left; x < Region.right; ++x) {
            const COLORREF c = Colour(x, y);
            if (GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
    return box.left < box.right ? box : RECT{};
}

// A caption as this process draws it in a font: the size of its dark pixels,
// and the extent GDI gives it.
struct CaptionDrawn {
    SIZE Ink{};
    SIZE Extent{};
    int LineHeight = 0;
};
CaptionDrawn DrawCaption(const std::wstring& Text, int FontHeight, bool Bold)
{
    CaptionDrawn drawn;
    const TMemoryDc memoryDc(CreateCompatibleDC(nullptr));
    const HDC memory = memoryDc.get();
    const TBitmapHandle bitmap(CreateCompatibleBitmap(GetWindowDc(nullptr).get(), 1000, 200));
    const TSelectObject selectBitmap(memory, bitmap.get());
    const TFontHandle font(CreateFontA(FontHeight, 0, 0, 0, Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                       DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif"));
    const TSelectObject selectFont(memory, font.get());
    RECT all{0, 0, 1000, 200};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    TextOutW(memory, 10, 10, Text.c_str(), static_cast<int>(Text.size()));
    GetTextExtentPoint32W(memory, Text.c_str(), static_cast<int>(Text.size()), &drawn.Extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(memory, &metrics);
    drawn.LineHeight = metrics.tmHeight;
    const RECT ink = InkBox([&](int X, int Y) { return GetPixel(memory, X, Y); }, all);
    drawn.Ink = {ink.right - ink.left, ink.bottom - ink.top};
    return drawn;
}

// The height of the text with its words wrapped at Width, as a static
// control draws it.
int WrappedHeight(const std::wstring& Text, int FontHeight, bool Bold, int Width)
{
    const TMemoryDc memory(CreateCompatibleDC(nullptr));
    const TFontHandle font(CreateFontA(FontHeight, 0, 0, 0, Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                       DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif"));
    const TSelectObject selectFont(memory.get(), font.get());
    RECT rect{0, 0, Width, 0};
    DrawTextW(memory.get(), Text.c_str(), static_cast<int>(Text.size()), &rect,
              DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    return rect.bottom - rect.top;
}

TEST_F(AtResolution, EveryCaptionFitsItsControlInTheScaledFont)
{
    int captions = 0;
    for (const FoundControl& control : MatchControls()) {
        const TFormProperty* caption = FindProperty(*control.Object, "Caption");
        if (!caption)
            continue;
        ++captions;
        const std::wstring& text = std::get<TFormString>(caption->Value);
        SCOPED_TRACE(control.Object->Name + " \"" + std::string(text.begin(), text.end()) + "\"");
        const CaptionDrawn expected = DrawCaption(text, Scaled(control.DesignFontHeight), control.Bold);

        // Where the caption may lie without being cut: inside a button's
        // frame and focus rectangle (5 pixels a side), inside a speed
        // button's frame (2 pixels: it never has the focus), or in a group
        // box's top edge after its indent of 8 design pixels.
        const SIZE size = ClientSizeOf(control.Window);
        const std::string& kind = control.Object->ClassName;
        const int inset = kind == "TButton" ? 5 : 2;
        const RECT room = kind == "TGroupBox" ? RECT{Scaled(8), 0, size.cx - 2, expected.LineHeight}
                                              : RECT{inset, inset, size.cx - inset, size.cy - inset};
        EXPECT_LE(expected.Extent.cx, room.right - room.left) << "the caption is wider than its room";
        EXPECT_LE(expected.LineHeight, room.bottom - room.top) << "the caption is higher than its room";

        // What the window shows: the same text in the same font, nowhere cut.
        const POINT origin = ClientToScreenPoint(control.Window, 0, 0);
        const ScreenPicture shown = CaptureScreen(RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy});
        const RECT search{room.left - 1, std::max<LONG>(room.top - 1, 0), room.right + 1, room.bottom + 1};
        const RECT ink = InkBox([&](int X, int Y) { return shown.ColourAt(X, Y); }, search);
        ASSERT_LT(ink.left, ink.right) << "no text is seen";
        EXPECT_NEAR(ink.right - ink.left, expected.Ink.cx, 1) << "the text is not as wide as in the scaled font";
        EXPECT_NEAR(ink.bottom - ink.top, expected.Ink.cy, 1) << "the text is not as high as in the scaled font";
        EXPECT_GT(ink.left, search.left) << "the text runs into the left edge";
        EXPECT_LT(ink.right, search.right) << "the text runs into the right edge";
    }
    EXPECT_GT(captions, 0);
}

// The designer, opened from the main window: its client size and every
// control at the design's place and size scaled; each caption of a label or
// check box as wide as the scaled font makes it fits the room beside the box.
TEST_F(AtResolution, TheDesignerIsItsDesignScaledWithNoCaptionCutOff)
{
    Designer designer(*app);
    const TFormObject& form = DesignerDescription();
    const SIZE client = ClientSizeOf(designer.Window());
    EXPECT_NEAR(client.cx, Scaled(IntProperty(form, "ClientWidth")), 1);
    EXPECT_NEAR(client.cy, Scaled(IntProperty(form, "ClientHeight")), 1);
    const RECT frame = ScreenRectOf(designer.Window());
    EXPECT_TRUE(frame.left >= 0 && frame.top >= 0 && frame.right <= GetSystemMetrics(SM_CXSCREEN) &&
                frame.bottom <= GetSystemMetrics(SM_CYSCREEN))
        << "the designer is not whole on the screen";

    int captions = 0;
    for (const FoundControl& control : MatchControls(form, designer.Window())) {
        const TFormProperty* caption = FindProperty(*control.Object, "Caption");
        const std::string& kind = control.Object->ClassName;
        if (!caption || (kind != "TLabel" && kind != "TCheckBox"))
            continue;
        // The text as shown: an access key's & is not drawn (&& draws one),
        // unless the label shows every & as it is.
        const TFormProperty* accel = FindProperty(*control.Object, "ShowAccelChar");
        const bool showsAccel =
            !accel || !std::holds_alternative<TFormIdentifier>(accel->Value) ||
            std::get<TFormIdentifier>(accel->Value).Name != "False";
        const TFormString& designed = std::get<TFormString>(caption->Value);
        std::wstring text;
        for (std::size_t i = 0; i < designed.size(); ++i) {
            if (showsAccel && designed[i] == L'&' && ++i == designed.size())
                break;
            text += designed[i];  // after an &: the key's letter, or the second & of &&
        }
        if (text.empty())
            continue;
        ++captions;
        SCOPED_TRACE(control.Object->Name + " \"" + std::string(text.begin(), text.end()) + "\"");
        const CaptionDrawn expected = DrawCaption(text, Scaled(control.DesignFontHeight), control.Bold);
        // A check box's caption follows its box: 13 pixels and a gap at 96.
        const SIZE size = ClientSizeOf(control.Window);
        const int room = size.cx - (kind == "TCheckBox" ? Scaled(17) : 0);
        if (kind == "TLabel" && size.cy >= 2 * expected.LineHeight) {
            // A label high enough for several lines wraps its words: they
            // must all fit its height at its width.
            EXPECT_LE(WrappedHeight(text, Scaled(control.DesignFontHeight), control.Bold, room), size.cy)
                << "the wrapped caption is higher than its room";
            continue;
        }
        EXPECT_LE(expected.Extent.cx, room) << "the caption is wider than its room";
        EXPECT_LE(expected.LineHeight, size.cy) << "the caption is higher than its room";
    }
    EXPECT_GT(captions, 20);
    designer.Close();
}

// The glyph picture drawn for each resolution the runs take.
std::string GlyphFile(const std::string& DesignFile)
{
    static const std::map<int, std::string> suffix = {{96, ""}, {120, "_60"}, {144, "_72"}, {192, "_96"}};
    const auto found = suffix.find(Resolution);
    if (found == suffix.end())
        throw DriverError("no glyph size known for " + std::to_string(Resolution) + " dots an inch");
    const std::size_t dot = DesignFile.rfind('.');
    return DesignFile.substr(0, dot) + found->second + DesignFile.substr(dot);
}

TEST_F(AtResolution, EachIconButtonDrawsTheGlyphDrawnForThatScale)
{
    int glyphs = 0;
    for (const FoundControl& control : MatchControls()) {
        const TFormProperty* glyph = FindProperty(*control.Object, "Glyph.FileName");
        if (!glyph)
            continue;
        ++glyphs;
        const std::string file = GlyphFile(WideToUtf8(std::get<TFormString>(glyph->Value)));
        SCOPED_TRACE(control.Object->Name + " with " + file);
        const std::string path = WindowsPath(std::string(PROMPTWRIGHT_PICTURES) + "/" + file);
        const TBitmapHandle picture(static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
        ASSERT_TRUE(picture) << path;
        BITMAP info{};
        GetObjectA(picture.get(), sizeof info, &info);
        const TMemoryDc memoryDc(CreateCompatibleDC(nullptr));
        const HDC memory = memoryDc.get();
        const TSelectObject selectPicture(memory, picture.get());

        // Drawn in the middle of the button, one pixel lower right while it is down.
        const SIZE button = ClientSizeOf(control.Window);
        const int shift = Promptwright::IsDown(control.Window) ? 1 : 0;
        const POINT origin = ClientToScreenPoint(control.Window, (button.cx - info.bmWidth) / 2 + shift,
                                                 (button.cy - info.bmHeight) / 2 + shift);
        const ScreenPicture screen =
            CaptureScreen(RECT{origin.x, origin.y, origin.x + info.bmWidth, origin.y + info.bmHeight});
        const COLORREF transparent = GetPixel(memory, 0, info.bmHeight - 1);
        int drawn = 0, differ = 0;
        for (int y = 0; y < info.bmHeight; ++y)
            for (int x = 0; x < info.bmWidth; ++x) {
                const COLORREF colour = GetPixel(memory, x, y);
                if (colour == transparent)
                    continue;
                ++drawn;
                differ += screen.ColourAt(x, y) != colour;
            }
        EXPECT_GT(drawn, info.bmWidth * info.bmHeight / 4);
        EXPECT_EQ(differ, 0) << "of " << drawn << " pixels of the picture, " << differ << " differ on the screen";
    }
    EXPECT_EQ(glyphs, 4);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::string_view argument = argv[i]; argument.starts_with("--resolution="))
            Resolution = std::atoi(argv[i] + std::string_view("--resolution=").size());
    if (Resolution <= 0) {
        std::fprintf(stderr, "usage: e2e_resolution_tests --resolution=DOTS_AN_INCH\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
