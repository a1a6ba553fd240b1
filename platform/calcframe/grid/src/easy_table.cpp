// CEasyTableWnd: filling, cells, table settings and the edit protocol.

#include "calcframe/easy_table.h"

#include <algorithm>

#include <calcframe/markup.h>
#include <calcframe/messages.h>
#include <ui/messages.h>
#include <winport/format.h>

#include "grid_source.h"

namespace {

constexpr int kRefusedValueCode = 101;  // a value text a cell refuses

// A null array gives an empty list and a null entry an empty text, so the indexes still match the
// caller's. The array must hold at least n entries.
std::vector<std::string> Texts(const char* const* texts, int n) {
    std::vector<std::string> out;
    if (!texts) return out;
    for (int i = 0; i < n; ++i) out.emplace_back(texts[i] ? texts[i] : "");
    return out;
}

// The first integer written in a text ("C30" → 30), or 0.
int NumberIn(const std::string& text) {
    const auto digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return 0;
    // A minus counts only when it stands directly before the first digit: "-5" gives -5, while
    // "C30" gives 30.
    const bool negative = digit > 0 && text[digit - 1] == '-';
    const int value = winport::Atoi(std::string_view(text).substr(digit));
    return negative ? -value : value;
}

}  // namespace

// GridSource only keeps the reference while it is being built, so it may be handed *this before
// this constructor has finished.
CEasyTableWnd::CEasyTableWnd() : m_source(std::make_unique<calcframe::GridSource>(*this)) {
    SetSource(m_source.get());
    OnMessage(ui::kMsgNextEditPos, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        MoveEdit();
        return 0;
    });
}

// The window is destroyed while the cells and the source still exist. The base is then made to
// forget the source, because m_source dies before the base class does and the base would be left
// with a pointer to a deleted object.
CEasyTableWnd::~CEasyTableWnd() {
    if (IsCreated()) Destroy();
    SetSource(nullptr);
}

// --- Fill ------------------------------------------------------------------

void CEasyTableWnd::ClearEasyTable() {
    // Titles, table reactions and row states go together with the cells, so a refill has to supply
    // all of them again; the column positions and the shown order stay. CETCell pointers handed
    // out earlier are invalid afterwards.
    m_cells.clear();
    m_titles.clear();
    m_reactions.clear();
    m_hangState.clear();
    Repaint(true);
}

// Works in place on a list ended by -1. The first entry is the left edge and stays as it is: {0,
// 60, 80, -1} becomes {0, 60, 140, -1}. A second run over the same array would add everything up
// again.
void CEasyTableWnd::LieWid2LiePos(int* widths) {
    if (!widths || widths[0] == -1) return;
    for (int i = 1; widths[i] != -1; ++i) widths[i] += widths[i - 1];
}

// The positions have to be read before the titles, because ColumnCount() decides how many title
// pointers Texts takes. The null passed on makes the other overload keep them. Null positions
// given here leave the table without columns.
void CEasyTableWnd::IniEasyTable(int, int, const int* positions, const char* const* titles) {
    m_positions.clear();
    for (int i = 0; positions && positions[i] != -1; ++i) m_positions.push_back(positions[i]);
    IniEasyTable(0, 0, nullptr, Texts(titles, ColumnCount()));
}

// Null positions keep the present columns, so the titles can be replaced alone.
void CEasyTableWnd::IniEasyTable(int, int, const int* positions, const std::vector<std::string>& titles) {
    if (positions) {
        m_positions.clear();
        for (int i = 0; positions[i] != -1; ++i) m_positions.push_back(positions[i]);
    }
    m_titles = titles;
    // Missing titles are filled up with empty ones and surplus ones cut off. An empty list stays
    // empty instead of becoming a row of blank titles.
    m_titles.resize(titles.empty() ? 0 : ColumnCount());
    Repaint(true);
}

