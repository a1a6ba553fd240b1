#pragma once
// The standard controls. Setters are programmatic and never notify the
// parent; user actions (ui::UserInput) change the same state and then
// notify. Indexes count from 0; -1 means none.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window.h"

#include "ui_export.h"

namespace ui {

// Static text, or an image by name when one is set.
class UI_EXPORT Static : public Window {
public:
    Static() : Window(Kind::Static) {}
    void SetImage(std::string_view imageName);
    const std::string& GetImage() const { return image_; }

private:
    std::string image_;
};

// Push button, check box, radio button or group box. A radio group starts
// at a control with style::Group and runs to the next one in creation
// order; a click on a radio clears the rest of its group only.
class UI_EXPORT Button : public Window {
public:
    explicit Button(Kind kind = Kind::PushButton);
    // 0 unchecked, 1 checked.
    int GetCheck() const;
    void SetCheck(int check);
    // Push buttons and statics may show an image by name instead of text.
    void SetImage(std::string_view imageName);
    const std::string& GetImage() const { return image_; }
    bool IsDefault() const { return HasStyle(style::Default); }
    // The radio buttons of this radio's group, in creation order.
    std::vector<Button*> RadioGroup() const;

private:
    int check_ = 0;
    std::string image_;
};

// Single- or multi-line edit; the text is the window text.
class UI_EXPORT Edit : public Window {
public:
    Edit() : Window(Kind::Edit) {}
    bool IsReadOnly() const { return HasStyle(style::ReadOnly); }
    void SetReadOnly(bool readOnly);
};

// Drop list, or editable drop-down (style::Editable) whose window text is
// the edit text. Selecting an item makes its text the window text.
class UI_EXPORT ComboBox : public Window {
public:
    ComboBox() : Window(Kind::ComboBox) {}
    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);  // -1 appends
    int DeleteString(int index);                          // count left, or -1
    void ResetContent();
    int GetCount() const { return static_cast<int>(items_.size()); }
    std::string GetLBText(int index) const;
    bool SetItemData(int index, std::intptr_t data);
    std::intptr_t GetItemData(int index) const;           // 0 when out of range
    int GetCurSel() const { return selection_; }
    // Returns the new selection, or -1 when the index is out of range (the
    // selection is then cleared).
    int SetCurSel(int index);
    int FindStringExact(std::string_view text) const;
    bool IsEditable() const { return HasStyle(style::Editable); }

private:
    struct Item {
        std::string text;
        std::intptr_t data = 0;
    };
    std::vector<Item> items_;
    int selection_ = -1;
};

// Report list with columns (title, width in pixels), an optional header
// (style::NoHeader hides it), grid lines (style::GridLines) and single
// full-row selection. A header-less list created without columns gets one
// column as wide as the control: a list box.
class UI_EXPORT ListView : public Window {
public:
    ListView() : Window(Kind::ListView) {}

    struct Column {
        std::string title;
        int width = 0;
    };
    int InsertColumn(int index, std::string_view title, int width);  // -1 appends
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    const Column& GetColumn(int index) const { return columns_.at(index); }
    bool SetColumnWidth(int index, int width);

    int InsertItem(int row, std::string_view text);   // -1 appends; the row index
    int AddString(std::string_view text) { return InsertItem(-1, text); }
    bool SetItemText(int row, int column, std::string_view text);
    std::string GetItemText(int row, int column) const;
    bool DeleteItem(int row);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(rows_.size()); }
    bool SetItemData(int row, std::intptr_t data);
    std::intptr_t GetItemData(int row) const;
    int GetSelectedRow() const { return selection_; }
    // Programmatic selection (-1 clears); false when out of range.
    bool SetSelectedRow(int row);

protected:
    void OnCreated() override;

private:
    struct Row {
        std::vector<std::string> cells;
        std::intptr_t data = 0;
    };
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    int selection_ = -1;
};

// Tab strip. Its client area is the whole control; pages are ordinary
// children that page code places, shows and hides.
class UI_EXPORT TabControl : public Window {
public:
    TabControl() : Window(Kind::TabControl) {}
    int InsertItem(int index, std::string_view text);   // -1 appends; the index
    bool DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    std::string GetItemText(int index) const;
    int GetCurSel() const { return selection_; }
    // Returns the previous selection; out of range clears it.
    int SetCurSel(int index);
    // Returns the previous minimum width in pixels.
    int SetMinTabWidth(int width);
    int GetMinTabWidth() const { return minTabWidth_; }

private:
    std::vector<std::string> items_;
    int selection_ = -1;
    int minTabWidth_ = 0;
};

// Progress bar. Range, position, step and the bar text are safe from any
// thread: setters only store the state; the view is refreshed by one
// coalesced posted notice (or at once by RedrawNow on the UI thread). The
// position is not clamped to the range.
class UI_EXPORT ProgressBar : public Window {
public:
    ProgressBar() : Window(Kind::ProgressBar) {}

    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Each returns the previous position.
    int SetPos(int pos);
    int OffsetPos(int delta);
    int StepIt();
    int GetPos() const;
    // Returns the previous step.
    int SetStep(int step);
    int GetStep() const;
    // Text drawn on the bar; empty: the percentage.
    void SetBarText(std::string_view text);
    std::string GetBarText() const;

private:
    int Store(int pos);   // under the lock; returns the old position
    void RequestRefresh();

    mutable std::mutex mutex_;
    int lower_ = 0;
    int upper_ = 100;
    int pos_ = 0;
    int step_ = 10;
    std::string barText_;
    std::atomic<bool> refreshPending_{false};
};

// Scroll bar that reports line up and line down (Notify::Scroll).
class ScrollBar : public Window {
public:
    ScrollBar() : Window(Kind::ScrollBar) {}
    bool IsVertical() const { return HasStyle(style::Vertical); }
};

// Rich text view: plain text, or HTML whose <img src="name"> images are
// registered with ui::RegisterImage. The selection is a range of the plain
// text in bytes; editing (Clear, ReplaceSelection) works on the plain text,
// so HTML content becomes its plain text first.
class UI_EXPORT RichText : public Window {
public:
    RichText() : Window(Kind::RichText) {}

    void SetPlainText(std::string_view text);
    void SetHtml(std::string_view html);
    bool IsHtml() const { return html_; }
    // The HTML source, or the plain text.
    const std::string& GetContent() const { return content_; }
    // The text without markup (HTML: tags dropped, <br> and block ends as
    // line breaks, the basic entities decoded).
    std::string GetPlainText() const;

    bool IsReadOnly() const { return HasStyle(style::ReadOnly); }
    void SetReadOnly(bool readOnly);

    // -1 for `end` means the end of the text.
    void SetSelection(int start, int end);
    void GetSelection(int& start, int& end) const;
    void SelectAll();
    // Removes the selected text.
    void Clear();
    void ReplaceSelection(std::string_view text);

private:
    void MakePlain();

    std::string content_;
    bool html_ = false;
    int selStart_ = 0;
    int selEnd_ = 0;
};

}  // namespace ui
