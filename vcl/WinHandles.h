// RAII for Windows handles: each owner frees its handle exactly once.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// A handle that is a pointer (HFONT, HICON, HDC...) owned by a unique_ptr to
// what it points to; the deleter frees it. get() gives the handle.
template <class Handle, class Deleter>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

struct TGdiObjectDeleter {
    void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
struct TIconDeleter {
    void operator()(HICON h) const { DestroyIcon(h); }
};
struct TDcDeleter {
    void operator()(HDC h) const { DeleteDC(h); }
};
// A DC from GetDC goes back to its window.
struct TDcReleaser {
    HWND Window = nullptr;
    void operator()(HDC h) const { ReleaseDC(Window, h); }
};

// A kernel object (process, thread, file); CreateFile's failure value is no
// handle either.
struct TKernelHandleCloser {
    void operator()(HANDLE h) const
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};
// A window of one's own, destroyed with its owner unless it is gone already.
struct TWindowDestroyer {
    void operator()(HWND h) const
    {
        if (IsWindow(h))
            DestroyWindow(h);
    }
};

using TFontHandle = TUniqueHandle<HFONT, TGdiObjectDeleter>;
using TBitmapHandle = TUniqueHandle<HBITMAP, TGdiObjectDeleter>;
using TBrushHandle = TUniqueHandle<HBRUSH, TGdiObjectDeleter>;
using TIconHandle = TUniqueHandle<HICON, TIconDeleter>;
using TMemoryDc = TUniqueHandle<HDC, TDcDeleter>;
using TWindowDc = TUniqueHandle<HDC, TDcReleaser>;
using TKernelHandle = TUniqueHandle<HANDLE, TKernelHandleCloser>;
using TOwnedWindow = TUniqueHandle<HWND, TWindowDestroyer>;
struct THookRemover {
    void operator()(HHOOK h) const { UnhookWindowsHookEx(h); }
};
using THookHandle = TUniqueHandle<HHOOK, THookRemover>;

// The DC of a window's client area (of the screen for null), until released.
inline TWindowDc GetWindowDc(HWND Window)
{
    return TWindowDc(GetDC(Window), TDcReleaser{Window});
}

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

// A DC's state (colours, modes, selected objects) kept for a scope, then put back.
class TSavedDcState {
public:
    explicit TSavedDcState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~TSavedDcState() { RestoreDC(dc_, saved_); }
    TSavedDcState(const TSavedDcState&) = delete;
    TSavedDcState& operator=(const TSavedDcState&) = delete;

private:
    HDC dc_;
    int saved_;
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
