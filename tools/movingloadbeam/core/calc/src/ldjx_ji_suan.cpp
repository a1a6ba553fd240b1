// The run, the beam's finite-element model, its loads, the solve and the
// forces of one load case.

#include "movingloadbeam/ldjx_ji_suan.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <calcframe/messages.h>
#include <elemsolver/js_members.h>
#include <elemsolver/js_objects.h>

namespace {

// Relative distance before and after a section at which forces are read, so that a jump in shear
// at a point load shows as two values; on a 6 m span it is 0.006 mm.
constexpr double kSideOffset = 1e-6;

int SpanCountOf(const CLdjxData& d) { return std::clamp(d.m_nKua, 0, kLdjxMaxSpans); }

// (M, V, N) of a member at a relative position, as (N, V, M).
CLdjxVec3 MemberForces(CJsLineGouJian& member, double t) {
    CLdjxVec3 v;
    member.GetMidNeiLi(v.m_f, t);
    SwapFirstThird(v.m_f, 1, 1);
    return v;
}

}  // namespace

int CLdjxJiSuan::CheckData() {
    tell_error(-1111, "");
    std::string message;
    return Data().CheckInput(message) == 1 ? 1 : 0;
}

void CLdjxJiSuan::ResetFigureSettings() {
    CLdjxData& d = Data();
    d.ResetDrawSet(d.m_drawFigure);
    std::fill(std::begin(d.m_drawFigure.m_fTabTitleHeight), std::end(d.m_drawFigure.m_fTabTitleHeight), 1.5f);
}

int CLdjxJiSuan::PrepareResult() {
    CLdjxData& d = Data();
    CLdjxResult& r = Result();
    ResetFigureSettings();
    // The machines from their texts, then the numbering, supports and the
    // machinery's limits from the input of this run.
    d.m_jiXie.Update();
    d.Prepare();
    r.m_geometry.Set(d);
    r.m_sections.Build(d);
    const int sections = r.m_sections.Count();
    const int supports = r.m_geometry.m_nKua + 1;
    r.m_diagram.Size(sections, supports);
    r.m_yxx.PrepareYxxItems(r.m_geometry, r.m_sections, 1);
    r.m_cases.assign(static_cast<std::size_t>(std::max(d.m_nCases, 0)), CLdjxCaseResult{});
    for (CLdjxCaseResult& c : r.m_cases) c.Size(sections, supports);
    for (CLdjxCaseResult& c : r.m_combination) c.Size(sections, supports);
    m_cScratch.Size(sections, supports);
    r.m_query.SetDefault();
    // The larger of the two counts: 12 load cases and 30 sections on 3 spans give max(12, 3·30 +
    // 4) = 94.
    m_nCaseSlots = std::max(d.m_nCases, r.m_yxx.m_nLines);
    return 1;
}

// The steps depend on each other: the result tables and the model must exist before CalLoadNeiLi
// adds loads and solves, and the combinations follow the load cases and the machinery. A null data
// or result pointer, a failed load solve or a failed influence step ends the run with 0.
int CLdjxJiSuan::JiSuan() {
    if (!m_pData || !m_pResult) return 0;
    PrepareResult();
    m_pFem = &Result().Driver();
    m_pFemData = &Result().Model();
    BuildBeamFemModel();
    tell_error1(0, "%s", "计算每个荷载内力---开始");
    tell_error1(0, "%s", "计算每个荷载内力...");
    if (!CalLoadNeiLi()) return 0;
    if (!CalInfluenceLines()) return 0;
    CalMachineryNeiLi();
    tell_error1(0, "%s", "计算每个荷载内力---完成");
    tell_error1(0, "%s", "计算荷载组合内力---开始");
    tell_error1(0, "%s", "计算荷载组合内力...");
    CalCombinations();
    tell_error1(0, "%s", "计算荷载组合内力---完成");
    return 1;
}

