// "一、计算条件" of both calculation documents: the input as the tables
// show it.

#include <algorithm>
#include <utility>

#include <calcframe/rtf.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_tables.h"

namespace {

// Writes the input conditions by filling the same table classes the input pages use and inserting
// them into the document. WriteConditions sets the order: material, spans, dead loads, cranes,
// reinforcement. The load, wheel and travel tables are pointed at each span or crane in turn
// through the current index in CDJLData, so the data is changed while writing and the old index is
// put back at the end of each loop.
constexpr const char* kConditionsRule = "----------------------------------------------------------------------\n";

bool AnySpanHasLoads(const CDJLData& d) {
    return std::any_of(d.m_aKua.begin(), d.m_aKua.end(), [](const auto& span) { return !span->m_aHeZai.empty(); });
}

void WriteDeadLoads(CDJLData& d, CRTF* doc) {
    doc->InsertText("[恒载信息]\n");
    doc->SetCurLeftMargin(4);
    if (d.m_cCanShu.m_bZiZhong)
        doc->InsertText("考虑梁自重，梁容重：%.2f(kN/m^3~)\n", d.m_cCanShu.m_fGama);
    else
        doc->InsertText("不考虑梁自重\n");
    doc->InsertText("梁上满布恒载值： %.2f\n", d.m_cCanShu.m_fHengZai);
    // Leaves with the left margin still at 4, as the full path does; WriteConditions sets it back
    // to 0.
    if (!AnySpanHasLoads(d)) return;
    CDJLDeadLoadTable loads;
    loads.m_pData = &d;
    loads.m_nKind = 3;
    // Remembers the user's current span, since the loop moves m_nCurKua to make the load table
    // show each span.
    const int kept = d.m_nCurKua;
    for (int i = 0; i < d.NumKua(); ++i) {
        d.m_nCurKua = i;
        // Has to follow the index change, otherwise the table would keep the rows of the previous
        // span.
        loads.UpdateTable();
        doc->InsertText("     %d)第%d跨荷载信息\n", i + 1, i + 1);
        if (d.m_aKua[static_cast<std::size_t>(i)]->m_aHeZai.empty())
            doc->InsertText("    此跨无恒载");
        else
            doc->InsertTable(&loads, 4, 120, 1, 1, 1);
        doc->InsertText("\n");
    }
    d.m_nCurKua = kept;
}

void WriteCranes(CDJLData& d, CRTF* doc) {
    doc->InsertText("[移动荷载]\n");
    // The smaller of the stated count and the stored records, so that k stays a valid index: a
    // count of 2 with 1 record prints one crane.
    const int cranes = std::min(d.m_nNumMenJi, static_cast<int>(d.m_aMenJi.size()));
    if (cranes <= 0) {
        doc->InsertText("     梁上无移动荷载\n");
        return;
    }
    doc->InsertText("    门机数： %d\n", cranes);
    // A spacing has meaning only between cranes, so a single one gets no such line.
    if (cranes > 1) doc->InsertText("    门机之间的最小间距： %.3f(m)\n", d.m_fMinDist);
    CDJLCraneTable wheels;
    wheels.m_pData = &d;
    wheels.m_nKind = 2;
    CDJLCraneTable range;
    range.m_pData = &d;
    range.m_nKind = 3;
    const int kept = d.m_nCurMenJi;
    for (int k = 0; k < cranes; ++k) {
        d.m_nCurMenJi = k;
        const CDJLMenJi& crane = d.m_aMenJi[static_cast<std::size_t>(k)];
        doc->InsertText("     %d)M%d门机信息\n", k + 1, k + 1);
        doc->InsertText("     轮压信息(M%d轮数：%d)\n", k + 1, crane.m_nLunShu);
        // A crane without wheels gets its heading and the wheel count of 0, but no wheel or travel
        // table.
        if (crane.m_nLunShu > 0) {
            doc->InsertTable(&wheels, 4, 100, 1, 1, 1);
            doc->InsertText("\n");
            doc->InsertText("    移动范围\n");
            doc->InsertTable(&range, 4, 100, 0, 1, 1);
        }
        doc->InsertText("\n");
    }
    d.m_nCurMenJi = kept;
}

}  // namespace

int CDJLData::WriteConditions(CRTF* doc) {
    if (!doc) return 0;
    CDJLSpanTable spans, leftEnd, material;
    // The kinds 0, 1 and 2 match those set by the spans page; the same class lays out three
    // different tables by kind.
    for (auto [table, kind] : {std::pair{&spans, 0}, std::pair{&leftEnd, 1}, std::pair{&material, 2}}) {
        table->m_pData = this;
        table->m_nKind = kind;
        table->UpdateTable();
    }
    doc->InsertText(kConditionsRule);
    doc->InsertText("一、计算条件\n");
    doc->InsertText(kConditionsRule);
    doc->InsertText("[基本信息]\n");
    doc->InsertText("     1) 材料信息\n");
    doc->InsertTable(&material, 4, 80, 0, 1, 1);
    doc->InsertText("\n");
    doc->InsertText("     2) 梁跨信息\n");
    doc->InsertTable(&leftEnd, 4, 120, 0, 1, 1);
    doc->InsertTable(&spans, 4, 160, 1, 1, 1);
    doc->InsertText("\n");
    WriteDeadLoads(*this, doc);
    doc->InsertText("\n");
    // Undoes the margin of 4 that WriteDeadLoads leaves behind.
    doc->SetCurLeftMargin(0);
    WriteCranes(*this, doc);
    doc->InsertText("[配筋信息]\n");
    CDJLRebarTable rebar;
    rebar.m_pData = this;
    doc->InsertTable(&rebar, 4, 100, 0, 1, 1);
    doc->InsertText("\n");
    return 1;
}
