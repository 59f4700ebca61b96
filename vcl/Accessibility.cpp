#include "Accessibility.h"

#include "LibraryFunctions.h"

#include <oleacc.h>

#include <wrl/client.h>

#include <cstring>
#include <stdexcept>
#include <string>

using Microsoft::WRL::ComPtr;

namespace {

// The COM and Active Accessibility functions, loaded the first time a screen
// reader asks for an object: most runs never do, and loading these libraries
// and theirs at start-up would cost every run its time.
struct TOleFunctions {
    decltype(&::CoInitializeEx) CoInitializeEx = nullptr;
    decltype(&::CoUninitialize) CoUninitialize = nullptr;
    decltype(&::CoDisconnectObject) CoDisconnectObject = nullptr;
    decltype(&::SysAllocStringLen) SysAllocStringLen = nullptr;
    decltype(&::VariantInit) VariantInit = nullptr;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
    decltype(&::LresultFromObject) LresultFromObject = nullptr;
};

template <class Function>
void Find(HMODULE Library, const char* Name, Function& Into)
{
    if (!FindLibraryFunction(Library, Name, Into))
        throw std::runtime_error(std::string("Active Accessibility: no ") + Name);
}

// Loaded once, kept until the process ends (the libraries are the system's).
const TOleFunctions& Ole()
{
    static const TOleFunctions functions = [] {
        TOleFunctions f;
        const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
        const HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
        const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        if (!ole32 || !oleaut32 || !oleacc)
            throw std::runtime_error("Active Accessibility: its libraries cannot be loaded");
        Find(ole32, "CoInitializeEx", f.CoInitializeEx);
        Find(ole32, "CoUninitialize", f.CoUninitialize);
        Find(ole32, "CoDisconnectObject", f.CoDisconnectObject);
        Find(oleaut32, "SysAllocStringLen", f.SysAllocStringLen);
        Find(oleaut32, "VariantInit", f.VariantInit);
        Find(oleacc, "CreateStdAccessibleObject", f.CreateStdAccessibleObject);
        Find(oleacc, "LresultFromObject", f.LresultFromObject);
        return f;
    }();
    return functions;
}

// COM on the program's window thread, from the first accessible object on:
// LresultFromObject hands an object over through COM marshalling, which needs
// an apartment, even for a client on the same thread. The program's windows
// all live on that one thread.
void EnterApartment()
{
    static const struct TApartment {
        HRESULT Result = Ole().CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ~TApartment()
        {
            if (SUCCEEDED(Result))
                Ole().CoUninitialize();
        }
    } apartment;
}

BSTR ToBstr(std::wstring_view Text)
{
    return Ole().SysAllocStringLen(Text.data(), static_cast<UINT>(Text.size()));
}

bool IsSelf(const VARIANT& Child)
{
    return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF;
}

}  // namespace

// IUnknown and IDispatch of the program's IAccessible objects: counted
// references; clients of IAccessible call its methods directly, never
// through IDispatch.
class TAccessibleBase : public IAccessible {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override
    {
        if (!Object)
            return E_POINTER;
        // Read and written byte by byte: Wine's marshalling asks with an id
        // and an out pointer that are not always aligned (seen when an
        // object is handed out as an out parameter across processes).
        IID iid;
        std::memcpy(&iid, reinterpret_cast<const unsigned char*>(&Iid), sizeof iid);
        void* answer = nullptr;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            answer = static_cast<IAccessible*>(this);
            AddRef();
        }
        std::memcpy(Object, &answer, sizeof answer);
        return answer ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override
    {
        if (!Count)
            return E_POINTER;
        *Count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

protected:
    virtual ~TAccessibleBase() = default;

    // No exception leaves a call: an argument that names nothing (an item
    // that does not exist) is E_INVALIDARG, any other failure E_FAIL.
    template <class TAction>
    static HRESULT Guarded(TAction Action)
    {
        try {
            Action();
            return S_OK;
        } catch (const std::invalid_argument&) {
            return E_INVALIDARG;
        } catch (...) {
            return E_FAIL;
        }
    }
    static void Empty(long* Out) { *Out = 0; }
    static void Empty(BSTR* Out) { *Out = nullptr; }
    static void Empty(VARIANT* Out) { Ole().VariantInit(Out); }
    static void Empty(IDispatch** Out) { *Out = nullptr; }  // an aligned local

private:
    LONG references_ = 1;
};

// The IAccessible of one control: name, role, state and default action from
// the control; the rest from the system's standard object for its window.
// No exception leaves a call: the client gets E_FAIL instead.
class TAccessibleObject final : public TAccessibleBase {
public:
    TAccessibleObject(TAccessibleControl& Control, HWND Window) : control_(&Control)
    {
        Ole().CreateStdAccessibleObject(Window, OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void**>(standard_.GetAddressOf()));
    }

