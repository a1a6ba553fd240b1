/*
 * Runs three nested dialogs for a caisson's openings: the list of sizes, the holes of one face,
 * and the arrangement of a wall. The arrangement dialog edits the wall's openings in place and
 * opens the other two for a face's button; those work on copies that are taken back on OK. The
 * size dialog doubles as a picker, returning its selection through m_nSel. A changed value comes
 * back as a message, on which the dialog refills its grid, and the arrangement also redraws.
 * Drawings are rebuilt from scratch each time and owned by the dialog.
 */
#include "caissondialogs/opening_dialogs.h"

#include <vector>

#include <gravitymodel/chenxiang_juxing.h>
#include <gravitymodel/structure_tables.h>
#include <calcframe/easy_table.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>
#include <ui/requests.h>

namespace {

using ui::Kind;
namespace st = ui::style;

constexpr unsigned kOpeningPlaceholder = st::Hidden | st::Disabled;
constexpr unsigned kModalStyle = st::Caption | st::SysMenu | st::ModalFrame;

constexpr int kIdAddSize = 26003;
constexpr int kIdDeleteSize = 26005;
constexpr int kIdSizeTable = 26001;
constexpr int kIdSizeDrawing = 22003;
constexpr int kIdHoleTable = 22004;
constexpr int kIdFaceTable = 1079;
constexpr int kIdWallDrawing = 1081;
constexpr ui::Colour kWhite = 0xFFFFFF;

const ui::DialogTemplate& SizesTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(
        {26005,
         "孔洞参数",
         {327, 207},
         {"宋体", 10},
         kModalStyle,
         {{kIdAddSize, Kind::PushButton, "添加孔洞", {165, 7, 50, 15}, st::Hidden | st::Disabled},
          {kIdDeleteSize, Kind::PushButton, "删除孔洞", {270, 7, 50, 15}, st::Hidden | st::Disabled},
          {kIdSizeTable, Kind::PushButton, "孔洞参数", {164, 6, 157, 168}, kOpeningPlaceholder},
          {kIdSizeDrawing, Kind::PushButton, "孔洞参数图", {7, 6, 154, 168}, kOpeningPlaceholder},
          {ui::IDOK, Kind::PushButton, "确定", {71, 184, 50, 16}, st::Default | st::TabStop},
          {ui::IDCANCEL, Kind::PushButton, "取消", {200, 184, 50, 16}, st::TabStop}}});
    return tmpl;
}

const ui::DialogTemplate& HolesTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(
        {26006,
         "孔洞设置",
         {181, 197},
         {"宋体", 10},
         kModalStyle,
         {{kIdHoleTable, Kind::PushButton, "孔洞设置", {7, 7, 167, 157}, kOpeningPlaceholder},
          {ui::IDOK, Kind::PushButton, "确定", {7, 172, 50, 18}, st::Default | st::TabStop},
          {ui::IDCANCEL, Kind::PushButton, "取消", {124, 172, 50, 18}, st::TabStop}}});
    return tmpl;
}

const ui::DialogTemplate& ArrangeTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(
        {196,
         "孔洞排列参数",
         {395, 279},
         {"宋体", 10},
         kModalStyle,
         {{ui::IDOK, Kind::PushButton, "确定", {84, 261, 50, 14}, st::Default | st::TabStop},
          {ui::IDCANCEL, Kind::PushButton, "取消", {237, 261, 50, 14}, st::TabStop},
          {kIdFaceTable, Kind::PushButton, "孔洞排列参数交互表", {7, 174, 381, 82}, kOpeningPlaceholder},
          {kIdWallDrawing, Kind::PushButton, "孔洞排序参数图", {7, 7, 381, 165}, kOpeningPlaceholder}}});
    return tmpl;
}

// A new drawing for a dialog's window, shown on white and zoomed to all.
std::unique_ptr<CBase_SGT> NewOpeningDrawing() {
    auto drawing = CBase_SGT::NewMemDxf();
    drawing->Write_Tables();
    drawing->Add_Default_LineType();
    return drawing;
}

// The window gets a bare pointer while the dialog keeps ownership in m_pDrawing.
void ShowOpeningDrawing(CDxfWnd& wnd, const CBase_SGT* drawing) {
    wnd.m_crBack = kWhite;
    wnd.SetDxf(drawing);
    wnd.All();
}

// Runs the size dialog in select mode on a copy of the sizes, preselecting
// `index`; the chosen position on OK, else -1.
int ChooseOpeningSize(ui::Window* owner, const std::vector<gravitymodel::CGRQWCXOpen>& sizes, int index) {
    // Sizes and selection must be set before DoModal, since initialisation reads the mode, binds
    // the list and draws the preselected size.
    CDlgKongDongCanShu choose(owner);
    choose.m_Sizes = sizes;
    choose.m_nMode = CDlgKongDongCanShu::kSelectMode;
    choose.m_nSel = index;
    return choose.DoModal() == ui::IDOK ? choose.m_nSel : -1;
}

}  // namespace

