#pragma once
// CEasyTableWnd: the grid under every input and result table. A fill
// (ReSetCellData) clears the grid, lays out the columns, binds cells to the
// caller's variables and sets the row count; edits write the variables in
// place and run the reactions.
//
// Edit protocol (the same for the window and for scripts): an edit is
// refused, with a reason and nothing written or sent, when the cell is not
// editable or the text does not parse (C locale), lies outside the limits
// or is too long; a value text it refuses is told as message 101 and in a
// box owned by the grid, naming the cell. Otherwise the variable is written, AfterDataChange(row,
// column) runs, the table refills once when the cell or the table has a
// kind-4 reaction, and the cell's kind-5 messages go to the owner, then the
// table's. 0x1611 is sent with wParam = current row and lParam = the table
// (its ui::Window*). Refills from AfterDataChange or from message handlers
// are safe.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <calcframe/et_cell.h>
#include <calcframe/table_wnd.h>
#include <calcframe/typed_format.h>
#include <ui/requests.h>

#include "calcframe_export.h"

class CALCFRAME_EXPORT CEasyTableWnd : public CTableWnd {
public:
    CEasyTableWnd();
    ~CEasyTableWnd() override;

    // --- Fill ---------------------------------------------------------
    // Removes every cell, title and table reaction.
    void ClearEasyTable();
    // Widths (first 0, ended by -1) become positions in place.
    static void LieWid2LiePos(int* widths);
    // Columns from positions (ended by -1) with titles, or none (nullptr).
    // The first two arguments have no effect.
    void IniEasyTable(int first, int second, const int* positions, const char* const* titles);
    void IniEasyTable(int first, int second, const int* positions, const std::vector<std::string>& titles);
    // Shows these columns in this order (empty: all).
    void ReSetLieXu(std::vector<int> columns);
    std::vector<int> GetLieXu() const { return m_shownColumns; }

    // Cells; adding at an occupied place replaces the cell.
    template <class... Args>
    CETCell* AddText(int row, int column, std::string_view format, const Args&... args) {
        return AddFixedText(row, column, calcframe::FormatTyped(format, args...));
    }
    // n = 0: an integer; n > 0: a drop list of `names` storing the index or,
    // with value texts, the number written in the chosen value text. Item
    // pictures (n resource ids, or null) show beside the items.
    CETCell* AddInt(int row, int column, int* value, int n = 0, const char* const* names = nullptr,
                    const int* bitmapIds = nullptr, const char* const* valueTexts = nullptr, int flag = 0);
    // With n > 0 texts, the texts are proposed values.
    CETCell* AddDouble(int row, int column, double* value, std::string_view format = "%g", int n = 0,
                       const char* const* texts = nullptr, int flag = 0);
    CETCell* AddFloat(int row, int column, float* value, std::string_view format = "%g", int n = 0,
                      const char* const* texts = nullptr, int flag = 0);
    // 0 or 1; two captions make a two-way choice, null a check box.
    CETCell* AddCheck(int row, int column, int* value, const char* const* captions = nullptr);
    // A text of at most maxBytes GBK bytes.
    CETCell* AddChar(int row, int column, std::string* value, int maxBytes);
    CETCell* AddCString(int row, int column, std::string* value);
    // A text with proposed values ("a,b").
    CETCell* AddCStringEx(int row, int column, std::string* value, std::string_view list);

    CETCell* GetCell(int row, int column) const;

    // --- Table settings ------------------------------------------------
    void AddReact(int kind, unsigned msg, ui::WPARAM wParam, ui::LPARAM lParam);
    // 0 inactive, 1 editable (default), 2 read-only.
    void SetTableState(int state);
    int GetTableState() const { return m_nTableState; }
    // 1 editable row, 2 row without value cells.
    void SetHangState(int row, int state);
    std::string GetHangLieString(int row, int column) override;
    void SetIfInvalidate(int on) override;
    void InvalidateHang(int row);
    // After rows were removed from the data: the current row is kept within
    // the rows and the table refilled.
    void UpdateAfterDeleteHang();
    int GetCurHang() const { return m_nCurHang; }
    // Fill and repaint (a form built by Add calls only repaints).
    virtual void UpdateTable();
    // Fill again from the first row.
    void ResetData();
    // The edit position: the next editable cell after (row, column) in row
    // order; false when there is none.
    bool GetNextEditPos(int& row, int& column) const;
    // Moves the edit position on (also on message 0x1603).
    void MoveEdit();
    // Puts the edit position on the cell (a pressed button's, after its
    // table was refilled).
    void MoveEdit(int row, int column);
    std::pair<int, int> GetEditPos() const { return {m_nEditHang, m_nEditLie}; }

