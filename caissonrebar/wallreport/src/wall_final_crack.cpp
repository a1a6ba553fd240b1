// The wall's final crack table: per strip above 1.5L and per panel set
// below it the widest crack over every group, combination and phase, and
// beside each table the group and combination that produced it.

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

#include "../../spanreport/src/colour_markup.h"
#include "caissonrebar/caisson_wall.h"

namespace {

// Strip, position, axial force, moment, As, Ate, ρte, σs, bars, width.
constexpr int kCrackWidths[10] = {650, 650, 955, 1480, 850, 850, 900, 900, 1190, 900};
// Strip, position, group, combination.
constexpr int kCaseWidths[4] = {650, 650, 3000, 3000};
constexpr int kRowHeight = 20;
// Row index of a label that spans the strip and position columns.
constexpr int kSpanningLabel = -2;

// The crack head and data rows both ask this to add the axial force column, and LabelCells asks it
// to merge the first two cells, so the columns stay aligned.
bool WithAxialForce(gravitymodel::MT_CX_JIEGOU kind) {
    return kind == gravitymodel::CX_HengGe || kind == gravitymodel::CX_ZongGe;
}

// The margin is set between Push_ENV and Pop_ENV so that it applies to this text only.
template <typename... Args>
void MarginText(CRTF* rtf, std::string_view format, const Args&... args) {
    rtf->Push_ENV();
    rtf->SetCurLeftMargin(2);
    rtf->InsertText(format, args...);
    rtf->Pop_ENV();
}

void EndTableLine(CRTF* rtf, CRTFTable& table) {
    table.EndTable();
    MarginText(rtf, "\n");
}

// The widest crack of a position and face over a set of finals, with the
// group and combination stored for it in the final that holds it (-1 when
// no final holds a checked crack).
struct WallCase {
    CMTCrackRes crack;
    int group = -1;
    int comb = -1;
};

// GetMaxCrackByType reports through holder which final won. The group and combination are then
// read from that same final, at the slot CrackIndex gives for the same row, position and face;
// without a holder both stay -1 and print as dashes.
WallCase Widest(const std::vector<CMTRCSpanFinal>& finals, int row, int position, int face) {
    WallCase g;
    int holder = -1;
    g.crack = GetMaxCrackByType(finals, row, position, face, &holder);
    if (holder >= 0) {
        const int index = CMTRCSpanFinal::CrackIndex(row, position, face);
        g.group = finals[static_cast<std::size_t>(holder)].m_nCrackCraft[index];
        g.comb = finals[static_cast<std::size_t>(holder)].m_nCrackComb[index];
    }
    return g;
}

// The wider of the two supports; equal widths give the first support.
WallCase WidestSupport(const std::vector<CMTRCSpanFinal>& finals, int row, int face) {
    // Positions 0 and 2 are the two supports, position 1 is the mid-span.
    const WallCase first = Widest(finals, row, 0, face);
    const WallCase second = Widest(finals, row, 2, face);
    // A width below 0 prints as dashes, and here it loses to any width of 0 or more, so one
    // checked support is enough to give a result.
    return second.crack.m_dWmax > first.crack.m_dWmax ? second : first;
}

// One row of both tables. A row of 0 or more is a strip index and opens a merged strip cell, -1
// continues the cell above, and kSpanningLabel has no strip.
struct LabelledRow {
    int row;
    const char* label;
    WallCase value;
};

}  // namespace

// Writes the units, the factors and the face names that suit the wall kind, then leaves the tables
// to Out_JSS_Final_CrackTable_Up_And_Down. alpha3 is only printed; it does not enter any width
// here.
void CGRQWRCCaissonWall::Out_JSS_Final_CrackTable(CRTF* rtf, int combKind, double alpha3) const {
    if (!rtf) return;
    rtf->InsertText("单位：");
    if (WithAxialForce(m_nJieGou)) rtf->InsertText("轴力(kN)，");
    // The percent sign is doubled because InsertText takes a format.
    rtf->InsertText("弯矩(kN·m)，面积(mm^2~/m)，配筋率(%%)，应力(kN/m^2~)，裂缝(mm)\n");
    rtf->InsertText("α`1~=%.2f，α`2~=%.2f，α`3~=%.2f\n", m_dSecFactor[0], m_dSecFactor[1], alpha3);
    // Each name carries its own line break, so the titles built from it below are printed without
    // adding one.
    const char* faces[2] = {"内侧\n", "外侧\n"};
    if (m_nJieGou == gravitymodel::CX_HengGe) {
        faces[0] = "左侧\n";
        faces[1] = "右侧\n";
    } else if (m_nJieGou == gravitymodel::CX_ZongGe) {
        faces[0] = "前侧\n";
        faces[1] = "后侧\n";
    }
    const std::string titlesH[2] = {std::string("水平") + faces[0], std::string("水平") + faces[1]};
    const std::string titlesV[2] = {std::string("竖向") + faces[0], std::string("竖向") + faces[1]};
    Out_JSS_Final_CrackTable_Up_And_Down(rtf, titlesH, titlesV, combKind);
}

