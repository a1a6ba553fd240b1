#pragma once
// The one tolerance of the solid boolean, and small helpers over the
// framework's point and vector types and the octree's float boxes.

#include <vector>

#include <calcframe/geo_types.h>

#include "spacekernel/octree.h"

namespace spacekernel::solidbool {

inline constexpr double kTol = 1e-5;

inline CGeoVector Diff(const CGeoVertex& a, const CGeoVertex& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline CGeoVector AsVector(const CGeoVertex& p) { return {p.x, p.y, p.z}; }

// Stores item in the tree under the box p +- 1e-5; false when the box is not
// strictly inside the tree's root (the item is then not stored).
inline bool InsertAround(CYqOctaTree& tree, void* item, const CGeoVertex& p) {
    return tree.Insert(item, static_cast<float>(p.x - kTol), static_cast<float>(p.y - kTol),
                       static_cast<float>(p.z - kTol), static_cast<float>(p.x + kTol),
                       static_cast<float>(p.y + kTol), static_cast<float>(p.z + kTol)) != nullptr;
}

// The nodes holding items whose cells meet the box p +- 1e-5, in search
// order.
inline std::vector<CYqOctaNode*> SearchAround(const CYqOctaTree& tree, const CGeoVertex& p) {
    std::vector<CYqOctaNode*> nodes;
    tree.Search(static_cast<float>(p.x - kTol), static_cast<float>(p.y - kTol),
                static_cast<float>(p.z - kTol), static_cast<float>(p.x + kTol),
                static_cast<float>(p.y + kTol), static_cast<float>(p.z + kTol), nodes);
    return nodes;
}

// A tree over the box with the platform's depth and loose factor.
std::unique_ptr<CYqOctaTree> MakeIndex(double xmin, double ymin, double zmin, double xmax,
                                       double ymax, double zmax);

}  // namespace spacekernel::solidbool
