// What the tests need to read windows as a screen reader's client code does
// (Active Accessibility): a COM apartment for the calling thread, a child id
// as the VARIANT the calls take, and a BSTR they answer taken as text.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

// COM for the calling thread, as a screen reader has it.
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT result_;
};

// The object itself (CHILDID_SELF) or one of its simple children.
inline VARIANT ChildId(long Id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = Id;
    return child;
}

// The text of Text (which may be null), in the ANSI code page; frees Text.
inline std::string TakeText(BSTR Text)
{
    const int size = Text ? static_cast<int>(SysStringLen(Text)) : 0;
    std::string result(
        static_cast<std::size_t>(size ? WideCharToMultiByte(CP_ACP, 0, Text, size, nullptr, 0, nullptr, nullptr) : 0),
        '\0');
    if (!result.empty())
        WideCharToMultiByte(CP_ACP, 0, Text, size, result.data(), static_cast<int>(result.size()), nullptr, nullptr);
    SysFreeString(Text);
    return result;
}
