/*
 * Checks the octree's drawing by recording the OpenGL calls and comparing them with the expected
 * sequence. One test looks at a single box edge by edge; the other draws a tree with a known
 * number of leaves and counts the calls around and inside the saved attributes.
 */
#include "spacekernel/octree.h"

#include <glport/recorder.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

using glport::RecordedCall;

TEST(OctreeGL, BoxDrawsItsTwelveEdgesInOneLineBlock) {
    // The literal 0.0 selects the double constructor; six ints would fit the float one equally
    // well and not compile. Three different side lengths let a vertex with swapped axes show up.
    const CYqOctaBox box(0.0, 0, 0, 1, 2, 3);
    glport::ScopedRecorder recorder;
    box.DrawMeGL();
    const auto& calls = recorder.Calls();
    // One glBegin, 12 edges of two vertices each, and one glEnd: 1 + 24 + 1 = 26.
    ASSERT_EQ(calls.size(), 26u);
    EXPECT_EQ(calls.front(), (RecordedCall{"glBegin", {GL_LINES}}));
    EXPECT_EQ(calls.back(), (RecordedCall{"glEnd", {}}));

    // Every pair of vertices is an edge: two corners differing in one axis.
    std::set<std::array<double, 6>> edges;
    for (std::size_t i = 1; i + 1 < calls.size(); i += 2) {
        ASSERT_EQ(calls[i].name, "glVertex3d");
        const auto& p = calls[i].args;
        const auto& q = calls[i + 1].args;
        int differing = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3};
            EXPECT_TRUE(p[axis] == lo[axis] || p[axis] == hi[axis]);
            EXPECT_TRUE(q[axis] == lo[axis] || q[axis] == hi[axis]);
            differing += p[axis] != q[axis];
        }
        EXPECT_EQ(differing, 1);
        std::array<double, 6> edge{p[0], p[1], p[2], q[0], q[1], q[2]};
        // Puts the smaller endpoint first, so an edge drawn again in the opposite direction falls
        // on the same set entry. A box has just 12 edges, so 12 distinct entries mean none is
        // missing or repeated.
        if (std::lexicographical_compare(q.begin(), q.end(), p.begin(), p.end()))
            edge = {q[0], q[1], q[2], p[0], p[1], p[2]};
        edges.insert(edge);
    }
    EXPECT_EQ(edges.size(), 12u);
}

TEST(OctreeGL, TreeDrawsEveryLeafInGreenInsideSavedAttributes) {
    CYqOctaTree tree;
    {
        // The inner block ends this recorder before the second one starts.
        glport::ScopedRecorder recorder;
        tree.DrawGL();  // no root yet: nothing at all
        EXPECT_TRUE(recorder.Calls().empty());
    }
    // Depth 1 allows a single split, so the leaves are exactly the root's eight children.
    tree.Create(0, 0, 0, 10, 10, 10, 1, 0.2f);
    int item = 0;
    tree.Insert(&item, 1, 1, 1, 2, 2, 2);  // the root now has eight leaves

    glport::ScopedRecorder recorder;
    tree.DrawGL();
    const auto& calls = recorder.Calls();
    const std::vector<RecordedCall> prologue = {
        {"glPushAttrib", {0x6047}},
        {"glDisable", {GL_LIGHTING}},
        {"glDisable", {GL_TEXTURE_2D}},
        {"glEnable", {GL_POINT_SMOOTH}},
        {"glColor3f", {0, 1, 0}},
    };
    // 5 opening calls, 8 leaves of 26 calls and the closing glPopAttrib: 214. This must hold
    // before the prologue is compared, since std::equal takes the length of calls on trust.
    ASSERT_EQ(calls.size(), prologue.size() + 8 * 26 + 1);
    EXPECT_TRUE(std::equal(prologue.begin(), prologue.end(), calls.begin()));
    EXPECT_EQ(calls.back(), (RecordedCall{"glPopAttrib", {}}));
    const auto vertices = std::count_if(calls.begin(), calls.end(),
                                        [](const RecordedCall& c) { return c.name == "glVertex3d"; });
    EXPECT_EQ(vertices, 8 * 24);
    const auto blocks = std::count_if(calls.begin(), calls.end(),
                                      [](const RecordedCall& c) { return c.name == "glBegin"; });
    EXPECT_EQ(blocks, 8);
}

}  // namespace
