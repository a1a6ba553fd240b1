// The profile, strata and imaginary-surface tables.

#include "piermodel/pdqw_scheme_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <ui/messages.h>

#include "scheme_table_setup.h"

namespace {

// Fills the grids for a profile's start and segments, the standard borehole, the soil strata and
// the imaginary surface ratio. Most cells point straight into the model, so edits need no copying
// back; the stratum count and the stratum names are the exceptions and pass through
// AfterDataChange. Counts edited in one grid set the rows or columns of another, so the dependent
// grid has to be rebuilt after such a change. Each method sets up its empty grid before testing
// its pointers, so a table without an object still gets its layout.
constexpr double kLargestValue = 10000000;
constexpr double kLargestParameter = 1000000;

// Passes the table's address as the message parameter so that the receiver can tell which grid
// sent it.
ui::LPARAM Self(const CMTTable* table) { return reinterpret_cast<ui::LPARAM>(table); }

// Control points of the soil profile in use: one more than its segments.
int ControlPoints(const CPDQWDMX_KZD& soil) { return std::clamp(soil.NUM, 0, CPDQWDMX_KZD::kMaxSegmentsKZD) + 1; }

}  // namespace

int CPDQWDMXTable_Num::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {95, 175}, {}, 0);
    if (!m_pDMX) return 0;
    CPDQWDMX& line = *m_pDMX;
    // The soil profile's control points hold one point more than its segments.
    const int most = dynamic_cast<CPDQWDMX_KZD*>(m_pDMX) ? CPDQWDMX_KZD::kMaxSegmentsKZD : CPDQWDMX::kMaxSegments;
    AddText(1, 1, "%s", "起始X坐标(m)");
    CETCell* x = AddDouble(1, 2, &line.X0, "%.3f");
    // A change of the start x sends a refresh with this table as sender; the start y cell has no
    // such reaction of its own.
    x->AddReact(5, ui::kMsgRefresh, 0, Self(this));
    if (m_bEditX)
        x->SetTiShi("即到码头前沿线的水平距离。");
    else
        x->SetState(2);
    AddText(2, 1, "%s", "起始Y坐标(m)");
    CETCell* y = AddDouble(2, 2, &line.Y0, "%.3f");
    if (m_bEditY)
        y->SetTiShi("注意：\n此坐标应与码头设计高程为同一高程系。");
    else
        y->SetState(2);
    AddText(3, 1, "%s", "段数");
    CETCell* count = AddInt(3, 2, &line.NUM);
    // The limit depends on the real type of the profile: the soil profile stops earlier, because
    // its control point array must also hold the end point of the last segment.
    count->SetLimit(1, most);
    count->AddReact(5, ui::kMsgRefresh, 0, Self(this));
    count->SetTiShi(calcframe::FormatTyped(
        "坡线段最少1段，最多%d段\n水平投影长度向右为正，向左为负\n竖向投影长度向上为正，向下为负。", most));
    m_nHangNum = 3;
    return 1;
}

int CPDQWDMXTable::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {35, 70, 70}, {"序号", "水平投影\n长(m)", "垂直投影\n长(m)"}, pier::kHeaderHeight32);
    AddReact(5, ui::kMsgRefresh, 0, Self(this));
    if (!m_pDMX) return 0;
    CPDQWDMX& line = *m_pDMX;
    // NUM is edited in another grid, so it is clamped here before it indexes DX and DY.
    const int count = std::clamp(line.NUM, 0, CPDQWDMX::kMaxSegments);
    for (int i = 1; i <= count; ++i) {
        AddText(i, 1, "%d", i);
        CETCell* dx = AddDouble(i, 2, &line.DX[static_cast<std::size_t>(i - 1)], "%.3f");
        // The horizontal length must be at least 0.001, while the vertical one has no limit and
        // may be negative for a falling segment.
        dx->SetLimit(0.001, kLargestValue);
        dx->AddReact(5, ui::kMsgRefresh, 0, Self(this));
        AddDouble(i, 3, &line.DY[static_cast<std::size_t>(i - 1)], "%.3f");
    }
    m_nHangNum = count;
    return 1;
}

int CPDQWTable_DCSEL::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {80, 150}, {}, 0);
    if (!m_pGC || !m_pSel) return 0;
    const CPDQWDiZhi& geology = m_pGC->DiZhi;
    // The stored count may differ from the number of boreholes held, so the smaller one bounds the
    // loop. With no boreholes the row is still added, with an empty list.
    const int holes = std::clamp(geology.ZuanKongShu, 0, static_cast<int>(geology.ZuanKong.size()));
    std::vector<const char*> names;
    for (int i = 0; i < holes; ++i) names.push_back(geology.ZuanKong[static_cast<std::size_t>(i)].MingCheng.c_str());
    AddText(1, 1, "%s", "标准地层");
    AddInt(1, 2, m_pSel, static_cast<int>(names.size()), names.data())->AddReact(5, ui::kMsgRefresh, 0, Self(this));
    m_nHangNum = 1;
    return 1;
}

