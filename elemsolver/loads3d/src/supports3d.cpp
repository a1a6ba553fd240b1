// Supports of points, lines and area members on the finite-element nodes,
// and the master-slave groups that tie the nodes of rigid plates.

#include <cmath>
#include <memory>
#include <numbers>

#include "calcframe/messages.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_zhucong.h"
#include "elemsolver/tree_compare.h"

namespace elemsolver::loads3d::supports {

// Puts supports on the finite-element nodes and ties the nodes of rigid plates into groups. Model
// points come first, then lines, then area members; lines and areas pass over a node that already
// has a support, so the earlier source wins and supports are not merged. The groups are built
// separately, with a plate's first node as master and its other nodes, plus those of linked
// members, as slaves. Both parts refer to nodes by their one-based number in the node array.
constexpr double kDegree = std::numbers::pi / 180.0;

bool AnySupport(const std::int32_t* kinds) {
    for (int d = 0; d < 6; ++d)
        if (kinds[d] != 0) return true;
    return false;
}

// One supported direction is enough, so a node held in a single direction takes nothing more from
// lines or areas.
bool AlreadySupported(const CFemNode* node) {
    for (int d = 0; d < 6; ++d)
        if (node->m_nYueShu[d] != 0) return true;
    return false;
}

}  // namespace elemsolver::loads3d::supports
using namespace elemsolver::loads3d::supports;

int CFemEasy3D::ChuLiYueShu() {
    // The node at a support position; a missing one is reported, made and
    // numbered after the nodes of the array, which owns it at once.
    const auto nodeAt = [this](double x, double y, double z) -> CFemNode* {
        CFemNode probe(6);
        probe.m_x = x;
        probe.m_y = y;
        probe.m_z = z;
        if (CFemNode* node = FindNodeInFemTree(&probe)) return node;
        tell_error2(3, "警告：处理约束时出错，结点未找到(%4.2f,%4.2f,%4.2f),请检查约束是否加在了构件上。", x, y, z);
        auto made = std::make_unique<CFemNode>(6);
        made->m_x = x;
        made->m_y = y;
        made->m_z = z;
        // The number must match the place the node gets in m_nodes, since AddDianYueShu looks it
        // up at number - 1.
        made->m_nNum = static_cast<int>(m_nodes.size()) + 1;
        CFemNode* node = made.release();
        // On success the owner is at the back of m_pendingNodes and is moved over from there; on
        // refusal the released pointer must be taken here or the node would leak.
        if (InsertNodeToFemTree(node)) {
            m_nodes.push_back(std::move(m_pendingNodes.back()));
            m_pendingNodes.pop_back();
        } else {
            m_nodes.emplace_back(node);
        }
        return node;
    };
    const auto apply = [this](CFemNode* node, const double* degrees, const std::int32_t* kinds,
                              const double* values, double extraThird) {
        double angles[3] = {degrees[0] * kDegree, degrees[1] * kDegree, degrees[2] * kDegree + extraThird};
        // Brings the sum back into one turn: 0 degrees with an extra of -pi/3 becomes 5*pi/3. One
        // correction suffices while the sum is less than a turn outside the range.
        if (extraThird != 0.0) {
            if (angles[2] < 0.0) angles[2] += 2.0 * std::numbers::pi;
            else if (angles[2] > 2.0 * std::numbers::pi) angles[2] -= 2.0 * std::numbers::pi;
        }
        for (int d = 0; d < 6; ++d)
            AddDianYueShu(node->m_nNum, kinds[d], d, angles, values[d], static_cast<unsigned long>(node->m_nNum));
    };

    for (const auto& point : m_pFemData->m_cNode) {
        CFemNode* node = nodeAt(point->m_fx, point->m_fy, point->m_fz);
        if (node->m_nIsolated) continue;
        apply(node, point->m_fAngle, point->m_eYS, point->m_fYSValue, 0.0);
    }

    const double tol = m_pFemData->m_fTol;
    for (const auto& line : m_pFemData->m_cLine) {
        if (!AnySupport(line->m_eYS) || !line->m_pNode[0] || !line->m_pNode[1]) continue;
        const CJsNode3D* a = line->m_pNode[0];
        const CJsNode3D* b = line->m_pNode[1];
        std::vector<CFemNode*> on;
        GetLineSNode(line.get(), a->m_fx, a->m_fy, a->m_fz, b->m_fx, b->m_fy, b->m_fz, 0.0, 0.0, 0.0,
                     line->m_nLineType != 0 ? 1 : 0, on);
        if (on.empty()) {
            tell_error(201, "内部错误:无点在该线约束上");
            continue;
        }
        for (CFemNode* found : on) {
            // Leaves out nodes at the line's ends, judged by a tenth of the tolerance so that
            // close inner nodes are still supported.
            if (line->m_bYSNoEnds) {
                const double d0 = std::hypot(found->m_x - a->m_fx, found->m_y - a->m_fy, found->m_z - a->m_fz);
                const double d1 = std::hypot(found->m_x - b->m_fx, found->m_y - b->m_fy, found->m_z - b->m_fz);
                if (d0 < tol / 10.0 || d1 < tol / 10.0) continue;
            }
            CFemNode* node = nodeAt(found->m_x, found->m_y, found->m_z);
            if (node->m_nIsolated || AlreadySupported(node)) continue;
            double radial = 0.0;
            // Turns the support's third angle to follow the arc: a node at angle pi/6 about the
            // centre gives pi/6 - pi/2 = -pi/3.
            if (line->m_bYSRadial && line->m_nLineType != 0) {
                const double theta = get_line_angle_f(static_cast<float>(node->m_x), static_cast<float>(node->m_y),
                                                      static_cast<float>(line->m_fCenter[0]),
                                                      static_cast<float>(line->m_fCenter[1]));
                radial = theta - std::numbers::pi / 2.0;
            }
            apply(node, line->m_fYSAngle, line->m_eYS, line->m_fYSValue, radial);
        }
    }

    for (const auto& member : m_pFemData->m_cMianGJ) {
        if (!AnySupport(member->m_eYS)) continue;
        for (CFemElement* element : member->m_cFemEle)
            for (CFemNode* corner : element->m_nodes) {
                // Neighbouring elements share corners; the test for an existing support keeps a
                // shared node from being done again.
                CFemNode* node = nodeAt(corner->m_x, corner->m_y, corner->m_z);
                if (node->m_nIsolated || AlreadySupported(node)) continue;
                apply(node, member->m_fYSAngle, member->m_eYS, member->m_fYSValue, 0.0);
            }
    }
    return 1;
}

