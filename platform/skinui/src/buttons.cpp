// Labels, buttons, options and edits.

#include <cstdlib>

#include "attributes.h"
#include "skinui/controls.h"
#include "skinui/paint_manager.h"

namespace skinui {

// ---- label ----

void CLabelUI::SetTextColor(ARGB colour) {
    // The label and button setters ask for a repaint only. The layouts place items by fixed sizes
    // and padding, not by text, font or images, so these values cannot move a control.
    textColor_ = colour;
    NeedUpdate();
}

void CLabelUI::SetFont(int index) {
    font_ = index;
    NeedUpdate();
}

void CLabelUI::SetTextStyle(unsigned style) {
    textStyle_ = style;
    NeedUpdate();
}

void CLabelUI::SetTextPadding(RECT rc) {
    textPadding_ = rc;
    NeedUpdate();
}

void CLabelUI::SetShowHtml(bool show) {
    showHtml_ = show;
    NeedUpdate();
}

// Gives the text as runs: parsed markup when showhtml is on, otherwise one run with default
// formatting, or no run at all for empty plain text.
std::vector<TextRun> CLabelUI::GetTextRuns() const {
    if (showHtml_) return ParseMarkup(GetText());
    if (GetText().empty()) return {};
    TextRun run;
    run.text = GetText();
    return {run};
}

void CLabelUI::SetAttribute(std::string_view name, std::string_view value) {
    const std::string v(value);
    if (name == "textcolor") SetTextColor(ParseColour(v));
    else if (name == "font") SetFont(std::atoi(v.c_str()));
    else if (name == "textpadding") SetTextPadding(ParseRect(v));
    else if (name == "showhtml") SetShowHtml(ParseBool(v));
    else if (name == "align" || name == "valign") {
        // Each word sets its own axis and keeps the other.
        unsigned style = textStyle_;
        size_t start = 0;
        // Walks the words between blanks or bars. "right|vcenter" gives "right" (end 5, next start
        // 6), then "vcenter"; two separators in a row give an empty word, which matches nothing.
        // Each word clears the other bits of its axis first: a button starts with DT_CENTER and
        // DT_VCENTER, and without the clearing align="right" would leave DT_CENTER set beside
        // DT_RIGHT.
        while (start < v.size()) {
            size_t end = v.find_first_of(" |", start);
            if (end == std::string::npos) end = v.size();
            const std::string word = v.substr(start, end - start);
            if (word == "left") style = (style & ~(DT_CENTER | DT_RIGHT)) | DT_LEFT;
            else if (word == "center") style = (style & ~(DT_CENTER | DT_RIGHT)) | DT_CENTER;
            else if (word == "right") style = (style & ~(DT_CENTER | DT_RIGHT)) | DT_RIGHT;
            else if (word == "top") style = (style & ~(DT_VCENTER | DT_BOTTOM)) | DT_TOP;
            else if (word == "vcenter") style = (style & ~(DT_VCENTER | DT_BOTTOM)) | DT_VCENTER;
            else if (word == "bottom") style = (style & ~(DT_VCENTER | DT_BOTTOM)) | DT_BOTTOM;
            start = end + 1;
        }
        SetTextStyle(style);
    } else {
        CControlUI::SetAttribute(name, value);
    }
}

// ---- button ----

CButtonUI::CButtonUI() { SetTextStyle(DT_CENTER | DT_VCENTER); }

void CButtonUI::SetNormalImage(std::string description) {
    normalImage_ = std::move(description);
    NeedUpdate();
}

void CButtonUI::SetHotImage(std::string description) {
    hotImage_ = std::move(description);
    NeedUpdate();
}

void CButtonUI::SetPushedImage(std::string description) {
    pushedImage_ = std::move(description);
    NeedUpdate();
}

void CButtonUI::SetForeImage(std::string description) {
    foreImage_ = std::move(description);
    NeedUpdate();
}

void CButtonUI::SetHotBkColor(ARGB colour) {
    hotBkColor_ = colour;
    NeedUpdate();
}

void CButtonUI::SetHotBkColor2(ARGB colour) {
    hotBkColor2_ = colour;
    NeedUpdate();
}

void CButtonUI::SetHotBorderColor(ARGB colour) {
    hotBorderColor_ = colour;
    NeedUpdate();
}

void CButtonUI::SetHotTextColor(ARGB colour) {
    hotTextColor_ = colour;
    NeedUpdate();
}

// Returns early when nothing changes, so repeated calls with the same state cause no repaint.
void CButtonUI::SetHot(bool hot) {
    if (hot_ == hot) return;
    hot_ = hot;
    NeedUpdate();
}

void CButtonUI::SetPushed(bool pushed) {
    if (pushed_ == pushed) return;
    pushed_ = pushed;
    NeedUpdate();
}

// Reports the click through the manager; a button not attached to one does nothing.
void CButtonUI::Activate() {
    if (manager_ != nullptr) manager_->SendNotify(this, "click");
}

void CButtonUI::SetAttribute(std::string_view name, std::string_view value) {
    const std::string v(value);
    if (name == "normalimage") SetNormalImage(v);
    else if (name == "hotimage") SetHotImage(v);
    else if (name == "pushedimage") SetPushedImage(v);
    else if (name == "foreimage") SetForeImage(v);
    else if (name == "hotbkcolor") SetHotBkColor(ParseColour(v));
    else if (name == "hotbkcolor2") SetHotBkColor2(ParseColour(v));
    else if (name == "hotbordercolor") SetHotBorderColor(ParseColour(v));
    else if (name == "hottextcolor") SetHotTextColor(ParseColour(v));
    else CLabelUI::SetAttribute(name, value);
}

// ---- option ----

void COptionUI::ClearGroup() {
    if (manager_ == nullptr || group_.empty() || manager_->GetRoot() == nullptr) return;
    // FindControl serves as a walk over the whole window here: the matcher returns false each
    // time, so the search never stops early. The other options are cleared directly and not
    // through Selected(false), so they send no "selectchanged" of their own.
    manager_->GetRoot()->FindControl([this](CControlUI& c) {
        if (&c == this) return false;
        if (auto* other = dynamic_cast<COptionUI*>(&c); other && other->group_ == group_ && other->selected_) {
            other->selected_ = false;
            other->NeedUpdate();
        }
        return false;
    });
}

// The notification goes out last, when the rest of the group is already cleared, so a handler sees
// the final state. Setting the state an option already has sends nothing.
void COptionUI::Selected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    if (selected_) ClearGroup();
    NeedUpdate();
    if (manager_ != nullptr) manager_->SendNotify(this, "selectchanged");
}

