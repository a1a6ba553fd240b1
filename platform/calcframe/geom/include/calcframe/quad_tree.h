#pragma once
// A loose quadtree over item boxes, with nodes made on demand.

#include <array>
#include <memory>
#include <vector>

#include "calcframe_export.h"

// Depth and loose factor that every octree and quadtree is created with.
struct CYQCADPlatOption {
    int m_nTreeDepth = 10;
    float m_fLooseFactor = 0.2f;
};
CALCFRAME_EXPORT extern CYQCADPlatOption G_cCADPlatOption;

// One node: its loose box (the cell grown by the loose factor on every
// side) and the items stored at it.
struct CYqQuadTreeNode {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    std::vector<void*> items;
    std::array<std::unique_ptr<CYqQuadTreeNode>, 4> children;
    int level = 0;
};

class CALCFRAME_EXPORT CYqQuadTree {
public:
    // Item count kept by the caller; the tree itself does not change it.
    int m_nCount = 0;

    // Starts an empty tree over the box, at most depth levels deep; any
    // earlier content is dropped. An item goes to the deepest cell whose
    // loose box holds its box whole.
    void Create(double x1, double y1, double x2, double y2, int depth, float loose);
    // Stores an item (not owned) with its box; an item outside the tree's
    // box stays at the root. Returns 0 before Create.
    int Insert(void* item, double x1, double y1, double x2, double y2);
    // Replaces nodes by every node holding items whose loose box meets the
    // box (edges included), and the root whenever it holds items, since it
    // also keeps those outside the tree's box. Returns their number.
    int Search(double x1, double y1, double x2, double y2,
               std::vector<const CYqQuadTreeNode*>& nodes) const;

private:
    std::unique_ptr<CYqQuadTreeNode> MakeNode(double cx1, double cy1, double cx2, double cy2,
                                              int level) const;

    std::unique_ptr<CYqQuadTreeNode> root_;
    std::array<double, 4> rootCell_{};  // x1, y1, x2, y2 of the root before growing
    int depth_ = 0;
    float loose_ = 0.0f;
};
