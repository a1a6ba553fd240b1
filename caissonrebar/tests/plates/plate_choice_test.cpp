// The uniform-load chooser: every handled pattern to its case, argument
// order and placing; the release rule, the one-way forms, corner rules and
// failures.

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plates/plate_support.h"

namespace plate_choice_test {

using crplate::Choice;
using crplate::Choose;

constexpr float kQ = 10.0f, kMu = 0.2f;

// The results of a case called directly, in their order.
std::vector<float> Direct(const std::string& name, float a, float b) {
    // Results that a case does not return stay 0. A name that matches no case leaves all six at 0,
    // which the pattern test catches by requiring r[0] + r[1] to differ from 0.
    const BEM_PLT t;
    std::vector<float> r(6, 0.0f);
    if (name == "J4") t.J4(a, b, kQ, kMu, r[0], r[1]);
    if (name == "J3_G1") t.J3_G1(a, b, kQ, kMu, r[0], r[1], r[2]);
    if (name == "J2_G2_D") t.J2_G2_D(a, b, kQ, kMu, r[0], r[1], r[2]);
    if (name == "J2_G2_L") t.J2_G2_L(a, b, kQ, kMu, r[0], r[1], r[2], r[3]);
    if (name == "J1_G3") t.J1_G3(a, b, kQ, kMu, r[0], r[1], r[2], r[3]);
    if (name == "G4") t.G4(a, b, kQ, kMu, r[0], r[1], r[2], r[3]);
    if (name == "Z4") t.Z4(a, b, kQ, r[0], r[1], r[2], r[3]);
    if (name == "Z3_J1") t.Z3_J1(a, b, kQ, r[0], r[1], r[2], r[3]);
    if (name == "Z2_J2_L") t.Z2_J2_L(a, b, kQ, r[0], r[1], r[2], r[3]);
    if (name == "Z1_J3") t.Z1_J3(a, b, kQ, r[0], r[1], r[2]);
    if (name == "Z1_J2D_G1") t.Z1_J2D_G1(a, b, kQ, r[0], r[1], r[2], r[3]);
    if (name == "Z1_J1_G2D") t.Z1_J1_G2D(a, b, kQ, r[0], r[1], r[2], r[3], r[4]);
    if (name == "Z1_G3") t.Z1_G3(a, b, kQ, r[0], r[1], r[2], r[3], r[4], r[5]);
    if (name == "Z2_G2_L") t.Z2_G2_L(a, b, kQ, r[0], r[1]);
    return r;
}

// One row of the pattern table. In edges 0 is free, 1 supported and 2 fixed; corners flags the
// supported corners. The result numbers in placing count from 1 in the order of Direct.
struct PatternRow {
    std::array<int, 4> edges;
    std::array<int, 4> corners;
    const char* caseName;
    bool turned;            // called with (ly, lx)
    const char* placing;    // "x=1 y=2 C3=3 D1=4 E1=5": field = result number
};

// Every field the placing names takes that result; every other is 0.
void ExpectPlaced(const PatternRow& row, const Choice& c, const std::vector<float>& r) {
    // Fields not named in placing stay 0 here, so a result written to a wrong place fails as well
    // as a missing one.
    float expected[26] = {};  // x, y, C0..3, D0..3, E0..3
    std::istringstream in(row.placing);
    std::string item;
    while (in >> item) {
        const auto eq = item.find('=');
        const std::string field = item.substr(0, eq);
        // The numbers count from 1, so "x=2" reads r[1].
        const float value = r[static_cast<std::size_t>(std::stoi(item.substr(eq + 1)) - 1)];
        if (field == "x") expected[0] = value;
        else if (field == "y") expected[1] = value;
        else expected[2 + 4 * std::string("CDE").find(field[0]) + (field[1] - '0')] = value;
    }
    const std::string what = std::string(row.caseName) + " " + row.placing;
    EXPECT_FLOAT_EQ(c.force.m_fMx, expected[0]) << what;
    EXPECT_FLOAT_EQ(c.force.m_fMy, expected[1]) << what;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(c.force.m_fM0[i], expected[2 + i]) << what << " C" << i;
        EXPECT_FLOAT_EQ(c.force.m_fMf[i], expected[6 + i]) << what << " D" << i;
        // Both ends of an edge are compared with the same expected value, so one E item covers the
        // two fields.
        EXPECT_FLOAT_EQ(c.force.m_fMfEnd1[i], expected[10 + i]) << what << " E" << i;
        EXPECT_FLOAT_EQ(c.force.m_fMfEnd2[i], expected[10 + i]) << what << " E" << i;
        EXPECT_EQ(c.force.m_fEdgeA[i], 0.0f);
        EXPECT_EQ(c.force.m_fEdgeE[i], 0.0f);
    }
    for (float v : c.force.m_fOther) EXPECT_EQ(v, 7.0f);
    for (float v : c.values) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(c.extra, 0.0f);
    EXPECT_EQ(c.errorCode, 0) << what;
}

