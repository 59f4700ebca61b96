// The main form as its description makes it, inside the test process. The
// form is not shown here (showing it brings the help box); the end-to-end
// tests work the shown window.
#include "Form1Fixture.h"
#include "TestForms.h"
#include "Unit1.h"
#include "WinHandles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class Form1Test : public Form1Fixture {
protected:
    TWinControl& Control(const char* Name) { return *dynamic_cast<TWinControl*>(form->FindComponent(Name)); }
};

// The main form's description as the program carries it (the resource the
// form is read from), read by the form reader.
TFormObject Form1Description()
{
    const auto bytes = ResourceBytes("TFORM1");
    return ParseFormText(std::string(bytes.begin(), bytes.end()));
}

int DescribedInteger(const TFormObject& Object, std::string_view Name)
{
    for (const TFormProperty& property : Object.Properties)
        if (property.Name == Name)
            return PropertyInt(property);
    ADD_FAILURE() << Object.Name << " has no " << Name;
    return -1;
}

// Each control described inside Parent: its window is of the described
// class, a child of ParentWindow, and stands at the described Left, Top,
// Width and Height in ParentWindow's client area. Counts the controls seen.
void ExpectPlacedAsDescribed(TForm& Form, const TFormObject& Parent, HWND ParentWindow, std::size_t& Seen)
{
    for (const TFormObject& described : Parent.Children) {
        SCOPED_TRACE(described.Name);
        if (described.ClassName == TMainMenu::StaticClassName)
            continue;  // the menu bar is no control: it has no place of its own
        ++Seen;
        auto* control = dynamic_cast<TWinControl*>(Form.FindComponent(described.Name));
        ASSERT_NE(control, nullptr);
        HWND window = control->Handle();
        ASSERT_TRUE(window);
        char className[64] = {};
        GetClassNameA(window, className, sizeof className);
        EXPECT_EQ(std::string(className), described.ClassName);
        EXPECT_EQ(GetParent(window), ParentWindow);
        RECT bounds;
        GetWindowRect(window, &bounds);
        MapWindowPoints(nullptr, ParentWindow, reinterpret_cast<POINT*>(&bounds), 2);
        EXPECT_EQ(bounds.left, DescribedInteger(described, "Left"));
        EXPECT_EQ(bounds.top, DescribedInteger(described, "Top"));
        EXPECT_EQ(bounds.right - bounds.left, DescribedInteger(described, "Width"));
        EXPECT_EQ(bounds.bottom - bounds.top, DescribedInteger(described, "Height"));
        ExpectPlacedAsDescribed(Form, described, window, Seen);
    }
}

TEST_F(Form1Test, EveryControlStandsWhereTheDescriptionPutsIt)
{
    std::size_t described = 0;
    ExpectPlacedAsDescribed(*form, Form1Description(), form->Handle(), described);
    // Every control of the form is a described control, so each was compared.
    const auto controls = std::count_if(form->Components().begin(), form->Components().end(),
                                        [](TComponent* c) { return dynamic_cast<TWinControl*>(c) != nullptr; });
    EXPECT_EQ(described, static_cast<std::size_t>(controls));
}

