/*
 * Binds the grids of the irregular-caisson dialog to the fields of one caisson and keeps them in
 * step with each other. The caller sets the caisson and the openings switch before the dialog
 * runs; initialisation then binds each grid, creates it over its placeholder and fills it. Later
 * changes arrive as messages from the grids or as commands from the controls, and the handlers
 * refresh dependent grids or have the caisson recalculate. Edits reach the caisson at once, so
 * undoing the whole dialog is left to the caller, who hands over a copy.
 */
#include "caissondialogs/dlg_yxcx.h"

#include <gravitymodel/chenxiang_juxing.h>
#include <calcframe/easy_table.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "caissondialogs/opening_dialogs.h"

namespace {

using ui::Kind;
namespace st = ui::style;

constexpr int kIdSetNT = 1073;
constexpr int kIdNiuTui = 1074;
constexpr int kIdDaoLvQiang = 1075;
constexpr int kIdOpensHeading = 22001;
constexpr int kIdKaiKong = 1076;
constexpr int kIdOpeningSizes = 22002;
constexpr int kIdOpens = 1078;
constexpr int kIdVary = 1082;
constexpr int kIdThickness = 1083;
// Grid placeholders: disabled, invisible push buttons.
constexpr unsigned kPlaceholder = st::Hidden | st::Disabled;

// Built once, on the first call, and shared by later dialogs. CloseOpeningsGap relies on the
// vertical order here: the openings block lies between its heading and the thickness grid.
const ui::DialogTemplate& YxcxTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(
        {194,
         "异型沉箱参数交互",
         {311, 359},
         {"宋体", 10},
         st::Caption | st::SysMenu | st::ModalFrame,
         {{ui::IDOK, Kind::PushButton, "确定", {60, 339, 50, 18}, st::Default | st::TabStop},
          {ui::IDCANCEL, Kind::PushButton, "取消", {190, 339, 50, 18}, st::TabStop},
          {-1, Kind::Static, "牛腿", {7, 7, 18, 9}},
          {kIdSetNT, Kind::PushButton, "牛腿交互表", {7, 20, 106, 52}, kPlaceholder},
          {kIdNiuTui, Kind::PushButton, "牛腿参数表", {115, 20, 180, 58}, kPlaceholder},
          {-1, Kind::Static, "倒滤腔", {7, 84, 23, 9}},
          {kIdDaoLvQiang, Kind::PushButton, "倒滤腔交互表", {7, 96, 288, 40}, kPlaceholder},
          {kIdOpensHeading, Kind::Static, "孔洞", {7, 146, 15, 10}},
          {kIdKaiKong, Kind::PushButton, "开洞尺寸表", {7, 160, 69, 15}, kPlaceholder},
          {kIdOpeningSizes, Kind::PushButton, "孔洞参数设置", {85, 160, 56, 15}, st::TabStop},
          {kIdOpens, Kind::PushButton, "孔洞排列信息表", {7, 180, 288, 107}, kPlaceholder},
          {kIdVary, Kind::CheckBox, "考虑纵隔板厚度不同", {7, 306, 81, 23}, st::TabStop},
          {kIdThickness, Kind::PushButton, "纵隔板厚度表", {91, 296, 204, 33}, kPlaceholder}}});
    return tmpl;
}

// Moves a control by dy pixels.
void MoveControlBy(ui::Window* control, int dy) {
    if (!control) return;
    ui::Rect r = control->GetRect();
    r.top += dy;
    r.bottom += dy;
    control->Move(r);
}

}  // namespace

CDlgYXCX::CDlgYXCX(ui::Window* owner) : ui::Dialog(YxcxTemplate(), owner) {
    // One message serves two kinds of sender. A nonzero l is the code of a wall button, with its
    // row in the high word of w; with l at 0, w itself says which grid value changed.
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        if (!m_pChenXiang) return 0;
        if (l != 0) {
            OnWallButton(static_cast<int>(ui::HIWORD(w)), static_cast<int>(l));
        } else if (w == static_cast<ui::WPARAM>(gravitymodel::kCorbelChoiceChanged)) {
            m_niuTuiTable.UpdateTable();
        } else if (w == static_cast<ui::WPARAM>(gravitymodel::kPartitionThicknessChanged)) {
            m_pChenXiang->CalLastHQB();
        }
        return 0;
    });
    // Sent when the has-openings switch changes; the openings grid and the sizes button both
    // depend on that switch.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        if (!m_pChenXiang) return 0;
        m_kaiKongTable.UpdateTable();
        m_opensTable.UpdateTable();
        if (ui::Window* button = GetDlgItem(kIdOpeningSizes)) button->Enable(m_pChenXiang->m_bOpens != 0);
        return 0;
    });
    OnCommand(kIdOpeningSizes, [this] { OnOpeningSizes(); });
    OnCommand(kIdVary, [this] { OnVaryPartitions(); });
}

