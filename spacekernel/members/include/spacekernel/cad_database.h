#pragma once
// CYqCADDataBase: the document behind the 3D view. It owns the member
// container (and through it every member), an index of the members per
// type byte, an octree of their extents and 7 groups x 256 buckets of
// packed vertex arrays that members may fill to be drawn in bulk. Adding,
// deleting, undoing and redoing through it keep the index, the octree and
// the members' derived values current; hosts derive from it and override
// the hooks.

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "spacekernel/box3d.h"
#include "spacekernel/undo_contain.h"
#include "spacekernel_export.h"

class CGouJian3D;
class CYqOctaNode;
class CYqOctaTree;
class IViewPort;

namespace ui {
class Window;
}

// View settings the document keeps for the view and the host: byte 1 at
// most 239 (8 at first), byte 4 at most 5 (the view's snapping step).
struct SCENE_SETUPS {
    std::uint8_t bytes[5] = {0, 8, 0, 0, 0};
};

class SPACEKERNEL_EXPORT CYqCADDataBase {
public:
    using MemberList = std::list<CGouJian3D*>;
    // Packed vertex groups: 0-5 hold GL_C3F_V3F vertices, 6 GL_C4F_N3F_V3F.
    static constexpr int kVertexGroups = 7;
    static constexpr int kBuckets = 256;

    CObject3DUndoContain m_Contain;
    std::array<std::array<std::vector<float>, kBuckets>, kVertexGroups> m_aVertexArray;
    CYqBox3D m_Extent;
    std::unique_ptr<CYqOctaTree> m_pOctaTree;
    SCENE_SETUPS m_SceneSetups;
    IViewPort* m_pViewPort = nullptr;  // not owned
    int m_bModified = 0;
    std::array<std::map<std::uint32_t, CGouJian3D*>, kBuckets> m_mapGouJianByType;
    std::array<std::vector<std::uint32_t>, kBuckets> m_aBucketData;  // the host's

    CYqCADDataBase();
    CYqCADDataBase(const CYqCADDataBase&) = delete;
    CYqCADDataBase& operator=(const CYqCADDataBase&) = delete;

    virtual ~CYqCADDataBase();
    // The union of the members' extents; all zero without members.
    virtual void CalExtent();
    virtual int IsVisible(CGouJian3D* member);
    virtual CGouJian3D* FindGouJian(std::uint32_t id);
    virtual std::uint32_t GetNextID(std::uint8_t type);
    virtual int DeleteGouJian(MemberList& members);
    // Takes the member out of the index, the octree and the container.
    virtual int DeleteGouJian(CGouJian3D* member);
    virtual int AddGouJian(MemberList& members);
    // The container takes ownership of the member.
    virtual int AddGouJian(CGouJian3D* member);
    // A null window skips the repaint.
    virtual void Undo(ui::Window* window);
    virtual void BeforeUndo(MemberList& changed);
    virtual void AfterUndo(MemberList& changed);
    virtual void Redo(ui::Window* window);
    virtual void BeforeRedo(MemberList& changed);
    virtual void AfterRedo(MemberList& changed);
    // Indexes a member that (re)entered the document; computes its derived
    // values once (m_bParamsCalculated 0) and stores it in the octree.
    virtual void OnAddGouJian(CGouJian3D* member);
    // Takes a member that left the document out of the index and the octree.
    virtual void OnDelGouJian(CGouJian3D* member);
    virtual void EmbraceNewGouJian(CGouJian3D* member);
    virtual void MergeViewPortObjects(MemberList& changed, std::vector<OPER_TYPE>& ops);
    virtual void RemoveGjFromViewPortObjects(CGouJian3D* member);
    virtual void Start();
    virtual void UndoInit();
    virtual int CanUndo();
    virtual int CanRedo();
    // The round box of every selected member (status 1).
    virtual void DrawSelect();

    // Destroys every member and the octree.
    void InitMe();
    CObject3DUndoContain* GetContain() { return &m_Contain; }
    // A new octree over the document extent (CalExtent first) holding every member.
    void CreateOctaTree();
    // Each point member's normal: the unit sum of its triangles' normals,
    // (0, 0, 0) without triangles.
    void CalPointNormal();
    void SetExtent(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax);
    void GetExtent(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax, double& zmax) const;
    void SetSceneSetups(const SCENE_SETUPS& setups);
    void GetSceneSetups(SCENE_SETUPS& setups) const;
    // The members stored in the octree cells that meet the box (out emptied
    // first); nothing without an octree.
    void GetInterBox(const CYqBox3D& box, MemberList& out);
    // GL_SELECT: every member for picking; GL_RENDER: every member and the
    // packed arrays bucket by bucket.
    void DrawGL(unsigned mode);
    void FormDingDianArray();
    void ClearAry();

private:
    void InsertIntoOctree(CGouJian3D* member);
    void RemoveFromOctree(CGouJian3D* member);

    // The octree node each member went to, so that leaving members leave it.
    std::unordered_map<CGouJian3D*, CYqOctaNode*> m_octreeNodes;
};
