// The slab and reinforcement tables of the hollow-core slab.

#include "hollowslab/kxb_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <ui/messages.h>

namespace {

// These numbers must follow the fill order in CTabKXBJBCS::ReSetCellData, since an edit reports
// only its row. Rows 5 and 6 are the diameter and lower edge only while there are holes; without
// them the same numbers belong to load rows.
constexpr int kWidthRow = 2;
constexpr int kCountRow = 4;
constexpr int kDiameterRow = 5;
constexpr int kLowerEdgeRow = 6;

const char* const kCrackGrades[] = {"一级", "二级"};
const char* const kStrandDiameters[] = {"5",    "5.8",  "6.2",  "6.5",  "8",    "8.6",  "8.74",
                                        "9.5",  "10",   "10.8", "11.1", "12",   "12.7", "12.9",
                                        "15.2", "15.7", "17.8", "18",   "21.6"};
constexpr const char* kPickPrompt = "可从下列直径列表中选取：";
constexpr const char* kCountPrompt = "注意：本程序限定钢筋根数不超过60根。";

// Clears the old cells first, because the tables are filled again after edits and may then have
// fewer rows. The two reactions send the messages that the tabs and the input page work with.
void BeginFill(CEasyTableWnd& t) {
    t.ClearEasyTable();
    const int positions[] = {0, 240, 400, -1};
    t.IniEasyTable(19, 0, positions, nullptr);
    t.AddReact(5, ui::kMsgDataChanged, 0, 0);
    t.AddReact(5, ui::kMsgRefresh, 0, 0);
}

// Raises row before using it, so the caller passes the last filled row and gets back the new one.
// The cell is returned so that a tip can be added.
CETCell* IntRow(CEasyTableWnd& t, int& row, const char* label, int* value, double low, double high) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddInt(row, 2, value);
    cell->SetLimit(low, high);
    return cell;
}

CETCell* FloatRow(CEasyTableWnd& t, int& row, const char* label, float* value, const char* format, double low,
                  double high, const char* tip = nullptr) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddFloat(row, 2, value, format);
    cell->SetLimit(low, high);
    if (tip) cell->SetTiShi(tip);
    return cell;
}

// The tendon diameter cell by the prestressing steel's kind.
void TendonDiameter(CEasyTableWnd& t, int row, CKXBData& d) {
    float* dia = &d.fPTDia;
    auto picked = [&](const char* format, const char* list) {
        CETCell* cell = t.AddFloat(row, 2, dia, format);
        cell->SetLimit(1, 50);
        cell->SetSelectList(list);
        cell->SetTiShi(kPickPrompt);
    };
    // Each kind writes to the same fPTDia; only the format and the choices differ. Kind 0 takes
    // its count from the array, so a diameter can be added there alone. An unknown kind gets a
    // plain cell held to 6…50.
    switch (d.nSteelKind) {
        case 0: t.AddFloat(row, 2, dia, "%.2f", static_cast<int>(std::size(kStrandDiameters)), kStrandDiameters); break;
        case 1: picked("%.2f", "4,4.8,5,6,6.25,7,8,9,10,12"); break;
        case 2:
            // The list depends on the steel grade too; a grade other than 0, 1 or 2 takes the last
            // list.
            picked("%.1f", d.nSteelGrade == 0   ? "6,7,8,10,11,12,13,14,16"
                           : d.nSteelGrade == 1 ? "7.1,9,10.7,12.6"
                           : d.nSteelGrade == 2 ? "6,7,8,10,12,14"
                                                : "6,8,10,12,14,16");
            break;
        case 3: picked("%.1f", "18,25,32,40,50"); break;
        default: t.AddFloat(row, 2, dia, "%.1f")->SetLimit(6, 50); break;
    }
}

}  // namespace

