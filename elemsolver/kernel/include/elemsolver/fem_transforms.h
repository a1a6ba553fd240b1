#pragma once
// Node and element transformations. A node's equations are written in the
// node's own axes and, for a slave node, through its master's freedoms: an
// element stiffness in global axes enters the system as T^T K T, a load as
// T^T f, and solved values return to global displacements as T u.

#include <memory>
#include <vector>

#include "elemsolver_export.h"

class CFemCoordinate;
class CFemElement;
class CFemNode;
class CFemZhuCongGuanXi;

using FemNodeList = std::vector<std::unique_ptr<CFemNode>>;
using FemCoordinateList = std::vector<std::unique_ptr<CFemCoordinate>>;
using FemRelationList = std::vector<std::unique_ptr<CFemZhuCongGuanXi>>;

// The model lists the transformations look up (node k is nodes[k - 1],
// coordinate system k is coordinates[k - 1]).
struct FemModelLists {
    const FemNodeList& nodes;
    const FemCoordinateList& coordinates;
    const FemRelationList& relations;
};

// n x n rotation of a node with a local coordinate system: out[i][j] =
// lambda[dofMap[j] mod 3][dofMap[i] mod 3] where positions i and j are both
// translations or both rotations, 0 elsewhere. 0 when the node uses global
// axes (or names no existing system).
ELEMSOLVER_EXPORT int GetNodeR(const CFemNode& node, const FemCoordinateList& coordinates, double* out, int n,
             const int* dofMap);

// n x n rigid link of a slave node: identity, with the tied positions (i, j)
// taken from [[I, S], [0, I]], S the cross-product matrix of slave minus
// master. 0 when no relation lists the node as a slave (or nothing was set).
ELEMSOLVER_EXPORT int GetNodeQ(const CFemNode& node, const FemNodeList& nodes, const FemRelationList& relations,
             double* out, int n, const int* dofMap);

// Q * R, Q or R, whichever exist; 0 when neither does.
ELEMSOLVER_EXPORT int GetNodeT(const CFemNode& node, const FemModelLists& lists, double* out, int n,
             const int* dofMap);

// Block diagonal of the nodes' GetNodeT over the element's freedoms, the
// identity elsewhere; 1 when any node has a transformation, 0 otherwise and
// always for a super element.
ELEMSOLVER_EXPORT int GetEleT(CFemElement& element, const FemModelLists& lists, double* out);
