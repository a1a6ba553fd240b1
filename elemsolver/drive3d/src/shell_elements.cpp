// Shell elements on the meshed area members: thick triangles from the
// meshes (none too small, none in an opening, the thickness of a thickness
// region), thick quadrilaterals on the quadrilateral node grids, each with
// its self weight and water pressure; and the element normal.

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "domain_kind.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"

namespace elemsolver::drive3d::shells {

// Coincident points give the zero vector instead of a division by zero, so a caller can get a
// direction of length 0.
void UnitBetween(const CJsNode3D* a, const CJsNode3D* b, double* out) {
    const double d[3] = {b->m_fx - a->m_fx, b->m_fy - a->m_fy, b->m_fz - a->m_fz};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int k = 0; k < 3; ++k) out[k] = len > 0.0 ? d[k] / len : 0.0;
}

// The length is taken before anything is written, so v and out may be the same array. A zero
// vector stays zero.
void Normalised(const double* v, double* out) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int k = 0; k < 3; ++k) out[k] = len > 0.0 ? v[k] / len : 0.0;
}

// The water pressure of the member's water loads (host type 6) at level
// zc: the summed pressure, and the largest depth.
double WaterPressure(const CJsMianGouJian3D* member, double zc, double& largestDepth) {
    // A load whose level lies below zc has depth 0 and adds nothing. With level 5, zc 2 and
    // m_fWaterGama 10 the depth is 3, and the pressure changes by +30 for m_nQFlag 0 and by -30
    // for 1. Another flag value still counts for largestDepth but not for the pressure.
    double pressure = 0.0;
    largestDepth = 0.0;
    for (const auto& load : member->m_cLoad) {
        if (load->m_nHostType != 6) continue;
        const double depth = std::max(load->m_fQValue - zc, 0.0);
        largestDepth = std::max(largestDepth, depth);
        if (load->m_nQFlag == 1) pressure -= depth * load->m_fWaterGama;
        else if (load->m_nQFlag == 0) pressure += depth * load->m_fWaterGama;
    }
    return pressure;
}

// The region's own thickness, for the stiffness and the weight.
void ApplyRegionThickness(CEleShellTri3Thick* element, const CJsMianGouJian3D* member, double thick) {
    element->m_fThick = thick;
    // Only the weight part of the load is replaced; its water pressure m_fP stays. An element
    // without an area load gets none here.
    for (const auto& load : element->m_loads)
        if (auto* area = dynamic_cast<CShellTri3Thick_MianLoad*>(load.get())) area->m_fW = -member->m_fGama * thick;
}

}  // namespace elemsolver::drive3d::shells
using namespace elemsolver::drive3d::shells;
using elemsolver::drive3d::IsCurved;

// The buffer holds triples of point index, x and y. An incomplete triple at the end is ignored, so
// 7 values give two points, and of two triples with the same index the later one counts.
std::unordered_map<int, std::pair<double, double>> CFemEasy3D::UnjitteredPoints(const CJsMianGouJian3D* member) {
    std::unordered_map<int, std::pair<double, double>> out;
    const auto& buffer = member->m_cMeshBuffer;
    for (std::size_t k = 0; k + 2 < buffer.size(); k += 3)
        out[static_cast<int>(buffer[k])] = {buffer[k + 1], buffer[k + 2]};
    return out;
}

// Works on a copy, so the generator's own point stays as it is. A point that is not in the map
// keeps the generator's coordinates.
elemsolver::CTriPoint CFemEasy3D::MeshPoint(elemsolver::CTriGeneratorRegular* generator,
                                            const std::unordered_map<int, std::pair<double, double>>& unjittered,
                                            int k) {
    elemsolver::CTriPoint p = generator->getpoint(k);
    if (const auto at = unjittered.find(k); at != unjittered.end()) {
        p.x = at->second.first;
        p.y = at->second.second;
    }
    return p;
}

