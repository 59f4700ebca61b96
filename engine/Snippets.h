// The two snippet generators: the same request written as C++ or as Delphi.
#pragma once

#include "BoxStyle.h"

#include <string>
#include <vector>

// Single-byte Windows-1252 strings throughout.
using TStringList = std::vector<std::string>;

struct TBoxRequest {
    TStringList Lines;    // the message, one entry per line, none holding a line break
    std::string Caption;  // one line
    TStyleWord Style = 0;
};

// Twelve lines: the call line keeping the result in Me, a switch over the seven
// Win32 results, and the contact trailer.
TStringList BuildCppSnippet(const TBoxRequest& Request);

// Ten lines: a case statement on the call's result, the seven results as empty
// branches, "end;" and the contact trailer.
TStringList BuildDelphiSnippet(const TBoxRequest& Request);
