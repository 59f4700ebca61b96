#include "StdCtrls.h"

#include "Reader.h"
#include "SysUtils.h"

#include <algorithm>

void TGroupBox::SetProperty(const TFormProperty& Property)
{
    if (Property.Name == "Caption")
        SetText(PropertyString(Property));
    else
        TWinControl::SetProperty(Property);
}

bool TGroupBox::AccessKeyPressed()
{
    const std::vector<TWinControl*> sequence = TabSequence(*this);
    if (sequence.empty())
        return false;
    sequence.front()->SetFocus();
    return true;
}

void TGroupBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.Style |= WS_CLIPCHILDREN;
}

LRESULT TGroupBox::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_PAINT) {
        {
            TPaintScope paint(Handle());
            Paint(paint.Dc());
        }
        PaintChildrenInPlace();
        return 0;
    }
    return TWinControl::WndProc(Msg, WParam, LParam);
}

void TGroupBox::PaintInParent(HDC Dc, POINT Origin)
{
    const TSavedDcState state(Dc);
    IntersectClipRect(Dc, Origin.x, Origin.y, Origin.x + Width(), Origin.y + Height());
    // Its children first: each is then clipped out, as its own paint clips them.
    PaintChildrenInPlace(Dc, Origin);
    OffsetViewportOrgEx(Dc, Origin.x, Origin.y, nullptr);
    SendMessageW(Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(Dc), 0);
    Paint(Dc);
}

void TGroupBox::Paint(HDC Dc)
{
    TSelectObject font(Dc, FontHandle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(Dc, &metrics);
    RECT frame{0, metrics.tmHeight / 2 - 1, Width(), Height()};
    DrawEdge(Dc, &frame, EDGE_ETCHED, BF_RECT);

    const std::wstring caption = Text();
    if (caption.empty())
        return;
    // A caption with an access key shows it underlined.
    const UINT prefix = AccessKeyOf(caption) != 0 ? 0 : DT_NOPREFIX;
    SIZE size{};
    if (prefix == 0) {
        RECT measured{};
        DrawTextW(Dc, caption.c_str(), static_cast<int>(caption.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
        size.cx = measured.right - measured.left;
    } else {
        GetTextExtentPoint32W(Dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    }
    const int indent = ScaleValue(8);
    RECT text{indent, 0, indent + size.cx + 2, metrics.tmHeight};
    SetBkMode(Dc, OPAQUE);
    SetBkColor(Dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(Dc, ColorToRGB(EffectiveFont().Color));
    DrawTextW(Dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE | DT_CENTER | prefix);
}

int TMemoLines::Count() const
{
    return static_cast<int>(Lines().size());
}

std::wstring TMemoLines::Get(int Index) const
{
    std::vector<std::wstring> lines = Lines();
    if (Index < 0 || Index >= static_cast<int>(lines.size()))
        throw Exception("List index out of bounds (" + std::to_string(Index) + ")");
    return std::move(lines[static_cast<std::size_t>(Index)]);
}

std::vector<std::wstring> TMemoLines::Lines() const
{
    return SplitTerminatedLines(memo_.Text());
}

void TMemoLines::Clear()
{
    SetText(L"");
}

void TMemoLines::SetText(std::wstring_view Text)
{
    memo_.ReplaceText(Text);
}

void TMemoLines::Add(const std::wstring& S)
{
    memo_.AppendText(S + L"\r\n");
}

std::wstring TLabelledControl::AccessibleName() const
{
    if (!accessibleName_.empty())
        return accessibleName_;
    // A group box that holds one field is that field's label.
    if (const auto* group = dynamic_cast<const TGroupBox*>(Parent()); group && group->Controls().size() == 1)
        return SpokenCaption(group->Text());
    return {};
}

void TLabelledControl::SetProperty(const TFormProperty& Property)
{
    if (Property.Name == "AccessibleName")
        accessibleName_ = PropertyString(Property);
    else
        TWinControl::SetProperty(Property);
}

LRESULT TLabelledControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_GETOBJECT && !AccessibleName().empty())
        if (const LRESULT object = accessible_.Answer(Handle(), WParam, LParam))
            return object;
    if (Msg == WM_NCDESTROY)
        accessible_.Disconnect();
    return TWinControl::WndProc(Msg, WParam, LParam);
}

void TLabel::SetProperty(const TFormProperty& Property)
{
    if (Property.Name == "Caption")
        SetText(PropertyString(Property));
    else if (Property.Name == "FocusControl")
        focusControlName_ = PropertyIdentifier(Property);
    else if (Property.Name == "ShowAccelChar")
        showAccelChar_ = PropertyBool(Property);
    else
        TWinControl::SetProperty(Property);
}

void TLabel::Loaded()
{
    TWinControl::Loaded();
    if (focusControlName_.empty())
        return;
    TComponent* root = Owner();
    focusControl_ = root ? dynamic_cast<TWinControl*>(root->FindComponent(focusControlName_)) : nullptr;
    if (!focusControl_)
        throw EReadError("The focus control " + focusControlName_ + " of " + Name() + " is not a control of the form");
    if (auto* labelled = dynamic_cast<TLabelledControl*>(focusControl_))
        labelled->SetAccessibleName(SpokenCaption(Text()));
}

bool TLabel::AccessKeyPressed()
{
    if (!focusControl_ || !focusControl_->CanFocus())
        return false;
    focusControl_->SetFocus();
    return true;
}

void TLabel::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.BaseClass = L"STATIC";
    Params.Style |= SS_LEFT | (showAccelChar_ ? 0 : SS_NOPREFIX);
}

HBRUSH TLabel::CtlColor(HDC Dc)
{
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, ColorToRGB(EffectiveFont().Color));
    return GetSysColorBrush(COLOR_BTNFACE);
}

TCustomEdit::TCustomEdit(TComponent* Owner) : TLabelledControl(Owner)
{
    SetTabStop(true);
}

void TCustomEdit::SetEvent(const std::string& Name, TNotifyEvent Handler)
{
    if (Name == "OnChange")
        OnChange = std::move(Handler);
    else
        TWinControl::SetEvent(Name, std::move(Handler));
}

void TCustomEdit::CommandNotify(WORD Code)
{
    if (Code == EN_CHANGE && OnChange)
        OnChange(this);
}

void TCustomEdit::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.BaseClass = L"EDIT";
    Params.ExStyle |= WS_EX_CLIENTEDGE;
    if (readOnly_)
        Params.Style |= ES_READONLY;
}

