/*
 * Tessellation is judged by the total area of the recorded triangles, so any split into triangles,
 * fans or strips passes. Pick names are checked in both directions, from object to name and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include <GL/gl.h>
#include <glport/pick_names.h>
#include <glport/recorder.h>
#include <glport/tess.h>

#include "recorded_calls.h"

namespace {

// For a positive size the corners run counter-clockwise, so nested squares wind the same way and a
// nonzero rule would fill the hole.
std::vector<glport::TessPoint> Square(double x0, double y0, double size) {
    return {{{x0, y0, 0}}, {{x0 + size, y0, 0}}, {{x0 + size, y0 + size, 0}}, {{x0, y0 + size, 0}}};
}

TEST(GLPortTessTest, OddWindingCutsHolesAndOverlaps) {
    struct Case {
        std::vector<std::vector<glport::TessPoint>> contours;
        double area;
    };
    // Odd winding gives 100 − 16 = 84, then 84 + 4 = 88; the two shifted squares give 16 + 16 − 2
    // · 4 = 24.
    const std::vector<Case> cases{
        {{Square(0, 0, 10)}, 100},
        {{Square(0, 0, 10), Square(2, 2, 4)}, 84},                    // a hole
        {{Square(0, 0, 10), Square(2, 2, 4), Square(3, 3, 2)}, 88},   // an island in the hole
        {{Square(0, 0, 4), Square(2, 2, 4)}, 24},  // the 2 × 2 overlap drops out of both
    };
    for (const auto& c : cases) {
        glport::ScopedRecorder recorder;
        ASSERT_TRUE(glport::TessellateContours(c.contours));
        EXPECT_NEAR(recorded::TriangleArea(recorder.Calls()), c.area, 1e-9);
    }
}

TEST(GLPortPickNamesTest, NamesCountFromOneAndMapBack) {
    int a = 0, b = 0;
    glport::PickNames names;
    EXPECT_EQ(names.NameOf(&a), 1u);
    EXPECT_EQ(names.NameOf(&b), 2u);
    EXPECT_EQ(names.NameOf(&a), 1u);
    EXPECT_EQ(names.ObjectOf(2), &b);
    EXPECT_EQ(names.ObjectOf(0), nullptr);
    EXPECT_EQ(names.ObjectOf(3), nullptr);
    EXPECT_EQ(names.ObjectOf(0xFFFFFFFFu), nullptr);
    // Clearing restarts the numbering, so old names go stale: &b was 2 and is now 1.
    names.Clear();
    EXPECT_EQ(names.NameOf(&b), 1u);
}

}  // namespace
