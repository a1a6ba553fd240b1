// The container: construction, clearing, lookups, transformations and the
// results read back after a calculation.

#include "elemsolver/fem_base.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calcframe/globals.h"
#include "elemsolver/fem_messages.h"
#include "elements_by_block.h"

CFemBase::CFemBase() { WorkFolder().SetWorkPath(G_strWorkPath); }

// Clear is called explicitly so that the elements go before the nodes whatever the order of the
// members. It removes the temporary files only when the flag is 1; otherwise the work folder is
// told to keep them.
CFemBase::~CFemBase() {
    Clear();
    if (m_nDeleteTempFile != 1) WorkFolder().Keep();
}

namespace {

// Deletes a model's objects first to last, as clear() does. A fill leaves
// them scattered in memory, so deleting one after another waits on each
// object, then on its lists: the objects some places ahead are fetched
// meanwhile (the lines of the base class, which its destructor reads), and
// the lists of those nearer.
template <class Object, class Lists>
void DeleteFetchingAhead(std::vector<std::unique_ptr<Object>>& objects, Lists lists) {
    // The lists are found by reading the object, so the object must be fetched first. Object 16 is
    // requested at k = 0, its lists at k = 8, and it is deleted at k = 16.
    constexpr std::size_t kObjectAhead = 16, kListsAhead = 8;
    const std::size_t n = objects.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k + kObjectAhead < n) {
            const char* object = reinterpret_cast<const char*>(objects[k + kObjectAhead].get());
            // sizeof(Object) is the size of the base class, so the extra members of a derived
            // object are not fetched.
            for (std::size_t line = 0; line < sizeof(Object); line += 64) __builtin_prefetch(object + line);
        }
        // Reads the object itself, unlike the prefetch above, so the vector must hold no null
        // pointers.
        if (k + kListsAhead < n) lists(*objects[k + kListsAhead]);
        objects[k].reset();
    }
    objects.clear();
}

}  // namespace

// Empties the model for a new fill. The load case count, the case factors and the number of node
// freedoms are left as they were.
void CFemBase::Clear() {
    m_coordinates.clear();
    // Elements before the nodes they point to.
    DeleteFetchingAhead(m_elements, [](const CFemElement& element) {
        __builtin_prefetch(element.m_nodes.data());
        // Most elements hold one load (the self weight), deleted through
        // its own table.
        if (!element.m_loads.empty()) __builtin_prefetch(element.m_loads.front().get());
    });
    DeleteFetchingAhead(m_nodes, [](const CFemNode& node) {
        __builtin_prefetch(node.m_elements.data());
        __builtin_prefetch(node.m_loads.data());
    });
    m_relations.clear();
    m_boundaryNodes.clear();
    ReleaseWorkArrays();
    m_address.clear();
    m_loads.clear();
    m_savedLoads.clear();
    m_sparseColumns.clear();
    m_appliedFactors.clear();
    if (m_nDeleteTempFile == 1) DeleteTempFile();
    m_nBlockNum = 0;
    m_nEquationNum = 0;
}

// Drops what depends on the numbering and the blocks. Resetting m_blockElements matters most:
// Form_Stiff would otherwise go on using the old lists.
void CFemBase::ReleaseWorkArrays() {
    FreeStore();
    m_storeZeroed = false;
    m_blockBounds.clear();
    m_columnTops.clear();
    m_blockTops.clear();
    m_firstBlocks.clear();
    m_blockElements.reset();
}

void CFemBase::FreeStore() {
    for (auto* buffer : {&m_block, &m_block2, &m_diagonal}) buffer->clear();
}

// The old buffers are released first, so old and new are not held at once. m_nEquationNum must
// already be set, as it gives the size of m_diagonal.
void CFemBase::MakeStore(std::size_t blockDoubles, bool secondBuffer) {
    FreeStore();
    m_block = WorkArray(blockDoubles);
    if (secondBuffer) m_block2 = WorkArray(blockDoubles);
    m_diagonal = WorkArray(static_cast<std::size_t>(m_nEquationNum) + 1);
}

// Factors already set are kept and new cases start at 0: {1.2, 1.4} grown to four cases becomes
// {1.2, 1.4, 0, 0}. A negative count is taken as 0.
void CFemBase::SetLoadCaseNum(int count) {
    m_nLoadCaseNum = std::max(count, 0);
    m_caseFactors.resize(static_cast<std::size_t>(m_nLoadCaseNum), 0.0);
}

