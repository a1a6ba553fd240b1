// Building and solving the beam-on-foundation model with its foundation
// element, and the reactions it gives back to the beam elements.

#include "elasticbedbeam/fem_di_ji_h2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include <calcframe/messages.h>
#include <elemsolver/ele_beam_h2d.h>
#include <elemsolver/ele_plate_tri3.h>
#include <elemsolver/fem_node.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/ele_di_ji_h2d.h"

namespace {

// Adds the soil to a finished beam model as one more element, solves the model and returns the
// soil reactions to the beams. AddDiJiElement builds the element over all nodes, has
// CollectTributaries give each node its share of area and beam length, and appends it last before
// calling Calculate. Out_DiJiFanLi relies on that place at the end: it reads the solved
// displacements, multiplies them by the stiffnesses kept in the element and stores a reaction
// intensity at both ends of each beam.
double TriangleArea(const CFemElement& triangle) {
    const CFemNode& a = *triangle.m_nodes[0];
    const CFemNode& b = *triangle.m_nodes[1];
    const CFemNode& c = *triangle.m_nodes[2];
    // Half the cross product of two sides; fabs makes the order of the corners irrelevant. Corners
    // (0,0), (2,0) and (0,3) give 6 / 2 = 3, of which each corner node later receives 1.
    return std::fabs((b.m_x - a.m_x) * (c.m_y - a.m_y) - (c.m_x - a.m_x) * (b.m_y - a.m_y)) / 2.0;
}

// Tributary foundation area and beam length of every node from the beams
// and plate triangles that use it, taken in the model's element order.
void CollectTributaries(CFemBase& fem, CEleDiJiH2D& element) {
    std::unordered_map<const CFemNode*, std::size_t> place;
    place.reserve(element.m_nodes.size());
    for (std::size_t i = 0; i < element.m_nodes.size(); ++i) place.emplace(element.m_nodes[i], i);
    std::vector<double> area(element.m_nodes.size(), 0.0), length(element.m_nodes.size(), 0.0);
    for (const auto& user : fem.m_elements) {
        double share = 0.0, half = 0.0;
        if (user->m_nType == CElePlateTri3::kType && user->m_nodes.size() >= 3) {
            share = TriangleArea(*user) / 3.0;
        } else if (user->m_nType == CEleBeamH2D::kType) {
            auto* beam = static_cast<CEleBeamH2D*>(user.get());
            const double L = beam->Length();
            // Each end of a beam takes half its footprint and half its length. With a width of
            // 1.5, beams of 2 and 3 meeting at a node give it an area of 1.5 + 2.25 = 3.75 and a
            // length of 1 + 1.5 = 2.5. Triangles add area but no length.
            share = L * beam->m_fFoundWidth * 0.5;
            half = L * 0.5;
        } else {
            continue;
        }
        for (std::size_t k = 0; k < user->m_nodes.size(); ++k) {
            const CFemNode* node = user->m_nodes[k];
            // A node listed twice by one element counts once.
            if (std::find(user->m_nodes.begin(), user->m_nodes.begin() + static_cast<std::ptrdiff_t>(k), node) !=
                user->m_nodes.begin() + static_cast<std::ptrdiff_t>(k))
                continue;
            const auto found = place.find(node);
            if (found == place.end()) continue;
            area[found->second] += share;
            length[found->second] += half;
        }
    }
    for (std::size_t i = 0; i < element.m_nodes.size(); ++i) {
        element.m_pArea[i] = area[i];
        element.m_pLen[i] = length[i];
    }
}

// One trace block: title, the values in the format, closed.
void TraceBlock(const char* title, const std::vector<double>& values, const char* format) {
    tell_error(6, title);
    tell_error(-8889, "FALSE");
    for (double value : values) tell_error1(0, format, value);
    tell_error(6, "\n");
    tell_error(-8889, "TRUE");
}

}  // namespace

// Fills the model first, because the soil element is sized from its nodes. Returns 0 if filling
// fails, there are no nodes or memory runs out; otherwise the result is that of Calculate.
int AddDiJiElement(CFemDiJiH2D* fem, CDJLData* model) {
    if (fem->FillFemData() == 0) return 0;
    const int n = static_cast<int>(fem->m_nodes.size());
    if (n <= 0) return 0;
    const auto count = static_cast<std::size_t>(n);

    auto element = std::make_unique<CEleDiJiH2D>();
    element->m_pData = model;
    element->m_nNode = n;
    try {
        // These arrays get their full size here because GetNodeXY and CollectTributaries write
        // into them by index and never grow them.
        element->m_pNodeNo.resize(count);
        element->m_pX.resize(count);
        element->m_pY.resize(count);
        element->m_pArea.resize(count);
        element->m_pLen.resize(count);
        element->m_pP.resize(count);
        element->m_pKs.resize(count);
        element->m_nodes.reserve(count);
    } catch (const std::bad_alloc&) {
        tell_error1(0, "错误: 构造地基单元时内存不足,地基单元节点数为 %d", n);
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        // Node numbers count from 1, while the pointer list counts from 0 in the same order. The
        // pointers are borrowed: the model keeps ownership of its nodes.
        element->m_pNodeNo[static_cast<std::size_t>(i)] = i + 1;
        element->m_nodes.push_back(fem->m_nodes[static_cast<std::size_t>(i)].get());
    }
    // Needs the node list filled above, as GetNodeXY loops over m_nodes and would otherwise leave
    // the coordinates at 0.
    element->GetNodeXY(element->m_pX.data(), element->m_pY.data());
    CollectTributaries(*fem, *element);

    auto load = std::make_unique<CDiJiH2D_BianZaiLoad>();
    load->m_nCase = 1;
    element->m_loads.push_back(std::move(load));
    // Taken before the push, so with 5 elements already in the model this one becomes number 6.
    // After the move below, the model owns the element.
    element->m_nNum = static_cast<int>(fem->m_elements.size()) + 1;
    fem->m_elements.push_back(std::move(element));
    return fem->Calculate(nullptr, nullptr, nullptr);
}

