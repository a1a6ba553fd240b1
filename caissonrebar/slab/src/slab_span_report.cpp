// The slab span's rows of its combination's tables. Every row opens with
// the caller's row parameter and closes with EndRow(0); its first cell is
// the cell row's number ("前趾" for the toe), later rows of the same call
// continue it as a merged cell.

#include <quaytables/rtf_table.h>

#include "../../spanreport/src/colour_markup.h"
#include "caissonrebar/slab_span.h"

namespace {

constexpr const char* kReal = "%.3f";
// Fills the cells for which a value does not exist: the toe's longitudinal columns and the
// support-only quantities at mid-span.
constexpr const char* kMissing = "---";

void SlabRow(CRTFTable* t, int rowParam) { t->StartRow(rowParam, 20, 1, 0); }

// A merge value of 1 opens the label cell and 2 continues it, so exactly the first row of a block
// must pass first as true. Cell numbers are stored from zero, and nCellNo 0 prints as 1.
void SlabLabel(CRTFTable* t, const CGRQWRCCaissonSlabSpan& s, int width, bool first) {
    int cell;
    if (!first)
        cell = t->AddCell(width, "");
    else if (s.IsToe())
        cell = t->AddCell(width, "前趾");
    else
        cell = t->AddCell(width, "%d", s.nCellNo + 1);
    t->SetCellVmerge(cell, first ? 1 : 2);
}

// The wording has to agree with ServiceMoment, which takes the short-term value for kind 1 and the
// quasi-permanent one otherwise.
const char* SlabServiceHeading(int kind) { return kind == 1 ? "标准值" : "准永久值"; }

}  // namespace

void CGRQWRCCaissonSlabSpan::Out_JSS_SizeTable(CRTFTable* t, int rowParam, const int* w) const {
    SlabRow(t, rowParam);
    SlabLabel(t, *this, w[0], true);
    t->AddCell(w[1], kReal, m_dL);
    t->AddCell(w[1], kReal, dLy);
    t->AddCell(w[1], kReal, dThick);
    t->EndRow(0);
}

// One row per load, all under a single merged label; a span without loads adds no row.
void CGRQWRCCaissonSlabSpan::Out_JSS_LoadTable(CRTFTable* t, int rowParam, const int* w) const {
    const int kind = m_ZH.m_nKind;
    bool first = true;
    for (const CGRQWGJResultLoad& load : m_ZH.m_Loads) {
        SlabRow(t, rowParam);
        SlabLabel(t, *this, w[0], first);
        first = false;
        t->AddCell(w[1] + w[2], "%s", load.m_szName);
        t->AddCell(w[3], kReal, load.m_dLoad[0]);
        t->AddCell(w[4], kReal, load.m_dLoad[1]);
        t->AddCell(w[5], kReal, load.m_dGamma);
        // The number of factor cells depends on the kind and has to match the heading: one for
        // kind 1, two for kind 2, three for kind 0. Changing it on one side only would leave cells
        // without a heading.
        if (kind == 0 || kind == 2) t->AddCell(w[6], kReal, load.m_dPsiC);
        if (kind == 0) t->AddCell(w[7], kReal, load.m_dPsiQ);
        t->EndRow(0);
    }
}

void CGRQWRCCaissonSlabSpan::Out_JSS_LoadTableSJ(CRTFTable* t, int rowParam, const int* w) const {
    const int kind = m_ZH.m_nKind;
    SlabRow(t, rowParam);
    SlabLabel(t, *this, w[0], true);
    t->AddCell(w[1], "承载能力");
    t->AddCell(w[2], "设计值");
    t->AddCell(w[3], kReal, dQ[0]);
    t->AddCell(w[4], kReal, dQ[1]);
    t->EndRow(0);
    // The seismic kind has no service state in this table, so it ends after the ultimate row.
    if (kind == 2) return;
    // ServicePair gives the offset into dQ where the service loads start, the same one CalMV uses
    // for the service moments.
    const int pair = ServicePair();
    SlabRow(t, rowParam);
    SlabLabel(t, *this, w[0], false);
    const int service = t->AddCell(w[1], "正常使用");
    if (kind != 1) t->SetCellVmerge(service, 1);
    t->AddCell(w[2], "%s", SlabServiceHeading(kind));
    t->AddCell(w[3], kReal, dQ[pair]);
    t->AddCell(w[4], kReal, dQ[pair + 1]);
    t->EndRow(0);
}

