// Area meshing of the vertical driver: one triangulator run per area
// member, mesh points into nodes, the numbering of all nodes, and the plane
// triangles with their material, self weight and area loads.

#include <calcframe/messages.h>

#include <cmath>
#include <numbers>

#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/fem_easy_v2d.h"
#include "elemsolver/plan_tri3_mian_load.h"
#include "elemsolver/plan_tri3_rot_mian_load.h"
#include "elemsolver/tree_compare.h"
#include "elemsolver/tri_generator.h"

// Works in three stages over all members: run the triangulators, turn the mesh points into
// numbered nodes, then build the triangles. The stages cannot be interleaved, because
// BuildTriangle finds its nodes by their final numbers. A model with line members but no areas
// still goes through to the node stage.
int CFemEasyV2D::PouFenMianGouJian() {
    const auto areaCount = static_cast<int>(m_pFemData->m_cMianGJ.size());
    if (areaCount < 1 && m_pFemData->m_cLineGJ.empty()) return 0;

    // generators owns the triangulators and meshes is a plain view of them for the helpers. Both
    // have one entry per area member in the order of m_cMianGJ.
    std::vector<std::unique_ptr<elemsolver::CTriGenerator>> generators;
    std::vector<elemsolver::CTriGenerator*> meshes;
    for (int i = 0; i < areaCount; ++i) {
        generators.push_back(std::make_unique<elemsolver::CTriGenerator>());
        generators.back()->m_fAngleConstraint = 20.0;
        generators.back()->m_nMaxRecursion = m_nMeshRecursion;
        meshes.push_back(generators.back().get());
    }
    for (int i = 0; i < areaCount; ++i) {
        CJsMianGouJian& member = *m_pFemData->m_cMianGJ[static_cast<std::size_t>(i)];
        // A virtual member is not meshed, but its untouched generator keeps its place so that the
        // indices still match.
        if (member.m_bVirtual) continue;
        elemsolver::CTriGenerator& g = *meshes[static_cast<std::size_t>(i)];
        FormMianPouFenData(&g, &member);
        // A core failure leaves the member without elements: the model fails.
        const int result = g.Generator();
        // One failed member ends the whole stage before any mesh has been handed to
        // InsertMeshNodes.
        if (result == 0 || result == -3333) return -10;
    }

    std::vector<std::vector<CFemNode*>> meshNodes;
    if (!elemsolver::InsertMeshNodes(*m_pFemData, *m_treeNodes, m_nodes, meshes, meshNodes)) return 0;

    // The callbacks below treat each type other than CElePlanTri3 as CElePlanTri3Rot, so they rely
    // on the flag passed here, which is true for these two types only.
    const int tag = m_pFemData->m_eEleType3;
    elemsolver::MakeMeshElements(
        *m_pFemData, m_elements, *m_pEleTree, meshes, meshNodes,
        tag == CElePlanTri3::kType || tag == CElePlanTri3Rot::kType,
        [&](const int* numbers, CJsMianGouJian& member) -> std::unique_ptr<CFemElement> {
            if (tag == CElePlanTri3::kType) return BuildTriangle<CElePlanTri3>(numbers, &member);
            return BuildTriangle<CElePlanTri3Rot>(numbers, &member);
        },
        [&](std::unique_ptr<CFemElement> triangle, CJsMianGouJian& member) {
            // The load class has to fit the triangle class chosen above. The false leaves the
            // listing at the nodes out of this step, unlike for triangles added one by one.
            if (tag == CElePlanTri3::kType)
                return CommitTriangle<CPlanTri3_MianLoad>(std::move(triangle), &member, false);
            return CommitTriangle<CPlanTri3Rot_MianLoad>(std::move(triangle), &member, false);
        },
        [&](CJsMianGouJian& member) { AddMianLoad(&member); });
    return 1;
}

// The helper gets the nodes of a line through AddLineSFemNode, so an area outline is divided by
// this driver's own rules for lines.
int CFemEasyV2D::FormMianPouFenData(elemsolver::CTriGenerator* generator, CJsMianGouJian* member) {
    return elemsolver::FormAreaMeshInput(
        *m_pFemData, *generator, *member,
        [&](CJsLine& line, std::vector<CFemNode*>& out) { return AddLineSFemNode(&line, out); },
        {.meanAreaConstraint = false, .noteRepairs = false});
}