// Maps the mesh points to nodes first, then filters the triangles, builds the shells into a batch
// and registers them only after the element tree has them. The result is 1 also when nothing could
// be made.
int CFemEasy3D::MakeMemberShells(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member) {
    CJsDomain3D* domain = member->m_pDomain;
    const CJsNode3D* first = domain ? elemsolver::drive3d::FirstOutlinePoint(domain) : nullptr;
    const CJsNode3D* second = domain ? elemsolver::drive3d::SecondOutlinePoint(domain) : nullptr;
    // The first two outline points give the edge direction of the shells. Without them the member
    // is left as it was, its old lists included.
    if (!first || !second) return 1;
    const bool curved = IsCurved(domain);
    if (curved) GetQuMianUnroll(member);
    double lamda[9];
    member->GetDomainLamda(lamda);
    const auto unjittered = UnjitteredPoints(member);
    // Keeps the annulus answer for this member so that MakeShell need not ask the domain again for
    // each triangle. Both later exits set m_annulusOf back to null, because MakeShell believes
    // m_annulus only while the pointer names its member.
    m_annulusOf = member;
    m_annulus = domain->IsYuanHuan() == 1;

    // The 3D position of a mesh point, on the surface of a curved member;
    // unrolled keeps the position in the development plane.
    const auto place = [&](double x, double y, double* g, double* unrolled) {
        CFemNode at(6);
        TransformTriNodeToFemNode(member, x, y, &at, lamda);
        g[0] = at.m_x;
        g[1] = at.m_y;
        g[2] = at.m_z;
        if (unrolled) std::copy(g, g + 3, unrolled);
        if (curved) {
            double on[3];
            // When the rolling gives no result, g keeps the flat position.
            if (GetQuMianRoll(member, g[0], g[1], g[2], on)) std::copy(on, on + 3, g);
        }
    };

    member->m_cFemNode.clear();
    const int points = generator->m_nNumberOfPoints;
    // The node of each mesh point: a corner of a triangle is looked up at
    // the very position, so its lookup is this one.
    std::vector<CFemNode*> nodeOf(static_cast<std::size_t>(std::max(points, 0)), nullptr);
    for (int k = 0; k < points; ++k) {
        const elemsolver::CTriPoint p = MeshPoint(generator, unjittered, k);
        CFemNode probe(6);
        double g[3];
        place(p.x, p.y, g, nullptr);
        probe.m_x = g[0];
        probe.m_y = g[1];
        probe.m_z = g[2];
        if (CFemNode* node = FindNodeInFemTree(&probe)) {
            member->m_cFemNode.push_back(node);
            // A point without a node keeps its null here and is left out of the member's list, so
            // positions in m_cFemNode need not match mesh point indices; nodeOf does match them.
            nodeOf[static_cast<std::size_t>(k)] = node;
        }
    }
    member->m_cFemEle.clear();
    double edge[3];
    UnitBetween(first, second, edge);

    const int triangles = generator->m_nNumberOfTriangles;
    if (triangles <= 0) {
        m_annulusOf = nullptr;
        return 1;
    }
    std::vector<int> order(static_cast<std::size_t>(triangles));
    // The triangles are visited in the order written here, not in the generator's. That order also
    // settles the batch and with it the final element numbers.
    RandomArray(triangles, order.data());
    // Owns a shell until it is registered. A regionThick that is not above 0 means that the
    // member's own thickness stays.
    struct Pending {
        std::unique_ptr<CEleShellTri3Thick> element;
        double regionThick;
    };
    std::vector<Pending> batch;
    batch.reserve(order.size());
    // This is the area of a right triangle with legs of a hundredth of m_nNodeKeyTol: a value of
    // 10 gives legs of 0.1 and a limit of 0.005. MakeShell has twice this limit for horizontal
    // members, so there an area of 0.007 passes here and is dropped later.
    const double smallest = m_nNodeKeyTol * m_nNodeKeyTol / 10000.0 / 2.0;
    for (const int t : order) {
        const elemsolver::CTriTri tri = generator->gettriangle(t);
        const int corner[3] = {tri.p1, tri.p2, tri.p3};
        double mx[3], my[3];
        for (int k = 0; k < 3; ++k) {
            const elemsolver::CTriPoint p = MeshPoint(generator, unjittered, corner[k]);
            mx[k] = p.x;
            my[k] = p.y;
        }
        // The area is measured in mesh coordinates, before a curved member is rolled back into
        // space.
        if (std::fabs(area_tri(mx[0], my[0], mx[1], my[1], mx[2], my[2])) < smallest) continue;
        // Shell triangles are made for element type 160 only; with another type the batch stays
        // empty.
        if (m_pFemData->m_eEleType3 != 160) continue;
        double gx[3], gy[3], gz[3], ux = 0.0, uy = 0.0, uz = 0.0;
        for (int k = 0; k < 3; ++k) {
            double g[3], u[3];
            place(mx[k], my[k], g, u);
            gx[k] = g[0];
            gy[k] = g[1];
            gz[k] = g[2];
            // The centroid of the unrolled corners is summed beside the spatial ones, since
            // JudgePointInHole compares a cylinder's openings in the development plane.
            ux += u[0] / 3.0;
            uy += u[1] / 3.0;
            uz += u[2] / 3.0;
        }
        const CJsDomain3D* inHole = nullptr;
        if (!member->m_cHole.empty()) {
            if (domain->m_nDomainType == 0) {
                const double cx = (gx[0] + gx[1] + gx[2]) / 3.0, cy = (gy[0] + gy[1] + gy[2]) / 3.0,
                             cz = (gz[0] + gz[1] + gz[2]) / 3.0;
                for (CJsDomain3D* hole : member->m_cHole) {
                    int project = 0;
                    // The first hole that holds the centroid decides, so where holes overlap their
                    // order in m_cHole matters.
                    if (hole && hole->PointInDomain(cx, cy, cz, &project) == 1) {
                        inHole = hole;
                        break;
                    }
                }
            } else if (domain->m_nDomainType == 1 && JudgePointInHole(member, ux, uy, uz, lamda) == 1) {
                inHole = domain;  // an opening; the cylinder's holes hold no thickness regions
            }
        }
        // A hole with a thickness of its own is a thickness region: its triangles stay and take
        // that thickness. In a hole without one the triangle is reported and left out.
        const bool region = inHole && inHole != domain && inHole->m_fRegionThick > 0.0;
        if (inHole && !region) {
            tell_error2(100, "面构件(ID=%d)上有单元在洞口里", member->m_nID);
            continue;
        }
        CFemNode* found[3] = {nullptr, nullptr, nullptr};
        for (int k = 0; k < 3; ++k)
            if (corner[k] >= 0 && corner[k] < points) found[k] = nodeOf[static_cast<std::size_t>(corner[k])];
        const double thick = region ? inHole->m_fRegionThick : -1.0;
        // With all three nodes known the search by position is skipped. MakeShell may still refuse
        // the triangle, and then it is dropped without a second try.
        if (found[0] && found[1] && found[2]) {
            if (auto made = MakeShell(found, member, edge)) {
                // Numbered -1, -2, ... by arrival while they go in: each
                // then compares with the others as it would, unnumbered,
                // with the numbered ones of one-by-one inserts.
                made->m_nNum = -static_cast<int>(batch.size()) - 1;
                batch.push_back({std::move(made), thick});
            }
            continue;
        }
        CEleShellTri3Thick* element = nullptr;
        // This path searches the corners by position and inserts at once, outside the batch. The
        // element stays null when a corner has no node or the tree refuses it, hence the test
        // before the thickness is set.
        AddEleShellTri3Thick(gx, gy, gz, member, element, lamda, edge);
        if (element && region) ApplyRegionThickness(element, member, thick);
    }
    // The member's shells go into the element tree at once, as their
    // inserts one by one would put them; one by one when that cannot be.
    std::vector<CFemElement*> items;
    // The items are plain pointers; the batch keeps the ownership until RegisterShell takes each
    // shell over.
    items.reserve(batch.size());
    for (const auto& b : batch) items.push_back(b.element.get());
    const bool together = m_pEleTree->InsertRun(items);
    for (auto& b : batch) {
        // The temporary negative number must be gone before a single insert; RegisterShell then
        // gives the final number. A shell the tree refuses stays in the batch and is freed with
        // it.
        b.element->m_nNum = 0;
        if (!together && !m_pEleTree->Insert(b.element.get(), 0)) continue;
        CEleShellTri3Thick* element = RegisterShell(std::move(b.element), member);
        if (b.regionThick > 0.0) ApplyRegionThickness(element, member, b.regionThick);
    }
    m_annulusOf = nullptr;
    return 1;
}