// Gives 1 for a null node or one without elements. It relies on the node's own element list, which
// must have been filled before.
int CFemBase::IfGuLiDian(CFemNode* node) { return !node || node->m_elements.empty() ? 1 : 0; }

// Returns the 1-based number of a system with these angles, adding one only if none agrees within
// 1e-7 in all three. An angle of 0.50000001 reuses a system with 0.5, but angles a full turn apart
// count as different.
int CFemBase::AddOneCoordinate(double precession, double nutation, double spin) {
    for (std::size_t k = 0; k < m_coordinates.size(); ++k) {
        const CFemCoordinate& system = *m_coordinates[k];
        if (std::fabs(system.m_fPrecession - precession) < 1e-7 &&
            std::fabs(system.m_fNutation - nutation) < 1e-7 &&
            std::fabs(system.m_fSpin - spin) < 1e-7)
            return static_cast<int>(k) + 1;
    }
    auto system = std::make_unique<CFemCoordinate>();
    system->m_fPrecession = precession;
    system->m_fNutation = nutation;
    system->m_fSpin = spin;
    m_coordinates.push_back(std::move(system));
    return static_cast<int>(m_coordinates.size());
}

// The first relation that has the node as a slave wins, so the order of m_relations matters if
// several do. The node must not be null.
CFemZhuCongGuanXi* CFemBase::GetZhuCongGuanXi(CFemNode* node) {
    for (const auto& relation : m_relations)
        if (relation->HasSlave(node->m_nNum)) return relation.get();
    return nullptr;
}

// Appends to out without clearing it, and the result only tells whether out has entries at the
// end. The caller should pass an empty list.
int CFemBase::GetDianSElement(CFemNode* node, std::vector<CFemElement*>& out) {
    for (const auto& element : m_elements)
        if (element->LinkNode(node) >= 0) out.push_back(element.get());
    return out.empty() ? 0 : 1;
}

int CFemBase::GetNodeR(CFemNode* node, double* out, int n, const int* dofMap) {
    return ::GetNodeR(*node, m_coordinates, out, n, dofMap);
}

int CFemBase::GetNodeQ(CFemNode* node, double* out, int n, const int* dofMap) {
    return ::GetNodeQ(*node, m_nodes, m_relations, out, n, dofMap);
}

int CFemBase::GetNodeT(CFemNode* node, double* out, int n, const int* dofMap) {
    return ::GetNodeT(*node, Lists(), out, n, dofMap);
}

int CFemBase::GetEleT(CFemElement* element, double* out) { return ::GetEleT(*element, Lists(), out); }

// Super elements count here, unlike in the variant below; Form_Load sizes its vectors by this one
// and its matrix by the other.
int CFemBase::Get_Max_EleFreedomNumber() {
    int largest = 0;
    for (const auto& element : m_elements) largest = std::max(largest, element->GetNumFreedom());
    return largest;
}

int CFemBase::Get_Max_EleFreedomNumber_NoSuperEle() {
    int largest = 0;
    for (const auto& element : m_elements)
        if (!element->IsSuperEle()) largest = std::max(largest, element->GetNumFreedom());
    return largest;
}

