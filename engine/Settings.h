// The program's one setting: the contact address that ends every snippet.
#pragma once

#include <string_view>

inline constexpr std::string_view ContactAddress = "promptwright@example.org";
