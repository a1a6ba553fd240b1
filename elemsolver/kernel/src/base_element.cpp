/*
 * Fills the integration tables of each new object from constants, so the formulas only have to
 * read them. Triangle rules are copied point by point, while Gauss rows are mirrored from their
 * non-negative halves. Slots beyond a rule's points stay zero and add nothing to a sum.
 */
#include "elemsolver/base_element.h"

#include <algorithm>

namespace {

// Area-coordinate constants of rules 2 and 3, kept with the single-precision
// accuracy the element formulas were tuned with.
constexpr double kA = 0.6000000238418579;
// Within a rule the coordinates of a point must sum to 1: kA + 2 kB, and likewise 2 kC + kD and 2
// kE + kF, do so to single precision.
constexpr double kB = 0.20000000298023224;
// kW0 + 3 kW1 + 3 kW2 is 1, the weight sum of the seven-point rule.
constexpr double kW0 = 0.22499999403953552;
constexpr double kC = 0.10128650069236755;
constexpr double kD = 0.7974269986152649;
constexpr double kW1 = 0.12593917548656464;
constexpr double kE = 0.47014206647872925;
constexpr double kF = 0.0597158707678318;
constexpr double kW2 = 0.13239414989948273;
constexpr double kThird = 1.0 / 3.0;

struct Point {
    double l1, l2, l3, w;
};

// Gauss-Legendre abscissae (non-negative half) and weights to 15 digits,
// per number of points.
struct GaussHalf {
    // Abscissae ascend, and an odd count puts 0 first; the constructor relies on both.
    int count;
    double x[3];
    double w[3];
};
constexpr GaussHalf kGauss[6] = {
    {1, {0.0}, {2.0}},
    {2, {0.577350269189626}, {1.0}},
    {3, {0.0, 0.774596669241483}, {0.888888888888889, 0.555555555555556}},
    {4, {0.339981043584856, 0.861136311594053}, {0.652145154862546, 0.347854845137454}},
    {5,
     {0.0, 0.538469310105683, 0.906179845938664},
     {0.568888888888889, 0.478628670499366, 0.236926885056189}},
    {6,
     {0.238619186083197, 0.661209386466265, 0.932469514203152},
     {0.467913934572691, 0.360761573048139, 0.171324492379170}},
};

}  // namespace

CBaseElement::CBaseElement() : m_fTri{}, m_fGauss{}, m_fWeight5{} {
    // Rows shorter than seven points are zero-filled by the initializer. The centroid weight of
    // rule 2 is negative, yet -0.5625 + 3 * 0.5208333 = 1.
    const Point rules[4][7] = {
        {{kThird, kThird, kThird, 1.0}},
        {{0.5, 0.5, 0.0, kThird}, {0.0, 0.5, 0.5, kThird}, {0.5, 0.0, 0.5, kThird}},
        {{kThird, kThird, kThird, -0.5625},
         {kA, kB, kB, 0.5208333333333334},
         {kB, kA, kB, 0.5208333333333334},
         {kB, kB, kA, 0.5208333333333334}},
        {{kThird, kThird, kThird, kW0},
         {kC, kC, kD, kW1},
         {kC, kD, kC, kW1},
         {kD, kC, kC, kW1},
         {kE, kE, kF, kW2},
         {kE, kF, kE, kW2},
         {kF, kE, kE, kW2}},
    };
    for (int r = 0; r < 4; ++r)
        for (int p = 0; p < 7; ++p) {
            m_fTri[r][p][0] = rules[r][p].l1;
            m_fTri[r][p][1] = rules[r][p].l2;
            m_fTri[r][p][2] = rules[r][p].l3;
            m_fTri[r][p][3] = rules[r][p].w;
        }

    // Row r: negative points from the most negative, then 0, then the
    // positive points from the smallest.
    for (int r = 0; r < 6; ++r) {
        const GaussHalf& half = kGauss[r];
        const int count = half.count;
        const int positives = count / 2;
        const bool hasZero = count % 2 == 1;
        int p = 0;
        const int first = hasZero ? 1 : 0;
        // Walks the half table backwards to start at the most negative point. For count 5, first
        // is 1 and positives 2, so k = 2, 1 gives -0.906 and -0.538; 0, 0.538 and 0.906 follow.
        for (int k = first + positives - 1; k >= first; --k, ++p) {
            m_fGauss[r][p][0] = -half.x[k];
            m_fGauss[r][p][1] = half.w[k];
        }
        if (hasZero) {
            m_fGauss[r][p][0] = 0.0;
            m_fGauss[r][p][1] = half.w[0];
            ++p;
        }
        for (int k = first; k < first + positives; ++k, ++p) {
            m_fGauss[r][p][0] = half.x[k];
            m_fGauss[r][p][1] = half.w[k];
        }
    }

    // Same point order as row 4 of m_fGauss but with about ten digits, so exchanging the two
    // tables changes the last digits of results.
    const double weights[5] = {0.2369268851, 0.4786286705, 0.5688888889, 0.4786286705,
                               0.23692688513};
    std::copy(weights, weights + 5, m_fWeight5);
}
