// The calculation content of a beam or slab: crack width, its moments and
// coefficients.

#include <string>
#include <type_traits>

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/prestress_tables.h"

namespace {

// Builds the crack-width grid of a beam or slab, with captions in column 1 and, in column 2, cells
// bound to fields of the member record. ReSetCellData raises a running counter before each row, so
// the record's flags decide which rows exist and where they stand. Changing the crack check
// rebuilds the grid, and AfterDataChange clears the check again where a prestressed member's crack
// grade rules it out.
constexpr double kMaxContentMoment = 1000000;
constexpr const char* kSignNote = "下部受拉为正,上部受拉为负\n(此参数正负号应与弯矩设计值对应)";

}  // namespace

// At 0 this class's fill leaves the anticrack rows out. CTabYYLLiang tests the flag the other way
// round and shows them in its own grid.
int CTabNeiRongLiang::CTabGJQiTaLiang() {
    m_nAntiCrackInContent = 0;
    return 1;
}

int CTabNeiRongLiang::ReSetCellData() {
    // The record is dereferenced on the next line, so a fill that cannot begin has to leave here.
    if (!sectiondesign::BeginBeamTableFill(*this, m_pLiangData, 9, {0, 133, 178}, {ui::kMsgRefresh})) return 1;
    CLiangJMData& d = *m_pLiangData;
    // A member marked prestressed without its record counts as ordinary.
    CBeamYYLData* p = d.m_bYYL ? d.m_pYYLData : nullptr;
    const bool prestressed = p != nullptr;
    const bool crackRows = !prestressed || p->m_bCrackAllowed;
    int row = 0;
    if (m_nAntiCrackInContent && prestressed) SetAntiCrackData(row);

    if (crackRows) {
        ++row;
        AddText(row, 1, "裂缝宽度计算");
        CETCell* crack = AddCheck(row, 2, &d.m_bCrack);
        crack->SetTiShi("是否进行裂缝宽度计算\n");
        crack->AddReact(4, 0, 0, 0);
        // State 2 locks the cell, as it does for a content choice that is not editable.
        if (d.m_nKind == 0 && d.m_nBeamType == 1) crack->SetState(2);
        if (d.m_bCrack == 1) {
            ++row;
            AddText(row, 1, "最大裂缝宽限值(mm)");
            CETCell* limit = AddFloat(row, 2, &d.m_fWlim, "%.3f", 0, nullptr, 0);
            limit->SetSelectList("0.4, 0.3, 0.2");
            limit->SetLimit(0, 1);
            limit->SetTiShi("    用于检查裂缝宽度是否超出规范限值\n(规范JTJ267-98 第3.3.2条)");
            ++row;
            AddText(row, 1, "砼保护层厚度(mm)");
            AddDouble(row, 2, &d.m_dCover[0], "%.0f", 0, nullptr, 0)->SetLimit(5, 200);
        }
    }

    // Grades count from 0, so 1 is 二级, the grade whose check also needs quasi-permanent moments.
    const bool gradeTwoRows = prestressed && p->m_nCrackGrade == 1;
    if (d.m_bCrack || prestressed) {
        // The moment fields may be float or double. The branch is chosen at compile time because
        // the cell call for one type would not accept a pointer to the other.
        auto addMoment = [this, &row](const char* caption, auto* value, const std::string& tip) {
            ++row;
            AddText(row, 1, "%s", caption);
            CETCell* cell = nullptr;
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(value)>, double>)
                cell = AddDouble(row, 2, value, "%.2f", 0, nullptr, 0);
            else
                cell = AddFloat(row, 2, value, "%.2f", 0, nullptr, 0);
            cell->SetLimit(-kMaxContentMoment, kMaxContentMoment);
            cell->SetTiShi(tip);
        };
        const std::string note = kSignNote;
        // A composite member enters its moments by stage. Prestressed with grade 1 it gets five
        // rows here; an ordinary one with the crack check on gets four, without M`2Qk.
        if (d.IsComposite()) {
            addMoment("M`1Gk~(kN.m)", &d.m_dM1Gk[0],
                      "预制构件自重、搁置其上的预制板自重和叠合层自重、\n自重、面层等自重标准值在计算截面产生的弯矩值(kN.m)；\n" +
                          note);
            addMoment("M`2Gk~(kN.m)", &d.m_dM2Gk, "面层自重、磨耗层自重标准值在计算截面产生的弯矩值(kN.m)；\n" + note);
            addMoment("M`1Qk~(kN.m)", &d.m_dM1Qk[0], "第一阶段的可变荷载标准值在计算截面产生的弯矩(kN.m)\n" + note);
            if (prestressed) {
                addMoment("M`2Qk~(kN.m)", &p->m_dM2Qk, "第二阶段的可变荷载标准值在计算截面产生的弯矩值\n" + note);
            }
            if (d.m_bCrack || gradeTwoRows) {
                addMoment("M`2Qq~(kN.m)", &d.m_dM2Qq,
                          "第二阶段的可变荷载准永久值在计算截面产生的弯矩值(kN.m)\n" + note);
            }
        } else if (d.m_bCrack || gradeTwoRows) {
            addMoment("弯矩准永久值Mq(kN.m)", &d.m_fMq, "裂缝计算的荷载效应准永久组合弯矩,\n" + note);
        }
        if (d.m_bSingleM == 0)
            addMoment("弯矩标准值Mk1(kN.m)", &d.m_fMk1,
                      "裂缝计算的荷载效应标准组合弯矩,\n下部受拉为正,上部受拉为负\n(此参数正负号应与弯矩设计值对应\n"
                      "叠合构件，和叠合后截面上的弯矩设计值相对应)");
    }

    // A prestressed member that forbids cracks can still hold m_bCrack: it then keeps the moment
    // rows above but gets no coefficients.
    if (d.m_bCrack && crackRows) {
        ++row;
        AddText(row, 1, "构件受力特征系数α1");
        CETCell* a1 = AddFloat(row, 2, &d.m_fAlpha1, "%.3f", 0, nullptr, 0);
        a1->SetLimit(0.5, 10);
        a1->SetTiShi("根据混凝土结构设计规范\n    对受弯构件，取1.0。\n");
        ++row;
        AddText(row, 1, "钢筋形状影响系数α2");
        CETCell* a2 = AddFloat(row, 2, &d.m_fAlpha2, "%.3f", 0, nullptr, 0);
        a2->SetLimit(1, 10);
        a2->SetTiShi("根据混凝土结构设计规范\n对光面钢筋，取1.4。\n对变形钢筋，取1.0。");
        ++row;
        // A composite member has one factor for use and one for construction; the first shares
        // m_dAlpha3 with the non-composite case.
        if (d.IsComposite()) {
            AddText(row, 1, "荷载影响系数α3%s", "(使用)");
            CETCell* use = AddDouble(row, 2, &d.m_dAlpha3, "%.3f", 0, nullptr, 0);
            use->SetLimit(1, 10);
            use->SetTiShi("计算使用期裂缝时采用");
            ++row;
            AddText(row, 1, "荷载影响系数α3(施工)");
            CETCell* build = AddDouble(row, 2, &d.m_dAlpha3C, "%.3f", 0, nullptr, 0);
            build->SetLimit(1, 10);
            build->SetTiShi("计算施工期裂缝时采用");
        } else {
            AddText(row, 1, "荷载影响系数α3%s", "");
            CETCell* a3 = AddDouble(row, 2, &d.m_dAlpha3, "%.3f", 0, nullptr, 0);
            a3->SetLimit(1, 10);
            a3->SetTiShi("根据混凝土结构设计规范\n    考虑作用的准永久组合或重复荷载影响的系数，取1.5。\n"
                         "    对于短暂状况的正常使用极限状态作用组合，取1.0～1.2。\n    对施工期，取1.0。\n");
        }
    }
    if (!prestressed && d.m_bCrack) {
        ++row;
        AddText(row, 1, "裂缝反算配筋");
        AddCheck(row, 2, &d.m_bCrackBack);
    }
    m_nHangNum = row;
    return 1;
}

// Without anticrack rows above it, the crack check is row 1. It is cleared when the content is
// above 0 and the grade is not 2, so grades 0 and 1 do not keep it.
void CTabNeiRongLiang::AfterDataChange(int row, int) {
    if (row != 1 || !m_pLiangData || !m_pLiangData->m_bYYL) return;
    const CBeamYYLData* p = m_pLiangData->m_pYYLData;
    if (p && p->m_nContent > 0 && p->m_nCrackGrade != 2) m_pLiangData->m_bCrack = 0;
}
