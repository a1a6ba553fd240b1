// CETCell: shown text, parsing and storing of one grid cell.

#include "calcframe/et_cell.h"

#include <cfloat>
#include <cmath>
#include <type_traits>
#include <utility>

#include <calcframe/typed_format.h>
#include <winport/encoding.h>
#include <winport/format.h>

namespace {

// Removes spaces and tabs only, so line breaks stay. A text of nothing but blanks becomes empty.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A limit at a float's or a double's largest magnitude bounds nothing a
// cell can hold: the range is open on that side.
bool IsBound(double bound) { return std::isfinite(bound) && std::fabs(bound) < FLT_MAX; }

// A bound as the tables write numbers: no exponent for the sizes a table
// holds, no trailing zeros.
std::string BoundText(double bound) { return winport::Format("%.10g", bound); }

}  // namespace

// Goes backwards so that, if a variable was recorded more than once, its oldest value is written
// last: 1 changed to 2 and then to 3 ends at 1, not at 2. The variables must still exist, because
// the slots hold their addresses.
void CETJournal::Restore() {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        std::visit([](auto& slot) { *slot.first = slot.second; }, *it);
    Stop();
}

// Both limits belong to the range. Parse compares them with the stored value, after the display
// factor has been divided out.
void CETCell::SetLimit(double low, double high) {
    low_ = low;
    high_ = high;
    limited_ = true;
}

void CETCell::SetTiShi(std::string_view text) { tip_ = std::string(text); }
void CETCell::SetTiShi_BMP(int bitmapId) { tipBitmap_ = bitmapId; }
void CETCell::SetTiShiTable(ui::TipTable table) { tipTable_ = std::move(table); }