// Columns count from 1 and are checked against the present positions, so those must be set first.
// With three columns, {3, 0, 5, 1} is reduced to {3, 1}. GridSource takes an empty list as the
// table's own order.
void CEasyTableWnd::ReSetLieXu(std::vector<int> columns) {
    std::erase_if(columns, [&](int c) { return c < 1 || c > ColumnCount(); });
    m_shownColumns = std::move(columns);
    Repaint(true);
}

// The positions are column edges, one more than there are columns: {0, 60, 140} makes two columns,
// 60 and 80 wide.
int CEasyTableWnd::ColumnCount() const { return m_positions.empty() ? 0 : static_cast<int>(m_positions.size()) - 1; }

int CEasyTableWnd::ColumnWidth(int column) const {
    if (column < 1 || column > ColumnCount()) return 0;
    return m_positions[column] - m_positions[column - 1];
}

std::string CEasyTableWnd::ColumnTitle(int column) const {
    return column >= 1 && column <= static_cast<int>(m_titles.size()) ? m_titles[column - 1] : std::string();
}

// The title with the most line breaks sets the height for the whole title row. m_nTitleHeight is
// only a minimum: it gives way when the lines and their padding need more.
int CEasyTableWnd::ShownTitleHeight() const {
    if (!HasTitles()) return 0;
    std::size_t lines = 1;
    for (const std::string& title : m_titles)
        lines = std::max(lines, static_cast<std::size_t>(std::count(title.begin(), title.end(), '\n')) + 1);
    return std::max(m_nTitleHeight, static_cast<int>(lines) * kTitleLinePixels + kTitlePaddingPixels);
}

ui::Size CEasyTableWnd::TableArea() const {
    // The last edge serves as the table's width, and the height counts m_nHangNum rows whether or
    // not they have cells.
    const int width = (m_positions.empty() ? 0 : m_positions.back()) + 2;
    const int height = m_nHangNum * m_nHangHeight + ShownTitleHeight() + 4;
    return {width, height};
}

// --- Cells -----------------------------------------------------------------

CETCell* CEasyTableWnd::NewCell(int row, int column) {
    // Filling a place twice destroys the cell that was there, so an earlier pointer to it must no
    // longer be used. The map owns the cell; the caller gets a plain pointer for further settings.
    auto& slot = m_cells[{row, column}];
    slot = std::make_unique<CETCell>(row, column);
    Repaint();
    return slot.get();
}

CETCell* CEasyTableWnd::AddFixedText(int row, int column, std::string text) {
    CETCell* cell = NewCell(row, column);
    cell->text_ = std::move(text);
    return cell;
}

// Without a variable the place becomes an empty fixed text, so the caller still gets a cell to set
// up. Without names the cell is a plain integer. With names it is a choice that stores the index,
// unless valueTexts are given: {"C30", "C40"} makes the second choice store 40. The variable is
// kept by address and must outlive the cell.
CETCell* CEasyTableWnd::AddInt(int row, int column, int* value, int n, const char* const* names,
                               const int* bitmapIds, const char* const* valueTexts, int) {
    if (!value) return AddFixedText(row, column, {});
    CETCell* cell = NewCell(row, column);
    cell->target_ = value;
    if (n <= 0 || !names) {
        cell->type_ = CETCell::Type::Int;
        return cell;
    }
    cell->type_ = CETCell::Type::Choice;
    cell->items_ = Texts(names, n);
    if (bitmapIds) cell->itemBitmaps_.assign(bitmapIds, bitmapIds + n);
    for (const std::string& text : Texts(valueTexts, n)) cell->itemValues_.push_back(NumberIn(text));
    return cell;
}

// The texts are proposals, not the only values allowed: CETCell::Parse takes any other number
// within the limits too.
CETCell* CEasyTableWnd::AddDouble(int row, int column, double* value, std::string_view format, int n,
                                  const char* const* texts, int) {
    if (!value) return AddFixedText(row, column, {});
    CETCell* cell = NewCell(row, column);
    cell->type_ = CETCell::Type::Double;
    cell->target_ = value;
    cell->format_ = std::string(format);
    cell->proposals_ = Texts(texts, n);
    return cell;
}

