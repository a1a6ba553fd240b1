// Load factors and all-span loads, the current span, and its loads.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_grids.h"
#include "movingloadbeam/ldjx_load_pictures.h"

using ldjxgrid::AddPageReactions;
using ldjxgrid::SetColumns;

namespace {

// Fills the grids for load factors and all-span loads, for the current span, and for the loads of
// that span. The last two share the current span number in the beam data: one edits the number and
// the span's load count, the other lists that many loads of the same span. Both bring the number
// into range before they pick a span, whichever is filled first. After an edit the factor grid
// renumbers the load cases, while the two span grids update the derived data.
const char* const kLdjxLoadKinds[2] = {"活载", "恒载"};

// The current span brought into 1 … n; its index.
int CurrentSpanIndex(CLdjxData& data) {
    // The corrected number is written back to the data. With 3 spans and a current span of 7, the
    // data then holds 3 and the index returned is 2; a span count of 0 is treated as 1.
    const int n = std::clamp(data.m_nKua, 1, kLdjxMaxSpans);
    data.m_nCurKua = std::clamp(data.m_nCurKua, 1, n);
    return data.m_nCurKua - 1;
}

// Notes of the load parameters by load type; an empty note leaves the
// previous cell's note in place.
std::string FirstParameterNote(int type) {
    switch (type) {
        case 0: return "此参数为 P(kN)，请输入标准值。\n";
        case 1: return "此参数为 M(kN.m)，请输入标准值。\n";
        case 2:
        case 3:
        case 4: return "此参数为 q(kN/m)，请输入标准值。\n";
        case 5: return "此参数为 q1(kN/m)，请输入标准值。\n";
        default: return "";
    }
}

std::string SecondParameterNote(int type) { return type == 5 ? "此参数为 q2(kN/m)，请输入标准值。\n" : ""; }

std::string ThirdParameterNote(int type) {
    if (type == 0 || type == 1 || type == 5) return "此参数为 a(m)，注意不能大于跨长。\n";
    // For a 6 m span this note allows a up to 3 m, while the note above allows up to 6 m.
    if (type == 4) return "此参数为 a(m)，注意不能大于跨长的一半。\n";
    return "";
}

std::string FourthParameterNote(int type) {
    // On a 6 m span with a = 2 m, c may be at most 4 m.
    return type == 5 ? std::string("    此参数为 c(m)，注意不能大于跨长。\n") + "且a+c不能大于跨长。\n" : "";
}

}  // namespace

int CTabLdjxXiShu::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    ClearEasyTable();
    SetColumns(*this, {0, 140, 198});
    AddPageReactions(*this, false);
    CLdjxCellMaker maker = ldjxgrid::MakerFor(*this);
    const std::string factorNote = "    本软件要求荷载输入标准值，程序自动\n根据此系数计算荷载的设计值。";

    AddText(1, 1, "恒载分项系数");
    if (CETCell* g = maker.AddDeadLoadFactorCell(1, 2, &d.m_fGammaG, "%.3f")) {
        // This replaces the range of the dead-load factor with a very wide one that also admits
        // negative values.
        g->SetLimit(-1e10, 1e10);
        g->SetTiShi(factorNote + "\n");
    }
    AddText(2, 1, "活载分项系数");
    if (CETCell* q = maker.AddLiveLoadFactorCell(2, 2, &d.m_fGammaQ, "%.3f"))
        q->SetTiShi(factorNote + "程序计算中\n可以选择是否考虑活载不利布置。\n");
    AddText(3, 1, "所有跨均布恒载(kN/m)");
    if (CETCell* dead = maker.AddUniformLoadCell(3, 2, &d.m_fDeadAll, "%.3f"))
        dead->SetTiShi("    此荷载的种类为均布荷载，自动\n作用在所有跨上。请输入标准值。\n");
    AddText(4, 1, "所有跨均布活载(kN/m)");
    if (CETCell* live = maker.AddUniformLoadCell(4, 2, &d.m_fLiveAll, "%.3f"))
        live->SetTiShi(std::string("    此荷载的种类为均布活载，请输\n") + "入标准值。\n");
    AddText(5, 1, "梁容重(kN/m3)");
    if (CETCell* weight = maker.AddUnitWeightCell(5, 2, &d.m_fUnitWeight, "%.3f")) {
        weight->SetLimit(0, 100000);
        // The unit weight counts only with self-weight on, so the switch in row 6 decides whether
        // this cell is active.
        if (!d.m_bSelfWeight) weight->SetState(0);
    }
    AddText(6, 1, "是否考虑梁自重");
    AddCheck(6, 2, &d.m_bSelfWeight)->AddReact(4, 0, 0, 0);
    AddText(7, 1, "考虑活载最不利布置");
    AddCheck(7, 2, &d.m_bLiveArrange)
        ->SetTiShi("    如选择是，每个截面按活载最不利布置求\n内力包络图；如选择否，只计算恒载活载共同\n"
                   "作用时的截面内力(考虑分项系数)");
    m_nHangNum = 7;
    return 1;
}

