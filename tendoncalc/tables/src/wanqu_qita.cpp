/*
 * Builds the tables of remaining parameters, in one form per code edition, and the tables of
 * indirect reinforcement under the anchorages. Rows depend on the data: switches and check options
 * decide whether dependent rows exist, so a running row counter numbers them and its final value
 * becomes the row total. Cells write straight into the bound data; after an edit a refill brings
 * the visible rows and the shown stirrup area up to date. The helpers above the classes hold the
 * rows common to both editions, with labels passed in where these differ.
 */
#include <tendoncalc/wanqu_jisuan.h>
#include <ui/messages.h>

#include "table_prompts.h"
#include "tendoncalc/wanqu_tables.h"

using tendoncalc::tables::LabelOf;
using tendoncalc::tables::Widened;

namespace {

constexpr const char* kLocalCompressionTip = "如果进行局压验算，请点击右侧按钮交互间接钢筋信息。";
constexpr const char* kAlTip = "后张法局压验算用参数。\n";
constexpr const char* kAbTip = "可根据局部受压面积与计算底面积\n同心、对称的原则来确定。\n";
constexpr const char* kSeismicTip = "如果考虑抗震时，荷载乘以抗震调整系数。";
// Used both to write the switch's label and to find that row again after an edit, so both places
// have to keep using this constant.
constexpr const char* kSeismicLabel = "是否考虑抗震";
constexpr const char* kDeflTip = "受弯构件的挠度 f = αM*l*l/B。\n默认值为5/48。";

// The two-column set-up shared by both editions: labels 220, values 180.
void BeginTwoColumnFill(CEasyTableWnd& t) {
    t.ClearEasyTable();
    // These are column edges, not widths, so they go to IniEasyTable without the LieWid2LiePos
    // step the other grids use.
    const int positions[] = {0, 220, 400, -1};
    t.IniEasyTable(19, 0, positions, nullptr);
    t.AddReact(5, ui::kMsgDataChanged, 0, 0);
    t.AddReact(5, ui::kMsgRefresh, 0, 0);
}

// Labels that differ between the editions.
struct QiTaLabels {
    const char* al;
    const char* ab;
};

// The local-compression switch with, while it is on, the two areas.
void AddLocalCompressionRows(CEasyTableWnd& t, CWanQuData& d, int& row, const QiTaLabels& labels) {
    // Adds no rows unless the tensioning method is 1, one row with the switch off and three with
    // it on. Since row is a reference, everything below moves down accordingly.
    if (d.nTensionMethod != 1) return;
    ++row;
    t.AddText(row, 1, "是否进行局部受压验算");
    t.AddCheck(row, 2, &d.bLocalCompression)->SetTiShi(kLocalCompressionTip);
    if (d.bLocalCompression == 0) return;
    ++row;
    t.AddText(row, 1, labels.al);
    CETCell* al = t.AddDouble(row, 2, &d.dAl, "%.2f", 0, nullptr, 0);
    al->SetLimit(Widened(1e-6f), 1000000);
    al->SetTiShi(kAlTip);
    ++row;
    t.AddText(row, 1, labels.ab);
    CETCell* ab = t.AddDouble(row, 2, &d.dAb, "%.2f", 0, nullptr, 0);
    ab->SetLimit(Widened(1e-6f), 1000000);
    ab->SetTiShi(kAbTip);
}

// row holds the last row used, so each helper raises it before writing; raising it again in the
// caller would leave an empty line.
void AddIntRow(CEasyTableWnd& t, int& row, const char* label, int* value, double low, double high) {
    ++row;
    t.AddText(row, 1, label);
    t.AddInt(row, 2, value)->SetLimit(low, high);
}

void AddFloatRow(CEasyTableWnd& t, int& row, const char* label, float* value, const char* format, double low,
                 double high, const char* tip = nullptr) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddFloat(row, 2, value, format, 0, nullptr, 0);
    cell->SetLimit(low, high);
    if (tip) cell->SetTiShi(tip);
}

