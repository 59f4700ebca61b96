// The program's start-up with one fault injected: the first click on
// "Test and Code C++" throws before the command runs; every later click runs
// it. Shows that an exception escaping an event handler reaches the
// exception display and the program goes on.
#include "Forms.h"
#include "Unit1.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    try {
        Application->Initialize();
        Application->SetTitle("Promptwright");
        Application->CreateForm(Form1);
        Form1->Button1->OnClick = [command = Form1->Button1->OnClick, clicks = 0](TObject* Sender) mutable {
            if (++clicks == 1)
                throw Exception("Injected fault in the command");
            command(Sender);
        };
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
