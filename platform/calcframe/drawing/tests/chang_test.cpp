/*
 * Checks contour lines, colour bands, point values and storage of a triangulated field against
 * results known in closed form. Most tests share one linear field, because interpolation within a
 * triangle reproduces a linear function exactly and leaves only rounding error. Lengths and areas
 * are summed over all drawn entities, so the checks do not depend on how the drawing is split up.
 * The storage test damages a saved copy byte by byte position and expects the loaded field to stay
 * as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <winport/text_file.h>

#include "calcframe/base_sgt.h"
#include "calcframe/chang.h"
#include "calcframe/dxf_3d.h"
#include "drawing_test_support.h"

namespace {

// f = 2x + y on a 4 × 4 grid of unit squares, two triangles each.
void LinearField(CChang& c) {
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i) {
            CChangNode n(static_cast<float>(i), static_cast<float>(j), static_cast<float>(2 * i + j));
            n.SetValue(2, static_cast<float>(i - j));  // a second slot
            c.m_aNode.push_back(n);
        }
    // Triangles name nodes from 1, in the row order of the loop above: (1, 2) is 2·5 + 1 + 1 = 12.
    auto id = [](int i, int j) { return j * 5 + i + 1; };
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            c.m_aTri.emplace_back(id(i, j), id(i + 1, j), id(i + 1, j + 1));
            c.m_aTri.emplace_back(id(i, j), id(i + 1, j + 1), id(i, j + 1));
        }
}

// Shoelace area, with the last two corners swapped because a solid stores them crosswise. A
// repeated corner adds nothing, so triangles work too, and the absolute value allows either
// direction.
double Area(const ACAD_SOLID& s) {
    const CFPoint p[4] = {s.pts[0], s.pts[1], s.pts[3], s.pts[2]};
    double a = 0;
    for (int k = 0; k < 4; ++k) a += double(p[k].x) * p[(k + 1) % 4].y - double(p[(k + 1) % 4].x) * p[k].y;
    return std::fabs(a) / 2;
}

TEST(DrawingField, TraceLiesOnLevelsWithAnalyticLength) {
    CChang field;
    LinearField(field);
    CBase_SGT canvas;
    ASSERT_EQ(field.Trace(canvas, 2.5f, 10.0f), 1);
    double total = 0;
    for (int i = 0; i < canvas.GetEntityCount(); ++i) {
        const auto& l = static_cast<const ACAD_LINE&>(*canvas.GetEntity(i));
        for (const CFPoint& p : {l.p1, l.p2}) {
            // The canvas is drawn at scale 10, so coordinates are divided back before the field is
            // evaluated.
            const double f = 2 * p.x / 10 + p.y / 10;
            // The remainder is the signed distance to the nearest multiple of 2.5, so a point
            // slightly below a level passes as well as one slightly above.
            EXPECT_NEAR(std::remainder(f, 2.5), 0, 1e-9 * 12 + 1e-5);
        }
        total += std::hypot(l.p2.x - l.p1.x, l.p2.y - l.p1.y) / 10;
    }
    // Level lines 2x + y = L inside [0, 4]²; L = 2.5 … 10 (12 is the corner).
    double expect = 0;
    for (double L = 2.5; L < 12; L += 2.5) {
        // The x range where y = L - 2x stays within 0 to 4. For L = 5 it is 0.5 to 2.5; with slope
        // -2 the length is 2·sqrt(5).
        const double xa = std::max(0.0, (L - 4) / 2), xb = std::min(4.0, L / 2);
        expect += (xb - xa) * std::sqrt(5.0);
    }
    EXPECT_NEAR(total, expect, 1e-4);
    // A level step of 0 is refused.
    EXPECT_EQ(field.Trace(canvas, 0, 1), 0);
    CDXF_3D space;
    EXPECT_EQ(field.Trace3D(space, 2.5f, 1), 1);
    EXPECT_GT(space.GetEntityCount(), 0);
}

TEST(DrawingField, BandAreasSumToEveryTriangle) {
    CChang field;
    LinearField(field);
    float lo = 0, hi = 0;
    ASSERT_EQ(field.GetMinMaxZ(lo, hi), 1);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 12);
    DXF out;
    field.Draw(out, 0, 0, 0, 1, 1);
    double area = 0;
    std::set<int> colors;
    for (int i = 0; i < out.GetEntityCount(); ++i) {
        ASSERT_EQ(out.GetEntity(i)->GetType(), DXF_SOLID);
        area += Area(static_cast<const ACAD_SOLID&>(*out.GetEntity(i)));
        colors.insert(out.GetEntity(i)->GetColor());
    }
    // The grid covers 4 · 4 = 16; a missing band or one drawn twice would change the sum.
    EXPECT_NEAR(area, 16.0, 1e-4);
    EXPECT_EQ(colors.size(), 13u);
    EXPECT_TRUE(colors.count(230) && colors.count(5));
    // One triangle alone.
    CChang one;
    // Three different corner values put several bands into one triangle of area 3 · 2 / 2 = 3.
    one.m_aNode = {CChangNode(0, 0, 0), CChangNode(3, 0, 5), CChangNode(0, 2, 13)};
    one.m_aTri.emplace_back(1, 2, 3);
    one.GetMinMaxZ(lo, hi);
    DXF tri;
    one.Draw(tri, 0, 0, 0, 1, 1);
    area = 0;
    for (int i = 0; i < tri.GetEntityCount(); ++i) area += Area(static_cast<const ACAD_SOLID&>(*tri.GetEntity(i)));
    EXPECT_NEAR(area, 3.0, 1e-5);
}

TEST(DrawingField, GetValueIsExactForLinearSlots) {
    CChang field;
    LinearField(field);
    float out[CChangNode::kSize];
    ASSERT_EQ(field.Get_Value(1.3f, 2.7f, out), 1);
    // The point lies inside a cell, not on a node: 2·1.3 + 2.7 = 5.3 must come from interpolation.
    EXPECT_NEAR(out[3], 2 * 1.3 + 2.7, 1e-5);
    EXPECT_NEAR(out[4], 1.3 - 2.7, 1e-5);
    EXPECT_FLOAT_EQ(out[0], 1.3f);
    // (5, 5) is outside the grid, so no triangle holds it.
    EXPECT_EQ(field.Get_Value(5, 5, out), 0);
    field.m_nSelect = 2;
    float lo, hi;
    field.GetMinMaxZ(lo, hi);
    // The range now follows the second slot, i - j, lowest at i = 0, j = 4.
    EXPECT_EQ(lo, -4);
}

TEST(DrawingField, SaveLoadIsByteIdenticalAndBounded) {
    CChang field;
    LinearField(field);
    field.m_nSelect = 3;
    field.m_fLabelHeight = 0.2f;
    drawing_test::TempFolder dir;
    const std::string a = dir / "a.bin", b = dir / "b.bin";
    std::FILE* f = std::fopen(a.c_str(), "wb");
    ASSERT_EQ(field.SaveData(f), 1);
    std::fclose(f);
    CChang loaded;
    f = std::fopen(a.c_str(), "rb");
    ASSERT_EQ(loaded.LoadData(f), 1);
    std::fclose(f);
    f = std::fopen(b.c_str(), "wb");
    loaded.SaveData(f);
    std::fclose(f);
    std::string ba, bb;
    winport::ReadFileBytes(a, ba);
    winport::ReadFileBytes(b, bb);
    // Comparing the two files covers every stored value without listing the fields.
    EXPECT_EQ(ba, bb);
    EXPECT_EQ(loaded.m_nSelect, 3);
    // A node count beyond the bytes left, or a triangle naming a missing node.
    std::string huge = ba;
    // Sets the last byte of the four-byte node count, which makes the count far larger than the
    // file could hold.
    huge[8 + 8 + 20 + 3] = '\x7f';
    std::string badTri = ba;
    const std::size_t firstTri = 8 + 8 + 20 + 4 + 25 * 52 + 4;
    // 0x63 is 99, while the field has only 25 nodes.
    badTri[firstTri] = '\x63';
    for (const std::string& bytes : {huge, badTri, ba.substr(0, ba.size() - 5)}) {
        winport::WriteFileAtomic(b, bytes);
        f = std::fopen(b.c_str(), "rb");
        EXPECT_EQ(loaded.LoadData(f), 0);
        std::fclose(f);
        // A failed load must not leave a half-read field: the nodes of the earlier good load
        // remain.
        EXPECT_EQ(loaded.m_aNode.size(), 25u);  // unchanged
    }
}

}  // namespace