// Finds the three nodes by position and hands them on; one corner without a node ends it with 0
// and a null element. The transformation matrix is accepted but not used.
int CFemEasy3D::AddEleShellTri3Thick(const double* x, const double* y, const double* z, CJsMianGouJian3D* member,
                                     CEleShellTri3Thick*& element, const double*, const double* edge) {
    element = nullptr;
    CFemNode* corner[3];
    for (int k = 0; k < 3; ++k) {
        CFemNode probe(6);
        probe.m_x = x[k];
        probe.m_y = y[k];
        probe.m_z = z[k];
        corner[k] = FindNodeInFemTree(&probe);
        if (!corner[k]) return 0;
    }
    return AddShellOnNodes(corner, member, element, edge);
}

// The tree is asked before anything else refers to the shell. If it refuses, the shell is freed,
// element stays null and neither the nodes nor the member have been changed.
int CFemEasy3D::AddShellOnNodes(CFemNode* const* corner, CJsMianGouJian3D* member, CEleShellTri3Thick*& element,
                                const double* edge) {
    element = nullptr;
    std::unique_ptr<CEleShellTri3Thick> made = MakeShell(corner, member, edge);
    if (!made || !m_pEleTree->Insert(made.get(), 0)) return 0;
    element = RegisterShell(std::move(made), member);
    return 1;
}

