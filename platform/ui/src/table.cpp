// ui::TableView and the defaults of ui::TableSource.

#include "ui/table.h"

#include "runtime.h"

namespace ui {

std::optional<Colour> TableSource::TextColour(int, int) const { return std::nullopt; }
std::optional<Colour> TableSource::BackColour(int, int) const { return std::nullopt; }
std::string TableSource::TipText(int, int) const { return {}; }
std::string TableSource::TipImage(int, int) const { return {}; }
// With this empty list, UserInput::TableChoose refuses each index, so a source with choice cells
// has to override it along with Choose.
std::vector<std::string> TableSource::ChoiceTexts(int, int) const { return {}; }
TipTable TableSource::TipTableAt(int, int) const { return {}; }
std::vector<std::string> TableSource::ChoiceImages(int, int) const { return {}; }
// No real choice has this value, since indexes start at 0.
int TableSource::ChoiceIndex(int, int) const { return -1; }
bool TableSource::IsChecked(int, int) const { return false; }
// UserInput hands this false back to its caller, so an action the source does not implement counts
// as not done.
bool TableSource::Choose(int, int, int) { return false; }
bool TableSource::Toggle(int, int) { return false; }
bool TableSource::Press(int, int) { return false; }
void TableSource::Select(int, int) {}
// An empty menu makes UserInput::TableRowMenu refuse whatever command it is given.
std::vector<MenuItem> TableSource::RowMenu(int) const { return {}; }
void TableSource::RunRowMenu(int, int) {}
bool TableSource::EditPosition(int&, int&) const { return false; }

// The pointer is stored before the notification, so whoever reacts to it already sees the new
// source. Shape is announced because the new source may have other row and column counts.
void TableView::SetSource(TableSource* source) {
    detail::RequireUiThread("TableView::SetSource");
    source_ = source;
    NotifyChanged(Change::Shape);
}

void TableView::ContentChanged() {
    detail::RequireUiThread("TableView::ContentChanged");
    NotifyChanged(Change::Content);
}

void TableView::ShapeChanged() {
    detail::RequireUiThread("TableView::ShapeChanged");
    NotifyChanged(Change::Shape);
}

}  // namespace ui
