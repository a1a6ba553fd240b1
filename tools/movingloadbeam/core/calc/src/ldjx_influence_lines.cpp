// Influence lines by unit dislocations, and the machinery's envelope over
// the placements of the search.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <calcframe/messages.h>
#include <elemsolver/js_members.h>
#include <elemsolver/js_objects.h>

#include "movingloadbeam/ldjx_ji_suan.h"
#include "movingloadbeam/ldjx_sweep.h"

namespace {

// The displacements (global axes) of one node in any solved case alone:
// the case's block of the solution through the node's equation numbers,
// turned by the node's axes where it has its own.
class NodeCaseReader {
public:
    // Fetches the equation numbers and the turning matrix once, so that reading many cases of a
    // node costs only the lookups. The count is clamped to the size of the fixed arrays.
    NodeCaseReader(CFemBase& fem, const CFemNode& node)
        : m_n(std::clamp(fem.m_nNodeFreeNum, 1, kFemMaxNodeFreedoms)) {
        std::copy(node.m_nEq, node.m_nEq + m_n, m_eq);
        m_turned = fem.GetNodeT(const_cast<CFemNode*>(&node), m_T, m_n, fem.m_nFreedomMap) != 0;
    }
    // Writes m_n values to out. The solution holds one block of neq values per case and equation
    // numbers start at 1: with 12 equations, case 2 and equation 5 lead to index 2 × 12 + 4 = 28.
    void Read(const CFemBase& fem, int c, double* out) const {
        const std::size_t neq = static_cast<std::size_t>(fem.m_nEquationNum);
        double local[kFemMaxNodeFreedoms] = {};
        for (int k = 0; k < m_n; ++k)
            if (m_eq[k] >= 1) local[k] = fem.m_loads[static_cast<std::size_t>(c) * neq + static_cast<std::size_t>(m_eq[k] - 1)];
        if (!m_turned) {
            std::copy(local, local + m_n, out);
            return;
        }
        for (int i = 0; i < m_n; ++i) {
            double sum = 0.0;
            // The matrix is stored by rows, m_n values each, and takes the node's own axes to the
            // global ones.
            for (int j = 0; j < m_n; ++j) sum += m_T[i * m_n + j] * local[j];
            out[i] = sum;
        }
    }

private:
    // Must stay the first member: members are initialised in declaration order, and the
    // constructor body sizes its copy by it.
    int m_n;
    // A number below 1 means the freedom has no equation; its displacement then reads as 0.
    int m_eq[kFemMaxNodeFreedoms] = {};
    bool m_turned = false;
    double m_T[kFemMaxNodeFreedoms * kFemMaxNodeFreedoms] = {};
};

// The end nodes of the element at the start of each span's member, read
// once for every line.
class SpanLineReader {
public:
    // Keeps a reference to the solver, which must outlive the reader and hold the solution when
    // Read is called.
    SpanLineReader(CFemBase& fem, CFemDataEasy2D& model, int spans) : m_fem(fem) {
        for (int i = 0; i < spans; ++i) {
            CFemElement* element = nullptr;
            double t = 0.0;
            if (!model.m_cLineGJ[static_cast<std::size_t>(i)]->GetFemElement(element, t) || !element ||
                element->m_nodes.size() < 2) {
                // An empty entry keeps the list index equal to the span index when no usable
                // element is found; Read skips that span and leaves its record untouched.
                m_ends.emplace_back();
                continue;
            }
            m_ends.push_back({{NodeCaseReader(fem, *element->m_nodes[0]), NodeCaseReader(fem, *element->m_nodes[1])}});
        }
    }
    // The line records of an item (0 sections, 1 supports, whose records
    // change sign) from their cases.
    void Read(int kind, CLdjxYxxItem& item, const CLdjxZuiBuLi& record) const {
        const int n = static_cast<int>(m_ends.size());
        for (int j = 0; j < record.m_nQuantities && j < static_cast<int>(item.m_yxx.size()); ++j) {
            // An item's lines occupy consecutive cases: first id 6 with three quantities reads
            // cases 6, 7 and 8.
            const int c = record.m_nFirstId + j;
            CLdjxYxx& line = item.m_yxx[static_cast<std::size_t>(j)];
            for (int i = 0; i < n && i < line.m_nRecords; ++i) {
                const auto& ends = m_ends[static_cast<std::size_t>(i)];
                if (!ends) continue;
                CLdjxVec6& rec = line.m_records[static_cast<std::size_t>(i)];
                (*ends)[0].Read(m_fem, c, rec.m_f);
                (*ends)[1].Read(m_fem, c, rec.m_f + 3);
                // The line records count rotation in the opposite sense to the solution, so θ
                // changes sign at both ends while u and v stay.
                rec.m_f[2] = -rec.m_f[2];
                rec.m_f[5] = -rec.m_f[5];
                // Negates the whole record after the step above, so for a support u and v end up
                // reversed and θ returns to the solution's sign.
                if (kind == 1) rec.ApplyScalar(-1.0, kLdjxMultiply);
            }
        }
    }

private:
    const CFemBase& m_fem;
    std::vector<std::optional<std::array<NodeCaseReader, 2>>> m_ends;
};

}  // namespace

