// The phase's force, reinforcement and crack tables. The heads write the
// heading rows; every span or panel writes its own rows with the column
// widths of its table (the heading's merged cells split in two where a
// row has two cells under them).

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/option_lists.h>

#include "caissonrebar/wall_phase.h"

namespace {

// Row widths in twips, label column first.
constexpr int kLoadUp[7] = {700, 2400, 1100, 0, 1000, 1000, 1000};
// Panels carry two loads and fill both 1100 columns; the strip widths above hold a 0 in the second
// place because a strip has one load.
constexpr int kLoadDown[7] = {700, 2400, 1100, 1100, 1000, 1000, 1000};
// The two 1200 cells lie under the single 2400 heading cell for the load name.
constexpr int kDesignLoad[5] = {700, 1200, 1200, 1100, 1100};
// 1100 + 1100 matches the 2200 heading cell; the five 1050 cells are three horizontal values
// (3150) and two vertical ones (2100).
constexpr int kMoment[8] = {700, 1100, 1100, 1050, 1050, 1050, 1050, 1050};
// 1075 + 1075 matches the 2150 heading cell, followed by two horizontal and two vertical values.
constexpr int kShear[7] = {700, 1075, 1075, 1050, 1050, 1050, 1050};
// The 2100 cell is not split here; the six 1050 cells fill the two 3150 headings.
constexpr int kRein[8] = {700, 2100, 1050, 1050, 1050, 1050, 1050, 1050};
constexpr int kAxial[4] = {700, 1075, 1075, 1050};
// The horizontal heading is 1100 + 1000 + 1150 = 3250 and the vertical one 1170 + 1150 = 2320, so
// a changed width must be carried into those literals too.
constexpr int kCrack[8] = {700, 2130, 1100, 1000, 1150, 1150, 1170, 1150};

// Heading rows are bold; the table keeps writing where the head stopped.
class BoldHead {
public:
    // The destructor runs when the head function returns, which turns bold off before the first
    // span writes its row. The pointer is borrowed and must not be null.
    explicit BoldHead(CRTF* rtf) : rtf_(rtf) { rtf_->SetCurBold(1); }
    ~BoldHead() { rtf_->SetCurBold(0); }
    // A copy would switch bold off at its own end, while the heading is still being written.
    BoldHead(const BoldHead&) = delete;
    BoldHead& operator=(const BoldHead&) = delete;

private:
    CRTF* rtf_;
};

// The first two cells of a two-row heading: the span number (when shown)
// and the row-heading cell, merged down over the second row.
void MergedLead(CRTFTable& t, bool label, int labelWidth, const char* text, int width) {
    // Merge value 1 opens a vertical merge that MergedLeadBelow continues with 2. Both calls need
    // the same label flag and widths, or the cells of the two rows no longer line up.
    if (label) t.SetCellVmerge(t.AddCell(labelWidth, "跨号"), 1);
    t.SetCellVmerge(t.AddCell(width, "%s", text), 1);
}

// The continued cells stay empty because the text stands in the row above, but they must still be
// added to keep the later columns in place.
void MergedLeadBelow(CRTFTable& t, bool label, int labelWidth, int width) {
    if (label) t.SetCellVmerge(t.AddCell(labelWidth, ""), 2);
    t.SetCellVmerge(t.AddCell(width, ""), 2);
}

void Cells(CRTFTable& t, std::initializer_list<const char*> texts, int width) {
    for (const char* text : texts) t.AddCell(width, "%s", text);
}

}  // namespace

// An index outside the list, such as -1 or the list's own size, gives the service period name
// instead of reading past the end.
std::string CGRQWRCCaissonWallPhase::PhaseName(int phase) {
    const auto& names = gravitymodel::G_aSGQPhase;
    if (phase >= 0 && static_cast<std::size_t>(phase) < names.size()) return names[static_cast<std::size_t>(phase)];
    return "使用期";
}

// A negative part means the lower panels, otherwise it is a strip index that the caller must keep
// in range. Three spans give 3, or 1 with single set; an empty part gives 0 either way.
int CGRQWRCCaissonWallPhase::PrintedCount(int part, int single) const {
    const std::size_t n = part < 0 ? lower.spans.size() : strips[static_cast<std::size_t>(part)].spans.size();
    if (single && n > 0) return 1;
    return static_cast<int>(n);
}

