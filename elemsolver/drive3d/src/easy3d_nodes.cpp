// The driver's finite-element nodes: integer keys, the node tree with its
// near-node check, lookups with the found tree, the nodes of the area
// meshes and line members, the numbering (retained nodes first) and the
// nodes lying on a segment or an arc.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>

#include "calcframe/geo_measure.h"
#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "elemsolver/fem_easy3d.h"
#include "domain_kind.h"
#include "elemsolver/model3d_compare.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/space3d_helpers.h"
#include "elemsolver/tri_generator.h"

using elemsolver::drive3d::IsCurved;

// Turns mesh points and line member ends into shared finite-element nodes and numbers them.
// Coordinates become integer keys, and the node tree uses those keys to decide whether a position
// is already taken. AddTriAnglePoint and AddGanJianPoint fill the tree, with new nodes owned by
// m_pendingNodes; ArrangeFemNode then moves them into m_nodes and gives the final numbers. The
// segment and arc searches scan m_nodes, so they need that numbering first. FindNodeInFemTree
// rekeys its probe and falls back to linear scans when the descent misses.
int CFemEasy3D::GetFemNodeIntCoor(CFemNode* node) {
    node->m_nKey[0] = NodeKey(node->m_x);
    node->m_nKey[1] = NodeKey(node->m_y);
    node->m_nKey[2] = NodeKey(node->m_z);
    return 1;
}

// On success the pool owns the node and the caller must release its own pointer, or the node is
// deleted twice. On nullptr the tree has refused it and the caller still owns it.
CFemNode* CFemEasy3D::InsertNodeToFemTree(CFemNode* node) {
    GetFemNodeIntCoor(node);
    // The flag describes only the node being inserted and is passed on to the tree's Insert, so it
    // must be cleared before each probe round.
    m_bNearNode = 0;
    CFemNode probe(6);
    // A probe finds a node within the tolerance of keys one off the node's
    // in x and y: with no node that near, none can hit.
    const int tol = std::max(G_nNodeKeyTol, 0);
    const bool mayHit = m_pNodeTree->MayHaveNear(node->m_nKey, 1 + tol, tol);
    // Up to nine probes, stopping at the first hit. A node with key (100, 200, 50) is looked up at
    // 99 to 101 in x and 199 to 201 in y, with z staying at 50.
    for (int dx = -1; dx <= 1 && mayHit && !m_bNearNode; ++dx)
        for (int dy = -1; dy <= 1 && !m_bNearNode; ++dy) {
            probe.m_nKey[0] = node->m_nKey[0] + dx;
            probe.m_nKey[1] = node->m_nKey[1] + dy;
            probe.m_nKey[2] = node->m_nKey[2];
            if (m_pNodeTree->Find(&probe)) m_bNearNode = 1;
        }
    if (!m_pNodeTree->Insert(node, m_bNearNode)) return nullptr;
    // The tree's nodes belong to the driver until the numbering hands them
    // to the node array.
    m_pendingNodes.emplace_back(node);
    return node;
}

// Tries the cheap ways first: a descent of the node tree, then a scan of the nodes that an earlier
// descent missed, and last a scan of the whole tree. A total miss is reported with the keys and
// gives nullptr. The probe's keys are overwritten, so it needs only coordinates.
CFemNode* CFemEasy3D::FindNodeInFemTree(CFemNode* probe) {
    if (!probe) {
        elemsolver::ShowRunBox("点输入错误");
        return nullptr;
    }
    GetFemNodeIntCoor(probe);
    if (CFemNode* hit = m_pNodeTree->Find(probe)) return hit;
    if (!m_pFoundTree->IsEmpty())
        if (CFemNode* hit = m_pFoundTree->FindLinear(probe)) return hit;
    if (CFemNode* hit = m_pNodeTree->FindLinear(probe)) {
        // Remembers the hit, so that the next lookup of this position ends in the shorter scan.
        // The found tree only borrows the pointer; the node keeps its owner.
        m_pFoundTree->Insert(hit, 1);
        return hit;
    }
    elemsolver::ShowRunBox("find point failure");
    tell_error2(100, "Failure(%d,%d,%d)\n", probe->m_nKey[0], probe->m_nKey[1], probe->m_nKey[2]);
    return nullptr;
}

