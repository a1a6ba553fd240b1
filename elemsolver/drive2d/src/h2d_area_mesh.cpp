// Area meshing of the horizontal driver: one triangulator run per area
// member (or a structured grid for a lone rectangle), mesh points into
// nodes, the numbering of all nodes, and the plate triangles with their
// self weight and area loads.

#include <calcframe/messages.h>
#include <calcframe/random_order.h>

#include <cmath>

#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_easy_h2d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_tri3_mian_load.h"
#include "elemsolver/plate_tri3_thick_mian_load.h"
#include "elemsolver/tree_compare.h"
#include "elemsolver/tri_generator.h"

namespace {

// A lone rectangle with equal division lengths is meshed as a grid.
bool UsesRegularGrid(CFemDataEasy2D& model, CJsMianGouJian& member) {
    CJsDomain* d = member.m_pDomain;
    if (!d || d->m_cNode.size() != 4 || !member.m_cHole.empty() || model.m_cDomain.size() != 1 ||
        model.m_cNode.size() != 4 || d->m_cLine.size() != 4 || !d->isRect(nullptr))
        return false;
    for (std::size_t k = 1; k < 4; ++k)
        if (std::fabs(d->m_cLine[k]->m_fDivLen - d->m_cLine[0]->m_fDivLen) >= 0.0001) return false;
    return true;
}

// A mesh triangle: the nodes its corners became (null for a corner without
// one) and its centroid.
struct MeshTriangle {
    CFemNode* corners[3];
    double cx, cy;
};

// The triangles of a member's mesh in the mesh's order, which reads the
// generator's arrays in sequence. Each node gets room in its element list
// for the triangles at it.
std::vector<MeshTriangle> MeshTriangles(elemsolver::CTriGeneratorRegular& g, const std::vector<CFemNode*>& nodes) {
    std::vector<MeshTriangle> triangles(static_cast<std::size_t>(g.m_nNumberOfTriangles));
    std::vector<std::size_t> uses(nodes.size(), 0);
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const elemsolver::CTriTri tri = g.gettriangle(static_cast<int>(t));
        const int index[3] = {tri.p1, tri.p2, tri.p3};
        MeshTriangle& out = triangles[t];
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            const elemsolver::CTriPoint p = g.getpoint(index[k]);
            x[k] = p.x, y[k] = p.y;
            const auto at = static_cast<std::size_t>(index[k]);
            out.corners[k] = at < nodes.size() ? nodes[at] : nullptr;
            if (at < nodes.size()) ++uses[at];
        }
        out.cx = (x[0] + x[1] + x[2]) / 3.0, out.cy = (y[0] + y[1] + y[2]) / 3.0;
    }
    for (std::size_t k = 0; k < nodes.size(); ++k)
        if (nodes[k] && uses[k] > 0) nodes[k]->m_elements.reserve(nodes[k]->m_elements.size() + uses[k]);
    return triangles;
}

// Fetches into the cache what making the plate of a triangle reads and
// writes of its nodes.
void Prefetch(const MeshTriangle& t) {
    for (CFemNode* corner : t.corners) {
        if (!corner) continue;
        __builtin_prefetch(&corner->m_nNum);
        __builtin_prefetch(&corner->m_elements, 1);
    }
}

}  // namespace