// Both span types are handed out through their common base, so the table functions can loop over
// either. The reference points into this phase's own lists, and i must be below the count of that
// part.
const CMTRCSpan& CGRQWRCCaissonWallPhase::PartSpan(int part, int i) const {
    if (part < 0) return lower.spans[static_cast<std::size_t>(i)];
    return strips[static_cast<std::size_t>(part)].spans[static_cast<std::size_t>(i)];
}

// The number of factor columns follows the combination kind: one for kind 1, two for kind 2, three
// otherwise. The table is returned still open, so the caller adds the rows and ends it.
CRTFTable CGRQWRCCaissonWallPhase::Out_JSS_LoadTableHead(CRTF* rtf, int part, int rowParam, bool label) const {
    const int kind = CombKind();
    const int factors = kind == 1 ? 1 : kind == 2 ? 2 : 3;
    const int loads = part < 0 ? 2 : 1;
    static const char* const kFactor[3] = {"分项", "组合", "准永久"};
    // Indexed by loads - 1: the first row serves strips with one load, the second serves panels
    // with two.
    static const char* const kLoadName[2][2] = {{"q", ""}, {"q`1~", "q`2~"}};
    CRTFTable t(rtf);
    BoldHead bold(rtf);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLead(t, label, 700, "作用", 2400);
    // The 0 comes last here and second in the row below, which leaves out the line between the two
    // rows so that each name reads as one cell with the text under it.
    for (int i = 0; i < loads; ++i) t.SetCellBorder(t.AddCell(1100, "%s", kLoadName[loads - 1][i]), 10, 10, 10, 0);
    for (int i = 0; i < factors; ++i) t.SetCellBorder(t.AddCell(1000, "%s", kFactor[i]), 10, 10, 10, 0);
    t.EndRow(0);
    t.StartRow(rowParam, 25, 1, 0);
    MergedLeadBelow(t, label, 700, 2400);
    for (int i = 0; i < loads; ++i) t.SetCellBorder(t.AddCell(1100, "(kPa)"), 10, 0, 10, 10);
    for (int i = 0; i < factors; ++i) t.SetCellBorder(t.AddCell(1000, "系数"), 10, 0, 10, 10);
    t.EndRow(0);
    return t;
}

// One heading row is enough here, so nothing is merged; the load columns are again one for a strip
// and two for a panel.
CRTFTable CGRQWRCCaissonWallPhase::Out_JSS_LoadTableSJHead(CRTF* rtf, int part, int rowParam, bool label) const {
    CRTFTable t(rtf);
    BoldHead bold(rtf);
    t.StartRow(rowParam, 20, 1, 0);
    if (label) t.AddCell(700, "跨号");
    t.AddCell(2400, "荷载名称");
    if (part < 0) {
        t.AddCell(1100, "q`1~(kPa)");
        t.AddCell(1100, "q`2~(kPa)");
    } else {
        t.AddCell(1100, "q(kPa)");
    }
    t.EndRow(0);
    return t;
}

// The vertical group has no top support column: the panel is calculated with a hinged top edge,
// which carries no moment. Its heading is therefore 2 x 1050 = 2100 wide against 3150 for the
// horizontal group.
CRTFTable CGRQWRCCaissonWallPhase::Out_JSS_MTableHead(CRTF* rtf, int part, int rowParam, bool label) const {
    CRTFTable t(rtf);
    BoldHead bold(rtf);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLead(t, label, 700, "弯矩(kN·m)", 2200);
    t.AddCell(3150, "水平");
    if (part < 0) t.AddCell(2100, "竖向");
    t.EndRow(0);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLeadBelow(t, label, 700, 2200);
    Cells(t, {"左支座", "跨中", "右支座"}, 1050);
    if (part < 0) Cells(t, {"跨中", "底支座"}, 1050);
    t.EndRow(0);
    return t;
}