TEST_F(Form1Test, PublishedFieldsAreBoundToTheirComponents)
{
    const std::pair<TComponent*, const char*> fields[] = {
        {form->Button1, "Button1"},       {form->GroupBox1, "GroupBox1"},   {form->SpeedButton1, "SpeedButton1"},
        {form->SpeedButton2, "SpeedButton2"}, {form->SpeedButton3, "SpeedButton3"}, {form->SpeedButton4, "SpeedButton4"},
        {form->GroupBox2, "GroupBox2"},   {form->GroupBox3, "GroupBox3"},   {form->Edit1, "Edit1"},
        {form->GroupBox4, "GroupBox4"},   {form->SpeedButton5, "SpeedButton5"}, {form->SpeedButton11, "SpeedButton11"},
        {form->SpeedButton6, "SpeedButton6"}, {form->SpeedButton8, "SpeedButton8"}, {form->SpeedButton7, "SpeedButton7"},
        {form->SpeedButton9, "SpeedButton9"}, {form->SpeedButton13, "SpeedButton13"},
        {form->SpeedButton14, "SpeedButton14"}, {form->SpeedButton10, "SpeedButton10"},
        {form->SpeedButton15, "SpeedButton15"}, {form->SpeedButton16, "SpeedButton16"},
        {form->SpeedButton17, "SpeedButton17"}, {form->SpeedButton12, "SpeedButton12"}, {form->Memo1, "Memo1"},
        {form->Memo2, "Memo2"},           {form->Button2, "Button2"},
        {form->MainMenu1, "MainMenu1"},   {form->IconInformationItem, "IconInformationItem"},
        {form->IconWarningItem, "IconWarningItem"}, {form->IconQuestionItem, "IconQuestionItem"},
        {form->IconErrorItem, "IconErrorItem"}, {form->CellOkItem, "CellOkItem"},
        {form->CellOkCancelItem, "CellOkCancelItem"}, {form->CellOkCancel2Item, "CellOkCancel2Item"},
        {form->CellYesNoItem, "CellYesNoItem"}, {form->CellYesNo2Item, "CellYesNo2Item"},
        {form->CellAbortRetryIgnoreItem, "CellAbortRetryIgnoreItem"},
        {form->CellAbortRetryIgnore2Item, "CellAbortRetryIgnore2Item"},
        {form->CellAbortRetryIgnore3Item, "CellAbortRetryIgnore3Item"},
        {form->CellRetryCancelItem, "CellRetryCancelItem"}, {form->CellRetryCancel2Item, "CellRetryCancel2Item"},
        {form->CellYesNoCancelItem, "CellYesNoCancelItem"}, {form->CellYesNoCancel2Item, "CellYesNoCancel2Item"},
        {form->CellYesNoCancel3Item, "CellYesNoCancel3Item"}, {form->NoCellItem, "NoCellItem"},
    };
    for (const auto& [field, name] : fields) {
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->Name(), name);
        EXPECT_EQ(field->Owner(), form);
    }
    // The controls are the 26 of the window; the rest is the menu.
    const auto controls = std::count_if(form->Components().begin(), form->Components().end(),
                                        [](TComponent* c) { return dynamic_cast<TWinControl*>(c) != nullptr; });
    EXPECT_EQ(controls, 26);
    for (TComponent* component : form->Components())
        if (!dynamic_cast<TWinControl*>(component)) {
            EXPECT_TRUE(dynamic_cast<TMainMenu*>(component) || dynamic_cast<TMenuItem*>(component))
                << component->Name();
        }
}

