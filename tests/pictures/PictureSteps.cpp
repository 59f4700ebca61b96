// Takes Promptwright through the states people look at and saves a picture
// of the screen at each, as BMP files in the folder given:
//   help.bmp      the window at start, with the help box
//   window.bmp    the window ready for work
//   display.bmp   a test display: question icon, Yes No Cancel, third default
//   snippet.bmp   the window with the C++ snippet selected in the yellow pane
// scripts/screenshots.sh turns them into PNG files.
#include "PromptwrightWindow.h"

#include <cstdio>
#include <fstream>
#include <vector>

using namespace e2e;

namespace {

// The whole screen, as the user sees it, into a 24-bit BMP file.
void SaveScreen(const std::string& Path)
{
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    std::vector<char> pixels(rowBytes * static_cast<DWORD>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(Path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    std::printf("saved %s\n", Path.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: PictureSteps FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        Promptwright app;
        const MessageBoxView help = app.WaitForHelpBox();
        SaveScreen(folder + "\\help.bmp");
        PressBoxButton(help, IDOK);
        app.WaitForFocus(app.Button1(), "Button1");
        SaveScreen(folder + "\\window.bmp");

        app.ChooseIcon(IconRow[2]);
        for (const GridCellPlace& cell : Grid)
            if (cell.Cell == TGridCell{TButtonSet::bsYesNoCancel, TDefaultButton::dbThird})
                app.ChooseCell(&cell);
        const MessageBoxView display = app.OpenTestDisplay(Command::Cpp);
        SaveScreen(folder + "\\display.bmp");
        app.FinishCommand(display, IDCANCEL, Command::Cpp);
        SaveScreen(folder + "\\snippet.bmp");
        app.CloseWithAltF4();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PictureSteps: %s\n", e.what());
        return 1;
    }
    return 0;
}
