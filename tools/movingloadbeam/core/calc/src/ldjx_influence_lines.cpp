// Influence lines by unit dislocations, and the machinery's envelope over
// the placements of the search.

#include <algorithm>

#include <calcframe/messages.h>
#include <elemsolver/js_members.h>
#include <elemsolver/js_objects.h>

#include "movingloadbeam/ldjx_ji_suan.h"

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
    CLdjxJiXieZu& zu = d.m_jiXie.m_zu;
    zu.m_critical.clear();
    for (int i = 0; i < r.m_sections.SpanCount(); ++i)
        for (int j = i == 0 ? 0 : 1; j < r.m_sections.CountIn(i); ++j)
            zu.m_critical.push_back(static_cast<float>(r.m_geometry.m_fX[static_cast<std::size_t>(i)] + r.m_sections.X(i, j)));
    std::sort(zu.m_critical.begin(), zu.m_critical.end());
    zu.SearchBothWays(&CLdjxJiSuan::OnMachineryPlaced, this, nullptr, c);
    return 1;
}

int CLdjxJiSuan::OnMachineryPlaced(CLdjxJiXieZu* set, void* context, CBase_SGT*, int machineryCase) {
    auto* self = static_cast<CLdjxJiSuan*>(context);
    CLdjxResult& r = self->Result();
    CLdjxCaseResult& envelope = r.m_cases[static_cast<std::size_t>(machineryCase)];
    CLdjxYxxModel& model = r.m_yxx;
    for (std::size_t k = 0; k < model.m_section.size(); ++k)
        self->UpdateItemEnvelope(*set, model.m_section[k], model.m_sectionPos[k], envelope.m_section[k],
                                 self->m_cScratch.m_section[k], 0);
    for (std::size_t k = 0; k < model.m_support.size(); ++k)
        self->UpdateItemEnvelope(*set, model.m_support[k], model.m_supportPos[k], envelope.m_support[k],
                                 self->m_cScratch.m_support[k], 1);
    return 1;
}

int CLdjxJiSuan::UpdateItemEnvelope(const CLdjxJiXieZu& set, const CLdjxYxxItem& item, CLdjxZuiBuLi& record,
                                    CLdjxEnvelope& envelope, CLdjxEnvelope& scratch, int kind) {
    const CLdjxYxxModel& model = Result().m_yxx;
    const int first = kind == 0 ? 0 : 1;
    const int last = kind == 0 ? 2 : 1;
    constexpr int kMachineryCase = 0;
    for (int side = 0; side < 2; ++side) {
        CLdjxVec3& c = scratch.m_v[0][side][0];
        EvalLoadList(set.m_loads[1], &model, &item, &c, side == 0 ? -1 : 1);
        if (kind == 1) std::swap(c.m_f[0], c.m_f[1]);
        const CLdjxVec3 candidate[2] = {c, c};
        for (int q = first; q <= last; ++q) {
            std::vector<CLdjxPlacement>& stored = record.m_placements[static_cast<std::size_t>(q - first)];
            CLdjxPlacement& lowest = stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, 0, side))];
            CLdjxPlacement& highest = stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, 1, side))];
            CLdjxVec3* pair = envelope.Pair(q, side);
            const CLdjxReplaced replaced = UpdateMinMax(pair, candidate, 1, q);
            // The first placement initialises the envelope, whatever its values.
            if (replaced.minimum || CLdjxZuiBuLi::IsEmpty(lowest)) {
                set.SavePlacement(lowest);
                pair[0] = c;
            }
            if (replaced.maximum || CLdjxZuiBuLi::IsEmpty(highest)) {
                set.SavePlacement(highest);
                pair[1] = c;
            }
        }
    }
    // Both sides of a block hold the more extreme of the two and its placement.
    for (int q = first; q <= last; ++q) {
        std::vector<CLdjxPlacement>& stored = record.m_placements[static_cast<std::size_t>(q - first)];
        const CLdjxReplaced replaced = UpdateMinMax(envelope.Pair(q, 1), envelope.Pair(q, 0), 1, q);
        envelope.Pair(q, 0)[0] = envelope.Pair(q, 1)[0];
        envelope.Pair(q, 0)[1] = envelope.Pair(q, 1)[1];
        for (int e = 0; e < 2; ++e) {
            CLdjxPlacement& left = stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, e, 0))];
            CLdjxPlacement& right = stored[static_cast<std::size_t>(CLdjxZuiBuLi::Entry(kMachineryCase, e, 1))];
            const bool fromLeft = e == 0 ? replaced.minimum : replaced.maximum;
            if (fromLeft)
                right = left;
            else
                left = right;
        }
    }
    return 1;
}