// The scan catches points that the ordered descent misses; nullptr means that neither way found
// one.
CTriPointN* CFemEasy3D::FindNodeInNodeTree(CTriPointN* point, BraidedSearchTree<CTriPointN*>& tree) {
    if (CTriPointN* hit = tree.Find(point)) return hit;
    return tree.FindLinear(point);
}

// Gives back the node at this position, new or already present. An existing node keeps its own
// m_nID, and the fresh one is then destroyed on return. The number set here is provisional until
// ArrangeFemNode.
CFemNode* CFemEasy3D::MakeSharedNode(double x, double y, double z, int id) {
    auto node = std::make_unique<CFemNode>(6);
    node->m_x = x;
    node->m_y = y;
    node->m_z = z;
    node->m_nID = id;
    node->m_nNum = m_pNodeTree->Count() + 1;
    if (InsertNodeToFemTree(node.get())) return node.release();
    return FindNodeInFemTree(node.get());
}

// Marks a position as retained by means of a separate node, so the retain tree never shares a node
// with the node tree. A copy the tree refuses is destroyed on return.
void CFemEasy3D::AddRetainCopy(double x, double y, double z) {
    auto copy = std::make_unique<CFemNode>(6);
    copy->m_x = x;
    copy->m_y = y;
    copy->m_z = z;
    GetFemNodeIntCoor(copy.get());
    copy->m_nNum = m_pRetainTree->Count() + 1;
    if (m_pRetainTree->Insert(copy.get(), 0)) m_retainCopies.push_back(std::move(copy));
}

// Takes mesh coordinates in the member's plane back to space. The rows of lamda are the local
// axes, so local x, y and the plane's offset are multiplied by rows 0, 1 and 2 and summed. A
// horizontal member needs only the height of its first outline point.
int CFemEasy3D::TransformTriNodeToFemNode(CJsMianGouJian3D* member, double x, double y, CFemNode* node,
                                          const double* lamda) {
    const CJsDomain3D* domain = member->m_pDomain;
    const CJsNode3D* first = elemsolver::drive3d::FirstOutlinePoint(domain);
    if (member->m_bHorizontal) {
        node->m_x = x;
        node->m_y = y;
        node->m_z = first ? first->m_fz : 0.0;
        return 1;
    }
    double q[3] = {0.0, 0.0, 0.0};
    if (first) {
        // A curved member is meshed in its development, so the plane must pass through the
        // unrolled position of the point, not its place in space.
        if (IsCurved(domain)) std::copy(first->m_fUnrollPt, first->m_fUnrollPt + 3, q);
        else {
            q[0] = first->m_fx;
            q[1] = first->m_fy;
            q[2] = first->m_fz;
        }
    }
    // The offset of the plane along its normal. With rows (0,1,0), (0,0,1), (1,0,0) and q =
    // (5,2,3) it is 5, and the mesh point (2,3) lands at (5,2,3).
    const double zl = lamda[6] * q[0] + lamda[7] * q[1] + lamda[8] * q[2];
    node->m_x = x * lamda[0] + y * lamda[3] + zl * lamda[6];
    node->m_y = x * lamda[1] + y * lamda[4] + zl * lamda[7];
    node->m_z = x * lamda[2] + y * lamda[5] + zl * lamda[8];
    return 1;
}

