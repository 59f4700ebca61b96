// Promptwright: compose a Windows message box, see it, and get the C++ or
// Delphi code that shows it.
#include "Startup.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return RunPromptwright();
}