    // --- Edit protocol (window and scripts) ----------------------------
    bool CommitText(int row, int column, const std::string& text);
    bool Choose(int row, int column, int index);
    bool Toggle(int row, int column);
    bool PressButton(int row, int column);
    bool SelectRow(int row);
    virtual bool RowMenu(int row, int commandId);
    virtual std::vector<ui::MenuItem> RowMenuItems(int row) const;
    // Why the last refused action was refused.
    const std::string& LastRefusal() const { return m_strRefusal; }
    // Whether the user may change the cell (cell, row and table state).
    bool IsCellEditable(int row, int column) const;

    // --- Forms -----------------------------------------------------------
    // Edits the grid in a modal OK/Cancel form titled `title`: 1 on OK;
    // otherwise every variable the grid wrote meanwhile gets its earlier
    // value back. The three ints have no effect.
    int DoInput(std::string_view title, int a = 0, int b = 0, int c = 0);
    // The pixel area the grid needs: last column position + 2 wide, rows ×
    // row height + shown title height + 4 high.
    ui::Size TableArea() const;
    CETJournal& Journal() { return m_journal; }

    // --- Shape, read by the view -----------------------------------------
    // The title line's height: at least m_nTitleHeight, and room for each
    // line of the longest title ("\n" breaks it); 0 without titles.
    int ShownTitleHeight() const;
    static constexpr int kTitleLinePixels = 17;
    static constexpr int kTitlePaddingPixels = 6;
    int ColumnCount() const;
    int ColumnWidth(int column) const;
    std::string ColumnTitle(int column) const;
    bool HasTitles() const { return !m_titles.empty(); }

    // --- Table operations the tables override ----------------------------
    virtual int DealMenuCmdAdd();
    virtual int DealMenuCmdDel(int row);
    virtual int DealMenuCmdIns(int row);
    virtual int DealMenuCmdCopy(int row);
    virtual int DealMenuCmdPaste(int row);
    // Builds the rows; 0 leaves the grid empty.
    virtual int ReSetCellData();
    // Runs after the grid wrote a changed cell.
    virtual void AfterDataChange(int row, int column);

protected:
    // Refusal with a reason (false).
    bool Refuse(std::string reason);
    // "row title / column title" of a cell, the label on its left naming the
    // row of an untitled column, numbers where a title is missing.
    std::string CellCaption(int row, int column) const;
    // What a refused value text is told: the cell, the reason, the allowed
    // range and the text typed.
    std::string RefusalText(int row, int column, const CETCell& cell, const std::string& reason,
                            const std::string& typed) const;
    // Refill when asked, then the messages of the cell and of the table.
    void RunTableReactions(bool refill, const std::vector<CETReact>& cellReactions);
    void SendReaction(const CETReact& react);

private:
    CETCell* AddFixedText(int row, int column, std::string text);
    CETCell* NewCell(int row, int column);
    bool Apply(int row, int column, const CETCell::Value& value);

    std::map<std::pair<int, int>, std::unique_ptr<CETCell>> m_cells;
    std::vector<int> m_positions;         // column boundaries, first 0
    std::vector<std::string> m_titles;
    std::vector<int> m_shownColumns;
    std::vector<CETReact> m_reactions;    // the table's
    std::map<int, int> m_hangState;
    int m_nTableState = 1;
    int m_nCurHang = 0;
    int m_nEditHang = 0;
    int m_nEditLie = 0;
    std::string m_strRefusal;
    CETJournal m_journal;
    std::unique_ptr<ui::TableSource> m_source;
};

// Creates the grid's window over the placeholder control of `page`: same
// rectangle, same id (scripts reach it as Table(placeholderId)); the
// placeholder is hidden. The page owns the messages. 1, or 0 when the
// placeholder is missing. The style argument has no effect.
CALCFRAME_EXPORT int CreateEasyTable(ui::Window* page, CTableWnd* grid, int placeholderId, int style = 5);
