// The program file needs only Windows' own DLLs, and nothing from them that
// Windows 7 lacks: newer functions are looked up at run time.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace {

std::string Lower(std::string Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char c) { return std::tolower(c); });
    return Text;
}

// The functions the program imports, by DLL (lower case), read from its
// import directory; the file is mapped as an image, so addresses are RVAs.
std::map<std::string, std::set<std::string>> Imports(const char* Path)
{
    std::map<std::string, std::set<std::string>> imports;
    HMODULE module = LoadLibraryExA(Path, nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    EXPECT_TRUE(module) << Path;
    if (!module)
        return imports;
    // The handle of a module loaded as a resource has its low bits set.
    const auto* base = reinterpret_cast<const BYTE*>(reinterpret_cast<ULONG_PTR>(module) & ~ULONG_PTR{3});
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    EXPECT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR_MAGIC) << "built for another word size than the test";
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         directory.VirtualAddress && entry->Name; ++entry) {
        std::set<std::string>& functions = imports[Lower(reinterpret_cast<const char*>(base + entry->Name))];
        const DWORD names = entry->OriginalFirstThunk ? entry->OriginalFirstThunk : entry->FirstThunk;
        for (auto* thunk = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + names); thunk->u1.AddressOfData; ++thunk)
            if (!IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal))
                functions.insert(reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + thunk->u1.AddressOfData)->Name);
    }
    FreeLibrary(module);
    return imports;
}

TEST(ProgramFile, ImportsOnlyWindowsOwnDlls)
{
    const std::set<std::string> windowsDlls = {
        "kernel32.dll", "user32.dll", "gdi32.dll",   "comctl32.dll", "ole32.dll", "oleaut32.dll",
        "oleacc.dll",   "uxtheme.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll",
    };
    const auto imports = Imports(PROMPTWRIGHT_EXE);
    ASSERT_FALSE(imports.empty());
    for (const auto& [dll, functions] : imports)
        EXPECT_TRUE(windowsDlls.contains(dll)) << dll << " is not one of Windows' own DLLs";
    // The tooltips need comctl32 from the start; Active Accessibility and COM
    // are loaded only when a screen reader asks, so no start pays for them.
    EXPECT_TRUE(imports.contains("comctl32.dll"));
    for (const char* dll : {"oleacc.dll", "ole32.dll", "oleaut32.dll"})
        EXPECT_FALSE(imports.contains(dll)) << dll << " is loaded at every start";
}

TEST(ProgramFile, ImportsNothingThatWindowsSevenLacks)
{
    // Functions for the screen's resolution that came after Windows 7: a
    // program that imports one does not start there.
    const char* const newer[] = {
        "GetDpiForWindow",          "GetDpiForSystem",           "SetProcessDpiAwarenessContext",
        "SetThreadDpiAwarenessContext", "AdjustWindowRectExForDpi", "GetSystemMetricsForDpi",
        "SystemParametersInfoForDpi", "EnableNonClientDpiScaling", "GetDpiForMonitor",
        "SetProcessDpiAwareness",
    };
    for (const auto& [dll, functions] : Imports(PROMPTWRIGHT_EXE))
        for (const char* function : newer)
            EXPECT_FALSE(functions.contains(function)) << dll << "!" << function;
}

}  // namespace
