/*
 * Keeps a 3D document's member container, per-type index, optional octree and vertex arrays in
 * step, and draws the document. Adds, deletes, undo and redo all change the container and pass
 * each affected member through OnAddGouJian or OnDelGouJian, which update the index and the
 * octree. The octree exists only after CreateOctaTree, which sizes it from m_Extent, so the extent
 * has to be set or computed first. Rendering refills the vertex arrays from the members on every
 * pass and then draws them by primitive group, while selection drawing calls each member directly.
 */
#include "spacekernel/cad_database.h"

#include <algorithm>

#include <calcframe/numerics/vector_helpers.h>
#include <calcframe/quad_tree.h>
#include <glport/arrays.h>
#include <glport/state.h>
#include <ui/window.h>

#include "spacekernel/gou_jian3d.h"
#include "spacekernel/octree.h"
#include "spacekernel/view_port.h"

namespace {

constexpr int kByte1Max = 239;
constexpr int kByte4Max = 5;
constexpr int kRunVertices = 21;     // groups 2 and 3 hold runs of this many vertices
constexpr int kTriangleVertices = 3; // group 6 holds runs of one triangle

// Only status 5 is passed on as an argument; selection (status 1) is left to the member, which can
// read its own status while drawing.
int HighlightArgument(const CGouJian3D* member) { return member->m_byteStatus == 5 ? 1 : 0; }

}  // namespace

CYqCADDataBase::CYqCADDataBase() = default;

// The octree stores plain member pointers, so it goes first, while the container and its members
// still exist.
CYqCADDataBase::~CYqCADDataBase() {
    m_pOctaTree.reset();
    ClearAry();
}

// Unites the extents the members already store and does not recompute them, so a moved member
// needs its own CalExtent first. Hidden members count too. An empty document gets a
// default-constructed box.
void CYqCADDataBase::CalExtent() {
    bool first = true;
    CYqBox3D box;
    for (const CGouJian3D* m : m_Contain) {
        const CYqBox3D& e = m->m_Extent;
        // The first member's box seeds the sweep; starting from the default box would pull that
        // box's own coordinates into the result.
        if (first) {
            box = e;
            first = false;
            continue;
        }
        box.xmin = std::min(box.xmin, e.xmin);
        box.ymin = std::min(box.ymin, e.ymin);
        box.zmin = std::min(box.zmin, e.zmin);
        box.xmax = std::max(box.xmax, e.xmax);
        box.ymax = std::max(box.ymax, e.ymax);
        box.zmax = std::max(box.zmax, e.zmax);
    }
    m_Extent = box;
}

int CYqCADDataBase::IsVisible(CGouJian3D* member) { return member->m_byteStatus != 2; }
CGouJian3D* CYqCADDataBase::FindGouJian(std::uint32_t id) { return m_Contain.FindGouJian(id); }
std::uint32_t CYqCADDataBase::GetNextID(std::uint8_t type) { return m_Contain.GetNextID(type); }

// Start is not called between members, so the recorded deletes of one list share a single undo
// step.
int CYqCADDataBase::DeleteGouJian(MemberList& members) {
    for (CGouJian3D* m : members) DeleteGouJian(m);
    return 1;
}

int CYqCADDataBase::DeleteGouJian(CGouJian3D* member) {
    // The index and octree let go of the member before the container does, because afterwards it
    // belongs to an undo entry or to the caller.
    OnDelGouJian(member);
    m_Contain.DeleteGouJian(member);
    m_bModified = 1;
    if (m_pViewPort) m_pViewPort->InvalidateViewPort();
    return 1;
}

int CYqCADDataBase::AddGouJian(MemberList& members) {
    for (CGouJian3D* m : members) AddGouJian(m);
    return 1;
}

int CYqCADDataBase::AddGouJian(CGouJian3D* member) {
    // The container takes ownership before the member is indexed and computed.
    m_Contain.AddGoujian(member);
    OnAddGouJian(member);
    m_bModified = 1;
    if (m_pViewPort) m_pViewPort->InvalidateViewPort();
    return 1;
}

