// Functions of a system library found at run time, for those the program must
// not import: newer than the oldest Windows it runs on, or needed by few runs.
#pragma once

#include <windows.h>

// Sets Into to Library's function Name; false, with Into null, where the
// library has none of that name.
template <class TFunction>
bool FindLibraryFunction(HMODULE Library, const char* Name, TFunction& Into)
{
    // Through a function type without parameters, which any function pointer
    // may be cast to and back from.
    Into = reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(Library, Name)));
    return Into != nullptr;
}
