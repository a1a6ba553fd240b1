// The design span's rows of the report tables. Every row opens with the
// caller's row parameter and closes with EndRow(0); a label L ≥ 0 prints
// L + 1 in the first column and starts a vertical merge the later rows of
// the same call continue; L < 0 leaves the column out.

#include <quaytables/rtf_table.h>

#include "caissonrebar/rc_span.h"
#include "colour_markup.h"

namespace {

using caissonrebar::kFailText;
using caissonrebar::kFailValue;
using caissonrebar::kPassText;
using caissonrebar::kPassValue;

constexpr const char* kValue = "%.3f";
constexpr const char* kArea = "%.0f";
constexpr const char* kNone = "---";

void OpenRow(CRTFTable* t, int rowParam) { t->StartRow(rowParam, 20, 1, 0); }

// The label cell: the first row of a call prints L + 1 (or the text) and
// starts the merge, the later rows continue it.
void LabelCell(CRTFTable* t, const int* w, int label, bool first, const char* text = nullptr) {
    // A text is printed even when the label is negative; only a negative label without a text
    // drops the column.
    if (label < 0 && !text) return;
    int cell;
    if (!first)
        cell = t->AddCell(w[0], "");
    else if (text)
        cell = t->AddCell(w[0], "%s", text);
    else
        cell = t->AddCell(w[0], "%d", label + 1);
    // 1 starts the vertical merge and 2 continues it, so the continuing rows still need their own,
    // empty cell.
    t->SetCellVmerge(cell, first ? 1 : 2);
}

const char* ServiceHeading(int kind) { return kind != 0 ? "标准值" : "准永久值"; }

// The service moment of a record: the short-term one for a transient
// combination, else the quasi-permanent one.
double MomentService(const CMTNeiLi_M& m, int kind) { return kind == 1 ? m.m_dServiceShort : m.m_dService[2]; }

}  // namespace

// Writes one row per load, and none when the combination holds no loads. axialRecord switches the
// list of loads to m_CombN, but the kind that decides the columns still comes from m_Comb.
void CMTRCSpan::Out_JSS_LoadTable(CRTFTable* t, int rowParam, const int* w, int label, int noSecondOrdinate,
                                  int axialRecord) const {
    const CGRQWGJResultOneZH& comb = axialRecord ? m_CombN : m_Comb;
    const int kind = m_Comb.m_nKind;
    bool first = true;
    for (const CGRQWGJResultLoad& load : comb.m_Loads) {
        OpenRow(t, rowParam);
        LabelCell(t, w, label, first);
        first = false;
        t->AddCell(w[1], "%s", load.m_szName);
        t->AddCell(w[2], kValue, load.m_dLoad[0]);
        // A column that is left out does not shift the widths: the factor after it still uses
        // w[4], so callers fill w by fixed index.
        if (noSecondOrdinate == 0) t->AddCell(w[3], kValue, load.m_dLoad[1]);
        t->AddCell(w[4], kValue, load.m_dGamma);
        // Kind 0 shows both factors, kind 2 only m_dPsiC, and other kinds neither.
        if (kind == 0 || kind == 2) t->AddCell(w[5], kValue, load.m_dPsiC);
        if (kind == 0) t->AddCell(w[6], kValue, load.m_dPsiQ);
        t->EndRow(0);
    }
}

// Writes a design row and a service row. q1, and q2 when given, must reach index 3, because the
// service row reads index 1 or 3; a null q2 drops the second ordinate column.
void CMTRCSpan::Out_JSS_LoadTableSJ(CRTFTable* t, int rowParam, const int* w, int label, const double* q1,
                                    const double* q2) const {
    const int kind = m_Comb.m_nKind;
    OpenRow(t, rowParam);
    LabelCell(t, w, label, true);
    t->AddCell(w[1], "承载能力");
    t->AddCell(w[2], "设计值");
    t->AddCell(w[3], kValue, q1[0]);
    if (q2) t->AddCell(w[4], kValue, q2[0]);
    t->EndRow(0);

    // Kind 1 takes the ordinate at index 1, other kinds the one at index 3.
    const int slot = kind == 1 ? 1 : 3;
    OpenRow(t, rowParam);
    LabelCell(t, w, label, false);
    t->AddCell(w[1], "正常使用");
    t->AddCell(w[2], "%s", ServiceHeading(kind));
    t->AddCell(w[3], kValue, q1[slot]);
    if (q2) t->AddCell(w[4], kValue, q2[slot]);
    t->EndRow(0);
}