// Builds a complete shell with material, directions and load but enters it nowhere, so the caller
// can still discard it. It gives null for a triangle that is too small, has a repeated node or has
// a node number outside the node array.
std::unique_ptr<CEleShellTri3Thick> CFemEasy3D::MakeShell(CFemNode* const* corner, CJsMianGouJian3D* member,
                                                          const double* edge) {
    // The area in the x-y plane is the true area only for a horizontal member, so steeper ones
    // skip this test. With m_nNodeKeyTol 10 the limit is 0.01.
    if (member->m_bHorizontal) {
        const double least = m_nNodeKeyTol * m_nNodeKeyTol / 10000.0;
        if (std::fabs(area_tri(corner[0]->m_x, corner[0]->m_y, corner[1]->m_x, corner[1]->m_y, corner[2]->m_x,
                               corner[2]->m_y)) < least)
            return nullptr;
    }
    int numbers[3] = {corner[0]->m_nNum, corner[1]->m_nNum, corner[2]->m_nNum};
    // From here on the order in numbers counts, not the order in corner; the node pointers below
    // are therefore fetched by number.
    RotateMinFirst3(numbers);
    // Two corners that found the same node would give a triangle without area.
    if (numbers[0] == numbers[1] || numbers[1] == numbers[2] || numbers[0] == numbers[2]) return nullptr;
    auto made = std::make_unique<CEleShellTri3Thick>();
    for (int k = 0; k < 3; ++k) {
        // Node numbers start at 1, so number 1 is index 0 of m_nodes.
        const auto at = static_cast<std::size_t>(numbers[k] - 1);
        if (numbers[k] < 1 || at >= m_nodes.size()) return nullptr;
        made->m_nNodeNum[k] = numbers[k];
        made->m_nodes.push_back(m_nodes[at].get());
    }
    made->m_fE = member->m_fE;
    made->m_fMu = member->m_fMju;
    made->m_fUnitWeight = member->m_fGama;
    made->m_fThick = member->m_fThick;
    made->m_nShellKind = member->m_nShellType;
    double reference[3] = {0.0, 0.0, 0.0};
    CEleShellTri3Thick* raw = made.get();
    // The reference direction depends on the shape: computed for this element on curved and
    // annular members, the member's axis otherwise. The first two take the element itself, so its
    // nodes must be in place by now. The cached annulus answer is used only for the member it was
    // taken for.
    if (IsCurved(member->m_pDomain)) GetDomainSvector(member, raw, reference);
    else if (m_annulusOf == member ? m_annulus : member->m_pDomain->IsYuanHuan() == 1)
        GetYuanHuanSvector(member, raw, reference);
    else Normalised(member->m_fAxisRef, reference);
    std::copy(reference, reference + 3, made->m_fResultDir);
    made->m_nOwnerID = member->m_nID;
    made->m_nID = member->m_nID;
    std::copy(edge, edge + 3, made->m_fEdgeDir);
    // The water pressure is taken at the level of the centroid and holds for the whole element.
    const double zc = (made->m_nodes[0]->m_z + made->m_nodes[1]->m_z + made->m_nodes[2]->m_z) / 3.0;
    double depth = 0.0;
    const double water = WaterPressure(member, zc, depth);
    // The test looks at the depth, not the pressure: two loads with opposite flags, each 3 deep
    // with m_fWaterGama 10, sum to 0 and the load is still made. For m_fGama 25 and thickness 0.2,
    // m_fW is -5.
    if (std::fabs(member->m_fGama) > 1e-5 || depth > 1e-5) {
        auto load = std::make_unique<CShellTri3Thick_MianLoad>();
        load->m_fW = -member->m_fGama * member->m_fThick;
        load->m_fP = water;
        load->m_nCase = 1;
        load->m_nID = 0;
        made->m_loads.push_back(std::move(load));
    }
    return made;
}