void TCustomEdit::CreateWnd()
{
    TWinControl::CreateWnd();
    SendMessageW(Handle(), EM_LIMITTEXT, 0, 0);  // no limit on typed or pasted text
}

HBRUSH TCustomEdit::CtlColor(HDC Dc)
{
    if (color_ == clWindow)
        return nullptr;
    if (!brush_)
        brush_.reset(CreateSolidBrush(ColorToRGB(color_)));
    SetBkColor(Dc, ColorToRGB(color_));
    SetTextColor(Dc, ColorToRGB(EffectiveFont().Color));
    return brush_.get();
}

void TCustomEdit::SetProperty(const TFormProperty& Property)
{
    if (Property.Name == "ReadOnly")
        readOnly_ = PropertyBool(Property);
    else if (Property.Name == "Color")
        color_ = PropertyColor(Property);
    else if (Property.Name == "Text")
        SetText(PropertyString(Property));
    else
        TLabelledControl::SetProperty(Property);
}

void TCustomEdit::ReplaceText(std::wstring_view Text)
{
    const std::wstring text(Text);  // NUL-terminated for the edit control
    if (!Handle()) {
        SetText(text);
        return;
    }
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
    SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void TCustomEdit::AppendText(std::wstring_view Text)
{
    if (!Handle()) {
        SetText(this->Text() + std::wstring(Text));
        return;
    }
    const HWND edit = Handle();
    const int length = GetWindowTextLengthW(edit);
    const int lastLine = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0)) - 1;
    const LRESULT lastStart = SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(lastLine), 0);
    const bool lastLineOpen = SendMessageW(edit, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) > 0;
    const std::wstring text = (lastLineOpen ? L"\r\n" : L"") + std::wstring(Text);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

