// The tendon and loss table of a prestressed beam, slab or column.

#include <limits>
#include <string>

#include <ui/table.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/prestress_tables.h"

namespace {

// Lays out a prestress record as two caption and value pairs per row, in columns 1 to 4.
// ReSetCellData casts the shared base record to its column or beam type and picks the rows from
// that type, the member kind and the document mode. The cells write into the record or into ratios
// held by the table itself. The fill also sets a few record fields that have no editable cell, so
// running it changes data as well as the display. Tips come in two forms, a drawn text and a
// structured table, attached together by WithTip.
constexpr double kLargestFloat = std::numeric_limits<float>::max();
constexpr const char* kJtsHeading = "根据《水运工程混凝土结构设计规范》(JTS 151-2011)\n";
const char* const kTendonMethods[] = {"先张法", "后张法"};
// The index is what m_nCrackGrade stores: 0 for 一级 and 1 for 二级. CTabYYLBase::SetAntiCrackData
// relies on the same order.
const char* const kCrackGrades[] = {"一级", "二级"};

constexpr const char* kControlStressText =
    "表6.1.2：\n"
    "┌────────────┬──────┐\n"
    "│        钢    种        │   先张法   │\n"
    "├────────────┼──────┤\n"
    "│消除预应力钢丝、钢绞线  │  0.75fptk  │\n"
    "│钢棒、螺纹钢筋          │  0.70fptk  │\n"
    "│冷拉热轧钢筋            │  0.90fpyk  │\n"
    "└────────────┴──────┘";

constexpr const char* kAnchorageText =
    "表6.2.2：\n"
    "┌──────────────────────┬───┐\n"
    "│                 锚  具  类  别                 │  a   │\n"
    "├──────────────────────┼───┤\n"
    "│钢丝束的钢丝锚具(锥塞式、筒式)：螺帽缝隙        │  1   │\n"
    "│钢丝束的钢丝锚具(锥塞式、筒式)：每块后加垫板缝隙│  1   │\n"
    "│钢丝束的镦头锚具                                │  1   │\n"
    "│钢丝束的钢质锥形锚具                            │  5   │\n"
    "│夹片式锚具：有顶压时                            │  5   │\n"
    "│夹片式锚具：无顶压时                            │ 6～8 │\n"
    "│单根螺纹钢筋的锥形锚具                          │  5   │\n"
    "└──────────────────────┴───┘";

constexpr const char* kLimitCoefficientText =
    "表3.3.4：\n"
    "┌──────┬──────────────┬─────────────────┐\n"
    "│            │           淡水港           │              海水港              │\n"
    "│    钢筋    ├────┬────┬────┼────┬────┬────┬────┤\n"
    "│            │水上区  │水位变动│水下区  │大气区  │浪溅区  │水位变动│水下区  │\n"
    "├──────┼────┼────┼────┼────┼────┼────┼────┤\n"
    "│冷拉HRB400  │  0.5   │  0.5   │  0.8   │  0.5   │  0.3   │  0.5   │  0.8   │\n"
    "│级钢筋      │        │        │        │        │        │        │        │\n"
    "├──────┼────┼────┼────┼────┼────┼────┼────┤\n"
    "│钢丝        │  0.3   │  0.3   │  0.5   │  0.3   │  --    │  0.3   │  0.5   │\n"
    "│钢绞线      │        │        │        │        │        │        │        │\n"
    "│螺纹钢筋    │        │        │        │        │        │        │        │\n"
    "└──────┴────┴────┴────┴────┴────┴────┴────┘";

// Holds the same rows as kControlStressText, so a changed value has to be changed in both. The
// same goes for the other two tables and their texts.
ui::TipTable ControlStressTable() {
    return {"表6.1.2：", {"钢    种", "先张法"},
            {{"消除预应力钢丝、钢绞线", "0.75fptk"}, {"钢棒、螺纹钢筋", "0.70fptk"}, {"冷拉热轧钢筋", "0.90fpyk"}}};
}

ui::TipTable AnchorageTable() {
    return {"表6.2.2：",
            {"锚  具  类  别", "a"},
            {{"钢丝束的钢丝锚具(锥塞式、筒式)：螺帽缝隙", "1"},
             {"钢丝束的钢丝锚具(锥塞式、筒式)：每块后加垫板缝隙", "1"},
             {"钢丝束的镦头锚具", "1"},
             {"钢丝束的钢质锥形锚具", "5"},
             {"夹片式锚具：有顶压时", "5"},
             {"夹片式锚具：无顶压时", "6～8"},
             {"单根螺纹钢筋的锥形锚具", "5"}}};
}

// The drawn text has two heading levels. Here they are folded into one, so each row needs eight
// entries: the steel, three freshwater zones and four seawater zones.
ui::TipTable LimitCoefficientTable() {
    return {"表3.3.4：",
            {"钢筋", "淡水港 水上区", "淡水港 水位变动区", "淡水港 水下区", "海水港 大气区", "海水港 浪溅区",
             "海水港 水位变动区", "海水港 水下区"},
            {{"冷拉HRB400\n级钢筋", "0.5", "0.5", "0.8", "0.5", "0.3", "0.5", "0.8"},
             {"钢丝\n钢绞线\n螺纹钢筋", "0.3", "0.3", "0.5", "0.3", "--", "0.3", "0.5"}}};
}

// Returns the cell so that a caller can wrap the creation of a cell and still go on configuring
// it.
CETCell* WithTip(CETCell* cell, const std::string& text, ui::TipTable table) {
    cell->SetTiShi(text);
    cell->SetTiShiTable(std::move(table));
    return cell;
}

}  // namespace

