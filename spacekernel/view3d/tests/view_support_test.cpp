/*
 * Covers a painter that holds its calls back until it is destroyed, the copying of an operation
 * record with a fixed point array, and a switch that swaps the current resource module. The
 * painter tests compare recorded calls. The switch works on state that outlives each call, so the
 * order of calls in its test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include <ui/painter.h>

#include "spacekernel/view_support.h"

namespace {

using Op = ui::RecordingPainter::Op;

// Reduces the log to its kinds of call, so the order can be compared without the arguments.
std::vector<Op> Ops(const ui::RecordingPainter& painter) {
    std::vector<Op> ops;
    for (const auto& call : painter.Calls()) ops.push_back(call.op);
    return ops;
}

// Takes the base painter so that the same drawing can go through the buffer and straight to a
// recorder.
void Draw(ui::Painter& painter) {
    painter.SetPen(ui::Pen{});
    painter.Line({0, 0}, {10, 5});
    painter.FillRect({1, 2, 3, 4}, 0x00FF00);
    painter.TextAt({5, 5}, "abc");
}

TEST(MemDCTest, DrawingReachesTheTargetOnlyWhenTheBufferGoes) {
    ui::RecordingPainter target;
    {
        // The inner scope matters: the target gets the drawing when memory is destroyed at its
        // end.
        CYqMemDC memory(&target);
        EXPECT_TRUE(memory.IsOffscreen());
        EXPECT_EQ(memory.operator->(), &memory);
        Draw(memory);
        EXPECT_TRUE(target.Calls().empty());
    }
    ui::RecordingPainter direct;
    Draw(direct);
    // Comparing with a direct drawing shows that the buffer keeps the calls and their order.
    EXPECT_EQ(target.ToText(), direct.ToText());
}

TEST(MemDCTest, PrintingTargetIsDrawnStraightThrough) {
    ui::RecordingPainter printer;
    {
        CYqMemDC memory(&printer, true);
        EXPECT_FALSE(memory.IsOffscreen());
        Draw(memory);
        // Checked while memory is still alive, so the calls must have passed through at once.
        EXPECT_EQ(Ops(printer), (std::vector<Op>{Op::SetPen, Op::Line, Op::FillRect, Op::TextAt}));
    }
    EXPECT_EQ(printer.Calls().size(), 4u);  // nothing copied at the end
}

TEST(OperStackItemTest, CopiesCarryTheCountedPointsAndAllBytes) {
    COperStackItem_3D item;
    item.m_nState = 2;
    item.m_nMsgID = 7;
    item.m_bFlag = 1;
    item.m_Bytes = {1, 2, 3};
    // All slots are filled with x = i, so a point copied beyond the count shows up as a nonzero x.
    for (int i = 0; i < COperStackItem_3D::kMaxPoints; ++i) item.m_Points[std::size_t(i)] = {float(i), 0, 0};
    // A count of 2 copies points 0 and 1, 0 and -4 copy none, and 99 is cut to 30. The copy still
    // carries the raw count, so code that loops over the points must clamp it too.
    for (int count : {2, 0, -4, 99}) {
        item.m_nPointCount = count;
        COperStackItem_3D copy(item);
        const int expected = count < 0 ? 0 : (count > 30 ? 30 : count);
        for (int i = 0; i < COperStackItem_3D::kMaxPoints; ++i)
            EXPECT_EQ(copy.m_Points[std::size_t(i)].x, i < expected ? float(i) : 0.0f) << count << " " << i;
        EXPECT_EQ(copy.m_nState, 2);
        EXPECT_EQ(copy.m_nMsgID, 7);
        EXPECT_EQ(copy.m_bFlag, 1);
        EXPECT_EQ(copy.m_Bytes, item.m_Bytes);
        EXPECT_EQ(copy.m_nPointCount, count);
    }
    CDtWork3D work;
    EXPECT_EQ(work.OnGetObject(OBJECT_HINT_3D(3), nullptr), 0);
}

TEST(OcxSwitchTest, SavesAndRestoresTheResourceModule) {
    // Only the address of host matters; it serves as a distinct module handle.
    const char host = 0;
    spacekernel::SetCurrentResourceModule(&host);
    EXPECT_EQ(Set_YqSpaceCore_ForOcxUse(0), 1);  // nothing saved yet: nothing changes
    EXPECT_EQ(spacekernel::CurrentResourceModule(), &host);
    Set_YqSpaceCore_ForOcxUse(1);
    EXPECT_EQ(spacekernel::CurrentResourceModule(), spacekernel::ThisLibraryModule());
    Set_YqSpaceCore_ForOcxUse(0);
    EXPECT_EQ(spacekernel::CurrentResourceModule(), &host);
    // On twice saves this library's own module, so off leaves it current.
    Set_YqSpaceCore_ForOcxUse(1);
    // There is one saved module, not a stack, so this call replaces the saved host.
    Set_YqSpaceCore_ForOcxUse(1);
    Set_YqSpaceCore_ForOcxUse(0);
    EXPECT_EQ(spacekernel::CurrentResourceModule(), spacekernel::ThisLibraryModule());
}

}  // namespace