// Legs, diameter, spacing and the read-only area bound to `area`.
void AddStirrupRows(CEasyTableWnd& t, CWanQuData& d, int& row, float* area, const char* legs, const char* dia,
                    const char* spacing, const char* areaLabel) {
    // The lower spacing limit equals the 70 that the area calculation assumes for a spacing that
    // is not above zero.
    AddIntRow(t, row, legs, &d.nStirrupLegs, 2, 60);
    AddIntRow(t, row, dia, &d.nStirrupDia, 6, 50);
    AddIntRow(t, row, spacing, &d.nStirrupSpacing, 70, 500);
    ++row;
    t.AddText(row, 1, areaLabel);
    t.AddFloat(row, 2, area, "%.3f", 0, nullptr, 0)->SetState(2);
}

// Span, deflection coefficient and, with the construction check, the
// lifting factor.
void AddClosingRows(CEasyTableWnd& t, CWanQuData& d, int& row) {
    AddFloatRow(t, row, "计算跨度(m)", &d.fSpan, "%.3f", Widened(1e-6f), 1000000);
    // Five decimals are needed to show the default 5/48 as 0.10417; this coefficient multiplies
    // M·l²/B in the deflection stage.
    AddFloatRow(t, row, "挠度系数α", &d.fDeflCoef, "%.5f", 0, 1, kDeflTip);
    if (d.bCheckConstruction != 0) AddFloatRow(t, row, "起吊动力系数", &d.fLiftFactor, "%.2f", 1, 10);
}

// The seismic switch; while it is off the calculation takes both factors
// as 1.0. A fill keeps the factors; switching starts them from 1.0.
void AddSeismicSwitch(CEasyTableWnd& t, CWanQuData& d, int& row) {
    ++row;
    t.AddText(row, 1, kSeismicLabel);
    t.AddCheck(row, 2, &d.bSeismic)->SetTiShi(kSeismicTip);
}

void AddSeismicFactor(CEasyTableWnd& t, int& row, const char* label, double* value) {
    ++row;
    t.AddText(row, 1, label);
    t.AddDouble(row, 2, value, "%.2f", 0, nullptr, 0);
}

// The tip is taken as a std::string because the αct prompts are passed here as well as plain
// literals.
void AddDoubleRow(CEasyTableWnd& t, int& row, const char* label, double* value, const char* format, double low,
                  double high, const std::string& tip) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddDouble(row, 2, value, format, 0, nullptr, 0);
    cell->SetLimit(low, high);
    cell->SetTiShi(tip);
}

}  // namespace

// Dereferences m_pData without a test, so callers have to rule out null first, as both fills do.
void CTabWQQiTa::UpdateGuJinArea() { m_fGuJinArea = static_cast<float>(tendoncalc::GuJinArea(*m_pData)); }

void CTabWQQiTa::AfterDataChange(int row, int) {
    // The switch is recognised by label because its row number varies: in the 1998 table local
    // compression puts up to three rows above it and the tension-limit coefficient one more.
    if (!m_pData || LabelOf(*this, row) != kSeismicLabel) return;
    // Runs when the switch is turned on and when it is turned off, so factors typed earlier are
    // lost either way.
    m_pData->dSeismicBending = 1.0;
    m_pData->dSeismicShear = 1.0;
}

