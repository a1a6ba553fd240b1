// The slab's moment records: rotation against the transformation of a
// moment tensor, the factored combination, positions and directions out of
// range, the records' text round trip and cut records, and the guards of
// the edge sampling.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/text_file.h>
#include <elemsolver/fem_data_easy2d.h>
#include <yxbgeom/yxb_quyu.h>

#include "irregularslab/yxb_moments.h"

namespace yxb_moments_test {

CYxbWanJu Record(float m1, float m2, float m3) {
    CYxbWanJu r;
    r.m1 = m1;
    r.m2 = m2;
    r.m3 = m3;
    return r;
}

TEST(YxbMoments, RotationOfTheMomentTensor) {
    struct Case {
        float angle;
        float m1, m2, m3;
    };
    for (const Case& c : {Case{static_cast<float>(std::numbers::pi / 2), 0, 1, 0},
                          Case{static_cast<float>(std::numbers::pi / 4), 0.5f, 0.5f, -0.5f}}) {
        SCOPED_TRACE(c.angle);
        CYxbWanJu r = Record(1, 0, 0);
        r.Rotate(c.angle);
        EXPECT_NEAR(r.m1, c.m1, 1e-6);
        EXPECT_NEAR(r.m2, c.m2, 1e-6);
        EXPECT_NEAR(r.m3, c.m3, 1e-6);
        EXPECT_EQ(r.direction, c.angle);
    }
    // A general tensor: the normal moment in direction θ is
    // Mx·cos²θ + My·sin²θ + 2·Mxy·sinθ·cosθ; there and back is the identity.
    CYxbWanJu r = Record(3, -2, 1.5f);
    const double theta = 0.7;
    r.Rotate(static_cast<float>(theta));
    const double c = std::cos(static_cast<float>(theta)), s = std::sin(static_cast<float>(theta));
    EXPECT_NEAR(r.m1, 3 * c * c - 2 * s * s + 2 * 1.5 * s * c, 1e-5);
    EXPECT_NEAR(r.m1 + r.m2, 1.0, 1e-5);  // the trace stays
    r.Rotate(0);
    EXPECT_NEAR(r.m1, 3, 1e-5);
    EXPECT_NEAR(r.m2, -2, 1e-5);
    EXPECT_NEAR(r.m3, 1.5, 1e-5);
}

TEST(YxbMoments, CombinationAndRanges) {
    CYxbBianPeiJin edge;
    edge.SetDefault();
    EXPECT_EQ(edge.edgeNo, -1);
    EXPECT_EQ(edge.regionNo, -1);
    edge.moments[1][0] = Record(10, 0, 0);
    edge.moments[1][1] = Record(5, 0, 0);
    edge.moments[1][0].point = CFPoint(1, 2, 0);
    CYxbWanJu out;
    ASSERT_EQ(edge.Combine(1, 0, 1.2f, 1.4f, out), 1);
    EXPECT_NEAR(out.m1, 19, 1e-5);
    EXPECT_EQ(out.point.x, 1.0f);
    // Combined in the rotated axes: across the edge the Mx records give My.
    ASSERT_EQ(edge.Combine(1, static_cast<float>(std::numbers::pi / 2), 1.2f, 1.4f, out), 1);
    EXPECT_NEAR(out.m2, 19, 1e-4);
    EXPECT_NEAR(out.m1, 0, 1e-4);

    const CYxbWanJu before = Record(7, 8, 9);
    for (int position : {-1, 3}) {
        CYxbWanJu kept = before;
        EXPECT_EQ(edge.Combine(position, 0, 1, 1, kept), 0);
        EXPECT_EQ(kept.m1, 7.0f);
    }
    CYxbKuaZhongPeiJin mid;
    mid.SetDefault();
    EXPECT_EQ(mid.regionNo, -1);
    mid.moments[1][0] = Record(0, 4, 0);
    mid.moments[1][1] = Record(0, 2, 0);
    ASSERT_EQ(mid.Combine(1, 0, 1.2f, 1.4f, out), 1);
    EXPECT_NEAR(out.m2, 7.6, 1e-5);
    CYxbWanJu kept = before;
    EXPECT_EQ(mid.Combine(2, 0, 1, 1, kept), 0);
    EXPECT_EQ(kept.m2, 8.0f);
}

TEST(YxbMoments, RecordsRoundTripAndCutRecords) {
    CYxbBianPeiJin edge;
    edge.SetDefault();
    edge.edgeNo = 3;
    edge.regionNo = 0;
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 2; ++c) {
            CYxbWanJu& r = edge.moments[p][c];
            r = Record(p + 0.5f, c - 1.25f, p * c * 2.0f);
            r.direction = 0.25f * p;
            r.point = CFPoint(p, c, 0.5f);
        }
    CYxbKuaZhongPeiJin mid;
    mid.SetDefault();
    mid.regionNo = 0;
    mid.points[1] = CFPoint(2, 3, 0);
    mid.moments[0][1] = Record(1, 2, 3);