// Clears out first, so the caller never sees an old pointer when the triangle is not made.
template <class Triangle, class AreaLoad>
int CFemEasyV2D::AddTriangle(const double* x, const double* y, CJsMianGouJian* member, Triangle** out) {
    if (out) *out = nullptr;
    CFemNode* corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = m_treeNodes->Find(x[k], y[k]);
    return MakeTriangle<Triangle, AreaLoad>(corners, member, out);
}

// Building and committing are separate so that the element tree can refuse a repeated triangle
// before the model refers to it. The commit uses its default here and lists the triangle at its
// nodes.
template <class Triangle, class AreaLoad>
int CFemEasyV2D::MakeTriangle(CFemNode* const* corners, CJsMianGouJian* member, Triangle** out) {
    int numbers[3];
    elemsolver::CornerNumbers<3>(corners, numbers);
    return elemsolver::EnterBuiltElement(
        *m_pEleTree, BuildTriangle<Triangle>(numbers, member),
        [&](std::unique_ptr<Triangle> triangle) { CommitTriangle<AreaLoad>(std::move(triangle), member); }, out);
}

// Changes nothing in the model: it gives a free triangle, or null when a number is outside 1 to
// the count of nodes.
template <class Triangle>
std::unique_ptr<Triangle> CFemEasyV2D::BuildTriangle(const int* cornerNumbers, CJsMianGouJian* member) {
    int numbers[3];
    for (int k = 0; k < 3; ++k) {
        if (cornerNumbers[k] < 1 || cornerNumbers[k] > static_cast<int>(m_nodes.size())) return nullptr;
        // The numbers are copied because the rotation below reorders them and the caller's array
        // is const.
        numbers[k] = cornerNumbers[k];
    }
    RotateMinFirst3(numbers);
    auto triangle = std::make_unique<Triangle>();
    triangle->m_nodes.reserve(3);
    for (int k = 0; k < 3; ++k) {
        triangle->m_nNodeNum[k] = numbers[k];
        // Plain pointers; the nodes stay owned by m_nodes. Number 1 is index 0.
        triangle->m_nodes.push_back(m_nodes[static_cast<std::size_t>(numbers[k] - 1)].get());
    }
    triangle->m_fE = member->m_fE;
    triangle->m_fMu = member->m_fMju;
    triangle->m_fT = member->m_fThick;
    // The third material value (unit weight) stays 0: the member's self
    // weight goes in as an area load.
    triangle->m_fK = 0.0;
    if (member->m_fK != 0.0) tell_error(7, "warning: 地基弹性系数K虽赋值，但无法使用，被忽略掉");
    triangle->m_nID = member->m_nID;
    return triangle;
}

// Adds the self weight and then hands the triangle to the model. AreaLoad must be the load class
// that belongs to the actual triangle type, since only the base class is visible here.
template <class AreaLoad>
CFemElement* CFemEasyV2D::CommitTriangle(std::unique_ptr<CFemElement> triangle, CJsMianGouJian* member,
                                         bool listAtNodes) {
    CFemElement* raw = triangle.get();
    if (std::fabs(member->m_fGama) > 1e-5) {
        auto weight = std::make_unique<AreaLoad>();
        // Weight per area: m_fGama 25 and thickness 0.2 give 5. The amount is positive for a
        // positive m_fGama, and the angle of 270 degrees, with cosine 0 and sine -1, turns it
        // towards -y.
        weight->m_fQ = member->m_fGama * member->m_fThick;
        weight->m_fTheta = 3 * std::numbers::pi / 2;
        weight->m_nCase = 1;
        weight->m_nID = 0;
        raw->m_loads.push_back(std::move(weight));
    }
    // The ownership goes over here, so the pointer to return was taken at the start.
    elemsolver::AttachElement(m_elements, std::move(triangle), member->m_cFemEle, listAtNodes);
    return raw;
}

// This and the next method only pair a triangle class with its load class; the shared work is in
// AddTriangle.
int CFemEasyV2D::AddElePlanTri3(const double* x, const double* y, CJsMianGouJian* member, CElePlanTri3** out) {
    return AddTriangle<CElePlanTri3, CPlanTri3_MianLoad>(x, y, member, out);
}

int CFemEasyV2D::AddElePlanTri3Rot(const double* x, const double* y, CJsMianGouJian* member, CElePlanTri3Rot** out) {
    return AddTriangle<CElePlanTri3Rot, CPlanTri3Rot_MianLoad>(x, y, member, out);
}
