// Case operations under a uniform load: coefficients at the side ratio
// times q·l², Poisson terms for the cases with all edges supported.

#include <algorithm>
#include <array>

#include "caissonrebar/plate_tables.h"
#include "plate_choice.h"

namespace {

using caissonrebar::CaseCoefficients;
using caissonrebar::kUniformFailure;
using caissonrebar::PlateLoad;

// The case's coefficients at r = a / b.
template <std::size_t N>
std::array<float, N> UniformAt(const char* name, float a, float b) {
    std::array<float, N> k{};
    // The ratio is a / b, the inverse of the one used for the triangular tables. It is not folded
    // to one side of 1, so exchanging a and b reads another point: 3 by 6 is 0.5, 6 by 3 is 2.
    CaseCoefficients(PlateLoad::kUniform, name, a / b, k, kUniformFailure);
    return k;
}

// Span moments with their Poisson terms.
void Spans(float k1, float k2, float ql2, float mu, float& mx, float& my) {
    // Both products are fixed before the outputs are written, so each Poisson term uses the plain
    // moment of the other direction. With m1 = 4, m2 = 2 and mu = 0.2 the results are 4.4 and 2.8.
    const float m1 = k1 * ql2, m2 = k2 * ql2;
    mx = m1 + mu * m2;
    my = m2 + mu * m1;
}

// The length in q·l²: the shorter side where all edges are supported, the longer one for Z4, Z3_J1
// and Z2_J2_L. It has to match the length the table was normalised by.
float Shorter(float a, float b) { return std::min(a, b); }
float Longer(float a, float b) { return std::max(a, b); }

}  // namespace

// Poisson terms are added here in the operation, so the chooser must not add them again.
void BEM_PLT::J4(float a, float b, float q, float mu, float& mx, float& my) const {
    const auto k = UniformAt<2>("J4", a, b);
    const float l = Shorter(a, b), ql2 = q * l * l;
    Spans(k[0], k[1], ql2, mu, mx, my);
}

// m0 takes no Poisson term: a fixed edge does not curve along its length, so the moment across it
// does not depend on mu.
void BEM_PLT::J3_G1(float a, float b, float q, float mu, float& mx, float& my, float& m0) const {
    const auto k = UniformAt<3>("J3_G1", a, b);
    const float l = Shorter(a, b), ql2 = q * l * l;
    Spans(k[0], k[1], ql2, mu, mx, my);
    m0 = k[2] * ql2;
}

void BEM_PLT::J2_G2_D(float a, float b, float q, float mu, float& mx, float& my, float& m0) const {
    const auto k = UniformAt<3>("J2_G2_D", a, b);
    const float l = Shorter(a, b), ql2 = q * l * l;
    Spans(k[0], k[1], ql2, mu, mx, my);
    m0 = k[2] * ql2;
}

// The third coefficient is the moment on the edge of length b and the fourth that on the edge of
// length a; the chooser puts them on edges 1 and 2.
void BEM_PLT::J2_G2_L(float a, float b, float q, float mu, float& mx, float& my, float& m0b, float& m0a) const {
    const auto k = UniformAt<4>("J2_G2_L", a, b);
    const float l = Shorter(a, b), ql2 = q * l * l;
    Spans(k[0], k[1], ql2, mu, mx, my);
    m0b = k[2] * ql2;
    m0a = k[3] * ql2;
}

void BEM_PLT::J1_G3(float a, float b, float q, float mu, float& mx, float& my, float& m0b, float& m0a) const {
    const auto k = UniformAt<4>("J1_G3", a, b);
    const float l = Shorter(a, b), ql2 = q * l * l;
    Spans(k[0], k[1], ql2, mu, mx, my);
    m0b = k[2] * ql2;
    m0a = k[3] * ql2;
}

void BEM_PLT::G4(float a, float b, float q, float mu, float& mx, float& my, float& m0b, float& m0a) const {
    const auto k = UniformAt<4>("G4", a, b);
    const float l = Shorter(a, b), ql2 = q * l * l;
    Spans(k[0], k[1], ql2, mu, mx, my);
    m0b = k[2] * ql2;
    m0a = k[3] * ql2;
}

