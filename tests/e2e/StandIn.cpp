// A tiny window program that the driver's self-test works: a message edit, a
// button that shows MessageBoxA with the edit's text, and a read-only output
// edit that then receives "result N" (the button pressed), selected and
// focused. Command line: the message box flags in decimal, then the exit code.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int MessageId = 100;
constexpr int ShowId = 101;
constexpr int OutputId = 102;

UINT boxFlags = MB_ICONINFORMATION;
int exitCode = 0;

LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        HINSTANCE instance = reinterpret_cast<LPCREATESTRUCTA>(lParam)->hInstance;
        HWND message = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "Hello\r\nworld\r\n",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                                           ES_AUTOHSCROLL | ES_WANTRETURN,
                                       8, 8, 300, 80, hwnd, reinterpret_cast<HMENU>(MessageId), instance, nullptr);
        SendMessageA(message, EM_LIMITTEXT, 0, 0);
        CreateWindowExA(0, "BUTTON", "Show", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 8, 100, 100, 25,
                        hwnd, reinterpret_cast<HMENU>(ShowId), instance, nullptr);
        CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL, 8,
                        140, 300, 80, hwnd, reinterpret_cast<HMENU>(OutputId), instance, nullptr);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == ShowId && HIWORD(wParam) == BN_CLICKED) {
            HWND message = GetDlgItem(hwnd, MessageId);
            std::string text(static_cast<std::size_t>(GetWindowTextLengthA(message)) + 1, '\0');
            text.resize(static_cast<std::size_t>(GetWindowTextA(message, text.data(), static_cast<int>(text.size()))));
            const int result = MessageBoxA(hwnd, text.c_str(), "Stand-in box", boxFlags);
            HWND output = GetDlgItem(hwnd, OutputId);
            const std::string shown = "result " + std::to_string(result) + "\r\n";
            SetWindowTextA(output, shown.c_str());
            SendMessageA(output, EM_SETSEL, 0, -1);
            SetFocus(output);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(exitCode);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc > 1)
        boxFlags = static_cast<UINT>(std::strtoul(__argv[1], nullptr, 10));
    if (__argc > 2)
        exitCode = std::atoi(__argv[2]);

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = FormProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "PromptwrightE2EStandIn";
    RegisterClassExA(&windowClass);
    HWND form = CreateWindowExA(0, windowClass.lpszClassName, "Stand-in",
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 200, 150, 330, 270,
                                nullptr, nullptr, instance, nullptr);
    ShowWindow(form, SW_SHOWNORMAL);
    UpdateWindow(form);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