CETCell* CEasyTableWnd::AddFloat(int row, int column, float* value, std::string_view format, int n,
                                 const char* const* texts, int) {
    if (!value) return AddFixedText(row, column, {});
    CETCell* cell = NewCell(row, column);
    cell->type_ = CETCell::Type::Float;
    cell->target_ = value;
    cell->format_ = std::string(format);
    cell->proposals_ = Texts(texts, n);
    return cell;
}

// Captions, if given, must be two: the first stands for 0, the second for any other value. Without
// them the cell is a plain tick box.
CETCell* CEasyTableWnd::AddCheck(int row, int column, int* value, const char* const* captions) {
    if (!value) return AddFixedText(row, column, {});
    CETCell* cell = NewCell(row, column);
    cell->type_ = CETCell::Type::Check;
    cell->target_ = value;
    cell->items_ = Texts(captions, 2);
    return cell;
}

// CETCell::Parse takes a length of 0 as no limit, and a negative one is turned into that.
CETCell* CEasyTableWnd::AddChar(int row, int column, std::string* value, int maxBytes) {
    CETCell* cell = AddCString(row, column, value);
    cell->maxBytes_ = std::max(0, maxBytes);
    return cell;
}

CETCell* CEasyTableWnd::AddCString(int row, int column, std::string* value) {
    if (!value) return AddFixedText(row, column, {});
    CETCell* cell = NewCell(row, column);
    cell->type_ = CETCell::Type::String;
    cell->target_ = value;
    return cell;
}

CETCell* CEasyTableWnd::AddCStringEx(int row, int column, std::string* value, std::string_view list) {
    CETCell* cell = AddCString(row, column, value);
    cell->SetSelectList(list);
    return cell;
}

CETCell* CEasyTableWnd::GetCell(int row, int column) const {
    auto it = m_cells.find({row, column});
    return it == m_cells.end() ? nullptr : it->second.get();
}

// --- Table settings --------------------------------------------------------

void CEasyTableWnd::AddReact(int kind, unsigned msg, ui::WPARAM wParam, ui::LPARAM lParam) {
    // After an edit, kind 4 asks for a refill and kind 5 for a message to the owner.
    // RunTableReactions acts on no other kind.
    m_reactions.push_back({kind, msg, wParam, lParam});
}

void CEasyTableWnd::SetTableState(int state) {
    m_nTableState = state;
    Repaint();
}

void CEasyTableWnd::SetHangState(int row, int state) {
    m_hangState[row] = state;
    Repaint();
}

std::string CEasyTableWnd::GetHangLieString(int row, int column) {
    const CETCell* cell = GetCell(row, column);
    return cell ? cell->Text() : std::string();
}

void CEasyTableWnd::SetIfInvalidate(int on) {
    CTableWnd::SetIfInvalidate(on);
    Repaint(true);
}

void CEasyTableWnd::InvalidateHang(int) { Repaint(); }

// m_nHangNum is read after the refill, so a row count changed by ReSetCellData is already taken
// into account. The current row falls back to the last one left. An edit position below it is
// reset to 0, which GridSource::EditPosition reports as none.
void CEasyTableWnd::UpdateAfterDeleteHang() {
    UpdateTable();
    m_nCurHang = std::min(m_nCurHang, m_nHangNum);
    if (m_nEditHang > m_nHangNum) m_nEditHang = m_nEditLie = 0;
}

// A result of 0 from ReSetCellData discards whatever it had filled in so far. The base version
// returns 0, so a table that does not override it is empty after this call.
void CEasyTableWnd::UpdateTable() {
    ClearEasyTable();
    if (ReSetCellData() == 0) ClearEasyTable();
    Repaint(true);
}

