#include "DesignerWindow.h"

#include <algorithm>
#include <stdexcept>

namespace e2e {

const std::vector<DesignerControl>& DesignerControls()
{
    static const std::vector<DesignerControl> controls{
        {"TitleEdit", "TEdit", {8, 22}, 'W', "Window title"},
        {"InstructionEdit", "TEdit", {8, 62}, 'I', "Main instruction"},
        {"ContentMemo", "TMemo", {8, 102}, 'T', "Content"},
        {"MainIconCombo", "TComboBox", {70, 178}, 'M', "Main icon"},
        {"VerificationEdit", "TEdit", {8, 222}, 'V', "Verification check box"},
        {"VerificationCheckedBox", "TCheckBox", {8, 248}, 'K', "Checked at first"},
        {"FooterEdit", "TEdit", {8, 286}, 'F', "Footer"},
        {"FooterIconCombo", "TComboBox", {70, 312}, 'O', "Footer icon"},
        {"LinksBox", "TCheckBox", {8, 340}, 'L', "Links: <a href=\"...\"> opens"},
        {"OkBox", "TCheckBox", {10, 18}, 'B', "OK", true},
        {"YesBox", "TCheckBox", {74, 18}, 0, "Yes", true},
        {"NoBox", "TCheckBox", {138, 18}, 0, "No", true},
        {"CancelBox", "TCheckBox", {10, 38}, 0, "Cancel", true},
        {"RetryBox", "TCheckBox", {74, 38}, 0, "Retry", true},
        {"CloseBox", "TCheckBox", {138, 38}, 0, "Close", true},
        {"CustomButtonsMemo", "TMemo", {218, 90}, 'S', "Custom buttons (text|note)"},
        {"ButtonStyleCombo", "TComboBox", {290, 166}, 'H', "Shown as"},
        {"DefaultButtonCombo", "TComboBox", {290, 192}, 'D', "Default button"},
        {"RadioButtonsMemo", "TMemo", {218, 232}, 'R', "Radio buttons, one per line"},
        {"DefaultRadioCombo", "TComboBox", {290, 294}, 'E', "Chosen at first"},
        {"ExpandedMemo", "TMemo", {428, 22}, 'X', "Expanded information"},
        {"ExpandedCaptionEdit", "TEdit", {520, 84}, 'A', "Caption unfolded"},
        {"CollapsedCaptionEdit", "TEdit", {520, 110}, 'P', "Caption folded"},
        {"ExpandedAtFirstBox", "TCheckBox", {428, 136}, 'N', "Unfolded at first"},
        {"ExpandedPlaceCombo", "TComboBox", {520, 158}, 'U', "Unfolds in"},
        {"TimeoutEdit", "TEdit", {578, 184}, 'Y', "Closes by itself after (s)"},
        {"AllowCancellationBox", "TCheckBox", {428, 210}, 'Q', "Escape or the close box quits it"},
        {"RightToLeftBox", "TCheckBox", {428, 232}, 'G', "Right-to-left reading order"},
        {"CodeMemo", "TMemo", {8, 390}, 0, nullptr},
    };
    return controls;
}

const DesignerControl& DesignerControlNamed(std::string_view Name)
{
    for (const DesignerControl& control : DesignerControls())
        if (control.Name == Name)
            return control;
    throw DriverError("the designer has no control " + std::string(Name));
}

Designer::Designer(Promptwright& App) : app_(App)
{
    PressKey('T', {VK_CONTROL});
    WaitFor("the task dialog designer to be the foreground window with the focus in it", [&] {
        const std::vector<HWND> shown = VisibleTopLevelWindows(app_.Program().Id(), "TTaskDialogDesigner");
        if (shown.size() != 1 || GetForegroundWindow() != shown.front())
            return false;
        window_ = shown.front();
        const HWND focus = FocusOfThread(ThreadOf(window_)).Focus;
        return focus && GetAncestor(focus, GA_ROOT) == window_;
    });
}

HWND Designer::Control(std::string_view Name) const
{
    const DesignerControl& control = DesignerControlNamed(Name);
    const HWND parent = control.InGroup ? RequireChildAt(window_, "TGroupBox", Shown({218, 8})) : window_;
    return RequireChildAt(parent, control.ClassName, Shown(control.Place));
}

std::string Designer::LabelText(POINT Place) const
{
    return WindowText(RequireChildAt(window_, "TLabel", Shown(Place)));
}

void Designer::Reach(std::string_view Name)
{
    const DesignerControl& control = DesignerControlNamed(Name);
    if (!control.AccessKey)
        throw DriverError(std::string(Name) + " has no access key");
    const HWND target = Control(Name);
    PressKey(static_cast<WORD>(control.AccessKey), {VK_MENU});
    app_.WaitForFocus(target, std::string(Name));
}

void Designer::SetText(std::string_view Name, const std::string& Text)
{
    ReplaceEditText(Control(Name), Text);
}

bool Designer::Checked(std::string_view Name) const
{
    return SendTo(Control(Name), BM_GETCHECK) == BST_CHECKED;
}

void Designer::SetChecked(std::string_view Name, bool Want)
{
    const HWND box = Control(Name);
    if (Checked(Name) == Want)
        return;
    ClickUntil(CentreOf(box), std::string(Name) + (Want ? " checked" : " not checked"),
               [&] { return Checked(Name) == Want; });
}

int Designer::Chosen(std::string_view Name) const
{
    return static_cast<int>(SendTo(Control(Name), CB_GETCURSEL));
}

void Designer::Choose(std::string_view Name, int Index)
{
    Reach(Name);
    PressKey(VK_HOME);
    for (int i = 0; i < Index; ++i)
        PressKey(VK_DOWN);
    WaitFor(std::string(Name) + " to show item " + std::to_string(Index), [&] { return Chosen(Name) == Index; });
}

HWND Designer::Run(const DesignerCommand& Command)
{
    PressKey(Command.Key);
    return WaitForMessageBox(app_.Program().Id());
}

void Designer::WaitForCode()
{
    WaitFor("the dialog to close", [&] { return VisibleMessageBoxes(app_.Program().Id()).empty(); });
    app_.WaitForFocus(Control("CodeMemo"), "the code pane");
}

void Designer::Close()
{
    if (GetForegroundWindow() != window_)
        ClickUntil(FindTitleBarPart(window_, HTCAPTION), "the designer to come to the front",
                   [&] { return GetForegroundWindow() == window_; });
    const auto focusInside = [&] {
        const ThreadFocus focus = FocusOfThread(ThreadOf(window_));
        return focus.Active == window_ && focus.Focus && GetAncestor(focus.Focus, GA_ROOT) == window_;
    };
    WaitFor("the focus to be in the designer", focusInside);
    PressKey(VK_F4, {VK_MENU});
    if (!PollUntil([&] { return !IsWindowVisible(window_); })) {
        const ThreadFocus focus = FocusOfThread(ThreadOf(window_));
        throw DriverError("the designer did not close on Alt+F4; foreground " + Describe(GetForegroundWindow()) +
                          ", active " + Describe(focus.Active) + ", focus " + Describe(focus.Focus) +
                          (IsWindowEnabled(window_) ? "" : ", the designer disabled"));
    }
}

std::string Designer::CopyCode()
{
    return CopyThroughClipboard([] { PressKey('C', {VK_CONTROL}); });
}

HWND TaskDialogButton(HWND Dialog, const std::string& Words)
{
    for (HWND child : AllDescendants(Dialog)) {
        if (!IsWindowVisible(child) || ClassNameOf(child) != "Button")
            continue;
        const std::string text = WithoutAccelerators(WindowText(child));
        if (text == Words || text.starts_with(Words + "\n"))
            return child;
    }
    return nullptr;
}

std::vector<std::string> DialogTexts(HWND Dialog)
{
    std::vector<std::string> texts;
    for (HWND child : AllDescendants(Dialog))
        if (IsWindowVisible(child))
            if (std::string text = WindowText(child); !text.empty())
                texts.push_back(std::move(text));
    return texts;
}

}  // namespace e2e
