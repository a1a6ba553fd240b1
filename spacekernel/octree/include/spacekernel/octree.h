#pragma once
// A loose octree of untyped item pointers under axis-parallel boxes. Each
// cell is enlarged beyond its octant by the loose factor, and each item is
// stored in the deepest cell that holds its box strictly. The tree owns its
// nodes, never the items.

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CYqOctaBox {
public:
    double xmin = 0.0, ymin = 0.0, zmin = 0.0;
    double xmax = 0.0, ymax = 0.0, zmax = 0.0;

    CYqOctaBox() = default;
    CYqOctaBox(double x0, double y0, double z0, double x1, double y1, double z1)
        : xmin(x0), ymin(y0), zmin(z0), xmax(x1), ymax(y1), zmax(z1) {}
    CYqOctaBox(float x0, float y0, float z0, float x1, float y1, float z1)
        : xmin(x0), ymin(y0), zmin(z0), xmax(x1), ymax(y1), zmax(z1) {}

    void SetBox(double x0, double y0, double z0, double x1, double y1, double z1);
    // 1 when every extent is strictly positive.
    int IsValid() const;
    double Width() const { return xmax - xmin; }
    double Length() const { return ymax - ymin; }
    double Height() const { return zmax - zmin; }
    // Grows each extent by the given amount, half on each side.
    void Inflate(double dx, double dy, double dz);
    // The eight child cells, each (1 + loose) / 2 of this box along every
    // axis, flush with its corner of this box. Child order (x, y, z halves):
    // 0 low low high, 1 low high high, 2 high high high, 3 high low high,
    // 4 low low low, 5 low high low, 6 high high low, 7 high low low.
    void Split(CYqOctaBox out[8], float loose) const;
    // 1 when this box lies strictly inside outer (a shared face gives 0).
    int IsInside(const CYqOctaBox& outer) const;
    // 1 when the closed boxes meet (touching faces count).
    int IsOverlaped(const CYqOctaBox& other) const;
    // The twelve edges as one GL_LINES block in the current OpenGL context.
    void DrawMeGL() const;
};

class CYqOctaNode : public CYqOctaBox {
public:
    CYqOctaNode() = default;
    CYqOctaNode(const CYqOctaNode&) = delete;
    CYqOctaNode& operator=(const CYqOctaNode&) = delete;

    static std::unique_ptr<CYqOctaNode> CreateNode(const CYqOctaBox& box);
    // Creates the eight children from Split(loose); depth is not used.
    void CreateSubNode(float loose, int depth);
    int HasChild() const { return children_[0] != nullptr; }
    int HasData() const { return !items_.empty(); }
    void AddData(void* item) { items_.push_back(item); }
    // Forgets the first entry of the item; false when the node does not hold it.
    bool RemoveData(void* item) {
        const auto at = std::find(items_.begin(), items_.end(), item);
        if (at == items_.end()) return false;
        items_.erase(at);
        return true;
    }
    const std::vector<void*>& GetData() const { return items_; }
    // Child i in child order, or null for a leaf.
    CYqOctaNode* GetChild(int i) const { return children_[static_cast<std::size_t>(i)].get(); }

private:
    std::vector<void*> items_;
    std::array<std::unique_ptr<CYqOctaNode>, 8> children_;
};

class SPACEKERNEL_EXPORT CYqOctaTree {
public:
    // A counter for the tree's owner, which sets and advances it; the tree
    // itself never reads it.
    int m_nItemCount = -1;

    CYqOctaTree() = default;
    CYqOctaTree(const CYqOctaTree&) = delete;
    CYqOctaTree& operator=(const CYqOctaTree&) = delete;
    virtual ~CYqOctaTree();

    // Starts a new empty tree whose root is the given box grown by loose
    // times each extent (centred). Existing nodes are discarded, items not.
    void Create(float xmin, float ymin, float zmin, float xmax, float ymax, float zmax,
                int maxDepth, float loose);
    // Stores the item in the deepest cell (at most maxDepth down) that holds
    // its box strictly, splitting cells on the way; returns that node, or
    // null (item not stored) when the box is not strictly inside the root or
    // there is no root yet.
    CYqOctaNode* Insert(void* item, float xmin, float ymin, float zmin, float xmax, float ymax,
                        float zmax);
    // Appends (without clearing out) every node that holds items and whose
    // cell meets the query box; the caller then looks at their items.
    void Search(float xmin, float ymin, float zmin, float xmax, float ymax, float zmax,
                std::vector<CYqOctaNode*>& out) const;
    CYqOctaNode* GetRootNode() const { return root_.get(); }
    // Appends the cells of all leaves, depth first in child order.
    void GetBox(std::vector<CYqOctaBox>& out) const;
    // Draws every leaf cell's edges in green, restoring the OpenGL state.
    void DrawGL() const;

    int GetMaxDepth() const { return maxDepth_; }
    double GetLooseFactor() const { return loose_; }

private:
    std::unique_ptr<CYqOctaNode> root_;
    int maxDepth_ = 10;
    double loose_ = 0.2;
};
