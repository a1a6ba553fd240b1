// The triangular-load chooser: its twelve patterns, the one-way forms, the
// Poisson terms after the release rule and the failures.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plates/plate_support.h"

namespace plate_triangular_test {

using crplate::Choice;
using crplate::Choose;

// Runs the triangular-load chooser through crplate::Choose and compares the returned forces with
// direct TAB_PLT3 calls, closed-form beam moments and the expected failure result. An edge code of
// 0 is free, 1 supported and 2 fixed. Edges 0 and 2 bound the span ly, edges 1 and 3 the span lx,
// and the load peaks at edge 0. The last argument of Choose is the Poisson ratio, which is zero
// wherever raw table values are compared.
constexpr float kQ = 10.0f;

TEST(CrPlateTriangular, PatternsPlaceTheirCases) {
    // The sides 3.0 and 2.4 differ, so swapped axes would show, yet their ratio of 1.25 is mild
    // enough that no supported edge is released.
    const TAB_PLT3 t;
    const float lx = 3.0f, ly = 2.4f;
    // Each table call overwrites this array, so its row must be pushed before the next call.
    float r[6] = {};
    struct Row {
        std::array<int, 4> edges;
        std::vector<float> mx_my_c0123_d2_e2;  // expected Mx, My, C0..C3, D2, E2
    };
    std::vector<Row> rows;
    t.J4(lx, ly, kQ, r[0], r[1]);
    rows.push_back({{1, 1, 1, 1}, {r[0], r[1], 0, 0, 0, 0, 0, 0}});
    t.J3_G1_S(lx, ly, kQ, r[0], r[1], r[2]);
    rows.push_back({{1, 1, 2, 1}, {r[0], r[1], 0, 0, r[2], 0, 0, 0}});
    t.J3_G1_X(lx, ly, kQ, r[0], r[1], r[2]);
    rows.push_back({{2, 1, 1, 1}, {r[0], r[1], r[2], 0, 0, 0, 0, 0}});
    t.J2_G2_D_SX(lx, ly, kQ, r[0], r[1], r[2], r[3]);
    rows.push_back({{2, 1, 2, 1}, {r[0], r[1], r[2], 0, r[3], 0, 0, 0}});
    t.J1_G3_S(lx, ly, kQ, r[0], r[1], r[2], r[3]);
    // The third output belongs to both side edges, 1 and 3, which share one moment by symmetry;
    // the fourth belongs to edge 0. The row therefore repeats r[2] and puts r[3] first.
    rows.push_back({{2, 2, 1, 2}, {r[0], r[1], r[3], r[2], 0, r[2], 0, 0}});
    t.J2_G2_D_ZY(lx, ly, kQ, r[0], r[1], r[2]);
    rows.push_back({{1, 2, 1, 2}, {r[0], r[1], 0, r[2], 0, r[2], 0, 0}});
    t.J1_G3_X(lx, ly, kQ, r[0], r[1], r[2], r[3]);
    rows.push_back({{1, 2, 2, 2}, {r[0], r[1], 0, r[2], r[3], r[2], 0, 0}});
    t.G4(lx, ly, kQ, r[0], r[1], r[2], r[3], r[4]);
    rows.push_back({{2, 2, 2, 2}, {r[0], r[1], r[3], r[2], r[4], r[2], 0, 0}});
    t.Z1_J3_S(lx, ly, kQ, r[0], r[1], r[2]);
    rows.push_back({{1, 1, 0, 1}, {r[0], r[1], 0, 0, 0, 0, r[2], 0}});
    t.Z1_G3_S(lx, ly, kQ, r[0], r[1], r[2], r[3], r[4], r[5]);
    rows.push_back({{2, 2, 0, 2}, {r[0], r[1], r[3], r[2], 0, r[2], r[4], r[5]}});
    t.Z1_J2_G1(lx, ly, kQ, r[0], r[1], r[2], r[3]);
    // The output order differs here: the free edge's moment comes third and the moment of fixed
    // edge 0 fourth.
    rows.push_back({{2, 1, 0, 1}, {r[0], r[1], r[3], 0, 0, 0, r[2], 0}});
    t.Z1_G2_J1(lx, ly, kQ, r[0], r[1], r[2], r[3], r[4]);
    rows.push_back({{1, 2, 0, 2}, {r[0], r[1], 0, r[2], 0, r[2], r[3], r[4]}});

    for (const Row& row : rows) {
        const Choice c = Choose<TAB_PLT3>(lx, ly, row.edges, {}, kQ, 0.0f);
        const auto& e = row.mx_my_c0123_d2_e2;
        const std::string what = std::to_string(row.edges[0]) + std::to_string(row.edges[1]) +
                                 std::to_string(row.edges[2]) + std::to_string(row.edges[3]);
        EXPECT_EQ(c.errorCode, 0) << what;
        // Two zeros would compare equal below, so the table value itself must be non-zero for the
        // comparison to mean anything.
        EXPECT_NE(e[0], 0.0f) << what;
        EXPECT_FLOAT_EQ(c.force.m_fMx, e[0]) << what;
        EXPECT_FLOAT_EQ(c.force.m_fMy, e[1]) << what;
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.force.m_fM0[i], e[2 + i]) << what << " C" << i;
        EXPECT_FLOAT_EQ(c.force.m_fMf[2], e[6]) << what;
        // Both ends of the free edge are expected to carry the same end moment.
        EXPECT_FLOAT_EQ(c.force.m_fMfEnd1[2], e[7]) << what;
        EXPECT_FLOAT_EQ(c.force.m_fMfEnd2[2], e[7]) << what;
        for (float v : c.force.m_fOther) EXPECT_EQ(v, 7.0f);
    }
}