int CPDQWDMXTable_DCNUM::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {60, 130}, {}, 0);
    if (!m_pKZD) return 0;
    // The cell edits a copy, because the stratum count must go through SetDiCengNum, which
    // AfterDataChange calls.
    m_nCount = m_pKZD->DiCengNum();
    AddText(1, 1, "%s", "地层数");
    CETCell* count = AddInt(1, 2, &m_nCount);
    count->SetLimit(1, CPDQWDMX_KZD::kMaxStrata);
    count->AddReact(5, ui::kMsgRefresh, 0, Self(this));
    m_nHangNum = 1;
    return 1;
}

void CPDQWDMXTable_DCNUM::AfterDataChange(int row, int column) {
    if (m_pKZD && row == 1 && column == 2) m_pKZD->SetDiCengNum(m_nCount);
}

int CPDQWDMXTable_KZD::ReSetCellData() {
    if (!m_pKZD) {
        pier::SetUpSchemeTable(*this, {20, 60, 50}, {"号", "名称", "控制点"}, pier::kHeaderHeight32);
        return 0;
    }
    CPDQWDMX_KZD& soil = *m_pKZD;
    // Fixes the number of columns: 3 segments give 4 control points, so with the three fixed
    // columns the grid has 7, and point p stands in column 3 + p.
    const int points = ControlPoints(soil);
    std::vector<int> widths = {20, 60, 50};
    std::vector<std::string> headers = {"号", "名称", "控制点"};
    for (int p = 1; p <= points; ++p) {
        widths.push_back(35);
        headers.push_back(std::to_string(p));
    }
    pier::SetUpSchemeTable(*this, widths, headers, pier::kHeaderHeight32);
    AddReact(5, ui::kMsgRefresh, 0, Self(this));
    const int strata = soil.DiCengNum();
    for (int j = 1; j <= strata; ++j) {
        const std::size_t layer = static_cast<std::size_t>(j - 1);
        AddText(j, 1, "%d", j);
        // The name is edited at the first control point only; AfterDataChange carries it on to the
        // standard strata.
        AddChar(j, 2, &soil.KZD[0].DiCeng[layer].MingCheng, static_cast<int>(CPDQWBZDC::kMaxNameBytes));
        AddText(j, 3, "%s", "层厚(m)");
        for (int p = 1; p <= points; ++p)
            AddDouble(j, 3 + p, &soil.KZD[static_cast<std::size_t>(p - 1)].DiCeng[layer].HouDu, "%.2f")
                ->SetLimit(0, kLargestValue);
    }
    m_nHangNum = strata;
    Invalidate();
    return 1;
}

// Copies all stratum names from the first control point into BZDC, which is where CPDQWDiCengTable
// takes its names from. Thickness edits need nothing more.
void CPDQWDMXTable_KZD::AfterDataChange(int, int column) {
    if (!m_pKZD || column != 2) return;
    CPDQWDMX_KZD& soil = *m_pKZD;
    const int strata = soil.DiCengNum();
    for (int k = 0; k < strata; ++k)
        soil.BZDC[static_cast<std::size_t>(k)].SetName(soil.KZD[0].DiCeng[static_cast<std::size_t>(k)].MingCheng);
}

int CPDQWDiCengTable::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {40, 80, 110, 53, 53, 41, 58},
                           {"序号", "名称", "土类型", "桩侧阻力\n(kPa)", "桩端阻力\n(kPa)", "抗拔\n系数", "m\n(MN/m4)"},
                           pier::kHeaderHeight32);
    AddReact(5, ui::kMsgRefresh, 0, Self(this));
    if (!m_pKZD) return 0;
    CPDQWDMX_KZD& soil = *m_pKZD;
    static const char* const kSoilKinds[] = {"黏性土、粉土", "砂土、碎石类土"};
    // Fills columns 3 to 7 for the backfill and for a stratum alike. The order of the pointers in
    // the loop must follow the headers of columns 4 to 7.
    const auto cells = [&](int row, CPDQWBZDC_CS& stratum) {
        CETCell* kind = AddInt(row, 3, &stratum.TLB, 2, kSoilKinds);
        kind->SetTiShi("依据《港口工程桩基规范》JTS 167-4-2012 表4.2.4-4，用于计算尺寸效应系数");
        int column = 4;
        for (double* value : {&stratum.CZ, &stratum.DZ, &stratum.KBXS, &stratum.m})
            AddDouble(row, column++, value, "%.3f")->SetLimit(0, kLargestParameter);
    };
    AddText(1, 1, "%s", "---");
    AddText(1, 2, "%s", "回填土");
    cells(1, soil.HTTDC);
    const int strata = soil.DiCengNum();
    // The backfill takes row 1, so stratum k stands in row k + 1 and reads BZDC[k - 1]; three
    // strata make four rows.
    for (int k = 1; k <= strata; ++k) {
        CPDQWBZDC_CS& stratum = soil.BZDC[static_cast<std::size_t>(k - 1)];
        AddText(k + 1, 1, "%d", k);
        AddText(k + 1, 2, "%s", stratum.MingCheng);
        cells(k + 1, stratum);
    }
    m_nHangNum = strata + 1;
    return 1;
}

int CPDQWTable_JXM::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {95, 175}, {}, 0);
    if (!m_pFAData) return 0;
    AddText(1, 1, "%s", "假想地表面比例");
    // The ratio is a share, so entries are limited to 0 to 1.
    AddDouble(1, 2, &m_pFAData->JXM, "%.3f")->SetLimit(0, 1);
    m_nHangNum = 1;
    return 1;
}
