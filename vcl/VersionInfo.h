// The program's version, as its version block (VERSIONINFO) gives it.
#pragma once

#include <string>

// "1.0.0.0": the file version of the program's own version block, read at
// run time; empty when the program carries none.
std::string ProgramFileVersion();