// Returns 1 when done, 0 when the user aborts and -3333 when one member has more than 10000
// points. On an early return the nodes already inserted stay in the tree. Members and points come
// in RandomArray's order, and a shared node keeps the m_nID of the member that reached it first.
int CFemEasy3D::AddTriAnglePoint(Generators& generators) {
    auto& members = m_pFemData->m_cMianGJ;
    const int n = static_cast<int>(members.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    if (n > 0) RandomArray(n, order.data());
    for (int p = 0; p < n; ++p) {
        if (p % 100 == 0) {
            if (m_nAbort) {
                elemsolver::ShowRunBox("在汇总结点时计算被强行终止!");
                return 0;
            }
            tell_error2(100, "正在汇总第: %d+/%d个面构件的结点", p, n);
        }
        Show_JsProgress((p + 1) * 100 / n);
        const auto at = static_cast<std::size_t>(order[static_cast<std::size_t>(p)]);
        CJsMianGouJian3D* member = members[at].get();
        elemsolver::CTriGeneratorRegular* generator = at < generators.size() ? generators[at].get() : nullptr;
        if (!generator || member->m_bVirtual || member->m_bQuadMeshed || member->m_nPlateType == 2 ||
            !member->m_pDomain)
            continue;
        CJsDomain3D* domain = member->m_pDomain;
        const bool curved = IsCurved(domain);
        // Must come before the points are transformed, because TransformTriNodeToFemNode reads the
        // unrolled position of the first outline point.
        if (curved) GetQuMianUnroll(member);
        double lamda[9];
        member->GetDomainLamda(lamda);
        const int np = generator->m_nNumberOfPoints;
        if (np > 10000) {
            tell_error(100, "剖分总结点数超过10000");
            return -3333;
        }
        if (np <= 0) continue;
        std::vector<int> points(static_cast<std::size_t>(np));
        RandomArray(np, points.data());
        const CJsNode3D* firstPoint = elemsolver::drive3d::FirstOutlinePoint(domain);
        const double z0 = firstPoint ? firstPoint->m_fz : 0.0;
        const double z3 = domain->m_cNode.size() > 3 ? domain->m_cNode[3]->m_fz : z0;
        for (const int k : points) {
            const elemsolver::CTriPoint mesh = generator->getpoint(k);
            auto node = std::make_unique<CFemNode>(6);
            TransformTriNodeToFemNode(member, mesh.x, mesh.y, node.get(), lamda);
            if (curved) {
                double on[3];
                if (GetQuMianRoll(member, node->m_x, node->m_y, node->m_z, on)) {
                    node->m_x = on[0];
                    node->m_y = on[1];
                    node->m_z = on[2];
                }
            }
            // Pulls nodes within 0.05 of the edge heights exactly onto them: with z0 = 3.0, a
            // height of 3.04 becomes 3.0. With fewer than four boundary points z3 equals z0 and
            // the second test changes nothing.
            if (member->m_bSnapEdgeZ) {
                if (std::fabs(node->m_z - z0) < 0.05) node->m_z = z0;
                if (std::fabs(node->m_z - z3) < 0.05) node->m_z = z3;
            }
            node->m_nID = member->m_nID;
            // Taken after rolling and snapping, so the copy has the node's final position. It is
            // added even if the tree then refuses the node, because the node already there must
            // still be found as retained.
            if (domain->m_nDomainFlag) AddRetainCopy(node->m_x, node->m_y, node->m_z);
            node->m_nNum = m_pNodeTree->Count() + 1;
            if (InsertNodeToFemTree(node.get())) node.release();
        }
    }
    return 1;
}

// An end that meets a node of the area meshes shares that node through the tree, which joins the
// line member to the plate.
int CFemEasy3D::AddGanJianPoint() {
    for (const auto& member : m_pFemData->m_cLineGJ) {
        CJsLine3D* line = member->m_pJsLine;
        if (!line) continue;
        for (CJsNode3D* end : line->m_pNode) {
            if (!end) continue;
            const CFPoint p = GetNodeFPoint(end);
            MakeSharedNode(static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z),
                           member->m_nID);
        }
    }
    return 1;
}

// Gives the final numbers and rebuilds m_nodes so that number k sits at index k - 1. If the walk
// is A, B, C, D and B and D are retained, they become 1 and 2, then A and C become 3 and 4. An
// empty tree returns 0 before any owner is touched.
int CFemEasy3D::ArrangeFemNode(Generators&) {
    m_pNodeTree->Reset();
    if (m_pNodeTree->IsEmpty()) {
        tell_error(7, "出错：无结点生成。 ");
        return 0;
    }
    std::vector<CFemNode*> walk;
    m_pNodeTree->Items(walk);
    // Whoever owns a tree node now (the pool, or the array of an earlier
    // numbering) hands it over; the array is rebuilt in one pass.
    std::unordered_map<CFemNode*, std::unique_ptr<CFemNode>> owned;
    // Nodes that are in no tree any more also land in this map; they are not moved out below and
    // are deleted with it at the end.
    for (auto& node : m_pendingNodes) owned.emplace(node.get(), std::move(node));
    for (auto& node : m_nodes) owned.emplace(node.get(), std::move(node));
    m_pendingNodes.clear();
    m_nodes.clear();
    m_boundaryNodes.clear();
    // Retained nodes (those with a copy in the retain tree) take the first
    // numbers in walk order, then every other node in walk order: one key
    // rule for both trees, so each retained position meets its copy.
    std::vector<CFemNode*> others;
    const bool anyRetained = !m_pRetainTree->IsEmpty();
    for (CFemNode* node : walk) {
        if (anyRetained && m_pRetainTree->Find(node)) m_boundaryNodes.push_back(node);
        else others.push_back(node);
    }
    const std::size_t total = walk.size();
    int number = 0;
    for (const auto* list : {&m_boundaryNodes, &others})
        for (CFemNode* node : *list) {
            node->m_nNum = ++number;
            auto it = owned.find(node);
            assert(it != owned.end() && "a tree node is owned by the driver");
            m_nodes.push_back(std::move(it->second));
            owned.erase(it);
            if (number % 1000 == 0) Show_JsProgress(static_cast<int>(number * 100LL / static_cast<long long>(total)));
        }
    for (std::size_t k = 0; k < m_nodes.size(); ++k) assert(m_nodes[k]->m_nNum == static_cast<int>(k) + 1);
    // The retain tree points at the copies, so it is emptied before they are destroyed. The
    // retained nodes remain listed in m_boundaryNodes.
    m_pRetainTree->RemoveAll();
    m_retainCopies.clear();
    return 1;
}