void CYqCADDataBase::Undo(ui::Window* window) {
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    // The container has already put members in or taken them out when this returns, so BeforeUndo
    // sees the changed container but an index and octree not yet updated.
    m_Contain.Undo(window, changed, ops);
    BeforeUndo(changed);
    std::size_t i = 0;
    for (CGouJian3D* m : changed) {
        // ops runs parallel to changed and tells what happened now, not what was first recorded:
        // undoing an add reports OPER_DELETE, so the member leaves the index.
        if (ops[i++] == OPER_DELETE)
            OnDelGouJian(m);
        else
            OnAddGouJian(m);
    }
    AfterUndo(changed);
    MergeViewPortObjects(changed, ops);
    m_bModified = 1;
    if (window) window->Invalidate();
}

void CYqCADDataBase::Redo(ui::Window* window) {
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    m_Contain.Redo(window, changed, ops);
    BeforeRedo(changed);
    std::size_t i = 0;
    // Entries arrive in their recorded order here, whereas Undo reports the last one first; the
    // index follows the same order.
    for (CGouJian3D* m : changed) {
        if (ops[i++] == OPER_DELETE)
            OnDelGouJian(m);
        else
            OnAddGouJian(m);
    }
    AfterRedo(changed);
    MergeViewPortObjects(changed, ops);
    m_bModified = 1;
    if (window) window->Invalidate();
}

void CYqCADDataBase::BeforeUndo(MemberList&) {}
void CYqCADDataBase::AfterUndo(MemberList&) {}
void CYqCADDataBase::BeforeRedo(MemberList&) {}
void CYqCADDataBase::AfterRedo(MemberList&) {}

void CYqCADDataBase::OnAddGouJian(CGouJian3D* member) {
    // The key is the member's current id, type byte included, so the id must not change while the
    // member is held, or OnDelGouJian would miss this entry.
    m_mapGouJianByType[member->get_Gjlx()][member->m_dwGouJianID] = member;
    // A member that returns through undo or redo with the flag still set is not recomputed; for a
    // triangle, another run would append it to its corners' link lists again.
    if (member->m_bParamsCalculated == 0) {
        // Set first: a member whose references are not resolved yet clears
        // it again in OnCalcParameters, so a later add computes it.
        member->m_bParamsCalculated = 1;
        member->OnCalcParameters();
        // The extent has to be ready before the octree insertion below, which places the member by
        // m_Extent.
        member->CalExtent();
    }
    if (m_pOctaTree) {
        InsertIntoOctree(member);
        ++m_pOctaTree->m_nItemCount;
    }
}

void CYqCADDataBase::OnDelGouJian(CGouJian3D* member) {
    member->OnDestroy();
    m_mapGouJianByType[member->get_Gjlx()].erase(member->m_dwGouJianID);
    if (m_pOctaTree && m_octreeNodes.count(member)) {
        RemoveFromOctree(member);
        --m_pOctaTree->m_nItemCount;
    }
}

void CYqCADDataBase::InsertIntoOctree(CGouJian3D* member) {
    RemoveFromOctree(member);  // never stored twice
    const CYqBox3D& e = member->m_Extent;
    CYqOctaNode* node = m_pOctaTree->Insert(member, float(e.xmin), float(e.ymin), float(e.zmin), float(e.xmax),
                                            float(e.ymax), float(e.zmax));
    // Remembering the node lets removal go straight to it, even if the member's extent has changed
    // since. Without a node nothing is recorded, and a later removal does nothing.
    if (node) m_octreeNodes[member] = node;
}

void CYqCADDataBase::RemoveFromOctree(CGouJian3D* member) {
    const auto found = m_octreeNodes.find(member);
    if (found == m_octreeNodes.end()) return;
    // RemoveData comes before the erase, which invalidates the iterator that supplies the node.
    found->second->RemoveData(member);
    m_octreeNodes.erase(found);
}