    auto out = calcframe::TextFile::ToMemory();
    edge.SaveData(out.get());
    mid.SaveData(out.get());
    const std::string bytes = out->Bytes();
    EXPECT_EQ(bytes.substr(0, 4), "3,0\n");

    auto in = calcframe::TextFile::FromBytes(bytes);
    CYxbBianPeiJin edgeBack;
    edgeBack.SetDefault();
    CYxbKuaZhongPeiJin midBack;
    midBack.SetDefault();
    ASSERT_EQ(edgeBack.LoadData(in.get()), 1);
    ASSERT_EQ(midBack.LoadData(in.get()), 1);
    auto again = calcframe::TextFile::ToMemory();
    edgeBack.SaveData(again.get());
    midBack.SaveData(again.get());
    EXPECT_EQ(again->Bytes(), bytes);
    EXPECT_EQ(midBack.points[1].y, 3.0f);

    // A record cut short (here by whole lines) leaves the object as it was.
    for (std::size_t cut : {bytes.size() / 3, bytes.rfind('\n', bytes.size() - 2) + 1}) {
        SCOPED_TRACE(cut);
        auto part = calcframe::TextFile::FromBytes(bytes.substr(0, cut));
        CYxbBianPeiJin e;
        e.SetDefault();
        CYxbKuaZhongPeiJin m;
        m.SetDefault();
        const bool edgeRead = e.LoadData(part.get()) == 1;
        const bool midRead = edgeRead && m.LoadData(part.get()) == 1;
        EXPECT_FALSE(midRead);
        if (!edgeRead) {
            EXPECT_EQ(e.edgeNo, -1);
        } else {
            EXPECT_EQ(m.regionNo, -1);
        }
    }
    EXPECT_EQ(edge.LoadData(nullptr), 0);
    EXPECT_EQ(edge.SaveData(nullptr), 0);
}

TEST(YxbMoments, EdgeSamplingGuards) {
    CYxbQuYu region;
    region.m_nMemberNo = 0;
    CYxbBianPeiJin edge;
    edge.SetDefault();
    edge.region = &region;
    edge.edge = &region.m_aBian.front();
    CFemDataEasy2D model;
    CYxbWanJu out = Record(1, 2, 3);
    // No model data, or a case wanted without selector and model.
    EXPECT_EQ(edge.CalcAt(0.5f, nullptr, out, 0, nullptr, nullptr), 0);
    const double first[2] = {1, 0};
    EXPECT_EQ(edge.CalcAt(0.5f, &model, out, 1, first, nullptr), 0);
    EXPECT_EQ(edge.CalcAt(0.5f, &model, out, 1, nullptr, nullptr), 0);
    // A model without the region's plate member.
    EXPECT_EQ(edge.CalcAt(0.5f, &model, out, 0, nullptr, nullptr), 0);
    EXPECT_EQ(out.m1, 1.0f);
}

}  // namespace yxb_moments_test
