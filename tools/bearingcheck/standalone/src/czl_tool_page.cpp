// The stand-alone bearing-capacity tool's input page.

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <calcframe/shx.h>
#include <dialogshell/shell_controls.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "bearingcheck/czl_tool_calc.h"
#include "bearingcheck/czl_tool_page.h"

namespace bearingcheck {

namespace {

using ui::Kind;

// Does nothing when called; OnInitDialog uses its address to find the module this page is linked
// into, so it has to stay in the same binary as the page.
void BearingPageModuleAnchor() {}

// The three statics with IDC_ captions and the hole-top static only reserve rectangles:
// OnInitDialog passes their ids to CreateEasyTable to place the tables. The "+" and "-" ids are
// bound in the constructor.
const ui::DialogTemplate kBearingToolTemplate{
    kToolPageTemplate, "", {346, 327}, {"宋体", 9}, ui::style::Child,
    {{1, Kind::Static, "基本信息", {2, 2, 60, 10}},
     {kToolBasicFrame, Kind::Static, "IDC_BTN_TOOLJBXX", {2, 13, 342, 122}},
     {2, Kind::Static, "地层信息", {2, 140, 50, 10}},
     {kToolAddLayer, Kind::PushButton, "+", {306, 138, 16, 12}},
     {kToolDeleteLayer, Kind::PushButton, "-", {326, 138, 16, 12}},
     {kToolSoilFrame, Kind::Static, "IDC_BTN_DCXXGD", {2, 152, 342, 80}},
     {kToolHoleTopFrame, Kind::Static, "孔口标高", {2, 236, 92, 16}},
     {kToolAddHole, Kind::PushButton, "+", {306, 238, 16, 12}},
     {kToolDeleteHole, Kind::PushButton, "-", {326, 238, 16, 12}},
     {kToolHoleFrame, Kind::Static, "IDC_BTN_DCXX", {2, 254, 342, 71}}}};

// An id without a control is passed over silently.
void ShowControl(ui::Window* page, int id, bool show) {
    if (ui::Window* control = page->GetDlgItem(id)) control->Show(show ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
}

}  // namespace

CDlgDiJiCZLTool::CDlgDiJiCZLTool() : CDlgBase(kBearingToolTemplate) {
    OnCommand(kToolAddHole, [this] { AddHole(); });
    OnCommand(kToolDeleteHole, [this] { DeleteHole(); });
    OnCommand(kToolAddLayer, [this] { AddLayer(); });
    OnCommand(kToolDeleteLayer, [this] { DeleteLayer(); });
    // A cell button may have changed the soil mode. ApplyVisibility has to run before the soil
    // table's update because it sets the flags that table is drawn with.
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_basicTable.UpdateTable();
        ApplyVisibility();
        m_soilTable.UpdateTable();
        return 0;
    });
}

// Keeps the raw pointers and, when the calculation is this tool's own type, gives it a way back to
// the page. Another type, or null, fails the cast and is simply stored.
void CDlgDiJiCZLTool::SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result) {
    m_pData = data;
    m_pCalc = calc;
    m_pResult = result;
    if (auto* bearingCalc = dynamic_cast<CDiJiCZLToolJiSuan*>(calc)) bearingCalc->m_pPage = this;
}

