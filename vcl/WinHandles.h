// RAII for Windows handles: each owner frees its handle exactly once.
#pragma once

#include <windows.h>

#include <utility>

template <class Handle, class Deleter>
class TUniqueHandle {
public:
    TUniqueHandle() = default;
    explicit TUniqueHandle(Handle h) : handle_(h) {}
    ~TUniqueHandle() { Reset(); }
    TUniqueHandle(TUniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, Handle{});
        }
        return *this;
    }
    TUniqueHandle(const TUniqueHandle&) = delete;
    TUniqueHandle& operator=(const TUniqueHandle&) = delete;

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    void Reset(Handle h = Handle{})
    {
        if (handle_)
            Deleter{}(handle_);
        handle_ = h;
    }
    Handle Release() { return std::exchange(handle_, Handle{}); }

private:
    Handle handle_{};
};

struct TGdiObjectDeleter {
    void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
struct TIconDeleter {
    void operator()(HICON h) const { DestroyIcon(h); }
};
struct TDcDeleter {
    void operator()(HDC h) const { DeleteDC(h); }
};
struct TWindowDeleter {
    void operator()(HWND h) const { DestroyWindow(h); }
};

using TFontHandle = TUniqueHandle<HFONT, TGdiObjectDeleter>;
using TBitmapHandle = TUniqueHandle<HBITMAP, TGdiObjectDeleter>;
using TBrushHandle = TUniqueHandle<HBRUSH, TGdiObjectDeleter>;
using TIconHandle = TUniqueHandle<HICON, TIconDeleter>;
using TMemoryDc = TUniqueHandle<HDC, TDcDeleter>;
using TWindowHandle = TUniqueHandle<HWND, TWindowDeleter>;

// Selects an object into a DC for a scope, then puts the previous one back.
class TSelectObject {
public:
    TSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~TSelectObject() { SelectObject(dc_, previous_); }
    TSelectObject(const TSelectObject&) = delete;
    TSelectObject& operator=(const TSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// BeginPaint and EndPaint for a WM_PAINT.
class TPaintScope {
public:
    explicit TPaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window_, &paint_); }
    ~TPaintScope() { EndPaint(window_, &paint_); }
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};
