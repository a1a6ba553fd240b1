#pragma once
// One calculation strip of a caisson slab under one action combination:
// a box cell (a row of equal cells, a plate fixed on its four edges) or the
// front toe (a cantilever whose root is its back support). The transverse
// direction (front support, mid-span, back support) uses the design span's
// result set, the longitudinal one (left support, mid-span, right support)
// a set of its own; the toe has the transverse direction only.
//
// The slab's moments are the plate's and the cantilever's own: the section
// design sees them negated with the faces of the covers exchanged, so that
// a negative moment puts face 1 in tension.

#include <calcframe/text_file.h>

#include "caissonrebar/rc_span.h"
#include "caissonrebar_export.h"

class CBase_SGT;
class CRTFTable;

class CAISSONREBAR_EXPORT CGRQWRCCaissonSlabSpan : public CMTRCSpan {
public:
    static constexpr int kToe = 0;
    static constexpr int kBoxCell = 1;

    // 0 for a null file. Load: 1 also for a version of 0 or below (nothing
    // more read, the span unchanged); 0 for a block that does not read
    // whole (the span unchanged).
    int SaveData(calcframe::TextFile* f) const override;
    int LoadData(calcframe::TextFile* f) override;

    // Design and service load pairs from m_ZH.
    void CalLoad();
    // Moments and shears from the load pairs (nu: Poisson's ratio); 1.
    int CalMV(double nu);
    // Required steel of both directions (covers: transverse, longitudinal);
    // only the reinforcement records change. The product of the designs.
    int CalAs(CLiangJMData& data, const double coversT[2][2], const double coversL[2][2],
              const caissonrebar::ISectionDriver* driver = nullptr);
    // Crack widths of both directions with the bars the slab wrote into the
    // crack records; the product of the checks.
    int CalCrack(CLiangJMData& data, const double coversT[2][2], const double coversL[2][2], double allowedWidth,
                 const caissonrebar::ISectionDriver* driver = nullptr);

    // Rows of the slab combination's tables; widths in the order of the
    // table's header.
    void Out_JSS_SizeTable(CRTFTable* table, int rowParam, const int* widths) const;
    void Out_JSS_LoadTable(CRTFTable* table, int rowParam, const int* widths) const;
    void Out_JSS_LoadTableSJ(CRTFTable* table, int rowParam, const int* widths) const;
    void Out_JSS_MTable(CRTFTable* table, int rowParam, const int* widths) const;
    void Out_JSS_VTable(CRTFTable* table, int rowParam, const int* widths) const;
    void Out_JSS_PJTable(CRTFTable* table, int rowParam, const int* widths, int withStirrups) const;

    // Drawings, unit drawing units a metre. DrawLoad: the load pair of a
    // set (0 design, 1 transient service, 3 persistent service) along the
    // span from (x, y). DrawMark: the values of moments (what 0, by value
    // index: 0 design, 1 transient standard or first service, 2 second, 3
    // quasi-permanent) or shears (1) around the origin. DrawMV: the cell
    // plan fixed on four edges with its values and title.
    void DrawLoad(CBase_SGT* canvas, int set, float x, float y, float unit) const;
    void DrawMark(CBase_SGT* canvas, int what, int index, float unit) const;
    void DrawMV(CBase_SGT* canvas, int what, int index, float x0, float y0, float unit) const;

    bool IsToe() const { return nSpanKind == kToe; }
    bool IsBoxCell() const { return nSpanKind == kBoxCell; }
    // The service moment of a record by this span's combination kind.
    double ServiceMoment(const CMTNeiLi_M& m) const;

    int nSpanKind = kBoxCell;  // 0 front toe, 1 box cell; other values: no forces
    int nCellNo = 0;           // cell row, from 0
    double dThick = 0.5;       // m
    double dLy = 1.0;          // transverse length, or the toe's outreach, m
    CGRQWGJResultOneZH m_ZH;
    // kPa, pairs (first edge, second edge): 0-1 design, 2-3 transient
    // service, 4-5 unused, 6-7 persistent service.
    double dQ[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    CMTRCSpanRes m_ResLong;

private:
    // Cantilever of outreach dLy under q[0] at the tip and q[1] at the
    // root: M front, mid, root and V front, root; 1.
    int CalQZMV(const double q[2], double M[3], double V[2]) const;
    // Index of the service pair in dQ.
    int ServicePair() const { return m_ZH.m_nKind == 1 ? 2 : 6; }
};