int CLdjxJiSuan::BuildBeamFemModel() {
    if (!m_pFemData || !m_pFem) return 0;
    // Reset.
    m_pFemData->Clear();
    m_pFemData->Init();
    m_pFem->Clear();
    m_pFem->Init();
    m_pFem->m_pFemData = m_pFemData;
    // Domains, area members and the loads are not part of the beam's model
    // here (the loads come with AddLoadsToModel).
    return FormNodes() && FormLines() && FormLineGouJian() ? 1 : 0;
}

// Makes 2(n + 1) nodes: 1 to n + 1 along the beam, then one lower node under each of them at y =
// -1, where the support conditions act. With 3 spans the beam nodes are 1 to 4 and the lower ones
// 5 to 8; FormLines counts on these numbers.
int CLdjxJiSuan::FormNodes() {
    const CLdjxData& d = Data();
    const int n = SpanCountOf(d);
    for (int i = 0; i <= n; ++i) {
        auto node = std::make_unique<CJsNode>();
        node->m_nID = i + 1;
        node->m_fx = d.m_fZhiZuoX[static_cast<std::size_t>(i)];
        // Holds the beam along its axis: support codes 3 and 4 restrain only component 1 of the
        // lower node, so without this a beam on such supports could slide lengthwise.
        if (i == 0) node->m_eYS[0] = 2;
        m_pFemData->m_cNode.push_back(std::move(node));
    }
    for (int i = 0; i <= n; ++i) {
        auto node = std::make_unique<CJsNode>();
        node->m_nID = n + 2 + i;
        node->m_fx = d.m_fZhiZuoX[static_cast<std::size_t>(i)];
        node->m_fy = -1.0;
        // Code 2 fixes all three components, 3 puts a spring on component 1 and 4 fixes component
        // 1. Any other code leaves the lower node free, so that support carries nothing, as at an
        // overhanging end.
        switch (d.GetZhiZuoCode(i)) {
            case 2: node->m_eYS[0] = node->m_eYS[1] = node->m_eYS[2] = 2; break;
            case 3:
                node->m_eYS[1] = 1;
                node->m_fYSValue[1] = d.m_fZhiZuoK[static_cast<std::size_t>(i)];
                break;
            case 4: node->m_eYS[1] = 2; break;
            default: break;
        }
        m_pFemData->m_cNode.push_back(std::move(node));
    }
    return 1;
}

int CLdjxJiSuan::FormLines() {
    const CLdjxData& d = Data();
    const int n = SpanCountOf(d);
    for (int i = 1; i <= n; ++i) {
        auto line = std::make_unique<CJsLine>();
        line->m_nID = i;
        line->m_nNodeID[0] = i;
        line->m_nNodeID[1] = i + 1;
        line->m_fDivLen = 2.0 * d.m_kua[static_cast<std::size_t>(i - 1)].m_fL;
        m_pFemData->m_cLine.push_back(std::move(line));
    }
    for (int k = 0; k <= n; ++k) {
        auto line = std::make_unique<CJsLine>();
        line->m_nID = n + 1 + k;
        line->m_nNodeID[0] = n + 2 + k;
        line->m_nNodeID[1] = k + 1;
        line->m_fDivLen = 2.0;
        m_pFemData->m_cLine.push_back(std::move(line));
    }
    return 1;
}