// Uses the longer side, so 4 by 6 gives l² = 36. No mu is taken: the results are the table values
// scaled, without Poisson terms.
void BEM_PLT::Z4(float a, float b, float q, float& mx, float& my, float& mfa, float& mfb) const {
    const auto k = UniformAt<4>("Z4", a, b);
    const float l = Longer(a, b), ql2 = q * l * l;
    mx = k[0] * ql2, my = k[1] * ql2, mfa = k[2] * ql2, mfb = k[3] * ql2;
}

// mfOpposite is for the free edge facing the supported one, mfSides for the two free edges beside
// it.
void BEM_PLT::Z3_J1(float a, float b, float q, float& mx, float& my, float& mfOpposite, float& mfSides) const {
    const auto k = UniformAt<4>("Z3_J1", a, b);
    const float l = Longer(a, b), ql2 = q * l * l;
    mx = k[0] * ql2, my = k[1] * ql2, mfOpposite = k[2] * ql2, mfSides = k[3] * ql2;
}

void BEM_PLT::Z2_J2_L(float a, float b, float q, float& mx, float& my, float& mfa, float& mfb) const {
    const auto k = UniformAt<4>("Z2_J2_L", a, b);
    const float l = Longer(a, b), ql2 = q * l * l;
    mx = k[0] * ql2, my = k[1] * ql2, mfa = k[2] * ql2, mfb = k[3] * ql2;
}

// b is the length of the free edge and the distance between the supports at its ends, so it is l
// whichever side is longer: 3 by 5 gives 25, 5 by 3 gives 9. The other Z1 operations follow this
// rule.
void BEM_PLT::Z1_J3(float a, float b, float q, float& mx, float& my, float& mf) const {
    const auto k = UniformAt<3>("Z1_J3", a, b);
    const float ql2 = q * b * b;
    mx = k[0] * ql2, my = k[1] * ql2, mf = k[2] * ql2;
}

void BEM_PLT::Z1_J2D_G1(float a, float b, float q, float& mx, float& my, float& mf, float& m0) const {
    const auto k = UniformAt<4>("Z1_J2D_G1", a, b);
    const float ql2 = q * b * b;
    mx = k[0] * ql2, my = k[1] * ql2, mf = k[2] * ql2, m0 = k[3] * ql2;
}

void BEM_PLT::Z1_J1_G2D(float a, float b, float q, float& mx, float& my, float& mf, float& m0, float& mEnd) const {
    const auto k = UniformAt<5>("Z1_J1_G2D", a, b);
    const float ql2 = q * b * b;
    mx = k[0] * ql2, my = k[1] * ql2, mf = k[2] * ql2, m0 = k[3] * ql2, mEnd = k[4] * ql2;
}

// The edge opposite the free one comes before the sides in the results, and mEnd is last.
void BEM_PLT::Z1_G3(float a, float b, float q, float& mx, float& my, float& mf, float& m0Opposite, float& m0Sides,
                    float& mEnd) const {
    const auto k = UniformAt<6>("Z1_G3", a, b);
    const float ql2 = q * b * b;
    mx = k[0] * ql2, my = k[1] * ql2, mf = k[2] * ql2;
    m0Opposite = k[3] * ql2, m0Sides = k[4] * ql2, mEnd = k[5] * ql2;
}

void BEM_PLT::Z2_G2_L(float a, float b, float q, float& m0a, float& m0b) const {
    // P belongs to the longer fixed edge, S to the shorter.
    std::array<float, 2> k{};
    // Looked up at longer over shorter, so the ratio is at least 1 and 6 by 4 and 4 by 6 read the
    // same point, 1.5.
    CaseCoefficients(PlateLoad::kUniform, "Z2_G2_L", Longer(a, b) / Shorter(a, b), k, kUniformFailure);
    const float qab = q * a * b;
    // The coefficients are shares of q·a·b and are negated here to give support moments; the other
    // operations take the sign from the table.
    const float p = -k[0] * qab, s = -k[1] * qab;
    // Hands the two moments back to the actual sides. With a = 6 and b = 4 the edge of length a is
    // the longer, so m0a gets p; a square takes the second choice.
    m0a = a > b ? p : s;
    m0b = a > b ? s : p;
}