int CTabYYL::ReSetCellData() {
    if (!m_pYYLData) return 0;
    // The first five entries go on to the fill; the closing -1 does not.
    int positions[] = {0, 203, 55, 203, 80, -1};
    LieWid2LiePos(positions);
    sectiondesign::BeginBeamTableFill(*this, m_pYYLData, 1, std::vector<int>(positions, positions + 5), {});
    AddReact(4, 0, 0, 0);
    CYYLDataBase& p = *m_pYYLData;
    // At most one of the two pointers is set. Both stay null when the record's type does not fit
    // the member kind, and the rows specific to a column or beam are then left out.
    auto* column = m_nMemberKind == 3 ? dynamic_cast<CColuYYLData*>(m_pYYLData) : nullptr;
    auto* beam = m_nMemberKind != 3 ? dynamic_cast<CBeamYYLData*>(m_pYYLData) : nullptr;
    const std::string controlTip = std::string(kJtsHeading) + kControlStressText;
    // The floor of 100 is advice in the tip: the loss cells themselves accept values from 0 up.
    const std::string lossTip = std::string(kJtsHeading) +
                                "第6.2.8条：\n当计算所得的先张法预应力总损失值小于100N/mm^2~时，取100/mm^2~";

    // Fills the right-hand pair of a row that has nothing to show there, so that columns 3 and 4
    // still get their cells.
    auto emptyPair = [this](int row) {
        AddText(row, 3, "");
        AddText(row, 4, "");
    };
    // The parameter named column is a grid column and hides the record pointer of that name. The
    // same holds in the caption lambda below.
    auto addDouble = [this](int row, int column, double* value, double low, double high) {
        CETCell* cell = AddDouble(row, column, value, "%.3f", 0, nullptr, 0);
        cell->SetLimit(low, high);
        return cell;
    };
    auto caption = [this](int row, int column, const std::string& text) {
        CETCell* cell = AddText(row, column, "%s", text);
        if (column == 3) cell->SetTextColor(0);
        return cell;
    };

    int row = 1;
    caption(row, 1, "张拉方法");
    AddInt(row, 2, &p.m_nMethod, 2, kTendonMethods, nullptr, nullptr, 0)->SetState(2);
    caption(row, 3, "预应力钢筋类别");
    AddText(row, 4, "冷拉HRB400");
    // The category is shown as plain text, not as a choice, so each fill stores its code here. 4
    // is the place of 冷拉HRB400钢筋 in the steel list of CTabYYLBase.
    p.m_nSteelKind = 4;

    ++row;
    if (column) {
        caption(row, 1, "张拉控制应力系数");
        WithTip(addDouble(row, 2, &column->m_dConCoef, 0, kLargestFloat), controlTip, ControlStressTable());
    } else if (beam) {
        caption(row, 1, "预拉区允许出现裂缝");
        AddCheck(row, 2, &beam->m_bCrackAllowed);
    }
    emptyPair(row);

    const char* diameterCaption = p.m_bDiameterGiven ? "预应力钢筋直径(mm)" : "预应力钢筋最小直径(mm)";
    const char* const sides[2] = {"预制截面下侧", "预制截面上侧"};
    // Where cracks are allowed in the pretensioned zone only the lower side has tendons to enter;
    // otherwise the upper side gets its own cells too.
    const int sideCount = beam && !beam->m_bCrackAllowed ? 2 : 1;
    if (beam) {
        ++row;
        for (int s = 0; s < sideCount; ++s) {
            // Side 0 lands in columns 1 and 2, side 1 in columns 3 and 4.
            caption(row, 1 + 2 * s, std::string(sides[s]) + "张拉控制应力系数");
            WithTip(addDouble(row, 2 + 2 * s, &beam->m_dConCoef[s], 0, kLargestFloat), controlTip,
                    ControlStressTable());
        }
        if (sideCount == 1) emptyPair(row);
        // Each side needs a count and a diameter, which fill both pairs, so here the sides are
        // stacked in rows instead of placed next to each other.
        for (int s = 0; s < sideCount; ++s) {
            ++row;
            caption(row, 1, std::string(sides[s]) + "预应力钢筋根数");
            AddInt(row, 2, &beam->m_nNum[s])->SetLimit(2, m_nMaxNum);
            caption(row, 3, diameterCaption);
            // The given diameter and the least diameter are separate fields, so switching the
            // option does not overwrite the other value.
            Add_GangJin_ZhiJin(row, 4, p.m_bDiameterGiven ? &beam->m_nD[s] : &beam->m_nDMin[s], 3);
        }
    } else if (column) {
        ++row;
        caption(row, 1, "单侧预应力钢筋根数");
        AddInt(row, 2, &column->m_nNum)->SetLimit(2, m_nMaxNum);
        caption(row, 3, diameterCaption);
        Add_GangJin_ZhiJin(row, 4, p.m_bDiameterGiven ? &column->m_nD : &column->m_nDMin, 3);
    }

    ++row;
    caption(row, 1, "张拉端锚具变形和钢筋内缩值(mm)");
    WithTip(addDouble(row, 2, &p.m_dAnchorDeform, 0, kLargestFloat), std::string(kJtsHeading) + kAnchorageText,
            AnchorageTable());
    caption(row, 3, "张拉端至锚固端之间的距离(m)");
    addDouble(row, 4, &p.m_dAnchorDist, 1, kLargestFloat);

    ++row;
    caption(row, 1, "混凝土加热养护时的温差(℃)");
    addDouble(row, 2, &p.m_dDeltaT, 0, kLargestFloat);
    caption(row, 3, "采用超张拉");
    AddCheck(row, 4, &p.m_bOverTension);

    // Widened to double, 0.01f is about 0.0099999998, just under 0.01, so an entry of exactly 0.01
    // passes whether it is held as float or double.
    constexpr double kLeastRatio = 0.01f;
    if (m_nDocMode == 0) {
        ++row;
        caption(row, 1, "施加预应力时混凝土强度比(放张期)");
        // This ratio and the hoisting one belong to the table object, not to the prestress record.
        addDouble(row, 2, &m_dReleaseRatio, kLeastRatio, 1);
        if (m_bHoisting) {
            caption(row, 3, "施加预应力时混凝土强度比(吊运期)");
            addDouble(row, 4, &m_dHoistRatio, kLeastRatio, 1);
        } else {
            emptyPair(row);
        }
    }

    ++row;
    bool secondPair = false;
    if (column) {
        caption(row, 1, std::string("施加预应力时混凝土强度比") + (m_nDocMode == 0 ? "(施工期)" : ""));
        CETCell* ratio = addDouble(row, 2, &column->m_dTransferRatio, kLeastRatio, 1);
        // The copy is made during the fill, so the base ratio follows an edit of the cell when the
        // table is next filled.
        if (m_nDocMode) p.m_dBaseStrengthRatio = column->m_dTransferRatio;
        else ratio->SetTiShi("放张期和施工期共用一个强度比。");
    } else if (beam && m_nMemberKind == 0) {
        caption(row, 1, "施加预应力时混凝土强度比");
        // Slot 0 serves member kind 0 alone. Kinds 1 and 2 start at slot 1, and kind 2 adds slot 2
        // for its second construction stage.
        addDouble(row, 2, &beam->m_dStageRatio[0], kLeastRatio, 1);
    } else if (beam) {
        caption(row, 1, std::string("施加预应力时混凝土强度比(施工期") + (m_nMemberKind == 2 ? "1" : "") + ")");
        CETCell* ratio = addDouble(row, 2, &beam->m_dStageRatio[1], kLeastRatio, 1);
        if (m_nMemberKind == 1 && m_nDocMode) ratio->SetTiShi("放张期和施工期共用一个强度比。");
        if (m_nMemberKind == 2) {
            caption(row, 3, "施加预应力时混凝土强度比(施工期2)");
            addDouble(row, 4, &beam->m_dStageRatio[2], kLeastRatio, 1);
            secondPair = true;
        }
    }
    if (!secondPair) emptyPair(row);

    // No row here offers this option, so each fill switches it off.
    p.m_bTimeLoss = 0;

    ++row;
    caption(row, 1, "指定预应力总损失");
    AddCheck(row, 2, &p.m_bTotalLossGiven)
        ->SetTiShi("若指定, 则不计算预应力损失, 直接采用交互值\n若不指定, 则交互预应力最小损失\n");
    // A column has one loss value, which fits beside the check. A beam may have two, so it leaves
    // this pair empty and takes a row of its own.
    if (column) {
        if (p.m_bTotalLossGiven) {
            caption(row, 3, "预应力总损失(N/mm^2~)");
            addDouble(row, 4, &column->m_dTotalLoss, 0, kLargestFloat)->SetTiShi(lossTip);
        } else {
            caption(row, 3, "预应力最小损失(N/mm^2~)");
            addDouble(row, 4, &column->m_dMinLoss, 0, kLargestFloat);
        }
    } else {
        emptyPair(row);
        if (beam) {
            ++row;
            for (int s = 0; s < sideCount; ++s) {
                if (p.m_bTotalLossGiven) {
                    caption(row, 1 + 2 * s, std::string(sides[s]) + "预应力总损失(N/mm^2~)");
                    addDouble(row, 2 + 2 * s, &beam->m_dTotalLoss[s], 0, kLargestFloat)->SetTiShi(lossTip);
                } else {
                    caption(row, 1 + 2 * s, std::string(sides[s]) + "预应力最小损失(N/mm^2~)");
                    addDouble(row, 2 + 2 * s, &beam->m_dMinLoss[s], 0, kLargestFloat);
                }
            }
            if (sideCount == 1) emptyPair(row);
        }
    }

    ++row;
    caption(row, 1, "裂缝控制等级");
    AddInt(row, 2, &p.m_nCrackGrade, 2, kCrackGrades, nullptr, nullptr, 0);
    caption(row, 3, "混凝土拉应力限制系数");
    CETCell* alpha = addDouble(row, 4, &p.m_dAlphaCt, 0, 1);
    WithTip(alpha, std::string("  ") + kJtsHeading + kLimitCoefficientText, LimitCoefficientTable());
    // These are the distinct values of the table in the tip; other entries from 0 to 1 are
    // accepted too.
    alpha->SetSelectList("0.3, 0.5, 0.8");

    if (beam) {
        ++row;
        caption(row, 1, "混凝土竖向压应力(N/mm^2~)");
        // Added without limits because a negative value is meaningful: it stands for tension.
        AddDouble(row, 2, &beam->m_dSigmaY, "%.3f", 0, nullptr, 0)
            ->SetTiShi("集中荷载标准值产生的混凝土竖向压应力(负值表示拉应力)\n仅在计算使用期斜截面抗裂时使用");
        emptyPair(row);
    }
    // In document mode 0 a column ends at row 9. A beam ends at row 12 with one tendon side and at
    // row 13 with two.
    m_nHangNum = row;
    return 1;
}