// Appends the nodes on the segment to out, without clearing it, and returns how many were added. A
// node lies on the segment when the way through it from end to end is hardly longer than the
// segment.
int CFemEasy3D::_GetLineSNode(double x1, double y1, double z1, double x2, double y2, double z2,
                              std::vector<CFemNode*>& out) {
    const double t = m_pFemData->m_fTol / 10.0;
    const double length = get_dist(x1, y1, z1, x2, y2, z2);
    const double lo[3] = {std::min(x1, x2) - t, std::min(y1, y2) - t, std::min(z1, z2) - t};
    const double hi[3] = {std::max(x1, x2) + t, std::max(y1, y2) + t, std::max(z1, z2) + t};
    int count = 0;
    for (const auto& node : m_nodes) {
        const double v[3] = {node->m_x, node->m_y, node->m_z};
        bool inside = true;
        // The box saves distance work and also sharpens the test. With a length of 10 and t =
        // 0.001, the detour alone would accept a node about 0.07 off the middle; for a segment
        // along an axis the box allows only 0.001 sideways.
        for (int k = 0; k < 3; ++k) inside = inside && v[k] >= lo[k] && v[k] <= hi[k];
        if (!inside) continue;
        const double d = get_dist(x1, y1, z1, v[0], v[1], v[2]) + get_dist(v[0], v[1], v[2], x2, y2, z2);
        if (std::fabs(d - length) < t) {
            out.push_back(node.get());
            ++count;
        }
    }
    return count;
}

