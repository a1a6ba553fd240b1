/*
 * Fills three grids of the caisson dialog whose cells work straight on the caller's values. A
 * refill first checks that its pointers are set, then clears the grid, lays out the columns and
 * adds the cells anew, so the switches at that moment decide which cells exist. The corbel and
 * chamber grids register the cell pictures before adding the cells that refer to them. As the
 * tables hold addresses, the bound data must outlive them.
 */
#include "caissondialogs/caisson_tables.h"

#include <cfloat>
#include <initializer_list>
#include <vector>

#include <gravitymodel/niutui.h>
#include <ui/messages.h>

#include "caissondialogs/dialog_pictures.h"

namespace {

constexpr int kEditableRow = 1;
constexpr int kDisabledRow = 2;
constexpr int kDisabledCell = 2;

// Clears the grid and lays out its columns (positions from 0).
void StartCaissonTable(CMTTable& table, std::initializer_list<int> widths, const std::vector<std::string>& titles) {
    table.ClearEasyTable();
    table.m_nHangNum = 0;
    std::vector<int> positions{0};
    positions.insert(positions.end(), widths.begin(), widths.end());
    // The list goes on as a bare pointer, so -1 marks its end: widths 60 and 119 give 0, 60, 119,
    // -1, which is then converted in place.
    positions.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(positions.data());
    if (titles.empty())
        table.IniEasyTable(1, 0, positions.data(), nullptr);
    else
        table.IniEasyTable(1, 0, positions.data(), titles);
}

}  // namespace

int CNiuTuiTable::ReSetCellData() {
    if (!m_pFrontWall || !m_pRearWall || !m_pTransverse || !m_pLongitudinal || !m_pFrontCorbel || !m_pRearCorbel ||
        !m_pInnerCorbel)
        return 0;
    caissondialogs::RegisterDialogPictures();
    StartCaissonTable(*this, {65, 70, 87, 87}, {"牛腿位置", "牛腿宽度(m)", "牛腿端部高(m)", "牛腿根部高(m)"});
    m_nHangHeight = 30;
    static const char* const kCorbelSizes[] = {"0.5", "1", "1.5", "2", "2.5", "3"};
    // An absent corbel keeps its name but gets no value cells, so its stored sizes are neither
    // shown nor changed.
    const auto row = [&](int r, const char* name, bool present, gravitymodel::CGRQWNiuTui* corbel) {
        AddText(r, 1, "%s", name);
        SetHangState(r, present ? kEditableRow : kDisabledRow);
        if (!present) return;
        const auto value = [&](int column, double* v) {
            CETCell* cell = AddDouble(r, column, v, "%.3f", 6, kCorbelSizes);
            cell->SetLimit(0, DBL_MAX);
            cell->SetTiShi_BMP(caissondialogs::kCorbelPicture);
            return cell;
        };
        value(2, &corbel->Width);
        value(3, &corbel->EndHeight)->SetTiShi("端部高应小于或等于根部高");
        value(4, &corbel->RootHeight);
    };
    row(1, "前壁外侧", *m_pFrontWall != 0, m_pFrontCorbel);
    row(2, "后壁外侧", *m_pRearWall != 0, m_pRearCorbel);
    // One corbel serves both partition directions: switches 1 and 0 already make the row editable,
    // and only 0 and 0 disable it.
    row(3, "内隔墙", *m_pTransverse != 0 || *m_pLongitudinal != 0, m_pInnerCorbel);
    m_nHangNum = 3;
    return 1;
}

int CDaoLvQiangTable::ReSetCellData() {
    if (!m_pButtJoints[0] || !m_pButtJoints[1] || !m_pSymmetric || !m_pSizes) return 0;
    caissondialogs::RegisterDialogPictures();
    StartCaissonTable(*this, {105, 61, 105, 61, 105, 61}, {});
    AddReact(4, 0, 0, 0);
    // Labels outside the first column in black.
    const auto label = [&](int r, int column, const char* text) {
        CETCell* cell = AddText(r, column, "%s", text);
        if (column > 1) cell->SetTextColor(0);
    };
    label(1, 1, "左侧对头接");
    AddCheck(1, 2, m_pButtJoints[0]);
    label(1, 3, "右侧对头接");
    AddCheck(1, 4, m_pButtJoints[1]);
    label(1, 5, "倒滤腔尺寸对称");
    label(2, 1, "倒滤腔尺寸1(m)");
    label(2, 3, "倒滤腔尺寸3(m)");
    label(3, 1, "倒滤腔尺寸2(m)");
    label(3, 3, "倒滤腔尺寸4(m)");
    // Without a butt joint no size cell is added and the array stays untouched, even with the
    // symmetric switch on.
    if (*m_pButtJoints[0] || *m_pButtJoints[1]) {
        AddCheck(1, 6, m_pSymmetric);
        static const char* const kChamberSizes[] = {"0.1", "0.2", "0.3", "0.4", "0.5"};
        const auto size = [&](int r, int column, double* v) {
            CETCell* cell = AddDouble(r, column, v, "%.3f", 5, kChamberSizes);
            cell->SetLimit(0, DBL_MAX);
            cell->SetTiShi_BMP(caissondialogs::kChamberPicture);
        };
        size(2, 2, &m_pSizes[0]);
        size(2, 4, &m_pSizes[2]);
        size(3, 2, &m_pSizes[1]);
        // Size 4 is overwritten before its cell is added: 0.3, 0.2, 0.5, 0.4 become 0.3, 0.2, 0.5,
        // 0.3. The old value is not kept, so switching symmetry off later leaves 0.3 there.
        if (*m_pSymmetric) {
            m_pSizes[3] = m_pSizes[0];
            AddDouble(3, 4, &m_pSizes[3], "%.3f")->SetState(kDisabledCell);
        } else {
            size(3, 4, &m_pSizes[3]);
        }
    }
    m_nHangNum = 3;
    return 1;
}

int CKaiKongTable::ReSetCellData() {
    if (!m_pHasOpens) return 0;
    StartCaissonTable(*this, {60, 119}, {});
    m_nHangHeight = 30;
    AddText(1, 1, "%s", "开孔");
    // The refresh message lets CDlgYXCX rebuild the openings grid and switch the sizes button on
    // or off.
    AddCheck(1, 2, m_pHasOpens)->AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 1;
    return 1;
}