int CTabWQQiTa::ReSetCellData() {
    BeginTwoColumnFill(*this);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CWanQuData& d = *m_pData;
    int row = 0;
    AddLocalCompressionRows(*this, d, row, {"  ├砼局部受压面积Al(mm2)", "  ┕砼局部受压计算底面积Ab(mm2)"});
    ++row;
    AddText(row, 1, "非预应力钢筋级别");
    Add_ZongJin_JiBie(row, 2, &d.nRebarGrade);

    ++row;
    AddText(row, 1, "箍筋信息：");
    AddText(row, 2, "");
    ++row;
    AddText(row, 1, "  ├箍筋级别");
    Add_GuJin_JieBie(row, 2, &d.nStirrupGrade);
    // Recomputed at each fill, since the area cell shows this member and not the data; without it
    // the cell would keep the area of the former legs, diameter or spacing.
    UpdateGuJinArea();
    AddStirrupRows(*this, d, row, &m_fGuJinArea, "  ├箍筋肢数", "  ├箍筋直径(mm)", "  ├箍筋间距(mm)",
                   "  ┕配置箍筋截面面积(mm2/m)");

    ++row;
    AddText(row, 1, "混凝土信息：");
    AddText(row, 2, "");
    ++row;
    AddText(row, 1, "  ├混凝土强度等级");
    Add_HunNingTu_JieBie(row, 2, &d.nConcreteGrade)->SetTiShi("预应力混凝土构件的混凝土强度等级不应低于C30。");
    AddDoubleRow(*this, row, "  ├施加预应力时砼强度百分比", &d.dStrengthRatio, "%.2f", 0.75, 1,
                 "  对混凝土构件施加预应力时混凝土立方体抗压\n强度与混凝土最终立方体抗压强度的百分比值。\n"
                 "请按小数形式输入。规范要求不得小于0.75\n");
    // The coefficient row follows the unit weight for crack grade 1. The branch mark changes with
    // it, so that the closing mark ┕ stands on the last row of the concrete group.
    const bool alphaCt = d.nCrackGrade == 1;
    AddFloatRow(*this, row, alphaCt ? "  ├钢筋混凝土重度(kN/m3)" : "  ┕钢筋混凝土重度(kN/m3)", &d.fUnitWeight,
                "%.2f", 0, 100);
    if (alphaCt)
        AddDoubleRow(*this, row, "  ┕混凝土拉应力限制系数", &d.dAlphaCt, "%.1f", 0, 1,
                     tendoncalc::tables::AlphaCtPrompt1998());

    AddSeismicSwitch(*this, d, row);
    // With the switch off the factor rows are left out, but the stored factors are not changed by
    // the fill.
    if (d.bSeismic != 0) {
        AddSeismicFactor(*this, row, "  ├抗弯计算时抗震调整系数", &d.dSeismicBending);
        AddSeismicFactor(*this, row, "  ┕抗剪计算时抗震调整系数", &d.dSeismicShear);
    }
    AddClosingRows(*this, d, row);
    m_nHangNum = row;
    return 1;
}

int CTabWQQiTa_2011::ReSetCellData() {
    BeginTwoColumnFill(*this);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CWanQuData& d = *m_pData;
    CCustomJMData& c = d.customMaterials;
    int row = 0;
    AddLocalCompressionRows(*this, d, row, {"   砼局部受压面积Al(mm^2~)", "   砼局部受压计算底面积Ab(mm^2~)"});
    // SetZJGrade, SetGJGrade and SetConDengJi receive the last used row with no ++row before them,
    // unlike the plain cells; the custom material name and properties go along with the grade.
    SetZJGrade(row, "非预应力钢筋", d.nRebarGrade, c.m_bCustomZJ[0], c.m_strZJName[0], &c.m_ZJProp[0], 0);

    const bool shear = d.bCheckShear != 0;
    // Without the shear check the stirrup group is left out, and the seismic shear factor further
    // down as well. m_fGuJinArea is then not updated and keeps the value of an earlier fill.
    if (shear) {
        ++row;
        AddText(row, 1, "箍筋信息：");
        AddText(row, 2, "");
        SetGJGrade(row, "箍筋", d.nStirrupGrade, c.m_bCustomGJ, c.m_strGJName, &c.m_GJProp);
        UpdateGuJinArea();
        AddStirrupRows(*this, d, row, &m_fGuJinArea, "   箍筋肢数", "  箍筋直径(mm)", "  箍筋间距(mm)",
                       "  配置箍筋截面面积(mm^2~/m)");
    }

    ++row;
    AddText(row, 1, "混凝土信息：");
    AddText(row, 2, "");
    SetConDengJi(row, "  混凝土", d.nConcreteGrade, c.m_bCustomCon[0], c.m_strConName[0], &c.m_ConProp[0], 0);
    AddDoubleRow(*this, row, "  施加预应力时砼强度百分比", &d.dStrengthRatio, "%.2f", 0.75, 1,
                 "施加预应力时，混凝土立方体抗压强度应经计算确定，但不宜低于设计的混凝土强度等级的75％。");
    AddFloatRow(*this, row, "  钢筋混凝土重度(kN/m^3~)", &d.fUnitWeight, "%.2f", 0, 100);
    if (d.nCrackGrade == 1)
        AddDoubleRow(*this, row, "  混凝土拉应力限制系数", &d.dAlphaCt, "%.1f", 0, 1,
                     tendoncalc::tables::AlphaCtPrompt2011());

    AddSeismicSwitch(*this, d, row);
    if (d.bSeismic != 0) {
        AddSeismicFactor(*this, row, "  抗弯计算时抗震调整系数", &d.dSeismicBending);
        if (shear) AddSeismicFactor(*this, row, "  抗剪计算时抗震调整系数", &d.dSeismicShear);
    }
    AddClosingRows(*this, d, row);
    m_nHangNum = row;
    return 1;
}

