// Column geometry and design forces.

#include <cmath>

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/column_tables.h"

namespace {
// Fills the geometry table of a column (member type, shape, sizes) and the table of its design
// forces. The shape code picks the size rows and the force rows, while member type 1 replaces the
// shape by a circle. Helpers take the row index by reference and advance it before writing, so a
// caller hands over the last row used. Each geometry fill ends with CheckJiHeData, which brings
// the sketch's axis offsets back into the section.
const char* const kMemberTypes[] = {"预制桩", "灌注桩"};
const char* const kColumnShapes[] = {"矩形", "圆形", "环形", "圆孔方形"};
constexpr double kMaxColumnSize = 10000;
constexpr double kMaxForce = 1000000;
const char* const kShearTip = "剪力可填入正或负，但不影响计算结果";
}  // namespace

void CTabJiHeZhu::AddSize(int& row, const char* caption, float* value, double low) {
    ++row;
    AddText(row, 1, "%s", caption);
    AddFloat(row, 2, value, "%.0f", 0, nullptr, 0)->SetLimit(low, kMaxColumnSize);
}

int CTabJiHeZhu::ReSetCellData_JX(CETCell*, int& row) {
    AddSize(row, "b(mm)", &m_pData->fB, 60);
    AddSize(row, "h(mm)", &m_pData->fH, 60);
    return 1;
}

int CTabJiHeZhu::ReSetCellData_YX(CETCell*, int& row) {
    AddSize(row, "D(mm)", &m_pData->fD, 60);
    return 1;
}

int CTabJiHeZhu::ReSetCellData_HX(CETCell*, int& row) {
    AddSize(row, "D(mm)", &m_pData->fD, 60);
    AddSize(row, "d(mm)", &m_pData->fd, 10);
    return 1;
}

// Only the sketch's axis places (not stored) follow the section here; the
// sizes stay as given (the column tool's run takes its own rules on them).
int CTabJiHeZhu::CheckJiHeData() {
    // Checks the pointer itself, since it does not go through BeginBeamTableFill.
    if (!m_pData) return 1;
    CZhuJMData& d = *m_pData;
    // Cast-in-place counts as round whatever nJMType holds, the same choice ReSetCellData makes
    // for its size rows.
    const int shape = d.nGouJianType == 1 ? 1 : d.nJMType;
    if (shape == 0 || shape == 3) {
        // An offset past the side goes to the middle: with fB = 400, 500 becomes 200, while 400
        // itself stays.
        if (d.fAxisYPos > d.fB) d.fAxisYPos = d.fB / 2;
        if (d.fAxisXPos > d.fH) d.fAxisXPos = d.fH / 2;
    }
    if (shape == 1 || shape == 2) {
        if (d.fAxisYPos > d.fD) d.fAxisYPos = d.fD / 2;
        if (d.fAxisXPos > d.fD) d.fAxisXPos = d.fD / 2;
    }
    return 1;
}

// The force table chooses its rows by nJMType alone. Without this step a rectangle turned
// cast-in-place would still be offered the rectangle's force rows.
void CTabJiHeZhu::AfterDataChange(int, int) {
    // A pile turned cast-in-place is round from then on.
    if (m_pData && m_pData->nGouJianType == 1) m_pData->nJMType = 1;
}

int CTabJiHeZhu::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 5, {0, 65, 132}, {ui::kMsgDataChanged, ui::kMsgRefresh}))
        return 1;
    CZhuJMData& d = *m_pData;
    int row = 1;
    AddText(row, 1, "构件类型");
    AddInt(row, 2, &d.nGouJianType, 2, kMemberTypes, nullptr, nullptr, 0);
    ++row;
    AddText(row, 1, "截面形式");
    if (d.nGouJianType == 1) {
        // A cast-in-place pile is always round (the data keeps its shape
        // code; the run takes the circle).
        AddText(row, 2, "圆形");
        ReSetCellData_YX(nullptr, row);
    } else {
        AddInt(row, 2, &d.nJMType, 4, kColumnShapes, nullptr, nullptr, 0);
        switch (d.nJMType) {
        case 0: ReSetCellData_JX(nullptr, row); break;
        case 1: ReSetCellData_YX(nullptr, row); break;
        case 2: ReSetCellData_HX(nullptr, row); break;
        // b and h are the square's sides here, and the D row after them is the diameter of the
        // hole.
        case 3:
            ReSetCellData_JX(nullptr, row);
            ReSetCellData_YX(nullptr, row);
            break;
        default: break;
        }
    }
    CheckJiHeData();
    m_nHangNum = row;
    return 1;
}

CETCell* CTabHeZaiZhu::AddForce(int& row, const char* caption, float* value, const char* tip) {
    ++row;
    AddText(row, 1, "%s", caption);
    CETCell* cell = AddFloat(row, 2, value, "%.2f", 0, nullptr, 0);
    cell->SetLimit(-kMaxForce, kMaxForce);
    cell->SetTiShi(tip);
    return cell;
}

int CTabHeZaiZhu::ReSetCellData_JX(CETCell*, int& row) {
    CZhuJMData& d = *m_pData;
    AddForce(row, "弯矩设计值 M(kN.m)", &d.fM1, "使上部受拉为正,下部受拉为负\n");
    // The rectangle pairs fM1 with fV2, whereas the round section below uses fV1. Code that looks
    // for shear has to test both fields, as the grade table does.
    AddForce(row, "剪力设计值 V(kN)", &d.fV2, kShearTip);
    return 1;
}

int CTabHeZaiZhu::ReSetCellData_YX(CETCell*, int& row) {
    CZhuJMData& d = *m_pData;
    AddForce(row, "弯矩设计值 M (kN.m)", &d.fM1, "使下部受拉为正,上部受拉为负\n");
    // A ring gets a moment row but no shear row.
    if (d.nJMType == 1) AddForce(row, "剪力设计值 V (kN)", &d.fV1, kShearTip);
    return 1;
}

int CTabHeZaiZhu::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 5, {0, 120, 185}, {ui::kMsgDataChanged, ui::kMsgRefresh}))
        return 1;
    SetTableState(1);
    int row = 0;
    AddForce(row, "轴力设计值 N (kN)", &m_pData->fN, "输入正值表示受压，输入负值表示受拉\n");
    // The square with a hole shares the rectangle's rows; other shape codes go to the round
    // branch.
    if (m_pData->nJMType == 0 || m_pData->nJMType == 3) ReSetCellData_JX(nullptr, row);
    else ReSetCellData_YX(nullptr, row);
    m_nHangNum = row;
    return 1;
}