void CGRQWRCCaissonSlabSpan::Out_JSS_MTable(CRTFTable* t, int rowParam, const int* w) const {
    const int kind = m_ZH.m_nKind;
    // Writes the six values of one row, longitudinal before transverse, as the rotated heading of
    // the moment table expects. The toe has no longitudinal moments and shows "---" there, which
    // keeps its transverse values in their columns.
    auto values = [&](bool service) {
        for (int p = 0; p < 3; ++p) {
            if (IsToe())
                t->AddCell(w[3 + p], kMissing);
            else
                t->AddCell(w[3 + p], kReal, service ? ServiceMoment(m_ResLong.m_M[p]) : m_ResLong.m_M[p].m_dValue);
        }
        for (int p = 0; p < 3; ++p)
            t->AddCell(w[6 + p], kReal, service ? ServiceMoment(m_Res.m_M[p]) : m_Res.m_M[p].m_dValue);
    };
    SlabRow(t, rowParam);
    SlabLabel(t, *this, w[0], true);
    t->AddCell(w[1], "承载能力");
    t->AddCell(w[2], "设计值");
    values(false);
    t->EndRow(0);
    // As in the load table, kind 2 prints the ultimate row alone.
    if (kind == 2) return;
    SlabRow(t, rowParam);
    SlabLabel(t, *this, w[0], false);
    t->AddCell(w[1], "正常使用");
    t->AddCell(w[2], "%s", SlabServiceHeading(kind));
    values(true);
    t->EndRow(0);
}

// A single row is enough because CalMV stores shears for the ultimate state only. The first two
// values are the longitudinal ends and the last two the transverse ends, in the order of the
// heading.
void CGRQWRCCaissonSlabSpan::Out_JSS_VTable(CRTFTable* t, int rowParam, const int* w) const {
    SlabRow(t, rowParam);
    SlabLabel(t, *this, w[0], true);
    t->AddCell(w[1], "承载能力");
    t->AddCell(w[2], "设计值");
    for (int e = 0; e < 2; ++e) {
        if (IsToe())
            t->AddCell(w[3 + e], kMissing);
        else
            t->AddCell(w[3 + e], kReal, m_ResLong.m_V[e].m_dValue);
    }
    for (int e = 0; e < 2; ++e) t->AddCell(w[5 + e], kReal, m_Res.m_V[e].m_dValue);
    t->EndRow(0);
}

void CGRQWRCCaissonSlabSpan::Out_JSS_PJTable(CRTFTable* t, int rowParam, const int* w, int withStirrups) const {
    bool first = true;
    // One row: the heading, then transverse front, mid-span, back and
    // longitudinal left, mid-span, right ("---" for the toe's).
    auto row = [&](const char* heading, auto&& cell) {
        // The shared flag first is captured by reference: the first row opens the merged label and
        // clears it, and every later row continues the cell. Moving or leaving out a row therefore
        // needs no change to the label.
        SlabRow(t, rowParam);
        SlabLabel(t, *this, w[0], first);
        first = false;
        t->AddCell(w[1], "%s", heading);
        for (int p = 0; p < 3; ++p) cell(w[2 + p], m_Res, p);
        for (int p = 0; p < 3; ++p) {
            if (IsToe())
                t->AddCell(w[5 + p], kMissing);
            else
                cell(w[5 + p], m_ResLong, p);
        }
        t->EndRow(0);
    };
    // Writes "---" at mid-span and calls text only for the two supports, so the callbacks below
    // never have to deal with position 1.
    auto supportOnly = [&](int width, int p, auto&& text) {
        if (p == 1)
            t->AddCell(width, kMissing);
        else
            text();
    };
    row("弯矩设计值(kN.m)", [&](int width, const CMTRCSpanRes& r, int p) { t->AddCell(width, kReal, r.m_M[p].m_dValue); });
    row("剪力设计值(kN)", [&](int width, const CMTRCSpanRes& r, int p) {
        // Positions run 0, 1, 2 but shears are stored for two ends, so position 0 maps to end 0
        // and position 2 to end 1.
        supportOnly(width, p, [&] { t->AddCell(width, kReal, r.m_V[p == 0 ? 0 : 1].m_dValue); });
    });
    row("ξ", [&](int width, const CMTRCSpanRes& r, int p) { t->AddCell(width, kReal, r.m_Rein[p].m_dKsi); });
    // Index 0 of the needed area is the upper face and index 1, in the next row, the lower one.
    row("A`s上~(mm^2~)", [&](int width, const CMTRCSpanRes& r, int p) { t->AddCell(width, "%.0f", r.m_Rein[p].m_dAsNeed[0]); });
    row("A`s下~(mm^2~)", [&](int width, const CMTRCSpanRes& r, int p) { t->AddCell(width, "%.0f", r.m_Rein[p].m_dAsNeed[1]); });
    // The stirrup row is optional, so a span takes seven rows with it and six without.
    if (withStirrups)
        row("A`sv~/s(mm^2~/m)", [&](int width, const CMTRCSpanRes& r, int p) {
            supportOnly(width, p, [&] { t->AddCell(width, "%.0f", r.m_Rein[p].m_dAsv); });
        });
    row("抗剪是否满足", [&](int width, const CMTRCSpanRes& r, int p) {
        supportOnly(width, p, [&] {
            const bool ok = r.m_Rein[p].m_bShearOK != 0;
            // The format and the word are chosen by the same flag, so the styling cannot disagree
            // with the text.
            t->AddCell(width, ok ? caissonrebar::kPassText : caissonrebar::kFailText, ok ? "满足" : "不满足");
        });
    });
}
