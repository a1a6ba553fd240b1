// The slab combination's tables: a title, the bold heading rows, then the
// toe's rows (when the slab has a toe) and each cell row's.

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>

#include "caissonrebar/slab_comb.h"

namespace {

// The same width arrays go to the heading and to the span's row writers, so a change here moves
// both together. The span's size row uses only the second width for its three values, so the last
// three must stay equal.
constexpr int kSizeW[4] = {900, 1000, 1000, 1000};
// Entries 1 and 2 are added up wherever a heading needs one wide cell, here 1300 + 1100 = 2400.
// The last three belong to the factor columns, of which a combination may use fewer.
constexpr int kLoadW[8] = {900, 1300, 1100, 1100, 1100, 1000, 1000, 1000};
constexpr int kDesignW[5] = {900, 1300, 1100, 1100, 1100};
constexpr int kMomentW[9] = {900, 1000, 1100, 1050, 1050, 1050, 1050, 1050, 1050};
constexpr int kShearW[7] = {900, 1300, 1100, 1050, 1050, 1050, 1050};
constexpr int kReinW[8] = {900, 2000, 1050, 1050, 1050, 1050, 1050, 1050};
constexpr int kCrackW[8] = {800, 2130, 1050, 1050, 1050, 1050, 1050, 1050};
constexpr int kHeadHeight = 25;

// A table: its title, the bold heading written by head, then the rows.
template <class Head, class Rows>
void Table(CRTF* rtf, const char* title, Head&& head, Rows&& rows) {
    // The callbacks only add rows, because the table is closed here. Bold is set and cleared
    // explicitly rather than pushed, so the rows start in normal weight whatever was current
    // before.
    rtf->InsertText("%s", title);
    CRTFTable t(rtf);
    rtf->SetCurBold(1);
    head(t);
    rtf->SetCurBold(0);
    rows(t);
    t.EndTable();
}

// Transverse positions come first, then longitudinal ones. The reinforcement and crack tables use
// this order as it stands; the moment table rotates it.
constexpr const char* kPositions[6] = {"前支座", "横跨中", "后支座", "左支座", "纵跨中", "右支座"};

}  // namespace

// The toe member is marked once here, so code that receives it as an ordinary span can tell it
// from a box cell.
CGRQWRCCaissonSlabComb::CGRQWRCCaissonSlabComb() { m_Toe.nSpanKind = CGRQWRCCaissonSlabSpan::kToe; }

// The first cell row speaks for the whole combination, and the toe does so when there are no cell
// rows. All spans must therefore carry the same kind. Kind 1 is transient and kind 2 seismic.
int CGRQWRCCaissonSlabComb::CombKind() const {
    return m_Spans.empty() ? m_Toe.m_ZH.m_nKind : m_Spans.front().m_ZH.m_nKind;
}

void CGRQWRCCaissonSlabComb::Out_JSS_SizeTable(CRTF* rtf, int rowParam, int withToe) const {
    if (!rtf) return;
    Table(
        rtf, "尺寸表：\n",
        [&](CRTFTable& t) {
            t.StartRow(rowParam, kHeadHeight, 0, 0);
            t.AddCell(kSizeW[0], "箱格号");
            t.AddCell(kSizeW[1], "L`x~(m)");
            t.AddCell(kSizeW[2], "L`y~(m)");
            t.AddCell(kSizeW[3], "h(m)");
            t.EndRow(0);
        },
        [&](CRTFTable& t) {
            if (withToe) m_Toe.Out_JSS_SizeTable(&t, rowParam, kSizeW);
            for (const auto& s : m_Spans) s.Out_JSS_SizeTable(&t, rowParam, kSizeW);
        });
}

// The null check is made here for all five tables, which use rtf without testing it. A new caller
// of a single table has to make that check itself.
void CGRQWRCCaissonSlabComb::Out_JSS(CRTF* rtf, int rowParam, int withToe, int withStirrups) const {
    if (!rtf) return;
    Out_JSS_LoadTable(rtf, rowParam, withToe);
    Out_JSS_LoadTableSJ(rtf, rowParam, withToe);
    Out_JSS_MTable(rtf, rowParam, withToe);
    Out_JSS_VTable(rtf, rowParam, withToe);
    Out_JSS_PJTable(rtf, rowParam, withToe, withStirrups);
}

