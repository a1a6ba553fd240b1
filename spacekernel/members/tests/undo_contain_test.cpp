// The undo container: ids, steps, the step limit and who owns the members,
// checked by the number of members alive after each step.

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "member_fakes.h"
#include "spacekernel/undo_contain.h"

namespace {

using MemberList = CObject3DUndoContain::MemberList;

// Checks the undo container through a global count of living members, reset before each test. A
// member belongs to the container while it is listed or held by an undo entry. The container is a
// local of the test body and so is gone before TearDown runs; a count other than 0 there means a
// member was leaked or destroyed twice.
class MembersUndo : public ::testing::Test {
protected:
    void SetUp() override {
        g_aliveMembers = 0;
        calcframe::ResetMessageState();
    }
    void TearDown() override { EXPECT_EQ(g_aliveMembers, 0); }

    // The container takes the new member over; the returned pointer is good only until the
    // container destroys it.
    CountedPoint* Add(CObject3DUndoContain& c, std::uint8_t type = 7) {
        auto* m = new CountedPoint(c.GetNextID(type));
        c.AddGoujian(m);
        return m;
    }
};

std::uint32_t Serial(std::uint32_t id) { return id & 0xFFFFFFu; }

TEST_F(MembersUndo, IdsPerTypeFollowTheHighestSerialSeen) {
    CObject3DUndoContain c;
    EXPECT_EQ(c.GetNextID(7), (7u << 24) | 1u);
    EXPECT_EQ(c.GetNextID(7), (7u << 24) | 2u);
    EXPECT_EQ(c.GetNextID(8), (8u << 24) | 1u);
    // A member that brings its own id raises the counter of its type to 500. Serial 3 is lower and
    // changes nothing, so the next id is 501.
    c.AddGoujian(new CountedPoint((7u << 24) | 500u));
    c.AddGoujian(new CountedPoint((7u << 24) | 3u));  // a smaller serial leaves 500
    EXPECT_EQ(Serial(c.GetNextID(7)), 501u);
    EXPECT_EQ(Serial(c.GetNextID(7)), 502u);
    EXPECT_EQ(c.FindGouJian((7u << 24) | 3u)->m_dwGouJianID, (7u << 24) | 3u);
    EXPECT_EQ(c.FindGouJian(12345), nullptr);
}

TEST_F(MembersUndo, PastTheLastSerialTheUserIsToldAndHeldSerialsAreSkipped) {
    CObject3DUndoContain c;
    c.AddGoujian(new CountedPoint((7u << 24) | 1u));
    c.AddGoujian(new CountedPoint((7u << 24) | 2u));
    c.AddGoujian(new CountedPoint((7u << 24) | 16777214u));
    // Serial 16777214 is just below the 24-bit limit of 16777215, so counting on is refused. The
    // user gets one message and the search goes back to low serials: 1 and 2 are held, so 3 comes
    // out.
    EXPECT_EQ(c.GetNextID(7), (7u << 24) | 3u);
    const auto messages = calcframe::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].code, 201);
    EXPECT_EQ(messages[0].text, "错误：同类构件累计数目已超过了设计极限，软件不能继续运行!");
    // Serial 3 was handed out but never added, yet it is not given again.
    EXPECT_EQ(c.GetNextID(7), (7u << 24) | 4u);
}

TEST_F(MembersUndo, AddsWithoutStartFormOneStepUndoneInReverseRedoneInOrder) {
    CObject3DUndoContain c;
    c.Start();
    CountedPoint* a = Add(c);
    CountedPoint* b = Add(c);
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    c.Undo(nullptr, changed, ops);
    EXPECT_EQ(changed, (MemberList{b, a}));
    // The list names what the undo did to the members, not what was first recorded: undoing an add
    // reports a delete.
    EXPECT_EQ(ops, (std::vector<OPER_TYPE>{OPER_DELETE, OPER_DELETE}));
    EXPECT_EQ(c.size(), 0u);
    EXPECT_EQ(c.FindGouJian(a->m_dwGouJianID), nullptr);
    EXPECT_EQ(c.CanUndo(), 0);
    EXPECT_EQ(c.CanRedo(), 1);
    EXPECT_EQ(g_aliveMembers, 2);  // the entries keep them

    // Emptied so that the expectations below see the redo's entries alone.
    changed.clear();
    ops.clear();
    c.Redo(nullptr, changed, ops);
    EXPECT_EQ(changed, (MemberList{a, b}));
    EXPECT_EQ(ops, (std::vector<OPER_TYPE>{OPER_ADD, OPER_ADD}));
    EXPECT_EQ(c.Members(), (MemberList{a, b}));
    EXPECT_EQ(c.CanUndo(), 1);
    EXPECT_EQ(c.CanRedo(), 0);
}

TEST_F(MembersUndo, FiftyStepsLeaveFortyNineUndoable) {
    CObject3DUndoContain c;
    c.UndoInit();
    std::vector<CountedPoint*> added;
    for (int i = 0; i < 50; ++i) {
        c.Start();
        added.push_back(Add(c));
    }
    int undone = 0;
    while (c.CanUndo()) {
        MemberList changed;
        std::vector<OPER_TYPE> ops;
        c.Undo(nullptr, changed, ops);
        ++undone;
    }
    // The 50th step pushes the first out of the history. Its member added[0] can no longer be
    // undone but stays in the list, and the entries hold the other 49, so 50 are alive.
    EXPECT_EQ(undone, 49);
    EXPECT_EQ(c.Members(), (MemberList{added[0]}));
    EXPECT_EQ(g_aliveMembers, 50);
}