// Prints the displacements first, even if the checks then fail. Without a foundation (m_nHasDiJi
// other than 1) it returns 1 and leaves the beam reactions untouched. The size checks come before
// any per-node loop, since those loops index the soil arrays with the model's node count.
int CFemDiJiH2D::Out_DiJiFanLi(double* factors) {
    Out_Disp(factors);
    const std::size_t n = m_nodes.size();
    if (n < 2 || m_elements.size() < 2) {
        tell_error(6, "nNumNode < 2 || nNumEle < 2");
        return 0;
    }
    if (m_nHasDiJi != 1) return 1;

    CFemElement* last = m_elements.back().get();
    if (last->m_nType != CEleDiJiH2D::kType) {
        tell_error(6, "不存在地基单元");
        return 0;
    }
    auto& soil = *static_cast<CEleDiJiH2D*>(last);
    if (static_cast<std::size_t>(soil.m_nNode) != n) {
        tell_error(6, "地基单元的节点数前后不一致");
        return 0;
    }
    if (soil.m_pKs.size() != n || soil.m_nodes.size() != n) return 0;

    std::vector<double> U(n);
    for (std::size_t i = 0; i < n; ++i) U[i] = m_nodes[i]->m_fDisp[0];
    if (m_nQuiet == 0) TraceBlock("节点位移", U, " %10.5e ");

    std::vector<double> R(n);
    for (std::size_t i = 0; i < n; ++i) R[i] = CEleDiJiH2D::KsTimes(soil.m_pKs[i], U[i]);
    // If the side-load forces don't match the node count, zeros stand in and the reactions come
    // from the displacements alone.
    const std::vector<double> P = soil.m_pP.size() == n ? soil.m_pP : std::vector<double>(n, 0.0);
    if (m_nQuiet == 0) {
        TraceBlock("地基反力向量{R}=[Ks]{U}=", R, " %10.5e ");
        if (m_nTraceP > 0) TraceBlock("边载{P}=", P, " %10.5e ");
        TraceBlock("梁节点对应的地基单元长度", soil.m_pLen, " %2.3f ");
        tell_error(6, "地基反力");
        tell_error(-8889, "FALSE");
    }

    // Intensity at a node: its soil force over its tributary length. The
    // node's place comes from the foundation element's node list, so a beam
    // element's reactions never depend on where it stands in the list.
    std::unordered_map<const CFemNode*, std::size_t> place;
    place.reserve(n);
    for (std::size_t i = 0; i < n; ++i) place.emplace(soil.m_nodes[i], i);
    auto intensity = [&](const CFemNode* node) {
        const auto found = place.find(node);
        if (found == place.end()) return 0.0;
        const std::size_t i = found->second;
        // The side-load part is taken off before dividing: R = 60 and P = 10 over a length of 2.5
        // give 20. A length of 1e-6 or less returns the force undivided, which avoids a division
        // by zero.
        const double force = R[i] - P[i];
        const double length = soil.m_pLen[i];
        return length > 1e-6 ? force / length : force;
    };
    CEleBeamH2D* lastBeam = nullptr;
    // Stops one short of the end, where the foundation element stands.
    for (std::size_t j = 0; j + 1 < m_elements.size(); ++j) {
        if (m_elements[j]->m_nType != CEleBeamH2D::kType) continue;
        auto* beam = static_cast<CEleBeamH2D*>(m_elements[j].get());
        beam->m_fReaction[0] = intensity(beam->m_nodes[0]);
        beam->m_fReaction[1] = intensity(beam->m_nodes[1]);
        if (m_nQuiet == 0) tell_error1(0, " %10.3f ", beam->m_fReaction[0]);
        lastBeam = beam;
    }
    if (m_nQuiet == 0) {
        // The loop traced only each beam's first end, so the last beam's second end completes the
        // row: 3 beams print 4 values.
        if (lastBeam != nullptr) tell_error1(0, " %10.3f ", lastBeam->m_fReaction[1]);
        tell_error(6, "\n");
        tell_error(-8889, "TRUE");
    }
    return 1;
}