// Unlike the moment table, the vertical group includes the top support, since a hinged edge still
// passes shear.
CRTFTable CGRQWRCCaissonWallPhase::Out_JSS_VTableHead(CRTF* rtf, int part, int rowParam, bool label) const {
    CRTFTable t(rtf);
    BoldHead bold(rtf);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLead(t, label, 700, "剪力(kN)", 2150);
    t.AddCell(2100, "水平");
    if (part < 0) t.AddCell(2100, "竖向");
    t.EndRow(0);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLeadBelow(t, label, 700, 2150);
    Cells(t, {"左支座", "右支座"}, 1050);
    if (part < 0) Cells(t, {"顶支座", "底支座"}, 1050);
    t.EndRow(0);
    return t;
}

// Reinforcement is listed at three places in each direction, so both group headings are 3 x 1050 =
// 3150 wide.
CRTFTable CGRQWRCCaissonWallPhase::Out_JSS_PJTableHead(CRTF* rtf, int part, int rowParam, bool label) const {
    CRTFTable t(rtf);
    BoldHead bold(rtf);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLead(t, label, 700, "部位", 2100);
    t.AddCell(3150, "水平");
    if (part < 0) t.AddCell(3150, "竖向");
    t.EndRow(0);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLeadBelow(t, label, 700, 2100);
    Cells(t, {"左支座", "跨中", "右支座"}, 1050);
    if (part < 0) Cells(t, {"顶支座", "跨中", "底支座"}, 1050);
    t.EndRow(0);
    return t;
}

// The part number is not used: the axial table has the same single value column for whichever
// strip it is printed for.
CRTFTable CGRQWRCCaissonWallPhase::Out_JSS_NTableHead(CRTF* rtf, int, int rowParam, bool label) const {
    CRTFTable t(rtf);
    BoldHead bold(rtf);
    t.StartRow(rowParam, 20, 1, 0);
    if (label) t.AddCell(700, "跨号");
    t.AddCell(2150, "轴力(kN)");
    t.AddCell(1050, "跨间");
    t.EndRow(0);
    return t;
}

CRTFTable CGRQWRCCaissonWallPhase::Out_JSS_Detail_CrackTableHead(CRTF* rtf, int part, int rowParam, bool label,
                                                                 gravitymodel::MT_CX_JIEGOU kind) const {
    // For the bottom slab the two directions are named transverse and longitudinal; the columns
    // themselves do not change.
    const bool slab = kind == gravitymodel::CX_DiBan;
    CRTFTable t(rtf);
    BoldHead bold(rtf);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLead(t, label, kCrack[0], "荷载名称", kCrack[1]);
    t.AddCell(3250, "%s", slab ? "横向" : "水平");
    if (part < 0) t.AddCell(2320, "%s", slab ? "纵向" : "竖向");
    t.EndRow(0);
    t.StartRow(rowParam, 20, 1, 0);
    MergedLeadBelow(t, label, kCrack[0], kCrack[1]);
    t.AddCell(kCrack[2], "左支座");
    t.AddCell(kCrack[3], "跨中");
    t.AddCell(kCrack[4], "右支座");
    if (part < 0) {
        // The vertical group starts at width 6, passing over width 5, so panel rows have to follow
        // the same layout.
        t.AddCell(kCrack[6], "跨中");
        t.AddCell(kCrack[7], "底支座");
    }
    t.EndRow(0);
    return t;
}

// The axialRecord flag is only handed on to the spans, so the same heading and widths serve both
// the ordinary and the axial load tables.
void CGRQWRCCaissonWallPhase::Out_JSS_LoadTable(CRTF* rtf, int part, int rowParam, int single,
                                                int axialRecord) const {
    const int n = PrintedCount(part, single);
    // Span numbers appear only when more than one row is printed. The head's flag and the index
    // given to each row, -1 for none, must follow the same test, or rows and heading differ by a
    // column.
    CRTFTable t = Out_JSS_LoadTableHead(rtf, part, rowParam, n > 1);
    for (int i = 0; i < n; ++i)
        PartSpan(part, i).Out_JSS_LoadTable(&t, rowParam, part < 0 ? kLoadDown : kLoadUp, n > 1 ? i : -1,
                                            part < 0 ? 0 : 1, axialRecord);
    t.EndTable();
}

