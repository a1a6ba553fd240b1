/*
 * Fills the grade table from the top of the section downwards and moves the bar diameters to a new
 * starting range when a steel grade is edited. The cells are bound to the fields of m_pData, so an
 * edit is already in the data when AfterDataChange runs. Rows shift with the member kind, so the
 * handler recognises a grade row by reading its caption back; the caption strings of the fill and
 * of the handler must therefore stay in step.
 */
#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/beam_tables.h"

namespace {
const char* const kPJModes[] = {"双筋", "单筋"};
const char* const kLoadForms[] = {"均布荷载", "集中荷载"};
const char* const kPositions[] = {"支座", "跨中"};
// The same stems are passed to SetZJGrade in the fill. A caption renamed there but not here would
// no longer trigger the diameter reset.
const char* const kBarStems[] = {"顶部纵筋", "上部纵筋", "下部纵筋"};

// Diameter range (smallest, current, largest) the bar selection starts
// from for an effective grade.
void ResetRange(int grade, int& smallest, int& current, int& largest) {
    if (grade == 1) {
        smallest = 8;
        current = largest = 10;
    } else {
        smallest = 12;
        current = 14;
        largest = 32;
    }
}
}  // namespace

int CTabDengJiLiang::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 8, {0, 120, 180}, {ui::kMsgDataChanged, ui::kMsgRefresh}))
        return 1;
    CLiangJMData& d = *m_pData;
    CCustomJMData& c = d.m_CustomRC;
    const bool deep = d.m_nKind == 0 && d.m_nBeamType == 1;
    int row = 0;
    if (d.IsComposite()) {
        SetConDengJi(row, "预制砼", d.m_nConGrades[0], c.m_bCustomCon[0], c.m_strConName[0], &c.m_ConProp[0], 0);
        SetConDengJi(row, "现浇砼", d.m_nConGrades[1], c.m_bCustomCon[1], c.m_strConName[1], &c.m_ConProp[1], 1);
    } else {
        // A member that is not composite has its own grade field but shares custom slot 0 with the
        // precast part of a composite one.
        SetConDengJi(row, "混凝土", d.m_nConGrade, c.m_bCustomCon[0], c.m_strConName[0], &c.m_ConProp[0], 0);
    }
    if (d.IsComposite())
        SetZJGrade(row, "顶部纵筋", d.m_nZJGrade[2], c.m_bCustomZJ[2], c.m_strZJName[2], &c.m_ZJProp[2], 2);
    SetZJGrade(row, "上部纵筋", d.m_nZJGrade[1], c.m_bCustomZJ[1], c.m_strZJName[1], &c.m_ZJProp[1], 1);
    SetZJGrade(row, "下部纵筋", d.m_nZJGrade[0], c.m_bCustomZJ[0], c.m_strZJName[0], &c.m_ZJProp[0], 0);
    if (d.m_nKind >= 0 && d.m_nKind <= 3)
        SetGJGrade(row, deep ? "分布筋" : "箍筋", d.m_nGJGrade, c.m_bCustomGJ, c.m_strGJName, &c.m_GJProp);
    if (!d.m_bYYL) {
        ++row;
        AddText(row, 1, "配筋计算方式");
        // Members without this choice get plain text, so m_nPJMode keeps whatever it held.
        if (d.m_nKind == 1 || (d.m_nKind == 0 && d.m_nBeamType == 0)) AddCheck(row, 2, &d.m_nPJMode, kPJModes);
        else AddText(row, 2, "单筋");
    }
    if (deep) {
        ++row;
        AddText(row, 1, "荷载形式");
        AddCheck(row, 2, &d.m_nLoadForm, kLoadForms);
        // 1 is the second name in kLoadForms, the concentrated load; a distributed load has no
        // distance to the support to enter.
        if (d.m_nLoadForm == 1) {
            ++row;
            AddText(row, 1, "荷载距离(m)");
            AddFloat(row, 2, &d.m_fLambda, "%.2f", 0, nullptr, 0)->SetTiShi("集中荷载离支座的水平距离。");
        }
        ++row;
        AddText(row, 1, "计算跨度(m)");
        CETCell* span = AddFloat(row, 2, &d.m_fSpan, "%.2f", 0, nullptr, 0);
        span->SetSelectList("0, 0.6, 1.2, 1.8, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9,10,11,12,13,14,15,30");
        span->SetTiShi("    深梁的计算跨度，应小于5倍的截面高度。");
        span->SetLimit(0, 100);
        ++row;
        AddText(row, 1, "计算部位");
        AddCheck(row, 2, &d.m_nPosition, kPositions)
            ->SetTiShi("支座：指连续的深梁中间支座截面；\n跨中：指简支和连续的深梁跨中截面。");
    }
    // The cast-in-place upper section of a composite beam on a bottom cross
    // beam has its own editor, opened from this row's button.
    if (m_bOffersCrossBeamEditor && d.m_nKind == 1 && d.m_bCrossBeam) {
        ++row;
        AddText(row, 1, "现浇下横梁参数");
        if (CETCell* cell = AddText(row, 2, "编辑...")) cell->SetButton(1, kCrossBeamButton);
    }
    m_nHangNum = row;
    return 1;
}

void CTabDengJiLiang::AfterDataChange(int row, int column) {
    if (!m_pData || column != 2) return;
    CLiangJMData& d = *m_pData;
    const std::string barCaption = GetHangLieString(row, m_nZJCaptionCol);
    for (const char* stem : kBarStems) {
        if (barCaption != std::string(stem) + "级别") continue;
        // One edited bar grade resets four groups, not just its own, and overwrites the current
        // diameters too, so sizes picked earlier are replaced.
        for (int g = 0; g < 4; ++g) ResetRange(d.Get_ZJGrade(g), d.m_nZJDMin[g], d.m_nZJD[g], d.m_nZJDMax[g]);
        return;
    }
    const std::string stirrupCaption = GetHangLieString(row, m_nGJCaptionCol);
    // The two captions are those the fill uses for ordinary stirrups and for the deep beam's
    // distributed bars; both store their range in m_nGJD, where index 1 is the current diameter.
    if (stirrupCaption == "箍筋级别" || stirrupCaption == "分布筋级别")
        ResetRange(d.Get_GJGrade(), d.m_nGJD[0], d.m_nGJD[1], d.m_nGJD[2]);
}
