/*
 * Scales a 3 × 3 RGB image of one value to 8 × 4 in an offscreen context and expects that value in
 * every output byte, so no particular filter is pinned.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <glport/offscreen.h>
#include <glport/scale_image.h>

namespace {

TEST(GLPortScaleImageTest, UniformImageStaysUniformAtTheNewSize) {
    setenv("LP_NUM_THREADS", "2", 0);
    std::string error;
    auto context = glport::OffscreenContext::Create(8, 8, error);
    if (!context) {
        if (std::getenv("QUAY_CI")) FAIL() << "no offscreen OpenGL context: " << error;
        GTEST_SKIP() << "no offscreen OpenGL context: " << error;
    }
    // Input rows are 9 bytes; the default alignment of 4 would step 12 and read past the 27-byte
    // vector.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::vector<unsigned char> in(3 * 3 * 3, 200);
    std::vector<unsigned char> out(4 * 8 * 3, 0);
    ASSERT_EQ(glport::ScaleImage(GL_RGB, 3, 3, GL_UNSIGNED_BYTE, in.data(), 8, 4, GL_UNSIGNED_BYTE, out.data()), 0);
    for (unsigned char v : out) EXPECT_EQ(v, 200);
}

}  // namespace