int TCustomEdit::SelStart() const
{
    DWORD start = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

void TCustomEdit::SetSelStart(int Start)
{
    SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(Start), Start);
}

int TCustomEdit::SelLength() const
{
    DWORD start = 0, end = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

void TCustomEdit::SetSelLength(int Length)
{
    const int start = SelStart();
    SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(start), start + Length);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

void TCustomEdit::SelectAll()
{
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

TMemo::TMemo(TComponent* Owner) : TCustomEdit(Owner) {}

void TMemo::SetProperty(const TFormProperty& Property)
{
    const std::string& name = Property.Name;
    if (name == "Lines.Strings") {
        designLines_ = PropertyStringList(Property);
    } else if (name == "WordWrap") {
        wordWrap_ = PropertyBool(Property);
    } else if (name == "ScrollBars") {
        const std::string& bars = PropertyIdentifier(Property);
        if (bars != "ssNone" && bars != "ssHorizontal" && bars != "ssVertical" && bars != "ssBoth")
            BadPropertyValue(Property, "unknown scroll bars " + bars);
        horizontalScrollBar_ = bars == "ssHorizontal" || bars == "ssBoth";
        verticalScrollBar_ = bars == "ssVertical" || bars == "ssBoth";
    } else {
        TCustomEdit::SetProperty(Property);
    }
}

void TMemo::CreateParams(TCreateParams& Params)
{
    TCustomEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    if (!wordWrap_ || horizontalScrollBar_)
        Params.Style |= ES_AUTOHSCROLL;
    if (horizontalScrollBar_)
        Params.Style |= WS_HSCROLL;
    if (verticalScrollBar_)
        Params.Style |= WS_VSCROLL;
}

void TMemo::CreateWnd()
{
    TCustomEdit::CreateWnd();
    if (!designLines_.empty()) {
        std::wstring text;
        for (const std::wstring& line : designLines_)
            text += line + L"\r\n";
        SetText(text);
    }
}

void TEdit::CreateParams(TCreateParams& Params)
{
    TCustomEdit::CreateParams(Params);
    Params.Style |= ES_AUTOHSCROLL;
}

LRESULT TEdit::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The edit control takes the focus while it handles the press.
        struct TClick {
            bool& Clicked;
            explicit TClick(bool& Flag) : Clicked(Flag) { Clicked = true; }
            ~TClick() { Clicked = false; }
        } click(clicked_);
        return TCustomEdit::WndProc(Msg, WParam, LParam);
    }
    case WM_SETFOCUS: {
        const LRESULT result = TCustomEdit::WndProc(Msg, WParam, LParam);
        // From another control of the same window: not when the window comes
        // back from a box or from another program.
        const auto previous = reinterpret_cast<HWND>(WParam);
        const bool fromThisWindow = previous && previous != Handle() &&
                                    GetAncestor(previous, GA_ROOT) == GetAncestor(Handle(), GA_ROOT);
        if (!clicked_ && fromThisWindow)
            SendMessageW(Handle(), EM_SETSEL, 0, -1);
        return result;
    }
    }
    return TCustomEdit::WndProc(Msg, WParam, LParam);
}

TButton::TButton(TComponent* Owner) : TWinControl(Owner)
{
    SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.BaseClass = L"BUTTON";
    Params.Style |= BS_PUSHBUTTON;
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

bool TButton::AccessKeyPressed()
{
    SetFocus();
    Click();
    return true;
}

void TButton::CommandNotify(WORD Code)
{
    if (Code == BN_CLICKED)
        Click();
}

LRESULT TButton::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    // Outside a dialog the button control ignores Enter; a focused button
    // takes it as a click.
    if (Msg == WM_KEYDOWN && WParam == VK_RETURN) {
        Click();
        return 0;
    }
    return TWinControl::WndProc(Msg, WParam, LParam);
}

void TButton::SetProperty(const TFormProperty& Property)
{
    if (Property.Name == "Caption")
        SetText(PropertyString(Property));
    else
        TWinControl::SetProperty(Property);
}

