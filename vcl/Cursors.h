// The pointer while the program is busy.
#pragma once

#include <windows.h>

// For its lifetime the pointer shows the wait cursor (as the class library's
// Screen->Cursor = crHourGlass does), then the one it showed before. The
// thread takes no input meanwhile, so nothing sets another pointer; guards
// may nest.
class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    HCURSOR previous_;
};