TEST_F(Form1Test, StartsWithTheDesignedContents)
{
    EXPECT_EQ(form->Caption(), L"MessageBox  C++  by Orvande");
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 529);
    EXPECT_EQ(client.bottom, 451);
    const LONG style = GetWindowLongA(form->Handle(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), Application->Handle());

    EXPECT_EQ(form->Memo1->Text(), L"You can\r\nwrite\r\nmany \"LINES\"\r\n");
    EXPECT_EQ(form->Memo1->Lines()->Count(), 3);
    EXPECT_EQ(form->Memo1->Lines()->Get(2), L"many \"LINES\"");
    EXPECT_EQ(form->Edit1->Text(), L"My title");
    EXPECT_EQ(form->Memo2->Text(), L"");
    EXPECT_EQ(form->Memo2->Lines()->Count(), 0);
    const LONG paneStyle = GetWindowLongA(form->Memo2->Handle(), GWL_STYLE);
    EXPECT_TRUE(paneStyle & ES_READONLY);
    EXPECT_TRUE(paneStyle & WS_HSCROLL);
    EXPECT_TRUE(paneStyle & WS_VSCROLL);
    EXPECT_FALSE(GetWindowLongA(form->Memo1->Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL | ES_READONLY));

    // The output pane's face is the light yellow 14155775 (red 255, green 255, blue 215).
    const TWindowDc dc = GetWindowDc(form->Memo2->Handle());
    const LRESULT brush = SendMessageA(form->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()),
                                       reinterpret_cast<LPARAM>(form->Memo2->Handle()));
    EXPECT_EQ(GetBkColor(dc.get()), RGB(255, 255, 215));
    LOGBRUSH face{};
    GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof face, &face);
    EXPECT_EQ(face.lbColor, RGB(255, 255, 215));

    TSpeedButton* downAtStart[] = {form->SpeedButton1, form->SpeedButton5};
    for (TComponent* component : form->Components())
        if (auto* button = dynamic_cast<TSpeedButton*>(component)) {
            const bool expected = button == downAtStart[0] || button == downAtStart[1];
            EXPECT_EQ(button->Down(), expected) << button->Name();
            EXPECT_EQ(SendMessageA(button->Handle(), BM_GETCHECK, 0, 0), expected ? BST_CHECKED : BST_UNCHECKED);
            EXPECT_FALSE(button->TabStop());
        }
    // The command buttons have the form font in bold.
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(form->Button1->Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(form->Edit1->Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
}

// An icon drawn at Size x Size on white, as 32-bit pixels.
std::vector<COLORREF> DrawnPixels(HICON Icon, int Size)
{
    const TWindowDc screen = GetWindowDc(nullptr);
    const TMemoryDc memory(CreateCompatibleDC(screen.get()));
    const TBitmapHandle bitmap(CreateCompatibleBitmap(screen.get(), Size, Size));
    {
        TSelectObject select(memory.get(), bitmap.get());
        RECT all{0, 0, Size, Size};
        FillRect(memory.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawIconEx(memory.get(), 0, 0, Icon, Size, Size, 0, nullptr, DI_NORMAL);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Size;
    info.bmiHeader.biHeight = -Size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<COLORREF> pixels(static_cast<std::size_t>(Size) * Size);
    GetDIBits(memory.get(), bitmap.get(), 0, Size, pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

TEST_F(Form1Test, TheWindowShowsTheProgramIconBigAndSmall)
{
    const TIconHandle programIcon(
        static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR)));
    ASSERT_TRUE(programIcon);
    const std::vector<COLORREF> expected = DrawnPixels(programIcon.get(), 32);
    ASSERT_NE(expected, std::vector<COLORREF>(expected.size(), RGB(255, 255, 255)));  // it draws something

    for (const WPARAM which : {ICON_BIG, ICON_SMALL}) {
        SCOPED_TRACE(which == ICON_BIG ? "big" : "small");
        const auto icon = reinterpret_cast<HICON>(SendMessageA(form->Handle(), WM_GETICON, which, 0));
        ASSERT_TRUE(icon);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        const TBitmapHandle colour(info.hbmColor), mask(info.hbmMask);
        BITMAP image{};
        GetObjectA(colour.get(), sizeof image, &image);
        EXPECT_EQ(image.bmWidth, 32);
        EXPECT_EQ(image.bmHeight, 32);
        EXPECT_EQ(DrawnPixels(icon, 32), expected);
    }
}

// What the form's window procedure saw of its icon as the window was destroyed.
WNDPROC formProcedure = nullptr;
HICON watchedIcon = nullptr;
bool iconAliveAtDestroy = false;

LRESULT CALLBACK WatchIconAtDestroy(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_DESTROY) {
        ICONINFO info{};
        iconAliveAtDestroy = GetIconInfo(watchedIcon, &info);
        const TBitmapHandle colour(info.hbmColor), mask(info.hbmMask);
    }
    return CallWindowProcA(formProcedure, Window, Msg, WParam, LParam);
}

TEST_F(Form1Test, TheIconOutlivesTheWindowThatShowsItAndNoLonger)
{
    watchedIcon = reinterpret_cast<HICON>(SendMessageA(form->Handle(), WM_GETICON, ICON_BIG, 0));
    ASSERT_TRUE(watchedIcon);
    formProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchIconAtDestroy)));
    delete form;
    form = nullptr;
    EXPECT_TRUE(iconAliveAtDestroy);
    ICONINFO info{};
    EXPECT_FALSE(GetIconInfo(watchedIcon, &info));  // freed with the form
}

// Clicks a speed button in its middle, or releases outside it.
void Click(TSpeedButton* Button, bool ReleaseInside = true)
{
    const int x = Button->Width() / 2, y = Button->Height() / 2;
    ClickClient(Button->Handle(), x, y, ReleaseInside ? x : Button->Width() + 5, y);
}

TEST_F(Form1Test, IconRowAlwaysHasExactlyOneDown)
{
    TSpeedButton* icons[] = {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3, form->SpeedButton4};
    auto downCount = [&] { return std::count_if(std::begin(icons), std::end(icons), [](auto* b) { return b->Down(); }); };

    Click(form->SpeedButton1);  // the down one stays down
    EXPECT_TRUE(form->SpeedButton1->Down());
    EXPECT_EQ(downCount(), 1);
    for (TSpeedButton* icon : {form->SpeedButton3, form->SpeedButton4, form->SpeedButton2, form->SpeedButton2}) {
        Click(icon);
        EXPECT_TRUE(icon->Down());
        EXPECT_EQ(downCount(), 1);
    }
    Click(form->SpeedButton1, false);  // released outside: nothing changes
    EXPECT_TRUE(form->SpeedButton2->Down());
    EXPECT_EQ(downCount(), 1);
    // The grid is another group: the icon row does not move with it.
    Click(form->SpeedButton12);
    EXPECT_TRUE(form->SpeedButton2->Down());
}

