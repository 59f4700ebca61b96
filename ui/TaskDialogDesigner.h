// The second window: a task dialog composed, shown for real, and written as
// code in four forms. Its layout is the form description TaskDialogDesigner.dfm.
#pragma once

#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TaskDialog.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The design the controls hold, or why they hold none (a time-out that is
// not a number of seconds).
struct TDesignReading {
    TTaskDialogDesign Design;
    std::string TimeoutProblem;  // empty when the time-out reads
};

class TTaskDialogDesigner : public TForm {
public:
    using TForm::TForm;
    VCL_CLASS_NAME("TTaskDialogDesigner")

    // Published: bound by name to the form description.
    TEdit* TitleEdit = nullptr;
    TEdit* InstructionEdit = nullptr;
    TMemo* ContentMemo = nullptr;
    TComboBox* MainIconCombo = nullptr;
    TEdit* VerificationEdit = nullptr;
    TCheckBox* VerificationCheckedBox = nullptr;
    TEdit* FooterEdit = nullptr;
    TComboBox* FooterIconCombo = nullptr;
    TCheckBox* LinksBox = nullptr;
    TLabel* TextsProblem = nullptr;
    TCheckBox* OkBox = nullptr;
    TCheckBox* YesBox = nullptr;
    TCheckBox* NoBox = nullptr;
    TCheckBox* CancelBox = nullptr;
    TCheckBox* RetryBox = nullptr;
    TCheckBox* CloseBox = nullptr;
    TMemo* CustomButtonsMemo = nullptr;
    TComboBox* ButtonStyleCombo = nullptr;
    TComboBox* DefaultButtonCombo = nullptr;
    TMemo* RadioButtonsMemo = nullptr;
    TComboBox* DefaultRadioCombo = nullptr;
    TLabel* ButtonsProblem = nullptr;
    TMemo* ExpandedMemo = nullptr;
    TEdit* ExpandedCaptionEdit = nullptr;
    TEdit* CollapsedCaptionEdit = nullptr;
    TCheckBox* ExpandedAtFirstBox = nullptr;
    TComboBox* ExpandedPlaceCombo = nullptr;
    TEdit* TimeoutEdit = nullptr;
    TCheckBox* AllowCancellationBox = nullptr;
    TCheckBox* RightToLeftBox = nullptr;
    TLabel* OptionsProblem = nullptr;
    TLabel* ResultLabel = nullptr;
    TMemo* CodeMemo = nullptr;
    // The lists and the problems as the controls are when it opens.
    void FormShow(TObject* Sender);
    void DesignChange(TObject* Sender);
    void CodeWin32Click(TObject* Sender);
    void CodeDelphiClick(TObject* Sender);
    void CodeCppBuilderClick(TObject* Sender);
    void CodeCSharpClick(TObject* Sender);

    // What the controls compose now.
    TDesignReading ReadDesign() const;

    using TCodeForm = TCodeLines (*)(const TTaskDialogDesign&);
    // Every code command: when the design breaks a rule, says which in a box
    // and changes nothing; otherwise shows the dialog for real, says what
    // came back, and puts the form's code, selected, into the code pane with
    // the focus.
    void TestAndCode(TCodeForm Form);

protected:
    const TPublished& Published() const override;

private:
    // The default-button and radio-button lists follow the buttons composed,
    // keeping the choice while it is still there; each rule the design
    // breaks is said beside the controls it is about. Returns the design as
    // it then stands.
    TDesignReading ShowDesignState();
    bool showingState_ = false;  // the lists being refilled raise no new round
    std::vector<int> defaultButtonIds_{0};  // the button ID of each item of the default-button list
};

extern TTaskDialogDesigner* TaskDialogDesigner;
