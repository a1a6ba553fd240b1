/*
 * Checks the exporter's output byte by byte against hand-computed offsets, without using the
 * loader. One triangle body is written to a scratch folder, read back and compared chunk by chunk.
 * The other tests cover the longest possible name and the refusals, which must leave both an
 * existing file and the output string unchanged.
 */
#include <gtest/gtest.h>


#include <winport/text_file.h>

#include "io3ds_test_support.h"
#include "scratch_folder.h"

namespace {

using namespace io3ds_test;

std::uint32_t U32At(const std::string& f, std::size_t at) {
    std::uint32_t v = 0;
    // The cast to an unsigned byte keeps a negative char from spreading its sign into the higher
    // bits.
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(f[at + static_cast<std::size_t>(k)]);
    return v;
}

std::uint16_t U16At(const std::string& f, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(f[at]) | static_cast<std::uint8_t>(f[at + 1]) << 8);
}

const Bytes kTriangle = MakeBody(7, {{0.1, 0.2, 0.3}, {1, 2, 3}, {-4, 5.5, 6}}, {{0, 1, 2}});

TEST(Export3DS, WritesTheChunkTreeWithItsLengths) {
    winport_test::ScratchFolder dir;
    const CExport3DS::Body bodies[] = {kTriangle};
    ASSERT_EQ(CExport3DS().write3DS(dir.File("one.3ds"), bodies), 1);
    std::string f;
    ASSERT_TRUE(winport::ReadFileBytes(dir.File("one.3ds"), f));
    // 12 bytes of main and editor headers plus the 128-byte object.
    ASSERT_EQ(f.size(), 140u);
    struct Expect {
        std::size_t at;
        std::uint16_t id;
        std::uint32_t length;
    };
    // main, editor, object "7\0", mesh, vertices, local axes, faces
    for (const Expect& e : {Expect{0, 0x4D4D, 140}, {6, 0x3D3D, 134}, {12, 0x4000, 128}, {20, 0x4100, 120},
                            {26, 0x4110, 44}, {70, 0x4160, 54}, {124, 0x4120, 16}}) {
        EXPECT_EQ(U16At(f, e.at), e.id) << e.at;
        EXPECT_EQ(U32At(f, e.at + 2), e.length) << e.at;
    }
    EXPECT_EQ(f.substr(18, 2), std::string("7\0", 2));
    // the third vertex as x, z, y; the face as a, c, b, 0
    EXPECT_EQ(std::bit_cast<float>(U32At(f, 26 + 8 + 24)), -4.0f);
    EXPECT_EQ(std::bit_cast<float>(U32At(f, 26 + 8 + 28)), 6.0f);
    EXPECT_EQ(std::bit_cast<float>(U32At(f, 26 + 8 + 32)), 5.5f);
    // The axes' content starts at 70 + 6; entries 0 and 4 of the matrix lie on its diagonal.
    EXPECT_EQ(std::bit_cast<float>(U32At(f, 76)), 1.0f);
    EXPECT_EQ(std::bit_cast<float>(U32At(f, 76 + 16)), 1.0f);
    // The face chunk at 124 has its count after the 6-byte header, at 130, and its first record at
    // 132.
    EXPECT_EQ(U16At(f, 130), 1);
    EXPECT_EQ(U16At(f, 132), 0);
    EXPECT_EQ(U16At(f, 134), 2);
    EXPECT_EQ(U16At(f, 136), 1);
    EXPECT_EQ(U16At(f, 138), 0);
}

TEST(Export3DS, TheSmallestNumberGivesAnElevenCharacterName) {
    // Written as a subtraction because 2147483648 does not fit an int.
    const Bytes body = MakeBody(-2147483647 - 1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    std::string out;
    EXPECT_EQ(CExport3DS().WriteOneBody(body, out), 6 + 12 + 120);
    EXPECT_EQ(out.substr(6, 12), std::string("-2147483648\0", 12));
}

TEST(Export3DS, RefusesShortBodiesAndUnwritablePathsWritingNothing) {
    winport_test::ScratchFolder dir;
    const std::string path = dir.File("kept.3ds");
    ASSERT_TRUE(winport::WriteFileAtomic(path, "old"));
    // One byte short of the 133 that its counts call for, while tiny is one byte short of the
    // 17-byte header.
    Bytes shortBody = kTriangle;
    shortBody.pop_back();
    const Bytes tiny(16, 0);
    for (const Bytes* bad : {static_cast<const Bytes*>(&shortBody), &tiny}) {
        // The good body comes first, so the refusal happens after output has already been built in
        // memory.
        const CExport3DS::Body bodies[] = {kTriangle, *bad};
        EXPECT_EQ(CExport3DS().write3DS(path, bodies), 0);
        std::string kept;
        winport::ReadFileBytes(path, kept);
        EXPECT_EQ(kept, "old");
        std::string out;
        EXPECT_EQ(CExport3DS().WriteOneBody(*bad, out), 0);
        EXPECT_TRUE(out.empty());
    }
    const CExport3DS::Body bodies[] = {kTriangle};
    EXPECT_EQ(CExport3DS().write3DS(dir.File("no/such/folder/x.3ds"), bodies), 0);
    EXPECT_EQ(CExport3DS().write3DS(dir.path(), bodies), 0);  // a folder
}

}  // namespace
