// Solving one crane placement and reading its section results.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

#include <calcframe/messages.h>
#include <elemsolver/ele_beam_h2d.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_node.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"
#include "elasticbedbeam/fem_di_ji_h2d.h"

// Solves one crane placement and keeps its section results. RunPosition sets the crane starts, has
// the model built, calls InitSolver to assemble and solve it for two load cases, and then
// SolvePosition, which takes the dead loads and the wheels out one after the other. SectionForces
// and Reactions both fill m_vSecRes from whichever case was taken out last, so they must follow
// that call directly. The dead results go to m_vDead and the wheel results are appended to
// m_vPosRes. The node count is tested before the solver's own status, so that merged nodes are
// reported to the user.
int CDJLFenXi::InitSolver() {
    m_pFem->Clear();
    m_pFem->Init();
    m_pFem->SetLoadCaseNum(2);
    const int solved = AddDiJiElement(m_pFem, m_pData);
    if (!CheckNodeCount()) return 0;
    return solved != 0 ? 1 : 0;
}

int CDJLFenXi::CheckNodeCount() {
    // The driver merges nodes closer than its tolerance; every result is
    // read by node, so a span that lost nodes cannot be calculated.
    std::size_t expected = 1;
    // Neighbouring spans share a node, so the total is one more than the sum of segments: 12 and
    // 16 segments need 29 nodes.
    for (int count : m_aSegNum) expected += static_cast<std::size_t>(count);
    if (m_pFem->m_nodes.size() == expected) return 1;
    std::size_t span = 0;
    // Looks for the first span whose own node count is off, to name it in the message. The last
    // span is not counted: if all before it are complete, it must be the one.
    for (; span + 1 < m_aSegNum.size(); ++span) {
        const double a = SpanStart(span), b = SpanStart(span + 1);
        int inside = 0;
        for (const auto& node : m_pFem->m_nodes)
            if (node->m_x > a - 1e-6 && node->m_x < b + 1e-6) ++inside;
        if (inside != m_aSegNum[span] + 1) break;
    }
    // This flag ends the whole run, whereas a plain 0 from another step gives up just this
    // position.
    m_bStopped = 1;
    tell_error1(300, "第%d跨的单元长度过小，有限元结点被合并，终止计算!", static_cast<int>(span) + 1);
    return 0;
}

int CDJLFenXi::SolvePosition() {
    m_vSecRes.assign(m_pData->m_aKua.size(), {});
    // Factors for the two load cases: dead loads in full and no wheels, reversed further down.
    double dead[2] = {1.0, 0.0};
    if (!m_pFem->Out_DiJiFanLi(dead)) return 0;
    SectionForces();
    Reactions();
    // The copy has to be taken here because the wheel pass overwrites m_vSecRes. Each position
    // stores the dead results anew.
    if (m_pResult != nullptr) m_pResult->m_vDead = m_vSecRes;
    double wheels[2] = {0.0, 1.0};
    if (!m_pFem->Out_DiJiFanLi(wheels)) return 0;
    SectionForces();
    Reactions();
    return 1;
}

int CDJLFenXi::SectionForces() {
    const auto& spans = m_pData->m_aKua;
    m_vSecRes.resize(spans.size());
    for (std::size_t i = 0; i < spans.size() && i < m_pFemData->m_cLineGJ.size(); ++i) {
        // The spans must be handled from left to right, since the first section of a span reads
        // the last one of the span before.
        CJsLineGouJian& member = *m_pFemData->m_cLineGJ[i];
        const std::vector<float>& places = spans[i]->m_aPos;
        auto& sections = m_vSecRes[i];
        sections.assign(places.size(), CDJLSecRes{});
        auto moment = [&](double r) {
            double f[3];
            member.GetMidNeiLi(f, r);
            return static_cast<float>(f[2]);
        };
        auto shear = [&](double r) {
            double f[3];
            member.GetMidNeiLi(f, r);
            return static_cast<float>(f[0]);
        };
        for (std::size_t j = 0; j < places.size(); ++j) {
            const double r = places[j];
            CDJLSecRes& s = sections[j];
            s.x = static_cast<float>(r * spans[i]->m_fLen);
            double d = 0.0;
            member.GetMidWeiYi(&d, nullptr, r, 0);
            // Metres upward become millimetres downward: -0.004 gives 4.
            s.w = static_cast<float>(-1000.0 * d);
            // Reading a hair to each side of the section catches a step in the moment there; the
            // offset is a fraction of the span, 0.006 mm on 6 m.
            s.ML = moment(r - 1e-6);
            s.MR = moment(r + 1e-6);
            // The first section has no left side within its own span. It takes the shear found at
            // the end of the previous span, or at the beam's left end its own right-hand shear.
            if (j > 0)
                s.QL = shear(r - 1e-5);
            else if (i == 0 || m_vSecRes[i - 1].empty())
                s.QL = shear(r + 1e-5);
            else
                s.QL = m_vSecRes[i - 1].back().QR;
            // The last section is read from inside the span, so QR there is the shear just left of
            // the node.
            s.QR = j + 1 == places.size() ? shear(r - 1e-5) : shear(r + 1e-5);
        }
    }
    return 1;
}

