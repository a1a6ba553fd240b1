/*
 * Stores item pointers in a loose quadtree, where each node covers its cell plus a margin. Create
 * must come first, since Insert and Search return 0 without a root. Insert walks down to the
 * deepest node that holds the item's box, making children as needed. Search hands back non-empty
 * nodes, not items, so a caller must still test the items themselves.
 */
#include "calcframe/quad_tree.h"

#include <algorithm>

CYQCADPlatOption G_cCADPlatOption;

namespace {

struct Box {
    double x1, y1, x2, y2;
};

bool Holds(const CYqQuadTreeNode& n, const Box& b) {
    return b.x1 >= n.x1 && b.x2 <= n.x2 && b.y1 >= n.y1 && b.y2 <= n.y2;
}

// Boxes that only touch count as meeting.
bool Meets(const CYqQuadTreeNode& n, const Box& b) {
    return b.x1 <= n.x2 && b.x2 >= n.x1 && b.y1 <= n.y2 && b.y2 >= n.y1;
}

// Quadrant k of a cell: bit 0 the right half, bit 1 the upper half.
Box Quadrant(const Box& cell, int k) {
    const double mx = (cell.x1 + cell.x2) / 2.0, my = (cell.y1 + cell.y2) / 2.0;
    return {(k & 1) ? mx : cell.x1, (k & 2) ? my : cell.y1, (k & 1) ? cell.x2 : mx,
            (k & 2) ? cell.y2 : my};
}

void Collect(const CYqQuadTreeNode& n, const Box& b, std::vector<const CYqQuadTreeNode*>& out) {
    if (!n.items.empty()) out.push_back(&n);
    for (const auto& child : n.children)
        if (child && Meets(*child, b)) Collect(*child, b, out);
}

}  // namespace

// Widens the cell by loose_ times its size on each side: 0 to 8 with a looseness of 0.25 becomes
// -2 to 10.
std::unique_ptr<CYqQuadTreeNode> CYqQuadTree::MakeNode(double cx1, double cy1, double cx2,
                                                       double cy2, int level) const {
    auto node = std::make_unique<CYqQuadTreeNode>();
    const double gx = (cx2 - cx1) * loose_, gy = (cy2 - cy1) * loose_;
    node->x1 = cx1 - gx;
    node->y1 = cy1 - gy;
    node->x2 = cx2 + gx;
    node->y2 = cy2 + gy;
    node->level = level;
    return node;
}

void CYqQuadTree::Create(double x1, double y1, double x2, double y2, int depth, float loose) {
    // A depth of 1 means the root alone.
    depth_ = std::max(depth, 1);
    loose_ = std::max(loose, 0.0f);
    rootCell_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // Replacing the root discards any earlier tree.
    root_ = MakeNode(rootCell_[0], rootCell_[1], rootCell_[2], rootCell_[3], 0);
}

int CYqQuadTree::Insert(void* item, double x1, double y1, double x2, double y2) {
    if (!root_) return 0;
    const Box box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    CYqQuadTreeNode* node = root_.get();
    // The exact cell is tracked apart from the node, whose bounds include the margin and would
    // give wrong midlines.
    Box cell{rootCell_[0], rootCell_[1], rootCell_[2], rootCell_[3]};
    // Levels run from 0 to depth_ - 1. A box the root cannot hold skips the loop and stays at the
    // root.
    while (node->level + 1 < depth_ && Holds(*node, box)) {
        // The quadrant of the box's centre is the only child that can hold it.
        const double mx = (cell.x1 + cell.x2) / 2.0, my = (cell.y1 + cell.y2) / 2.0;
        const int k =
            ((box.x1 + box.x2) / 2.0 >= mx ? 1 : 0) | ((box.y1 + box.y2) / 2.0 >= my ? 2 : 0);
        const Box sub = Quadrant(cell, k);
        std::unique_ptr<CYqQuadTreeNode>& child = node->children[static_cast<std::size_t>(k)];
        if (!child) {
            auto made = MakeNode(sub.x1, sub.y1, sub.x2, sub.y2, node->level + 1);
            // Checked before attaching, so a box that does not fit leaves no empty child behind.
            if (!Holds(*made, box)) break;
            child = std::move(made);
        } else if (!Holds(*child, box)) {
            break;
        }
        node = child.get();
        cell = sub;
    }
    node->items.push_back(item);
    return 1;
}

// Corners may come in any order, and earlier contents of nodes are dropped.
int CYqQuadTree::Search(double x1, double y1, double x2, double y2,
                        std::vector<const CYqQuadTreeNode*>& nodes) const {
    nodes.clear();
    if (!root_) return 0;
    const Box box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // The root is always searched: it also keeps the items outside the tree's box.
    Collect(*root_, box, nodes);
    return static_cast<int>(nodes.size());
}
