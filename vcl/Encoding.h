// Single-byte and multi-byte text of a given Windows code page, whatever the
// system's own ANSI code page is.
#pragma once

#include <string>
#include <string_view>

// Text of CodePage as wide text (UTF-16).
std::wstring DecodeCodePage(std::string_view Bytes, unsigned CodePage);
// Wide text in CodePage. A character the code page cannot carry becomes what
// Windows makes of it there: a look-alike where the code page's best fit
// has one, otherwise a question mark.
std::string EncodeCodePage(std::wstring_view Text, unsigned CodePage);