TEST_F(MembersUndo, ANewActionAfterUndoDestroysTheUndoneMember) {
    CObject3DUndoContain c;
    c.Start();
    Add(c);
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    c.Undo(nullptr, changed, ops);
    EXPECT_EQ(g_aliveMembers, 1);
    c.Start();
    Add(c);
    // Still 1, but a different one: the undone member went with its redo entry and the new member
    // took its place in the count.
    EXPECT_EQ(g_aliveMembers, 1);
    EXPECT_EQ(c.CanRedo(), 0);
    EXPECT_EQ(c.CanUndo(), 1);
    EXPECT_EQ(c.GetStepNo(), 0);  // every step had been undone: numbering starts again
}

TEST_F(MembersUndo, ANewActionAfterRedoingEverythingKeepsTheHistory) {
    CObject3DUndoContain c;
    c.Start();
    CountedPoint* a = Add(c);
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    c.Undo(nullptr, changed, ops);
    c.Redo(nullptr, changed, ops);
    // The redo brought the position back to the end of the history, so this step is appended and
    // the earlier one stays undoable.
    c.Start();
    Add(c);
    changed.clear();
    c.Undo(nullptr, changed, ops);
    changed.clear();
    c.Undo(nullptr, changed, ops);
    EXPECT_EQ(changed, (MemberList{a}));
    EXPECT_EQ(c.size(), 0u);
    EXPECT_EQ(g_aliveMembers, 2);
}

TEST_F(MembersUndo, RecordedDeleteOwnsTheMemberUntilUndoInit) {
    CObject3DUndoContain c;
    c.Start();
    CountedPoint* a = Add(c);
    c.Start();
    c.DeleteGouJian(a->m_dwGouJianID);
    EXPECT_EQ(c.size(), 0u);
    // The member has left the list, but the delete entry keeps it for a possible undo. UndoInit
    // drops the entries and the member with them.
    EXPECT_EQ(g_aliveMembers, 1);
    c.UndoInit();
    EXPECT_EQ(g_aliveMembers, 0);
    EXPECT_EQ(c.CanUndo(), 0);
}

TEST_F(MembersUndo, UnrecordedDeleteHandsTheMemberBack) {
    CObject3DUndoContain c;
    c.Start();
    Add(c);
    auto* loose = new CountedPoint(c.GetNextID(7));
    // Must be cleared before AddGoujian, which would otherwise record the add.
    loose->m_bRecordUndo = 0;
    c.AddGoujian(loose);
    EXPECT_EQ(c.CanUndo(), 1);
    c.DeleteGouJian(loose);
    EXPECT_EQ(c.FindGouJian(loose->m_dwGouJianID), nullptr);
    EXPECT_EQ(g_aliveMembers, 2);
    c.DestroyData();
    EXPECT_EQ(g_aliveMembers, 1);  // the caller's again
    // An unrecorded delete leaves no entry to own the member, so the caller has to free it;
    // otherwise TearDown would count 1.
    delete loose;
}

TEST_F(MembersUndo, NothingToUndoChangesNothingAndDeletingAnUnknownIdNeither) {
    CObject3DUndoContain c;
    EXPECT_EQ(c.IfModified(), 0);
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    c.Undo(nullptr, changed, ops);
    c.Redo(nullptr, changed, ops);
    EXPECT_TRUE(changed.empty());
    // Deleting an id that is not there counts as success and does not mark the data as modified.
    EXPECT_EQ(c.DeleteGouJian(99u), 1);
    EXPECT_EQ(c.IfModified(), 0);
    Add(c);
    EXPECT_EQ(c.IfModified(), 1);
    c.SetModifiedFlag(0);
    EXPECT_EQ(c.IfModified(), 0);
}

TEST_F(MembersUndo, DestroyDataResetsTheUndoState) {
    CObject3DUndoContain c;
    c.Start();
    Add(c);
    c.Start();
    Add(c);
    c.DestroyData();
    EXPECT_EQ(g_aliveMembers, 0);
    EXPECT_EQ(c.CanUndo(), 0);
    EXPECT_EQ(c.CanRedo(), 0);
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    c.Undo(nullptr, changed, ops);
    EXPECT_TRUE(changed.empty());
    c.Start();
    Add(c);
    c.Undo(nullptr, changed, ops);
    // Exactly one change shows that no step from before DestroyData is left in the history.
    EXPECT_EQ(changed.size(), 1u);
}

TEST_F(MembersUndo, UndoAsksTheMembersViewToRepaintAndASecondIdReplacesTheMapEntry) {
    // Declared before the container so that it outlives it, since the member keeps a pointer to
    // the view.
    FakeViewPort view;
    CObject3DUndoContain c;
    c.Start();
    CountedPoint* a = Add(c);
    a->m_pViewPort = &view;
    MemberList changed;
    std::vector<OPER_TYPE> ops;
    c.Undo(nullptr, changed, ops);
    c.Redo(nullptr, changed, ops);
    // One repaint for the undo and one for the redo.
    EXPECT_EQ(view.repaints, 2);

    auto* twin = new CountedPoint(a->m_dwGouJianID);
    c.AddGoujian(twin);
    // The lookup by id now gives the newer member, while the list holds both, so the first is
    // still owned and gets destroyed with the container.
    EXPECT_EQ(c.FindGouJian(a->m_dwGouJianID), twin);
    EXPECT_EQ(c.size(), 2u);
}

}  // namespace