// Returns 0 for a number outside the array or for kind 0, otherwise 1, even where nothing was
// added. Kind 1 is a spring, 2 fixed, 3 a given displacement; the angles are in radians.
int CFemEasy3D::AddDianYueShu(int number, int kind, int dof, const double* angles, double value, unsigned long) {
    if (number < 1 || number > static_cast<int>(m_nodes.size())) return 0;
    CFemNode* node = m_nodes[static_cast<std::size_t>(number - 1)].get();
    const auto localAxes = [&] {
        // Angles within 1e-6 of zero leave m_nCoord as it is, so supports along the global axes
        // add no coordinate system.
        if (std::fabs(angles[0]) > 1e-6 || std::fabs(angles[1]) > 1e-6 || std::fabs(angles[2]) > 1e-6)
            node->m_nCoord = AddOneCoordinate(angles[0], angles[1], angles[2]);
    };
    switch (kind) {
    case 0:
        return 0;
    case 1:
        if (std::fabs(value) < 1e-10) break;
        node->AddYueShu(dof, YUESHU_SPRING, value);
        localAxes();
        break;
    case 2:
        node->AddYueShu(dof, YUESHU_FIXED, 0.0);
        localAxes();
        break;
    case 3:
        localAxes();
        node->AddYueShu(dof, YUESHU_GIVEN_DISP, value);
        break;
    default:
        break;
    }
    return 1;
}