// Compares the chooser with a direct call of the expected case for each pattern. This checks the
// choice, the argument order and the placing, not the table values themselves.
TEST(CrPlateChoice, EveryPatternToItsCaseOrderAndPlaces) {
    const std::array<int, 4> none{}, all{1, 1, 1, 1};
    // Turning a pattern swaps the spans and with them the two span moments. {2, 1, 1, 1} calls
    // J3_G1 with (2, 3), so its first result is the y moment and x takes the second; the edge
    // moment goes to edge 0.
    const std::vector<PatternRow> rows = {
        {{1, 1, 1, 1}, none, "J4", false, "x=1 y=2"},
        {{1, 1, 1, 2}, none, "J3_G1", false, "x=1 y=2 C3=3"},
        {{2, 1, 1, 1}, none, "J3_G1", true, "x=2 y=1 C0=3"},
        {{1, 2, 1, 1}, none, "J3_G1", false, "x=1 y=2 C1=3"},
        {{1, 1, 2, 1}, none, "J3_G1", true, "x=2 y=1 C2=3"},
        {{1, 2, 1, 2}, none, "J2_G2_D", false, "x=1 y=2 C1=3 C3=3"},
        {{2, 1, 2, 1}, none, "J2_G2_D", true, "x=2 y=1 C0=3 C2=3"},
        {{1, 2, 2, 1}, none, "J2_G2_L", false, "x=1 y=2 C1=3 C2=4"},
        {{1, 1, 2, 2}, none, "J2_G2_L", true, "x=2 y=1 C2=3 C3=4"},
        {{2, 1, 1, 2}, none, "J2_G2_L", false, "x=1 y=2 C3=3 C0=4"},
        {{2, 2, 1, 1}, none, "J2_G2_L", true, "x=2 y=1 C0=3 C1=4"},
        {{1, 2, 2, 2}, none, "J1_G3", false, "x=1 y=2 C1=3 C3=3 C2=4"},
        {{2, 1, 2, 2}, none, "J1_G3", true, "x=2 y=1 C2=3 C0=3 C3=4"},
        {{2, 2, 1, 2}, none, "J1_G3", false, "x=1 y=2 C3=3 C1=3 C0=4"},
        {{2, 2, 2, 1}, none, "J1_G3", true, "x=2 y=1 C0=3 C2=3 C1=4"},
        {{2, 2, 2, 2}, none, "G4", false, "x=1 y=2 C0=4 C2=4 C1=3 C3=3"},
        {{0, 0, 0, 0}, all, "Z4", false, "x=1 y=2 D0=3 D2=3 D1=4 D3=4"},
        {{1, 0, 0, 0}, {0, 0, 1, 1}, "Z3_J1", false, "x=1 y=2 D2=3 D1=4 D3=4"},
        {{0, 1, 0, 0}, {1, 0, 0, 1}, "Z3_J1", true, "x=2 y=1 D3=3 D2=4 D0=4"},
        {{0, 0, 1, 0}, {1, 1, 0, 0}, "Z3_J1", false, "x=1 y=2 D0=3 D3=4 D1=4"},
        {{0, 0, 0, 1}, {0, 1, 1, 0}, "Z3_J1", true, "x=2 y=1 D1=3 D0=4 D2=4"},
        {{1, 0, 0, 1}, {0, 0, 1, 0}, "Z2_J2_L", false, "x=1 y=2 D2=3 D1=4"},
        {{1, 1, 0, 0}, {0, 0, 0, 1}, "Z2_J2_L", true, "x=2 y=1 D3=3 D2=4"},
        {{0, 1, 1, 0}, {1, 0, 0, 0}, "Z2_J2_L", false, "x=1 y=2 D0=3 D3=4"},
        {{0, 0, 1, 1}, {0, 1, 0, 0}, "Z2_J2_L", true, "x=2 y=1 D1=3 D0=4"},
        {{1, 0, 1, 1}, none, "Z1_J3", false, "x=1 y=2 D1=3"},
        {{1, 1, 0, 1}, none, "Z1_J3", true, "x=2 y=1 D2=3"},
        {{1, 1, 1, 0}, none, "Z1_J3", false, "x=1 y=2 D3=3"},
        {{0, 1, 1, 1}, none, "Z1_J3", true, "x=2 y=1 D0=3"},
        {{1, 0, 1, 2}, none, "Z1_J2D_G1", false, "x=1 y=2 D1=3 C3=4"},
        {{2, 1, 0, 1}, none, "Z1_J2D_G1", true, "x=2 y=1 D2=3 C0=4"},
        {{1, 2, 1, 0}, none, "Z1_J2D_G1", false, "x=1 y=2 D3=3 C1=4"},
        {{0, 1, 2, 1}, none, "Z1_J2D_G1", true, "x=2 y=1 D0=3 C2=4"},
        {{2, 0, 2, 1}, none, "Z1_J1_G2D", false, "x=1 y=2 D1=3 C0=4 C2=4 E1=5"},
        {{1, 2, 0, 2}, none, "Z1_J1_G2D", true, "x=2 y=1 D2=3 C1=4 C3=4 E2=5"},
        {{2, 1, 2, 0}, none, "Z1_J1_G2D", false, "x=1 y=2 D3=3 C2=4 C0=4 E3=5"},
        {{0, 2, 1, 2}, none, "Z1_J1_G2D", true, "x=2 y=1 D0=3 C3=4 C1=4 E0=5"},
        {{2, 0, 2, 2}, none, "Z1_G3", false, "x=1 y=2 D1=3 C3=4 C0=5 C2=5 E1=6"},
        {{2, 2, 0, 2}, none, "Z1_G3", true, "x=2 y=1 D2=3 C0=4 C1=5 C3=5 E2=6"},
        {{2, 2, 2, 0}, none, "Z1_G3", false, "x=1 y=2 D3=3 C1=4 C2=5 C0=5 E3=6"},
        {{0, 2, 2, 2}, none, "Z1_G3", true, "x=2 y=1 D0=3 C2=4 C3=5 C1=5 E0=6"},
        {{2, 2, 0, 0}, {1, 1, 1, 0}, "Z2_G2_L", false, "C0=1 C1=2"},
        {{0, 2, 2, 0}, {0, 1, 1, 1}, "Z2_G2_L", true, "C1=1 C2=2"},
        {{0, 0, 2, 2}, {1, 0, 1, 1}, "Z2_G2_L", false, "C2=1 C3=2"},
        {{2, 0, 0, 2}, {1, 1, 0, 1}, "Z2_G2_L", true, "C3=1 C0=2"},
    };
    // The spans differ so that swapped arguments change the results, and their ratio of 1.5 stays
    // below the limit of 2 at which edges are released.
    const float lx = 3.0f, ly = 2.0f;
    for (const PatternRow& row : rows) {
        const Choice c = Choose<BEM_PLT>(lx, ly, row.edges, row.corners, kQ, kMu);
        const std::vector<float> r = row.turned ? Direct(row.caseName, ly, lx) : Direct(row.caseName, lx, ly);
        // Without this check a misspelt case name would compare zeros with zeros wherever the
        // chooser also returned zeros.
        EXPECT_NE(r[0] + r[1], 0.0f) << row.caseName;
        ExpectPlaced(row, c, r);
    }
}