void TButton::SetEvent(const std::string& Name, TNotifyEvent Handler)
{
    if (Name == "OnClick")
        OnClick = std::move(Handler);
    else
        TWinControl::SetEvent(Name, std::move(Handler));
}

TCheckBox::TCheckBox(TComponent* Owner) : TWinControl(Owner)
{
    SetTabStop(true);
}

void TCheckBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.BaseClass = L"BUTTON";
    Params.Style |= BS_AUTOCHECKBOX;
}

void TCheckBox::CreateWnd()
{
    TWinControl::CreateWnd();
    if (checkedAtFirst_)
        SetChecked(true);
}

bool TCheckBox::Checked() const
{
    if (!HandleAllocated())
        return checkedAtFirst_;
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool Checked)
{
    if (!HandleAllocated()) {
        checkedAtFirst_ = Checked;
        return;
    }
    SendMessageW(Handle(), BM_SETCHECK, Checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::AccessKeyPressed()
{
    SetFocus();
    SendMessageW(Handle(), BM_CLICK, 0, 0);
    return true;
}

void TCheckBox::CommandNotify(WORD Code)
{
    if (Code == BN_CLICKED && OnClick)
        OnClick(this);
}

void TCheckBox::SetProperty(const TFormProperty& Property)
{
    if (Property.Name == "Caption")
        SetText(PropertyString(Property));
    else if (Property.Name == "Checked")
        checkedAtFirst_ = PropertyBool(Property);
    else
        TWinControl::SetProperty(Property);
}

void TCheckBox::SetEvent(const std::string& Name, TNotifyEvent Handler)
{
    if (Name == "OnClick")
        OnClick = std::move(Handler);
    else
        TWinControl::SetEvent(Name, std::move(Handler));
}

TComboBox::TComboBox(TComponent* Owner) : TLabelledControl(Owner)
{
    SetTabStop(true);
}

void TComboBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.BaseClass = L"COMBOBOX";
    Params.Style |= CBS_DROPDOWNLIST | WS_VSCROLL;
}

void TComboBox::CreateWnd()
{
    TWinControl::CreateWnd();
    SetItems(designItems_, designItemIndex_);
}

std::vector<std::wstring> TComboBox::Items() const
{
    std::vector<std::wstring> items;
    if (!HandleAllocated())
        return designItems_;
    const auto count = static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const auto length = SendMessageW(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring item(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
        SendMessageW(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
        item.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
        items.push_back(std::move(item));
    }
    return items;
}

void TComboBox::SetItems(const std::vector<std::wstring>& Items, int ItemIndex)
{
    if (!HandleAllocated()) {
        designItems_ = Items;
        designItemIndex_ = ItemIndex;
        return;
    }
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::wstring& item : Items)
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SetItemIndex(ItemIndex);
}

int TComboBox::ItemIndex() const
{
    if (!HandleAllocated())
        return designItemIndex_;
    return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int Index)
{
    if (!HandleAllocated()) {
        designItemIndex_ = Index;
        return;
    }
    SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
}

void TComboBox::CommandNotify(WORD Code)
{
    if (Code == CBN_SELCHANGE && OnChange)
        OnChange(this);
}

void TComboBox::SetProperty(const TFormProperty& Property)
{
    if (Property.Name == "Items.Strings")
        designItems_ = PropertyStringList(Property);
    else if (Property.Name == "ItemIndex")
        designItemIndex_ = PropertyInt(Property);
    else if (Property.Name == "Style") {
        if (PropertyIdentifier(Property) != "csDropDownList")
            BadPropertyValue(Property, "only csDropDownList is known");
    } else
        TLabelledControl::SetProperty(Property);
}

void TComboBox::SetEvent(const std::string& Name, TNotifyEvent Handler)
{
    if (Name == "OnChange")
        OnChange = std::move(Handler);
    else
        TWinControl::SetEvent(Name, std::move(Handler));
}

void RegisterStdCtrls()
{
    RegisterClasses<TGroupBox, TLabel, TMemo, TEdit, TButton, TCheckBox, TComboBox>();
}