int CDJLFenXi::Reactions() {
    // Each driver node's x with the intensity a beam stored at it, along x.
    std::map<const CFemNode*, std::pair<double, double>> atNode;
    for (const auto& element : m_pFem->m_elements) {
        if (element->m_nType != CEleBeamH2D::kType) continue;
        const auto& beam = static_cast<const CEleBeamH2D&>(*element);
        // Two beams can meet at a node; the value of the first one met is kept and the other is
        // ignored.
        for (std::size_t end = 0; end < 2; ++end)
            atNode.try_emplace(beam.m_nodes[end], beam.m_nodes[end]->m_x, beam.m_fReaction[end]);
    }
    std::vector<std::pair<double, double>> along;
    along.reserve(atNode.size());
    for (const auto& [node, value] : atNode) along.push_back(value);
    // The map is ordered by node address, so the values must be sorted by x before neighbours can
    // be paired.
    std::sort(along.begin(), along.end());
    m_aNodeX.clear();
    m_aNodeR.clear();
    for (const auto& [x, R] : along) {
        m_aNodeX.push_back(static_cast<float>(x));
        m_aNodeR.push_back(static_cast<float>(R));
    }

    // A section takes the value of the last pair of nodes, along x, that
    // it stands on or between; no pair beyond x + 1e-3 can hold it, so the
    // pairs are tried from there back.
    const std::size_t N = along.size();
    // With fewer than two nodes there is no pair to read, and N - 2 would wrap around; p then
    // stays 0.
    for (std::size_t i = 0; i < m_vSecRes.size() && N >= 2; ++i) {
        const double start = SpanStart(i);
        for (CDJLSecRes& s : m_vSecRes[i]) {
            const double X = start + s.x;
            const auto beyond = std::upper_bound(along.begin(), along.end(), X + 1e-3,
                                                 [](double x, const auto& node) { return x < node.first; });
            // The start is capped at the last pair. For nodes at 0, 1, 2, 3, 4 and X = 2.5 the
            // first node beyond has index 3, so pair 3–4 is tried, then 2–3, which holds it.
            std::size_t m = std::min(static_cast<std::size_t>(beyond - along.begin()), N - 2) + 1;
            while (m-- > 0) {
                const double xm = along[m].first, xn = along[m + 1].first;
                const double Rm = along[m].second, Rn = along[m + 1].second;
                if (std::fabs(X - xm) < 1e-6) {
                    s.p = static_cast<float>(-Rm);
                    break;
                }
                if (X - xm > 1e-6 && X - xn < 1e-6) {
                    // Linear between the two nodes, with the sign turned: -10 and -20 give 15
                    // halfway. The test above ensures that xn is greater than xm, so the division
                    // is sound.
                    s.p = static_cast<float>(-(Rm + (Rn - Rm) * (X - xm) / (xn - xm)));
                    break;
                }
            }
        }
    }
    return 1;
}

// Index -1 runs a single placement with both crane starts at 0; any other index must exist in the
// position list.
int CDJLFenXi::RunPosition(int index) {
    const int count = static_cast<int>(m_pData->m_vPos.size());
    if (index < -1 || index >= count) return 0;
    if (index == -1) {
        m_fPosM1 = m_fPosM2 = 0.0f;
    } else {
        m_fPosM1 = m_pData->m_vPos[static_cast<std::size_t>(index)].first;
        m_fPosM2 = m_pData->m_vPos[static_cast<std::size_t>(index)].second;
    }
    if (!BuildModel() || !InitSolver()) return 0;
    if (!SolvePosition()) return 0;
    // Appended only after a full solution. Envelope reports its worst positions as indexes into
    // this list.
    if (m_pResult != nullptr) m_pResult->m_vPosRes.push_back(m_vSecRes);
    return 1;
}
