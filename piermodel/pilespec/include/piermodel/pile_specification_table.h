#pragma once
// The two-column table that shows one pile type record: the rows
// of its kind, each value cell editing the record in place.

#include <materials/guifan_easy_table.h>

#include "piermodel/pile_specification.h"

#include "piermodel_export.h"

class PIERMODEL_EXPORT CPileSpecificationTable : public CGuiFanEasyTableWnd {
public:
    CPileSpecificationTable() = default;

    // Column widths from the next fill on.
    void SetWidth(int first, int second);

    // Rebuilds the rows of the shown record's kind (none for another kind);
    // asks for 0x1610 and 0x1601 to the owner after every change. The
    // limits that name the outer diameter take its value at this fill. A
    // table that is not editable is read-only after every fill. 1, or 0 with
    // no record shown.
    int ReSetCellData() override;
    // Refreshes the table and changes nothing else.
    void AfterDataChange(int row, int column) override;

    // The rows of one kind after row `row`; row ends at the last one added.
    void ReSetCellData_LPILE(int& row);
    void ReSetCellData_PHC(int& row);

    CPileSpecification* m_pPile = nullptr;  // shown, not owned
    int m_bShowType = 1;                    // 1: the first row edits the type name
    int m_bEditable = 1;                    // 0: read-only after every fill
    int m_nWidth1 = 300;                    // caption column
    int m_nWidth2 = 100;                    // value column
};
