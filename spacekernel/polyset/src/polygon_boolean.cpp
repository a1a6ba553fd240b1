// The four polygon booleans over the Clipper library.
//
// Coordinates go onto an integer grid of 1e-6 units (scaled by 1e6 and
// rounded). Both operands use the even-odd rule, so contour flags and
// orientation play no part. The solution tree is read depth first: each
// outer contour, then its holes, each followed by the islands inside it.
// Contours of fewer than 3 vertices and rounding slivers, whose mean width
// 2·|area| / perimeter is below two grid units, are dropped, so regions that
// only share a boundary meet in nothing even where a vertex of one lies on
// an edge of the other.

#include <clipper.hpp>

#include <cmath>
#include <exception>
#include <vector>

#include "polygon_boolean.h"
#include "spacekernel/polygon_set.h"

namespace spacekernel {
namespace {

constexpr double kScale = 1e6;
// Largest coordinate whose grid value Clipper accepts.
constexpr double kMaxCoordinate = static_cast<double>(ClipperLib::hiRange) / kScale;
constexpr double kMinSliverWidth = 2.0;  // grid units

bool ToPaths(const CYqPolygonSet& set, ClipperLib::Paths& paths) {
    paths.resize(static_cast<std::size_t>(set.Get_PolygonCount()));
    for (int i = 0; i < set.Get_PolygonCount(); ++i) {
        const int n = set.Get_Polygoni_Vertex_Count(i);
        ClipperLib::Path& path = paths[static_cast<std::size_t>(i)];
        path.reserve(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) {
            double x = 0, y = 0;
            set.Get_Polygoni_Vertexj_XY(i, j, x, y);
            if (!(std::fabs(x) <= kMaxCoordinate && std::fabs(y) <= kMaxCoordinate)) return false;
            path.emplace_back(std::llround(x * kScale), std::llround(y * kScale));
        }
    }
    return true;
}

bool IsSliver(const ClipperLib::Path& path) {
    if (path.size() < 3) return true;
    double perimeter = 0;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const ClipperLib::IntPoint& a = path[k];
        const ClipperLib::IntPoint& b = path[(k + 1) % path.size()];
        perimeter += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
    }
    return 2.0 * std::fabs(ClipperLib::Area(path)) < kMinSliverWidth * perimeter;
}

void AddContour(ClipperLib::Path path, bool hole, CYqPolygonSet& C) {
    // Outer contours counter-clockwise (positive area), holes clockwise.
    if ((ClipperLib::Area(path) > 0) == hole) ClipperLib::ReversePath(path);
    std::vector<double> xs, ys;
    xs.reserve(path.size());
    ys.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) {
        xs.push_back(static_cast<double>(p.X) / kScale);
        ys.push_back(static_cast<double>(p.Y) / kScale);
    }
    C.Add_Polygon(static_cast<int>(path.size()), xs.data(), ys.data(), hole ? 1 : 0);
}

// Depth first; a dropped outer contour takes its holes with it, a dropped
// hole keeps the islands inside it.
void AddNode(const ClipperLib::PolyNode& node, CYqPolygonSet& C) {
    const bool hole = node.IsHole();
    if (IsSliver(node.Contour)) {
        if (!hole) return;
    } else {
        AddContour(node.Contour, hole, C);
    }
    for (const ClipperLib::PolyNode* child : node.Childs) AddNode(*child, C);
}

int ClipSets(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C, ClipperLib::ClipType type) {
    ClipperLib::Paths subject, clip;
    const bool inRange = ToPaths(A, subject) && ToPaths(B, clip);
    // The operands are read before C is cleared: C may be A or B.
    C.Clear_PolygonSet();
    if (!inRange) return 0;
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        if (!clipper.Execute(type, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) return 0;
        for (const ClipperLib::PolyNode* outer : tree.Childs) AddNode(*outer, C);
    } catch (const std::exception&) {
        C.Clear_PolygonSet();
        return 0;
    }
    return 1;
}

}  // namespace

int PolygonBoolean(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C, int op) {
    ClipperLib::ClipType type;
    switch (op) {
        case kPolyDifference: type = ClipperLib::ctDifference; break;
        case kPolyIntersection: type = ClipperLib::ctIntersection; break;
        case kPolyXor: type = ClipperLib::ctXor; break;
        case kPolyUnion: type = ClipperLib::ctUnion; break;
        default: return 0;
    }
    // An empty operand: a copy of A or B, without the clipper.
    if (A.Get_PolygonCount() == 0) {
        C = (op == kPolyIntersection || op == kPolyDifference) ? A : B;
        return 1;
    }
    if (B.Get_PolygonCount() == 0) {
        C = (op == kPolyIntersection) ? B : A;
        return 1;
    }
    return ClipSets(A, B, C, type);
}

}  // namespace spacekernel

int PolyA_InterSect_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C) {
    return spacekernel::PolygonBoolean(A, B, C, spacekernel::kPolyIntersection);
}

int PolyA_Union_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C) {
    return spacekernel::PolygonBoolean(A, B, C, spacekernel::kPolyUnion);
}

int PolyA_Difference_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C) {
    return spacekernel::PolygonBoolean(A, B, C, spacekernel::kPolyDifference);
}

int PolyA_Xor_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C) {
    return spacekernel::PolygonBoolean(A, B, C, spacekernel::kPolyXor);
}
