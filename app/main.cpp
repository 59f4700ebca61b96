// Promptwright: compose a Windows message box, see it, and get the code that
// shows it, in any of five forms (C++ and Delphi for the VCL, C++Builder
// Unicode, the Win32 API, C#).
#include "Startup.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return RunPromptwright();
}