// Gives every influence line its own load case holding one unit action, solves them all at once
// and reads the displacements back as line records. The members' loads are cleared first, so
// whatever they carried before is gone.
int CLdjxJiSuan::CalInfluenceLines() {
    CLdjxYxxModel& model = Result().m_yxx;
    for (auto& member : m_pFemData->m_cLineGJ) member->Clear();
    int nextId = 1;
    for (int id = 0; id < model.m_nLines; ++id) {
        const CLdjxHeZai& unit = model.m_unit[static_cast<std::size_t>(id)];
        // A unit action without a valid span is skipped, but its case number stays reserved, so
        // the later lines still match their cases.
        if (unit.m_nKua < 0 || unit.m_nKua >= static_cast<int>(m_pFemData->m_cLineGJ.size())) continue;
        auto load = std::make_unique<CJsLineLoad>();
        load->m_nID = nextId++;
        // Load case numbers start at 1 and line ids at 0; the reader uses the id itself as the
        // index of the case's block in the solution.
        load->m_nGongKuangHao = id + 1;
        ToModelLoad(unit, *load, 1);
        m_pFemData->m_cLineGJ[static_cast<std::size_t>(unit.m_nKua)]->m_cLoad.push_back(std::move(load));
    }
    if (!SolveFem(std::max(model.m_nLines, 1))) return 0;
    // Without a full block of values for every case, reading would run past the solution array, so
    // the line records are left as they were.
    if (m_pFem->m_loads.size() < static_cast<std::size_t>(m_pFem->GetLoadCaseNum()) * static_cast<std::size_t>(m_pFem->m_nEquationNum))
        return 1;
    const SpanLineReader reader(*m_pFem, *m_pFemData, Result().m_geometry.m_nKua);
    for (std::size_t k = 0; k < model.m_section.size(); ++k) reader.Read(0, model.m_section[k], model.m_sectionPos[k]);
    for (std::size_t k = 0; k < model.m_support.size(); ++k) reader.Read(1, model.m_support[k], model.m_supportPos[k]);
    return 1;
}

// Builds the envelope of the machinery case: the search places the machines, each placement
// reaches the sweep through OnMachineryPlaced, and the sweep updates the extremes. The influence
// lines must have been computed before.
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
    // The first section of every span but the first is left out: three spans of 5 sections give 5
    // + 4 + 4 = 13 positions, each in global coordinates.
    for (int i = 0; i < r.m_sections.SpanCount(); ++i)
        for (int j = i == 0 ? 0 : 1; j < r.m_sections.CountIn(i); ++j)
            zu.m_critical.push_back(static_cast<float>(r.m_geometry.m_fX[static_cast<std::size_t>(i)] + r.m_sections.X(i, j)));
    std::sort(zu.m_critical.begin(), zu.m_critical.end());
    // The sweep keeps references to the model and to this case's envelope, so neither may be
    // resized or moved until it is gone.
    CLdjxSweep sweep(r.m_yxx, r.m_cases[static_cast<std::size_t>(c)], m_nThreads);
    // The callback finds the sweep through this member. It points to a local object, hence the
    // reset to null once the search is over.
    m_pSweep = &sweep;
    zu.SearchBothWays(&CLdjxJiSuan::OnMachineryPlaced, this, nullptr, c);
    // Placements are applied in chunks, partly by worker threads; without this the last, partly
    // filled chunk would be missing from the envelope.
    sweep.Flush();
    m_pSweep = nullptr;
    m_nPlacements = sweep.Placements();
    Show_JsProgress(100);
    return 1;
}

// Called by the search with the calculation object as context; returns 0 when no sweep is running.
int CLdjxJiSuan::OnMachineryPlaced(CLdjxJiXieZu* set, void* context, CBase_SGT*, int) {
    auto* self = static_cast<CLdjxJiSuan*>(context);
    if (!self->m_pSweep) return 0;
    self->m_pSweep->Add(*set);
    // Progress by the first machine's place in its candidates, each direction half.
    if (self->m_pSweep->Placements() % 4096 == 0 && !set->m_machines.empty()) {
        const CLdjxJiXieItem& lead = set->m_machines[0];
        // The candidate index starts at 0, hence the + 1: index 2 of 10 gives 50 × 3 / 10 = 15,
        // shown as 65 in direction 1. A count of 0 would divide by zero and gives 0 instead.
        const int done = lead.m_nCandidates > 0 ? 50 * (lead.m_nCurrent + 1) / lead.m_nCandidates : 0;
        Show_JsProgress(50 * set->m_nDirection + done);
    }
    return 1;
}

// Updates one item for one placement directly, without the sweep's chunks. It overwrites scratch
// and the member m_placement, so calls on the same object must not overlap.
int CLdjxJiSuan::UpdateItemEnvelope(const CLdjxJiXieZu& set, const CLdjxYxxItem& item, CLdjxZuiBuLi& record,
                                    CLdjxEnvelope& envelope, CLdjxEnvelope& scratch, int kind) {
    const CLdjxYxxModel& model = Result().m_yxx;
    // Borrows the first pair of the scratch envelope as plain storage: here entry 0 is the left
    // side and entry 1 the right, the order ApplyItemCandidates expects, not minimum and maximum.
    CLdjxVec3* candidate = scratch.m_v[0][0];
    EvalLoadList(set.m_loads[1], &model, &item, &candidate[0], -1);
    EvalLoadList(set.m_loads[1], &model, &item, &candidate[1], 1);
    set.SavePlacement(m_placement);
    ApplyItemCandidates(candidate, m_placement, record, envelope, kind);
    return 1;
}
