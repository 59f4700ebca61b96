// The program's start-up, once for the program and for its test builds.
#pragma once

#include <functional>

// Makes the application titled "Promptwright" and its main form, runs the
// message loop until the window closes, and returns the exit code. Any
// exception on the way is shown in the standard exception display.
// AfterFormCreated, when given, runs once the main form exists and before it
// is shown: the test builds put their faults and probes there.
int RunPromptwright(const std::function<void()>& AfterFormCreated = {});
