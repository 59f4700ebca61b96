#include "Accessibility.h"

#include <oleacc.h>

#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace {

// COM on the program's window thread, from the first accessible object on:
// LresultFromObject hands an object over through COM marshalling, which needs
// an apartment, even for a client on the same thread. The program's windows
// all live on that one thread.
void EnterApartment()
{
    static const struct TApartment {
        HRESULT Result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ~TApartment()
        {
            if (SUCCEEDED(Result))
                CoUninitialize();
        }
    } apartment;
}

BSTR ToBstr(const std::string& Text)
{
    const int size = static_cast<int>(Text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, Text.data(), size, nullptr, 0);
    BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (result)
        MultiByteToWideChar(CP_ACP, 0, Text.data(), size, result, length);
    return result;
}

bool IsSelf(const VARIANT& Child)
{
    return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF;
}

}  // namespace

// The IAccessible of one control: name, role, state and default action from
// the control; the rest from the system's standard object for its window.
// No exception leaves a call: the client gets E_FAIL instead.
class TAccessibleObject final : public IAccessible {
public:
    TAccessibleObject(TAccessibleControl& Control, HWND Window) : control_(&Control)
    {
        CreateStdAccessibleObject(Window, OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void**>(standard_.GetAddressOf()));
    }

    void Disconnect()
    {
        control_ = nullptr;
        standard_.Reset();
        CoDisconnectObject(this, 0);  // proxies in other processes let go too
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override
    {
        if (!Object)
            return E_POINTER;
        if (Iid == __uuidof(IUnknown) || Iid == __uuidof(IDispatch) || Iid == __uuidof(IAccessible)) {
            *Object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *Object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: clients of IAccessible call its methods directly.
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
        return Answer(&Child, Role, [&] {
            Role->vt = VT_I4;
            Role->lVal = control_->AccessibleRole();
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override
    {
        return Answer(&Child, State, [&] {
            State->vt = VT_I4;
            State->lVal = control_->AccessibleState();
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override
    {
        return Answer(&Child, Action, [&] { *Action = ToBstr(control_->AccessibleDefaultAction()); });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override
    {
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

    template <class TAction>
    static HRESULT Guarded(TAction Action)
    {
        try {
            Action();
            return S_OK;
        } catch (...) {
            return E_FAIL;
        }
    }

    // Whether the control is still there and Child (when given) is the
    // object itself, the only child id it knows.
    HRESULT Check(const VARIANT* Child) const
    {
        if (!control_)
            return RPC_E_DISCONNECTED;
        return Child && !IsSelf(*Child) ? E_INVALIDARG : S_OK;
    }

    static void Empty(long* Out) { *Out = 0; }
    static void Empty(BSTR* Out) { *Out = nullptr; }
    static void Empty(VARIANT* Out) { VariantInit(Out); }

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

    LONG references_ = 1;
    TAccessibleControl* control_;  // null once disconnected
    ComPtr<IAccessible> standard_;
};

LRESULT TAccessibleWindow::Answer(HWND Window, WPARAM WParam, LPARAM LParam)
{
    if (static_cast<LONG>(LParam) != OBJID_CLIENT)  // the object id is a DWORD in the low half
        return 0;
    EnterApartment();
    if (!object_)
        object_ = new TAccessibleObject(control_, Window);
    return LresultFromObject(__uuidof(IAccessible), WParam, object_);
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
