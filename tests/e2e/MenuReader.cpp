#include "MenuReader.h"

#include "AccessibleClient.h"
#include "PromptwrightWindow.h"

#include <oleacc.h>

namespace e2e {

namespace {

void Check(HRESULT Result, const char* What)
{
    if (!FAILED(Result))
        return;
    const std::string error = std::string("reading the menu: ") + What + " answered " + std::to_string(Result);
    // The program's thread was busy and turned the call away: not yet.
    if (Result == RPC_E_CALL_REJECTED || Result == RPC_E_SERVERCALL_RETRYLATER)
        throw UnsettledReading(error);
    throw DriverError(error);
}

// One reference to an IAccessible, released once.
class Accessible {
public:
    explicit Accessible(IAccessible* Object) : object_(Object) {}
    ~Accessible()
    {
        if (object_)
            object_->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;
    IAccessible* operator->() const { return object_; }

private:
    IAccessible* object_;
};

std::vector<MenuItemReading> ReadItems(IAccessible* Menu)
{
    long count = 0;
    Check(Menu->get_accChildCount(&count), "get_accChildCount");
    std::vector<MenuItemReading> items;
    for (long id = 1; id <= count; ++id) {
        MenuItemReading item;
        BSTR text = nullptr;
        Check(Menu->get_accName(ChildId(id), &text), "get_accName");
        item.Name = TakeText(text);
        text = nullptr;
        Check(Menu->get_accKeyboardShortcut(ChildId(id), &text), "get_accKeyboardShortcut");
        item.ShortCut = TakeText(text);
        VARIANT value;
        VariantInit(&value);
        Check(Menu->get_accRole(ChildId(id), &value), "get_accRole");
        item.Separator = value.lVal == ROLE_SYSTEM_SEPARATOR;
        Check(Menu->get_accState(ChildId(id), &value), "get_accState");
        item.Checked = (value.lVal & STATE_SYSTEM_CHECKED) != 0;
        if (value.lVal & STATE_SYSTEM_HASPOPUP) {
            IDispatch* dispatch = nullptr;
            Check(Menu->get_accChild(ChildId(id), &dispatch), "get_accChild");
            IAccessible* submenu = nullptr;
            const HRESULT result = dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&submenu));
            dispatch->Release();
            Check(result, "QueryInterface");
            Accessible held(submenu);
            item.Items = ReadItems(submenu);
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::vector<MenuItemReading> ReadMenuBar(HWND Window)
{
    IAccessible* bar = nullptr;
    Check(AccessibleObjectFromWindow(Window, OBJID_MENU, __uuidof(IAccessible), reinterpret_cast<void**>(&bar)),
          "AccessibleObjectFromWindow");
    Accessible held(bar);
    VARIANT role;
    VariantInit(&role);
    Check(bar->get_accRole(ChildId(CHILDID_SELF), &role), "get_accRole");
    if (role.vt != VT_I4 || role.lVal != ROLE_SYSTEM_MENUBAR)
        throw DriverError(Describe(Window) + " offers no menu bar");
    return ReadItems(bar);
}

const MenuItemReading& FindMenuItem(const std::vector<MenuItemReading>& Items, std::string_view Name)
{
    for (const MenuItemReading& item : Items)
        if (item.Name == Name)
            return item;
    throw DriverError("no menu item named \"" + std::string(Name) + "\"");
}

std::vector<HWND> OpenMenus(DWORD ProcessId)
{
    return VisibleTopLevelWindows(ProcessId, "#32768");
}

}  // namespace e2e
