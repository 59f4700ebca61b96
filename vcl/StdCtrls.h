// The standard controls: group box, memo, edit and push button.
#pragma once

#include "Controls.h"

#include <string>
#include <string_view>
#include <vector>

// A framed container with its caption in the top edge of the frame. It never
// takes the focus; its children come in the tab sequence at its place.
class TGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    VCL_CLASS_NAME("TGroupBox")
    void SetProperty(const TFormProperty& Property) override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

protected:
    void CreateParams(TCreateParams& Params) override;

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

// An edit control's shared behaviour: no length limit, a settable selection.
class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* Owner);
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
    void SetProperty(const TFormProperty& Property) override;
    void SetEvent(const std::string& Name, TNotifyEvent Handler) override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CommandNotify(WORD Code) override;
};

// Makes this unit's classes known to form descriptions.
void RegisterStdCtrls();
