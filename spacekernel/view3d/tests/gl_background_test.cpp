/*
 * Checks the view background through the GL calls it sends, not through pixels. Parameters go in
 * with SetParams, Display draws, and the recorded calls show the gradient corners, the mirroring
 * of tiles and the texture upload. The picture tests write small bitmaps into a temporary
 * directory and capture message boxes, so a failed read can be checked without a user. The
 * recorder must be active before Display, and for texture release also while the objects are
 * destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <glport/recorder.h>
#include <unistd.h>
#include <winport/message_box.h>

#include "bmp_fixture.h"
#include "spacekernel/gl_background.h"

namespace {

using glport::RecordedCall;

// Keeps the calling order, so index i is the i-th such call, and returns copies that outlast a
// later change to the recorder.
std::vector<RecordedCall> Named(const std::vector<RecordedCall>& calls, const std::string& name) {
    std::vector<RecordedCall> out;
    for (const auto& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

TEST(GLBackGroundTest, TextureSidesFollowThePictureAndTiles) {
    struct Case {
        int side, tiles, expected;
    };
    // The side is divided by the tile count and goes to the next power of two above, even from an
    // exact one: 256 / 2 = 128 gives 256. The last two cases show the ends: 2000 is held at 1024,
    // and 10 gives 32, not 16.
    for (const Case& c : std::vector<Case>{{256, 1, 512}, {128, 1, 256}, {256, 2, 256}, {128, 2, 128},
                                           {2000, 1, 1024}, {10, 1, 32}})
        EXPECT_EQ(CGLBackGround::TextureSide(c.side, c.tiles), c.expected) << c.side << "/" << c.tiles;
}

TEST(GLBackGroundTest, GradientCornersAndMirroredTiles) {
    CGLBackGround background;
    {
        glport::ScopedRecorder recorder;
        background.Display();
        const auto colours = Named(recorder.Calls(), "glColor4fv");
        const auto vertices = Named(recorder.Calls(), "glVertex3d");
        ASSERT_EQ(colours.size(), 4u);
        EXPECT_EQ(vertices[0].args, (std::vector<double>{0, 1, 2000}));  // lower left
        // The f suffix matters: the recorder holds floats widened to double, and the double 0.3
        // would not equal 0.3f.
        EXPECT_EQ(colours[0].args, (std::vector<double>{0, 0.3f, 0.6f, 1}));
        EXPECT_EQ(vertices[2].args, (std::vector<double>{1, 0, 2000}));  // upper right
        EXPECT_EQ(colours[2].args, (std::vector<double>{0.7f, 0.9f, 1.0f, 1}));
        EXPECT_EQ(Named(recorder.Calls(), "glPushAttrib").size(), Named(recorder.Calls(), "glPopAttrib").size());
        EXPECT_EQ(Named(recorder.Calls(), "glPushMatrix").size(), 2u);
        EXPECT_EQ(Named(recorder.Calls(), "glPopMatrix").size(), 2u);
    }
    SBACKGROUND_PARAMS params;
    background.GetParams(&params);
    // Two rows and two columns make four tiles with four corners each, hence the 16 colours below.
    params.nRows = params.nColumns = 2;
    for (int c = 0; c < 4; ++c) params.Colors[c][0] = float(c);  // red tells the corner colour apart
    background.SetParams(&params);
    glport::ScopedRecorder recorder;
    background.Display();
    const auto colours = Named(recorder.Calls(), "glColor4fv");
    ASSERT_EQ(colours.size(), 16u);
    // Tiles (column, row) in drawing order: (0,0) plain, (0,1) mirrored vertically,
    // (1,0) horizontally, (1,1) both; the lower-left corner's colour shows it.
    const std::vector<double> lowerLeft{colours[0].args[0], colours[4].args[0], colours[8].args[0], colours[12].args[0]};
    // Corners are numbered from the lower left through lower right and upper right to upper left.
    // A vertical flip brings corner 3 to the lower left, a horizontal one corner 1, and both
    // together corner 2.
    EXPECT_EQ(lowerLeft, (std::vector<double>{0, 3, 1, 2}));
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        const std::string path = (dir / name).string();
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before Display reads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    // The process ID keeps test processes running at the same time out of each other's directory,
    // which TearDown deletes.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gl_background_test_" + std::to_string(::getpid()));
    winport::RecordingMessageBoxBackend boxes;
    // Declared after boxes because it holds a pointer to it: members are destroyed in reverse
    // order, so this one goes first.
    winport::ScopedMessageBoxBackend scoped{&boxes};
};

TEST_F(PictureTest, PictureIsScaledIntoTheNamedTexture) {
    SBACKGROUND_PARAMS params;
    // A row of 256 · 3 = 768 bytes is already a multiple of 4, so the pixel data needs no padding.
    params.strPicture = Write("sky.bmp", bmp_fixture::Make(256, 128, 24, 0, {}, std::vector<unsigned char>(256 * 3 * 128, 90)));
    CGLBackGround background;
    background.SetParams(&params);
    glport::ScopedRecorder recorder;
    background.Display();
    const auto scale = Named(recorder.Calls(), "gluScaleImage");
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_EQ(scale[0].args, (std::vector<double>{GL_RGB, 256, 128, GL_UNSIGNED_BYTE, 512, 256, GL_UNSIGNED_BYTE}));
    const auto image = Named(recorder.Calls(), "glTexImage2D");
    ASSERT_EQ(image.size(), 1u);
    // Arguments 3 and 4 of glTexImage2D are width and height; they must match the scaled size, not
    // the picture's 256 × 128.
    EXPECT_EQ(image[0].args[3], 512);
    EXPECT_EQ(image[0].args[4], 256);
    EXPECT_EQ(Named(recorder.Calls(), "glBindTexture")[0].args[1], 10067);
    // One tile, picture mode: the vertical flag starts set.
    const auto coords = Named(recorder.Calls(), "glTexCoord2d");
    ASSERT_EQ(coords.size(), 4u);
    EXPECT_EQ(coords[0].args, (std::vector<double>{0, 1}));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PictureTest, UnreadablePictureKeepsTheNameAndDrawsTheTiles) {
    SBACKGROUND_PARAMS params;
    params.strPicture = Write("empty.bmp", {});
    CGLBackGround background;
    background.SetParams(&params);
    glport::ScopedRecorder recorder;
    background.Display();
    // The texture name stays set although nothing was uploaded. Drawing goes on with the single
    // tile, and the user gets one message.
    EXPECT_EQ(background.Texture(), 10067u);
    EXPECT_EQ(Named(recorder.Calls(), "glTexImage2D").size(), 0u);
    EXPECT_EQ(Named(recorder.Calls(), "glBegin").size(), 1u);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Read texture file");
}

TEST_F(PictureTest, CopiesOwnNoTexture) {
    SBACKGROUND_PARAMS params;
    // Bitmap rows are padded to 4 bytes: 2 · 3 = 6 becomes 8, so two rows take 16 bytes.
    params.strPicture = Write("sky.bmp", bmp_fixture::Make(2, 2, 24, 0, {}, std::vector<unsigned char>(16, 5)));
    // Lives outside the inner block so that it also records what the three destructors send.
    glport::ScopedRecorder recorder;
    {
        CGLBackGround original;
        original.SetParams(&params);
        original.Display();
        ASSERT_EQ(original.Texture(), 10067u);
        CGLBackGround copy(original);
        CGLBackGround assigned;
        assigned = original;
        EXPECT_EQ(copy.Texture(), 0u);
        EXPECT_EQ(assigned.Texture(), 0u);
        SBACKGROUND_PARAMS out;
        copy.GetParams(&out);
        EXPECT_EQ(out.strPicture, params.strPicture);
    }
    // Copies start with texture 0 and keep only the parameters. If they shared the name, the first
    // one destroyed would delete a texture still in use.
    EXPECT_EQ(Named(recorder.Calls(), "glDeleteTextures").size(), 1u);  // the original's, once
}

}  // namespace