TEST_F(Form1Test, GridHasAtMostOneDownAcrossAllRows)
{
    std::vector<TSpeedButton*> grid;
    for (TWinControl* control : form->GroupBox4->Controls())
        grid.push_back(dynamic_cast<TSpeedButton*>(control));
    ASSERT_EQ(grid.size(), 13u);
    auto down = [&] {
        std::vector<TSpeedButton*> result;
        for (TSpeedButton* b : grid)
            if (b->Down())
                result.push_back(b);
        return result;
    };
    EXPECT_EQ(down(), std::vector{form->SpeedButton5});
    Click(form->SpeedButton14);  // another row
    EXPECT_EQ(down(), std::vector{form->SpeedButton14});
    Click(form->SpeedButton14);  // the down cell goes up: none down
    EXPECT_TRUE(down().empty());
    Click(form->SpeedButton7, false);  // released outside
    EXPECT_TRUE(down().empty());
    Click(form->SpeedButton7);
    EXPECT_EQ(down(), std::vector{form->SpeedButton7});
    Click(form->SpeedButton12, false);
    EXPECT_EQ(down(), std::vector{form->SpeedButton7});
    EXPECT_TRUE(form->SpeedButton1->Down());
}

TEST(DecodeCaptionCode, ReadsCompleteGroupsOfThreeDigitsAsCodes)
{
    struct Case {
        const char* Code;
        const wchar_t* Title;
    };
    const Case cases[] = {
        {"080119", L"Pw"},
        {"0801191", L"Pw"},       // an incomplete group is ignored
        {"08011912", L"Pw"},
        {"080000119", L"Pw"},     // 0 adds nothing
        {"256080", L"P"},         // only the low 8 bits count: 256 is 0
        {"321", L"A"},            // 321 is 0x141
        {"233", L"\xE9"},
        {"", L""},
        {"12", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeCaptionCode(c.Code), c.Title) << c.Code;
}

}  // namespace

// The form's client area as its window holds it now, one colour a pixel.
std::vector<COLORREF> ClientPixels(HWND Window)
{
    RECT client{};
    GetClientRect(Window, &client);
    const HDC window = GetDCEx(Window, nullptr, DCX_CACHE);
    const TMemoryDc memory(CreateCompatibleDC(window));
    const TBitmapHandle bitmap(CreateCompatibleBitmap(window, client.right, client.bottom));
    {
        const TSelectObject select(memory.get(), bitmap.get());
        BitBlt(memory.get(), 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
    }
    ReleaseDC(Window, window);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<COLORREF> pixels(static_cast<std::size_t>(client.right) * static_cast<std::size_t>(client.bottom));
    GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(client.bottom), pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

// Covers the whole client area, children's included, with one colour that
// no control draws, so that whatever is not drawn again shows.
void Smear(HWND Window)
{
    RECT client{};
    GetClientRect(Window, &client);
    const HDC dc = GetDCEx(Window, nullptr, DCX_CACHE);  // the children not clipped out
    const TBrushHandle magenta(CreateSolidBrush(RGB(255, 0, 255)));
    FillRect(dc, &client, magenta.get());
    ReleaseDC(Window, dc);
}

BOOL CALLBACK AddDescendant(HWND Window, LPARAM Windows)
{
    reinterpret_cast<std::vector<HWND>*>(Windows)->push_back(Window);
    return TRUE;
}

// The group boxes and speed buttons are drawn with the form in one pass:
// what that pass draws is, pixel for pixel, what each control draws when it
// alone is drawn (overlapping cells included: the grid's rows share an edge),
// and it leaves nothing undrawn.
TEST_F(Form1Test, TheWindowDrawnInOnePassLooksAsEachControlDrawnByItself)
{
    HWND window = form->Handle();
    // Shown without activation: activated, the form shows its help box.
    ShowWindow(window, SW_SHOWNA);
    ASSERT_FALSE(GetActiveWindow() == window);

    Smear(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<COLORREF> inOnePass = ClientPixels(window);
    ASSERT_EQ(std::count(inOnePass.begin(), inOnePass.end(), RGB(255, 0, 255)), 0) << "left undrawn";

    // Each window alone, parents before their children, so that each
    // control's own drawing is the last on its pixels.
    std::vector<HWND> windows{window};
    EnumChildWindows(window, AddDescendant, reinterpret_cast<LPARAM>(&windows));
    ASSERT_GT(windows.size(), 20u);
    Smear(window);
    for (HWND each : windows)
        RedrawWindow(each, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_NOCHILDREN | RDW_UPDATENOW);
    const std::vector<COLORREF> eachByItself = ClientPixels(window);
    ASSERT_EQ(inOnePass.size(), eachByItself.size());
    const auto differs = std::mismatch(inOnePass.begin(), inOnePass.end(), eachByItself.begin());
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_TRUE(differs.first == inOnePass.end())
        << "first difference at x " << (differs.first - inOnePass.begin()) % client.right << ", y "
        << (differs.first - inOnePass.begin()) / client.right;
}
