#pragma once
// One action combination of a caisson slab: a span per row of box cells
// and the front toe. It writes the combination's tables and detailed crack
// table and draws the diagrams of its rows.

#include <vector>

#include "caissonrebar/slab_span.h"
#include "caissonrebar_export.h"

class CBase_SGT;
class CRTF;
class CRTFTable;

class CAISSONREBAR_EXPORT CGRQWRCCaissonSlabComb {
public:
    CGRQWRCCaissonSlabComb();
    virtual ~CGRQWRCCaissonSlabComb() = default;

    // withToe: the slab has a front toe, whose rows come first.
    void Out_JSS_SizeTable(CRTF* rtf, int rowParam, int withToe) const;
    // Actions, combined design loads, moments, shears and reinforcement.
    void Out_JSS(CRTF* rtf, int rowParam, int withToe, int withStirrups) const;
    void Out_JSS__Detail_CrackTable(CRTF* rtf, int rowParam, int withToe) const;
    // Per limit state a column of the cell rows' load, moment and (for the
    // ultimate state) shear diagrams from (x, y), unit drawing units a
    // metre.
    void DrawLoadMV(CBase_SGT* canvas, float x, float y, float unit) const;
    // The slab runs the crack checks of its spans; nothing here.
    void CalCrack(int, double, const double*) {}

    // The combination kind: the first box-cell span's, else the toe's.
    int CombKind() const;

    std::vector<CGRQWRCCaissonSlabSpan> m_Spans;
    CGRQWRCCaissonSlabSpan m_Toe;

private:
    void Out_JSS_LoadTable(CRTF* rtf, int rowParam, int withToe) const;
    void Out_JSS_LoadTableSJ(CRTF* rtf, int rowParam, int withToe) const;
    void Out_JSS_MTable(CRTF* rtf, int rowParam, int withToe) const;
    void Out_JSS_VTable(CRTF* rtf, int rowParam, int withToe) const;
    void Out_JSS_PJTable(CRTF* rtf, int rowParam, int withToe, int withStirrups) const;
    CRTFTable Out_JSS_Crack_DetailTableHead(CRTF* rtf, int rowParam, const int widths[8], int hideCellNo) const;
};