// Beyond a ratio of 2 the two short edges are released and the plate carries as a strip over the
// short span; after that, each one-way form is checked directly.
TEST(CrPlateChoice, ReleaseRuleAndOneWayForms) {
    // lx 10, ly 4, all supported: edges 1 and 3 released, one-way across ly.
    const Choice released = Choose<BEM_PLT>(10, 4, {1, 1, 1, 1}, {}, kQ, kMu);
    EXPECT_EQ(released.edges, (std::array<int, 4>{1, 0, 1, 0}));
    // The strip is simply supported over 4: q·l²/8 = 10 · 16 / 8 = 20, which is 2·kQ.
    EXPECT_FLOAT_EQ(released.force.m_fMy, 2.0f * kQ);
    EXPECT_EQ(released.force.m_fMx, 0.0f);
    const Choice tall = Choose<BEM_PLT>(4, 10, {2, 2, 2, 2}, {}, kQ, kMu);
    // The same rule with the spans exchanged: edges 0 and 2 are released, and the fixed strip over
    // lx = 4 has 160/24 = 6.67 in the span and -160/12 = -13.33 at its edges.
    EXPECT_EQ(tall.edges, (std::array<int, 4>{0, 2, 0, 2}));
    EXPECT_FLOAT_EQ(tall.force.m_fMx, kQ * 16 / 24.0f);
    EXPECT_FLOAT_EQ(tall.force.m_fM0[1], -kQ * 16 / 12.0f);
    // Exactly twice keeps all edges.
    const Choice twice = Choose<BEM_PLT>(8, 4, {1, 1, 1, 1}, {}, kQ, kMu);
    EXPECT_EQ(twice.edges, (std::array<int, 4>{1, 1, 1, 1}));
    // A one-way strip over ly would leave the x moment at 0, so a positive value shows that the
    // plate still carries both ways.
    EXPECT_GT(twice.force.m_fMx, 0.0f);

    // Expected span moments and the moments at the four edges; the edge moments are negative.
    struct OneWay {
        std::array<int, 4> edges;
        float mx, my, c[4];
    };
    const float y2 = kQ * 4 * 4, x2 = kQ * 3 * 3;  // lx 3, ly 4
    // Beam formulas with q·l² = 160 along y and 90 along x. Along y, two supports give 160/8 = 20,
    // two fixed edges 6.67 and -13.33, one fixed and one supported 11.25 and -20, and a cantilever
    // -80 with no span moment.
    const std::vector<OneWay> forms = {
        {{1, 0, 1, 0}, 0, y2 / 8, {0, 0, 0, 0}},
        {{2, 0, 2, 0}, 0, y2 / 24, {-y2 / 12, 0, -y2 / 12, 0}},
        {{2, 0, 1, 0}, 0, 9 * y2 / 128, {-y2 / 8, 0, 0, 0}},
        {{1, 0, 2, 0}, 0, 9 * y2 / 128, {0, 0, -y2 / 8, 0}},
        {{2, 0, 0, 0}, 0, 0, {-y2 / 2, 0, 0, 0}},
        {{0, 0, 2, 0}, 0, 0, {0, 0, -y2 / 2, 0}},
        {{0, 1, 0, 1}, x2 / 8, 0, {0, 0, 0, 0}},
        {{0, 2, 0, 2}, x2 / 24, 0, {0, -x2 / 12, 0, -x2 / 12}},
        {{0, 2, 0, 1}, 9 * x2 / 128, 0, {0, -x2 / 8, 0, 0}},
        {{0, 1, 0, 2}, 9 * x2 / 128, 0, {0, 0, 0, -x2 / 8}},
        {{0, 2, 0, 0}, 0, 0, {0, -x2 / 2, 0, 0}},
        {{0, 0, 0, 2}, 0, 0, {0, 0, 0, -x2 / 2}},
    };
    for (const OneWay& f : forms) {
        // Here lx = 3 and ly = 4, so the ratio is below 2 and the free edges come from the
        // pattern, not from the release rule.
        const Choice c = Choose<BEM_PLT>(3, 4, f.edges, {}, kQ, kMu);
        EXPECT_EQ(c.errorCode, 0);
        EXPECT_FLOAT_EQ(c.force.m_fMx, f.mx);
        EXPECT_FLOAT_EQ(c.force.m_fMy, f.my);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.force.m_fM0[i], f.c[i]) << f.edges[0] << f.edges[1] << i;
    }
}

