// Column grades and options, bar ranges and other settings.

#include <cmath>

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/column_tables.h"

namespace {
// Fills three settings tables of a column: material grades with calculation options, bar diameters
// with stirrup legs, and design switches with as and the minimum ratio. Each fill first calls
// BeginBeamTableFill and returns 1 without adding rows when that fails. The cells then receive
// addresses of fields in the shared m_pData, and the running row index ends up in m_nHangNum, so a
// row that does not apply must leave it alone. Shape code, prestress flag and member type decide
// which rows appear.
const char* const kNoYes[] = {"否", "是"};
const char* const kXiaoPianYaOptions[] = {"采用规范公式联立", "采用规范简化公式"};
const char* const kLegList = "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";

bool IsRound(const CZhuJMData& d) { return d.nJMType == 1 || d.nJMType == 2; }
// Whether the longitudinal bars are chosen by grade and diameter: not for a
// prestressed column, except a round one.
bool HasOrdinaryBars(const CZhuJMData& d) { return !d.bYYL || IsRound(d); }
}  // namespace

int CTabDengJiZhu::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 9, {0, 140, 322}, {ui::kMsgRefresh})) return 1;
    CZhuJMData& d = *m_pData;
    CCustomJMData& c = d.CustomRC;
    int row = 0;
    SetConDengJi(row, "混凝土", d.nCGrade, c.m_bCustomCon[0], c.m_strConName[0], &c.m_ConProp[0], 0);
    if (HasOrdinaryBars(d))
        SetZJGrade(row, "纵筋", d.nZJGrade, c.m_bCustomZJ[0], c.m_strZJName[0], &c.m_ZJProp[0], 0);
    if (d.nJMType == 0 || d.nJMType == 1 || d.nJMType == 3)
        SetGJGrade(row, "箍筋", d.nGJGrade, c.m_bCustomGJ, c.m_strGJName, &c.m_GJProp);

    ++row;
    AddText(row, 1, "是否考虑抗震");
    AddCheck(row, 2, &d.bKangZhen, kNoYes)->SetTiShi("考虑地震时,不进行裂缝或抗裂计算");
    // Hiding this row leaves fKangZhenXS as it is in the data.
    if (d.bKangZhen == 1) {
        ++row;
        AddText(row, 1, "抗震调整系数");
        AddFloat(row, 2, &d.fKangZhenXS, "%.2f", 0, nullptr, 0)->SetLimit(0.1f, 10);
    }

    ++row;
    AddText(row, 1, "计算长度(m)");
    AddFloat(row, 2, &d.fL0, "%.3f", 0, nullptr, 0)->SetLimit(1, 300);

    ++row;
    AddText(row, 1, "初始附加偏心距(mm)");
    CETCell* ea = AddFloat(row, 2, &d.fEa, "%.0f", 0, nullptr, 0);
    ea->SetLimit(0, 1000);
    ea->SetTiShi("考虑桩施工误差等因素附加的初始偏心距。\n根据《水运工程混凝土结构设计规范》(JTS 151-2011)\n5.3.4.1附加偏心距ea");

    // Positive N is compression in the force table, so the row shows for a compressed or unloaded
    // cast-in-place pile; N = -5 hides it. The 1e-6 margin keeps a zero with rounding noise on the
    // compression side.
    if (d.fN > -1e-6f && d.nGouJianType == 1) {
        ++row;
        AddText(row, 1, "施工工艺系数");
        CETCell* factor = AddFloat(row, 2, &d.fSGGYXS, "%.1f", 0, nullptr, 0);
        factor->SetLimit(0.1f, 1);
        factor->SetTiShi(
            "根据《港口工程灌注桩设计与施工规程》：\n\t\t计算桩的轴心受压荷载和偏心受压荷载作用下的桩身承载力时，\n\t\t应将混凝土"
            "的轴心抗压强度设计值和弯曲抗压强度设计值分别乘以施工工艺系数。\n\t\t施工工艺系数，钻孔灌注桩宜取0.8，挖孔灌注桩宜取0.9"
            "。\n");
    }

    // Shear counts by size, not sign, and one direction above the tolerance is enough.
    if (std::fabs(d.fV1) > d.fVTol || std::fabs(d.fV2) > d.fVTol) {
        ++row;
        AddText(row, 1, "计算剪跨比");
        CETCell* lambda = AddFloat(row, 2, &d.fJianKuaBi, "%.1f", 0, nullptr, 0);
        lambda->SetLimit(1, 10);
        lambda->SetTiShi("偏心受拉压构件，斜截面受剪承载力计算时，需要此值，\n计算剪跨比一般取值为1.5～3.0。");
    }

    if (d.nJMType == 0 || d.nJMType == 3 || d.nJMType == 4) {
        ++row;
        AddText(row, 1, "小偏压计算选项");
        AddCheck(row, 2, &d.nXiaoPianYa, kXiaoPianYaOptions)
            ->SetTiShi("采用规范《水运混凝土结构设计规范》(JTS 151-2011)\n规范公式联立：式5.3.4-1、5.3.4-2、5.1.5-4联立\n"
                       "规范简化公式：式5.3.4-8");
    }
    m_nHangNum = row;
    return 1;
}

