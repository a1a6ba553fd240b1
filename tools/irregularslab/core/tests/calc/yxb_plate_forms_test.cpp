// The slab's reported moments and displacements against closed forms of
// plates (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells):
// the simply supported 6 × 12 m rectangle by Navier's series, the clamped
// disc's edge moment −qa²/8, and the errors as the mesh is halved.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "yxb_slab_runs.h"

namespace yxb_plate_forms_test {

using yxbtest::SlabRun;

// The test slabs: E 30 000 MPa, 120 mm, ν 0.3; default loads: dead 4 and
// self weight 3, live 2, factors 1.2 and 1.4.
constexpr double kRigidity = 3.0e7 * 0.12 * 0.12 * 0.12 / (12 * (1 - 0.3 * 0.3));
constexpr double kDesignQ = 1.2 * 7 + 1.4 * 2;
constexpr double kCharacteristicQ = 9;

// Navier's double series of a simply supported a × b plate under a uniform
// load: w·D/q, Mx/q and My/q at (x, y).
struct PlateValues {
    double w, mx, my;
};
PlateValues Navier(double a, double b, double nu, double x, double y) {
    const double pi = std::numbers::pi;
    PlateValues v{0, 0, 0};
    for (int m = 1; m < 160; m += 2)
        for (int n = 1; n < 160; n += 2) {
            const double am = m * pi / a, bn = n * pi / b;
            const double s = std::sin(am * x) * std::sin(bn * y);
            const double c = 16 / (std::pow(pi, 6) * m * n * std::pow(m * m / (a * a) + n * n / (b * b), 2)) * s;
            v.w += c;
            v.mx += c * (am * am + nu * bn * bn);
            v.my += c * (bn * bn + nu * am * am);
        }
    return v;
}

CYxbData Meshed(CYxbData slab, float elementLength) {
    slab.m_fElementLength = elementLength;
    slab.DivideEdges();
    return slab;
}

TEST(YxbPlateForms, SimplySupportedSixByTwelveAgainstNavier) {
    const double a = 6, b = 12;
    // The series reproduces Table 8 (b/a = 2) at the centre.
    const PlateValues centre = Navier(a, b, 0.3, a / 2, b / 2);
    EXPECT_NEAR(centre.w / std::pow(a, 4), 0.01013, 5e-6);
    EXPECT_NEAR(centre.mx / (a * a), 0.1017, 5e-5);
    EXPECT_NEAR(centre.my / (a * a), 0.0464, 1e-4);

    SlabRun run(Meshed(yxbtest::Rectangle(6, 12, kYxbSimple, 0.3f, 1), 0.25f));
    ASSERT_EQ(run.calc.CheckData(), 1);
    ASSERT_EQ(run.Calculate(), 1);
    const CYxbKuaZhongPeiJin& mid = run.result.m_aMidSpan.at(0);
    // The largest Mx is the centre's 0.1017·qa²; the largest My lies a
    // little off the centre (about 0.0466·qa² near y = 4.25 m, against
    // 0.0464 at the centre): each is checked against the series where the
    // slab found it as well.
    EXPECT_NEAR(run.calc.MidSpanDesignMoment(mid, 0), 0.1017 * kDesignQ * a * a, 0.03 * 0.1017 * kDesignQ * a * a);
    for (int direction : {0, 1}) {
        const CFPoint& at = mid.points[static_cast<std::size_t>(direction)];
        const PlateValues there = Navier(a, b, 0.3, at.x, at.y);
        const double expected = (direction == 0 ? there.mx : there.my) * kDesignQ;
        EXPECT_NEAR(run.calc.MidSpanDesignMoment(mid, direction), expected, 0.03 * expected) << direction;
    }
    EXPECT_NEAR(run.calc.MidSpanDesignMoment(mid, 1), 0.0464 * kDesignQ * a * a, 0.03 * 0.0464 * kDesignQ * a * a);
    const double w = 0.01013 * kCharacteristicQ * std::pow(a, 4) / kRigidity * 1000;
    EXPECT_NEAR(run.result.m_fMaxDisplacement, w, 0.03 * w);
}

// A clamped disc of radius a: radial moment −qa²/8 along the edge, (1 + ν)
// qa²/16 and qa⁴/64D at the centre.
TEST(YxbPlateForms, ClampedDiscEdgeMoment) {
    const double a = 3;
    SlabRun run(yxbtest::CircleSlab(kYxbFixed, 24));
    ASSERT_EQ(run.calc.CheckData(), 1);
    ASSERT_EQ(run.Calculate(), 1);
    ASSERT_EQ(run.result.m_aEdge.size(), 4u);
    const double edge = -kDesignQ * a * a / 8;
    for (const CYxbBianPeiJin& record : run.result.m_aEdge)
        for (int section = 0; section < 3; ++section)
            EXPECT_NEAR(run.calc.EdgeDesignMoment(record, section, 1), edge, 0.02 * std::fabs(edge))
                << "edge " << record.edgeNo << " section " << section;
    const CYxbKuaZhongPeiJin& mid = run.result.m_aMidSpan.at(0);
    const double centre = 1.3 * kDesignQ * a * a / 16;
    EXPECT_NEAR(run.calc.MidSpanDesignMoment(mid, 0), centre, 0.03 * centre);
    const double w = kCharacteristicQ * std::pow(a, 4) / (64 * kRigidity) * 1000;
    EXPECT_NEAR(run.result.m_fMaxDisplacement, w, 0.03 * w);
}

// The simply supported 6 m square at element lengths 0.5 and 0.25 m: the
// centre's displacement converges as h² (a quarter of the error, a third
// allowed), the largest moment's error shrinks too.
TEST(YxbPlateForms, HalvingTheMeshConverges) {
    const double a = 6;
    const PlateValues centre = Navier(a, a, 0.3, a / 2, a / 2);
    const double w = centre.w * kCharacteristicQ / kRigidity * 1000;
    const double m = centre.mx * kDesignQ;
    double wError[2] = {}, mError[2] = {};
    for (int k = 0; k < 2; ++k) {
        SlabRun run(Meshed(yxbtest::Rectangle(6, 6, kYxbSimple, 0.3f, 1), k == 0 ? 0.5f : 0.25f));
        ASSERT_EQ(run.Calculate(), 1);
        wError[k] = std::fabs(run.result.m_fMaxDisplacement - w) / w;
        mError[k] = std::fabs(run.calc.MidSpanDesignMoment(run.result.m_aMidSpan.at(0), 0) - m) / m;
    }
    EXPECT_LT(wError[0], 0.01);
    EXPECT_LT(wError[1], wError[0] / 3);
    EXPECT_LT(mError[1], mError[0]);
}

}  // namespace yxb_plate_forms_test