// Without a caisson the dialog still opens, but with no grids bound; the handlers test for the
// same null pointer.
bool CDlgYXCX::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (!m_pChenXiang) return true;
    gravitymodel::CGRQWChenXiang_JuXing& c = *m_pChenXiang;
    // These are the addresses of the caisson's own switches, and the sizes grid below gets the
    // same ones, so the two cannot disagree about the data.
    m_setNTTable.m_pFrontWall = &c.m_bNT_QB;
    m_setNTTable.m_pRearWall = &c.m_bNT_HB;
    m_setNTTable.m_pTransverse = &c.m_bNT_HGQ;
    m_setNTTable.m_pLongitudinal = &c.m_bNT_ZGQ;
    CreateEasyTable(this, &m_setNTTable, kIdSetNT, 5);
    m_setNTTable.UpdateTable();

    m_niuTuiTable.m_pFrontWall = &c.m_bNT_QB;
    m_niuTuiTable.m_pRearWall = &c.m_bNT_HB;
    m_niuTuiTable.m_pTransverse = &c.m_bNT_HGQ;
    m_niuTuiTable.m_pLongitudinal = &c.m_bNT_ZGQ;
    m_niuTuiTable.m_pFrontCorbel = &c.m_NT_QB;
    m_niuTuiTable.m_pRearCorbel = &c.m_NT_HB;
    m_niuTuiTable.m_pInnerCorbel = &c.m_NTInner;
    CreateEasyTable(this, &m_niuTuiTable, kIdNiuTui, 5);
    m_niuTuiTable.UpdateTable();

    m_daoLvQiangTable.m_pButtJoints = {&c.m_bDLQLeft, &c.m_bDLQRight};
    m_daoLvQiangTable.m_pSymmetric = &c.m_bDLQSym;
    m_daoLvQiangTable.m_pSizes = c.m_DLQ.data();
    CreateEasyTable(this, &m_daoLvQiangTable, kIdDaoLvQiang, 5);
    m_daoLvQiangTable.UpdateTable();

    // With openings hidden, their two grids are neither bound nor created, and the space they
    // would take is closed up.
    if (!m_bShowOpens) {
        CloseOpeningsGap();
    } else {
        if (ui::Window* heading = GetDlgItem(kIdOpensHeading)) heading->Show(ui::ShowCmd::Show);
        if (ui::Window* button = GetDlgItem(kIdOpeningSizes)) button->Enable(c.m_bOpens != 0);
        m_kaiKongTable.m_pHasOpens = &c.m_bOpens;
        CreateEasyTable(this, &m_kaiKongTable, kIdKaiKong, 5);
        m_kaiKongTable.UpdateTable();
        m_opensTable.m_pHasOpens = &c.m_bOpens;
        m_opensTable.m_pRows = &c.m_nHQ;
        m_opensTable.m_pColumns = &c.m_nZQ;
        m_opensTable.m_pFrontWall = &c.m_OpensQB;
        m_opensTable.m_pTransverse = c.m_OpensHGQ.data();
        m_opensTable.m_pLongitudinal = c.m_OpensZGQ.data();
        CreateEasyTable(this, &m_opensTable, kIdOpens, 5);
        m_opensTable.UpdateTable();
    }

    // The switch and the row count are copied by value, unlike the pointers given to the other
    // grids, so a later change of the switch has to be passed on, as OnVaryPartitions does.
    m_zgbhTable.m_bVary = c.m_bZGBVary;
    m_zgbhTable.m_pThickness = c.m_ZGB_T.data();
    m_zgbhTable.m_nRows = c.m_nHQ;
    CreateEasyTable(this, &m_zgbhTable, kIdThickness, 5);
    m_zgbhTable.UpdateTable();

    if (auto* box = dynamic_cast<ui::Button*>(GetDlgItem(kIdVary))) box->SetCheck(c.m_bZGBVary ? 1 : 0);
    return true;
}