// Checks against known coefficients for a square plate with four fixed edges, where symmetry makes
// both span moments equal.
TEST(CrPlateChoice, SquareFixedPlateWithPoissonTerms) {
    const Choice c = Choose<BEM_PLT>(2, 2, {2, 2, 2, 2}, {}, kQ, 0.2f);
    const float l2q = kQ * 4;
    // Each span moment gains 0.2 times the other, hence the factor 1.2: 0.0176 · 40 = 0.704
    // becomes 0.845. The tolerance is one unit in the fourth decimal of the coefficient, scaled
    // the same way.
    EXPECT_NEAR(c.force.m_fMx, 1.2f * 0.0176f * l2q, 1.2f * 1e-4f * l2q);
    EXPECT_FLOAT_EQ(c.force.m_fMx, c.force.m_fMy);
    // The edge moments carry no such factor: -0.0513 · 40 = -2.052.
    for (float m0 : c.force.m_fM0) EXPECT_NEAR(m0, -0.0513f * l2q, 1e-4f * l2q);
}

// A rejected pattern must report its code and leave the span moments at 0 instead of returning a
// partial result.
TEST(CrPlateChoice, CornerRulesAndUnhandledPatternsFail) {
    struct Failure {
        std::array<int, 4> edges, corners;
        int code;
    };
    // Code 201 marks a handled edge pattern whose free corners lack a needed support, such as four
    // free edges with only three corners held. Code 301 marks edge patterns without a case,
    // including an edge value of 3.
    const std::vector<Failure> failures = {
        {{0, 0, 0, 0}, {1, 1, 1, 0}, 201},
        {{0, 0, 2, 2}, {0, 1, 0, 0}, 201},
        {{1, 0, 0, 0}, {0, 0, 1, 0}, 201},
        {{0, 0, 1, 2}, {}, 301},
        {{1, 1, 2, 0}, {}, 301},
        {{3, 1, 1, 1}, {}, 301},
    };
    for (const Failure& f : failures) {
        const Choice c = Choose<BEM_PLT>(3, 2, f.edges, f.corners, kQ, kMu);
        // errorCode is 1 for both kinds of failure and the text is the same, so only messageCode
        // tells them apart.
        EXPECT_EQ(c.errorCode, 1);
        EXPECT_EQ(c.messageCode, f.code) << f.edges[0] << f.edges[1] << f.edges[2] << f.edges[3];
        EXPECT_EQ(c.message, "均布荷载查表时，此种支撑条件不能计算 !");
        EXPECT_EQ(c.force.m_fMx, 0.0f);
        EXPECT_EQ(c.force.m_fMy, 0.0f);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(c.force.m_fEdgeA[i], 0.0f);
        for (float v : c.force.m_fOther) EXPECT_EQ(v, 7.0f);
        for (float v : c.values) EXPECT_EQ(v, 0.0f);
        EXPECT_EQ(c.extra, 0.0f);
    }
}

// Exchanging the edge lengths must exchange the two results, so each result belongs to an edge
// length and not to an argument position.
TEST(CrPlateChoice, CornerPlateColumnsFollowTheEdgeLengths) {
    const BEM_PLT t;
    float longFirst[2], longSecond[2];
    t.Z2_G2_L(3, 2, kQ, longFirst[0], longFirst[1]);
    t.Z2_G2_L(2, 3, kQ, longSecond[0], longSecond[1]);
    EXPECT_FLOAT_EQ(longFirst[0], longSecond[1]);
    EXPECT_FLOAT_EQ(longFirst[1], longSecond[0]);
    // If the two results were equal, the comparisons above would hold even with the columns mixed
    // up.
    EXPECT_NE(longFirst[0], longFirst[1]);
}

}  // namespace plate_choice_test