// ---- opening sizes -----------------------------------------------------------

CDlgKongDongCanShu::CDlgKongDongCanShu(ui::Window* owner) : ui::Dialog(SizesTemplate(), owner) {
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_table.UpdateTable();
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        // l carries the grid that sent the message; selections from any other window are ignored.
        if (reinterpret_cast<ui::Window*>(l) != static_cast<ui::Window*>(&m_table)) return 0;
        // Grid rows count from 1 and list positions from 0, so row 3 selects m_Sizes[2].
        m_nSel = static_cast<int>(w) - 1;
        Draw();
        return 0;
    });
    // Appends a default-constructed size at the end, so existing positions, including the selected
    // one, keep their meaning.
    OnCommand(kIdAddSize, [this] {
        m_Sizes.emplace_back();
        m_table.UpdateTable();
    });
    OnCommand(kIdDeleteSize, [this] { DeleteSelected(); });
}

// The list is bound before the grid is created and filled. State 1 is used for editing and 2 for
// selecting.
bool CDlgKongDongCanShu::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_table.m_pSizes = &m_Sizes;
    m_table.SetTableState(m_nMode == kEditMode ? 1 : 2);
    CreateEasyTable(this, &m_table, kIdSizeTable, 5);
    CreateDxfWnd(this, &m_dxfWnd, kIdSizeDrawing, 5);
    m_table.UpdateTable();
    Draw();
    return true;
}

void CDlgKongDongCanShu::Draw() {
    m_pDrawing = NewOpeningDrawing();
    // A position beyond the list (a size deleted elsewhere) draws nothing.
    if (m_nSel >= 0 && m_nSel < static_cast<int>(m_Sizes.size()))
        m_Sizes[static_cast<std::size_t>(m_nSel)].Draw(m_pDrawing.get(), 0, 0, 1, 1);
    ShowOpeningDrawing(m_dxfWnd, m_pDrawing.get());
}

// Keeps at least one size: the last one is refused with a warning, and others go only after a
// confirmation.
void CDlgKongDongCanShu::DeleteSelected() {
    if (m_Sizes.empty()) return;
    if (m_Sizes.size() == 1) {
        ui::MessageBox(this, "至少应保留一种尺寸", "警告", ui::MB_OK);
        return;
    }
    if (ui::MessageBox(this, "请确认是否要删除选中的尺寸？", "警告", ui::MB_YESNO) != ui::IDYES) return;
    // Erasing at a position outside the list would be undefined behaviour, so the selection is
    // checked right before it is used.
    if (m_nSel < 0 || m_nSel >= static_cast<int>(m_Sizes.size())) return;
    m_Sizes.erase(m_Sizes.begin() + m_nSel);
    m_table.UpdateTable();
}

// ---- vertical holes of a face ------------------------------------------------

CDlgKongDongSheZhi::CDlgKongDongSheZhi(ui::Window* owner) : ui::Dialog(HolesTemplate(), owner) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_table.UpdateTable();
        return 0;
    });
    // Row selection means nothing in this dialog, so the message is answered without any action.
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        if (l != kChooseSizeCode) return 0;
        // Row r chooses the size of hole r.
        const int r = static_cast<int>(ui::HIWORD(w));
        // The row comes from the message, so it is checked against the hole count before it
        // becomes an index; row 1 is m_SizeIndices[0].
        if (r < 1 || r > static_cast<int>(m_SizeIndices.size())) return 0;
        // A reference into the vector is held while the picker runs, so m_SizeIndices must not be
        // resized in the meantime.
        int& choice = m_SizeIndices[static_cast<std::size_t>(r - 1)];
        const int chosen = ChooseOpeningSize(this, m_Sizes, choice);
        // Position 0 is a valid choice; only the -1 of a cancelled picker is turned away.
        if (chosen >= 0) {
            choice = chosen;
            m_table.UpdateTable();
        }
        return 0;
    });
}

// The caller fills m_Gaps, m_Sizes and m_SizeIndices before running the dialog. The grid works on
// m_Gaps directly, which is why these are copies of the face's data.
bool CDlgKongDongSheZhi::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_table.m_pGaps = &m_Gaps;
    CreateEasyTable(this, &m_table, kIdHoleTable, 5);
    m_table.UpdateTable();
    return true;
}

// ---- arrangement of a wall -----------------------------------------------------

