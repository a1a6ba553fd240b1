#pragma once
// Dialogs built from templates. A template is a C++ aggregate declared
// beside its dialog class:
//
//   inline const ui::DialogTemplate kDlgCopy{
//       221, "拷贝跨数据", {178, 152}, {"宋体", 10},
//       ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
//       {{1, ui::Kind::PushButton, "确   认", {20, 130, 50, 14}, ui::style::Default},
//        {2, ui::Kind::PushButton, "取   消", {100, 130, 50, 14}}}};
//
// Dialog units map to pixels by one rule whatever the font (which is a
// renderer hint): base units 6 × 12 px, x = MulDiv(dlu, 6, 4),
// y = MulDiv(dlu, 12, 8), applied to each edge.
//
// Modal run (DoModal): the owner is disabled; the backend's windows are
// built; OnInitDialog runs (base: UpdateData(false)); the dialog is shown
// (maximised when OnInitDialog maximised it) unless EndDialog was called in
// OnInitDialog (the rest of OnInitDialog still runs); the backend's loop runs until EndDialog(result); the
// windows are destroyed and the result returned. Loops nest; the innermost
// ends first.
//
// Keys: Enter and Esc go to the innermost dialog holding the focus (a page
// first). Enter sends the default button's command (IDOK when there is
// none), Esc and the close box IDCANCEL, each only when that control is
// absent or enabled. PreTranslateKey may swallow them first. Commands IDOK
// and IDCANCEL without a handler run OnOK and OnCancel.

#include <string>
#include <utility>
#include <vector>

#include "ui/messages.h"
#include "ui/window.h"

#include "ui_export.h"

namespace ui {

// A rectangle in dialog units: position and size.
struct DluRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

UI_EXPORT Rect DluToPixels(const DluRect& dlu);
UI_EXPORT Size DluToPixels(Size dlu);

struct ControlTemplate {
    int id = 0;
    Kind kind = Kind::Static;
    std::string text;
    DluRect rect;
    unsigned style = 0;
};

struct DialogFont {
    // A constructor rather than plain aggregate initialisation: GCC 12 warns
    // falsely about the string member of a nested aggregate in optimised builds.
    DialogFont(std::string faceName = {}, int pointSize = 0) : face(std::move(faceName)), points(pointSize) {}
    std::string face;
    int points = 0;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    Size size;                  // dialog units
    DialogFont font;
    unsigned style = 0;
    std::vector<ControlTemplate> controls;
};

class Dialog;

// The state of one UpdateData call, passed to DoDataExchange.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}
    Dialog& GetDialog() const { return dialog_; }
    bool IsSaving() const { return saving_; }
    // After a failure the remaining exchanges do nothing.
    bool Failed() const { return failedId_ != 0; }
    int FailedId() const { return failedId_; }
    void Fail(int controlId) { failedId_ = controlId; }

private:
    Dialog& dialog_;
    bool saving_;
    int failedId_ = 0;
};

// Text of a control to a string, an int or a double (C locale; "%d" and
// "%.15g" when loading). Unparsable text fails the exchange and keeps the
// variable.
UI_EXPORT void DDX_Text(DataExchange& dx, int id, std::string& value);
UI_EXPORT void DDX_Text(DataExchange& dx, int id, int& value);
UI_EXPORT void DDX_Text(DataExchange& dx, int id, double& value);
// A check box to 0 or 1.
UI_EXPORT void DDX_Check(DataExchange& dx, int id, int& value);
// A radio group, named by its first radio, to the index of the checked one
// (-1 none).
UI_EXPORT void DDX_Radio(DataExchange& dx, int firstId, int& value);

class UI_EXPORT Dialog : public Window {
public:
    explicit Dialog(const DialogTemplate& tmpl, Window* owner = nullptr);
    ~Dialog() override;

    const DialogTemplate& Template() const { return template_; }

    // Builds the dialog as a modeless child of `parent` (a page) at (0, 0)
    // and runs OnInitDialog. False when already created.
    bool Create(Window* parent);
    // Runs the dialog modally and returns its result (-1 without backend or
    // when already created).
    int DoModal();
    // Ends the modal run with `result`; a dialog not running modally is
    // hidden.
    void EndDialog(int result);
    bool IsRunningModal() const { return modal_; }
    bool IsModalEnded() const { return ended_; }
    int GetModalResult() const { return result_; }

    // Moves data between the controls and the variables of DoDataExchange;
    // false (and the failing control focused) when a text does not parse.
    bool UpdateData(bool save = true);

    // Id of the default push button among the dialog's controls (not those
    // of its pages), or 0.
    int GetDefaultButtonId() const;
    // The control with this id among the dialog's own controls, searched
    // through nested plain windows but not into pages (child dialogs).
    Window* FindControl(int id) const;

    // Enter, Esc and the close box (see the header comment).
    void HandleEnter();
    void HandleEscape();

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx);
    // True swallows the key before Enter/Esc handling.
    virtual bool PreTranslateKey(const KeyEvent& event);

protected:
    void OnUnhandledCommand(int id) override;

private:
    void BuildControls();

    DialogTemplate template_;
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace ui