int CTabKXBJBCS::ReSetCellData() {
    BeginFill(*this);
    if (!m_pData) return 1;
    CKXBData& d = *m_pData;
    int row = 1;
    AddText(row, 1, "空心板信息：");
    AddText(row, 2, "");
    IntRow(*this, row, "  截面宽度b(mm)", &d.b, 100, 9000);
    IntRow(*this, row, "  截面高度h(mm)", &d.h, 100, 9000);
    IntRow(*this, row, "  孔洞个数", &d.n, 0, CKXBData::kMaxHoles);
    // The three hole rows move everything below them: the first load row is row 8 with holes and
    // row 5 without.
    if (d.n >= 1) {
        IntRow(*this, row, "  孔洞直径D(mm)", &d.D, 0, 9000);
        IntRow(*this, row, "  孔洞下边缘到截面底边的距离h1(mm)", &d.h1, 0, 9000);
        IntRow(*this, row, "  孔洞侧边缘到截面侧边的距离b1(mm)", &d.b1, 0, 9000)->SetTiShi("默认两边对称。");
    }
    FloatRow(*this, row, "恒载弯矩标准值(kN*m)", &d.fMg, "%g", 0, 1000000, "恒载弯矩设计值＝恒载弯矩标准值×恒载分项系数。");
    FloatRow(*this, row, "  剪力标准值(kN)", &d.fVg, "%g", 0, 1000000, "恒载剪力设计值＝恒载剪力标准值×恒载分项系数。");
    FloatRow(*this, row, "  分项系数", &d.fGammaG, "%g", 0, 10);
    FloatRow(*this, row, "活载弯矩标准值(kN*m)", &d.fMq, "%g", 0, 1000000, "活载弯矩设计值＝活载弯矩标准值×活载分项系数。");
    FloatRow(*this, row, "  剪力标准值(kN)", &d.fVq, "%g", 0, 1000000, "活载剪力设计值＝活载剪力标准值×活载分项系数。");
    FloatRow(*this, row, "  分项系数", &d.fGammaQ, "%g", 0, 10);
    FloatRow(*this, row, "  准永久值系数", &d.fPsiQ, "%g", 0, 10, "活载长期效应组合值＝活载标准值×活载准永久值系数。");
    FloatRow(*this, row, "  频遇值系数", &d.fPsiF, "%g", 0, 10, "活载短期效应组合值＝活载标准值×活载频遇值系数。");
    ++row;
    AddText(row, 1, "裂缝控制等级");
    AddInt(row, 2, &d.nCrackGrade, 2, kCrackGrades)->SetTiShi("预应力构件没有三级。");
    ++row;
    AddText(row, 1, "结构重要性系数");
    CETCell* gamma0 = AddDouble(row, 2, &d.dGamma0, "%.2f");
    gamma0->SetLimit(0.5, 2);
    gamma0->SetTiShi("对安全等级为一级的构件 可取为 1.1；\n对安全等级为二级的构件 可取为 1.0；\n对安全等级为三级的构件 可取为 0.9。\n");
    if (d.bCheckShear != 0) {
        ++row;
        AddText(row, 1, "抗剪计算结构系数");
        AddDouble(row, 2, &d.dGammaDShear, "%.2f")->SetLimit(1, 2);
    }
    // These rows depend on the load case alone, so they also appear while bCheckShear is 0.
    if (d.loadCase != 0) {
        ++row;
        AddText(row, 1, "  剪跨a(mm)");
        AddFloat(row, 2, &d.a, "%.2f")->SetTiShi("集中荷载中心至支座内边缘的距离。\n剪跨比＝剪跨/截面有效高度");
        ++row;
        AddText(row, 1, "  集中荷载垂直板跨方向的传递宽度(mm)");
        AddInt(row, 2, &d.c);
    }
    // The number of rows used follows from the conditions above: 17 with holes and no shear rows,
    // 14 without holes.
    m_nHangNum = row;
    return 1;
}