void CYqCADDataBase::EmbraceNewGouJian(CGouJian3D*) {}
void CYqCADDataBase::MergeViewPortObjects(MemberList&, std::vector<OPER_TYPE>&) {}
void CYqCADDataBase::RemoveGjFromViewPortObjects(CGouJian3D*) {}
void CYqCADDataBase::Start() { m_Contain.Start(); }
void CYqCADDataBase::UndoInit() { m_Contain.UndoInit(); }
int CYqCADDataBase::CanUndo() { return m_Contain.CanUndo(); }
int CYqCADDataBase::CanRedo() { return m_Contain.CanRedo(); }

void CYqCADDataBase::DrawSelect() {
    for (CGouJian3D* m : m_Contain)
        if (m->m_byteStatus == 1) m->DrawGL_RoundBox();
}

void CYqCADDataBase::InitMe() {
    m_Contain.DestroyData();
    m_pOctaTree.reset();
    m_octreeNodes.clear();
    // The destroyed members leave the type index too.
    for (auto& map : m_mapGouJianByType) map.clear();
}

void CYqCADDataBase::CreateOctaTree() {
    // Has to precede the new tree: replacing the old one destroys its nodes, and InsertIntoOctree
    // first removes the member through any node still recorded here.
    m_octreeNodes.clear();
    m_pOctaTree = std::make_unique<CYqOctaTree>();
    const CYqBox3D& e = m_Extent;
    m_pOctaTree->Create(float(e.xmin), float(e.ymin), float(e.zmin), float(e.xmax), float(e.ymax), float(e.zmax),
                        G_cCADPlatOption.m_nTreeDepth, G_cCADPlatOption.m_fLooseFactor);
    for (CGouJian3D* m : m_Contain) InsertIntoOctree(m);
    m_pOctaTree->m_nItemCount = static_cast<int>(m_Contain.size());
}

// Gives each point the normalized sum of its linked triangles' normals, each link counting equally
// whatever the triangle's area. Normals (0, 0, 1) and (1, 0, 0) sum to (1, 0, 1), length about
// 1.414, giving about (0.707, 0, 0.707).
void CYqCADDataBase::CalPointNormal() {
    for (auto& [id, member] : m_mapGouJianByType[1]) {
        auto* point = dynamic_cast<CGjPoint3D*>(member);
        if (!point) continue;
        double sum[3] = {0.0, 0.0, 0.0};
        for (CGouJian3D* linked : point->m_aLinkedGouJian) {
            const auto* tri = dynamic_cast<const CGjTri3D*>(linked);
            if (!tri) continue;
            for (int k = 0; k < 3; ++k) sum[k] += tri->m_dNormal[k];
        }
        const double length = vector_len(sum);
        // Without linked triangles, or when their normals cancel out, the length is 0 and the
        // normal becomes (0, 0, 0) instead of a division by zero.
        for (int k = 0; k < 3; ++k) point->m_dNormal[k] = length > 0.0 ? sum[k] / length : 0.0;
    }
}

void CYqCADDataBase::SetExtent(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax) {
    m_Extent = CYqBox3D(xmin, ymin, zmin, xmax, ymax, zmax);
}

void CYqCADDataBase::GetExtent(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax,
                               double& zmax) const {
    xmin = m_Extent.xmin;
    ymin = m_Extent.ymin;
    zmin = m_Extent.zmin;
    xmax = m_Extent.xmax;
    ymax = m_Extent.ymax;
    zmax = m_Extent.zmax;
}

// Bytes 1 and 4 are capped and the others copied as they are; a byte 1 of 250 is stored as 239.
void CYqCADDataBase::SetSceneSetups(const SCENE_SETUPS& s) {
    m_SceneSetups.bytes[0] = s.bytes[0];
    m_SceneSetups.bytes[1] = static_cast<std::uint8_t>(std::min<int>(s.bytes[1], kByte1Max));
    m_SceneSetups.bytes[2] = s.bytes[2];
    m_SceneSetups.bytes[3] = s.bytes[3];
    m_SceneSetups.bytes[4] = static_cast<std::uint8_t>(std::min<int>(s.bytes[4], kByte4Max));
}