void CGRQWRCCaissonWallPhase::Out_JSS_LoadTableSJ(CRTF* rtf, int part, int rowParam, int single) const {
    const int n = PrintedCount(part, single);
    CRTFTable t = Out_JSS_LoadTableSJHead(rtf, part, rowParam, n > 1);
    for (int i = 0; i < n; ++i) {
        const int label = n > 1 ? i : -1;
        if (part < 0) {
            const CGRQWRCCaissonWallSpanDown& panel = lower.spans[static_cast<std::size_t>(i)];
            // The panel stores loads by slot and then by load, while the row writer takes the four
            // slots of one load as an array. The copy swaps the indices, so m_dLoad[3][1] becomes
            // q[1][3].
            double q[2][4];
            for (int slot = 0; slot < 4; ++slot)
                for (int o = 0; o < 2; ++o) q[o][slot] = panel.m_dLoad[slot][o];
            panel.Out_JSS_LoadTableSJ(&t, rowParam, kDesignLoad, label, q[0], q[1]);
        } else {
            const CGRQWRCCaissonWallSpanUp& span = strips[static_cast<std::size_t>(part)].spans[static_cast<std::size_t>(i)];
            // A strip's load array is already in slot order and there is no second load, hence the
            // null pointer.
            span.Out_JSS_LoadTableSJ(&t, rowParam, kDesignLoad, label, span.m_dLoad, nullptr);
        }
    }
    t.EndTable();
}

void CGRQWRCCaissonWallPhase::Out_JSS_MTable(CRTF* rtf, int part, int rowParam, int single) const {
    const int n = PrintedCount(part, single);
    CRTFTable t = Out_JSS_MTableHead(rtf, part, rowParam, n > 1);
    for (int i = 0; i < n; ++i) {
        // The span's own result holds the horizontal moments; the vertical ones come from the
        // panel's second result. Null tells the row writer that a strip has no vertical columns.
        const CMTNeiLi_M* other = part < 0 ? lower.spans[static_cast<std::size_t>(i)].m_ResV.m_M : nullptr;
        PartSpan(part, i).Out_JSS_MTable(&t, rowParam, kMoment, n > 1 ? i : -1, other);
    }
    t.EndTable();
}

void CGRQWRCCaissonWallPhase::Out_JSS_VTable(CRTF* rtf, int part, int rowParam, int single) const {
    const int n = PrintedCount(part, single);
    CRTFTable t = Out_JSS_VTableHead(rtf, part, rowParam, n > 1);
    for (int i = 0; i < n; ++i) {
        // Shear needs the whole vertical result, not only its moments as in the moment table.
        const CMTRCSpanRes* other = part < 0 ? &lower.spans[static_cast<std::size_t>(i)].m_ResV : nullptr;
        PartSpan(part, i).Out_JSS_VTable(&t, rowParam, kShear, n > 1 ? i : -1, other);
    }
    t.EndTable();
}

// The withAxial flag reaches the rows only; the heading is the same with or without axial force.
void CGRQWRCCaissonWallPhase::Out_JSS_PJTable(CRTF* rtf, int part, int rowParam, int single, int withAxial) const {
    const int n = PrintedCount(part, single);
    CRTFTable t = Out_JSS_PJTableHead(rtf, part, rowParam, n > 1);
    for (int i = 0; i < n; ++i) {
        const CMTRCSpanRes* other = part < 0 ? &lower.spans[static_cast<std::size_t>(i)].m_ResV : nullptr;
        PartSpan(part, i).Out_JSS_PJTable(&t, rowParam, kRein, n > 1 ? i : -1, other, withAxial);
    }
    t.EndTable();
}

void CGRQWRCCaissonWallPhase::Out_JSS_NTable(CRTF* rtf, int part, int rowParam, int single) const {
    const int n = PrintedCount(part, single);
    CRTFTable t = Out_JSS_NTableHead(rtf, part, rowParam, n > 1);
    for (int i = 0; i < n; ++i) PartSpan(part, i).Out_JSS_NTable(&t, rowParam, kAxial, n > 1 ? i : -1);
    t.EndTable();
}

