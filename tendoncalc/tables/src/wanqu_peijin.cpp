/*
 * Fills the two reinforcement grids of the member: one line per kind of steel with its row count
 * and common properties, and the single rows of the chosen kind. Cells are bound to the fields of
 * CWanQuData, so an edit lands in the data directly, and a refill adapts limits and visible cells
 * to the new values. The first grid sets how many rows the second one shows. Both start with a row
 * total of zero and raise it after the cells exist, so a table without data stays empty.
 */
#include <algorithm>
#include <iterator>

#include <ui/messages.h>

#include "table_prompts.h"
#include "tendoncalc/wanqu_tables.h"

using tendoncalc::tables::Widened;

namespace {

constexpr const char* kDiameterListTip = "可从下列直径列表中选取：";
// The text names 20 while AddCount sets the limit from kMaxBarsInRow, so the two must be changed
// together.
constexpr const char* kCountTip = "注意： 本软件限定钢筋数不超过20。";
constexpr const char* kDistTip = "指钢筋重心到边缘的距离。";
constexpr const char* kStraightTip = "当配置直线预应力筋时, 请填入0。";
// The 30 degrees named here match the upper limit of the angle cell in ReSetCellData_YYL_La.
constexpr const char* kAngleTip =
    "当配置直线预应力筋时, 请填入0。\n曲线预应力钢筋起始端与水平轴的夹角, \n程序默认计算截面处的切线平行于X轴, \n"
    "此角度不得大于 30 度 \n";

const char* const kStrandDiameters[] = {"5",  "5.8",  "6.2",  "6.5",  "8",    "8.6",  "8.74", "9.5", "10", "10.8",
                                        "11.1", "12", "12.7", "12.9", "15.2", "15.7", "17.8", "18",  "21.6"};
// This list and the next are passed with a literal count of 3, so adding a diameter means changing
// the call too; the strand list takes its count from std::size.
const char* const kColdRolledLL650[] = {"4", "5", "6"};
const char* const kHeatTreated[] = {"6.0", "8.2", "10.0"};

// A real diameter cell with its limits and, when given, a pick list with
// the prompt that points at it.
CETCell* AddDiameter(CEasyTableWnd& t, int row, int column, float& dia, const char* format, double low,
                     double high, const char* picks = nullptr) {
    CETCell* cell = t.AddFloat(row, column, &dia, format, 0, nullptr, 0);
    cell->SetLimit(low, high);
    if (picks) {
        cell->SetSelectList(picks);
        cell->SetTiShi(kDiameterListTip);
    }
    return cell;
}

// The most rows a kind may have: 30, and never so many that the four kinds
// together need more than the rows there are.
int RowCountLimit(const CWanQuData& d, int kind) {
    // Negative counts of the other kinds are taken as zero, so they cannot enlarge this kind's
    // share. With 4 and 2 rows elsewhere the limit is the smaller of kMaxRowsOfKind and
    // kMaxSteelRows - 6; the outer max keeps it from turning negative when the others already
    // exceed the total.
    int others = 0;
    for (int k = 0; k < 4; ++k)
        if (k != kind) others += std::max(0, d.nRowCount[k]);
    return std::max(0, std::min(tendoncalc::kMaxRowsOfKind, tendoncalc::kMaxSteelRows - others));
}

// Column set-up shared by the four rows builders.
void BeginRowsTable(CEasyTableWnd& t, const char* const (&titles)[6]) {
    // Column widths after a leading 0, closed by -1; LieWid2LiePos turns them in place into the
    // positions IniEasyTable takes. The titles parameter is a reference to an array of six, so a
    // list of another length does not compile.
    int positions[] = {0, 67, 65, 67, 67, 67, 67, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    t.IniEasyTable(1, 0, positions, titles);
    t.m_nTitleHeight = 44;
    t.AddReact(5, ui::kMsgDataChanged, 0, 0);
    t.AddReact(5, ui::kMsgRefresh, 0, 0);
    t.AddReact(5, ui::kMsgRowSelected, 0, 0);
}

void AddCount(CEasyTableWnd& t, int row, int* count) {
    CETCell* cell = t.AddInt(row, 2, count);
    cell->SetLimit(0, tendoncalc::kMaxBarsInRow);
    cell->SetTiShi(kCountTip);
}

// The lower limit depends on the kind: just above zero for tension tendons, 50 mm for the other
// three.
void AddDistance(CEasyTableWnd& t, int row, float* dist, double low) {
    CETCell* cell = t.AddFloat(row, 5, dist, "%.0f", 0, nullptr, 0);
    cell->SetLimit(low, 1000000);
    cell->SetTiShi(kDistTip);
}

// Just above zero as a lower limit keeps a tendon from having no length between jack and section.
void AddJackDistance(CEasyTableWnd& t, int row, float* dist) {
    t.AddFloat(row, 6, dist, "%.3f", 0, nullptr, 0)->SetLimit(Widened(1e-6f), 1000000);
}

void AddRowLabel(CEasyTableWnd& t, int i) { t.AddText(i + 1, 1, "第%d排", i + 1); }

// Rows of a kind without curvature: counts and distances, and for tendons
// the jacking distance.
template <class Fields>
int FillPlainRows(CEasyTableWnd& t, CWanQuData* d, int kind, const char* const (&titles)[6], Fields fields) {
    // The headings are set even without data, so an unbound table still shows its columns. The
    // fields callback fills columns 2, 5 and 6, while columns 3 and 4 are blanked here because
    // these kinds carry no curvature.
    BeginRowsTable(t, titles);
    t.m_nHangNum = 0;
    if (!d) return 1;
    // The stored count is clamped before it indexes rows, so a bad value in the data cannot run
    // past the array.
    const int n = std::clamp(d->nRowCount[kind], 0, tendoncalc::kMaxSteelRows);
    for (int i = 0; i < n; ++i) {
        CGJRow& r = d->rows[static_cast<std::size_t>(i)];
        AddRowLabel(t, i);
        fields(i + 1, r);
        t.AddText(i + 1, 3, "");
        t.AddText(i + 1, 4, "");
    }
    t.m_nHangNum = n;
    return 1;
}

}  // namespace

void CTabWQPeiJin1::AfterDataChange(int, int) {}

int CTabWQPeiJin1::ReSetCellData() {
    ClearEasyTable();
    int positions[] = {0, 120, 60, 60, 80, 80, -1};
    LieWid2LiePos(positions);
    const char* const titles[] = {"钢筋种类和位置", "钢筋排数 ", "每束钢筋\n的根数", "穿钢筋束的\n孔道直径(mm)",
                                  "钢筋直径\n(mm)"};
    IniEasyTable(5, 0, positions, titles);
    m_nTitleHeight = 40;
    AddReact(5, ui::kMsgRowSelected, 0, 0);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CWanQuData& d = *m_pData;
    const char* const labels[] = {"受拉区预应力钢筋", "受压区预应力钢筋", "受拉区非预应力钢筋", "受压区非预应力钢筋"};
    const bool post = d.nTensionMethod != 0;
    for (int k = 0; k < 4; ++k) {
        const int row = k + 1;
        AddText(row, 1, labels[k]);
        // The limit depends on the counts of the other three kinds at the time of the fill, so it
        // is renewed with each refill.
        AddInt(row, 2, &d.nRowCount[k])->SetLimit(0, RowCountLimit(d, k));
        // A kind without rows gets blank text in columns 3 to 5 instead of bound cells; its stored
        // properties stay as they were and reappear once a row is added.
        if (d.nRowCount[k] < 1) {
            for (int c = 3; c <= 5; ++c) AddText(row, c, "");
            continue;
        }
        if (k < 2) {
            const bool tension = k == 0;
            AddInt(row, 3, tension ? &d.nPTPerBundle : &d.nPCPerBundle)->SetLimit(0, tendoncalc::kMaxUnitsPerBundle);
            // A duct exists only with post-tensioning. The tension side needs at least 6 mm, the
            // compression side may be 0.
            if (post)
                AddFloat(row, 4, tension ? &d.fPTDuctDia : &d.fPCDuctDia, "%.3f", 0, nullptr, 0)
                    ->SetLimit(tension ? 6 : 0, 1000);
            else
                AddText(row, 4, "");
            ReSetCellData_YYL_D_2011(nullptr, tension ? d.fPTDia : d.fPCDia, row, 5);
        } else {
            AddText(row, 3, "");
            AddText(row, 4, "");
            AddInt(row, 5, k == 2 ? &d.nSTDia : &d.nSCDia)->SetLimit(tendoncalc::kMinBarDia, tendoncalc::kMaxBarDia);
        }
    }
    m_nHangNum = 4;
    return 1;
}

// Kind 0 offers a fixed list through the cell itself, the others a range, mostly with suggested
// sizes. An unlisted kind adds no cell at all.
int CTabWQPeiJin1::ReSetCellData_YYL_D_2011(CETCell*, float& diameter, int row, int column) {
    if (!m_pData) return 1;
    switch (m_pData->nSteelKind) {
    case 0:
        AddFloat(row, column, &diameter, "%.2f", static_cast<int>(std::size(kStrandDiameters)), kStrandDiameters, 0);
        break;
    case 1: AddDiameter(*this, row, column, diameter, "%.2f", 1, 50, "4,4.8,5,6,6.25,7,8,9,10,12"); break;
    case 2: {
        // For this kind the grade is the bar sort, and each sort has its own sizes; grade 3 and
        // any value beyond fall to the last list.
        const int sort = m_pData->nSteelGrade;
        const char* picks = sort == 0   ? "6,7,8,10,11,12,13,14,16"
                            : sort == 1 ? "7.1,9,10.7,12.6"
                            : sort == 2 ? "6,7,8,10,12,14"
                                        : "6,8,10,12,14,16";
        AddDiameter(*this, row, column, diameter, "%.1f", 1, 50, picks);
        break;
    }
    case 3: AddDiameter(*this, row, column, diameter, "%.1f", 1, 50, "18,25,32,40,50"); break;
    case 4: AddDiameter(*this, row, column, diameter, "%.1f", 8, 40); break;
    default: break;
    }
    return 1;
}

int CTabWQPeiJin1::ReSetCellData_YYL_D(CETCell*, float& diameter, int row, int column) {
    if (!m_pData) return 1;
    const int grade = m_pData->nSteelGrade;
    switch (m_pData->nSteelKind) {
    case 0: {
        // Low and high are chosen separately: grade 0 gives 4 to 12, grade 1 gives 4 to 25, grade
        // 2 gives 28 to 40, and any other 4 to 40.
        const double low = grade == 2 ? 28 : 4;
        const double high = grade == 0 ? 12 : grade == 1 ? 25 : 40;
        AddDiameter(*this, row, column, diameter, "%.0f", low, high);
        break;
    }
    case 1:
        if (grade == 0) {
            AddDiameter(*this, row, column, diameter, "%.0f", 4, 12);
        } else if (grade == 1) {
            AddFloat(row, column, &diameter, "%.0f", 3, kColdRolledLL650, 0);
        } else if (grade == 2) {
            // This grade has a single size, so the fill writes 5 into the data and shows it
            // read-only. Any diameter stored before is overwritten.
            diameter = 5;
            AddFloat(row, column, &diameter, "%.0f", 0, nullptr, 0)->SetState(2);
        }
        break;
    case 2: AddFloat(row, column, &diameter, "%.1f", 3, kHeatTreated, 0); break;
    case 3: AddDiameter(*this, row, column, diameter, "%.0f", 4, 9); break;
    // Widening 15.2f makes the upper bound exactly the value a float field holds for 15.2, so the
    // largest size meets the limit without rounding trouble.
    case 4: AddDiameter(*this, row, column, diameter, "%.1f", 9.5, Widened(15.2f)); break;
    default: break;
    }
    return 1;
}

// Clears once for all four fills, which do not clear by themselves. m_nKind counts from 1, while
// nRowCount and the kind passed to FillPlainRows count from 0.
int CTabWQPeiJin2::ReSetCellData() {
    ClearEasyTable();
    m_nHangNum = 0;
    if (!m_pData) return 1;
    switch (m_nKind) {
    case 1: return ReSetCellData_YYL_La();
    case 2: return ReSetCellData_YYL_Ya();
    case 3: return ReSetCellData_FYYL_La();
    case 4: return ReSetCellData_FYYL_Ya();
    default: return 1;
    }
}

// Tension tendons are the one kind with editable curvature, so this fill has its own loop instead
// of FillPlainRows.
int CTabWQPeiJin2::ReSetCellData_YYL_La() {
    const char* const titles[] = {"拉区预应力\n钢筋排数",       "钢筋束数 ",
                                  "曲线筋的\n曲率半径\n(m)",    "曲线筋\n与X轴\n的夹角(度)",
                                  "到受拉边\n缘的距离\n(mm)",   "张拉端至\n计算截面\n的距离(m)"};
    BeginRowsTable(*this, titles);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CWanQuData& d = *m_pData;
    const bool post = d.nTensionMethod != 0;
    const int n = std::clamp(d.nRowCount[0], 0, tendoncalc::kMaxSteelRows);
    for (int i = 0; i < n; ++i) {
        CGJRow& r = d.rows[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddRowLabel(*this, i);
        AddCount(*this, row, &r.nPTBundles);
        // For pretensioning the tendons are straight: fixed text 0.000 replaces the cells, and a
        // radius or angle entered earlier stays in the data unseen.
        if (post) {
            CETCell* radius = AddFloat(row, 3, &r.fPTRadius, "%.3f", 0, nullptr, 0);
            radius->SetLimit(0, 1000000);
            radius->SetTiShi(kStraightTip);
            CETCell* angle = AddFloat(row, 4, &r.fPTAngle, "%.3f", 0, nullptr, 0);
            angle->SetLimit(0, 30);
            angle->SetTiShi(kAngleTip);
        } else {
            AddText(row, 3, "0.000");
            AddText(row, 4, "0.000");
        }
        AddDistance(*this, row, &r.fPTDist, Widened(1e-6f));
        AddJackDistance(*this, row, &r.fPTJackDist);
    }
    m_nHangNum = n;
    return 1;
}

int CTabWQPeiJin2::ReSetCellData_YYL_Ya() {
    const char* const titles[] = {"压区预应力\n钢筋排数",     "钢筋束数 ",
                                  "曲线筋的\n曲率半径\n(m)",  "曲线与X轴\n的夹角\n(度)",
                                  "到受压边\n缘的距离\n(mm)", "张拉端至\n计算截面\n的距离(m)"};
    return FillPlainRows(*this, m_pData, 1, titles, [this](int row, CGJRow& r) {
        AddCount(*this, row, &r.nPCBundles);
        AddDistance(*this, row, &r.fPCDist, 50);
        AddJackDistance(*this, row, &r.fPCJackDist);
    });
}

int CTabWQPeiJin2::ReSetCellData_FYYL_La() {
    const char* const titles[] = {"拉区非预应\n力钢筋排数",   "钢筋根数",
                                  "曲线筋的\n曲率半径\n(m)",  "曲线与X轴\n的夹角\n(度)",
                                  "到受拉边\n缘的距离\n(mm)", "张拉端至\n计算截面\n的距离(m)"};
    // Ordinary bars are not jacked, so the last column is blank, though its title stays to keep
    // the six-column layout.
    return FillPlainRows(*this, m_pData, 2, titles, [this](int row, CGJRow& r) {
        AddCount(*this, row, &r.nSTBars);
        AddDistance(*this, row, &r.fSTDist, 50);
        AddText(row, 6, "");
    });
}

int CTabWQPeiJin2::ReSetCellData_FYYL_Ya() {
    const char* const titles[] = {"压区非预应\n力钢筋排数",   "钢筋根数",
                                  "曲线筋的\n曲率半径\n(m)",  "曲线与X轴\n的夹角\n(度)",
                                  "到受压边\n缘的距离\n(mm)", "张拉端至\n计算截面\n的距离(m)"};
    return FillPlainRows(*this, m_pData, 3, titles, [this](int row, CGJRow& r) {
        AddCount(*this, row, &r.nSCBars);
        AddDistance(*this, row, &r.fSCDist, 50);
        AddText(row, 6, "");
    });
}

void CTabWQPeiJin2::AfterDataChange(int, int) {
    if (!m_pData || m_nKind < 1 || m_nKind > 4) return;
    CWanQuData& d = *m_pData;
    const int n = std::clamp(d.nRowCount[m_nKind - 1], 0, tendoncalc::kMaxSteelRows);
    for (int i = 0; i < n; ++i) {
        CGJRow& r = d.rows[static_cast<std::size_t>(i)];
        // The cell limit runs up to 1000000, so the depth is enforced here: 900 mm in a member 800
        // mm deep becomes 400, while exactly 800 is kept.
        if (r.fSCDist > d.dH) r.fSCDist = static_cast<float>(d.dH / 2);
        if (r.fPCDist > d.dH) r.fPCDist = static_cast<float>(d.dH / 2);
    }
}
