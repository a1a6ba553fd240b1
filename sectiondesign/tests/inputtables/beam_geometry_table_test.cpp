// Geometry table: shape rows, silent corrections and truncation.

#include <gtest/gtest.h>

#include <random>

#include <sectiondesign/beam_tables.h>

#include "support/grid_snapshot.h"

namespace {

using Rows = std::vector<std::string>;

CLiangJMData Beam(int shape) {
    CLiangJMData d;
    d.m_nShape = shape;
    return d;
}

void Fill(CLiangJMData& d) {
    CTabJiHeLiang t;
    t.m_pData = &d;
    t.UpdateTable();
}

TEST(SdBeamTableGeometry, Corrections) {
    CLiangJMData t = Beam(2);
    t.m_fb = 1000;
    t.m_fbf1 = 800;
    Fill(t);
    EXPECT_FLOAT_EQ(t.m_fb, 800);
    EXPECT_FLOAT_EQ(t.m_fbf1, 800);

    CLiangJMData i = Beam(1);
    i.m_fb = 1000;
    i.m_fbf = 800;
    i.m_fbf1 = 600;
    Fill(i);
    EXPECT_FLOAT_EQ(i.m_fb, 800);
    EXPECT_FLOAT_EQ(i.m_fbf1, 800);  // raised to b

    CLiangJMData flat = Beam(1);
    flat.m_fhf1 = 0;
    flat.m_fhf = 0;
    flat.m_fb = 300;
    Fill(flat);
    EXPECT_FLOAT_EQ(flat.m_fbf1, 300);
    EXPECT_FLOAT_EQ(flat.m_fbf, 300);

    CLiangJMData tall = Beam(1);
    tall.m_fh = 500;
    tall.m_fhf = tall.m_fhf1 = 200;
    tall.m_fdh = tall.m_fdh1 = 100;
    Fill(tall);
    EXPECT_FLOAT_EQ(tall.m_fh, 600);
    EXPECT_FLOAT_EQ(tall.m_fhf1, 200);
    EXPECT_FLOAT_EQ(tall.m_fdh, 100);

    CLiangJMData tee = Beam(2);
    tee.m_fh = 400;
    tee.m_fhf1 = 300;
    tee.m_fdh1 = 150;
    Fill(tee);
    EXPECT_FLOAT_EQ(tee.m_fh, 450);

    CLiangJMData cut = Beam(2);
    cut.m_fb = 350.7f;
    cut.m_fbf1 = 2000.5f;
    Fill(cut);
    EXPECT_FLOAT_EQ(cut.m_fb, 350);
    EXPECT_FLOAT_EQ(cut.m_fbf1, 2000.5f);
}

// I-section area after the corrections equals the sum of its parts.
TEST(SdBeamTableGeometry, CorrectedISectionArea) {
    CLiangJMData d = Beam(1);
    d.m_fb = 300;
    d.m_fh = 800;
    d.m_fbf = 500;
    d.m_fhf = 150;
    d.m_fdh = 50;
    d.m_fbf1 = 600;
    d.m_fhf1 = 120;
    d.m_fdh1 = 60;
    Fill(d);
    // 300·(800 − 150 − 50 − 120 − 60) + 500·150 + 800·50/2 + 600·120 + 900·60/2
    EXPECT_NEAR(d.GetArea(), 320000, 1e-6);

    std::mt19937 rng(17);
    std::uniform_real_distribution<float> size(1, 1500);
    for (int k = 0; k < 200; ++k) {
        CLiangJMData r = Beam(1 + k % 3);
        r.m_fb = size(rng);
        r.m_fh = size(rng);
        r.m_fbf = size(rng);
        r.m_fhf = size(rng) / 3;
        r.m_fdh = size(rng) / 3;
        r.m_fbf1 = size(rng);
        r.m_fhf1 = size(rng) / 3;
        r.m_fdh1 = size(rng) / 3;
        Fill(r);
        const double b = r.m_fb, h = r.m_fh, hf = r.m_fhf, dh = r.m_fdh, hf1 = r.m_fhf1, dh1 = r.m_fdh1;
        if (r.m_nShape == 1) {
            EXPECT_GE(h - hf - dh - hf1 - dh1, -1e-3) << k;
            const double area = b * (h - hf - dh - hf1 - dh1) + r.m_fbf * hf + (r.m_fbf + b) * dh / 2 +
                                r.m_fbf1 * hf1 + (r.m_fbf1 + b) * dh1 / 2;
            EXPECT_NEAR(r.GetArea(), area, 1e-6 * area) << k;
        } else if (r.m_nShape == 2) {
            EXPECT_GE(h - hf1 - dh1, -1e-3) << k;
        } else {
            EXPECT_GE(h - hf - dh, -1e-3) << k;
        }
        for (const float part : {r.m_fhf, r.m_fdh, r.m_fhf1, r.m_fdh1}) EXPECT_GE(part, 0.0f) << k;
    }
}

TEST(SdBeamTableGeometry, RowsByMemberAndShape) {
    CLiangJMData d = Beam(2);
    CTabJiHeLiang t;
    t.m_pData = &d;
    t.UpdateTable();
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
        int shapeAfter;
    };
    const Case cases[] = {{0, 1, 2, 3, "矩形", 0}, {2, 0, 1, 3, "矩形", 0}, {4, 0, 3, 3, "矩形", 0},
                          {0, 0, 1, 9, "工字形", 1}, {0, 0, 3, 6, "倒T形", 3}, {0, 0, 4, 8, "花篮形1", 4},
                          {0, 0, 5, 11, "花篮形2", 5}, {0, 0, 6, 1, "?", 6}, {1, 0, 2, 9, "T形", 2},
                          {3, 0, 3, 9, "矩形", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.beamType * 10 + c.shape);
        d = Beam(c.shape);
        d.m_nKind = c.kind;
        d.m_nBeamType = c.beamType;
        t.UpdateTable();
        EXPECT_EQ(t.m_nHangNum, c.rows);
        if (c.shapeText != "?") {
            EXPECT_EQ(t.GetCell(1, 2)->Text(), c.shapeText);
        }
        EXPECT_EQ(d.m_nShape, c.shapeAfter);
    }
    // Composite slab: b and the cast-in-place width are texts "1000".
    d = Beam(0);
    d.m_nKind = 3;
    d.m_dLayerB[0] = 600;
    d.m_dLayerH[0] = 150.9;
    t.UpdateTable();
    EXPECT_EQ(sdtest::Snapshot(t, 2),
              (Rows{"1,1:text:预制截面", "1,2:text:矩形", "2,1:text:  b(mm)", "2,2:text:1000", "3,1:text:  h(mm)",
                    "3,2:float:1500:高度尺寸选择 h(mm)              ", "4,1:text:现浇截面", "4,2:text:矩形",
                    "5,1:text:  bf''(mm)", "5,2:text:1000", "6,1:text:  hf''(mm)",
                    "6,2:double:150:现浇截面高度选择 hf''(mm)             "}));
    EXPECT_DOUBLE_EQ(d.m_dLayerB[0], 1000);
    EXPECT_DOUBLE_EQ(d.m_dLayerH[0], 150);
    // The second ledger form offers the height list for its top width.
    d = Beam(5);
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(10, 2)->ChoiceTexts().back(), "4000");
    d = Beam(4);
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(7, 2)->ChoiceTexts().back(), "3000");
}

}  // namespace
