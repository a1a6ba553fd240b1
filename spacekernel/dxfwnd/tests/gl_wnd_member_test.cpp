// The GL member's geometry, arrays and member file records.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "spacekernel/gl_wnd.h"

namespace {

using Members = std::vector<std::unique_ptr<CYq3DGouJian>>;

// Writes the members to a temporary file and returns its contents. The writer leaves the position
// at the end, so ftell there gives the byte count; the rewind is needed before the same stream can
// be read back.
std::string FileBytes(const std::vector<const CYq3DGouJian*>& members) {
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(WriteGouJianFile(file, members), 1);
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    return bytes;
}

// Runs the reader over raw bytes and passes its result on: 1 for accepted, 0 for refused.
// `members` reaches the reader as the caller filled it, which lets a test see what becomes of
// earlier content.
int ReadBytes(const std::string& bytes, Members& members) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    const int result = ReadGouJianFile(file, members);
    std::fclose(file);
    return result;
}

// Gives the bit pattern of a float, not its converted value: 1.0f becomes 0x3F800000. Coordinates
// are stored in the file in this form.
std::uint32_t FloatWord(float value) {
    std::uint32_t word = 0;
    std::memcpy(&word, &value, 4);
    return word;
}

std::string WordBytes(const std::vector<std::uint32_t>& words) {
    std::string bytes;
    for (std::uint32_t w : words) {
        // Lowest byte first, the order the file uses: 0x112233 becomes 33 22 11 00. The cast keeps
        // just the low eight bits of the shifted word.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(w >> shift));
    }
    return bytes;
}

// Two members: a transparent triangle with an edge, and one of lines and points.
std::vector<std::unique_ptr<CYq3DGouJian>> SampleMembers() {
    Members members;
    auto faces = std::make_unique<CYq3DGouJian>(0x0000FF);
    faces->m_nID = 7;
    faces->m_nZH = -3;
    faces->m_bTransparent = 1;
    faces->m_nType = 2;
    // The triangle takes 9 floats and the edge 6, while the second member has 6 for its line and 3
    // for its point. The word indexes used to damage the file depend on these sizes.
    faces->AddTri(1000, 0, 0, 1010, 0, 0, 1000, 2, 1);
    faces->AddEdge(1000, 0, 0, 1010, 0, 0);
    auto wires = std::make_unique<CYq3DGouJian>(0x00FF00);
    wires->m_nID = 8;
    wires->m_bVisible = 0;
    wires->AddLine(1, 2, 3, 4, 5, 6);
    wires->AddPoint(-1.5f, 0.25f, 9);
    members.push_back(std::move(faces));
    members.push_back(std::move(wires));
    return members;
}

TEST(GlWndMember, BoxWidensByItemsButNotEdgesAndCalBoxUsesTrianglesOnly) {
    CYq3DGouJian point(0);
    // A new box is inverted, with its minimum above its maximum, so the first item sets both ends
    // whatever its coordinates.
    EXPECT_EQ(point.m_Box.xmin, DBL_MAX);
    EXPECT_EQ(point.m_Box.xmax, -DBL_MAX);
    point.AddPoint(1, 2, 3);
    // The edge reaches from -50 to 50 on each axis, yet the box stays on the point at 1, 2, 3.
    point.AddEdge(-50, -50, -50, 50, 50, 50);
    EXPECT_EQ(point.m_Box.xmin, 1);
    EXPECT_EQ(point.m_Box.xmax, 1);
    EXPECT_EQ(point.m_Box.ymin, 2);
    EXPECT_EQ(point.m_Box.zmax, 3);

    point.CalBox();  // no triangles: the single-precision sentinels stay
    // CalBox starts from FLT_MAX widened to double, not from the DBL_MAX of a new member, so an
    // empty box looks different once CalBox has run.
    EXPECT_EQ(point.m_Box.xmin, 3.4028234663852886e38);
    EXPECT_EQ(point.m_Box.zmax, -3.4028234663852886e38);

    CYq3DGouJian tri(0);
    tri.AddTri(0, 0, 0, 4, 0, 0, 0, 2, -1);
    // AddLine widens the box to -9...9 and CalBox drops that again, leaving the extent of the
    // triangle alone.
    tri.AddLine(-9, -9, -9, 9, 9, 9);
    tri.CalBox();
    EXPECT_EQ(tri.m_Box.xmin, 0);
    EXPECT_EQ(tri.m_Box.xmax, 4);
    EXPECT_EQ(tri.m_Box.ymax, 2);
    EXPECT_EQ(tri.m_Box.zmin, -1);
}