void CGRQWRCCaissonWall::Out_JSS_Final_CrackTable_Up_And_Down(CRTF* rtf, const std::string titlesH[2],
                                                              const std::string titlesV[2], int combKind) const {
    const int rowParam = rtf->GetRowParam();
    // combKind 0 reads crack row 2 and any other kind reads row 0. The table head tests combKind
    // the same way to name the moment quasi-permanent or standard, so both must change together.
    const int crackRow = combKind == 0 ? 2 : 0;
    // With oneFace only face 0 is reported, and the face titles are left out.
    const int faceCount = oneFace ? 1 : 2;

    // Prints the same rows twice, first the crack values and then the group and combination behind
    // them, so that line n of the second table explains line n of the first.
    auto printTables = [&](const std::vector<LabelledRow>& rows) {
        CRTFTable cracks = Out_JSS_Final_CrackTableHead(rtf, rowParam, combKind);
        for (const LabelledRow& r : rows) Out_JSS_Final_CrackTableData(&cracks, rowParam, r.row, r.label, r.value.crack);
        EndTableLine(rtf, cracks);
        MarginText(rtf, "  最大裂缝对应数据:\n");
        CRTFTable cases = Out_JSS_CraftNumTableHead(rtf, rowParam);
        for (const LabelledRow& r : rows)
            Out_JSS_CraftNumTableData(&cases, rowParam, r.row, r.label, r.value.group, r.value.comb);
        EndTableLine(rtf, cases);
    };

    MarginText(rtf, "1) 1.5L以上\n");
    for (int f = 0; f < faceCount; ++f) {
        if (faceCount == 2) MarginText(rtf, "%s", titlesH[f]);
        std::vector<LabelledRow> rows;
        // Each strip adds its mid-span row first, which opens the merged strip cell, and then a
        // support row with -1 that continues it. The order matters: two strips give the rows 0,
        // -1, 1, -1.
        for (std::size_t s = 0; s < stripFinals.size(); ++s) {
            rows.push_back({static_cast<int>(s), "跨中", Widest(stripFinals[s], crackRow, 1, f)});
            rows.push_back({-1, "支座", WidestSupport(stripFinals[s], crackRow, f)});
        }
        printTables(rows);
    }

    MarginText(rtf, "2) 1.5L以下\n");
    // The first pass prints the horizontal panel sets, the second the vertical ones.
    for (int vertical = 0; vertical < 2; ++vertical) {
        const std::vector<CMTRCSpanFinal>& finals = vertical ? lowerFinalsV : lowerFinalsH;
        for (int f = 0; f < faceCount; ++f) {
            // A single face gets no face title, so this line is what sets the vertical tables
            // apart from the horizontal ones.
            if (vertical && oneFace) MarginText(rtf, "竖向：\n");
            if (faceCount == 2) MarginText(rtf, "%s", vertical ? titlesV[f] : titlesH[f]);
            // A vertical panel reports position 2 alone, labelled as the bottom support, while a
            // horizontal one reports the wider of its two supports.
            const WallCase support =
                vertical ? Widest(finals, crackRow, 2, f) : WidestSupport(finals, crackRow, f);
            printTables({{kSpanningLabel, "跨中", Widest(finals, crackRow, 1, f)},
                         {kSpanningLabel, vertical ? "底支座" : "支座", support}});
        }
    }
}

// The cells must keep the order, widths and axial force condition of Out_JSS_Final_CrackTableData,
// which adds its rows to the table returned here.
CRTFTable CGRQWRCCaissonWall::Out_JSS_Final_CrackTableHead(CRTF* rtf, int rowParam, int combKind) const {
    CRTFTable t(rtf);
    rtf->Push_ENV();
    rtf->SetCurBold(1);
    t.StartRow(rowParam, kRowHeight, 1, 0);
    // One cell covers the strip and position columns, 650 + 650 = 1300 wide, as LabelCells does
    // for a spanning label.
    t.AddCell(kCrackWidths[0] + kCrackWidths[1], "位置");
    if (WithAxialForce(m_nJieGou)) t.AddCell(kCrackWidths[2], "轴力");
    t.AddCell(kCrackWidths[3], "%s", combKind == 0 ? "弯矩准永久值" : "弯矩标准值");
    const char* const heads[6] = {"A`s~", "A`te~", "ρ`te~", "σ`s~", "实配", "W`max~"};
    // The six heads take widths 4 to 9, after the position, axial force and moment columns.
    for (int c = 0; c < 6; ++c) t.AddCell(kCrackWidths[4 + c], heads[c]);
    t.EndRow(0);
    rtf->Pop_ENV();
    return t;
}