void CYqCADDataBase::GetSceneSetups(SCENE_SETUPS& s) const { s = m_SceneSetups; }

// Collects everything stored in the nodes the search returns, without testing each member's own
// extent against the box. Without an octree, out is left as it was.
void CYqCADDataBase::GetInterBox(const CYqBox3D& box, MemberList& out) {
    if (!m_pOctaTree) return;
    std::vector<CYqOctaNode*> nodes;
    m_pOctaTree->Search(float(box.xmin), float(box.ymin), float(box.zmin), float(box.xmax), float(box.ymax),
                        float(box.zmax), nodes);
    out.clear();
    for (const CYqOctaNode* node : nodes)
        for (void* item : node->GetData()) out.push_back(static_cast<CGouJian3D*>(item));
}

void CYqCADDataBase::DrawGL(unsigned mode) {
    // Members draw one by one here because each loads its own selection name, which the shared
    // arrays could not carry.
    if (mode == GL_SELECT) {
        for (CGouJian3D* m : m_Contain) m->DrawGL(GL_SELECT, 0, HighlightArgument(m));
        return;
    }
    if (mode != GL_RENDER) return;
    FormDingDianArray();
    struct Group {
        int index;
        GLenum layout;
        int floatsPerVertex;
        GLenum primitive;
        int run;  // 0: all vertices at once
    };
    static constexpr Group kGroups[] = {
        {0, GL_C3F_V3F, 6, GL_POINTS, 0},          {1, GL_C3F_V3F, 6, GL_LINES, 0},
        {2, GL_C3F_V3F, 6, GL_LINE_STRIP, kRunVertices}, {3, GL_C3F_V3F, 6, GL_LINE_LOOP, kRunVertices},
        {5, GL_C3F_V3F, 6, GL_LINES, 0},           {6, GL_C4F_N3F_V3F, 10, GL_TRIANGLE_STRIP, kTriangleVertices},
    };
    for (int bucket = 0; bucket < kBuckets; ++bucket) {
        // Array drawing with colours leaves the current colour undefined, so it is saved along
        // with the other state and restored after each bucket.
        glport::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
        for (const Group& g : kGroups) {
            const std::vector<float>& data = m_aVertexArray[g.index][bucket];
            if (data.empty()) continue;
            // In group 2, 252 floats at 6 per vertex give 42 vertices, drawn as two strips
            // starting at 0 and 21.
            const int n = static_cast<int>(data.size()) / g.floatsPerVertex;
            glport::InterleavedArrays(g.layout, 0, data.data());
            if (g.run == 0) {
                glport::DrawArrays(g.primitive, 0, n);
            } else {
                // Every call draws a full run, so the vertex count must be a multiple of g.run.
                // Separate calls keep neighbouring strips, loops and triangles from joining.
                for (int k = 0; k < n; k += g.run) glport::DrawArrays(g.primitive, k, g.run);
            }
        }
        glport::PopAttrib();
    }
}

// Members that use vertex arrays append to them; the others draw at once, so their output precedes
// the arrays'.
void CYqCADDataBase::FormDingDianArray() {
    ClearAry();
    for (CGouJian3D* m : m_Contain) {
        if (m->m_bUseVertexArray)
            m->FormDingDianAry();
        else
            m->DrawGL(GL_RENDER, 0, HighlightArgument(m));
    }
}

void CYqCADDataBase::ClearAry() {
    // Swapping with an empty vector also releases the memory, which clear() would keep as
    // capacity.
    for (auto& group : m_aVertexArray)
        for (auto& bucket : group) std::vector<float>().swap(bucket);
}