TEST(GlWndMember, FormArraysAndMoveBy) {
    CYq3DGouJian m(0x0080FF);  // red 255, green 128, blue 0
    // The sides (2,0,0) and (0,3,0) have the cross product (0,0,6), which normalises to the nz of
    // 1 expected below.
    m.AddTri(0, 0, 0, 2, 0, 0, 0, 3, 0);
    m.AddTri(0, 0, 0, 0, 0, 0, 0, 0, 0);  // degenerate: normal left unnormalised (zero)
    m.AddEdge(0, 0, 0, 1, 1, 1);
    m.AddLine(5, 5, 5, 6, 6, 6);
    m.AddPoint(7, 8, 9);
    m.FormArrays();
    // A triangle gives three vertices, an edge or line two, a point one. Index 1 is thus the
    // second corner of the first triangle, and index 4 lies in the degenerate one.
    ASSERT_EQ(m.m_FaceAry.size(), 6u);
    ASSERT_EQ(m.m_EdgeAry.size(), 2u);
    ASSERT_EQ(m.m_LineAry.size(), 2u);
    ASSERT_EQ(m.m_PointAry.size(), 1u);
    const GouJianFaceVertex& v = m.m_FaceAry[1];
    EXPECT_FLOAT_EQ(v.r, 1.0f);
    EXPECT_FLOAT_EQ(v.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(v.b, 0.0f);
    EXPECT_EQ(v.a, 0.0f);
    EXPECT_FLOAT_EQ(v.nz, 1.0f);
    EXPECT_EQ(v.x, 2.0f);
    EXPECT_EQ(m.m_FaceAry[4].nz, 0.0f);
    // The edge does not take the member's red of 255, while the point below does.
    EXPECT_FLOAT_EQ(m.m_EdgeAry[1].r, 100.0f / 255.0f);
    EXPECT_EQ(m.m_EdgeAry[1].z, 1.0f);
    EXPECT_EQ(m.m_LineAry[1].x, 6.0f);
    EXPECT_FLOAT_EQ(m.m_PointAry[0].r, 1.0f);
    EXPECT_EQ(m.m_PointAry[0].y, 8.0f);

    // The raw arrays hold packed x, y, z, so the index picks the axis: m_Tri[3] is the second
    // corner's x, 2 - 1 = 1; m_Edge[4] is the second end's y, 1 + 10 = 11; m_Line[2] is the first
    // end's z, 5 + 0.5 = 5.5.
    m.MoveBy(-1, 10, 0.5f);
    EXPECT_EQ(m.m_Tri[3], 1.0f);
    EXPECT_EQ(m.m_Edge[4], 11.0f);
    EXPECT_EQ(m.m_Line[2], 5.5f);
    EXPECT_EQ(m.m_Point[0], 6.0f);
    EXPECT_EQ(m.m_FaceAry[1].x, 2.0f);  // arrays and box stay until rebuilt
    EXPECT_EQ(m.m_Box.xmax, 7.0f);
}

TEST(GlWndMember, FileRoundTripsByteEqualWithFieldsAndBoxes) {
    const Members written = SampleMembers();
    const std::string bytes = FileBytes({written[0].get(), written[1].get()});
    // count, two records (26 and 20 words), trailer
    ASSERT_EQ(bytes.size(), 4u * (1 + 26 + 20 + 1));
    // The first record is 7 words up to the triangle count, 9 coordinates, the edge count, 6
    // coordinates, the extension word and the line and point counts: 26. The second has no
    // triangle or edge coordinates but 6 + 3 for its line and point: 7 + 1 + 3 + 9 = 20.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));

    Members read;
    ASSERT_EQ(ReadBytes(bytes, read), 1);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->m_nID, 7);
    EXPECT_EQ(read[0]->m_nZH, -3);
    EXPECT_EQ(read[0]->m_dwColor, 0x0000FFu);
    EXPECT_EQ(read[0]->m_bTransparent, 1);
    EXPECT_EQ(read[0]->m_nType, 2);
    EXPECT_EQ(read[0]->m_Tri, written[0]->m_Tri);
    EXPECT_EQ(read[0]->m_Edge, written[0]->m_Edge);
    EXPECT_EQ(read[0]->m_Box.xmin, 1000);
    EXPECT_EQ(read[0]->m_Box.xmax, 1010);
    EXPECT_EQ(read[1]->m_bVisible, 0);
    EXPECT_EQ(read[1]->m_Line, written[1]->m_Line);
    EXPECT_EQ(read[1]->m_Point, written[1]->m_Point);
    EXPECT_EQ(read[1]->m_Box.xmin, 3.4028234663852886e38);  // lines and points only: empty box
    // Writing the read members again also covers the fields not compared one by one above.
    EXPECT_EQ(FileBytes({read[0].get(), read[1].get()}), bytes);
}