namespace {

// The label cells: one cell over the strip and position columns for a
// spanning label (and every row of a wall with axial force), else the
// strip number starting a merge (row ≥ 0) or continuing it (row -1) and
// the position.
void LabelCells(CRTFTable* t, const int* widths, int row, const char* label, bool axial) {
    if (row == kSpanningLabel || axial) {
        t->AddCell(widths[0] + widths[1], "%s", label);
        return;
    }
    // Merge mode 1 opens the strip cell and 2 joins it to the one above. Strip index 0 prints as
    // 条1.
    if (row >= 0)
        t->SetCellVmerge(t->AddCell(widths[0], "条%d", row + 1), 1);
    else
        t->SetCellVmerge(t->AddCell(widths[0], ""), 2);
    t->AddCell(widths[1], "%s", label);
}

}  // namespace

// Adds one line to the table from Out_JSS_Final_CrackTableHead; values are printed as stored,
// without conversion.
void CGRQWRCCaissonWall::Out_JSS_Final_CrackTableData(CRTFTable* table, int rowParam, int row, const char* label,
                                                      const CMTCrackRes& crack) const {
    const bool axial = WithAxialForce(m_nJieGou);
    table->StartRow(rowParam, kRowHeight, 1, 0);
    LabelCells(table, kCrackWidths, row, label, axial);
    if (axial) table->AddCell(kCrackWidths[2], "%.3f", crack.m_dN);
    table->AddCell(kCrackWidths[3], "%.3f", crack.m_dM);
    table->AddCell(kCrackWidths[4], "%.0f", crack.m_dAs);
    table->AddCell(kCrackWidths[5], "%.0f", crack.m_dAte);
    table->AddCell(kCrackWidths[6], "%.2f", crack.m_dRouTe);
    table->AddCell(kCrackWidths[7], "%.3f", crack.m_dSigmaS);
    table->AddCell(kCrackWidths[8], "%s", crack.m_strRein);
    // A negative width means that no crack was checked, so dashes stand in for it. Otherwise m_bOK
    // picks the pass or fail format the width is printed with.
    if (crack.m_dWmax < 0)
        table->AddCell(kCrackWidths[9], "---");
    else
        table->AddCell(kCrackWidths[9], crack.m_bOK ? caissonrebar::kPassValue : caissonrebar::kFailValue, crack.m_dWmax);
    table->EndRow(0);
}

CRTFTable CGRQWRCCaissonWall::Out_JSS_CraftNumTableHead(CRTF* rtf, int rowParam) const {
    CRTFTable t(rtf);
    rtf->Push_ENV();
    rtf->SetCurBold(1);
    t.StartRow(rowParam, kRowHeight, 1, 0);
    t.AddCell(kCaseWidths[0] + kCaseWidths[1], "位置");
    // The group column appears only when there is more than one group; Out_JSS_CraftNumTableData
    // makes the same test for its rows.
    if (Groups() > 1) t.AddCell(kCaseWidths[2], "工艺(序号)");
    t.AddCell(kCaseWidths[3], "组合(序号)");
    t.EndRow(0);
    rtf->Pop_ENV();
    return t;
}

void CGRQWRCCaissonWall::Out_JSS_CraftNumTableData(CRTFTable* table, int rowParam, int row, const char* label,
                                                   int group, int comb) const {
    table->StartRow(rowParam, kRowHeight, 1, 0);
    LabelCells(table, kCaseWidths, row, label, WithAxialForce(m_nJieGou));
    // Indices count from 0 but are shown from 1: index 0 prints as 1, and -1, nothing found,
    // prints as dashes.
    auto number = [&](int width, int value) {
        if (value < 0)
            table->AddCell(width, "---");
        else
            table->AddCell(width, "%d", value + 1);
    };
    if (Groups() > 1) number(kCaseWidths[2], group);
    number(kCaseWidths[3], comb);
    table->EndRow(0);
}
