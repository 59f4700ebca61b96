// The standard controls: group box, memo, edit and push button.
#pragma once

#include "Accessibility.h"
#include "Controls.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A framed container with its caption in the top edge of the frame. It never
// takes the focus; its children come in the tab sequence at its place.
class TGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    VCL_CLASS_NAME("TGroupBox")
    // Alt and the caption's access key: the focus goes to its first control.
    bool AccessKeyPressed() override;
    void SetProperty(const TFormProperty& Property) override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

protected:
    void CreateParams(TCreateParams& Params) override;

    bool PaintsInParent() const override { return true; }
    void PaintInParent(HDC Dc, POINT Origin) override;

private:
    void Paint(HDC Dc);
};

class TMemo;

// The lines of a memo, read from and written to its window. Each read splits
// the whole text once (reading one line at a time is quadratic in the edit
// control).
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo& Memo) : memo_(Memo) {}
    int Count() const override;
    std::wstring Get(int Index) const override;
    void Clear() override;
    void Add(const std::wstring& S) override;
    // Replaces the whole text in one piece (lines separated by CR LF).
    void SetText(std::wstring_view Text);

private:
    std::vector<std::wstring> Lines() const;
    TMemo& memo_;
};

// A field that screen readers know by a name, not by what it holds: the
// caption of the label that names it (the label's FocusControl), without its
// access-key mark and final colon, or the AccessibleName of its description;
// else the caption of the group box it is alone in. Everything else comes
// from the system's object for the window. A field with no name answers as
// the system does (which under Wine names it by its text).
class TLabelledControl : public TWinControl, public TAccessibleControl {
public:
    using TWinControl::TWinControl;
    void SetAccessibleName(std::wstring Name) { accessibleName_ = std::move(Name); }
    std::wstring AccessibleName() const override;
    void SetProperty(const TFormProperty& Property) override;
    std::optional<long> AccessibleRole() const override { return std::nullopt; }
    std::optional<long> AccessibleState() const override { return std::nullopt; }
    std::optional<std::wstring> AccessibleDefaultAction() const override { return std::nullopt; }
    void DoAccessibleDefaultAction() override {}
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
    std::wstring accessibleName_;
    TAccessibleWindow accessible_{*this};
};

// A line of text on the form (lines, where it is high enough for them). With an access key (an & in its caption), Alt
// and the key take the focus to its FocusControl, which screen readers then
// know by the label's words. It never takes the focus itself.
class TLabel : public TWinControl {
public:
    using TWinControl::TWinControl;
    VCL_CLASS_NAME("TLabel")
    TWinControl* FocusControl() const { return focusControl_; }
    void SetProperty(const TFormProperty& Property) override;
    // The FocusControl named in the description, known once all is read.
    void Loaded() override;
    bool AccessKeyPressed() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    HBRUSH CtlColor(HDC Dc) override;

private:
    std::string focusControlName_;
    TWinControl* focusControl_ = nullptr;
    bool showAccelChar_ = true;  // false: an & is shown as it is
};

// An edit control's shared behaviour: no length limit, a settable selection.
class TCustomEdit : public TLabelledControl {
public:
    explicit TCustomEdit(TComponent* Owner);
    // Raised when the user (or the program) changes the text.
    TNotifyEvent OnChange;
    void SetEvent(const std::string& Name, TNotifyEvent Handler) override;
    // Replaces the whole text, the caret at its end: the edit control's own
    // replacement, which under Wine lays a long line out once, where
    // WM_SETTEXT lays it out again for the caret at the start and once more
    // for the next selection (about a second each for a line of a million
    // characters).
    void ReplaceText(std::wstring_view Text);
    // Puts Text at the end, after a line break if the last line has none.
    void AppendText(std::wstring_view Text);
    int SelStart() const;
    void SetSelStart(int Start);
    int SelLength() const;
    // Selects from the selection start and scrolls the caret into view.
    void SetSelLength(int Length);
    // Selects the whole text, the caret at its end, and scrolls the caret
    // into view.
    void SelectAll();
    bool ReadOnly() const { return readOnly_; }
    void SetProperty(const TFormProperty& Property) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    HBRUSH CtlColor(HDC Dc) override;
    void CommandNotify(WORD Code) override;

private:
    bool readOnly_ = false;
    TColor color_ = clWindow;
    TBrushHandle brush_;
};

class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent* Owner);
    VCL_CLASS_NAME("TMemo")
    TMemoLines* Lines() { return &lines_; }
    void SetProperty(const TFormProperty& Property) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

private:
    TMemoLines lines_{*this};
    std::vector<std::wstring> designLines_;
    bool wordWrap_ = true;
    bool horizontalScrollBar_ = false;
    bool verticalScrollBar_ = false;
};

// A single-line edit. Entered from the keyboard (Tab, Shift+Tab, or the
// focus set by the program from another control of the form), it selects
// its whole text, so that typing replaces it; a click leaves the caret where
// it lands, and coming back to the window keeps the selection it had.
class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    VCL_CLASS_NAME("TEdit")
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    bool clicked_ = false;  // the focus comes with a press of the mouse button
};

// A push button; a click, or Space or Enter while it has the focus, raises
// OnClick.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* Owner);
    VCL_CLASS_NAME("TButton")
    TNotifyEvent OnClick;
    void Click();
    bool AccessKeyPressed() override;
    void SetProperty(const TFormProperty& Property) override;
    void SetEvent(const std::string& Name, TNotifyEvent Handler) override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CommandNotify(WORD Code) override;
};

// A check box: a click, Space, or Alt and its access key toggles it and
// raises OnClick.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* Owner);
    VCL_CLASS_NAME("TCheckBox")
    TNotifyEvent OnClick;
    bool Checked() const;
    void SetChecked(bool Checked);
    bool AccessKeyPressed() override;
    void SetProperty(const TFormProperty& Property) override;
    void SetEvent(const std::string& Name, TNotifyEvent Handler) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CommandNotify(WORD Code) override;

private:
    bool checkedAtFirst_ = false;
};

// A drop-down list to choose one of its items (the style csDropDownList).
class TComboBox : public TLabelledControl {
public:
    explicit TComboBox(TComponent* Owner);
    VCL_CLASS_NAME("TComboBox")
    // Raised when the user chooses another item.
    TNotifyEvent OnChange;
    std::vector<std::wstring> Items() const;
    // Replaces the items; the chosen one is ItemIndex afterwards.
    void SetItems(const std::vector<std::wstring>& Items, int ItemIndex);
    // The chosen item's index, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int Index);
    void SetProperty(const TFormProperty& Property) override;
    void SetEvent(const std::string& Name, TNotifyEvent Handler) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CommandNotify(WORD Code) override;
    // The window is the closed box (as high as its font asks) and the list
    // dropped down under it: room for eight items.
    int WindowHeight() const override { return Height() * 8; }

private:
    std::vector<std::wstring> designItems_;
    int designItemIndex_ = -1;
};

// Makes this unit's classes known to form descriptions.
void RegisterStdCtrls();