// Takes over a shell that the element tree already holds. The number is its place in m_elements
// counted from 1, so it must be set before the push. The nodes and the member keep plain pointers,
// which stay valid because moving the unique_ptr does not move the shell.
CEleShellTri3Thick* CFemEasy3D::RegisterShell(std::unique_ptr<CEleShellTri3Thick> made, CJsMianGouJian3D* member) {
    if (member->m_fK != 0.0) tell_error(7, "warning: 地基弹性系数K虽赋值，但无法使用，被忽略掉");
    made->m_nNum = static_cast<int>(m_elements.size()) + 1;
    CEleShellTri3Thick* element = made.get();
    for (CFemNode* node : element->m_nodes) node->m_elements.push_back(element);
    member->m_cFemEle.push_back(element);
    m_elements.push_back(std::move(made));
    return element;
}

// The member's nodes form a grid of n[0] + 1 rows with s = n[1] + 1 nodes each. Counts of 2 and 3
// need 3 * 4 = 12 nodes; with fewer the member ends up without elements.
int CFemEasy3D::AddQuaShellElement(CJsMianGouJian3D* member) {
    member->m_cFemEle.clear();
    int n[2];
    QuadGridCounts(member, n);
    const std::size_t s = static_cast<std::size_t>(n[1]) + 1;
    const auto& grid = member->m_cFemNode;
    if (grid.size() < (static_cast<std::size_t>(n[0]) + 1) * s) return 1;
    for (std::size_t r = 0; r < static_cast<std::size_t>(n[0]); ++r)
        for (std::size_t c = 0; c < static_cast<std::size_t>(n[1]); ++c) {
            // The corners run around the cell, not crosswise. With s = 4, the cell r = 1, c = 2
            // takes the nodes 6, 10, 11 and 7.
            const CFemNode* corner[4] = {grid[r * s + c], grid[(r + 1) * s + c], grid[(r + 1) * s + c + 1],
                                         grid[r * s + c + 1]};
            double x[4], y[4], z[4];
            for (int k = 0; k < 4; ++k) {
                x[k] = corner[k]->m_x;
                y[k] = corner[k]->m_y;
                z[k] = corner[k]->m_z;
            }
            CEleShellQua4Thick* element = nullptr;
            // The result is not looked at: a cell that fails is left out, and the loop below
            // reports a node that ends up without any element.
            AddEleShellQua4Thick(x, y, z, member, element);
        }
    // A node counts as used when any element lists it, also one of another member. One message is
    // enough, so the search stops at the first isolated node.
    for (const CFemNode* node : grid)
        if (node->m_elements.empty()) {
            elemsolver::ShowRunBox("四边形剖分中出现孤立点!");
            break;
        }
    return 1;
}

