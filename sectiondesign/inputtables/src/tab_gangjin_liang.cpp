/*
 * Fills two tables on the same beam data: one for bar diameters, counts and legs, the other for
 * calculation switches, steel distances and torsion settings. Cells point at the data fields, so
 * edits need no copying back. Group 0 is the lower, 1 the upper and 2 the topmost steel in both
 * tables. The row count is stored last, after the optional rows are known.
 */
#include <drawpens/gang_jin.h>
#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/beam_tables.h"

namespace {
const char* const kLegList = "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
const char* const kAsList = "5,8,10,12,15,20,25,30,35,40,50,60,70,80,90,200";
}  // namespace

int CTabGJFanWeiLiang::ReSetCellData() {
    const bool hasData = sectiondesign::BeginBeamTableFill(*this, m_pData, 4, {0, 120, 165, 285, 330}, {ui::kMsgRefresh});
    // Set before the early return, so a table without data gets it too.
    m_nInt[0] = 25;
    if (!hasData) return 1;
    CLiangJMData& d = *m_pData;
    int row = 0;
    auto caption3 = [&](const char* text) { AddText(row, 3, "%s", text)->SetTextColor(0); };
    // The lower limit differs by group: the topmost steel of a composite member needs at least 2
    // bars, while the upper and lower groups may have 0.
    auto count = [&](int group, double low) {
        CETCell* cell = AddInt(row, 4, &d.m_nZJNum[group]);
        cell->SetLimit(low, 100);
    };
    if (d.IsComposite()) {
        ++row;
        AddText(row, 1, "顶部纵筋直径(mm)");
        Add_GangJin_ZhiJin(row, 2, &d.m_nZJD[2], d.Get_ZJGrade(2));
        if (d.m_bYYL) {
            caption3("顶部纵筋根数");
            count(2, 2);
        } else {
            caption3("");
            AddText(row, 4, "");
        }
    }
    ++row;
    AddText(row, 1, "上部纵筋直径(mm)");
    Add_GangJin_ZhiJin(row, 2, &d.m_nZJD[1], d.Get_ZJGrade(1));
    // With counts, each group needs a row of its own; without them the upper and lower diameters
    // share one. A composite member of kind 1 or 3 thus ends with 4 rows when m_bYYL is set and 3
    // when it is not, the stirrup row included.
    if (d.m_bYYL) {
        caption3("上部纵筋根数");
        count(1, 0);
        ++row;
        AddText(row, 1, "下部纵筋直径(mm)");
        Add_GangJin_ZhiJin(row, 2, &d.m_nZJD[0], d.Get_ZJGrade(0));
        caption3("下部纵筋根数");
        count(0, 0);
    } else {
        caption3("下部纵筋直径(mm)");
        Add_GangJin_ZhiJin(row, 4, &d.m_nZJD[0], d.Get_ZJGrade(0));
    }
    const bool deep = d.m_nKind == 0 && d.m_nBeamType == 1;
    if (d.m_nKind >= 0 && d.m_nKind <= 3) {
        ++row;
        AddText(row, 1, deep ? "水平筋直径(mm)" : "箍筋直径(mm)");
        // Both forms edit m_nGJD[1]; the deep beam takes a free number from 8 to 50 instead of a
        // choice made by steel grade.
        if (deep) AddInt(row, 2, &d.m_nGJD[1])->SetLimit(8, 50);
        else Add_GangJin_ZhiJin(row, 2, &d.m_nGJD[1], d.m_nGJGrade);
        caption3(deep ? "水平筋肢数" : "箍筋肢数");
        CETCell* legs = AddInt(row, 4, &d.m_nGJLegs);
        legs->SetSelectList(kLegList);
        legs->SetTiShi(deep ? "水平筋肢数选择" : "箍筋肢数选择");
        legs->SetLimit(2, 20);
    }
    m_nHangNum = row;
    return 1;
}

int CTabGJQiTaLiang::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 9, {0, 92, 145}, {ui::kMsgRefresh}))
        return 1;
    CLiangJMData& d = *m_pData;
    int row = 0;
    auto check = [&](const char* caption, int* value) {
        ++row;
        AddText(row, 1, "%s", caption);
        AddCheck(row, 2, value)->SetState(2);
    };
    check("正截面抗弯计算", &d.m_bFlexure);
    if (d.m_nKind == 0 || d.m_nKind == 1) check("斜截面抗剪计算", &d.m_bShear);
    // Kept in a member because the cell is given its address and is still shown after this call
    // returns. The data's own switch is left unchanged.
    m_bTorsionShown = d.TorsionByTorque();
    if (m_bTorsionShown == 1) check("抗扭计算", &m_bTorsionShown);

    auto distance = [&](const char* caption, double* value, const char* tip) {
        ++row;
        AddText(row, 1, "%s", caption);
        CETCell* cell = AddDouble(row, 2, value, "%.0f", 0, nullptr, 0);
        cell->SetSelectList(kAsList);
        cell->SetLimit(5, 200);
        cell->SetTiShi(tip);
        return cell;
    };
    if (d.m_nKind != 4) {
        const bool composite = d.IsComposite();
        CETCell* lower = distance("as下(mm)", &d.m_dAs[0],
                                  composite ? "预制截面下部钢筋合力点至截面边缘的距离(mm)" : "截面下部钢筋合力点至截面边缘的距离(mm)");
        // A negative moment puts the upper face in tension. The small margin keeps a moment that
        // is zero but for rounding from changing the cell's state.
        if (d.m_nKind == 2 && d.m_fM < -0.0001f) lower->SetState(0);
        distance("as上(mm)", &d.m_dAs[1],
                 composite ? "预制截面上部钢筋合力点至截面边缘的距离(mm)" : "截面上部钢筋合力点至截面边缘的距离(mm)");
        if (composite) distance("as现浇(mm)", &d.m_dAs[2], "现浇层上部钢筋合力点至截面边缘的距离(mm)");
    } else {
        // Kind 4 has one distance, stored in the same slot as the lower steel of the other kinds.
        distance("as(mm)", &d.m_dAs[0], "截面钢筋合力点至截面边缘的距离(mm)");
    }
    if (d.m_nKind == 0 && d.m_nBeamType == 1) {
        ++row;
        AddText(row, 1, "竖向分布筋Asv");
        Add_GangJin_String(row, 2, &d.m_strAsv, GJ_STIRRUP, d.m_nGJGrade, 1)
            ->SetTiShi("    为深梁抗剪计算时预先假定的竖向分布钢筋。\n    按两肢计算。\n");
    }
    if (m_bTorsionShown == 1) {
        ++row;
        AddText(row, 1, "抗扭计算ζ值");
        CETCell* zeta = AddFloat(row, 2, &d.m_fZeta, "%.2f", 0, nullptr, 0);
        zeta->SetLimit(0.6f, 1.7f);
        zeta->SetTiShi("抗扭计算ζ值\n  为受扭构件纵向钢筋与箍筋的配筋强度比值,\n对于纯扭构件要求 0.6<=ζ<=1.7, 通常取1.2。");
        zeta->SetSelectList("0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7");
    }
    m_nHangNum = row;
    return 1;
}

void CTabGJQiTaLiang::AfterDataChange(int, int) {
    // Runs after an edit of any cell and for any kind, so the text is not left empty. D14@100 with
    // two legs is 2 * 153.9 mm² per 100 mm, about 3.08 mm²/mm.
    if (m_pData && m_pData->m_strAsv.empty()) m_pData->m_strAsv = "D14@100";
}
