#include "Startup.h"

#include "Forms.h"
#include "Unit1.h"

int RunPromptwright(const std::function<void()>& AfterFormCreated)
{
    try {
        Application->Initialize();
        Application->SetTitle(L"Promptwright");
        Application->CreateForm(Form1);
        if (AfterFormCreated)
            AfterFormCreated();
        Application->Run();
    } catch (...) {
        // Whatever it is, as the message loop shows it.
        Application->HandleCurrentException();
    }
    DoneApplication();
    return 0;
}
