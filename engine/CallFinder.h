// Finding the message-box call in pasted code: the first MessageBox,
// MessageBoxA, MessageBoxW or MessageBox.Show that is called, passing over
// comments, string literals and the code that the preprocessor removes.
#pragma once

#include "CallLexer.h"

#include <optional>

namespace CallReading {

// A message-box call: where its arguments start and how to read them.
struct TCall {
    std::size_t ArgumentsBegin;  // just after the opening parenthesis
    TDialect Dialect;
    bool CSharp;             // MessageBox.Show: its own overloads and enum arguments
    bool TextMacrosAreWide;  // _T and TEXT: narrow for MessageBoxA only
};

// Pascal's comments are code in C ({ } a block, (* a dereference). The call
// found with them passed over is the one when it is Pascal; otherwise the
// text is read as C, C++ or C#.
std::optional<TCall> FindFirstCall(TText Text, TPassedOver& PassedOver);

}  // namespace CallReading