// Replaces the earlier proposals. Blanks around an item are trimmed and empty items skipped: "C20,
// C25,,C30" gives three proposals.
void CETCell::SetSelectList(std::string_view list) {
    proposals_.clear();
    while (!list.empty()) {
        const auto comma = list.find(',');
        std::string item = Trimmed(list.substr(0, comma));
        if (!item.empty()) proposals_.push_back(std::move(item));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

void CETCell::SetState(int state) { state_ = state; }
void CETCell::SetTextColor(ui::Colour colour) { textColour_ = colour; }
void CETCell::SetBkColor(ui::Colour colour) { backColour_ = colour; }

void CETCell::SetButton(int on, int code) {
    button_ = on != 0;
    buttonCode_ = code;
}

void CETCell::SetDisplayFactor(double factor) {
    // Parse divides by the factor, so zero must not get in. A zero, infinite or NaN factor is
    // ignored and the former one stays.
    if (factor != 0 && std::isfinite(factor)) factor_ = factor;
}

void CETCell::AddReact(int kind, unsigned msg, ui::WPARAM wParam, ui::LPARAM lParam) {
    reactions_.push_back({kind, msg, wParam, lParam});
}

void CETCell::SetTextCheck(TextCheck check) { textCheck_ = std::move(check); }

bool CETCell::RefillsTable() const {
    for (const CETReact& r : reactions_)
        if (r.kind == 4) return true;
    return false;
}

// Reads the bound variable at each call, so a change made elsewhere shows the next time the text
// is asked for. The type and the pointer held in target_ must match, because std::get throws on
// another alternative.
std::string CETCell::Text() const {
    switch (type_) {
        case Type::Text:
            return text_;
        case Type::Int:
            return winport::Format("%d", *std::get<int*>(target_));
        case Type::Choice: {
            const int index = ChoiceIndex();
            // A variable that matches no choice shows as empty, not as some other choice's name.
            return index >= 0 ? items_[index] : std::string();
        }
        case Type::Double:
            return calcframe::FormatTyped(format_, *std::get<double*>(target_) * factor_);
        case Type::Float:
            return calcframe::FormatTyped(format_, static_cast<double>(*std::get<float*>(target_)) * factor_);
        case Type::Check: {
            const int v = *std::get<int*>(target_) != 0 ? 1 : 0;
            if (items_.size() == 2) return items_[v];
            return v ? "√" : "";
        }
        case Type::String:
            return *std::get<std::string*>(target_);
    }
    return {};
}

// The captions of a check count as choices only as a pair. Otherwise the proposals are returned,
// and GridSource reads an empty list as a plain edit field or tick box.
const std::vector<std::string>& CETCell::ChoiceTexts() const {
    if (type_ == Type::Choice || (type_ == Type::Check && items_.size() == 2)) return items_;
    return proposals_;
}

int CETCell::ChoiceIndex() const {
    if (type_ == Type::Choice) {
        const int v = *std::get<int*>(target_);
        // With the values {20, 25, 30}, a variable of 25 gives index 1 and one of 27 gives -1. Of
        // equal values the first wins.
        if (!itemValues_.empty()) {
            for (std::size_t i = 0; i < itemValues_.size(); ++i)
                if (itemValues_[i] == v) return static_cast<int>(i);
            return -1;
        }
        return v >= 0 && v < static_cast<int>(items_.size()) ? v : -1;
    }
    if (type_ == Type::Check && items_.size() == 2) return *std::get<int*>(target_) != 0 ? 1 : 0;
    // Proposals are compared with the shown text, so a number matches only if its format writes it
    // exactly like the proposal: a shown "0.30" does not match "0.3".
    const std::string shown = Text();
    for (std::size_t i = 0; i < proposals_.size(); ++i)
        if (proposals_[i] == shown) return static_cast<int>(i);
    return -1;
}

bool CETCell::IsChecked() const { return type_ == Type::Check && *std::get<int*>(target_) != 0; }

std::optional<std::pair<double, double>> CETCell::Limits() const {
    if (!limited_) return std::nullopt;
    return std::make_pair(low_, high_);
}

const void* CETCell::BoundAddress() const {
    // The visitor must return one type for each alternative, hence the explicit const void*. A
    // cell without a variable gives null.
    return std::visit(
        [](auto target) -> const void* {
            if constexpr (std::is_same_v<decltype(target), std::monostate>) return nullptr;
            else return target;
        },
        target_);
}

// An empty result means there is no range to state. A limit of 0 to FLT_MAX is open at the top and
// reads "允许范围(≥0)".
std::string CETCell::RangeText() const {
    if (!limited_ || (!IsBound(low_) && !IsBound(high_))) return {};
    if (IsBound(low_) && IsBound(high_)) return "允许范围[" + BoundText(low_) + ", " + BoundText(high_) + "]";
    if (IsBound(low_)) return "允许范围(≥" + BoundText(low_) + ")";
    return "允许范围(≤" + BoundText(high_) + ")";
}

// With limits 0 and 100, 100 passes and 100.5 does not. The reason is written only on refusal.
// Integer callers use the result just as yes or no and return their own int, since the value in
// here is a double.
std::optional<CETCell::Value> CETCell::Limited(double value, std::string& reason) const {
    if (limited_ && ((IsBound(low_) && value < low_) || (IsBound(high_) && value > high_))) {
        reason = "超出" + RangeText();
        return std::nullopt;
    }
    return Value(value);
}

// Numbers and choices are read from the trimmed text, strings from the input as typed, so a string
// keeps its outer blanks. Nothing is stored here; the result goes to Store.
std::optional<CETCell::Value> CETCell::Parse(std::string_view input, std::string& reason) const {
    const std::string text = Trimmed(input);
    switch (type_) {
        case Type::Text:
            reason = "只读单元格";
            return std::nullopt;
        case Type::Int: {
            int v = 0;
            if (!winport::ParseInt(text, v)) {
                reason = "不是整数: " + text;
                return std::nullopt;
            }
            if (!Limited(v, reason)) return std::nullopt;
            return Value(v);
        }
        case Type::Double:
        case Type::Float: {
            double shown = 0;
            if (!winport::ParseDouble(text, shown) || !std::isfinite(shown)) {
                reason = "不是数值: " + text;
                return std::nullopt;
            }
            // The reverse of the multiplication in Text(): with a factor of 1000, a typed "2500"
            // is stored as 2.5.
            const double stored = shown / factor_;
            // A float cannot hold a larger magnitude, so the value is refused before the cast
            // below.
            if (type_ == Type::Float && std::fabs(stored) > FLT_MAX) {
                reason = "数值过大: " + text;
                return std::nullopt;
            }
            // A float cell keeps the value rounded to float: compare that, so
            // single-precision limits (0.6f) accept their own decimal text.
            return Limited(type_ == Type::Float ? static_cast<double>(static_cast<float>(stored)) : stored, reason);
        }
        case Type::Choice:
        case Type::Check: {
            const std::vector<std::string>& texts = ChoiceTexts();
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (texts[i] == text) return ChoiceValue(static_cast<int>(i), reason);
            // "0" and "1" are accepted even if the check has captions. The captions are compared
            // first, so a caption that reads "0" or "1" takes precedence.
            if (type_ == Type::Check && (text == "0" || text == "1")) return Value(text == "1" ? 1 : 0);
            reason = "不是可选项: " + text;
            return std::nullopt;
        }
        case Type::String:
            // The length is counted in GBK bytes, where a Chinese character takes two: a limit of
            // 10 holds five of them.
            if (maxBytes_ > 0 && winport::GbkLength(input) > static_cast<std::size_t>(maxBytes_)) {
                reason = winport::Format("文字过长(最多%d字节)", maxBytes_);
                return std::nullopt;
            }
            if (textCheck_) {
                // The check may hand back a changed text, and that text is what gets stored.
                std::optional<std::string> checked = textCheck_(input, reason);
                if (!checked) return std::nullopt;
                return Value(std::move(*checked));
            }
            return Value(std::string(input));
    }
    return std::nullopt;
}

// With the values {20, 25, 30}, index 1 gives 25; without values it gives 1. The limits apply to
// that result, not to the index.
std::optional<CETCell::Value> CETCell::ChoiceValue(int index, std::string& reason) const {
    const std::vector<std::string>& texts = ChoiceTexts();
    if (index < 0 || index >= static_cast<int>(texts.size())) {
        reason = "选项超出范围";
        return std::nullopt;
    }
    if (type_ == Type::Choice) {
        const int v = itemValues_.empty() ? index : itemValues_[index];
        if (!Limited(v, reason)) return std::nullopt;
        return Value(v);
    }
    if (type_ == Type::Check) return Value(index);
    // This cannot go round in circles: Parse calls back here only for Choice and Check cells, and
    // both have returned above.
    return Parse(texts[index], reason);  // a proposal is entered as text
}

std::optional<CETCell::Value> CETCell::ToggledValue() const {
    if (type_ != Type::Check) return std::nullopt;
    // Any non-zero variable counts as ticked, so 5 toggles to 0.
    return Value(*std::get<int*>(target_) != 0 ? 0 : 1);
}

// The method is const because it changes the bound variable and not the cell. Without a variable
// it does nothing. A string variable needs a string value, or std::get throws; number variables
// take an int or a double.
void CETCell::Store(const Value& value, CETJournal& journal) const {
    std::visit(
        [&](auto variable) {
            using P = decltype(variable);
            if constexpr (!std::is_same_v<P, std::monostate>) {
                using T = std::remove_pointer_t<P>;
                // This must come before the write, or the journal would record the new value and
                // Restore could not bring the old one back.
                journal.Remember(variable);
                if constexpr (std::is_same_v<T, std::string>) {
                    *variable = std::get<std::string>(value);
                } else if (const int* i = std::get_if<int>(&value)) {
                    *variable = static_cast<T>(*i);
                } else {
                    *variable = static_cast<T>(std::get<double>(value));
                }
            }
        },
        target_);
}