int CTabGJFanWeiZhu::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 4, {0, 150, 336}, {ui::kMsgRefresh})) return 1;
    CZhuJMData& d = *m_pData;
    // With a custom grade the bar class comes from the custom record, otherwise from the grade
    // chosen in the grade table. Both diameter cells depend on it.
    const int barGrade = d.CustomRC.m_bCustomZJ[0] ? d.CustomRC.m_ZJProp[0].n : d.nZJGrade;
    int row = 0;
    // An ordinary rectangle gets four rows, an ordinary round section three, and a prestressed
    // rectangle just the two stirrup rows.
    if (HasOrdinaryBars(d)) {
        ++row;
        AddText(row, 1, "纵筋直径1(mm)");
        Add_GangJin_ZhiJin(row, 2, &d.nZJDia1, barGrade);
        ++row;
        AddText(row, 1, "纵筋直径2(mm)");
        Add_GangJin_ZhiJin(row, 2, &d.nZJDia2, barGrade);
    }
    if (d.nJMType == 0 || d.nJMType == 1 || d.nJMType == 3) {
        ++row;
        AddText(row, 1, "箍筋直径(mm)");
        Add_GangJin_ZhiJin(row, 2, &d.nGJDia, d.nGJGrade);
        // A round section's two legs are the run's, not a row.
        if (d.nJMType != 1) {
            ++row;
            AddText(row, 1, "箍筋肢数");
            CETCell* legs = AddInt(row, 2, &d.nGJZhiShu);
            legs->SetSelectList(kLegList);
            legs->SetTiShi("箍筋肢数选择");
            // The limit matches the ends of kLegList, so the two have to change together.
            legs->SetLimit(2, 20);
        }
    }
    m_nHangNum = row;
    return 1;
}

int CTabGJQiTaZhu::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 9, {0, 100, 150}, {ui::kMsgRefresh})) return 1;
    CZhuJMData& d = *m_pData;
    // Starts at 1, not 0, because the first row is written before the first increment.
    int row = 1;
    AddText(row, 1, "正截面拉压计算");
    // State 2 shows the switch but keeps it from being edited.
    AddCheck(row, 2, &d.bZhengJMJS)->SetState(2);
    if (d.nJMType == 0 || d.nJMType == 1) {
        ++row;
        AddText(row, 1, "斜截面受剪计算");
        AddCheck(row, 2, &d.bJianJS)->SetState(2);
    }
    ++row;
    AddText(row, 1, "as(mm)");
    CETCell* as = AddFloat(row, 2, &d.asXia, "%.0f", 0, nullptr, 0);
    as->SetLimit(5, 200);
    as->SetTiShi("钢筋合力点至截面边缘的距离(mm)");
    if (!d.bYYL) {
        ++row;
        // AddText formats its text, so the percent sign is doubled here; the tip below passes a
        // single one.
        AddText(row, 1, "全截面ρmin(%%)");
        CETCell* rho = AddFloat(row, 2, &d.fRouMin, "%.2f", 0, nullptr, 0);
        rho->SetLimit(0, 10);
        rho->SetTiShi("全截面最小配筋率(%)");
    }
    m_nHangNum = row;
    return 1;
}
