#include "Cursors.h"

TBusyCursor::TBusyCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}

TBusyCursor::~TBusyCursor()
{
    SetCursor(previous_);
}
