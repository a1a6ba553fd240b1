// Geometry table: shape rows, and the sizes kept as given.

#include <gtest/gtest.h>

#include <sectiondesign/beam_tables.h>

#include "support/grid_snapshot.h"

namespace {

using Rows = std::vector<std::string>;

// Leaves every field but the shape at its CLiangJMData default, so the 1000 for b and 1500 for h
// expected further down are those defaults.
CLiangJMData Beam(int shape) {
    CLiangJMData d;
    d.m_nShape = shape;
    return d;
}

// The table reaches the data through a pointer, so m_pData has to be set before UpdateTable. The
// table ends with this call, and d keeps whatever the fill wrote.
void Fill(CLiangJMData& d) {
    CTabJiHeLiang t;
    t.m_pData = &d;
    t.UpdateTable();
}

// A fill keeps the sizes as given: the beam tool's run fits and rounds
// them on its copy.
TEST(SdBeamTableGeometry, FillKeepsTheSizesAsGiven) {
    CLiangJMData d = Beam(1);
    // The sizes are chosen so that rounding or fitting would show. 1000.7 is not a whole number,
    // both flanges are narrower than b, and the depths 200 + 200 + 100.5 + 100.5 add up to 601,
    // more than the height of 500.
    d.m_fb = 1000.7f;
    d.m_fbf = 800;
    d.m_fbf1 = 600;
    d.m_fh = 500;
    d.m_fhf = d.m_fhf1 = 200;
    d.m_fdh = d.m_fdh1 = 100.5f;
    const CLiangJMData given = d;
    Fill(d);
    for (float CLiangJMData::*size : {&CLiangJMData::m_fb, &CLiangJMData::m_fbf, &CLiangJMData::m_fbf1,
                                      &CLiangJMData::m_fh, &CLiangJMData::m_fhf, &CLiangJMData::m_fhf1,
                                      &CLiangJMData::m_fdh, &CLiangJMData::m_fdh1})
        EXPECT_EQ(d.*size, given.*size);
}

TEST(SdBeamTableGeometry, RowsByMemberAndShape) {
    CLiangJMData d = Beam(2);
    CTabJiHeLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    // Maps field addresses to short names, so the snapshot proves which field each cell edits and
    // not just which value it shows.
    const sdtest::Bindings names = {{&d.m_nShape, "shape"}, {&d.m_fb, "b"},     {&d.m_fh, "h"},
                                    {&d.m_fbf1, "bf'"},     {&d.m_fhf1, "hf'"}, {&d.m_fdh1, "dh'"}};
    const std::string w = "{300;350;360;370;400;500;600;700;800;900;1000;2000;3000}";
    const std::string h = "{300;400;500;600;700;800;900;1000;1500;4000}";
    EXPECT_EQ(sdtest::DetailedSnapshot(t, names),
              (Rows{"1,1:text:截面形式||||1||",
                    "1,2:choice:T形|@shape|||1|{矩形;工字形;T形;倒T形;花篮形1;花篮形2}|",
                    "2,1:text:  b(mm)||||1||",
                    "2,2:float:1000|@b|%.0f|[40,10000]|1|" + w + "|宽度尺寸选择 b(mm)              ",
                    "3,1:text:  h(mm)||||1||",
                    "3,2:float:1500|@h|%.0f|[40,10000]|1|" + h + "|高度尺寸选择 h(mm)              ",
                    "4,1:text:  bf'(mm)||||1||",
                    "4,2:float:2000|@bf'|%.0f|[40,10000]|1|" + w + "|上翼缘宽度选择 bf'(mm)             ",
                    "5,1:text:  hf'(mm)||||1||",
                    "5,2:float:300|@hf'|%.0f|[0,10000]|1|" + h + "|上翼缘高度选择 hf'(mm)            ",
                    "6,1:text:  dh'(mm)||||1||",
                    "6,2:float:0|@dh'|%.0f|[0,10000]|1|" + h + "|上翼缘高度选择 dh'(mm)             "}));

    struct Case {
        int kind, beamType, shape;
        int rows;
        std::string shapeText;
    };
    // A kind without a choice of shape shows a rectangle and keeps its code.
    const Case cases[] = {{0, 1, 2, 3, "矩形"},    {2, 0, 1, 3, "矩形"},     {4, 0, 3, 3, "矩形"},
                          {0, 0, 1, 9, "工字形"},  {0, 0, 3, 6, "倒T形"},    {0, 0, 4, 8, "花篮形1"},
                          {0, 0, 5, 11, "花篮形2"}, {0, 0, 6, 1, "?"},       {1, 0, 2, 9, "T形"},
                          {3, 0, 3, 9, "矩形"}};
    for (const Case& c : cases) {
        // Packs the case into one number for failure output: kind 4, beam type 0, shape 3 reads
        // 403.
        SCOPED_TRACE(c.kind * 100 + c.beamType * 10 + c.shape);
        // Assigning into the same d keeps the table's pointer valid. The table is reused as well,
        // so each fill must replace the rows of the case before.
        d = Beam(c.shape);
        d.m_nKind = c.kind;
        d.m_nBeamType = c.beamType;
        t.UpdateTable();
        EXPECT_EQ(t.m_nHangNum, c.rows);
        // Shape 6 lies past the six choices, numbered 0 to 5. It gives a single row whose text is
        // left unchecked, but its code must still survive the fill.
        if (c.shapeText != "?") {
            EXPECT_EQ(t.GetCell(1, 2)->Text(), c.shapeText);
        }
        EXPECT_EQ(d.m_nShape, c.shape);
    }
    // Composite slab: b and the cast-in-place width are texts "1000".
    d = Beam(0);
    d.m_nKind = 3;
    // Neither value matches what the rows show: 600 appears as the text 1000, and 150.9 is
    // formatted to 151. The stored numbers must stay unrounded.
    d.m_dLayerB[0] = 600;
    d.m_dLayerH[0] = 150.9;
    t.UpdateTable();
    EXPECT_EQ(sdtest::Snapshot(t, 2),
              (Rows{"1,1:text:预制截面", "1,2:text:矩形", "2,1:text:  b(mm)", "2,2:text:1000", "3,1:text:  h(mm)",
                    "3,2:float:1500:高度尺寸选择 h(mm)              ", "4,1:text:现浇截面", "4,2:text:矩形",
                    "5,1:text:  bf''(mm)", "5,2:text:1000", "6,1:text:  hf''(mm)",
                    "6,2:double:151:现浇截面高度选择 hf''(mm)             "}));
    EXPECT_DOUBLE_EQ(d.m_dLayerB[0], 600);
    EXPECT_DOUBLE_EQ(d.m_dLayerH[0], 150.9);
    // The second ledger form offers the height list for its top width.
    d = Beam(5);
    t.UpdateTable();
    // The last entry tells the lists apart, as heights end at 4000 and widths at 3000.
    EXPECT_EQ(t.GetCell(10, 2)->ChoiceTexts().back(), "4000");
    d = Beam(4);
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(7, 2)->ChoiceTexts().back(), "3000");
}

}  // namespace