// Gives 0 only when a corner has no node with a valid number. A quadrilateral refused by the tree
// gives 1 with a null element, so the caller must test element and not the result.
int CFemEasy3D::AddEleShellQua4Thick(const double* x, const double* y, const double* z, CJsMianGouJian3D* member,
                                     CEleShellQua4Thick*& element) {
    element = nullptr;
    auto made = std::make_unique<CEleShellQua4Thick>();
    for (int k = 0; k < 4; ++k) {
        CFemNode probe(6);
        probe.m_x = x[k];
        probe.m_y = y[k];
        probe.m_z = z[k];
        CFemNode* node = FindNodeInFemTree(&probe);
        if (!node || node->m_nNum < 1 || static_cast<std::size_t>(node->m_nNum) > m_nodes.size()) return 0;
        made->m_nNodeNum[k] = node->m_nNum;
    }
    RotateMinFirst4(made->m_nNodeNum);
    // The nodes are fetched after the rotation so that m_nodes and m_nNodeNum keep the same order.
    for (const int number : made->m_nNodeNum) made->m_nodes.push_back(m_nodes[static_cast<std::size_t>(number - 1)].get());
    made->m_fE = member->m_fE;
    made->m_fMu = member->m_fMju;
    made->m_fUnitWeight = member->m_fGama;
    made->m_fThick = member->m_fThick;
    const int type = member->m_pDomain->m_nDomainType;
    // For other domain types the result direction keeps the value the element was constructed
    // with.
    if (type == 0 || type == 5) Normalised(member->m_fAxisRef, made->m_fResultDir);
    // Needs a domain with at least two nodes.
    UnitBetween(member->m_pDomain->m_cNode[0], member->m_pDomain->m_cNode[1], made->m_fEdgeDir);
    made->m_nOwnerID = member->m_nID;
    made->m_nID = member->m_nID;
    // As with the triangles, the tree decides before the nodes and the member learn of the
    // element, so a refused one can simply be freed.
    if (!m_pEleTree->Insert(made.get(), 0)) return 1;
    if (member->m_fK != 0.0) tell_error(7, "warning: 地基弹性系数K虽赋值，但无法使用，被忽略掉");
    made->m_nNum = static_cast<int>(m_elements.size()) + 1;
    for (CFemNode* node : made->m_nodes) node->m_elements.push_back(made.get());
    member->m_cFemEle.push_back(made.get());
    double zc = 0.0;
    for (const CFemNode* node : made->m_nodes) zc += node->m_z / 4.0;
    double depth = 0.0;
    // Water pressure from the water loads only, as on the triangles.
    const double water = WaterPressure(member, zc, depth);
    if (std::fabs(member->m_fGama) > 1e-5 || depth > 1e-5) {
        auto load = std::make_unique<CShellQua4Thick_MianLoad>();
        load->m_fW = -member->m_fGama * member->m_fThick;
        load->m_fP = water;
        load->m_nCase = 1;
        load->m_nID = 0;
        made->m_loads.push_back(std::move(load));
    }
    // The pointer is taken before the move below, which empties made.
    element = made.get();
    m_elements.push_back(std::move(made));
    return 1;
}

