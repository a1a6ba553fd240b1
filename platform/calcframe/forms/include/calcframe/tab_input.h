#pragma once
// CDlgTabInput: a modal dialog around one grid, with OK and Cancel. The
// grid is edited in place; Cancel (or any end but OK) gives every variable
// the grid wrote meanwhile its earlier value back. The grid's area is its
// last column position + 2 wide and rows × row height + title height + 4
// high.

#include <string>
#include <string_view>

#include <calcframe/easy_table.h>
#include <ui/dialog.h>

#include "calcframe_export.h"

inline constexpr int kDlgTabInputId = 30100;   // template id (scripts)
inline constexpr int kTabInputTableId = 1000;  // the grid (scripts: Table(1000))

class CALCFRAME_EXPORT CDlgTabInput : public ui::Dialog {
public:
    explicit CDlgTabInput(ui::Window* parent = nullptr);

    // The caption (empty keeps the default "输入").
    void SetCaption(std::string_view caption) { m_strCaption = std::string(caption); }
    // The grid to edit; the two ints have no effect.
    void SetTable(CEasyTableWnd* table, int first = 0, int second = 0);
    // IDOK or IDCANCEL (-1 without a grid or a backend).
    int DoModal();
    ui::Size TableArea() const { return m_pTable ? m_pTable->TableArea() : ui::Size{}; }

protected:
    bool OnInitDialog() override;
    void OnDestroying() override;

private:
    CEasyTableWnd* m_pTable = nullptr;
    std::string m_strCaption;
    // Where a grid that already had a window came from.
    ui::Window* m_pOldParent = nullptr;
    ui::Rect m_oldRect;
    int m_nOldId = 0;
};
