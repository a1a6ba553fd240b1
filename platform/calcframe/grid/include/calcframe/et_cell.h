#pragma once
// CETCell: one cell of an easy table. A cell shows a fixed text or a
// variable of the caller, bound by pointer and edited in place. The table
// (CEasyTableWnd) creates the cells; callers adjust them through the
// setters right after adding them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <ui/table.h>
#include <ui/types.h>

#include "calcframe_export.h"

// A reaction registered on a cell or a table. Kind 4 refills the table after
// a change; kind 5 sends `msg` with (wParam, lParam) to the table's owner.
struct CETReact {
    int kind = 0;
    unsigned msg = 0;
    ui::WPARAM wParam = 0;
    ui::LPARAM lParam = 0;
};

// Old values of variables a table wrote, so a cancelled form can put them
// back (see CEasyTableWnd::DoInput).
class CETJournal {
public:
    using Slot = std::variant<std::pair<int*, int>, std::pair<double*, double>, std::pair<float*, float>,
                              std::pair<std::string*, std::string>>;
    void Start() { active_ = true; slots_.clear(); }
    void Stop() { active_ = false; slots_.clear(); }
    bool IsActive() const { return active_; }
    // Records the variable's value before its first write while active.
    template <class T>
    void Remember(T* variable);
    // Puts every recorded variable back and stops.
    void Restore();

private:
    bool active_ = false;
    std::vector<Slot> slots_;
};

class CALCFRAME_EXPORT CETCell {
public:
    enum class Type {
        Text,     // fixed text (AddText)
        Int,      // integer edit
        Choice,   // drop list: index, or the number of the chosen value text
        Double,
        Float,
        Check,    // check box, or a two-way choice with two captions
        String,   // AddChar (byte-bounded), AddCString, AddCStringEx
    };
    using Value = std::variant<int, double, std::string>;
    // Checks an entered text of a text cell: the text to store, or nothing
    // with the reason when it is refused.
    using TextCheck = std::function<std::optional<std::string>(std::string_view text, std::string& reason)>;

    CETCell(int row, int column) : row_(row), column_(column) {}

    // Accepted range of the stored value; DBL_MAX (either sign) is no bound.
    void SetLimit(double low, double high);
    void SetTiShi(std::string_view text);
    // A prompt picture by resource id (ui image "bmp<id>").
    void SetTiShi_BMP(int bitmapId);
    // A small table shown in the prompt below its text.
    void SetTiShiTable(ui::TipTable table);
    // Proposed values, comma-separated ("a,b" or "a, b").
    void SetSelectList(std::string_view list);
    // 1 editable (default), 2 read-only, 0 inactive.
    void SetState(int state);
    void SetTextColor(ui::Colour colour);
    void SetBkColor(ui::Colour colour);
    // on = 1 gives the cell a button whose press sends 0x1617 with `code`.
    void SetButton(int on, int code);
    // Shown value = stored value × factor (double and float cells).
    void SetDisplayFactor(double factor);
    void AddReact(int kind, unsigned msg, ui::WPARAM wParam, ui::LPARAM lParam);
    // Text cells: entered texts pass the check, after the length limit.
    void SetTextCheck(TextCheck check);

    int Row() const { return row_; }
    int Column() const { return column_; }
    Type GetType() const { return type_; }
    int GetState() const { return state_; }
    bool HasButton() const { return button_; }
    int ButtonCode() const { return buttonCode_; }
    const std::string& TipText() const { return tip_; }
    int TipBitmap() const { return tipBitmap_; }
    const ui::TipTable& TipTableData() const { return tipTable_; }
    // Picture ids of the drop-list items (AddInt's bitmapIds), or empty.
    const std::vector<int>& ChoiceBitmaps() const { return itemBitmaps_; }
    std::optional<ui::Colour> TextColour() const { return textColour_; }
    std::optional<ui::Colour> BackColour() const { return backColour_; }
    const std::vector<CETReact>& Reactions() const { return reactions_; }
    bool RefillsTable() const;

    // Display format of double and float cells.
    const std::string& Format() const { return format_; }
    // The accepted range, when one was set.
    std::optional<std::pair<double, double>> Limits() const;
    // "允许范围[low, high]" (or one bound alone); empty without limits.
    std::string RangeText() const;
    // Address of the bound variable (null for text cells).
    const void* BoundAddress() const;

    // The text the cell shows.
    std::string Text() const;
    // Item texts of a drop list or two-way check, else the proposals.
    const std::vector<std::string>& ChoiceTexts() const;
    // Index of the shown value among ChoiceTexts(), or -1.
    int ChoiceIndex() const;
    // Whether a check cell's variable is set (false for other cells).
    bool IsChecked() const;
    // Whether the cell holds a variable the user may change.
    bool IsValueCell() const { return type_ != Type::Text; }

    // Parses an entered text into the value to store; nothing when it is
    // refused, with the reason.
    std::optional<Value> Parse(std::string_view text, std::string& reason) const;
    // The value of choice item `index`; nothing when out of range.
    std::optional<Value> ChoiceValue(int index, std::string& reason) const;
    // The value a toggle stores (check cells).
    std::optional<Value> ToggledValue() const;
    // Writes the value into the bound variable (recorded in the journal).
    void Store(const Value& value, CETJournal& journal) const;

private:
    friend class CEasyTableWnd;
    using Target = std::variant<std::monostate, int*, double*, float*, std::string*>;

    std::optional<Value> Limited(double value, std::string& reason) const;

    int row_;
    int column_;
    Type type_ = Type::Text;
    Target target_;
    std::string text_;                  // Text cells
    std::string format_ = "%g";         // Double and Float cells
    std::vector<std::string> items_;    // Choice items or check captions
    std::vector<int> itemValues_;       // numbers of the value texts
    std::vector<int> itemBitmaps_;      // pictures of the choice items
    ui::TipTable tipTable_;
    std::vector<std::string> proposals_;
    TextCheck textCheck_;               // String cells
    int maxBytes_ = 0;                  // String cells; 0: no limit
    double low_ = 0;
    double high_ = 0;
    bool limited_ = false;
    double factor_ = 1.0;
    int state_ = 1;
    bool button_ = false;
    int buttonCode_ = 0;
    std::string tip_;
    int tipBitmap_ = 0;
    std::optional<ui::Colour> textColour_;
    std::optional<ui::Colour> backColour_;
    std::vector<CETReact> reactions_;
};

template <class T>
void CETJournal::Remember(T* variable) {
    if (!active_ || !variable) return;
    for (const Slot& slot : slots_)
        if (auto* p = std::get_if<std::pair<T*, T>>(&slot); p && p->first == variable) return;
    slots_.emplace_back(std::pair<T*, T>(variable, *variable));
}