// On domain type 0 the point is tested in space and a point on the edge of a hole counts as
// outside. Type 1 compares areas in the development plane, and other types give 0.
int CFemEasy3D::JudgePointInHole(CJsMianGouJian3D* member, double x, double y, double z, const double* lamda) {
    const int type = member->m_pDomain->m_nDomainType;
    if (type == 0) {
        for (CJsDomain3D* hole : member->m_cHole) {
            // A hole with its own thickness is a region that carries shells, not an opening.
            if (!hole || hole->m_fRegionThick > 0.0) continue;
            int project = 0;
            if (hole->PointInDomain(x, y, z, &project) == 1 && !hole->PointOnEdge(x, y, z)) return 1;
        }
        return 0;
    }
    if (type != 1) return 0;
    // Applies the first two rows of the matrix, which leaves out the coordinate normal to the
    // plane.
    const auto plane = [lamda](const double* v, double* out) {
        for (int k = 0; k < 2; ++k) out[k] = lamda[3 * k] * v[0] + lamda[3 * k + 1] * v[1] + lamda[3 * k + 2] * v[2];
    };
    const double pv[3] = {x, y, z};
    double p[2];
    plane(pv, p);
    for (CJsDomain3D* hole : member->m_cHole) {
        if (!hole || hole->m_cNode.size() < 4) continue;
        // Has to come before the unrolled corner positions are read below.
        GetHoleUnroll(member, hole);
        double q[4][2];
        for (int k = 0; k < 4; ++k) plane(hole->m_cNode[static_cast<std::size_t>(k)]->m_fUnrollPt, q[k]);
        // The product of two adjacent sides is the hole's area only for a rectangle, so the test
        // rests on that shape.
        const double whole = get_dist(q[0][0], q[0][1], q[1][0], q[1][1]) * get_dist(q[1][0], q[1][1], q[2][0], q[2][1]);
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            // Inside the rectangle the triangles from the point to the four sides add up to its
            // area; outside they add up to more. For 4 by 2 the centre gives 2 + 2 + 2 + 2 = 8,
            // while a point 1 beyond the middle of a long side gives 2 + 2 + 6 + 2 = 12.
            const double a = std::fabs(area_tri(p[0], p[1], q[k][0], q[k][1], q[(k + 1) % 4][0], q[(k + 1) % 4][1]));
            if (a < 0.001) return 0;
            sum += a;
        }
        if (std::fabs(whole - sum) < 0.1 * m_pFemData->m_fTol) return 1;
    }
    return 0;
}

// Uses the first three nodes only, also for a quadrilateral, and their order sets the side:
// (0,0,0), (2,0,0), (0,3,0) gives (0,0,1). Nodes on one line give the zero vector.
void CFemEasy3D::GetElementVn(CFemElement* element, double* out) {
    const CFemNode* p0 = element->m_nodes[0];
    const CFemNode* p1 = element->m_nodes[1];
    const CFemNode* p2 = element->m_nodes[2];
    double u[3], v[3];
    const double du[3] = {p1->m_x - p0->m_x, p1->m_y - p0->m_y, p1->m_z - p0->m_z};
    const double dv[3] = {p2->m_x - p0->m_x, p2->m_y - p0->m_y, p2->m_z - p0->m_z};
    Normalised(du, u);
    Normalised(dv, v);
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // The product of two unit vectors has the sine of their angle as its length, so it still needs
    // scaling.
    Normalised(n, out);
}