// The positions are reset before the refill, so ReSetCellData may set new ones without losing them
// here.
void CEasyTableWnd::ResetData() {
    m_nCurHang = 0;
    m_nEditHang = m_nEditLie = 0;
    UpdateTable();
}

// Table, cell and row must all agree: table state 1, cell state 1 and a row state other than 2,
// where a row without an entry does not object. A fixed text passes if it carries a button, which
// is why CommitText and Choose test IsValueCell as well.
bool CEasyTableWnd::IsCellEditable(int row, int column) const {
    const CETCell* cell = GetCell(row, column);
    if (!cell || m_nTableState != 1 || cell->GetState() != 1) return false;
    if (auto it = m_hangState.find(row); it != m_hangState.end() && it->second == 2) return false;
    return cell->IsValueCell() || cell->HasButton();
}

// Walks the cells by row and then by column and takes the first fitting place after the given one:
// from (2, 3) it tries (2, 4) before (3, 1), and from (0, 0) it starts with the first cell. The
// columns are the table's own, not the view's order. If nothing is found, row and column keep
// their values.
bool CEasyTableWnd::GetNextEditPos(int& row, int& column) const {
    for (const auto& [place, cell] : m_cells) {
        if (place <= std::make_pair(row, column)) continue;
        // Later cells can only lie further down, so the walk ends at the first one beyond the last
        // row.
        if (place.first > m_nHangNum) break;
        if (cell->IsValueCell() && IsCellEditable(place.first, place.second)) {
            row = place.first;
            column = place.second;
            return true;
        }
    }
    return false;
}

// When no further place exists the position stays where it is; it does not wrap round to the top.
void CEasyTableWnd::MoveEdit() {
    int row = m_nEditHang, column = m_nEditLie;
    if (GetNextEditPos(row, column)) {
        m_nEditHang = row;
        m_nEditLie = column;
        Repaint();
    }
}

void CEasyTableWnd::MoveEdit(int row, int column) {
    m_nEditHang = row;
    m_nEditLie = column;
    Repaint();
}

// --- Edit protocol -----------------------------------------------------------

std::string CEasyTableWnd::CellCaption(int row, int column) const {
    // Titles are written in the tables' notation: a message shows them in
    // plain words. Under a column title the row is named by its leading
    // fixed text (the usual row title). An untitled column holds the value
    // of a label/value pair, and the nearest fixed text on its left is its
    // label: several pairs share a row, so the leading text may name another
    // field. Else the row's number; the column by its title, else by its
    // number.
    std::string columnName = calcframe::markup::ShownText(ColumnTitle(column));
    std::replace(columnName.begin(), columnName.end(), '\n', ' ');
    std::string rowName;
    if (columnName.empty()) {
        // Value cells, empty places and blank texts are passed over. With "b", a value, "h" and a
        // value in an untitled row, column 4 is named "h / 第4列".
        for (int left = column - 1; left >= 1 && rowName.empty(); --left) {
            const CETCell* cell = GetCell(row, left);
            if (cell && !cell->IsValueCell()) rowName = calcframe::markup::ShownText(cell->Text());
        }
    } else if (const CETCell* lead = column > 1 ? GetCell(row, 1) : nullptr; lead && !lead->IsValueCell()) {
        rowName = calcframe::markup::ShownText(lead->Text());
    }
    if (rowName.empty()) rowName = winport::Format("第%d行", row);
    if (columnName.empty()) columnName = winport::Format("第%d列", column);
    return rowName + " / " + columnName;
}

std::string CEasyTableWnd::RefusalText(int row, int column, const CETCell& cell, const std::string& reason,
                                       const std::string& typed) const {
    // In a number cell limited to 0 and 100, "150" is refused with a reason that already contains
    // the range, so nothing is added. For "abc" the reason only says that it is no number, and the
    // range follows in brackets.
    std::string text = CellCaption(row, column) + ": " + reason;
    // A range refusal states the range itself; any other states it here.
    if (const std::string range = cell.RangeText(); !range.empty() && reason.find(range) == std::string::npos)
        text += " (" + range + ")";
    return text + "; 输入的值: \"" + typed + "\"";
}