    void Disconnect()
    {
        control_ = nullptr;
        standard_.Reset();
        Ole().CoDisconnectObject(this, 0);  // proxies in other processes let go too
    }

    // IAccessible: what the control answers.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* Count) override
    {
        return Answer(nullptr, Count, [&] { *Count = 0; });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** Child) override
    {
        if (!Child)
            return E_POINTER;
        *Child = nullptr;
        return control_ ? E_INVALIDARG : RPC_E_DISCONNECTED;  // it has no children
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override
    {
        return Answer(&Child, Name, [&] { *Name = ToBstr(control_->AccessibleName()); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override
    {
        if (control_ && !control_->AccessibleRole())
            return Standard(&IAccessible::get_accRole, Child, Role);
        return Answer(&Child, Role, [&] {
            Role->vt = VT_I4;
            Role->lVal = *control_->AccessibleRole();
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override
    {
        if (control_ && !control_->AccessibleState())
            return Standard(&IAccessible::get_accState, Child, State);
        return Answer(&Child, State, [&] {
            State->vt = VT_I4;
            State->lVal = *control_->AccessibleState();
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override
    {
        if (control_ && !control_->AccessibleDefaultAction())
            return Standard(&IAccessible::get_accDefaultAction, Child, Action);
        return Answer(&Child, Action, [&] { *Action = ToBstr(*control_->AccessibleDefaultAction()); });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override
    {
        if (control_ && !control_->AccessibleDefaultAction())
            return Standard(&IAccessible::accDoDefaultAction, Child);
        const HRESULT check = Check(&Child);
        return FAILED(check) ? check : Guarded([&] { control_->DoAccessibleDefaultAction(); });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // IAccessible: what the system's object for the window answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override
    {
        return Standard(&IAccessible::get_accParent, Parent);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override
    {
        return Standard(&IAccessible::get_accValue, Child, Value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override
    {
        return Standard(&IAccessible::get_accDescription, Child, Description);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Help) override
    {
        return Standard(&IAccessible::get_accHelp, Child, Help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, long* Topic) override
    {
        return Standard(&IAccessible::get_accHelpTopic, File, Child, Topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) override
    {
        return Standard(&IAccessible::get_accKeyboardShortcut, Child, Shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override
    {
        return Standard(&IAccessible::get_accFocus, Focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override
    {
        return Standard(&IAccessible::get_accSelection, Selection);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long Flags, VARIANT Child) override
    {
        return Standard(&IAccessible::accSelect, Flags, Child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* Left, long* Top, long* Width, long* Height, VARIANT Child) override
    {
        return Standard(&IAccessible::accLocation, Left, Top, Width, Height, Child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long Direction, VARIANT Start, VARIANT* End) override
    {
        return Standard(&IAccessible::accNavigate, Direction, Start, End);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long Left, long Top, VARIANT* Child) override
    {
        return Standard(&IAccessible::accHitTest, Left, Top, Child);
    }

private:
    ~TAccessibleObject() = default;

    // Whether the control is still there and Child (when given) is the
    // object itself, the only child id it knows.
    HRESULT Check(const VARIANT* Child) const
    {
        if (!control_)
            return RPC_E_DISCONNECTED;
        return Child && !IsSelf(*Child) ? E_INVALIDARG : S_OK;
    }

    // Out is emptied first, so that a failed call leaves nothing to free.
    template <class TOut, class TFill>
    HRESULT Answer(const VARIANT* Child, TOut* Out, TFill Fill)
    {
        if (!Out)
            return E_POINTER;
        Empty(Out);
        const HRESULT check = Check(Child);
        return FAILED(check) ? check : Guarded(Fill);
    }

    template <class... TParameters, class... TArguments>
    HRESULT Standard(HRESULT (STDMETHODCALLTYPE IAccessible::*Method)(TParameters...), TArguments... Arguments)
    {
        if (!control_)
            return RPC_E_DISCONNECTED;
        if (!standard_)
            return E_FAIL;
        return (standard_.Get()->*Method)(Arguments...);
    }

    TAccessibleControl* control_;  // null once disconnected
    ComPtr<IAccessible> standard_;
};

// A menu as screen readers read menus: the bar (or one of its menus) with
// its items as simple children (ids 1, 2...) named by their text, the short
// cut apart; an item that opens a menu gives that menu's object as its
// child. Read from the menu itself at every call, so always what it shows.
class TAccessibleMenu final : public TAccessibleBase {
public:
    TAccessibleMenu(HWND Window, HMENU Menu, bool Bar) : window_(Window), menu_(Menu), bar_(Bar) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* Count) override
    {
        return Answer(Count, [&] { *Count = ItemCount(); });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override
    {
        // Written byte by byte, as in QueryInterface: Wine's marshalling may
        // hand an out pointer that is not aligned.
        if (!Object)
            return E_POINTER;
        IDispatch* child = nullptr;
        const HRESULT result = Answer(&child, [&] {
            const MENUITEMINFOW info = Item(Child, MIIM_SUBMENU);
            if (!info.hSubMenu)
                throw std::invalid_argument("an item without a menu");
            child = new TAccessibleMenu(window_, info.hSubMenu, false);
        });
        std::memcpy(Object, &child, sizeof child);
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override
    {
        return Answer(Name, [&] {
            std::wstring name;
            for (wchar_t c : TextPart(Child, false))
                if (c != L'&')
                    name += c;
            *Name = ToBstr(name);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) override
    {
        return Answer(Shortcut, [&] { *Shortcut = ToBstr(TextPart(Child, true)); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override
    {
        return Answer(Role, [&] {
            Role->vt = VT_I4;
            if (IsSelf(Child))
                Role->lVal = bar_ ? ROLE_SYSTEM_MENUBAR : ROLE_SYSTEM_MENUPOPUP;
            else
                Role->lVal = (Item(Child, MIIM_FTYPE).fType & MFT_SEPARATOR) ? ROLE_SYSTEM_SEPARATOR
                                                                             : ROLE_SYSTEM_MENUITEM;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override
    {
        return Answer(State, [&] {
            State->vt = VT_I4;
            State->lVal = 0;
            if (IsSelf(Child))
                return;
            const MENUITEMINFOW info = Item(Child, MIIM_STATE | MIIM_SUBMENU);
            if (info.fState & MFS_CHECKED)
                State->lVal |= STATE_SYSTEM_CHECKED;
            if (info.fState & MFS_DISABLED)
                State->lVal |= STATE_SYSTEM_UNAVAILABLE;
            if (info.hSubMenu)
                State->lVal |= STATE_SYSTEM_HASPOPUP;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override
    {
        return Answer(Action, [&] {
            if (!IsSelf(Child))
                *Action = ToBstr(Item(Child, MIIM_SUBMENU).hSubMenu ? L"Open" : L"Execute");
        });
    }
    // An item without a menu of its own does what a click on it does.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override
    {
        long none = 0;
        return Answer(&none, [&] {
            const MENUITEMINFOW info = Item(Child, MIIM_ID | MIIM_SUBMENU | MIIM_STATE | MIIM_FTYPE);
            if (info.hSubMenu || (info.fState & MFS_DISABLED) || (info.fType & MFT_SEPARATOR))
                throw std::invalid_argument("no action");
            PostMessageW(window_, WM_COMMAND, MAKEWPARAM(info.wID, 0), 0);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override { return Nothing(Parent); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* Value) override { return Nothing(Value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* Description) override { return Nothing(Description); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* Help) override { return Nothing(Help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT, long* Topic) override
    {
        if (File)
            *File = nullptr;
        return Nothing(Topic);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override { return Nothing(Focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override { return Nothing(Selection); }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long*, long*, long*, long*, VARIANT) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* End) override { return Nothing(End); }
    HRESULT STDMETHODCALLTYPE accHitTest(long, long, VARIANT* Child) override { return Nothing(Child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    int ItemCount() const
    {
        const int count = GetMenuItemCount(menu_);
        if (count < 0)
            throw std::runtime_error("the menu is gone");
        return count;
    }

    MENUITEMINFOW Item(const VARIANT& Child, UINT Mask) const
    {
        if (Child.vt != VT_I4 || Child.lVal < 1 || Child.lVal > ItemCount())
            throw std::invalid_argument("no such item");
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = Mask;
        if (!GetMenuItemInfoW(menu_, static_cast<UINT>(Child.lVal - 1), TRUE, &info))
            throw std::runtime_error("the menu is gone");
        return info;
    }

    // The item's text before its tab (the name) or after it (the short cut).
    std::wstring TextPart(const VARIANT& Child, bool AfterTab) const
    {
        if (IsSelf(Child))
            return {};
        Item(Child, MIIM_FTYPE);  // checks the id
        wchar_t text[256] = {};
        GetMenuStringW(menu_, static_cast<UINT>(Child.lVal - 1), text, static_cast<int>(std::size(text)), MF_BYPOSITION);
        const std::wstring whole(text);
        const std::size_t tab = whole.find(L'\t');
        if (tab == std::wstring::npos)
            return AfterTab ? std::wstring() : whole;
        return AfterTab ? whole.substr(tab + 1) : whole.substr(0, tab);
    }

    // Out is emptied first, so that a failed call leaves nothing to free.
    template <class TOut, class TFill>
    HRESULT Answer(TOut* Out, TFill Fill)
    {
        if (!Out)
            return E_POINTER;
        Empty(Out);
        return Guarded(Fill);
    }
    template <class TOut>
    HRESULT Nothing(TOut* Out)
    {
        if (!Out)
            return E_POINTER;
        Empty(Out);
        return S_FALSE;
    }

    HWND window_;
    HMENU menu_;
    bool bar_;
};

LRESULT AnswerMenuObject(HWND Window, WPARAM WParam, LPARAM LParam)
{
    HMENU menu = GetMenu(Window);
    if (static_cast<LONG>(LParam) != OBJID_MENU || !menu)
        return 0;
    EnterApartment();
    auto* object = new TAccessibleMenu(Window, menu, true);
    const LRESULT result = Ole().LresultFromObject(__uuidof(IAccessible), WParam, object);
    object->Release();  // the result holds its own reference
    return result;
}

LRESULT TAccessibleWindow::Answer(HWND Window, WPARAM WParam, LPARAM LParam)
{
    if (static_cast<LONG>(LParam) != OBJID_CLIENT)  // the object id is a DWORD in the low half
        return 0;
    EnterApartment();
    if (!object_)
        object_ = new TAccessibleObject(control_, Window);
    return Ole().LresultFromObject(__uuidof(IAccessible), WParam, object_);
}

void TAccessibleWindow::NotifyStateChange(HWND Window)
{
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Window, OBJID_CLIENT, CHILDID_SELF);
}

void TAccessibleWindow::Disconnect()
{
    if (!object_)
        return;
    object_->Disconnect();
    object_->Release();
    object_ = nullptr;
}
