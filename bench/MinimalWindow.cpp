// The floor that Promptwright is measured against: the smallest honest Win32
// program that opens one window, and, for the command benchmark, does a
// command's work with plain API calls: a click on its button shows a message
// box; when the box closes, an edit gets a text, all of it selected, and the
// focus. Both texts come from the clipboard at the click: the message as
// CF_TEXT, the text for the edit in the format "PromptwrightSnippet", so that
// the benchmark can give it the same texts that Promptwright shows and sets.
// Built with HELP_BOX_AT_START (and Promptwright's manifest), it is the floor
// of the start-up the user sees: at its first activation it draws itself and
// shows a help box, as Promptwright does.
#include <windows.h>

#include <string>

namespace {

HWND Edit;
HWND Button;

std::string ClipboardText(UINT Format)
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(Format))
        if (const char* chars = static_cast<const char*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

LRESULT CALLBACK WindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
#ifdef HELP_BOX_AT_START
    case WM_ACTIVATE: {
        static bool activated = false;
        if (LOWORD(WParam) != WA_INACTIVE && !activated) {
            activated = true;
            UpdateWindow(Window);
            MessageBoxA(Window,
                        "Clic  \"Test and Code C++\" or \"Test and Code Delphi\"  to view the message\n"
                        "The code appairs in the yellow Memo\n"
                        "Then :  Ctrl+C to copy in the clipboard",
                        "Help", MB_ICONINFORMATION);
        }
        break;
    }
#endif
    case WM_CREATE:
        Button = CreateWindowExA(0, "BUTTON", "Test", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 8, 416, 249,
                                 25, Window, reinterpret_cast<HMENU>(1), nullptr, nullptr);
        Edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL |
                                   ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL,
                               8, 304, 513, 105, Window, reinterpret_cast<HMENU>(2), nullptr, nullptr);
        SendMessageA(Edit, EM_LIMITTEXT, 0, 0);
        return 0;
    case WM_COMMAND:
        if (LOWORD(WParam) == 1 && HIWORD(WParam) == BN_CLICKED) {
            const std::string message = ClipboardText(CF_TEXT);
            const std::string snippet = ClipboardText(RegisterClipboardFormatA("PromptwrightSnippet"));
            MessageBoxA(Window, message.c_str(), "My title", MB_ICONINFORMATION);
            SetWindowTextA(Edit, snippet.c_str());
            SendMessageA(Edit, EM_SETSEL, 0, GetWindowTextLengthA(Edit));
            SendMessageA(Edit, EM_SCROLLCARET, 0, 0);
            SetFocus(Edit);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(Window, Msg, WParam, LParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int Show)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = Instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "MinimalWindow";
    RegisterClassA(&windowClass);
    RECT frame{0, 0, 529, 451};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExA(0, "MinimalWindow", "Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, Instance,
                                  nullptr);
    ShowWindow(window, Show);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