int CFemEasyH2D::PouFenMianGouJian() {
    const auto areaCount = static_cast<int>(m_pFemData->m_cMianGJ.size());
    if (areaCount < 1 && m_pFemData->m_cLineGJ.empty()) return 0;

    std::vector<std::unique_ptr<elemsolver::CTriGeneratorRegular>> generators;
    for (int i = 0; i < areaCount; ++i) {
        generators.push_back(std::make_unique<elemsolver::CTriGeneratorRegular>());
        generators.back()->m_fAngleConstraint = 27.0;
        generators.back()->m_nMaxRecursion = m_nMeshRecursion;
    }

    for (int i = 0; i < areaCount; ++i) {
        CJsMianGouJian& member = *m_pFemData->m_cMianGJ[static_cast<std::size_t>(i)];
        if (member.m_bVirtual) continue;
        elemsolver::CTriGeneratorRegular& g = *generators[static_cast<std::size_t>(i)];
        int grid = 0;
        if (UsesRegularGrid(*m_pFemData, member)) {
            CJsDomain& d = *member.m_pDomain;
            g.m_fDivLen = d.m_cLine[0]->m_fDivLen;
            g.m_cPoint.clear();
            for (const CJsNode* point : d.m_cNode) g.m_cPoint.push_back({point->m_fx, point->m_fy, 0.0});
            g.m_nNumberOfPoints = 4;
            elemsolver::CRegion region;
            region.m_cPointIndex = {0, 1, 2, 3};
            region.m_nflag = 2;
            g.m_cRegion = {region};
            g.m_nRegions = 1;
            grid = 1;
        } else {
            FormMianPouFenData(&g, &member);
        }
        const int result = g.GenerateMesh(grid);
        // A core failure leaves the member without elements: the model fails.
        if (result == 0 || result == -3333) return -10;
    }

    // Nodes of the meshes, each member's points in a random order (they
    // come out sorted and would unbalance the tree).
    // The node each mesh point became (or met): the node the tree gives
    // for that position from now on.
    std::vector<std::vector<CFemNode*>> meshNodes(static_cast<std::size_t>(areaCount));
    for (int i = 0; i < areaCount; ++i) {
        CJsMianGouJian& member = *m_pFemData->m_cMianGJ[static_cast<std::size_t>(i)];
        elemsolver::CTriGeneratorRegular& g = *generators[static_cast<std::size_t>(i)];
        const int n = member.m_bVirtual ? 0 : g.m_nNumberOfPoints;
        std::vector<int> order(static_cast<std::size_t>(n));
        if (n > 0) RandomArray(n, order.data());
        std::vector<CFemNode*>& nodes = meshNodes[static_cast<std::size_t>(i)];
        nodes.assign(static_cast<std::size_t>(n), nullptr);
        for (int k : order) {
            const elemsolver::CTriPoint p = g.getpoint(k);
            nodes[static_cast<std::size_t>(k)] = m_treeNodes->Insert(p.x, p.y, member.m_nID);
        }
    }
    for (const auto& lineMember : m_pFemData->m_cLineGJ) {
        const CJsLine* line = lineMember->m_pJsLine;
        if (!line) continue;
        for (const CJsNode* end : line->m_pNode)
            if (end)
                m_treeNodes->Insert(static_cast<float>(end->m_fx), static_cast<float>(end->m_fy), lineMember->m_nID);
    }
    if (m_pNodeTree->IsEmpty()) {
        tell_error(7, "出错：无结点生成。 ");
        return 0;
    }
    NumberNodes();

    std::vector<int> memberOrder(static_cast<std::size_t>(areaCount));
    if (areaCount > 0) RandomArray(areaCount, memberOrder.data());
    const int tag = m_pFemData->m_eEleType3;
    const bool plates = tag == CElePlateTri3::kType || tag == CElePlateTri3thick::kType;
    std::vector<std::vector<MeshTriangle>> meshes(static_cast<std::size_t>(areaCount));
    if (plates) {
        std::size_t total = 0;
        for (int m = 0; m < areaCount; ++m) {
            const auto at = static_cast<std::size_t>(m);
            if (m_pFemData->m_cMianGJ[at]->m_bVirtual) continue;
            meshes[at] = MeshTriangles(*generators[at], meshNodes[at]);
            total += meshes[at].size();
        }
        m_elements.reserve(m_elements.size() + total);
    }
    int offset = 0;
    for (int m : memberOrder) {
        CJsMianGouJian& member = *m_pFemData->m_cMianGJ[static_cast<std::size_t>(m)];
        elemsolver::CTriGeneratorRegular& g = *generators[static_cast<std::size_t>(m)];
        member.m_cFemEle.clear();
        const int n = member.m_bVirtual ? 0 : g.m_nNumberOfTriangles;
        std::vector<int> order(static_cast<std::size_t>(n));
        if (n > 0) RandomArray(n, order.data());
        const std::vector<CDomainEdge> outline = member.m_pDomain ? member.m_pDomain->Edges() : std::vector<CDomainEdge>{};
        const std::vector<MeshTriangle>& triangles = meshes[static_cast<std::size_t>(m)];
        if (plates) member.m_cFemEle.reserve(static_cast<std::size_t>(n));
        // The random order leaves every triangle's nodes out of the cache:
        // those of the triangle some steps ahead are fetched early.
        constexpr std::size_t kAhead = 8;
        for (std::size_t step = 0; step < order.size(); ++step) {
            if (!plates) continue;
            if (step + kAhead < order.size()) Prefetch(triangles[static_cast<std::size_t>(order[step + kAhead])]);
            const int t = order[step];
            const MeshTriangle& triangle = triangles[static_cast<std::size_t>(t)];
            const double cx = triangle.cx, cy = triangle.cy;
            if (!member.m_pDomain || !CJsDomain::PointInEdges(outline, cx, cy)) {
                tell_js_msg(7,
                            "注意: 三角单元的形心[%.3f,%.3f]不在构件[id=%d]区域[id=%d]内，可能是由局部荷载超出边界造成的, "
                            "单元将被忽略。",
                            cx, cy, member.m_nID, member.m_pDomain ? member.m_pDomain->m_nID : 0);
                continue;
            }
            CFemElement* made = nullptr;
            if (tag == CElePlateTri3::kType) {
                CElePlateTri3* plate = nullptr;
                MakePlate<CElePlateTri3, CPlateTri3_MianLoad, 3>(triangle.corners, &member, &plate);
                made = plate;
            } else {
                CElePlateTri3thick* plate = nullptr;
                MakePlate<CElePlateTri3thick, CPlateTri3thick_MianLoad, 3>(triangle.corners, &member, &plate);
                made = plate;
            }
            if (made) made->m_nNum = t + offset + 1;
        }
        offset += n;
        AddMianLoad(&member);
    }
    return 1;
}