// Returns false so that an entry point can record its reason and fail in one statement.
bool CEasyTableWnd::Refuse(std::string reason) {
    m_strRefusal = std::move(reason);
    return false;
}

// Parse decides without changing anything, so a refused text leaves the variable, the journal and
// the edit position as they were.
bool CEasyTableWnd::CommitText(int row, int column, const std::string& text) {
    const CETCell* cell = GetCell(row, column);
    if (!cell || !cell->IsValueCell() || !IsCellEditable(row, column)) return Refuse("单元格不可编辑");
    std::string reason;
    std::optional<CETCell::Value> value = cell->Parse(text, reason);
    if (!value) {
        // Said at the cell, not silently reverted: the cell shows its old
        // value again, and a box owned by the tool window names the cell,
        // the reason, the allowed range and the text typed.
        const std::string said = RefusalText(row, column, *cell, reason, text);
        tell_error(kRefusedValueCode, said);
        ui::MessageBox(this, said, "输入无效", ui::MB_OK | ui::MB_ICONWARNING);
        return Refuse(reason);
    }
    // The edit position moves on before Apply, while the cells MoveEdit walks are still the ones
    // the user typed into; a refill in Apply may replace them or leave none. A position set by
    // AfterDataChange also keeps the last word this way.
    m_nEditHang = row;
    m_nEditLie = column;
    MoveEdit();
    return Apply(row, column, *value);
}

// A refused choice is only recorded in m_strRefusal, without the message box a refused text gets.
// An accepted one does not move the edit position.
bool CEasyTableWnd::Choose(int row, int column, int index) {
    const CETCell* cell = GetCell(row, column);
    if (!cell || !cell->IsValueCell() || !IsCellEditable(row, column)) return Refuse("单元格不可编辑");
    std::string reason;
    std::optional<CETCell::Value> value = cell->ChoiceValue(index, reason);
    if (!value) return Refuse(reason);
    return Apply(row, column, *value);
}

bool CEasyTableWnd::Toggle(int row, int column) {
    const CETCell* cell = GetCell(row, column);
    if (!cell || !IsCellEditable(row, column)) return Refuse("单元格不可编辑");
    // ToggledValue gives nothing for a cell of another type, which also turns away a fixed text
    // with a button.
    std::optional<CETCell::Value> value = cell->ToggledValue();
    if (!value) return Refuse("不是选择框");
    return Apply(row, column, *value);
}

// The caller has already found the cell and tested it. The value must come from this cell's own
// Parse, ChoiceValue or ToggledValue, so that its type suits the variable in Store. Storing comes
// first, then AfterDataChange, then refill and messages, so each later step works with the new
// value.
bool CEasyTableWnd::Apply(int row, int column, const CETCell::Value& value) {
    const CETCell* cell = GetCell(row, column);
    cell->Store(value, m_journal);
    m_nCurHang = row;  // the edited row is the current one
    // The cell may go with a refill from here on.
    const bool refill = cell->RefillsTable();
    const std::vector<CETReact> cellReactions = cell->Reactions();
    m_strRefusal.clear();
    AfterDataChange(row, column);
    RunTableReactions(refill, cellReactions);
    return true;
}

void CEasyTableWnd::RunTableReactions(bool refill, const std::vector<CETReact>& cellReactions) {
    // UpdateTable empties m_reactions, and a message handler may refill the table too, so the
    // loops run over a copy taken beforehand.
    const std::vector<CETReact> tableReactions = m_reactions;
    refill = refill || std::any_of(tableReactions.begin(), tableReactions.end(),
                                   [](const CETReact& r) { return r.kind == 4; });
    // The refill comes before the messages, so the owner finds the table already rebuilt. It runs
    // once, however many reactions ask for it.
    if (refill)
        UpdateTable();
    else
        Repaint();
    for (const CETReact& r : cellReactions)
        if (r.kind == 5) SendReaction(r);
    for (const CETReact& r : tableReactions)
        if (r.kind == 5) SendReaction(r);
}

