// The 2D model of one crane placement: nodes at the span ends with their
// supports, one divided line and one beam member per span, the dead loads
// in case 1 and the wheels in case 2.

#include <algorithm>
#include <cstddef>
#include <memory>

#include <elemsolver/fem_data_easy2d.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"
#include "elasticbedbeam/fem_di_ji_h2d.h"

namespace {

// The restraint of a support kind (0 free, 1 fixed, 2 hinged, 3 spring of
// s MN/m) on a model point.
void SetSupport(CJsNode& node, int kind, float spring) {
    // In m_eYS, 2 holds a direction and 1 puts a spring on it. A hinge and a spring act on the
    // first direction alone, a fixed end on all three; any other kind leaves the point as it was
    // created.
    switch (kind) {
        case 1:
            node.m_eYS[0] = node.m_eYS[1] = node.m_eYS[2] = 2;
            break;
        case 2:
            node.m_eYS[0] = 2;
            break;
        case 3:
            node.m_eYS[0] = 1;
            // MN/m to kN/m: a spring of 50 becomes 50000.
            node.m_fYSValue[0] = static_cast<double>(spring) * 1000.0;
            break;
        default:
            break;
    }
}

}  // namespace

// Adds up the lengths before the span, so an index equal to the span count gives the whole beam
// length: spans of 6 and 8 m give 0, 6 and 14. Larger indexes are not allowed. Nodes, wheels and
// results all use this one sum, which keeps their x values in step.
double CDJLFenXi::SpanStart(std::size_t span) const {
    double x = 0.0;
    for (std::size_t i = 0; i < span; ++i) x += m_pData->m_aKua[i]->m_fLen;
    return x;
}

int CDJLFenXi::BuildModel() {
    if (m_pFemData == nullptr) return 0;
    // The previous placement is wiped first, from the input model and from the solver, since this
    // runs again for each crane position.
    m_pFemData->Clear();
    m_pFemData->Init();
    if (m_pFem != nullptr) {
        m_pFem->m_pFemData = m_pFemData;
        m_pFem->Clear();
        m_pFem->Init();
    }
    // The order is fixed: lines refer to node numbers, members to line numbers, and loads are hung
    // on the members. The first step that fails ends the build.
    if (!AddNodes() || !AddLines() || !AddMembers() || !AddLoads()) return 0;
    return 1;
}

int CDJLFenXi::AddNodes() {
    if (m_pFemData == nullptr || m_pData == nullptr || m_pData->m_aKua.empty()) return 0;
    const auto& spans = m_pData->m_aKua;
    // One node more than there are spans. Node i + 1 is the right end of span i, so each span
    // brings the support at its right end and only the first node uses the separate left support.
    for (std::size_t i = 0; i <= spans.size(); ++i) {
        auto node = std::make_unique<CJsNode>();
        node->m_nID = static_cast<int>(i) + 1;
        node->m_fx = SpanStart(i);
        if (i == 0)
            SetSupport(*node, m_pData->m_nLeftSupport, m_pData->m_fLeftSpring);
        else
            SetSupport(*node, spans[i - 1]->m_nSupport, spans[i - 1]->m_fSpring);
        m_pFemData->m_cNode.push_back(std::move(node));
    }
    return 1;
}

int CDJLFenXi::AddLines() {
    if (m_pFemData == nullptr || m_pData == nullptr || m_pData->m_aKua.empty()) return 0;
    // The segment counts are rebuilt with the lines, because CheckNodeCount later derives the
    // expected number of nodes from them.
    m_aSegNum.clear();
    const auto& spans = m_pData->m_aKua;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const float L = spans[i]->m_fLen;
        int count = 1000;
        float segment = spans[i]->m_fSegLen;
        DivideKua(L, count, segment);
        auto line = std::make_unique<CJsLine>();
        line->m_nID = static_cast<int>(i) + 1;
        line->m_nNodeID[0] = static_cast<int>(i) + 1;
        line->m_nNodeID[1] = static_cast<int>(i) + 2;
        line->m_bArc = 0;
        line->m_fDivLen = L;
        // Division points are fractions of the line, starting at 0 and leaving out the far end: 12
        // segments of 0.5 m on 6 m give 0, 1/12 … 11/12. Together with the end node that makes
        // count + 1 nodes, the number CheckNodeCount relies on.
        for (int j = 0; j < count; ++j) line->m_cFixedDivPoint.push_back(j * static_cast<double>(segment) / L);
        m_aSegNum.push_back(count);
        m_pFemData->m_cLine.push_back(std::move(line));
    }
    return 1;
}