// The order of m_cLineGJ is a rule for other methods: spans at 0 to n - 1, stubs at n to 2n.
// AddLoadsToModel and ReadCaseForces index the list by it and not by member ID.
int CLdjxJiSuan::FormLineGouJian() {
    const CLdjxData& d = Data();
    const int n = SpanCountOf(d);
    // The stubs are stiffer than anything they carry: 10000 × the largest
    // E·A, E·I and spring stiffness, all in kN and m (the members' E is in
    // kPa), so a support settles no more than a ten-thousandth of what the
    // stiffest part would give.
    const double modulus = static_cast<double>(d.m_fE) * 1000.0;
    double stiffest = 0.0;
    for (int i = 0; i < n; ++i) {
        double a = 0.0;
        double inertia = 0.0;
        d.m_kua[static_cast<std::size_t>(i)].GetSection(&a, &inertia);
        // With E = 30000 the modulus is 3e7; a section of A = 0.5 and I = 0.04 gives 1.5e7 and
        // 1.2e6, so E·A decides and, without a stiffer spring, the stubs get E = 1.5e11.
        stiffest = std::max({stiffest, modulus * a, modulus * inertia});
    }
    for (int k = 0; k <= n; ++k)
        if (d.GetZhiZuoCode(k) == 3) stiffest = std::max(stiffest, static_cast<double>(d.m_fZhiZuoK[static_cast<std::size_t>(k)]));
    for (int i = 1; i <= n; ++i) {
        auto member = std::make_unique<CJsLineGouJian>();
        member->m_nID = member->m_nJsLineID = i;
        member->m_fE = member->m_fG = modulus;
        double a = 0.0;
        double inertia = 0.0;
        d.m_kua[static_cast<std::size_t>(i - 1)].GetSection(&a, &inertia);
        member->m_fA = a;
        member->m_fIy = member->m_fIt = inertia;
        m_pFemData->m_cLineGJ.push_back(std::move(member));
    }
    for (int k = 0; k <= n; ++k) {
        auto member = std::make_unique<CJsLineGouJian>();
        member->m_nID = member->m_nJsLineID = n + 1 + k;
        member->m_fE = member->m_fG = 10000.0 * stiffest;
        member->m_fA = member->m_fIy = member->m_fIt = 1.0;
        m_pFemData->m_cLineGJ.push_back(std::move(member));
    }
    return 1;
}

// Appends loads to the span members, so the members must exist and it may run only once per built
// model; a second call would double the loads. Model case numbers start at 1: span i (from 0) uses
// i + 1 for self-weight, n + i + 1 for dead and 2n + i + 1 for live load, which for the second of
// 3 spans gives 2, 5 and 8.
int CLdjxJiSuan::AddLoadsToModel() {
    const CLdjxData& d = Data();
    const int n = SpanCountOf(d);
    int nextId = 1;
    auto add = [&](int span, int loadCase, int type, double p0) -> CJsLineLoad& {
        auto load = std::make_unique<CJsLineLoad>();
        load->m_nID = nextId++;
        load->m_nGongKuangHao = loadCase;
        load->m_nType = type;
        load->m_fP[0] = p0;
        auto& list = m_pFemData->m_cLineGJ[static_cast<std::size_t>(span)]->m_cLoad;
        list.push_back(std::move(load));
        return *list.back();
    };
    for (int i = 0; i < n; ++i) {
        const CLdjxKua& kua = d.m_kua[static_cast<std::size_t>(i)];
        const double selfWeight = d.m_bSelfWeight ? kua.GetArea() * d.m_fUnitWeight : 0.0;
        add(i, i + 1, 2, -selfWeight);
        add(i, n + i + 1, 2, -static_cast<double>(d.m_fDeadAll));
        add(i, 2 * n + i + 1, 2, -static_cast<double>(d.m_fLiveAll));
        for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j) {
            const CLdjxKuaLoad& q = kua.m_loads[static_cast<std::size_t>(j)];
            CLdjxHeZai item;
            item.m_nKua = i;
            item.m_nType = q.m_nType;
            std::copy(std::begin(q.m_fP), std::end(q.m_fP), item.m_fP);
            CJsLineLoad& load = add(i, q.m_nCase + 1, 0, 0.0);
            ToModelLoad(item, load, 1);
        }
    }
    return 1;
}

int CLdjxJiSuan::SolveFem(int cases) {
    m_pFem->Clear();
    m_pFem->Init();
    m_pFem->m_pFemData = m_pFemData;
    m_pFem->SetLoadCaseNum(cases);
    if (!m_pFem->FillFemData()) return 0;
    return m_pFem->Calculate(nullptr, nullptr, nullptr) ? 1 : 0;
}

