#pragma once
// The crack-width settings of one member calculation (covers, crack
// factors, width limit, back-calculated bars), kept in its design settings
// block. The mode picks the layout: 0 beam, 4 berthing member, any other
// the general layout (2 pile, 3 without the cover row).

#include <sectiondesign/tab_custom_rc.h>

#include "piercalc/gz_js_base_gj.h"
#include "piercalc_export.h"

class PIERCALC_EXPORT CTab_LieFeng : public CTabCustomRC {
public:
    ~CTab_LieFeng() override;

    int ReSetCellData() override;
    int ReSetCellData_L();
    int ReSetCellData_ZM();
    int ReSetCellData_KJ();

    int m_nMode = 0;
    CGzJsBase_GJ* m_pData = nullptr;  // not owned

private:
    // Clears the table, lays out the columns and sets its reactions.
    void Begin(int first, const int* positions);
    CETCell* Caption(int row, int column, const char* text);
    CETCell* Factor(int row, int column, const char* caption, float* value, double low, const char* tip);
    CETCell* Cover(int row, int column, const char* caption, int* value);
};