// Writes the design and service moments of the three positions in w[3] to w[5]. other points to an
// array of three moments of which only positions 1 and 2 are shown.
void CMTRCSpan::Out_JSS_MTable(CRTFTable* t, int rowParam, const int* w, int label, const CMTNeiLi_M* other) const {
    const int kind = m_Comb.m_nKind;
    OpenRow(t, rowParam);
    LabelCell(t, w, label, true);
    t->AddCell(w[1], "承载能力");
    t->AddCell(w[2], "设计值");
    for (int p = 0; p < 3; ++p) t->AddCell(w[3 + p], kValue, m_Res.m_M[p].m_dValue);
    // Position 1 lands in w[6] and position 2 in w[7], directly after the span's own three
    // columns.
    if (other)
        for (int p = 1; p < 3; ++p) t->AddCell(w[5 + p], kValue, other[p].m_dValue);
    t->EndRow(0);

    OpenRow(t, rowParam);
    LabelCell(t, w, label, false);
    t->AddCell(w[1], "正常使用");
    t->AddCell(w[2], "%s", ServiceHeading(kind));
    for (int p = 0; p < 3; ++p) t->AddCell(w[3 + p], kValue, MomentService(m_Res.m_M[p], kind));
    if (other)
        for (int p = 1; p < 3; ++p) t->AddCell(w[5 + p], kValue, MomentService(other[p], kind));
    t->EndRow(0);
}

// A single row with the shear at the two ends, so the label is printed directly and no merge is
// started. A second span adds its pair in w[5] and w[6].
void CMTRCSpan::Out_JSS_VTable(CRTFTable* t, int rowParam, const int* w, int label,
                               const CMTRCSpanRes* other) const {
    OpenRow(t, rowParam);
    if (label >= 0) t->AddCell(w[0], "%d", label + 1);
    t->AddCell(w[1], "承载能力");
    t->AddCell(w[2], "设计值");
    t->AddCell(w[3], kValue, m_Res.m_V[0].m_dValue);
    t->AddCell(w[4], kValue, m_Res.m_V[1].m_dValue);
    if (other) {
        t->AddCell(w[5], kValue, other->m_V[0].m_dValue);
        t->AddCell(w[6], kValue, other->m_V[1].m_dValue);
    }
    t->EndRow(0);
}

// Writes the design force and the service force below it; the label cell spans both rows.
void CMTRCSpan::Out_JSS_NTable(CRTFTable* t, int rowParam, const int* w, int label) const {
    const int kind = m_Comb.m_nKind;
    OpenRow(t, rowParam);
    LabelCell(t, w, label, true);
    t->AddCell(w[1], "承载能力");
    t->AddCell(w[2], "设计值");
    t->AddCell(w[3], kValue, m_Res.m_N.m_dValue);
    t->EndRow(0);

    // Unlike the moments, a seismic combination shows the short-term value.
    OpenRow(t, rowParam);
    LabelCell(t, w, label, false);
    t->AddCell(w[1], "正常使用");
    t->AddCell(w[2], "%s", ServiceHeading(kind));
    t->AddCell(w[3], kValue, kind != 0 ? m_Res.m_N.m_dServiceShort : m_Res.m_N.m_dService[2]);
    t->EndRow(0);
}

namespace {

// One value cell of the reinforcement table: row r at position p.
void PJCell(CRTFTable* t, int width, int r, int p, const CMTRCSpanRes& res) {
    const CMTReinRes& rein = res.m_Rein[p];
    switch (r) {
    case 0: t->AddCell(width, kValue, res.m_N.m_dValue); break;
    case 1: t->AddCell(width, kValue, res.m_M[p].m_dValue); break;
    // Shear exists only at the two ends: position 0 reads m_V[0], position 2 reads m_V[1], and the
    // middle prints dashes.
    case 2:
        if (p == 1)
            t->AddCell(width, kNone);
        else
            t->AddCell(width, kValue, res.m_V[p == 0 ? 0 : 1].m_dValue);
        break;
    case 3: t->AddCell(width, kValue, rein.m_dKsi); break;
    case 4: t->AddCell(width, kArea, rein.m_dAsNeed[0]); break;
    case 5: t->AddCell(width, kArea, rein.m_dAsNeed[1]); break;
    // Row 6, the shear check, also has no middle value; at the ends m_bShearOK picks the coloured
    // verdict.
    default:
        if (p == 1)
            t->AddCell(width, kNone);
        else if (rein.m_bShearOK)
            t->AddCell(width, kPassText, "满足");
        else
            t->AddCell(width, kFailText, "不满足");
        break;
    }
}

// One value cell of the crack table: row r of the record.
void CrackCell(CRTFTable* t, int width, int r, const CMTCrackRes& c) {
    switch (r) {
    case 0: t->AddCell(width, kValue, c.m_dN); break;
    case 1: t->AddCell(width, kValue, c.m_dM); break;
    case 2: t->AddCell(width, kArea, c.m_dAs); break;
    case 3: t->AddCell(width, kArea, c.m_dAte); break;
    case 4: t->AddCell(width, "%.2f", c.m_dRouTe); break;
    case 5: t->AddCell(width, kValue, c.m_dSigmaS); break;
    case 6: t->AddCell(width, "%s", c.m_strRein); break;
    // Row 7 is the crack width. A negative width prints dashes rather than a number; otherwise
    // m_bOK picks the colour, so the verdict comes from the record and is not recomputed here.
    default:
        if (c.m_dWmax < 0)
            t->AddCell(width, kNone);
        else
            t->AddCell(width, c.m_bOK ? kPassValue : kFailValue, c.m_dWmax);
        break;
    }
}

}  // namespace

