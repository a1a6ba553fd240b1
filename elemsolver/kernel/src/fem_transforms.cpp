/*
 * Builds the matrices that carry the freedoms of a node or an element over inclined node axes and
 * master-slave links. GetNodeR gives the turn of axes, GetNodeQ the link to a master node,
 * GetNodeT their product Q * R or the one that applies, and GetEleT sets the node matrices along
 * the diagonal of an element matrix. Matrices are stored by rows, and dofMap gives the freedom, 0
 * to 5, behind each position. A return of 0 means that no transformation applies.
 */
#include "elemsolver/fem_transforms.h"

#include <algorithm>
#include <vector>

#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/fem_coordinate.h"
#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_zhucong.h"

namespace {

void SetIdentity(double* out, int n) {
    std::fill(out, out + n * n, 0.0);
    for (int i = 0; i < n; ++i) out[i * n + i] = 1.0;
}

bool IsTranslation(int globalDof) { return globalDof < 3; }

}  // namespace

int GetNodeR(const CFemNode& node, const FemCoordinateList& coordinates, double* out, int n,
             const int* dofMap) {
    const int number = node.m_nCoord;
    // Coordinate systems are numbered from 1, so 0 or any number beyond the list gives the node no
    // turn.
    if (number < 1 || number > static_cast<int>(coordinates.size())) return 0;
    const CFemCoordinate& system = *coordinates[number - 1];
    double lambda[9];
    form_euler_lamda(system.m_fPrecession, system.m_fNutation, system.m_fSpin, lambda);
    std::fill(out, out + n * n, 0.0);
    // The entry is lambda transposed, taken within translations or within rotations, with zeros
    // between the two. For dofMap[i] = 4 and dofMap[j] = 3 it is lambda[0 * 3 + 1] = lambda[1].
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (IsTranslation(dofMap[i]) == IsTranslation(dofMap[j]))
                out[i * n + j] = lambda[(dofMap[j] % 3) * 3 + dofMap[i] % 3];
    return 1;
}

int GetNodeQ(const CFemNode& node, const FemNodeList& nodes, const FemRelationList& relations,
             double* out, int n, const int* dofMap) {
    const auto relation =
        std::find_if(relations.begin(), relations.end(),
                     [&](const auto& r) { return r->HasSlave(node.m_nNum); });
    if (relation == relations.end()) return 0;
    const int master = (*relation)->m_nMaster;
    if (master < 1 || master > static_cast<int>(nodes.size())) return 0;
    const CFemNode& m = *nodes[master - 1];
    // With the slave 2 above its master in z, dz = 2, so a master rotation of 0.01 about y moves
    // the slave 0.02 in x through link[0][4].
    const double dx = node.m_x - m.m_x, dy = node.m_y - m.m_y, dz = node.m_z - m.m_z;
    // Slave translation = master translation + master rotation x d.
    const double link[6][6] = {
        {1, 0, 0, 0, dz, -dy}, {0, 1, 0, -dz, 0, dx}, {0, 0, 1, dy, -dx, 0},
        {0, 0, 0, 1, 0, 0},    {0, 0, 0, 0, 1, 0},    {0, 0, 0, 0, 0, 1},
    };
    // Freedoms outside the relation keep their identity rows. bInclude_Freedom is asked by
    // position, while link is read by the freedom in dofMap.
    SetIdentity(out, n);
    bool set = false;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if ((*relation)->bInclude_Freedom(i) && (*relation)->bInclude_Freedom(j)) {
                out[i * n + j] = link[dofMap[i]][dofMap[j]];
                set = true;
            }
    return set ? 1 : 0;
}

namespace {

// A zeroed n x n node matrix, on the stack up to the most freedoms a node
// has (assembly asks for these once per element node).
class NodeMatrix {
public:
    explicit NodeMatrix(int n) : size_(static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) {
        // data() chooses between the two stores by size_, so the heap must have its size before
        // the fill.
        if (size_ > kLocal) heap_.resize(size_);
        std::fill_n(data(), size_, 0.0);
    }
    double* data() { return size_ > kLocal ? heap_.data() : local_; }
    void CopyTo(double* out) { std::copy_n(data(), size_, out); }

private:
    static constexpr std::size_t kLocal = kFemMaxNodeFreedoms * kFemMaxNodeFreedoms;
    std::size_t size_;
    double local_[kLocal];
    std::vector<double> heap_;
};

}  // namespace

int GetNodeT(const CFemNode& node, const FemModelLists& lists, double* out, int n,
             const int* dofMap) {
    NodeMatrix q(n), r(n);
    const bool hasQ = GetNodeQ(node, lists.nodes, lists.relations, q.data(), n, dofMap) != 0;
    const bool hasR = GetNodeR(node, lists.coordinates, r.data(), n, dofMap) != 0;
    if (hasQ && hasR)
        mut_matrix(out, q.data(), r.data(), n, n, n);
    else if (hasQ)
        q.CopyTo(out);
    else if (hasR)
        r.CopyTo(out);
    return hasQ || hasR ? 1 : 0;
}

int GetEleT(CFemElement& element, const FemModelLists& lists, double* out) {
    if (element.IsSuperEle()) return 0;
    const int nf = element.GetNumFreedom();
    const int m = element.GetNodeFreeNum();
    // From here on out is a full matrix even when 0 is returned, and nodes without a matrix of
    // their own keep their identity block.
    SetIdentity(out, nf);
    const NodeFreeMap freeMap(element, m);
    NodeMatrix nodeT(m);
    bool any = false;
    for (std::size_t a = 0; a < element.m_nodes.size(); ++a) {
        if (!GetNodeT(*element.m_nodes[a], lists, nodeT.data(), m, freeMap.data())) continue;
        any = true;
        const int base = static_cast<int>(a) * m;
        // The block of node a starts at row and column a * m: with m = 6 and nf = 12, the second
        // node's first entry goes to out[6 * 12 + 6] = out[78].
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) out[(base + i) * nf + base + j] = nodeT.data()[i * m + j];
    }
    return any ? 1 : 0;
}