TEST(CrPlateTriangular, FixedPlateLoadedEdgeTakesTheLargerSupportMoment) {
    // ly / lx = 0.5: nearly a fixed beam across ly under the triangle.
    const float lx = 4.0f, ly = 2.0f, l2q = kQ * ly * ly;
    const Choice fixed = Choose<TAB_PLT3>(lx, ly, {2, 2, 2, 2}, {}, kQ, 0.0f);
    const Choice beam = Choose<TAB_PLT3>(lx, ly, {2, 1, 2, 1}, {}, kQ, 0.0f);
    // With q = 10 and ly = 2, l2q is 40: about -2.0 at the loaded edge and -1.33 at the opposite
    // one, each within 0.08.
    EXPECT_NEAR(fixed.force.m_fM0[0], -l2q / 20.0f, 2e-3f * l2q);
    EXPECT_NEAR(fixed.force.m_fM0[2], -l2q / 30.0f, 2e-3f * l2q);
    EXPECT_NEAR(beam.force.m_fM0[0], -l2q / 20.0f, 2e-3f * l2q);
    EXPECT_NEAR(beam.force.m_fM0[2], -l2q / 30.0f, 2e-3f * l2q);
}

TEST(CrPlateTriangular, OneWayFormsAndRelease) {
    struct OneWay {
        std::array<int, 4> edges;
        float mx, my, c[4];
    };
    // Spans along lx carry the mean load q/2, so their coefficients are half the uniform ones:
    // 1/16 from 1/8, 9/256 from 9/128, 1/48 from 1/24 and 1/4 from 1/2. Cantilevers along ly
    // depend on the fixed end: the resultant q·ly/2 acts at ly/3 from edge 0, giving 1/6, but at
    // 2·ly/3 from edge 2, giving 1/3.
    const float y2 = kQ * 4 * 4, x2 = kQ * 3 * 3;  // lx 3, ly 4
    const std::vector<OneWay> forms = {
        {{1, 0, 1, 0}, 0, y2 / (9 * std::sqrt(3.0f)), {0, 0, 0, 0}},
        {{2, 0, 1, 0}, 0, 0.0298f * y2, {-y2 / 15, 0, 0, 0}},
        {{1, 0, 2, 0}, 0, 0.0423f * y2, {0, 0, -7 * y2 / 120, 0}},
        {{2, 0, 2, 0}, 0, 0.0214f * y2, {-y2 / 20, 0, -y2 / 30, 0}},
        {{2, 0, 0, 0}, 0, 0, {-y2 / 6, 0, 0, 0}},
        {{0, 0, 2, 0}, 0, 0, {0, 0, -y2 / 3, 0}},
        {{0, 1, 0, 1}, x2 / 16, 0, {0, 0, 0, 0}},
        {{0, 2, 0, 1}, 9 * x2 / 256, 0, {0, -x2 / 16, 0, 0}},
        {{0, 1, 0, 2}, 9 * x2 / 256, 0, {0, 0, 0, -x2 / 16}},
        {{0, 2, 0, 2}, x2 / 48, 0, {0, -x2 / 24, 0, -x2 / 24}},
        {{0, 2, 0, 0}, 0, 0, {0, -x2 / 4, 0, 0}},
        {{0, 0, 0, 2}, 0, 0, {0, 0, 0, -x2 / 4}},
    };
    for (const OneWay& f : forms) {
        // A ratio of 0.3 is passed on purpose: the expected values hold no Poisson term, so
        // one-way forms must ignore it.
        const Choice c = Choose<TAB_PLT3>(3, 4, f.edges, {}, kQ, 0.3f);
        EXPECT_EQ(c.errorCode, 0);
        EXPECT_FLOAT_EQ(c.force.m_fMx, f.mx);
        EXPECT_FLOAT_EQ(c.force.m_fMy, f.my);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.force.m_fM0[i], f.c[i]);
    }
    EXPECT_NEAR(1.0f / (9 * std::sqrt(3.0f)), 0.06415f, 1e-5f);
    // lx 10, ly 4 all supported: released, the one-way form without Poisson terms.
    const Choice released = Choose<TAB_PLT3>(10, 4, {1, 1, 1, 1}, {}, kQ, 0.3f);
    // At 10 by 4 the short edges 1 and 3 are dropped, and the returned pattern shows the edges
    // after that step. My is then 160/(9·√3), about 10.26.
    EXPECT_EQ(released.edges, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_FLOAT_EQ(released.force.m_fMy, kQ * 16 / (9 * std::sqrt(3.0f)));
    EXPECT_EQ(released.force.m_fMx, 0.0f);
}

