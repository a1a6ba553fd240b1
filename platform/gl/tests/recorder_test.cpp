/*
 * Checks the recorder through the wrappers: calls are logged in order with their arguments, the
 * innermost recorder gets them, and without a recorder Record reports false. The first two tests
 * need no GL context because their calls are diverted.
 */
#include "glport/immediate.h"
#include "glport/recorder.h"
#include "glport/state.h"

#include <gtest/gtest.h>

namespace {

using glport::RecordedCall;

TEST(GLPortRecorder, LogsCallsWithArgumentsInOrder) {
    glport::ScopedRecorder recorder;
    glport::PushAttrib(0x6047);
    glport::Begin(GL_LINES);
    glport::Vertex3d(1.5, -2, 3);
    glport::End();
    glport::Color3f(0, 1, 0);
    glport::Disable(GL_LIGHTING);
    glport::Enable(GL_POINT_SMOOTH);
    glport::PopAttrib();

    const std::vector<RecordedCall> expected = {
        {"glPushAttrib", {0x6047}},
        {"glBegin", {GL_LINES}},
        {"glVertex3d", {1.5, -2, 3}},
        {"glEnd", {}},
        {"glColor3f", {0, 1, 0}},
        {"glDisable", {GL_LIGHTING}},
        {"glEnable", {GL_POINT_SMOOTH}},
        {"glPopAttrib", {}},
    };
    EXPECT_EQ(recorder.Calls(), expected);
}

TEST(GLPortRecorder, NestedRecorderTakesOverAndHandsBack) {
    glport::ScopedRecorder outer;
    {
        // The inner scope ends before the outer log is checked, so the second End shows that the
        // destructor restored the outer recorder.
        glport::ScopedRecorder inner;
        glport::End();
        EXPECT_EQ(inner.Calls().size(), 1u);
    }
    EXPECT_TRUE(outer.Calls().empty());
    glport::End();
    EXPECT_EQ(outer.Calls().size(), 1u);
}

TEST(GLPortRecorder, NoRecorderMeansNothingIsLogged) {
    // This false is what sends a wrapper on to GL.
    EXPECT_FALSE(glport::ScopedRecorder::Record("glEnd", {}));
}

}  // namespace