void CGRQWRCCaissonSlabComb::Out_JSS_LoadTable(CRTF* rtf, int rowParam, int withToe) const {
    const int kind = CombKind();
    // The count must match the factor cells each span row writes: the partial factor alone for
    // kind 1, the combination factor as well for kind 2, and the quasi-permanent factor too for
    // the rest.
    const int factors = kind == 1 ? 1 : kind == 2 ? 2 : 3;
    static const char* const kFactor[3] = {"分项", "组合", "准永久"};
    Table(
        rtf, "作用标准值表：\n",
        [&](CRTFTable& t) {
            t.StartRow(rowParam, kHeadHeight, 0, 0);
            // The heading takes two rows. A merge value of 1 starts a vertically merged cell and 2
            // in the next row continues it, so these two columns read as one tall cell.
            t.SetCellVmerge(t.AddCell(kLoadW[0], "箱格号"), 1);
            t.SetCellVmerge(t.AddCell(kLoadW[1] + kLoadW[2], "作用"), 1);
            // Symbol and unit are separate cells in two rows. The border is left off on the edge
            // they share, here and in the row below, so that they look like one cell.
            t.SetCellBorder(t.AddCell(kLoadW[3], "q`1~"), 10, 10, 10, 0);
            t.SetCellBorder(t.AddCell(kLoadW[4], "q`2~"), 10, 10, 10, 0);
            for (int i = 0; i < factors; ++i) t.SetCellBorder(t.AddCell(kLoadW[5 + i], "%s", kFactor[i]), 10, 10, 10, 0);
            t.EndRow(0);
            t.StartRow(rowParam, kHeadHeight, 0, 0);
            t.SetCellVmerge(t.AddCell(kLoadW[0], ""), 2);
            t.SetCellVmerge(t.AddCell(kLoadW[1] + kLoadW[2], ""), 2);
            t.SetCellBorder(t.AddCell(kLoadW[3], "(kPa)"), 10, 0, 10, 10);
            t.SetCellBorder(t.AddCell(kLoadW[4], "(kPa)"), 10, 0, 10, 10);
            for (int i = 0; i < factors; ++i) t.SetCellBorder(t.AddCell(kLoadW[5 + i], "系数"), 10, 0, 10, 10);
            t.EndRow(0);
        },
        [&](CRTFTable& t) {
            if (withToe) m_Toe.Out_JSS_LoadTable(&t, rowParam, kLoadW);
            for (const auto& s : m_Spans) s.Out_JSS_LoadTable(&t, rowParam, kLoadW);
        });
}

void CGRQWRCCaissonSlabComb::Out_JSS_LoadTableSJ(CRTF* rtf, int rowParam, int withToe) const {
    Table(
        rtf, "\n组合设计值表：\n",
        [&](CRTFTable& t) {
            t.StartRow(rowParam, kHeadHeight, 0, 0);
            t.AddCell(kDesignW[0], "箱格号");
            // One heading cell covers the two columns that the rows split into limit state and
            // kind of value.
            t.AddCell(kDesignW[1] + kDesignW[2], "组合设计值");
            t.AddCell(kDesignW[3], "q`1~(kPa)");
            t.AddCell(kDesignW[4], "q`2~(kPa)");
            t.EndRow(0);
        },
        [&](CRTFTable& t) {
            if (withToe) m_Toe.Out_JSS_LoadTableSJ(&t, rowParam, kDesignW);
            for (const auto& s : m_Spans) s.Out_JSS_LoadTableSJ(&t, rowParam, kDesignW);
        });
}

void CGRQWRCCaissonSlabComb::Out_JSS_MTable(CRTF* rtf, int rowParam, int withToe) const {
    Table(
        rtf, "\n弯矩表：\n",
        [&](CRTFTable& t) {
            t.StartRow(rowParam, kHeadHeight, 1, 0);
            t.AddCell(kMomentW[0], "箱格号");
            t.AddCell(kMomentW[1] + kMomentW[2], "弯矩(kN.m)");
            // The shift by three puts the longitudinal positions first: i = 0 gives 左支座 and i = 3
            // gives 前支座. The span's moment rows write their values in that order.
            for (int i = 0; i < 6; ++i) t.AddCell(kMomentW[3 + i], "%s", kPositions[(i + 3) % 6]);
            t.EndRow(0);
        },
        [&](CRTFTable& t) {
            if (withToe) m_Toe.Out_JSS_MTable(&t, rowParam, kMomentW);
            for (const auto& s : m_Spans) s.Out_JSS_MTable(&t, rowParam, kMomentW);
        });
}

