#pragma once
// The input tables of the prestressed member in axial tension. Each edits a
// CZhouXinData in place through pointers bound into its cells; the owner
// sets the data pointer before the first fill and keeps the data alive as
// long as the table. A table whose pointer is null fills no rows. Fills
// build cells only, so the same object serves as a grid on a page and,
// filled without a window, as a table in a document.

#include <materials/guifan_easy_table.h>
#include <quaytables/mt_table.h>

#include "tendoncalc/zhouxin_data.h"

#include "tendoncalc_export.h"

// Section, characteristic tensions and their factors, crack control grade
// and importance factor.
class TENDONCALC_EXPORT CTabZhouXinJBCS : public CMTTable {
public:
    CTabZhouXinJBCS() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CZhouXinData* m_pData = nullptr;
};

// Tensioning, prestressing steel with its grade, anchorage, the inputs of
// the losses and the control stress.
class TENDONCALC_EXPORT CTabZhouXinYYL : public CMTTable {
public:
    CTabZhouXinYYL() = default;
    int ReSetCellData() override;
    // After the over-tensioning row: a steel kind 3 sets nFptk to 1770, a
    // kind 4 to 1720.
    void AfterDataChange(int row, int column) override;

    CZhouXinData* m_pData = nullptr;
};

// Concrete and ordinary bars, local compression, tendons, strength at
// prestressing and cover.
class TENDONCALC_EXPORT CTabZhouXinQiTa : public CGuiFanEasyTableWnd {
public:
    CTabZhouXinQiTa() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CZhouXinData* m_pData = nullptr;
};
