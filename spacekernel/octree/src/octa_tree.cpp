/*
 * Nodes are made only on the way down in Insert: a leaf is split when an item reaches it above the
 * depth limit, and the item then follows the first child that holds it. Search, GetBox and DrawGL
 * walk the resulting nodes from the root without changing them. Create must come first; until then
 * there is no root and each of these does nothing.
 */
#include "spacekernel/octree.h"

#include <glport/immediate.h>
#include <glport/state.h>

std::unique_ptr<CYqOctaNode> CYqOctaNode::CreateNode(const CYqOctaBox& box) {
    auto node = std::make_unique<CYqOctaNode>();
    static_cast<CYqOctaBox&>(*node) = box;
    return node;
}

// Replaces any children already present, along with the items recorded below them, so Insert calls
// it on leaves only.
void CYqOctaNode::CreateSubNode(float loose, int /*depth*/) {
    CYqOctaBox cells[8];
    Split(cells, loose);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i] = CreateNode(cells[i]);
}

CYqOctaTree::~CYqOctaTree() = default;

void CYqOctaTree::Create(float xmin, float ymin, float zmin, float xmax, float ymax, float zmax,
                         int maxDepth, float loose) {
    maxDepth_ = maxDepth;
    loose_ = loose;
    CYqOctaBox box(xmin, ymin, zmin, xmax, ymax, zmax);
    // The three amounts are computed before Inflate changes the box: 0..10 with loose 0.2 grows by
    // 2 and becomes -1..11.
    box.Inflate(loose_ * box.Width(), loose_ * box.Length(), loose_ * box.Height());
    root_ = CYqOctaNode::CreateNode(box);
}

CYqOctaNode* CYqOctaTree::Insert(void* item, float xmin, float ymin, float zmin, float xmax,
                                 float ymax, float zmax) {
    const CYqOctaBox box(xmin, ymin, zmin, xmax, ymax, zmax);
    CYqOctaNode* node = root_.get();
    if (node == nullptr || !box.IsInside(*node)) return nullptr;
    for (int depth = 0;; ++depth) {
        if (depth >= maxDepth_) break;
        // The split comes before it is known whether a child fits, so an item that stays here can
        // still leave eight empty leaves.
        if (!node->HasChild()) node->CreateSubNode(static_cast<float>(loose_), depth);
        CYqOctaNode* next = nullptr;
        // Cells overlap, so several may hold the item; the first in child order wins. This keeps
        // each insertion in one node, and Search does not meet it twice.
        for (int i = 0; i < 8 && next == nullptr; ++i) {
            if (box.IsInside(*node->GetChild(i))) next = node->GetChild(i);
        }
        if (next == nullptr) break;
        node = next;
    }
    node->AddData(item);
    return node;
}

namespace {

void SearchNode(CYqOctaNode* node, const CYqOctaBox& query, std::vector<CYqOctaNode*>& out) {
    // Whatever is stored below was strictly inside this cell on its way down, so a query that
    // misses the cell misses all of it.
    if (!node->IsOverlaped(query)) return;
    if (node->HasData()) out.push_back(node);
    if (!node->HasChild()) return;
    for (int i = 0; i < 8; ++i) SearchNode(node->GetChild(i), query, out);
}

void CollectLeaves(const CYqOctaNode* node, std::vector<CYqOctaBox>& out) {
    if (!node->HasChild()) {
        // Copies only the box part of the node, not its items or children.
        out.push_back(*node);
        return;
    }
    for (int i = 0; i < 8; ++i) CollectLeaves(node->GetChild(i), out);
}

}  // namespace

void CYqOctaTree::Search(float xmin, float ymin, float zmin, float xmax, float ymax, float zmax,
                         std::vector<CYqOctaNode*>& out) const {
    if (root_ == nullptr) return;
    SearchNode(root_.get(), CYqOctaBox(xmin, ymin, zmin, xmax, ymax, zmax), out);
}

void CYqOctaTree::GetBox(std::vector<CYqOctaBox>& out) const {
    if (root_ != nullptr) CollectLeaves(root_.get(), out);
}

void CYqOctaTree::DrawGL() const {
    if (root_ == nullptr) return;
    // Current, point, line, lighting, enable and colour-buffer attributes.
    constexpr GLbitfield kSavedAttributes = 0x6047;
    glport::PushAttrib(kSavedAttributes);
    glport::Disable(GL_LIGHTING);
    glport::Disable(GL_TEXTURE_2D);
    glport::Enable(GL_POINT_SMOOTH);
    glport::Color3f(0.0f, 1.0f, 0.0f);
    std::vector<CYqOctaBox> leaves;
    GetBox(leaves);
    for (const CYqOctaBox& cell : leaves) cell.DrawMeGL();
    glport::PopAttrib();
}