// The executable path is set before the fonts, which are loaded from it. Without data the page
// still opens, but with no tables.
bool CDlgDiJiCZLTool::OnInitDialog() {
    CDlgBase::OnInitDialog();
    calcframe::SetExePathFromModule(reinterpret_cast<const void*>(&BearingPageModuleAnchor));
    G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
    G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
    G_HightText = 1.0f;
    CDiJiCZLToolData* d = Data();
    if (!d) return true;
    gravitymodel::CMTDiZhi& geology = d->bearing.geology;
    // The tables work directly on addresses inside the data object, so it must outlive them, and
    // the pointers have to be in place before CreateEasyTable runs.
    m_basicTable.m_pData = &d->bearing;
    m_holeTopTable.m_pData = &geology.Holes[0].TopElev;
    m_holeTable.m_pDiZhi = &geology;
    m_holeTable.m_bShowPosition = 1;
    m_holeTable.m_nPositionLabel = 1;
    m_soilTable.m_pZuanKong = &geology.Holes[0];
    CreateEasyTable(this, &m_basicTable, kToolBasicFrame, 5);
    CreateEasyTable(this, &m_holeTopTable, kToolHoleTopFrame, 5);
    CreateEasyTable(this, &m_holeTable, kToolHoleFrame, 5);
    MoveTabToBtn(kToolHoleFrame, this, &m_holeTable);
    // Called between the table creations on purpose: the hole tables already exist and can be
    // hidden, while the soil table is still to be created and picks up the flags set here.
    ApplyVisibility();
    m_soilTable.m_nDataSwitch = 1;
    CreateEasyTable(this, &m_soilTable, kToolSoilFrame, 5);
    RefreshAll();
    return true;
}

// Turns the soil mode into what is on screen. Uniform soil hides both hole tables and all four
// buttons; layered soil shows the hole-top table and the layer buttons; non-uniform soil shows the
// hole table and both button pairs. The soil table itself stays visible and only changes its
// flags, for example bottom level 1 and all layers 1 for layered soil.
void CDlgDiJiCZLTool::ApplyVisibility() {
    CDiJiCZLToolData* d = Data();
    if (!d) return;
    const int type = d->bearing.soilMode;
    const bool holes = type == kNonUniformSoil;
    const bool layers = type == kLayeredSoil || type == kNonUniformSoil;
    if (m_holeTable.IsCreated()) m_holeTable.Show(holes ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    ShowControl(this, kToolAddHole, holes);
    ShowControl(this, kToolDeleteHole, holes);
    ShowControl(this, kToolAddLayer, layers);
    ShowControl(this, kToolDeleteLayer, layers);
    if (m_holeTopTable.IsCreated())
        m_holeTopTable.Show(type == kLayeredSoil ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    m_soilTable.m_nBottomLevel = type == kLayeredSoil ? 1 : 0;
    m_soilTable.m_nAllLayers = type == kUniformSoil ? 0 : 1;
    m_soilTable.m_nLayerIndex = 0;
}

// ApplyVisibility comes before the soil table's update, which depends on its flags.
void CDlgDiJiCZLTool::RefreshAll() {
    m_basicTable.UpdateTable();
    ApplyVisibility();
    m_holeTopTable.UpdateTable();
    m_soilTable.UpdateTable();
    m_holeTable.UpdateTable();
}

void CDlgDiJiCZLTool::AddHole() {
    if (!Data()) return;
    Data()->bearing.geology.AddZK();
    m_holeTable.UpdateTable();
}

void CDlgDiJiCZLTool::DeleteHole() {
    if (!Data()) return;
    // Two grid rows precede the first hole, so row 2 passes index 0 and row 5 passes index 3.
    Data()->bearing.geology.DeleteZK(m_holeTable.GetCurHang() - 2, this);
    m_holeTable.UpdateTable();
}

void CDlgDiJiCZLTool::AddLayer() {
    if (!Data()) return;
    gravitymodel::CMTDiZhi& geology = Data()->bearing.geology;
    // The first hole's used layers stand for the whole geology; at the limit the click has no
    // effect.
    if (geology.Holes[0].UsedLayers() >= kToolMaxLayers) return;
    geology.AddDiCeng();
    m_soilTable.UpdateTable();
    // Layers also appear in the hole table, so both grids are refreshed, here and after a
    // deletion.
    m_holeTable.UpdateTable();
}

void CDlgDiJiCZLTool::DeleteLayer() {
    if (!Data()) return;
    // One heading row here, unlike the hole table's two: row 1 passes index 0.
    Data()->bearing.geology.DelteDiCeng(m_soilTable.GetCurHang() - 1, this);
    m_soilTable.UpdateTable();
    m_holeTable.UpdateTable();
}

}  // namespace bearingcheck