// An option that is already selected takes over the selection of the group it enters.
void COptionUI::SetGroup(std::string group) {
    group_ = std::move(group);
    if (selected_) ClearGroup();
}

void COptionUI::SetSelectedImage(std::string description) {
    selectedImage_ = std::move(description);
    NeedUpdate();
}

void COptionUI::SetSelectedBorderColor(ARGB colour) {
    selectedBorderColor_ = colour;
    NeedUpdate();
}

void COptionUI::SetSelectedBkColor(ARGB colour) {
    selectedBkColor_ = colour;
    NeedUpdate();
}

// Without a group a click toggles the option; in a group it can only select, so clicking never
// leaves the group empty. With A selected, a click on B clears A silently and sends
// "selectchanged", then "click", from B; a second click on B sends only "click".
void COptionUI::Activate() {
    if (group_.empty()) Selected(!selected_);
    else Selected(true);
    CButtonUI::Activate();
}

// The base call comes first because ClearGroup works through manager_. If a container that joins a
// live tree brings several selected options of one group, the first one reached clears the rest
// and stays selected.
void COptionUI::SetManager(CPaintManagerUI* manager, CControlUI* parent) {
    CButtonUI::SetManager(manager, parent);
    // A selected option joining a window takes the selection of its group.
    if (selected_ && manager != nullptr && manager->GetRoot() != nullptr) ClearGroup();
}

void COptionUI::SetAttribute(std::string_view name, std::string_view value) {
    const std::string v(value);
    if (name == "group") SetGroup(v);
    else if (name == "selected") Selected(ParseBool(v));
    else if (name == "selectedimage") SetSelectedImage(v);
    else if (name == "selectedbordercolor") SetSelectedBorderColor(ParseColour(v));
    else if (name == "selectedbkcolor") SetSelectedBkColor(ParseColour(v));
    else CButtonUI::SetAttribute(name, value);
}

// ---- edit ----

CEditUI::CEditUI() { SetTextPadding({4, 0, 4, 0}); }

// Names not known here go to the label, so a textpadding attribute replaces the 4 at left and
// right that the constructor sets.
void CEditUI::SetAttribute(std::string_view name, std::string_view value) {
    const std::string v(value);
    if (name == "maxchar") SetMaxChar(std::atoi(v.c_str()));
    else if (name == "readonly") SetReadOnly(ParseBool(v));
    else CLabelUI::SetAttribute(name, value);
}

}  // namespace skinui