CDlgKongDongPaiLie::CDlgKongDongPaiLie(gravitymodel::CGRQWWallOpens* opens,
                                       gravitymodel::CGRQWChenXiang_JuXing* caisson, int code, int wall,
                                       ui::Window* owner)
    : ui::Dialog(ArrangeTemplate(), owner), m_pOpens(opens), m_pChenXiang(caisson), m_nCode(code), m_nWall(wall) {
    // Also sent by EditFace, so typed values and choices made in sub-dialogs take the same path:
    // refill the grid, then redraw the wall.
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_table.UpdateTable();
        Draw();
        return 0;
    });
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        if (l == kArrangeFaceCode) EditFace(static_cast<int>(ui::HIWORD(w)));
        return 0;
    });
}

// The grid is bound to the wall's openings themselves, not to a copy; undoing on Cancel is the
// business of the code that opened the dialog.
bool CDlgKongDongPaiLie::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_table.m_pOpens = m_pOpens;
    CreateEasyTable(this, &m_table, kIdFaceTable, 5);
    CreateDxfWnd(this, &m_dxfWnd, kIdWallDrawing, 5);
    m_table.UpdateTable();
    Draw();
    return true;
}

void CDlgKongDongPaiLie::EditFace(int row) {
    if (!m_pChenXiang) return;
    // A uniform wall has a single row that stands for all its faces, so face 1 is edited whatever
    // the row.
    gravitymodel::CGRQWCXOpens* face = m_table.FaceOfRow(m_pOpens && m_pOpens->AllAlike ? 1 : row);
    if (!face) return;
    // A single hole has no clear distance to a neighbour, so only its size is asked for. Otherwise
    // gaps and sizes are edited together: three holes have two gaps and three size choices.
    if (face->SizeIndices.size() == 1) {
        const int chosen = ChooseOpeningSize(this, m_pChenXiang->m_OpenSizes, face->SizeIndices[0]);
        if (chosen < 0) return;
        face->SizeIndices[0] = chosen;
    } else {
        CDlgKongDongSheZhi holes(this);
        holes.m_Sizes = m_pChenXiang->m_OpenSizes;
        holes.m_Gaps = face->Gaps;
        holes.m_SizeIndices = face->SizeIndices;
        if (holes.DoModal() != ui::IDOK) return;
        // Gaps and choices are taken back together, so a cancelled dialog changes neither.
        face->Gaps = holes.m_Gaps;
        face->SizeIndices = holes.m_SizeIndices;
    }
    // Reached only after an accepted change; the handler in the constructor then refills the grid
    // and redraws.
    Send(ui::kMsgDataChanged, 0, 0);
}

double CDlgKongDongPaiLie::WallPosition() const {
    if (!m_pChenXiang) return 0.0;
    const gravitymodel::CGRQWChenXiang_JuXing& c = *m_pChenXiang;
    std::vector<double> rows, rowWalls, columns, columnWalls;
    c.Get_GQ_And_XG_Size(rows, rowWalls, columns, columnWalls);
    // The middle of cell k of a run of walls and cells (wall before each).
    const auto middle = [](const std::vector<double>& cells, const std::vector<double>& walls, int k) {
        double x = 0;
        for (int i = 0; i <= k && i < static_cast<int>(cells.size()); ++i) {
            const auto u = static_cast<std::size_t>(i);
            x += (u < walls.size() ? walls[u] : 0.0) + (i < k ? cells[u] : cells[u] / 2);
        }
        return x;
    };
    if (m_nCode == gravitymodel::kOpensFrontWall) return c.m_tQB / 2;
    // Walls count from 1: longitudinal wall 1 takes cell row 0, while transverse wall 1 below
    // takes cell column 1.
    if (m_nCode == gravitymodel::kOpensLongitudinal) return middle(rows, rowWalls, m_nWall - 1);
    if (m_nCode == gravitymodel::kOpensTransverse) return middle(columns, columnWalls, m_nWall);
    return 0.0;
}

void CDlgKongDongPaiLie::Draw() {
    m_pDrawing = NewOpeningDrawing();
    if (m_pChenXiang) {
        const double position = WallPosition();
        // Transverse partitions are shown on one view of the caisson, the front wall and
        // longitudinal partitions on the other. The outline and the openings share origin and
        // scale, so the holes land in their place on it.
        if (m_nCode == gravitymodel::kOpensTransverse) {
            m_pChenXiang->Draw_CMT(m_pDrawing.get(), 0, 0, 1, -1);
            m_pChenXiang->Draw_Opens_On_CMT(m_pDrawing.get(), position, nullptr, 0, 0, 1);
        } else if (m_nCode == gravitymodel::kOpensFrontWall || m_nCode == gravitymodel::kOpensLongitudinal) {
            m_pChenXiang->Draw_LMT(m_pDrawing.get(), 0, 0, 1, -1);
            m_pChenXiang->Draw_Opens_On_LMT(m_pDrawing.get(), position, nullptr, 0, 0, 1);
        }
    }
    // Also runs without a caisson or with an unknown code, and then shows an empty drawing.
    ShowOpeningDrawing(m_dxfWnd, m_pDrawing.get());
}