int CDJLFenXi::AddMembers() {
    if (m_pFemData == nullptr || m_pData == nullptr || m_pData->m_aKua.empty()) return 0;
    const auto& spans = m_pData->m_aKua;
    const CDJLCanShu& params = m_pData->m_cCanShu;
    // The input is in units of 10⁴ MPa, so 3.0 means 30000 MPa. The factor 1000 below turns it
    // into 3e7 kN/m², in line with loads in kN and lengths in m.
    const double Ec = static_cast<double>(params.m_fE) * 1e4;  // MPa
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const CDJLKua& span = *spans[i];
        auto member = std::make_unique<CJsLineGouJian>();
        member->m_nID = static_cast<int>(i) + 1;
        member->m_nJsLineID = static_cast<int>(i) + 1;
        member->m_bVirtual = 0;
        // A span's m_nConnect describes the joint at its right end, so the left end reads it from
        // the span before. Both members at a joint thus get the same value, and the two outer ends
        // of the beam get 0.
        member->m_bJiao[0] = i == 0 ? 0 : spans[i - 1]->m_nConnect;
        member->m_bJiao[1] = i + 1 == spans.size() ? 0 : span.m_nConnect;
        member->m_fE = Ec * 1000.0;
        // Shear modulus from E / (2(1 + ν)): with 30000 MPa and ν = 0.2 it is 12500 MPa, or 1.25e7
        // kN/m².
        member->m_fG = Ec / (2.0 * (1.0 + params.m_fMju)) * 1000.0;
        // Section values are in mm and go to m: 1e-12 for the inertia, 1e-6 for the area and 0.001
        // for the width. The torsional inertia is simply given the bending value.
        member->m_fIy = member->m_fIt = static_cast<double>(span.m_cJieMian.m_fI) * 1e-12;
        member->m_fA = static_cast<double>(span.m_cJieMian.m_fA) * 1e-6;
        float width = 0.0f;
        span.m_cJieMian.GetDiKuan(&width);
        member->m_fB = static_cast<double>(width) * 0.001;
        member->m_fFai = 0.0;
        member->m_fK = 0.0;
        m_pFemData->m_cLineGJ.push_back(std::move(member));
    }
    return 1;
}

int CDJLFenXi::AddLoads() {
    // Loads are attached by span index, so there must be exactly one member per span.
    if (m_pFemData == nullptr || m_pData == nullptr || m_pData->m_aKua.empty() ||
        m_pFemData->m_cLineGJ.size() != m_pData->m_aKua.size())
        return 0;
    // Load numbers run on through all spans and both load cases, so none repeats within a model.
    int nextId = 1;
    auto add = [&](std::size_t span, int loadCase, int type, double p1, double p2, double p3, double p4) {
        auto load = std::make_unique<CJsLineLoad>();
        load->m_nID = nextId++;
        load->m_nGongKuangHao = loadCase;
        load->m_nType = type;
        load->m_fP[0] = p1, load->m_fP[1] = p2, load->m_fP[2] = p3, load->m_fP[3] = p4;
        m_pFemData->m_cLineGJ[span]->m_cLoad.push_back(std::move(load));
    };
    const CDJLCanShu& params = m_pData->m_cCanShu;
    const auto& spans = m_pData->m_aKua;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const CDJLKua& span = *spans[i];
        // Unit weight in kN/m³ times area in mm²: 25 with 300000 mm² gives 7.5 kN/m.
        const double selfWeight =
            params.m_bZiZhong ? static_cast<double>(params.m_fGama) * span.m_cJieMian.m_fA * 1e-6 : 0.0;
        // Input forces count downward as positive and the model upward, hence the minus sign here
        // and on the forces below.
        add(i, 1, 2, -selfWeight, 0, 0, 0);
        add(i, 1, 2, -static_cast<double>(params.m_fHengZai), 0, 0, 0);
        for (const auto& local : span.m_aHeZai) {
            const double P1 = local->m_fP1, P2 = local->m_fP2, X1 = local->m_fX1, X2 = local->m_fX2;
            // Moments keep their sign. The slot of a distance depends on the load type: fourth for
            // a point load, second for a trapezoid, third and fourth for a partial load. A form
            // not listed adds nothing.
            switch (local->m_nType) {
                case CDJLHeZai::kForceForm: add(i, 1, 1, -P1, 0, 0, X1); break;
                case CDJLHeZai::kMomentForm: add(i, 1, 1, 0, 0, P1, X1); break;
                case CDJLHeZai::kUniformForm: add(i, 1, 2, -P1, 0, 0, 0); break;
                case CDJLHeZai::kTriangleForm: add(i, 1, 4, -P1, 0, 0, 0); break;
                case CDJLHeZai::kTrapezoidForm: add(i, 1, 3, -P1, X1, 0, 0); break;
                case CDJLHeZai::kPartialForm: add(i, 1, 5, -P1, -P2, X1, X2); break;
                default: break;
            }
        }
    }
    // The wheels: each one's spacing from the previous one (the first from
    // the crane's left end); a wheel beyond the beam is not applied.
    auto addCrane = [&](const CDJLMenJi& crane, float start) {
        float x = start;
        // The smaller of the stated wheel count and the list length is used; a negative count
        // means no wheels.
        const std::size_t wheels = std::min(crane.m_aLun.size(), static_cast<std::size_t>(std::max(crane.m_nLunShu, 0)));
        for (std::size_t k = 0; k < wheels; ++k) {
            const CDJLHeZai& wheel = crane.m_aLun[k];
            // The spacing is added before the wheel is tested, so a wheel off the beam still moves
            // the next ones along: from -2 with spacings 0, 1.5 and 1.5 the wheels stand at -2,
            // -0.5 and 1.
            x += wheel.m_fX1;
            const int span = m_pData->LocateKua(x);
            if (span < 0) continue;
            add(static_cast<std::size_t>(span), 2, 1, -static_cast<double>(wheel.m_fP1), 0, 0,
                x - SpanStart(static_cast<std::size_t>(span)));
        }
    };
    const auto& cranes = m_pData->m_aMenJi;
    // At most two cranes are placed, each from the start that RunPosition stored before the model
    // was built.
    const int craneCount = std::min<int>(m_pData->m_nNumMenJi, static_cast<int>(cranes.size()));
    if (craneCount >= 1) addCrane(cranes[0], m_fPosM1);
    if (craneCount >= 2 && !cranes[1].m_aLun.empty()) addCrane(cranes[1], m_fPosM2);
    return 1;
}