void CGRQWRCCaissonWallPhase::Out_JSS__NeiLi_And_ReinTable(CRTF* rtf, const std::string& prefix,
                                                           gravitymodel::MT_CX_JIEGOU kind, int single) const {
    if (!rtf) return;
    rtf->Push_ENV();
    rtf->SetCurBold(1);
    rtf->InsertText("%s%s\n", prefix, PhaseName(phase));
    rtf->SetCurBold(0);
    const int rowParam = rtf->GetRowParam();
    const int n = static_cast<int>(strips.size());
    // The comparison rests on the enum order: each kind placed after CX_HouBi counts as having
    // axial force.
    const bool axial = kind > gravitymodel::CX_HouBi;
    // The loop runs one step past the strips, and that last step becomes part -1, the lower
    // panels. Two strips thus give sections 1), 2) and 3).
    for (int part = 0; part <= n; ++part) {
        const int p = part < n ? part : -1;
        if (p >= 0)
            rtf->InsertText("%d) 1.5L以上条%d：\n", part + 1, part + 1);
        else
            rtf->InsertText("%d )1.5L以下：\n", n + 1);
        rtf->InsertText("作用标准值表：\n");
        Out_JSS_LoadTable(rtf, p, rowParam, single, 0);
        rtf->InsertText("组合设计值表：\n");
        Out_JSS_LoadTableSJ(rtf, p, rowParam, single);
        // Axial tables belong to strips only; in the panel step this is false even for a member
        // with axial force, and the reinforcement table is told so through the same flag.
        const bool withAxial = p >= 0 && axial;
        if (withAxial) {
            rtf->InsertText("轴力作用标准值表：\n");
            Out_JSS_LoadTable(rtf, p, rowParam, single, 1);
            rtf->InsertText("轴力表：\n");
            Out_JSS_NTable(rtf, p, rowParam, single);
        }
        rtf->InsertText("弯矩表：\n");
        Out_JSS_MTable(rtf, p, rowParam, single);
        rtf->InsertText("剪力表：\n");
        Out_JSS_VTable(rtf, p, rowParam, single);
        rtf->InsertText("配筋表：\n");
        Out_JSS_PJTable(rtf, p, rowParam, single, withAxial ? 1 : 0);
    }
    rtf->Pop_ENV();
}

void CGRQWRCCaissonWallPhase::Out_JSS_Detail_CrackTable(CRTF* rtf, gravitymodel::MT_CX_JIEGOU kind,
                                                        int single) const {
    if (!rtf) return;
    const int rowParam = rtf->GetRowParam();
    const bool axial = kind == gravitymodel::CX_HengGe || kind == gravitymodel::CX_ZongGe;
    for (std::size_t b = 0; b < strips.size(); ++b) {
        rtf->Push_ENV();
        const std::string which = axial ? std::string(":") : calcframe::FormatTyped("条%d:", static_cast<int>(b) + 1);
        rtf->InsertText("1) 1.5以上%s\n", which);
        rtf->Pop_ENV();
        const int part = static_cast<int>(b);
        const int n = PrintedCount(part, single);
        // The heading line above is already written, so an empty strip shows its title without a
        // table.
        if (n == 0) continue;
        CRTFTable t = Out_JSS_Detail_CrackTableHead(rtf, part, rowParam, n > 1, kind);
        for (int i = 0; i < n; ++i)
            PartSpan(part, i).Out_JSS_Detail_CrackTable(&t, rowParam, kCrack, axial ? 1 : 0, 0, n > 1 ? i : -1,
                                                        nullptr);
        t.EndTable();
    }
    rtf->InsertText("2) 1.5L以下:\n");
    const int n = PrintedCount(-1, single);
    if (n == 0) return;
    // Here the number column follows single and not the row count: a lone panel printed with
    // single at 0 still gets its number. Head and rows share this flag and so stay aligned.
    const bool label = !single;
    CRTFTable t = Out_JSS_Detail_CrackTableHead(rtf, -1, rowParam, label, kind);
    for (int i = 0; i < n; ++i) {
        const CGRQWRCCaissonWallSpanDown& panel = lower.spans[static_cast<std::size_t>(i)];
        panel.Out_JSS_Detail_CrackTable(&t, rowParam, kCrack, 0, 0, label ? i : -1, &panel.m_ResV);
    }
    t.EndTable();
}
