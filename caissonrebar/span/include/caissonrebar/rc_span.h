#pragma once
// The design span: a 1000 mm wide strip between two supports, designed at
// three positions (0 first support, 1 mid-span, 2 second support) through
// the beam or column section design, with its result set.
//
// A positive moment puts face 1 in tension, a negative one face 0. Cover
// tables are [row][face] in mm: row 0 mid-span, row 1 the supports.
// Crack rows: 0 a transient combination (standard values), 2 the others
// (quasi-permanent values); row 1 is filed but never filled.

#include <calcframe/text_file.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/zhujm_data.h>

#include "caissonrebar/comb_loads.h"
#include "caissonrebar/rc_records.h"
#include "caissonrebar/section_driver.h"
#include "caissonrebar_export.h"

class CBase_SGT;
class CRTFTable;

// The results of one span in one direction.
class CAISSONREBAR_EXPORT CMTRCSpanRes {
public:
    virtual ~CMTRCSpanRes() = default;

    // Load: 0 for a null file or a block that does not read whole (the
    // set unchanged); 1 otherwise, also for a version of 0 or below, which
    // reads nothing more.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    // The chosen bars of the three positions; required areas kept.
    void CopyReinResBase(const CMTReinRes rein[3]);

    CMTNeiLi_N m_N;
    CMTNeiLi_M m_M[3];
    CMTNeiLi_V m_V[2];
    CMTReinRes m_Rein[3];
    CMTCrackRes m_Crack[9];  // [3·row + position]
};

class CAISSONREBAR_EXPORT CMTRCSpan {
public:
    virtual ~CMTRCSpan() = default;
    // 0 for a null file. Load: 0 also for a version of 0 or below (nothing
    // more read) or a block that does not read whole (the span unchanged).
    virtual int SaveData(calcframe::TextFile* f) const;
    virtual int LoadData(calcframe::TextFile* f);

    // Section design of the three positions on the caller's data, which
    // keeps position 2's values. All three are designed and stored; 1 only
    // when every position's design returned 1.
    static int CalAs(CLiangJMData& data, const double cover[2][2], CMTRCSpanRes& res,
                     const caissonrebar::ISectionDriver* driver = nullptr);
    static int CalAs(CZhuJMData& data, const double cover[2][2], CMTRCSpanRes& res,
                     const caissonrebar::ISectionDriver* driver = nullptr);

    // Crack checks of the three positions with the provided bars the caller
    // wrote into the crack records; 1. A width above allowedWidth clears
    // m_bOK. keepSign 0 sends the moments negated with the covers swapped.
    int CalCrack(CLiangJMData& data, const double cover[2][2], double allowedWidth, CMTRCSpanRes& res,
                 int keepSign, const caissonrebar::ISectionDriver* driver = nullptr) const;
    int CalCrack(CZhuJMData& data, const double cover[2][2], double allowedWidth, CMTRCSpanRes& res,
                 const caissonrebar::ISectionDriver* driver = nullptr) const;

    // The axial force of the span from a combination.
    void GetN(const CGRQWGJResultOneZH& comb);

    // Report rows and drawings of the span.
    void Out_JSS_LoadTable(CRTFTable* table, int rowParam, const int* widths, int label, int noSecondOrdinate,
                           int axialRecord) const;
    void Out_JSS_LoadTableSJ(CRTFTable* table, int rowParam, const int* widths, int label, const double* q1,
                             const double* q2) const;
    void Out_JSS_MTable(CRTFTable* table, int rowParam, const int* widths, int label, const CMTNeiLi_M* other) const;
    void Out_JSS_VTable(CRTFTable* table, int rowParam, const int* widths, int label,
                        const CMTRCSpanRes* other) const;
    void Out_JSS_NTable(CRTFTable* table, int rowParam, const int* widths, int label) const;
    void Out_JSS_PJTable(CRTFTable* table, int rowParam, const int* widths, int label, const CMTRCSpanRes* other,
                         int withAxial) const;
    void Out_JSS_Detail_CrackTable(CRTFTable* table, int rowParam, const int* widths, int withAxial, int otherFull,
                                   int label, const CMTRCSpanRes* other) const;
    static void DrawLoad(CBase_SGT* canvas, const float q[2], const float x[2], const float y[2], float height,
                         float angle, float x0, float y0, float scale);
    void DrawSlab(CBase_SGT* canvas, int topEdge, float Ly, float x0, float y0, float scale) const;

    double m_dL = 1.0;            // span length, m
    CGRQWGJResultOneZH m_Comb;    // bending loads; its kind chooses the service values
    CMTRCSpanRes m_Res;
    CGRQWGJResultOneZH m_CombN;   // loads that cause axial force

    // The crack row of a combination kind: 0 transient, 2 otherwise.
    static int CrackRow(int kind) { return kind == 1 ? 0 : 2; }
};
