// Area meshing of the horizontal driver: one triangulator run per area
// member (or a structured grid for a lone rectangle), mesh points into
// nodes, the numbering of all nodes, and the plate triangles with their
// self weight and area loads.

#include <calcframe/messages.h>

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
    // The rectangle must be the model's only domain and own its only four points. A hole or a
    // further point sends the member to the triangulator instead.
    if (!d || d->m_cNode.size() != 4 || !member.m_cHole.empty() || model.m_cDomain.size() != 1 ||
        model.m_cNode.size() != 4 || d->m_cLine.size() != 4 || !d->isRect(nullptr))
        return false;
    // The caller hands the grid just the division length of the first line, so the other three
    // must agree with it.
    for (std::size_t k = 1; k < 4; ++k)
        if (std::fabs(d->m_cLine[k]->m_fDivLen - d->m_cLine[0]->m_fDivLen) >= 0.0001) return false;
    return true;
}

}  // namespace

// Returns 1 when done, 0 when there is nothing to mesh or the mesh nodes cannot be entered, and
// -10 when a triangulator run fails. A model with line members alone still passes through with an
// empty mesh list, because the nodes its beams refer to are numbered on the way.
int CFemEasyH2D::PouFenMianGouJian() {
    const auto areaCount = static_cast<int>(m_pFemData->m_cMianGJ.size());
    if (areaCount < 1 && m_pFemData->m_cLineGJ.empty()) return 0;

    // One generator is made per area member, virtual ones included, so that position i means the
    // same member in generators and in m_cMianGJ. Dropping the virtual ones would shift every
    // later mesh to the wrong member.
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
        // The grid is described by its four corners as one region with the point indices 0 to 3.
        // All other shapes get their input from FormMianPouFenData, and the flag grid tells
        // GenerateMesh which of the two it has been given.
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

    // These are borrowed pointers: generators keeps ownership and has to outlive the calls below.
    std::vector<elemsolver::CTriGenerator*> meshes;
    for (const auto& g : generators) meshes.push_back(g.get());
    std::vector<std::vector<CFemNode*>> meshNodes;
    if (!elemsolver::InsertMeshNodes(*m_pFemData, *m_treeNodes, m_nodes, meshes, meshNodes)) return 0;

    // The same tag chooses the plate class here and the load class at commit. The two must stay
    // paired, since a plate's self weight is stored as the load class made for its type.
    const int tag = m_pFemData->m_eEleType3;
    elemsolver::MakeMeshElements(
        *m_pFemData, m_elements, *m_pEleTree, meshes, meshNodes,
        tag == CElePlateTri3::kType || tag == CElePlateTri3thick::kType,
        [&](const int* numbers, CJsMianGouJian& member) -> std::unique_ptr<CFemElement> {
            if (tag == CElePlateTri3::kType) return BuildPlate<CElePlateTri3, 3>(numbers, &member);
            return BuildPlate<CElePlateTri3thick, 3>(numbers, &member);
        },
        [&](std::unique_ptr<CFemElement> plate, CJsMianGouJian& member) {
            if (tag == CElePlateTri3::kType) return CommitPlate<CPlateTri3_MianLoad>(std::move(plate), &member, false);
            return CommitPlate<CPlateTri3thick_MianLoad>(std::move(plate), &member, false);
        },
        [&](CJsMianGouJian& member) { AddMianLoad(&member); });
    return 1;
}

// Border lines are divided by the same AddLineSFemNode that serves the beams, so an area and a
// beam sharing a line also share its nodes.
int CFemEasyH2D::FormMianPouFenData(elemsolver::CTriGenerator* generator, CJsMianGouJian* member) {
    return elemsolver::FormAreaMeshInput(*m_pFemData, *generator, *member,
                                         [&](CJsLine& line, std::vector<CFemNode*>& out) {
                                             return AddLineSFemNode(&line, out);
                                         });
}

// The corners are given by position and looked up in the node tree, so their nodes must have been
// entered before. The result pointer is cleared first, which leaves the caller with null when no
// plate comes about.
template <class Plate, class AreaLoad, int Corners>
int CFemEasyH2D::AddPlate(const double* x, const double* y, CJsMianGouJian* member, Plate** out) {
    if (out) *out = nullptr;
    CFemNode* corners[Corners];
    for (int k = 0; k < Corners; ++k) corners[k] = m_treeNodes->Find(x[k], y[k]);
    return MakePlate<Plate, AreaLoad, Corners>(corners, member, out);
}

// BuildPlate makes the plate without touching the model. Joining the model is left to the
// callback, which EnterBuiltElement runs with the plate it was given.
template <class Plate, class AreaLoad, int Corners>
int CFemEasyH2D::MakePlate(CFemNode* const* corners, CJsMianGouJian* member, Plate** out) {
    int numbers[Corners];
    elemsolver::CornerNumbers<Corners>(corners, numbers);
    return elemsolver::EnterBuiltElement(
        *m_pEleTree, BuildPlate<Plate, Corners>(numbers, member),
        [&](std::unique_ptr<Plate> plate) { CommitPlate<AreaLoad>(std::move(plate), member); }, out);
}

// Node numbers count from 1, so number n is found at m_nodes[n - 1]. A number outside 1 to the
// node count gives null before anything is allocated.
template <class Plate, int Corners>
std::unique_ptr<Plate> CFemEasyH2D::BuildPlate(const int* cornerNumbers, CJsMianGouJian* member) {
    int numbers[Corners];
    for (int k = 0; k < Corners; ++k) {
        if (cornerNumbers[k] < 1 || cornerNumbers[k] > static_cast<int>(m_nodes.size())) return nullptr;
        numbers[k] = cornerNumbers[k];
    }
    // Starting from the smallest number gives a plate one form whichever corner it was described
    // from: (7, 3, 5) and (5, 7, 3) both become (3, 5, 7). The turning sense is kept.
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
    // The member's K is not carried over to the plate. The message appears for each plate built,
    // not once per member.
    if (member->m_fK != 0.0) tell_error(7, "warning: 地基弹性系数K虽赋值，但无法使用，被忽略掉");
    plate->m_nID = member->m_nID;
    return plate;
}

// Adds the self weight and then hands the plate to the model. The weight is a load per area,
// negative for a positive m_fGama: 25 with a thickness of 0.2 gives -5. Members with an m_fGama
// near zero get no weight load.
template <class AreaLoad>
CFemElement* CFemEasyH2D::CommitPlate(std::unique_ptr<CFemElement> plate, CJsMianGouJian* member, bool listAtNodes) {
    // Taken before the move, because plate is empty afterwards and the pointer is still needed for
    // the return value.
    CFemElement* raw = plate.get();
    if (std::fabs(member->m_fGama) > 1e-5) {
        auto weight = std::make_unique<AreaLoad>();
        weight->m_fQ = -member->m_fGama * member->m_fThick;
        weight->m_nCase = 1;
        weight->m_nID = 0;
        raw->m_loads.push_back(std::move(weight));
    }
    AddElementToModel(std::move(plate), member->m_cFemEle, listAtNodes);
    return raw;
}

// The three wrappers fix the plate class, the load class that goes with it for the self weight,
// and how many values are read from x and y: three here, four for the quad.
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
