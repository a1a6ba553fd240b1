// Influence lines by unit dislocations, and the machinery's envelope over
// the placements of the search.

#include <algorithm>

#include <calcframe/messages.h>
#include <elemsolver/js_members.h>
#include <elemsolver/js_objects.h>

#include "movingloadbeam/ldjx_ji_suan.h"
#include "movingloadbeam/ldjx_sweep.h"

namespace {

// The displacements (global axes) of one node in solved case c alone: the
// case's block of the solution through the node's equation numbers.
void CaseNodeDisp(CFemBase& fem, const CFemNode& node, int c, double* out) {
    const int n = std::clamp(fem.m_nNodeFreeNum, 1, kFemMaxNodeFreedoms);
    const std::size_t neq = static_cast<std::size_t>(fem.m_nEquationNum);
    double local[kFemMaxNodeFreedoms] = {};
    for (int k = 0; k < n; ++k) {
        const int e = node.m_nEq[k];
        if (e >= 1) local[k] = fem.m_loads[static_cast<std::size_t>(c) * neq + static_cast<std::size_t>(e - 1)];
    }
    double T[kFemMaxNodeFreedoms * kFemMaxNodeFreedoms] = {};
    if (fem.GetNodeT(const_cast<CFemNode*>(&node), T, n, fem.m_nFreedomMap)) {
        for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int j = 0; j < n; ++j) sum += T[i * n + j] * local[j];
            out[i] = sum;
        }
    } else {
        std::copy(local, local + n, out);
    }
}

}  // namespace

int CLdjxJiSuan::CalInfluenceLines() {
    CLdjxYxxModel& model = Result().m_yxx;
    for (auto& member : m_pFemData->m_cLineGJ) member->Clear();
    int nextId = 1;
    for (int id = 0; id < model.m_nLines; ++id) {
        const CLdjxHeZai& unit = model.m_unit[static_cast<std::size_t>(id)];
        if (unit.m_nKua < 0 || unit.m_nKua >= static_cast<int>(m_pFemData->m_cLineGJ.size())) continue;
        auto load = std::make_unique<CJsLineLoad>();
        load->m_nID = nextId++;
        load->m_nGongKuangHao = id + 1;
        ToModelLoad(unit, *load, 1);
        m_pFemData->m_cLineGJ[static_cast<std::size_t>(unit.m_nKua)]->m_cLoad.push_back(std::move(load));
    }
    if (!SolveFem(std::max(model.m_nLines, 1))) return 0;
    for (std::size_t k = 0; k < model.m_section.size(); ++k) ReadInfluenceLine(0, model.m_section[k], model.m_sectionPos[k]);
    for (std::size_t k = 0; k < model.m_support.size(); ++k) ReadInfluenceLine(1, model.m_support[k], model.m_supportPos[k]);
    return 1;
}

int CLdjxJiSuan::ReadInfluenceLine(int kind, CLdjxYxxItem& item, const CLdjxZuiBuLi& record) {
    const int n = Result().m_geometry.m_nKua;
    if (m_pFem->m_loads.size() < static_cast<std::size_t>(m_pFem->GetLoadCaseNum()) * static_cast<std::size_t>(m_pFem->m_nEquationNum))
        return 0;
    for (int j = 0; j < record.m_nQuantities && j < static_cast<int>(item.m_yxx.size()); ++j) {
        const int c = record.m_nFirstId + j;
        CLdjxYxx& line = item.m_yxx[static_cast<std::size_t>(j)];
        for (int i = 0; i < n && i < line.m_nRecords; ++i) {
            CFemElement* element = nullptr;
            double t = 0.0;
            if (!m_pFemData->m_cLineGJ[static_cast<std::size_t>(i)]->GetFemElement(element, t) || !element ||
                element->m_nodes.size() < 2)
                continue;
            CLdjxVec6& rec = line.m_records[static_cast<std::size_t>(i)];
            CaseNodeDisp(*m_pFem, *element->m_nodes[0], c, rec.m_f);
            CaseNodeDisp(*m_pFem, *element->m_nodes[1], c, rec.m_f + 3);
            rec.m_f[2] = -rec.m_f[2];
            rec.m_f[5] = -rec.m_f[5];
            if (kind == 1) rec.ApplyScalar(-1.0, kLdjxMultiply);
        }
    }
    return 1;
}

int CLdjxJiSuan::CalMachineryNeiLi() {
    CLdjxData& d = Data();
    CLdjxResult& r = Result();
    tell_error1(0, "正在计算流动机械产生的%s...", "内力");
    const int c = d.m_jiXie.m_nCase;
    if (c < 0 || c >= static_cast<int>(r.m_cases.size())) return 0;
    r.m_cases[static_cast<std::size_t>(c)].Reset();
    // A repeated sweep starts afresh: its first placement sets every extreme.
    for (auto* records : {&r.m_yxx.m_sectionPos, &r.m_yxx.m_supportPos})
        for (CLdjxZuiBuLi& record : *records) record.m_bFilled = 0;
    CLdjxJiXieZu& zu = d.m_jiXie.m_zu;
    zu.m_critical.clear();
    for (int i = 0; i < r.m_sections.SpanCount(); ++i)
        for (int j = i == 0 ? 0 : 1; j < r.m_sections.CountIn(i); ++j)
            zu.m_critical.push_back(static_cast<float>(r.m_geometry.m_fX[static_cast<std::size_t>(i)] + r.m_sections.X(i, j)));
    std::sort(zu.m_critical.begin(), zu.m_critical.end());
    CLdjxSweep sweep(r.m_yxx, r.m_cases[static_cast<std::size_t>(c)], m_nThreads);
    m_pSweep = &sweep;
    zu.SearchBothWays(&CLdjxJiSuan::OnMachineryPlaced, this, nullptr, c);
    sweep.Flush();
    m_pSweep = nullptr;
    m_nPlacements = sweep.Placements();
    Show_JsProgress(100);
    return 1;
}

int CLdjxJiSuan::OnMachineryPlaced(CLdjxJiXieZu* set, void* context, CBase_SGT*, int) {
    auto* self = static_cast<CLdjxJiSuan*>(context);
    if (!self->m_pSweep) return 0;
    self->m_pSweep->Add(*set);
    // Progress by the first machine's place in its candidates, each direction half.
    if (self->m_pSweep->Placements() % 4096 == 0 && !set->m_machines.empty()) {
        const CLdjxJiXieItem& lead = set->m_machines[0];
        const int done = lead.m_nCandidates > 0 ? 50 * (lead.m_nCurrent + 1) / lead.m_nCandidates : 0;
        Show_JsProgress(50 * set->m_nDirection + done);
    }
    return 1;
}

int CLdjxJiSuan::UpdateItemEnvelope(const CLdjxJiXieZu& set, const CLdjxYxxItem& item, CLdjxZuiBuLi& record,
                                    CLdjxEnvelope& envelope, CLdjxEnvelope& scratch, int kind) {
    const CLdjxYxxModel& model = Result().m_yxx;
    CLdjxVec3* candidate = scratch.m_v[0][0];
    EvalLoadList(set.m_loads[1], &model, &item, &candidate[0], -1);
    EvalLoadList(set.m_loads[1], &model, &item, &candidate[1], 1);
    set.SavePlacement(m_placement);
    ApplyItemCandidates(candidate, m_placement, record, envelope, kind);
    return 1;
}
