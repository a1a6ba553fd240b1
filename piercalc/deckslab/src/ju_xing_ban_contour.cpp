// The contour field of one load case: one field node per finite-element
// node, one triangle per plate triangle.

#include <cstddef>
#include <vector>

#include <calcframe/chang.h>
#include <elemsolver/ele_plate_tri3.h>
#include <elemsolver/ele_plate_tri3_thick.h>
#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_node.h>

#include "piercalc/ju_xing_ban_fem.h"
#include "slab_field.h"

namespace {

using piercalc::slabfield::kForces;
using piercalc::slabfield::kW;

// Sets only the coordinates, in m; the deflection and force slots are left to the caller.
CChangNode FieldNode(const CFemNode& node) {
    CChangNode n;
    n.m_fData[0] = static_cast<float>(node.m_x);
    n.m_fData[1] = static_cast<float>(node.m_y);
    return n;
}

// The type test is what permits the static_cast to the plate class in both builders, and the node
// count permits reading nodes 0 to 2. Other elements add neither forces nor triangles.
bool IsPlate(const CFemElement& e) {
    return (e.m_nType == CElePlateTri3::kType || e.m_nType == CElePlateTri3thick::kType) && e.m_nodes.size() >= 3;
}

// The triangle refers to field nodes by number, starting at 1. This fits only while the field
// nodes are appended in the order of the driver's nodes and those are numbered in that order.
CChangTri FieldTriangle(const CFemElement& e) {
    return CChangTri(e.m_nodes[0]->m_nNum, e.m_nodes[1]->m_nNum, e.m_nodes[2]->m_nNum);
}

}  // namespace

// Gives each node the plain mean, not weighted by area, of the forces of the plate triangles that
// meet there. The case has to be selected before any displacement or force is read.
void CJuXingBanJSFem::GenChang(CChang* field) {
    if (!m_pFem || !m_pFemData || !field) return;
    SelectCurrentCase();
    field->Clear();
    const auto& nodes = m_pFem->m_nodes;
    field->m_aNode.reserve(nodes.size());
    for (const auto& node : nodes) {
        CChangNode n = FieldNode(*node);
        n.m_fData[kW] = static_cast<float>(node->m_fDisp[0] * 1000.0);
        field->m_aNode.push_back(n);
    }
    // Five running sums per node in one flat array: component c of node index `at` is at at * 5 +
    // c.
    std::vector<double> sums(nodes.size() * 5, 0.0);
    std::vector<int> counts(nodes.size(), 0);
    double values[5 * 3];
    for (const auto& element : m_pFem->m_elements) {
        const CFemElement& e = *element;
        const bool thick = e.m_nType == CElePlateTri3thick::kType;
        if (!IsPlate(e)) continue;
        field->m_aTri.push_back(FieldTriangle(e));
        auto& plate = static_cast<CElePlateTriangle&>(*element);
        // Thin triangles give only three values per node, so their last two components, the
        // shears, add nothing and remain 0.
        const int per = thick ? 5 : 3;
        plate.GetNodeNeiLi(values);
        // Thin moments come with the opposite sign to thick ones: subtracted.
        const double sign = thick ? 1.0 : -1.0;
        for (int k = 0; k < 3; ++k) {
            // A node number of 0 wraps to a huge index here, so the one upper-bound test below
            // rejects it too.
            const std::size_t at = static_cast<std::size_t>(e.m_nodes[static_cast<std::size_t>(k)]->m_nNum - 1);
            if (at >= nodes.size()) continue;
            for (int c = 0; c < per; ++c) sums[at * 5 + static_cast<std::size_t>(c)] += sign * values[k * per + c];
            ++counts[at];
        }
    }
    // Two triangles giving 10 and 14 at a node yield 12. A node without plate triangles gets 0,
    // which also avoids dividing by zero.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (int c = 0; c < 5; ++c)
            field->m_aNode[i].m_fData[kForces + c] =
                counts[i] > 0 ? static_cast<float>(sums[i * 5 + static_cast<std::size_t>(c)] / counts[i]) : 0.0f;
}

// Unlike GenChang, does no averaging here: each node takes its forces from the first plate
// triangle in its own element list, as GetNodeNeiLiEven returns them.
void CJuXingBanJSFem::GenChang_old(CChang* field) {
    if (!m_pFem || !m_pFemData || !field) return;
    field->Clear();
    const auto& nodes = m_pFem->m_nodes;
    for (const auto& node : nodes) field->m_aNode.push_back(FieldNode(*node));
    SelectCurrentCase();
    double values[5 * 3];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CFemNode& node = *nodes[i];
        const CFemElement* first = nullptr;
        for (const CFemElement* e : node.m_elements)
            if (IsPlate(*e)) {
                first = e;
                break;
            }
        if (!first) continue;
        // The node's place in the triangle picks its block of values: in a thick triangle,
        // position 2 reads entries 10 to 14.
        int position = 0;
        for (int k = 0; k < 3; ++k)
            if (first->m_nodes[static_cast<std::size_t>(k)] == &node) position = k;
        auto& plate = const_cast<CElePlateTriangle&>(static_cast<const CElePlateTriangle&>(*first));
        const int per = first->m_nType == CElePlateTri3thick::kType ? 5 : 3;
        plate.GetNodeNeiLiEven(values);
        for (int c = 0; c < per; ++c) field->m_aNode[i].m_fData[kForces + c] = static_cast<float>(values[position * per + c]);
    }
    SelectCurrentCase();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        field->m_aNode[i].m_fData[kW] = static_cast<float>(nodes[i]->m_fDisp[0] * 1000.0);
    for (const auto& element : m_pFem->m_elements)
        if (IsPlate(*element)) field->m_aTri.push_back(FieldTriangle(*element));
}
