// engine/BoxFlags.h writes the message box's flag values and result codes
// without the platform header; here, in the program's own build, each is
// checked against it, so that they cannot drift apart.
#include "BoxFlags.h"

#include <windows.h>

static_assert(BoxFlag::IconInformation == MB_ICONINFORMATION);
static_assert(BoxFlag::IconExclamation == MB_ICONEXCLAMATION);
static_assert(BoxFlag::IconQuestion == MB_ICONQUESTION);
static_assert(BoxFlag::IconStop == MB_ICONSTOP);

static_assert(BoxFlag::Ok == MB_OK);
static_assert(BoxFlag::OkCancel == MB_OKCANCEL);
static_assert(BoxFlag::AbortRetryIgnore == MB_ABORTRETRYIGNORE);
static_assert(BoxFlag::YesNoCancel == MB_YESNOCANCEL);
static_assert(BoxFlag::YesNo == MB_YESNO);
static_assert(BoxFlag::RetryCancel == MB_RETRYCANCEL);

static_assert(BoxFlag::DefButton1 == MB_DEFBUTTON1);
static_assert(BoxFlag::DefButton2 == MB_DEFBUTTON2);
static_assert(BoxFlag::DefButton3 == MB_DEFBUTTON3);

static_assert(BoxResult::Ok == IDOK);
static_assert(BoxResult::Cancel == IDCANCEL);
static_assert(BoxResult::Abort == IDABORT);
static_assert(BoxResult::Retry == IDRETRY);
static_assert(BoxResult::Ignore == IDIGNORE);
static_assert(BoxResult::Yes == IDYES);
static_assert(BoxResult::No == IDNO);