int CLdjxJiSuan::ReadCaseForces(int k, CLdjxCaseResult& out) {
    const int cases = m_pFem->GetLoadCaseNum();
    if (k < 0 || k >= cases) return 0;
    // A weight of 1 for case k and 0 for the others makes Out_Disp set up that case alone; the
    // member forces read below belong to it.
    m_pWeight.assign(static_cast<std::size_t>(cases), 0.0);
    m_pWeight[static_cast<std::size_t>(k)] = 1.0;
    if (!m_pFem->Out_Disp(m_pWeight.data())) return 0;
    const CLdjxResult& r = Result();
    const int n = r.m_geometry.m_nKua;
    for (int i = 0; i < n; ++i) {
        const double L = r.m_geometry.m_fL[static_cast<std::size_t>(i)];
        if (L < 1e-6) continue;
        CJsLineGouJian& member = *m_pFemData->m_cLineGJ[static_cast<std::size_t>(i)];
        for (int j = 0; j < r.m_sections.CountIn(i); ++j) {
            const double t = r.m_sections.X(i, j) / L;
            double right = t + kSideOffset;
            if (right >= 1.0) right = 1.0;
            // The last section has no span after it, so its right side is read just inside the
            // end: t = 1 gives 0.999999 on both sides, while t = 0.5 gives 0.499999 and 0.500001.
            if (std::fabs(t - 1.0) < kSideOffset) right = 1.0 - kSideOffset;
            CLdjxEnvelope& e = out.m_section[static_cast<std::size_t>(r.m_sections.First(i) + j)];
            e.SetVector(-1, 0, -1, MemberForces(member, t - kSideOffset));
            e.SetVector(-1, 1, -1, MemberForces(member, right));
        }
    }
    for (int s = 0; s <= n; ++s) {
        CLdjxVec3 v = MemberForces(*m_pFemData->m_cLineGJ[static_cast<std::size_t>(n + s)], 0.0);
        // The stub's end force is turned into the support's reaction, and the swap puts its axial
        // part at index 1, where a support's vertical force is kept: (-120, 5, 2) becomes (120,
        // -5, -2), then (-5, 120, -2).
        v.ApplyScalar(-1.0, kLdjxMultiply);
        std::swap(v.m_f[0], v.m_f[1]);
        out.m_support[static_cast<std::size_t>(s)].SetVector(-1, -1, -1, v);
    }
    return 1;
}

int CLdjxJiSuan::CalLoadNeiLi() {
    CLdjxData& d = Data();
    CLdjxResult& r = Result();
    AddLoadsToModel();
    // The first solve carries the load cases alone.
    if (!SolveFem(std::max(d.m_nCases, 1))) return 0;
    tell_error1(0, "正在计算单元荷载产生的%s...", "内力");
    for (int k = 0; k < d.m_nCases; ++k) ReadCaseForces(k, r.m_cases[static_cast<std::size_t>(k)]);

    const int n = SpanCountOf(d);
    const bool summed = d.m_bLiveArrange == 0 && d.m_nAllLiveCase >= 0 && d.m_nAllLiveCase < d.m_nCases;
    // Drops what the solve gave this case, since the live cases are merged into it one by one
    // below.
    if (summed) r.m_cases[static_cast<std::size_t>(d.m_nAllLiveCase)].Reset();
    auto live = [&](int c) {
        if (c < 0 || c >= d.m_nCases) return;
        CLdjxCaseResult& one = r.m_cases[static_cast<std::size_t>(c)];
        // Merged before Clip, so the total takes the case as solved and not its clipped form.
        if (summed) r.m_cases[static_cast<std::size_t>(d.m_nAllLiveCase)].Merge(one, 0);
        one.Clip();
    };
    for (int i = 0; i < n; ++i) {
        live(d.m_nLiveCase[static_cast<std::size_t>(i)]);
        const CLdjxKua& kua = d.m_kua[static_cast<std::size_t>(i)];
        for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j)
            if (kua.m_loads[static_cast<std::size_t>(j)].m_nKind == 0) live(kua.m_loads[static_cast<std::size_t>(j)].m_nCase);
    }
    return 1;
}