TEST(GlWndMember, ExtensionZeroRecordHoldsTrianglesAndEdgesOnly) {
    // Word 0 is the member count. The record then opens with ID 5, and its leading words end with
    // type 4 and a triangle count of 1.
    std::vector<std::uint32_t> words = {1, 5, 6, 0x112233, 1, 0, 4, 1};
    for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f}) words.push_back(FloatWord(f));
    words.push_back(1);
    for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f}) words.push_back(FloatWord(f));
    words.push_back(0);  // extension: the record ends here
    words.push_back(0);  // trailer
    Members read;
    ASSERT_EQ(ReadBytes(WordBytes(words), read), 1);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->m_nID, 5);
    EXPECT_EQ(read[0]->m_nType, 4);
    EXPECT_EQ(read[0]->m_Tri.size(), 9u);
    EXPECT_EQ(read[0]->m_Edge.size(), 6u);
    // With extension 0 no line or point counts follow; a reader that expected them would take the
    // trailer for a count.
    EXPECT_TRUE(read[0]->m_Line.empty());
    EXPECT_TRUE(read[0]->m_Point.empty());
}

TEST(GlWndMember, DamagedFilesAreRefusedWhole) {
    const Members sample = SampleMembers();
    const std::string good = FileBytes({sample[0].get(), sample[1].get()});
    // Copies the good file and overwrites one 32-bit word, keeping the length. `index` counts
    // words from the start of the file, so index 7 replaces bytes 28 to 31.
    auto withWord = [&](std::size_t index, std::uint32_t word) {
        std::string bytes = good;
        bytes.replace(4 * index, 4, WordBytes({word}));
        return bytes;
    };
    // Word 7 is the first record's triangle count, words 8 to 16 its coordinates and word 17 its
    // edge count. The second record starts at word 27, and word 38 falls in its line. Cutting 20
    // bytes removes the trailer and the four words before it. With a count of 3, only the trailer
    // is left for the third record.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"count -1", withWord(0, 0xFFFFFFFFu)},
        {"count beyond the bytes", withWord(0, 3)},
        {"T = 10^9", withWord(7, 1000000000u)},
        {"E negative", withWord(17, 0xFFFFFFFEu)},
        {"NaN coordinate", withWord(9, 0x7FC00000u)},
        {"infinite coordinate", withWord(38, 0x7F800000u)},
        {"cut mid-record", good.substr(0, good.size() - 20)},
        {"no trailer", good.substr(0, good.size() - 4)},
        {"empty", std::string()},
    };
    for (const auto& c : cases) {
        // The target already holds two members, so the check for empty shows that a refusal also
        // clears what was there.
        Members read = SampleMembers();
        EXPECT_EQ(ReadBytes(c.bytes, read), 0) << c.what;
        EXPECT_TRUE(read.empty()) << c.what;
    }
}

}  // namespace
