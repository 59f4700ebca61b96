#include "Clipbrd.h"

#include <string_view>

namespace {

// The clipboard, open for a scope.
class TOpenClipboard {
public:
    explicit TOpenClipboard(HWND Owner) : open_(OpenClipboard(Owner) != FALSE) {}
    ~TOpenClipboard()
    {
        if (open_)
            CloseClipboard();
    }
    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;
    bool IsOpen() const { return open_; }

private:
    bool open_;
};

// A global memory block, locked for a scope.
class TGlobalLock {
public:
    explicit TGlobalLock(HGLOBAL Memory) : memory_(Memory), data_(GlobalLock(Memory)) {}
    ~TGlobalLock()
    {
        if (data_)
            GlobalUnlock(memory_);
    }
    TGlobalLock(const TGlobalLock&) = delete;
    TGlobalLock& operator=(const TGlobalLock&) = delete;
    const void* Data() const { return data_; }
    std::size_t Size() const { return data_ ? GlobalSize(memory_) : 0; }

private:
    HGLOBAL memory_;
    void* data_;
};

}  // namespace

TClipboardText ReadClipboardText(HWND Owner)
{
    const TOpenClipboard clipboard(Owner);
    if (!clipboard.IsOpen())
        return {TClipboardText::ctInUse, {}};
    if (CountClipboardFormats() == 0)
        return {TClipboardText::ctEmpty, {}};
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data)
        return {TClipboardText::ctNoText, {}};
    const TGlobalLock lock(data);
    if (!lock.Data())
        return {TClipboardText::ctUnreadable, {}};
    const std::wstring_view block(static_cast<const wchar_t*>(lock.Data()), lock.Size() / sizeof(wchar_t));
    return {TClipboardText::ctText, std::wstring(block.substr(0, block.find(L'\0')))};
}
