/*
 * Checks what glport's query wrappers do while a ScopedRecorder is alive: each query is logged
 * with its enum and the caller's buffer gets zeros, so code that reads state back can run here
 * without a context.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <GL/gl.h>
#include <glport/get.h>
#include <glport/matrix.h>
#include <glport/recorder.h>

namespace {

TEST(GLPortQueryTest, RecorderLogsQueriesAndFillsStandInZeros) {
    glport::ScopedRecorder recorder;
    float matrix[16];
    std::fill_n(matrix, 16, 9.0f);
    // With 7 in every slot beforehand, a zero proves a write and the 7 left in the extra fifth
    // slot proves there was none.
    GLint viewport[5] = {7, 7, 7, 7, 7};
    glport::GetFloatv(GL_MODELVIEW_MATRIX, matrix);
    glport::GetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_TRUE(std::all_of(matrix, matrix + 16, [](float v) { return v == 0.0f; }));
    EXPECT_TRUE(std::all_of(viewport, viewport + 4, [](GLint v) { return v == 0; }));
    EXPECT_EQ(viewport[4], 7);  // only the four values of the query are written
    const double m[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    glport::LoadMatrixd(m);
    ASSERT_EQ(recorder.Calls().size(), 3u);
    EXPECT_EQ(recorder.Calls()[0], (glport::RecordedCall{"glGetFloatv", {double(GL_MODELVIEW_MATRIX)}}));
    EXPECT_EQ(recorder.Calls()[1], (glport::RecordedCall{"glGetIntegerv", {double(GL_VIEWPORT)}}));
    // Sixteen distinct values in storage order would expose a transposed matrix.
    EXPECT_EQ(recorder.Calls()[2].args, std::vector<double>(m, m + 16));
}

}  // namespace