TEST(CrPlateTriangular, PoissonTermsWhenAllEdgesSupported) {
    const Choice plain = Choose<TAB_PLT3>(3, 3, {2, 2, 2, 2}, {}, kQ, 0.0f);
    const Choice withMu = Choose<TAB_PLT3>(3, 3, {2, 2, 2, 2}, {}, kQ, 0.25f);
    // Both sums start from the plain moments. Updating Mx first and then using it for My would add
    // a further 0.0625·My.
    EXPECT_FLOAT_EQ(withMu.force.m_fMx, plain.force.m_fMx + 0.25f * plain.force.m_fMy);
    EXPECT_FLOAT_EQ(withMu.force.m_fMy, plain.force.m_fMy + 0.25f * plain.force.m_fMx);
    EXPECT_FLOAT_EQ(withMu.force.m_fM0[0], plain.force.m_fM0[0]);
    // A free edge: no Poisson terms.
    const Choice free = Choose<TAB_PLT3>(3, 3, {2, 2, 0, 2}, {}, kQ, 0.25f);
    const Choice freeZero = Choose<TAB_PLT3>(3, 3, {2, 2, 0, 2}, {}, kQ, 0.0f);
    EXPECT_FLOAT_EQ(free.force.m_fMx, freeZero.force.m_fMx);
}

TEST(CrPlateTriangular, UnhandledPatternsFailWith201) {
    // The four-sided and free-edge cases in the tables have edges 1 and 3 alike, which the first
    // and third patterns break. The other two leave the plate without enough support to stand.
    for (const std::array<int, 4> edges : {std::array<int, 4>{1, 1, 1, 2}, {0, 0, 0, 0}, {2, 1, 1, 2}, {1, 0, 0, 0}}) {
        const Choice c = Choose<TAB_PLT3>(3, 3, edges, {1, 1, 1, 1}, kQ, 0.2f);
        EXPECT_EQ(c.errorCode, 1);
        EXPECT_EQ(c.messageCode, 201);
        EXPECT_EQ(c.message, "三角形荷载查表时，此种支撑条件不能计算 !");
        EXPECT_EQ(c.force.m_fMx, 0.0f);
        EXPECT_EQ(c.force.m_fMy, 0.0f);
        for (float v : c.force.m_fOther) EXPECT_EQ(v, 7.0f);
        // A failed choice must leave no partial numbers behind, so the value array and the extra
        // result are zero as well.
        for (float v : c.values) EXPECT_EQ(v, 0.0f);
        EXPECT_EQ(c.extra, 0.0f);
    }
}

}  // namespace plate_triangular_test