void CEasyTableWnd::SendReaction(const CETReact& react) {
    ui::Window* owner = Owner();
    if (!owner) return;
    // This message carries the current row and the table itself in place of the stored parameters.
    // The cast to ui::Window* comes first, so that the receiver can turn the LPARAM back into
    // exactly that type.
    if (react.msg == ui::kMsgRowSelected)
        owner->Send(react.msg, static_cast<ui::WPARAM>(m_nCurHang),
                    reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(this)));
    else
        owner->Send(react.msg, react.wParam, react.lParam);
}

// No value is stored here; the owner gets the cell's place and button code. The code is read
// before Send runs and the cell is not touched afterwards, so the handler may refill the table.
// The column sent is the table's own number, not the view's.
bool CEasyTableWnd::PressButton(int row, int column) {
    const CETCell* cell = GetCell(row, column);
    if (!cell || !cell->HasButton() || !IsCellEditable(row, column)) return Refuse("没有可用的按钮");
    m_strRefusal.clear();
    if (ui::Window* owner = Owner())
        owner->Send(ui::kMsgCellButton, ui::MAKEWPARAM(column, row), static_cast<ui::LPARAM>(cell->ButtonCode()));
    return true;
}

// Rows count from 1. The current row is set first because SendReaction passes it on. Of the
// table's reactions only those with the row-selected message are sent; the others wait for an
// edit. The copy allows a handler to refill the table.
bool CEasyTableWnd::SelectRow(int row) {
    if (row < 1 || row > m_nHangNum) return Refuse("行号超出范围");
    m_nCurHang = row;
    m_strRefusal.clear();
    Repaint();
    const std::vector<CETReact> reactions = m_reactions;
    for (const CETReact& r : reactions)
        if (r.kind == 5 && r.msg == ui::kMsgRowSelected) SendReaction(r);
    return true;
}

bool CEasyTableWnd::RowMenu(int, int) { return Refuse("没有行菜单"); }

std::vector<ui::MenuItem> CEasyTableWnd::RowMenuItems(int) const { return {}; }

// --- Overridable operations --------------------------------------------------

int CEasyTableWnd::DealMenuCmdAdd() { return 0; }
int CEasyTableWnd::DealMenuCmdDel(int) { return 0; }
int CEasyTableWnd::DealMenuCmdIns(int) { return 0; }
int CEasyTableWnd::DealMenuCmdCopy(int) { return 0; }
int CEasyTableWnd::DealMenuCmdPaste(int) { return 0; }
// Zero tells UpdateTable that nothing was filled, so a table that is to survive a refill overrides
// this and returns another value.
int CEasyTableWnd::ReSetCellData() { return 0; }
// Apply calls this after storing the value and before the refill, so an override can adjust
// dependent data and the refill will pick it up.
void CEasyTableWnd::AfterDataChange(int, int) {}

// --- Window ----------------------------------------------------------------

int CreateEasyTable(ui::Window* page, CTableWnd* grid, int placeholderId, int) {
    if (!page || !grid) return 0;
    ui::Window* placeholder = page->GetDlgItem(placeholderId);
    // A second call for the same id finds the grid itself, which has taken the id over, and ends
    // here.
    if (!placeholder || placeholder == grid) return 0;
    const ui::Rect rect = placeholder->GetRect();
    placeholder->Show(ui::ShowCmd::Hide);
    placeholder->SetDlgCtrlID(0);  // the grid answers to the id from now on
    grid->SetPlaceholder(placeholder);
    return grid->Create(rect, page, placeholderId) ? 1 : 0;
}
