/*
 * Checks the BMP decoder on files built in memory and the loader on files on disk. Decode wraps
 * view3d::DecodeBmp so that the pixel tests can compare whole byte vectors. The refusal test calls
 * the decoder directly to see its error text, and the last test records the message boxes that
 * LoadFromBmp raises.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <winport/message_box.h>

#include "bmp_fixture.h"
#include "bmp_reader.h"

namespace {

// A refused file becomes an empty vector. Otherwise w * h * 3 bytes are copied, so the decoder
// must set w and h and return rows without padding.
std::vector<unsigned char> Decode(const std::vector<unsigned char>& file, int& w, int& h) {
    std::string error;
    auto pixels = view3d::DecodeBmp(file, w, h, error);
    if (!pixels) return {};
    return {pixels.get(), pixels.get() + std::size_t(w) * std::size_t(h) * 3};
}

TEST(BmpReaderTest, TwentyFourBitsComeOutTopRowFirstAsRgb) {
    // 2 × 2: bottom row blue, white; top row red, green (BGR, rows padded to 8).
    const auto file = bmp_fixture::Make(2, 2, 24, 0, {},
                                        {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0});
    int w = 0, h = 0;
    // The stored rows take 16 bytes with padding; the result has 2 * 2 * 3 = 12.
    EXPECT_EQ(Decode(file, w, h),
              (std::vector<unsigned char>{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
}

TEST(BmpReaderTest, FourBitsReadTheHighNibbleFirst) {
    std::vector<unsigned char> palette(16 * 4, 0);
    palette[4 * 1 + 2] = 10;  // entry 1: red 10
    palette[4 * 2 + 1] = 20;  // entry 2: green 20
    palette[4 * 3 + 0] = 30;  // entry 3: blue 30
    // The nibbles of 0x12 0x30 are 1, 2, 3 and 0. With a width of 3 the last one is not a pixel,
    // and two zero bytes pad the row to 4.
    const auto file = bmp_fixture::Make(3, 1, 4, 0, palette, {0x12, 0x30, 0, 0});
    int w = 0, h = 0;
    EXPECT_EQ(Decode(file, w, h), (std::vector<unsigned char>{10, 0, 0, 0, 20, 0, 0, 0, 30}));
}

// Palette entries are 4 bytes, stored blue, green, red. Index 200 starts at byte 800 and holds 1,
// 2, 3, so the RGB result is 3, 2, 1.
TEST(BmpReaderTest, EightBitsWithNoColourCountTakeTheFullPalette) {
    std::vector<unsigned char> palette(256 * 4, 0);
    palette[4 * 200 + 0] = 1;
    palette[4 * 200 + 1] = 2;
    palette[4 * 200 + 2] = 3;
    const auto file = bmp_fixture::Make(1, 1, 8, 0, palette, {200, 0, 0, 0});
    int w = 0, h = 0;
    EXPECT_EQ(Decode(file, w, h), (std::vector<unsigned char>{3, 2, 1}));
}

TEST(BmpReaderTest, PicturesOutsideTheBoundsAreRefused) {
    const std::vector<unsigned char> row{0, 0, 0, 0};
    const auto good = bmp_fixture::Make(1, 1, 24, 0, {}, row);
    auto cut = good;
    // Drops one padding byte, so the file ends inside its last row.
    cut.pop_back();
    const std::vector<std::vector<unsigned char>> bad{
        bmp_fixture::Make(0, 1, 24, 0, {}, row),
        bmp_fixture::Make(16385, 1, 24, 0, {}, row),
        bmp_fixture::Make(1, -1, 24, 0, {}, row),
        bmp_fixture::Make(1, 1, 16, 0, {}, row),
        bmp_fixture::Make(1, 1, 4, 17, std::vector<unsigned char>(17 * 4, 0), row),  // palette > 2^4
        bmp_fixture::Make(1, 1, 8, 0, std::vector<unsigned char>(16, 0), row),       // palette past the end
        cut,
        {},
    };
    int w = 0, h = 0;
    // Shows first that the plain 1 × 1 picture is accepted, so the refusals do not come from the
    // fixture itself.
    EXPECT_EQ(Decode(good, w, h).size(), 3u);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        std::string error;
        EXPECT_EQ(view3d::DecodeBmp(bad[i], w, h, error), nullptr) << i;
        EXPECT_FALSE(error.empty()) << i;
    }
}

TEST(BmpReaderTest, UnreadableFilesGiveAMessageAndNull) {
    winport::RecordingMessageBoxBackend boxes;
    // Declared after boxes, so it is destroyed first and never outlives the backend it points to.
    winport::ScopedMessageBoxBackend scoped(&boxes);
    // The process id keeps parallel runs out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("bmp_reader_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string empty = (dir / "empty.bmp").string();
    // Opening and closing the stream leaves a file of zero bytes.
    std::ofstream(empty).close();
    int w = 0, h = 0;
    EXPECT_EQ(view3d::LoadFromBmp(empty.c_str(), &w, &h), nullptr);  // and the process goes on
    const std::string missing = (dir / "missing.bmp").string();
    EXPECT_EQ(view3d::LoadFromBmp(missing.c_str(), &w, &h), nullptr);
    const auto shown = boxes.Shown();
    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Read texture file");
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[1].text, "Can't open bmp file " + missing);
    std::filesystem::remove_all(dir);
}

}  // namespace