// Moves everything below the openings block up by the distance from the heading to the thickness
// grid and shortens the window by the same amount. In template units that is 296 - 146 = 150: the
// check box goes from 306 to 156, the buttons from 339 to 189.
void CDlgYXCX::CloseOpeningsGap() {
    ui::Window* heading = GetDlgItem(kIdOpensHeading);
    ui::Window* thickness = GetDlgItem(kIdThickness);
    if (ui::Window* button = GetDlgItem(kIdOpeningSizes)) button->Show(ui::ShowCmd::Hide);
    if (!heading || !thickness) return;
    heading->Show(ui::ShowCmd::Hide);
    const int top = heading->GetRect().top;
    // Measured before anything moves, since the thickness grid is itself one of the controls
    // shifted by d.
    const int d = thickness->GetRect().top - top;
    MoveControlBy(thickness, -d);
    for (int id : {kIdVary, ui::IDOK, ui::IDCANCEL}) MoveControlBy(GetDlgItem(id), -d);
    ui::Rect r = GetRect();
    r.bottom -= d;
    Move(r);
}

// Maps a grid row to a wall's openings. Row 1 is left for the front wall, the transverse
// partitions follow, then the longitudinal ones. With m_nZQ = 4, rows 2 to 4 are transverse walls
// 1 to 3 and row 5 is longitudinal wall 5 - 4 = 1. The caller has already checked m_pChenXiang.
void CDlgYXCX::OnWallButton(int row, int code) {
    gravitymodel::CGRQWChenXiang_JuXing& c = *m_pChenXiang;
    constexpr int kMax = gravitymodel::CGRQWChenXiang_JuXing::kMaxCells;
    gravitymodel::CGRQWWallOpens* set = nullptr;
    int wall = 0;
    if (code == gravitymodel::kOpensFrontWall) {
        set = &c.m_OpensQB;
    } else if (code == gravitymodel::kOpensTransverse) {
        wall = row - 1;
        // n cells have n - 1 partitions between them, hence the strict comparison; kMax also
        // bounds the index. A row outside the range leaves set null and nothing opens.
        if (wall >= 1 && wall < c.m_nZQ && wall <= kMax) set = &c.m_OpensHGQ[static_cast<std::size_t>(wall - 1)];
    } else if (code == gravitymodel::kOpensLongitudinal) {
        wall = row - c.m_nZQ;
        if (wall >= 1 && wall < c.m_nHQ && wall <= kMax) set = &c.m_OpensZGQ[static_cast<std::size_t>(wall - 1)];
    }
    if (!set) return;
    // The arrangement dialog edits the set in place, so this snapshot is what makes its Cancel
    // work.
    const gravitymodel::CGRQWWallOpens saved = *set;
    CDlgKongDongPaiLie arrange(set, &c, code, wall, this);
    if (arrange.DoModal() == ui::IDCANCEL) *set = saved;
}

// Unlike the wall arrangement, the size list is edited as a copy and replaces the caisson's list
// only on OK.
void CDlgYXCX::OnOpeningSizes() {
    if (!m_pChenXiang) return;
    CDlgKongDongCanShu sizes(this);
    sizes.m_Sizes = m_pChenXiang->m_OpenSizes;
    sizes.m_nMode = CDlgKongDongCanShu::kEditMode;
    if (sizes.DoModal() == ui::IDOK) m_pChenXiang->m_OpenSizes = sizes.m_Sizes;
}

void CDlgYXCX::OnVaryPartitions() {
    if (!m_pChenXiang) return;
    auto* box = dynamic_cast<ui::Button*>(GetDlgItem(kIdVary));
    const int vary = box && box->GetCheck() ? 1 : 0;
    m_pChenXiang->m_bZGBVary = vary;
    // The grid holds its own copy of the switch, so it must be set before the refill. A missing
    // check box counts as off.
    m_zgbhTable.m_bVary = vary;
    m_zgbhTable.UpdateTable();
    m_pChenXiang->CalHQB();
}
