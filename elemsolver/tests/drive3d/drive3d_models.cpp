/*
 * Builds small 3D calculation models in code and runs the driver's meshing steps on them. The
 * builder appends objects to the model's own lists and ties them together by identifier, so
 * Prepare has to run after the last addition and before code that follows the linked pointers.
 * StartDriver attaches a model to a driver and sets the global key tolerance and mesh direction,
 * and MeshModel goes on from there to numbered nodes and shells. NumberingHolds checks that the
 * node tree and the numbered array agree.
 */
#include "drive3d/drive3d_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "calcframe/random_order.h"
#include "elemsolver/tri_generator.h"

namespace drive3dtest {

// The identifier is the list size before the insertion plus 1, so the first point gets 1. The
// model owns the node, and the returned pointer stays valid while the list grows. No search for an
// equal position is made: two calls with the same coordinates give two points.
CJsNode3D* ModelBuilder::Point(double x, double y, double z) {
    auto p = std::make_unique<CJsNode3D>();
    p->m_nID = static_cast<int>(model.m_cNode.size()) + 1;
    p->m_fx = x;
    p->m_fy = y;
    p->m_fz = z;
    model.m_cNode.push_back(std::move(p));
    return model.m_cNode.back().get();
}

CJsLine3D* ModelBuilder::Straight(CJsNode3D* a, CJsNode3D* b, double divLen) {
    return Through(a, b, 0.0, 0.0, 0.0, 0, divLen);
}

CJsLine3D* ModelBuilder::Through(CJsNode3D* a, CJsNode3D* b, double tx, double ty, double tz, int type,
                                 double divLen) {
    auto l = std::make_unique<CJsLine3D>();
    l->m_nID = static_cast<int>(model.m_cLine.size()) + 1;
    l->m_nNodeID[0] = a->m_nID;
    l->m_nNodeID[1] = b->m_nID;
    l->m_nLineType = type;
    // Only type 1 sets the arc flag. Straight passes type 0, so its zero third point is not marked
    // as part of an arc.
    l->m_bArc = type == 1 ? 1 : 0;
    l->m_fThirdPt[0] = tx;
    l->m_fThirdPt[1] = ty;
    l->m_fThirdPt[2] = tz;
    l->m_fDivLen = divLen;
    model.m_cLine.push_back(std::move(l));
    return model.m_cLine.back().get();
}

CJsDomain3D* ModelBuilder::Domain(int type, const std::vector<CJsLine3D*>& lines) {
    auto d = std::make_unique<CJsDomain3D>();
    d->m_nID = static_cast<int>(model.m_cDomain.size()) + 1;
    d->m_nDomainType = type;
    // The lines are kept as identifiers in the order given, so the caller supplies them in the
    // order around the outline.
    for (const CJsLine3D* l : lines) d->m_cLineID.push_back(l->m_nID);
    model.m_cDomain.push_back(std::move(d));
    return model.m_cDomain.back().get();
}

// Each call makes its own four points and four lines, so two adjoining rectangles share neither.
// The braced list is evaluated from left to right, which gives the lines rising identifiers:
// bottom, right, top, left.
CJsDomain3D* ModelBuilder::Rect(double x, double y, double z, double w, double h, double divLen) {
    CJsNode3D* a = Point(x, y, z);
    CJsNode3D* b = Point(x + w, y, z);
    CJsNode3D* c = Point(x + w, y + h, z);
    CJsNode3D* d = Point(x, y + h, z);
    return Domain(0, {Straight(a, b, divLen), Straight(b, c, divLen), Straight(c, d, divLen), Straight(d, a, divLen)});
}

CJsMianGouJian3D* ModelBuilder::Shell(CJsDomain3D* domain, double thick, double gamma) {
    auto m = std::make_unique<CJsMianGouJian3D>();
    m->m_nID = static_cast<int>(model.m_cMianGJ.size()) + 1;
    m->m_nDomainID = domain->m_nID;
    m->m_fE = 3e10;
    m->m_fMju = 0.2;
    m->m_fThick = thick;
    m->m_fGama = gamma;
    m->m_fAxisRef[0] = 1.0;
    model.m_cMianGJ.push_back(std::move(m));
    return model.m_cMianGJ.back().get();
}

CJsLineGouJian3D* ModelBuilder::Beam(CJsLine3D* line) {
    auto m = std::make_unique<CJsLineGouJian3D>();
    m->m_nID = static_cast<int>(model.m_cLineGJ.size()) + 1;
    m->m_nJsLineID = line->m_nID;
    m->m_fE = 3e10;
    m->m_fG = 1.2e10;
    for (int k = 0; k < 2; ++k) {
        m->m_fA[k] = 0.1;
        m->m_fSec1[k] = m->m_fSec2[k] = m->m_fSec3[k] = 1e-3;
    }
    model.m_cLineGJ.push_back(std::move(m));
    return model.m_cLineGJ.back().get();
}

// The identifier maps come first because the linking looks objects up in them, and the curves are
// completed on linked objects. A failure in linking or in the curves gives 0 without reaching the
// check.
int ModelBuilder::Prepare() {
    model.FormMapIDAndPtr();
    if (model.SetPtrByID() < 1) return 0;
    if (model.CompleteGeometryInfo() < 1) return 0;
    return model.ShuJian(1);
}

// The driver stores only the model's address, so the model must live as long as the driver uses
// it.
void StartDriver(CFemEasy3D& driver, CFemDataEasy3D& model) {
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    // The tolerance is global: the driver started last sets it for all trees in the process.
    G_nNodeKeyTol = driver.m_nNodeKeyTol;
    // The direction sets the axis order of the key comparison, so it has to be fixed before the
    // first node enters a tree.
    driver.GetMeshDirection();
}

int MeshModel(CFemEasy3D& driver, CFemDataEasy3D& model, CFemEasy3D::Generators& generators) {
    StartDriver(driver, model);
    for (const auto& point : model.m_cNode) {
        if (point->m_bDoubleNode) driver.AddRetainCopy(point->m_fx, point->m_fy, point->m_fz);
        CFemNode* node = driver.MakeSharedNode(point->m_fx, point->m_fy, point->m_fz);
        // If two points come out as one node, the flag of the later point is the one that stays.
        if (node) node->m_nFlag = point->m_bDoubleNode;
    }
    std::vector<CFemNode*> division;
    for (const auto& line : model.m_cLine) {
        division.clear();
        driver.AddLineSFemNode3D(line.get(), division);
    }
    generators.clear();
    // Generator k belongs to area member k, virtual members included. The later steps rely on this
    // shared index.
    for (std::size_t k = 0; k < model.m_cMianGJ.size(); ++k) {
        auto generator = std::make_unique<elemsolver::CTriGeneratorRegular>();
        generator->m_fAngleConstraint = 27.0;
        generator->m_nMaxRecursion = 5000;
        generator->m_nAllowSingleCell = model.m_bOneDivAllowed;
        generators.push_back(std::move(generator));
    }
    for (std::size_t k = 0; k < model.m_cMianGJ.size(); ++k) {
        const int result = driver.MeshAreaMember(generators[k].get(), model.m_cMianGJ[k].get());
        if (result < 1) return result;
    }
    if (const int r = driver.AddTriAnglePoint(generators); r < 1) return r;
    driver.AddGanJianPoint();
    // Numbering waits until the area members and the line members have added their nodes. A node
    // added afterwards would be in the tree but not in the numbered array.
    if (const int r = driver.ArrangeFemNode(generators); r < 1) return r;
    // The members in a random order, as the driver's shell stage visits them.
    std::vector<int> order(model.m_cMianGJ.size());
    if (!order.empty()) RandomArray(static_cast<int>(order.size()), order.data());
    for (const int k : order) {
        CJsMianGouJian3D* member = model.m_cMianGJ[static_cast<std::size_t>(k)].get();
        // These members were meshed above and their nodes are numbered, but they get no shell
        // elements.
        if (member->m_bVirtual || member->m_nPlateType == 2) continue;
        if (member->m_bQuadMeshed) driver.AddQuaShellElement(member);
        else driver.MakeMemberShells(generators[static_cast<std::size_t>(k)].get(), member);
    }
    return 1;
}

::testing::AssertionResult NumberingHolds(CFemEasy3D& driver) {
    std::unordered_set<const CFemNode*> inArray;
    for (std::size_t k = 0; k < driver.m_nodes.size(); ++k) {
        // Numbers start at 1 and follow the array: index 0 holds number 1.
        if (driver.m_nodes[k]->m_nNum != static_cast<int>(k) + 1)
            return ::testing::AssertionFailure() << "node at index " << k << " has number " << driver.m_nodes[k]->m_nNum;
        inArray.insert(driver.m_nodes[k].get());
    }
    std::vector<CFemNode*> tree;
    driver.m_pNodeTree->Items(tree);
    for (const CFemNode* node : tree)
        if (!inArray.count(node)) return ::testing::AssertionFailure() << "a tree node is not in the node array";
    // Each tree node is known to be in the array by now, so a difference in size shows array nodes
    // that the tree lacks.
    if (tree.size() != driver.m_nodes.size())
        return ::testing::AssertionFailure() << tree.size() << " tree nodes, " << driver.m_nodes.size() << " in the array";
    return ::testing::AssertionSuccess();
}

}  // namespace drive3dtest
