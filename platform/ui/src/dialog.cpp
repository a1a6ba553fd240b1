// ui::Dialog: templates, modal runs, pages, default keys and data exchange.

#include "ui/dialog.h"

#include <winport/format.h>

#include "runtime.h"
#include "ui/backend.h"
#include "ui/controls.h"
#include "ui/painter.h"
#include "ui/table.h"

namespace ui {
namespace {

using detail::RequireUiThread;

// Dialog base units: 6 × 12 pixels for every template, whatever its font.
int DluToX(int dlu) { return MulDiv(dlu, 6, 4); }
// Both axes scale by 1.5 and halves round away from zero, so 7 units become 11 pixels.
int DluToY(int dlu) { return MulDiv(dlu, 12, 8); }

std::unique_ptr<Window> MakeControl(Kind kind) {
    switch (kind) {
        case Kind::Static: return std::make_unique<Static>();
        case Kind::GroupBox:
        case Kind::PushButton:
        case Kind::CheckBox:
        case Kind::Radio: return std::make_unique<Button>(kind);
        case Kind::Edit: return std::make_unique<Edit>();
        case Kind::ComboBox: return std::make_unique<ComboBox>();
        case Kind::ListView: return std::make_unique<ListView>();
        case Kind::TabControl: return std::make_unique<TabControl>();
        case Kind::ProgressBar: return std::make_unique<ProgressBar>();
        case Kind::ScrollBar: return std::make_unique<ScrollBar>();
        case Kind::RichText: return std::make_unique<RichText>();
        case Kind::PaintedView: return std::make_unique<PaintedView>();
        case Kind::TableView: return std::make_unique<TableView>();
        case Kind::Window:
        case Kind::Dialog: break;
    }
    // Kinds without a case of their own above become plain windows, so a template entry of kind
    // Dialog does not create a nested dialog.
    return std::make_unique<Window>();
}

// Depth-first over the dialog's own controls, not into pages.
template <class Visit>
Window* FindOwn(const Window& root, Visit visit) {
    // A child is tested before its descendants and the first match wins, so with duplicate ids the
    // earlier created branch is found. A page itself can match, but its contents are not searched.
    for (Window* child : root.Children()) {
        if (visit(*child)) return child;
        if (child->GetKind() != Kind::Dialog)
            if (Window* found = FindOwn(*child, visit)) return found;
    }
    return nullptr;
}

Button* RequireButton(DataExchange& dx, int id) {
    // dynamic_cast gives null both for a missing control and for one of another class, so either
    // case fails the exchange.
    auto* button = dynamic_cast<Button*>(dx.GetDialog().FindControl(id));
    if (!button) dx.Fail(id);
    return button;
}

}  // namespace

Rect DluToPixels(const DluRect& dlu) {
    // Converts edges, not widths, so controls that touch in the template still touch in pixels.
    // With x = 1 and cx = 1 the edges are 2 and 3, and a neighbour at x = 2 also starts at 3; a
    // width converted by itself would be 2 and overlap it.
    return {DluToX(dlu.x), DluToY(dlu.y), DluToX(dlu.x + dlu.cx), DluToY(dlu.y + dlu.cy)};
}

Size DluToPixels(Size dlu) { return {DluToX(dlu.cx), DluToY(dlu.cy)}; }

Dialog::Dialog(const DialogTemplate& tmpl, Window* owner) : Window(Kind::Dialog), template_(tmpl) {
    SetOwner(owner);
}

Dialog::~Dialog() = default;

void Dialog::BuildControls() {
    // Template order becomes creation order, which decides Tab movement and the extent of radio
    // groups.
    for (const ControlTemplate& control : template_.controls) {
        std::unique_ptr<Window> window = MakeControl(control.kind);
        window->Create(this, DluToPixels(control.rect), control.id, control.style, control.text);
        AdoptChild(std::move(window));
    }
}

bool Dialog::Create(Window* parent) {
    RequireUiThread("Dialog::Create");
    if (IsCreated()) return false;
    Size size = DluToPixels(template_.size);
    unsigned flags = template_.style | style::Child;
    // Pages are hidden by default: the window layer shows whatever lacks Hidden, so a missing
    // Visible must be turned into that flag.
    if (!(flags & style::Visible)) flags |= style::Hidden;
    Window::Create(parent, {0, 0, size.cx, size.cy}, 0, flags, template_.caption);
    BuildControls();
    // Set before OnInitDialog, so that an EndDialog call made there hides the page instead of
    // recording a modal result.
    modal_ = false;
    OnInitDialog();
    return true;
}

int Dialog::DoModal() {
    RequireUiThread("Dialog::DoModal");
    Backend* backend = GetBackend();
    if (!backend || IsCreated()) return -1;

    Window* owner = GetOwner();
    // Only an owner that is enabled now is disabled and later re-enabled; one already disabled,
    // for instance by an outer modal dialog, stays as it was.
    bool disabledOwner = owner && owner->IsCreated() && owner->IsEnabled();
    if (disabledOwner) owner->Enable(false);
    Window* focus = GetFocus();
    // Kept as a handle, not a pointer, because the focused window may be destroyed while the
    // dialog runs; Resolve then gives null.
    WindowHandle previousFocus = focus ? focus->Handle() : WindowHandle{};

    Size size = DluToPixels(template_.size);
    // Created hidden so that it is filled and centred before it appears.
    Window::Create(nullptr, {0, 0, size.cx, size.cy}, 0, template_.style | style::Hidden, template_.caption);
    BuildControls();
    CenterWindow();
    modal_ = true;
    // Reset before OnInitDialog, which may itself call EndDialog; the dialog is then never shown
    // here and the loop is skipped.
    ended_ = false;
    result_ = 0;
    OnInitDialog();
    if (!ended_) {
        // A dialog that maximised itself in OnInitDialog stays so.
        if (GetShowState() == ShowCmd::Hide) Show(ShowCmd::Show);
        Window* now = GetFocus();
        bool focusInside = false;
        // Walks up from the focus window, so focus that OnInitDialog gave to a control inside the
        // dialog is kept.
        for (Window* w = now; w; w = w->GetParent()) focusInside = focusInside || w == this;
        if (!focusInside) SetFocus();
        backend->RunModal(*this);
    }
    if (!ended_) {  // the backend gave up on the loop
        ended_ = true;
        result_ = IDCANCEL;
    }
    modal_ = false;
    int result = result_;
    Destroy();
    // The owner's window may have been destroyed during the run, but its object must still exist
    // here.
    if (disabledOwner && owner->IsCreated()) owner->Enable(true);
    if (Window* restore = previousFocus.Resolve()) restore->SetFocus();
    return result;
}

void Dialog::EndDialog(int result) {
    RequireUiThread("Dialog::EndDialog");
    // A modal run only records the result here; DoModal destroys the window after the loop, and a
    // second call before that replaces the result. A page is just hidden and the result dropped.
    if (modal_) {
        result_ = result;
        ended_ = true;
    } else if (IsCreated()) {
        Show(ShowCmd::Hide);
    }
}

bool Dialog::UpdateData(bool save) {
    RequireUiThread("Dialog::UpdateData");
    DataExchange dx(*this, save);
    DoDataExchange(dx);
    if (!dx.Failed()) return true;
    // The focus goes to the control whose exchange failed, so the user can correct it. Values
    // exchanged before the failure have already been stored.
    if (Window* control = FindControl(dx.FailedId())) control->SetFocus();
    return false;
}

int Dialog::GetDefaultButtonId() const {
    Window* button = FindOwn(*this, [](Window& w) {
        return w.GetKind() == Kind::PushButton && w.HasStyle(style::Default);
    });
    return button ? button->GetDlgCtrlID() : 0;
}

Window* Dialog::FindControl(int id) const {
    RequireUiThread("Dialog::FindControl");
    return FindOwn(*this, [id](Window& w) { return w.GetDlgCtrlID() == id; });
}

void Dialog::HandleEnter() {
    int id = GetDefaultButtonId();
    if (id == 0) id = IDOK;
    // A disabled default button swallows Enter. If no control has the id, the command is still
    // sent, so a dialog without an OK button can still reach OnOK.
    Window* control = FindControl(id);
    if (control && !control->IsEnabled()) return;
    SendCommand(id);
}

void Dialog::HandleEscape() {
    Window* control = FindControl(IDCANCEL);
    if (control && !control->IsEnabled()) return;
    SendCommand(IDCANCEL);
}

bool Dialog::OnInitDialog() {
    // Fills the controls from the members, so they must exist already. An override that skips this
    // must load them itself; both callers ignore the return value.
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // Failed validation keeps the dialog open.
    if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::PreTranslateKey(const KeyEvent&) { return false; }

void Dialog::OnUnhandledCommand(int id) {
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed()) return;
    Window* control = dx.GetDialog().FindControl(id);
    if (!control) return dx.Fail(id);
    if (dx.IsSaving())
        value = control->GetText();
    else
        control->SetText(value);
}

void DDX_Text(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    Window* control = dx.GetDialog().FindControl(id);
    if (!control) return dx.Fail(id);
    if (!dx.IsSaving()) return control->SetText(winport::Format("%d", value));
    // Parsed into a local so that the caller's value survives text that is not a number.
    int parsed = 0;
    if (!winport::ParseInt(control->GetText(), parsed)) return dx.Fail(id);
    value = parsed;
}

void DDX_Text(DataExchange& dx, int id, double& value) {
    if (dx.Failed()) return;
    Window* control = dx.GetDialog().FindControl(id);
    if (!control) return dx.Fail(id);
    // Fifteen digits show 0.1 as "0.1", but not every double survives the trip: 1.0/3 becomes
    // 0.333333333333333 and reads back slightly different.
    if (!dx.IsSaving()) return control->SetText(winport::Format("%.15g", value));
    double parsed = 0;
    if (!winport::ParseDouble(control->GetText(), parsed)) return dx.Fail(id);
    value = parsed;
}

void DDX_Check(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    Button* button = RequireButton(dx, id);
    if (!button) return;
    if (dx.IsSaving())
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Radio(DataExchange& dx, int firstId, int& value) {
    if (dx.Failed()) return;
    Button* first = RequireButton(dx, firstId);
    if (!first) return;
    // The value is an index counted from the start of the group, with -1 for none checked. It
    // equals the offset from firstId only if that radio begins the group.
    std::vector<Button*> group = first->RadioGroup();
    if (dx.IsSaving()) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->GetCheck()) {
                value = static_cast<int>(i);
                break;
            }
    } else {
        // Each radio is set, since SetCheck does not clear the others. In a group of three, value
        // 1 gives 0, 1, 0; -1 or a value past the end clears them all.
        for (size_t i = 0; i < group.size(); ++i) group[i]->SetCheck(static_cast<int>(i) == value);
    }
}

}  // namespace ui