// Appends the nodes on the arc to out and returns how many were added. Each node must lie in the
// arc's plane, at its radius and, unless the circle is complete, on the arc's side of the chord.
int CFemEasy3D::_GetArcSNode(CJsLine3D* line, double x1, double y1, double z1, double x2, double y2, double z2,
                             std::vector<CFemNode*>& out) {
    const double t = m_pFemData->m_fTol;
    const double r = line->m_fR, phi = line->m_fArcAngle;
    const double* c = line->m_fCenter;
    const double* third = line->m_fThirdPt;
    double lamda[9];
    // Three points fix the plane, and they must not lie on one line. At a half turn the centre and
    // both ends do, so the third point replaces the second end. Past a half turn the ends are
    // swapped, since the rest of the circle from the second end to the first is the part below a
    // half turn: 90 degrees for an arc of 270.
    if (std::fabs(phi - M_PI) <= t) elemsolver::Get3pLamda(c[0], c[1], c[2], x1, y1, z1, third[0], third[1], third[2], lamda);
    else if (phi < M_PI - t) elemsolver::Get3pLamda(c[0], c[1], c[2], x1, y1, z1, x2, y2, z2, lamda);
    else if (phi >= 2.0 * M_PI) elemsolver::Get3pLamda(x1, y1, z1, third[0], third[1], third[2], x2, y2, z2, lamda);
    else elemsolver::Get3pLamda(c[0], c[1], c[2], x2, y2, z2, x1, y1, z1, lamda);
    // Rotates without shifting the origin, so heights are meaningful only against pc[2], the
    // height of the centre.
    const auto plane = [&lamda](double x, double y, double z, double* p) {
        for (int k = 0; k < 3; ++k) p[k] = lamda[3 * k] * x + lamda[3 * k + 1] * y + lamda[3 * k + 2] * z;
    };
    double pc[3], pa[3], pb[3], pm[3];
    plane(c[0], c[1], c[2], pc);
    plane(x1, y1, z1, pa);
    plane(x2, y2, z2, pb);
    // The arc's own middle tells its side of the chord; a full circle has
    // no side to keep.
    const bool wholeCircle = line->m_nLineType == 2 || phi >= 2.0 * M_PI - t;
    double mid[3];
    line->GetXYZ(0.5, &mid[0], &mid[1], &mid[2]);
    plane(mid[0], mid[1], mid[2], pm);
    // Kept above zero because the side test divides by it, and the ends of a closed arc coincide.
    const double chord = std::max(get_dist(pa[0], pa[1], pb[0], pb[1]), 1e-12);
    const double midSide = det_tri(pa[0], pa[1], pm[0], pm[1], pb[0], pb[1]) >= 0.0 ? 1.0 : -1.0;
    int count = 0;
    for (const auto& node : m_nodes) {
        double pn[3];
        plane(node->m_x, node->m_y, node->m_z, pn);
        // Distance to the centre alone would accept a whole sphere, so the height above the arc's
        // plane is added. With a tolerance of 0.01 the sum must stay below 0.001: 0.0004 plus
        // 0.0003 passes, 0.0006 plus 0.0006 does not.
        const double off = std::fabs(get_dist(c[0], c[1], c[2], node->m_x, node->m_y, node->m_z) - r) +
                           std::fabs(pn[2] - pc[2]);
        if (!(off < t / 10.0)) continue;
        // The sign of midSide makes the arc's side positive. The small negative allowance keeps
        // nodes at the arc's ends, which lie on the chord and may fall just across it by rounding.
        if (!wholeCircle && midSide * det_tri(pa[0], pa[1], pn[0], pn[1], pb[0], pb[1]) / chord < -0.1 * t) continue;
        out.push_back(node.get());
        ++count;
    }
    return count;
}

// Thins the tree to nodes at least the tolerance apart in some axis, the first in walk order
// staying. Nodes are compared only with kept ones: at x = 0, 0.008 and 0.016 with a tolerance of
// 0.01, the second goes and the third stays. The cost grows with the square of the node count.
int CFemEasy3D::NodeCheck() {
    const double tol = m_pFemData->m_fTol;
    std::vector<CFemNode*> walk, kept;
    m_pNodeTree->Items(walk);
    std::vector<CFemNode*> duplicates;
    for (CFemNode* node : walk) {
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const CFemNode* k) {
            return std::fabs(k->m_x - node->m_x) < tol && std::fabs(k->m_y - node->m_y) < tol &&
                   std::fabs(k->m_z - node->m_z) < tol;
        });
        (duplicate ? duplicates : kept).push_back(node);
    }
    // Both trees are emptied before the duplicates are deleted from the pool, as either may point
    // at them.
    m_pNodeTree->RemoveAll();
    m_pFoundTree->RemoveAll();
    for (CFemNode* node : kept) m_pNodeTree->Insert(node, m_bNearNode);
    std::erase_if(m_pendingNodes, [&duplicates](const std::unique_ptr<CFemNode>& node) {
        return std::find(duplicates.begin(), duplicates.end(), node.get()) != duplicates.end();
    });
    return 1;
}

// Matches the end numbers in either direction; the first matching line wins, and nullptr means
// there is none.
CJsLine3D* CFemEasy3D::FindJsLine3DByNodes(const std::vector<CJsLine3D*>& lines, int a, int b) {
    for (CJsLine3D* line : lines)
        if ((line->m_nNodeID[0] == a && line->m_nNodeID[1] == b) || (line->m_nNodeID[0] == b && line->m_nNodeID[1] == a))
            return line;
    return nullptr;
}

// Gives the final number only after ArrangeFemNode; before that it is the provisional count from
// insertion. A miss is reported by the lookup and returns -1. The probe can live on the stack
// because the lookup stores only the node it finds.
int CFemEasy3D::FindJointNum(float x, float y, float z) {
    CFemNode probe(6);
    probe.m_x = x;
    probe.m_y = y;
    probe.m_z = z;
    const CFemNode* node = FindNodeInFemTree(&probe);
    return node ? node->m_nNum : -1;
}
