// The 3D document: type index, octree, hooks and repaints through adds,
// deletes, undo and redo.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <ui/backend.h>
#include <ui/script_backend.h>
#include <ui/window.h>

#include "member_fakes.h"
#include "spacekernel/cad_database.h"
#include "spacekernel/octree.h"

namespace {

using MemberList = CYqCADDataBase::MemberList;

// Counts the hook calls and what they were given.
class HookDocument : public CYqCADDataBase {
public:
    std::vector<std::string> hooks;
    void BeforeUndo(MemberList& c) override { hooks.push_back("BeforeUndo " + std::to_string(c.size())); }
    void AfterUndo(MemberList& c) override { hooks.push_back("AfterUndo " + std::to_string(c.size())); }
    void BeforeRedo(MemberList& c) override { hooks.push_back("BeforeRedo " + std::to_string(c.size())); }
    void AfterRedo(MemberList& c) override { hooks.push_back("AfterRedo " + std::to_string(c.size())); }
    // Logs the number of members, then the number of operations.
    void MergeViewPortObjects(MemberList& c, std::vector<OPER_TYPE>& ops) override {
        hooks.push_back("Merge " + std::to_string(c.size()) + " " + std::to_string(ops.size()));
    }
};

// The count of live members starts at 0 and must be 0 again after the test. The documents are
// locals of the test body, so they are gone by then and must have destroyed the members they
// owned.
class MembersDocument : public ::testing::Test {
protected:
    void SetUp() override { g_aliveMembers = 0; }
    void TearDown() override { EXPECT_EQ(g_aliveMembers, 0); }

    // A point member with a unit box around (x, y, z), added as one step.
    CountedPoint* AddBox(CYqCADDataBase& doc, double x, double y, double z) {
        auto* m = new CountedPoint(doc.GetNextID(1));
        m->m_Pt = CDPoint(x, y, z);
        // Opens a new step, so one Undo takes back exactly one AddBox.
        doc.Start();
        doc.AddGouJian(m);
        // Set after the add, because adding a member whose parameters are not yet calculated
        // replaces its extent.
        m->SetExtent(x - 0.5, y - 0.5, z - 0.5, x + 0.5, y + 0.5, z + 0.5);
        return m;
    }

