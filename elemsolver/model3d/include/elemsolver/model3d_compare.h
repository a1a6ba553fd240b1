#pragma once
// Comparison callbacks over 3D model objects for the search trees (0 equal,
// -1 the key sorts before the item, 1 after), with the tolerance rules of
// the finite-element node comparisons.

#include "calcframe/geo_types.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/tree_compare.h"

#include "elemsolver_export.h"

// The point's coordinates in single precision.
ELEMSOLVER_EXPORT CFPoint GetNodeFPoint(const CJsNode3D* node);
// Equal within 0.01 in x and y; then a retained point (m_bDoubleNode 1)
// before one that is not; then the rule of CompareFemNodeXY.
ELEMSOLVER_EXPORT int CompareFlaggedPointXY(CJsNode3D* key, CJsNode3D* item);
// Plain x, y, z records with the rule of CompareFemNodeXYZ.
ELEMSOLVER_EXPORT int ComparePointXYZ(CTriPointN* key, CTriPointN* item);
// 3D model lines by their point IDs: in order, or as an unordered pair.
ELEMSOLVER_EXPORT int CompareJsLineNodes(CJsLine3D* key, CJsLine3D* item);
ELEMSOLVER_EXPORT int CompareLineNodePair(CJsLine3D* key, CJsLine3D* item);
