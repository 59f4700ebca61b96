// The TASKDIALOGCONFIG of a composed task dialog, as the test display passes
// it to Windows: written apart from the display so that a test can set it
// beside the one the Win32 form's code fills.
#pragma once

#include "TaskDialog.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

// The texts and arrays the configuration points into, kept alive with it.
struct TTaskDialogTexts {
    std::wstring Title, Instruction, Content, Verification, Expanded, ExpandedControl, CollapsedControl, Footer;
    std::vector<std::wstring> ButtonTexts, RadioTexts;
    std::vector<TASKDIALOG_BUTTON> Buttons, Radios;

    explicit TTaskDialogTexts(const TTaskDialogDesign& Design);
    TTaskDialogTexts(const TTaskDialogTexts&) = delete;  // the arrays point into the strings
    TTaskDialogTexts& operator=(const TTaskDialogTexts&) = delete;
};

// Everything but the owner and the callback, which the display adds.
TASKDIALOGCONFIG TaskDialogConfigOf(const TTaskDialogDesign& Design, const TTaskDialogTexts& Texts);