void CGRQWRCCaissonSlabComb::Out_JSS_VTable(CRTF* rtf, int rowParam, int withToe) const {
    Table(
        rtf, "\n剪力表：\n",
        [&](CRTFTable& t) {
            t.StartRow(rowParam, kHeadHeight, 1, 0);
            t.AddCell(kShearW[0], "箱格号");
            t.AddCell(kShearW[1] + kShearW[2], "剪力(kN)");
            // One width serves all four columns, which works because the last four entries of
            // kShearW are equal. The order left, right, front, back is that of the span's shear
            // row.
            for (const char* name : {"左支座", "右支座", "前支座", "后支座"}) t.AddCell(kShearW[3], "%s", name);
            t.EndRow(0);
        },
        [&](CRTFTable& t) {
            if (withToe) m_Toe.Out_JSS_VTable(&t, rowParam, kShearW);
            for (const auto& s : m_Spans) s.Out_JSS_VTable(&t, rowParam, kShearW);
        });
}

void CGRQWRCCaissonSlabComb::Out_JSS_PJTable(CRTF* rtf, int rowParam, int withToe, int withStirrups) const {
    Table(
        rtf, "\n配筋表：\n",
        [&](CRTFTable& t) {
            t.StartRow(rowParam, kHeadHeight, 1, 0);
            t.AddCell(kReinW[0], "箱格号");
            t.AddCell(kReinW[1], "部位");
            for (int i = 0; i < 6; ++i) t.AddCell(kReinW[2 + i], "%s", kPositions[i]);
            t.EndRow(0);
        },
        [&](CRTFTable& t) {
            if (withToe) m_Toe.Out_JSS_PJTable(&t, rowParam, kReinW, withStirrups);
            for (const auto& s : m_Spans) s.Out_JSS_PJTable(&t, rowParam, kReinW, withStirrups);
        });
}

// Writes the two heading rows and returns the table still open. The caller adds the rows and must
// call EndTable. When hideCellNo is set the first column is missing from both heading rows, so the
// rows that follow have to leave it out as well.
CRTFTable CGRQWRCCaissonSlabComb::Out_JSS_Crack_DetailTableHead(CRTF* rtf, int rowParam, const int w[8],
                                                                int hideCellNo) const {
    CRTFTable t(rtf);
    rtf->Push_ENV();
    rtf->SetCurBold(1);
    t.StartRow(rowParam, 20, 1, 0);
    if (!hideCellNo) t.SetCellVmerge(t.AddCell(w[0], "箱格号"), 1);
    t.SetCellVmerge(t.AddCell(w[1], "荷载名称"), 1);
    // Three times one width spans three position columns only while those widths are equal. For
    // kCrackW this gives 3 * 1050 = 3150 for each direction.
    t.AddCell(3 * w[2], "横向");
    t.AddCell(3 * w[5], "纵向");
    t.EndRow(0);
    t.StartRow(rowParam, 20, 1, 0);
    if (!hideCellNo) t.SetCellVmerge(t.AddCell(w[0], ""), 2);
    t.SetCellVmerge(t.AddCell(w[1], ""), 2);
    for (int i = 0; i < 6; ++i) t.AddCell(w[2 + i], "%s", kPositions[i]);
    t.EndRow(0);
    rtf->Pop_ENV();
    return t;
}

void CGRQWRCCaissonSlabComb::Out_JSS__Detail_CrackTable(CRTF* rtf, int rowParam, int withToe) const {
    if (!rtf) return;
    rtf->Push_ENV();
    rtf->SetCurZiGao(20);
    // With a single cell row and no toe there is nothing to tell apart, so the number column is
    // dropped. The rows learn this through the number they are given: -1 for a hidden column, -2
    // for the toe, otherwise the zero-based position.
    const int hide = m_Spans.size() == 1 && !withToe ? 1 : 0;
    CRTFTable t = Out_JSS_Crack_DetailTableHead(rtf, rowParam, kCrackW, hide);
    if (withToe) m_Toe.Out_JSS_Detail_CrackTable(&t, rowParam, kCrackW, 0, 1, -2, &m_Toe.m_ResLong);
    for (std::size_t i = 0; i < m_Spans.size(); ++i)
        m_Spans[i].Out_JSS_Detail_CrackTable(&t, rowParam, kCrackW, 0, 1, hide ? -1 : static_cast<int>(i),
                                             &m_Spans[i].m_ResLong);
    t.EndTable();
    rtf->Pop_ENV();
}
