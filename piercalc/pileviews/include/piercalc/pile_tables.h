#pragma once
// The editing tables of one pile calculation: the pile geometry (section,
// length, core filling, batter, changing walls, tip closure) and the soil
// layers below the backfill mudline with their pile-soil parameters.
// Cells of values that come from the model are read-only while the data is
// built from the model.

#include <calcframe/easy_table.h>
#include <quaytables/mt_table.h>
#include <sectiondesign/tab_custom_rc.h>

#include "piercalc/js_base_zhuang.h"
#include "piercalc_export.h"

// flag 1: the cell becomes read-only (state 2); otherwise nothing.
PIERCALC_EXPORT void EnableTableGray(int flag, CETCell* cell);

class PIERCALC_EXPORT CTabJHXX : public CTabCustomRC {
public:
    static constexpr int kMaxSections = 10;

    CTabJHXX() = default;
    ~CTabJHXX() override = default;

    // Left block: captions in column 1, values in column 2; right block:
    // columns 3 and 4. 1.
    int ReSetCellData() override;
    // Column 2: the tip elevation follows the length; column 4: the wall
    // sections reach the pile's wall-change points.
    void AfterDataChange(int row, int column) override;
    void SetDataPtr(CJsBase_Zhuang* data) { m_pData = data; }
    // The wall sections from the pile's change points; nothing for null.
    void Set_BJM(CJsBase_Zhuang* data);

    CJsBase_Zhuang* m_pData = nullptr;  // not owned
    float m_fBiHou = 20.0f;             // wall of a pipe pile (first section), mm
    int m_nJieMianShu = 1;              // wall sections of a changing steel pile
    float m_fJieMianLen[kMaxSections] = {};  // their lengths from the top, m

private:
    // Sections the rows show: the count within 1 and what the pile's
    // change points can hold.
    int ShownSections() const;
};

class PIERCALC_EXPORT CTabTUCENG : public CMTTable {
public:
    CTabTUCENG() = default;
    ~CTabTUCENG() override = default;

    // One row per backfill layer. 1.
    int ReSetCellData() override;
    // A thickness edit recomputes the layer bottoms; the table is redrawn.
    void AfterDataChange(int row, int column) override;
    void SetDataPtr(CJsBase_Zhuang* data) { m_pData = data; }

    CJsBase_Zhuang* m_pData = nullptr;  // not owned
};