int CFemEasyH2D::FormMianPouFenData(elemsolver::CTriGenerator* generator, CJsMianGouJian* member) {
    return elemsolver::FormAreaMeshInput(*m_pFemData, *generator, *member,
                                         [&](CJsLine& line, std::vector<CFemNode*>& out) {
                                             return AddLineSFemNode(&line, out);
                                         });
}

template <class Plate, class AreaLoad, int Corners>
int CFemEasyH2D::AddPlate(const double* x, const double* y, CJsMianGouJian* member, Plate** out) {
    if (out) *out = nullptr;
    CFemNode* corners[Corners];
    for (int k = 0; k < Corners; ++k) corners[k] = m_treeNodes->Find(x[k], y[k]);
    return MakePlate<Plate, AreaLoad, Corners>(corners, member, out);
}

template <class Plate, class AreaLoad, int Corners>
int CFemEasyH2D::MakePlate(CFemNode* const* corners, CJsMianGouJian* member, Plate** out) {
    if (out) *out = nullptr;
    int numbers[Corners];
    for (int k = 0; k < Corners; ++k) {
        const CFemNode* node = corners[k];
        if (!node || node->m_nNum < 1 || node->m_nNum > static_cast<int>(m_nodes.size())) return 0;
        numbers[k] = node->m_nNum;
    }
    if constexpr (Corners == 3) {
        RotateMinFirst3(numbers);
    } else {
        RotateMinFirst4(numbers);
    }
    auto plate = std::make_unique<Plate>();
    plate->m_nodes.reserve(Corners);
    for (int k = 0; k < Corners; ++k) {
        plate->m_nNodeNum[k] = numbers[k];
        plate->m_nodes.push_back(m_nodes[static_cast<std::size_t>(numbers[k] - 1)].get());
    }
    plate->m_fE = member->m_fE;
    plate->m_fMu = member->m_fMju;
    plate->m_fT = member->m_fThick;
    if (member->m_fK != 0.0) tell_error(7, "warning: 地基弹性系数K虽赋值，但无法使用，被忽略掉");
    plate->m_nID = member->m_nID;
    if (!m_pEleTree->Insert(plate.get(), 0)) return 1;
    Plate* raw = plate.get();
    if (std::fabs(member->m_fGama) > 1e-5) {
        auto weight = std::make_unique<AreaLoad>();
        weight->m_fQ = -member->m_fGama * member->m_fThick;
        weight->m_nCase = 1;
        weight->m_nID = 0;
        raw->m_loads.push_back(std::move(weight));
    }
    AddElementToModel(std::move(plate), member->m_cFemEle);
    if (out) *out = raw;
    return 1;
}

int CFemEasyH2D::AddElePlateTri3(const double* x, const double* y, CJsMianGouJian* member, CElePlateTri3** out) {
    return AddPlate<CElePlateTri3, CPlateTri3_MianLoad, 3>(x, y, member, out);
}

int CFemEasyH2D::AddElePlateTri3thick(const double* x, const double* y, CJsMianGouJian* member,
                                      CElePlateTri3thick** out) {
    return AddPlate<CElePlateTri3thick, CPlateTri3thick_MianLoad, 3>(x, y, member, out);
}

int CFemEasyH2D::AddElePlateQua4thick(const double* x, const double* y, CJsMianGouJian* member,
                                      CElePlateQua4thick** out) {
    return AddPlate<CElePlateQua4thick, CPlateQua4thick_MianLoad, 4>(x, y, member, out);
}
