// Calls with results under a recorder: fixed stand-ins, and the calls are
// logged like any other.

#include <gtest/gtest.h>

#include <string>

#include <glport/get.h>
#include <glport/lists.h>
#include <glport/recorder.h>
#include <glport/selection.h>

namespace {

TEST(GLPortStandInTest, ListsCountOnPerRecorderSelectionAndStringsAreEmpty) {
    glport::ScopedRecorder outer;
    EXPECT_EQ(glport::GenLists(256), 1u);
    EXPECT_EQ(glport::GenLists(2), 257u);
    {
        glport::ScopedRecorder inner;  // a recorder of its own counts from 1
        EXPECT_EQ(glport::GenLists(1), 1u);
    }
    EXPECT_EQ(glport::GenLists(1), 259u);
    EXPECT_EQ(glport::RenderMode(GL_RENDER), 0);
    EXPECT_EQ(std::string(glport::GetString(GL_VERSION)), "");
    ASSERT_EQ(outer.Calls().size(), 5u);
    EXPECT_EQ(outer.Calls()[3], (glport::RecordedCall{"glRenderMode", {GL_RENDER}}));
}

}  // namespace