void CTabJuYa::AfterDataChange(int, int) {}

int CTabJuYa::ReSetCellData() {
    ClearEasyTable();
    m_nHangNum = 0;
    if (!m_pData) return 1;
    // Form 1 selects the mesh and every other value the spiral, so an unset form still gives a
    // usable table.
    return m_pData->nIndirectForm == 1 ? ReSetCellData_FangGe() : ReSetCellData_LuoXuan();
}

int CTabJuYa::ReSetCellData_FangGe() {
    int positions[] = {0, 64, 64, 64, 64, 64, -1};
    LieWid2LiePos(positions);
    const char* const titles[] = {"方格网式\n间接钢筋", "根数 ", "直径\n(mm)", "钢筋长度\n(mm)", "方格网的\n间距(mm)"};
    IniEasyTable(1, 0, positions, titles);
    m_nTitleHeight = 40;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    LocGJ1* grid = m_pData->aGrid;
    const char* const labels[] = {"横向钢筋", "纵向钢筋"};
    // One spacing in both directions: the longitudinal one shows the
    // transverse one.
    grid[1].fSpacing = grid[0].fSpacing;
    // Row 1 edits the transverse bars and row 2 the longitudinal ones. The spacing of row 2 is
    // read-only: entering 80 in row 1 reaches the longitudinal entry at the next fill, when it is
    // copied.
    for (int i = 0; i < 2; ++i) {
        const int row = i + 1;
        AddText(row, 1, labels[i]);
        AddInt(row, 2, &grid[i].nCount);
        AddInt(row, 3, &grid[i].nDiameter)->SetLimit(6, 60);
        AddFloat(row, 4, &grid[i].fLength, "%.0f", 0, nullptr, 0)->SetLimit(Widened(1e-6f), 1000000);
        CETCell* spacing = AddFloat(row, 5, &grid[i].fSpacing, "%.0f", 0, nullptr, 0);
        if (i == 0) spacing->SetLimit(Widened(1e-6f), 1000000);
        else spacing->SetState(2);
    }
    m_nHangNum = 2;
    return 1;
}

// A spiral is described by a single row: bar diameter, diameter of the enclosed concrete, and
// pitch. The last two must be above zero, and the bar must lie between 6 and 60 mm.
int CTabJuYa::ReSetCellData_LuoXuan() {
    int positions[] = {0, 80, 80, 80, 80, -1};
    LieWid2LiePos(positions);
    const char* const titles[] = {"螺旋式\n间接钢筋", "钢筋直径\n(mm)", "螺旋钢筋\n内砼直径\n(mm)", "螺旋式\n钢筋间距\n(mm)"};
    IniEasyTable(1, 0, positions, titles);
    m_nTitleHeight = 60;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    LocGJ2& s = m_pData->spiral;
    AddText(1, 1, "螺旋钢筋");
    AddInt(1, 2, &s.nDiameter)->SetLimit(6, 60);
    AddFloat(1, 3, &s.fCoreDiameter, "%.0f", 0, nullptr, 0)->SetLimit(Widened(1e-6f), 1000000);
    AddFloat(1, 4, &s.fPitch, "%.0f", 0, nullptr, 0)->SetLimit(Widened(1e-6f), 1000000);
    m_nHangNum = 1;
    return 1;
}