int CFemEasy3D::ChuLiZhuCong() {
    auto& members = m_pFemData->m_cMianGJ;
    for (int g = 0; g < m_pFemData->m_nZhuCongNum; ++g) {
        // The list holds one-based positions in the member array, not member IDs; those out of
        // range are skipped.
        const int at = m_pFemData->m_pZhuCongGJ[static_cast<std::size_t>(g)] - 1;
        if (at < 0 || at >= static_cast<int>(members.size())) continue;
        CJsMianGouJian3D* plate = members[static_cast<std::size_t>(at)].get();
        if (plate->m_cFemNode.empty()) continue;
        auto group = std::make_unique<CFemZhuCongGuanXi>();
        CFemNode* master = plate->m_cFemNode.front();
        group->m_nMaster = master->m_nNum;
        // Collected over the whole call, so AddCongNodeID can also refuse the master of an earlier
        // group; emptied at the end.
        m_cMasterNode.push_back(master);
        for (std::size_t k = 1; k < plate->m_cFemNode.size(); ++k) AddCongNodeID(group.get(), plate->m_cFemNode[k]);
        for (const auto& other : members) {
            // Lets through other real members of kind 6 whose link is on and names this plate.
            if (other->m_bVirtual || other->m_nMianKind != 6 || other->m_bPlateLinkOff != 0 ||
                other->m_bPlateLink == 0 || other->m_nPlateLinkID != plate->m_nID || other->m_nID == plate->m_nID)
                continue;
            for (CFemNode* node : other->m_cFemNode) AddCongNodeID(group.get(), node);
        }
        group->m_nFreeNum = 3;
        group->m_nFree[0] = 0;
        group->m_nFree[1] = 1;
        group->m_nFree[2] = 5;
        m_relations.push_back(std::move(group));
    }
    m_cMasterNode.clear();
    return 1;
}

// A repeated slave is dropped quietly, as happens where linked members share nodes; the master of
// an earlier group is reported and refused, since it would have to lead and follow at once.
int CFemEasy3D::AddCongNodeID(CFemZhuCongGuanXi* group, CFemNode* node) {
    const int n = node->m_nNum;
    if (group->HasSlave(n) || (!group->m_slaves.empty() && group->m_nMaster == n)) return 0;
    for (const CFemNode* master : m_cMasterNode) {
        if (master != node) continue;
        tell_error2(100, "*****Err:主从结点重合\n");
        tell_error2(100, "主结点: %d(%g,%g,%g)\n", n, node->m_x, node->m_y, node->m_z);
        tell_error2(100, "从结点: %d(%g,%g,%g)\n", n, node->m_x, node->m_y, node->m_z);
        return 0;
    }
    group->m_slaves.push_back(n);
    return 1;
}

// Writes a report and changes nothing; the result is 1 even when the master is missing.
int CFemEasy3D::testZhuCong(CFemZhuCongGuanXi* group, int id) {
    const auto at = [this](int number) -> const CFemNode* {
        if (number < 1 || number > static_cast<int>(m_nodes.size())) return nullptr;
        return m_nodes[static_cast<std::size_t>(number - 1)].get();
    };
    tell_error2(0, "主从关系ID=%d\n", id);
    const CFemNode* master = at(group->m_nMaster);
    if (!master) return 1;
    tell_error2(0, "主结点编号%d, 坐标x=%g,y=%g,z=%g\n", master->m_nNum, master->m_x, master->m_y, master->m_z);
    tell_error2(0, "从结点总数%d\n", static_cast<int>(group->m_slaves.size()));
    for (int slave : group->m_slaves)
        if (const CFemNode* node = at(slave))
            tell_error2(0, "从结点编号%d, 坐标x=%g,y=%g,z=%g\n", node->m_nNum, node->m_x, node->m_y, node->m_z);
    // Counts the nodes within 0.01 of the master's height, the master included: a level of 12
    // nodes tied in full shows 12 here against 11 slaves.
    int level = 0;
    for (const auto& node : m_nodes)
        if (std::fabs(node->m_z - master->m_z) <= 0.01) ++level;
    tell_error2(0, "在该主从关系标高上应该有%d个主从点\n", level);
    tell_error(0, "\n");
    return 1;
}