namespace kxbtable {

// The two corrections at the top run whichever row was edited. After that an edited count may
// change D, b1 and h1, while an edited width, diameter or lower edge changes only D. Sums and
// products are formed in 64 bits so that large values don't overflow in the comparisons.
void KeepHolesInside(CKXBData& d, int row) {
    if (2 * static_cast<std::int64_t>(d.b1) > d.b) d.b1 = d.b / 2;
    if (static_cast<std::int64_t>(d.h1) + 50 > d.h) d.h1 = d.h - 50;
    if (row == kCountRow) {
        if (d.D > d.h) d.D = d.h - 100;
        // With b = 2000, D = 300 and n raised to 8, the holes need 2400, so D becomes 1900/8 =
        // 237. They then take 1896, and b1 = 100 on both sides no longer fits, so b1 becomes 52.
        // With n = 0 and a valid width the condition is false, which keeps the division from a
        // zero divisor.
        if (static_cast<std::int64_t>(d.D) * d.n > d.b) d.D = (d.b - 100) / d.n;
        const std::int64_t across = static_cast<std::int64_t>(d.D) * d.n;
        if (2 * static_cast<std::int64_t>(d.b1) + across > d.b) d.b1 = static_cast<int>(std::trunc((d.b - across) * 0.5));
        if (static_cast<std::int64_t>(d.D) + d.h1 + 50 > d.h) d.h1 = d.h - d.D - 50;
        return;
    }
    // The diameter and lower-edge rows exist only with holes.
    const bool holeRow = d.n >= 1 && (row == kDiameterRow || row == kLowerEdgeRow);
    if ((row == kWidthRow || holeRow) && d.D > 0) {
        // The height is settled before the width, so the next test sees the reduced D. With h =
        // 500, h1 = 200 and D = 300 the sum is 550, and D becomes 250.
        if (static_cast<std::int64_t>(d.D) + d.h1 + 50 > d.h) d.D = std::max(d.h - d.h1 - 50, 0);
        // With b = 1000, b1 = 100, n = 4 and D = 300 the row needs 1400, so D becomes 800/4 = 200.
        // The test on n also guards the division.
        if (d.n > 0 && 2 * static_cast<std::int64_t>(d.b1) + static_cast<std::int64_t>(d.n) * d.D > d.b)
            d.D = std::max((d.b - 2 * d.b1) / d.n, 0);
    }
}

}  // namespace kxbtable

void CTabKXBJBCS::AfterDataChange(int row, int) {
    if (m_pData) kxbtable::KeepHolesInside(*m_pData, row);
}

// Unlike the slab table this layout is fixed at nine rows. Rows 1, 2 and 6 are filled by number,
// so row is set by hand to 2 and then to 6 before the helpers count on from there.
int CTabKXBPJCS::ReSetCellData() {
    BeginFill(*this);
    if (!m_pData) return 1;
    CKXBData& d = *m_pData;
    CGJRow& first = d.rows.front();
    AddText(1, 1, "受拉区预应力钢筋：");
    AddText(1, 2, "");
    AddText(2, 1, "  钢筋直径(mm)");
    TendonDiameter(*this, 2, d);
    int row = 2;
    IntRow(*this, row, "  钢筋根数", &first.nPTBundles, 0, d.MaxBarsInRow())->SetTiShi(kCountPrompt);
    FloatRow(*this, row, "  钢筋重心到受拉边缘的距离(mm)", &first.fPTDist, "%.0f", 50, 1000000);
    // The lower limit of 1e-6 keeps out zero while allowing a section practically at the jacking
    // end.
    FloatRow(*this, row, "  钢筋张拉端到计算截面的距离(m)", &first.fPTJackDist, "%.3f", 1e-6, 1000000);
    AddText(6, 1, "受压区非预应力钢筋：");
    AddText(6, 2, "");
    row = 6;
    IntRow(*this, row, "  钢筋直径(mm)", &d.nSCDia, 6, 50);
    IntRow(*this, row, "  钢筋的根数", &first.nSCBars, 0, d.MaxBarsInRow())->SetTiShi(kCountPrompt);
    FloatRow(*this, row, "  钢筋重心到受压边缘的距离(mm)", &first.fSCDist, "%.0f", 50, 1000000);
    m_nHangNum = 9;
    return 1;
}