// The row and column are ignored: an edit of any cell here renumbers the load cases.
void CTabLdjxXiShu::AfterDataChange(int, int) {
    if (m_pData) m_pData->NumberLoadCases();
}

int CTabLdjxDangQianKua::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    // This has to come before the span reference is taken, because it corrects m_nCurKua and
    // yields a valid index.
    const int index = CurrentSpanIndex(d);
    CLdjxKua& span = d.m_kua[static_cast<std::size_t>(index)];
    ClearEasyTable();
    SetColumns(*this, {0, 100, 165});
    // The page must re-read its data here as well as redraw, since the span number and the load
    // count decide what the load table lists.
    AddPageReactions(*this, true);
    AddText(1, 1, "当前跨号");
    AddInt(1, 2, &d.m_nCurKua)->SetLimit(1, std::clamp(d.m_nKua, 1, kLdjxMaxSpans));
    AddText(2, 1, "当前跨荷载数");
    // Bound to the span's own count, so raising it from 2 to 3 makes the load table show a third
    // row at its next fill.
    CETCell* loads = AddInt(2, 2, &span.m_nLoads);
    loads->SetLimit(0, kLdjxMaxSpanLoads);
    loads->SetTiShi(calcframe::FormatTyped("注意： 每跨限制为0~%d个荷载", kLdjxMaxSpanLoads));
    AddText(3, 1, "当前跨跨长(m)");
    AddFloat(3, 2, &span.m_fL, "%.3f")->SetState(2);
    m_nHangNum = 3;
    return 1;
}

void CTabLdjxDangQianKua::AfterDataChange(int, int) {
    if (m_pData) m_pData->UpdateDerived();
}

int CTabLdjxHeZai::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    CLdjxKua& span = d.m_kua[static_cast<std::size_t>(CurrentSpanIndex(d))];
    ClearEasyTable();
    SetColumns(*this, {0, 34, 139, 177, 232, 287, 342, 397},
               {"荷载\n号", "荷载类型", "荷载\n种类", "荷载\n参数1", "荷载\n参数2", "荷载\n参数3", "荷载\n参数4"}, 36);
    AddPageReactions(*this, false);
    // The chosen row, and a type change, show the load's picture.
    AddReact(5, ui::kMsgRowSelected, 0, 0);
    static const char* const kPictureNames[kLdjxLoadTypes] = {"", "", "", "", "", ""};
    // Clamping keeps the loop inside the load array even when the stored count is out of range.
    const int count = std::clamp(span.m_nLoads, 0, kLdjxMaxSpanLoads);
    for (int j = 0; j < count; ++j) {
        CLdjxKuaLoad& load = span.m_loads[static_cast<std::size_t>(j)];
        const int row = j + 1;
        // Taken once per row: the notes and active cells below follow the type at fill time, so a
        // type change needs a refill to show.
        const int type = load.m_nType;
        AddText(row, 1, "%d", row);
        CETCell* picture = AddInt(row, 2, &load.m_nType, kLdjxLoadTypes, kPictureNames, kLdjxLoadPictureIds);
        picture->AddReact(4, 0, 0, 0);
        AddCheck(row, 3, &load.m_nKind, kLdjxLoadKinds)
            ->SetTiShi(std::string("注意：\n") + "    区分恒载与活载，是为了考虑活\n" + "荷载不利布置，输出内力包络图。");

        // An inactive cell keeps the note of the cell before it.
        std::string note = FirstParameterNote(type);
        CETCell* p1 = AddFloat(row, 4, &load.m_fP[0], "%.3f");
        p1->SetTiShi(note);
        if (const std::string n2 = SecondParameterNote(type); !n2.empty()) note = n2;
        CETCell* p2 = AddFloat(row, 5, &load.m_fP[1], "%.3f");
        p2->SetTiShi(note);
        // Type 5 uses all four parameters, types 0, 1 and 4 the first and third, and types 2 and 3
        // only the first. The cells not used become inactive but stay bound to their values.
        if (type != 5) p2->SetState(0);
        if (const std::string n3 = ThirdParameterNote(type); !n3.empty()) note = n3;
        CETCell* p3 = AddFloat(row, 6, &load.m_fP[2], "%.3f");
        p3->SetTiShi(note);
        if (type == 2 || type == 3) p3->SetState(0);
        if (const std::string n4 = FourthParameterNote(type); !n4.empty()) note = n4;
        CETCell* p4 = AddFloat(row, 7, &load.m_fP[3], "%.3f");
        p4->SetTiShi(note);
        if (type != 5) p4->SetState(0);
    }
    m_nHangNum = count;
    return 1;
}

void CTabLdjxHeZai::AfterDataChange(int, int) {
    // Runs after any edit in the table, so results derived from the loads do not lag behind.
    if (m_pData) m_pData->UpdateDerived();
}
