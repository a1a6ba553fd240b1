// The model's side of super elements: binding their points to model nodes,
// their stiffness files, the band limit of soil matrices and their symmetric
// assembly into a block of the skyline store.

#include <algorithm>
#include <cmath>
#include <string>

#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/ele_super3d.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/super_stiff_file.h"

// Super elements are recognised by a cast, which gives null for other elements, and the functions
// here turn that into an early return. Assembly runs from sum_symmetri_super through the path
// lookup and the file opening to a double loop that adds stored entries to one block of the
// skyline store. The element carries the shared state: its file path, its open file and its read
// status. SetSuperEleNode works apart from this, on coordinates alone.
CEleSuper3D* AsSuperElement(CFemElement* element) { return dynamic_cast<CEleSuper3D*>(element); }

// Soil elements share one fixed file name and have their path rewritten on each call. Others get a
// numbered name, so m_nSuperNum 3 gives yq_tempsub3.stf, but a path already set on the element is
// kept.
std::string ResolveSuperStiffFile(CFemBase& model, CEleSuper3D& element) {
    const std::string name =
        element.m_nSoil ? std::string(kFemSoilStiffFileName) : "yq_tempsub" + std::to_string(element.m_nSuperNum) + ".stf";
    model.m_strTempFile[2] = name;
    if (element.m_nSoil || element.m_strStiffFile.empty()) element.m_strStiffFile = model.TempFilePath(name);
    return element.m_strStiffFile;
}

int OpenSuperStiffFile(CFemBase& model, CEleSuper3D& element) {
    return element.OpenStiffFile(ResolveSuperStiffFile(model, element), nullptr);
}

// Each point takes the first node in model order that lies within 0.01 on every axis. A node
// serves one point at most, so two coincident points need two nodes.
int CFemBase::SetSuperEleNode(CFemElement* superElement) {
    CEleSuper3D* super = AsSuperElement(superElement);
    if (!super) return 0;
    const std::size_t points = super->m_points.size();
    super->m_nodeNumbers.assign(points, 0);
    std::size_t matched = 0;
    for (const auto& node : m_nodes) {
        if (matched >= points) break;
        for (std::size_t p = 0; p < points; ++p) {
            const CFemNode& point = *super->m_points[p];
            if (super->m_nodeNumbers[p] != 0 || std::fabs(point.m_x - node->m_x) >= 0.01 ||
                std::fabs(point.m_y - node->m_y) >= 0.01 || std::fabs(point.m_z - node->m_z) >= 0.01)
                continue;
            super->m_nodeNumbers[p] = node->m_nNum;
            ++matched;
            break;
        }
    }
    super->m_nodes.clear();
    for (int number : super->m_nodeNumbers) {
        // A point left without a node still has number 0 and fails here, with m_nodes filled only
        // up to it.
        if (number < 1 || number > static_cast<int>(m_nodes.size())) {
            tell_js_msg(201, "CFem3D::SetNodeInElement 时超级单元节点编号超界!");
            return 0;
        }
        super->m_nodes.push_back(m_nodes[static_cast<std::size_t>(number - 1)].get());
    }
    return 1;
}

// The limit stays 0 for anything but a soil element, and the result is 1 either way.
int CFemBase::GetSuperEleBandLimit(CFemElement* superElement, int& limit) {
    limit = 0;
    CEleSuper3D* super = AsSuperElement(superElement);
    if (!super) return 1;
    ResolveSuperStiffFile(*this, *super);
    if (super->m_nSoil) limit = super->m_nBandLimit;
    return 1;
}

int CFemBase::sum_symmetri_super(int block, CFemElement* superElement, int count, int* equations, double* store,
                                 int* bounds, elemsolver::SkylineAddress* addresses, int* columnTops) {
    CEleSuper3D* super = AsSuperElement(superElement);
    if (!super) return 0;
    const int added = super->m_nSoil
                          ? sum_symmetri_super_soil(block, superElement, count, equations, store, bounds, addresses, columnTops)
                          : sum_symmetri_super_up(block, superElement, count, equations, store, bounds, addresses, columnTops);
    // A failed read does not stop the loop, so it shows up only here, when entries may already
    // have been added to the store.
    const bool whole = !super->ReadFailed();
    super->CloseStiffFile();
    return added && whole ? 1 : 0;
}

namespace {

// Adds the element's entries (i, j), i <= j by equation, of the columns of
// block b into the symmetric store.
int AddSuperToBlock(CFemBase& model, CEleSuper3D& super, int block, int count, const int* equations, double* store,
                    const int* bounds, const elemsolver::SkylineAddress* addresses, const int* columnTops) {
    if (!OpenSuperStiffFile(model, super)) return 0;
    const int first = bounds[block - 1] + 1, last = bounds[block];
    const elemsolver::SkylineAddress base = addresses[bounds[block - 1]];
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            const int ei = equations[i], ej = equations[j];
            // For two different equations one of (i, j) and (j, i) is dropped, so the coupling is
            // added once. Freedoms sharing an equation pass in both orders, as the diagonal needs.
            if (ei < 1 || ej < 1 || ei < ej || ei < first || ei > last || ej < columnTops[ei]) continue;
            // With base 10 and addresses[5] = 16, the diagonal of column 5 goes to index 5 and row
            // 3 to index 3.
            store[addresses[ei] + ej - ei - base - 1] += super.get_ee_ij(std::min(i, j) + 1, std::max(i, j) + 1);
        }
    return 1;
}

}  // namespace

// The file is left open for sum_symmetri_super to check and close.
int CFemBase::sum_symmetri_super_up(int block, CFemElement* superElement, int count, int* equations, double* store,
                                    int* bounds, elemsolver::SkylineAddress* addresses, int* columnTops) {
    CEleSuper3D* super = AsSuperElement(superElement);
    return super ? AddSuperToBlock(*this, *super, block, count, equations, store, bounds, addresses, columnTops) : 0;
}

int CFemBase::sum_symmetri_super_soil(int block, CFemElement* superElement, int count, int* equations, double* store,
                                      int* bounds, elemsolver::SkylineAddress* addresses, int* columnTops) {
    return sum_symmetri_super_up(block, superElement, count, equations, store, bounds, addresses, columnTops);
}

int FormGlobalElementStiffness(CFemBase& model, CFemElement& element, double* K, double* work) {
    const int nf = element.GetNumFreedom();
    std::fill_n(K, static_cast<std::size_t>(nf) * nf, 0.0);
    if (CEleSuper3D* super = AsSuperElement(&element)) {
        if (!super->HasOpenFile()) ResolveSuperStiffFile(model, *super);
        return super->GetEleStiff(K);
    }
    element.GetEleStiff(K);
    // Both transformations pass through work, so the first product must be finished before GetEleT
    // refills it.
    if (element.GetEleLamda(work)) mut_matrix_lr_1(K, work, K, work, nf, nf, nf, nf);
    if (model.GetEleT(&element, work)) mut_matrix_lr_1(K, work, K, work, nf, nf, nf, nf);
    return 1;
}