// Combines the load cases into one displacement per node freedom. It reads m_loads as
// displacements, so the equations must have been solved in place by then.
int CFemBase::Out_Disp(const double* factors) {
    const int n = m_nNodeFreeNum, neq = m_nEquationNum, nc = m_nLoadCaseNum;
    if (n < 1 || n > kFemMaxNodeFreedoms ||
        m_loads.size() != static_cast<std::size_t>(nc) * static_cast<std::size_t>(neq))
        return 0;
    // All equation numbers are checked before anything is changed, so a return of 0 leaves the
    // earlier displacements and factors standing.
    for (const auto& node : m_nodes)
        for (int k = 0; k < n; ++k)
            if (node->m_nEq[k] > neq) return 0;
    // A null pointer selects the model's own case factors; otherwise nc values are read. The copy
    // is kept because GetNodeZhiFanLi needs the same factors later.
    m_appliedFactors = factors ? std::vector<double>(factors, factors + nc) : m_caseFactors;
    std::vector<double> T(static_cast<std::size_t>(n) * n), local(static_cast<std::size_t>(n));
    for (const auto& node : m_nodes) {
        for (int k = 0; k < n; ++k) {
            const int e = node->m_nEq[k];
            double sum = 0.0;
            // A freedom without an equation keeps 0. With 100 equations and factors 1.2 and 1.4,
            // equation 5 gives 1.2 times entry 4 plus 1.4 times entry 104.
            if (e >= 1)
                for (int c = 0; c < nc; ++c)
                    sum += m_appliedFactors[static_cast<std::size_t>(c)] *
                           m_loads[static_cast<std::size_t>(c) * neq + e - 1];
            local[static_cast<std::size_t>(k)] = sum;
        }
        if (GetNodeT(node.get(), T.data(), n, m_nFreedomMap)) {
            for (int i = 0; i < n; ++i) {
                double sum = 0.0;
                for (int j = 0; j < n; ++j) sum += T[static_cast<std::size_t>(i * n + j)] * local[static_cast<std::size_t>(j)];
                node->m_fDisp[i] = sum;
            }
        } else {
            std::copy(local.begin(), local.end(), node->m_fDisp);
        }
    }
    // The elements get the factors the node displacements were summed with, so that both describe
    // the same combination.
    for (const auto& element : m_elements) element->SetCaseFactors(m_appliedFactors.data(), nc);
    return 1;
}

// Support reaction as the sum of the element forces at the node less the factored loads on it.
// Element forces of 10 and 15 and a load of 5 with factor 1.2 give 25 - 6 = 19. Out_Disp must have
// run first, because it sets m_appliedFactors.
int CFemBase::GetNodeZhiFanLi(int nodeNumber, double* out) {
    const int n = std::clamp(m_nNodeFreeNum, 0, kFemMaxNodeFreedoms);
    // Zeroed before the checks, so a caller finds zeros in out after a return of 0.
    std::fill(out, out + n, 0.0);
    if (nodeNumber < 1 || nodeNumber > static_cast<int>(m_nodes.size())) return 0;
    CFemNode* node = m_nodes[static_cast<std::size_t>(nodeNumber - 1)].get();
    if (!node->IsZhiZuo()) return 0;
    double sum[kFemMaxNodeFreedoms] = {};
    for (const auto& element : m_elements) {
        if (element->m_nType == FEM_TYPE_SUPER_ELEMENT) continue;
        const int at = element->LinkNode(node);
        if (at < 0) continue;
        const int m = element->GetNodeFreeNum();
        std::vector<double> forces(static_cast<std::size_t>(element->GetNumFreedom()));
        if (!element->GetJieDianLi(forces.data())) return 0;
        const NodeFreeMap freeMap(*element, m);
        // Freedoms are matched by their global index, since element and model may list them
        // differently. The forces lie node by node: with m = 3, the element's second node (at = 1)
        // has entries 3 to 5.
        for (int p = 0; p < n; ++p)
            for (int k = 0; k < m; ++k)
                if (freeMap[k] == m_nFreedomMap[p])
                    sum[p] += forces[static_cast<std::size_t>(at * m + k)];
    }
    for (const auto& load : node->m_loads) {
        const int c = load->m_nCase;
        if (c < 1 || c > static_cast<int>(m_appliedFactors.size())) return 0;
        for (int p = 0; p < n; ++p) sum[p] -= load->m_fValue[p] * m_appliedFactors[static_cast<std::size_t>(c - 1)];
    }
    double R[kFemMaxNodeFreedoms * kFemMaxNodeFreedoms];
    if (GetNodeR(node, R, n, m_nFreedomMap)) {
        // Indexing R by [j * n + i] multiplies by its transpose. The sum goes to out, which still
        // holds the zeros set at the start.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) out[i] += R[j * n + i] * sum[j];
    } else {
        std::copy(sum, sum + n, out);
    }
    return 1;
}

int CFemBase::Disp_NodeWeiYi() {
    int count = 0;
    for (const auto& node : m_nodes) {
        if (IfGuLiDian(node.get())) continue;
        const double* u = node->m_fDisp;
        // The first column counts printed nodes and is not the node number: if node 2 of 4 is
        // isolated, node 3 is printed as 2.
        tell_js_msg(0, "%d  %14.5e %14.5e %14.5e %14.5e %14.5e %14.5e (%14.5e %14.5e %14.5e)", ++count,
                    u[0], u[1], u[2], u[3], u[4], u[5], node->m_x, node->m_y, node->m_z);
    }
    return 1;
}