    static std::vector<CGouJian3D*> Hits(CYqCADDataBase& doc, const CYqBox3D& box) {
        MemberList out;
        doc.GetInterBox(box, out);
        return {out.begin(), out.end()};
    }
};

const CYqBox3D kEverything(-100, -100, -100, 100, 100, 100);

// Hits are compared as sets: sorting by pointer removes any dependence on the order in which the
// octree yields them.
std::vector<CGouJian3D*> Sorted(std::vector<CGouJian3D*> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(MembersDocument, TypeIndexAndOctreeFollowAddDeleteUndoRedo) {
    FakeViewPort view;
    HookDocument doc;
    doc.m_pViewPort = &view;
    doc.UndoInit();
    CountedPoint* a = AddBox(doc, 0, 0, 0);
    CountedPoint* b = AddBox(doc, 5, 5, 5);
    doc.CalExtent();
    // The box around b reaches 5 + 0.5.
    EXPECT_EQ(doc.m_Extent.xmax, 5.5);
    doc.CreateOctaTree();
    CountedPoint* c = AddBox(doc, 2, 2, 2);
    // c went in under the extent its CalExtent gave (the point itself).
    EXPECT_EQ(Sorted(Hits(doc, kEverything)), Sorted({a, b, c}));
    EXPECT_EQ(doc.m_mapGouJianByType[1].size(), 3u);
    // One repaint for each of the three adds; the delete below brings it to 4.
    EXPECT_EQ(view.repaints, 3);

    doc.Start();
    doc.DeleteGouJian(b);
    // b can still be read after the delete because its undo entry keeps it alive.
    EXPECT_EQ(doc.FindGouJian(b->m_dwGouJianID), nullptr);
    EXPECT_EQ(doc.m_mapGouJianByType[1].count(b->m_dwGouJianID), 0u);
    EXPECT_EQ(Sorted(Hits(doc, kEverything)), Sorted({a, c}));
    EXPECT_EQ(view.repaints, 4);

    doc.Undo(nullptr);  // b back, once
    EXPECT_EQ(Sorted(Hits(doc, kEverything)), Sorted({a, b, c}));
    EXPECT_EQ(doc.m_mapGouJianByType[1].count(b->m_dwGouJianID), 1u);
    doc.Undo(nullptr);  // c out
    EXPECT_EQ(Sorted(Hits(doc, kEverything)), Sorted({a, b}));
    doc.Redo(nullptr);  // c in again, once
    EXPECT_EQ(Sorted(Hits(doc, kEverything)), Sorted({a, b, c}));
    EXPECT_EQ(doc.m_mapGouJianByType[1].size(), 3u);
    // The count would be higher if undo or redo had filed a member twice.
    EXPECT_EQ(doc.m_pOctaTree->m_nItemCount, 3);
}

TEST_F(MembersDocument, AMemberDestroyedWithItsDroppedStepLeavesTheOctree) {
    CYqCADDataBase doc;
    doc.UndoInit();
    CountedPoint* gone = AddBox(doc, 1, 1, 1);
    AddBox(doc, -3, -3, -3);
    doc.CalExtent();
    doc.CreateOctaTree();
    // Copied now, because the member itself no longer exists when the box is searched.
    const CYqBox3D itsBox = gone->m_Extent;
    doc.Start();
    doc.DeleteGouJian(gone);
    // 49 more steps push the deletion out: its member is destroyed.
    for (int i = 0; i < 49; ++i) AddBox(doc, -3, -3, -3);
    // Two adds and the delete are steps 1 to 3, and the loop makes steps 4 to 52. With 49 steps
    // kept, the last add drops step 3. One early box and 49 new ones remain.
    EXPECT_EQ(g_aliveMembers, 50);
    EXPECT_TRUE(Hits(doc, itsBox).empty());
}

TEST_F(MembersDocument, InterBoxWithoutOctreeKeepsTheListAndEmptyExtentIsZero) {
    CYqCADDataBase doc;
    doc.CalExtent();
    // Filled with ones so that the zeros checked below must have been written by GetExtent.
    double v[6] = {1, 1, 1, 1, 1, 1};
    doc.GetExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    for (double x : v) EXPECT_EQ(x, 0.0);
    // A local that is never added, so the document does not own it and it may only pass through
    // the list.
    CGjPoint3D outside;
    MemberList out{&outside};
    doc.GetInterBox(kEverything, out);
    EXPECT_EQ(out, (MemberList{&outside}));
}

TEST_F(MembersDocument, AddedMemberWithTheFlagSetIsNotRecomputed) {
    CYqCADDataBase doc;
    auto* p = new CountedPoint(doc.GetNextID(1));
    p->m_Pt = CDPoint(4, 4, 4);
    p->m_bParamsCalculated = 1;
    doc.AddGouJian(p);
    // The point lies at 4, yet the extent is still 0: the set flag made the add skip the
    // calculation. The second member has the flag clear, so its extent follows the point and the
    // flag is set.
    EXPECT_EQ(p->m_Extent.xmax, 0.0);
    auto* q = new CountedPoint(doc.GetNextID(1));
    q->m_Pt = CDPoint(4, 4, 4);
    doc.AddGouJian(q);
    EXPECT_EQ(q->m_Extent.xmax, 4.0);
    EXPECT_EQ(q->m_bParamsCalculated, 1);
    EXPECT_EQ(doc.m_bModified, 1);
}

TEST_F(MembersDocument, SceneSetupsClampBytes1And4) {
    CYqCADDataBase doc;
    SCENE_SETUPS s;
    doc.GetSceneSetups(s);
    EXPECT_EQ(std::vector<int>(s.bytes, s.bytes + 5), (std::vector<int>{0, 8, 0, 0, 0}));
    // Bytes 1 and 4 exceed their ranges and come back as 239 and 5; the other three return
    // unchanged.
    s = SCENE_SETUPS{{1, 250, 2, 3, 9}};
    doc.SetSceneSetups(s);
    SCENE_SETUPS back;
    doc.GetSceneSetups(back);
    EXPECT_EQ(std::vector<int>(back.bytes, back.bytes + 5), (std::vector<int>{1, 239, 2, 3, 5}));
}

TEST_F(MembersDocument, UndoWithNothingStillRunsTheHooksAndRepaintsTheWindow) {
    // Counts the repaint requests the window passes to its backend.
    class RepaintBackend : public ui::ScriptBackend {
    public:
        RepaintBackend() : ui::ScriptBackend(Mode::Strict) {}
        // The comparison adds 1 for an invalidation and 0 for other changes.
        void WindowChanged(ui::Window&, ui::Change change) override { invalidated += change == ui::Change::Invalidated; }
        int invalidated = 0;
    } backend;
    // Installed before the window is created, so that the window's requests reach this backend.
    ui::ScopedBackend installed{backend};
    HookDocument doc;
    ui::Window window;
    ASSERT_TRUE(window.Create(nullptr, {0, 0, 100, 100}));
    // Creating the window may already have caused requests; they are not part of the test.
    backend.invalidated = 0;
    doc.Undo(&window);
    doc.Redo(&window);
    doc.Undo(nullptr);
    // The three calls each run their before, after and merge hooks with empty lists.
    EXPECT_EQ(doc.hooks, (std::vector<std::string>{"BeforeUndo 0", "AfterUndo 0", "Merge 0 0", "BeforeRedo 0",
                                                   "AfterRedo 0", "Merge 0 0", "BeforeUndo 0", "AfterUndo 0",
                                                   "Merge 0 0"}));
    // The document counts as modified although nothing was undone.
    EXPECT_EQ(doc.m_bModified, 1);
    // Undo and Redo with the window give one request each; the call with a null window gives none.
    EXPECT_EQ(backend.invalidated, 2);
}

TEST_F(MembersDocument, PointNormalsAverageTheirTrianglesSkippingOtherMembers) {
    CYqCADDataBase doc;
    // Ids are built by hand as type byte and serial: type 1 here, type 16 for the triangle below.
    auto* a = new CountedPoint((1u << 24) | 1u);
    auto* b = new CountedPoint((1u << 24) | 2u);
    auto* c = new CountedPoint((1u << 24) | 3u);
    auto* d = new CountedPoint((1u << 24) | 4u);  // on no triangle
    b->m_Pt = CDPoint(2, 0, 0);
    c->m_Pt = CDPoint(0, 2, 0);
    for (CountedPoint* p : {a, b, c, d}) doc.AddGouJian(p);
    auto* up = new CGjTri3D;
    up->m_dwGouJianID = (16u << 24) | 1u;
    // The corners (0, 0, 0), (2, 0, 0) and (0, 2, 0) run counter-clockwise seen from above, so the
    // face normal is (0, 0, 1).
    up->m_pPt[0] = a;
    up->m_pPt[1] = b;
    up->m_pPt[2] = c;
    doc.AddGouJian(up);
    // The averaging must skip this link, or the normal of a would no longer be exactly (0, 0, 1).
    a->m_aLinkedGouJian.push_back(d);  // not a triangle
    doc.CalPointNormal();
    EXPECT_EQ(std::vector<double>(a->m_dNormal, a->m_dNormal + 3), (std::vector<double>{0, 0, 1}));
    // A point without triangles keeps a zero normal.
    EXPECT_EQ(std::vector<double>(d->m_dNormal, d->m_dNormal + 3), (std::vector<double>{0, 0, 0}));
    // InitMe must destroy the members at once, before the document itself goes.
    doc.InitMe();
    EXPECT_EQ(g_aliveMembers, 0);
    EXPECT_TRUE(doc.m_mapGouJianByType[1].empty());
}

}  // namespace