// Writes the table by rows, with the three positions as columns: w[2] to w[4] for this span and
// w[5] to w[7] for the other one. Row numbers index both kHeadings and the switch in PJCell, so
// the two must stay in step.
void CMTRCSpan::Out_JSS_PJTable(CRTFTable* t, int rowParam, const int* w, int label, const CMTRCSpanRes* other,
                                int withAxial) const {
    static const char* const kHeadings[7] = {"轴力设计值(kN)", "弯矩设计值(kN·m)", "剪力设计值(kN)", "ξ(mm)",
                                             "A`s内~(mm^2~)",  "A`s外~(mm^2~)",    "抗剪验算"};
    bool first = true;
    // Without the axial force the loop starts at row 1, giving six rows instead of seven. The
    // label then opens its merge on the moment row, which is why first is a flag and not a test
    // for r = 0.
    for (int r = withAxial ? 0 : 1; r < 7; ++r) {
        OpenRow(t, rowParam);
        LabelCell(t, w, label, first);
        first = false;
        t->AddCell(w[1], "%s", kHeadings[r]);
        for (int p = 0; p < 3; ++p) PJCell(t, w[2 + p], r, p, m_Res);
        if (other)
            for (int p = 0; p < 3; ++p) PJCell(t, w[5 + p], r, p, *other);
        t->EndRow(0);
    }
}

// Writes the crack check by rows for the crack row that belongs to the combination kind. The other
// span's records are read from that same row, chosen by this span's kind.
void CMTRCSpan::Out_JSS_Detail_CrackTable(CRTFTable* t, int rowParam, const int* w, int withAxial, int otherFull,
                                          int label, const CMTRCSpanRes* other) const {
    // Only the headings of the two force rows depend on this; the six later headings are shared.
    const bool transient = m_Comb.m_nKind == 1;
    static const char* const kQuasi[2] = {"轴力准永久值(kN)", "弯矩准永久值(kN·m)"};
    static const char* const kShort[2] = {"轴力标准值(kN)", "弯矩标准值(kN·m)"};
    static const char* const kLater[6] = {"A`s~(mm^2~/m)", "A`te~(mm^2~/m)", "ρ`te~", "σ`s~(kPa)", "实配",
                                          "W`max~(mm)"};
    // The records are stored three positions to a row, so row 1 at position 2 is m_Crack[5].
    const int row = CrackRow(m_Comb.m_nKind);
    // A label of -2 alone leaves the column out; together with otherFull it prints this text
    // instead of a number.
    const char* labelText = label == -2 && otherFull ? "前趾" : nullptr;
    bool first = true;
    for (int r = withAxial ? 0 : 1; r < 8; ++r) {
        OpenRow(t, rowParam);
        LabelCell(t, w, label, first, labelText);
        first = false;
        // The later headings start at row 2: row 2 reads kLater[0] and row 7 reads kLater[5].
        t->AddCell(w[1], "%s", r < 2 ? (transient ? kShort : kQuasi)[r] : kLater[r - 2]);
        for (int p = 0; p < 3; ++p) CrackCell(t, w[2 + p], r, m_Res.m_Crack[3 * row + p]);
        // Without otherFull the other span's position 0 is skipped and its first cell uses w[6],
        // so w[5] goes unused.
        if (other)
            for (int p = otherFull ? 0 : 1; p < 3; ++p) CrackCell(t, w[5 + p], r, other->m_Crack[3 * row + p]);
        t->EndRow(0);
    }
}
