/*
 * Models a segment between two points as a straight line or a circular arc, given either by a
 * signed rise ratio or by a kind and a radius. Set stores its input and lets Update derive centre,
 * radius, chord, kind, angles, sweep and length; SetByRadius fills the same fields from the radius
 * and falls back on Update for a straight chord. The query and editing methods work on these
 * derived fields, so a setter must run first. Arc angles are directions from the centre to the two
 * ends.
 */
#include "ldjxkit/ldjx_curve.h"

#include <algorithm>
#include <cmath>

#include "ldjxkit/ldjx_plane.h"

namespace {
float Norm(double a) { return static_cast<float>(NormalizeAngle(a)); }

// Distance of the centre from a chord c on a circle of radius r; rounding
// may put c/2 a hair above r.
double CentreDistance(double r, double c) { return std::sqrt(std::max(0.0, r * r - c * c / 4.0)); }

// Rise ratio of the arc of `kind` with radius r and centre distance h over a
// chord c.
float RiseOf(int kind, double r, double h, double c) {
    // With r = 5 and c = 8 the centre is h = 3 from the chord: the minor arc rises (5 − 3) / 8 =
    // 0.25, the major one (5 + 3) / 8 = 1. Clockwise kinds carry the minus sign. c must not be
    // zero.
    switch (kind) {
    case CLdjxCurve::kMajorCw: return static_cast<float>(-(r + h) / c);
    case CLdjxCurve::kMinorCw: return static_cast<float>(-(r - h) / c);
    case CLdjxCurve::kMinorCcw: return static_cast<float>((r - h) / c);
    default: return static_cast<float>((r + h) / c);
    }
}
}  // namespace

void CLdjxCurve::Set(const CFPoint& start, const CFPoint& end, float rise, float tol) {
    m_ptStart = start;
    m_ptEnd = end;
    m_fRise = rise;
    m_fTol = tol;
    Update();
}

void CLdjxCurve::SetStraight() {
    m_nKind = kStraight;
    m_nClockwise = m_fRise < 0 ? 1 : 0;
    m_fLength = m_fLength2 = m_fChord;
    m_fSweep = 0.0f;
    const double normal = m_fRise >= 0 ? m_fChordAngle - kLdjxPi / 2 : m_fChordAngle + kLdjxPi / 2;
    // Both angles hold the same normal, so Offset moves the two ends in one direction and the line
    // stays parallel to itself.
    m_fStartAngle = m_fEndAngle = Norm(normal);
}

void CLdjxCurve::SetArcAnglesFromCentre() {
    DistanceAndAngle(m_ptCentre, m_ptStart, nullptr, &m_fStartAngle, 1e-7f);
    DistanceAndAngle(m_ptCentre, m_ptEnd, nullptr, &m_fEndAngle, 1e-7f);
}

void CLdjxCurve::Update() {
    ArcFromChord(m_ptStart, m_ptEnd, m_fRise, m_ptCentre, m_fRadius, m_fTol);
    DistanceAndAngle(m_ptStart, m_ptEnd, &m_fChord, &m_fChordAngle, 1e-7f);
    if (std::fabs(m_fRise) < m_fTol) {
        SetStraight();
        return;
    }
    // A half circle has a rise of exactly ±0.5 and counts as major.
    if (m_fRise <= -0.5f) m_nKind = kMajorCw;
    else if (m_fRise < 0.0f) m_nKind = kMinorCw;
    else if (m_fRise < 0.5f) m_nKind = kMinorCcw;
    else m_nKind = kMajorCcw;
    m_nClockwise = m_nKind <= kMinorCw ? 1 : 0;
    SetArcAnglesFromCentre();
    double sweep = m_nClockwise ? m_fStartAngle - m_fEndAngle : m_fEndAngle - m_fStartAngle;
    // A sweep across the x axis comes out negative at first: counter-clockwise from 6.0 to 0.5
    // gives −5.5, then 0.783 after adding a turn.
    if (sweep < 0) sweep += kLdjxTwoPi;
    m_fSweep = static_cast<float>(sweep);
    m_fLength = m_fLength2 = m_fRadius * m_fSweep;
}

void CLdjxCurve::SetByRadius(const CFPoint& start, const CFPoint& end, int kind, float radius) {
    m_ptStart = start;
    m_ptEnd = end;
    DistanceAndAngle(start, end, &m_fChord, &m_fChordAngle, 1e-7f);
    const double c = m_fChord;
    // No circle with a radius below c / 2 passes through both ends. Such input, a kind out of
    // range or a zero chord becomes a straight segment.
    if (kind < kMajorCw || kind > kMajorCcw || radius < c / 2 || c == 0) {
        m_fRise = 0.0f;
        Update();
        return;
    }
    const double h = CentreDistance(radius, c);
    // Central angle of the minor arc; a major arc takes the rest of the turn. For c = 8 and h = 3
    // it is 2·atan2(4, 3) ≈ 1.855, which leaves 4.429.
    const double phi = 2.0 * std::atan2(c / 2, h);
    m_nKind = kind;
    m_fRadius = radius;
    LerpPoint(start, end, 0.5f, m_ptCentre);
    // Looking from start to end, the centre lies on the left for these two kinds and on the right
    // for the others.
    const bool left = kind == kMajorCw || kind == kMinorCcw;
    OffsetPointPolar(m_ptCentre, 1, static_cast<float>(h),
                     static_cast<float>(m_fChordAngle + (left ? kLdjxPi / 2 : -kLdjxPi / 2)));
    m_fRise = RiseOf(kind, radius, h, c);
    const bool major = kind == kMajorCw || kind == kMajorCcw;
    m_fSweep = static_cast<float>(major ? kLdjxTwoPi - phi : phi);
    m_nClockwise = kind <= kMinorCw ? 1 : 0;
    m_fLength = m_fLength2 = m_fRadius * m_fSweep;
    SetArcAnglesFromCentre();
}

void CLdjxCurve::PointAt(float t, CFPoint* point, float* normalAngle, float* tangentAngle) const {
    if (m_nKind == kStraight) {
        if (point) LerpPoint(m_ptStart, m_ptEnd, t, *point);
        const double normal = m_fRise >= 0 ? m_fChordAngle - kLdjxPi / 2 : m_fChordAngle + kLdjxPi / 2;
        if (normalAngle) *normalAngle = Norm(normal);
        if (tangentAngle) *tangentAngle = Norm(m_fChordAngle);
        return;
    }
    double a0 = m_fStartAngle, a1 = m_fEndAngle;
    // One angle is raised by a full turn so that the interpolation follows the arc's own
    // direction. From 6.0 to 0.5 counter-clockwise, the end becomes 6.783 and t = 0.5 gives 6.392,
    // normalized to 0.108. t is not clamped.
    if (!m_nClockwise && a1 < a0) a1 += kLdjxTwoPi;
    if (m_nClockwise && a0 < a1) a0 += kLdjxTwoPi;
    const double phi = a0 + t * (a1 - a0);
    if (point) {
        point->x = static_cast<float>(m_ptCentre.x + m_fRadius * std::cos(phi));
        point->y = static_cast<float>(m_ptCentre.y + m_fRadius * std::sin(phi));
        LerpValue(m_ptStart.z, m_ptEnd.z, t, point->z);
    }
    if (normalAngle) *normalAngle = Norm(phi);
    if (tangentAngle) *tangentAngle = Norm(m_nClockwise ? phi - kLdjxPi / 2 : phi + kLdjxPi / 2);
}

void CLdjxCurve::SubCurve(float t0, float t1, CLdjxCurve& result) const {
    if (t0 > t1) std::swap(t0, t1);
    CFPoint p0, p1;
    float n0 = 0, n1 = 0;
    PointAt(t0, &p0, &n0, nullptr);
    PointAt(t1, &p1, &n1, nullptr);
    // The copy carries over centre, radius, tolerance and direction, which a part shares with the
    // whole; what depends on the cut is replaced below.
    result = *this;
    result.m_ptStart = p0;
    result.m_ptEnd = p1;
    DistanceAndAngle(p0, p1, &result.m_fChord, &result.m_fChordAngle, 1e-7f);
    const float part = t1 - t0;
    result.m_fSweep = m_fSweep * part;
    result.m_fLength = m_fLength * part;
    result.m_fLength2 = m_fLength2 * part;
    if (m_nKind == kStraight) return;
    result.m_fStartAngle = n0;
    result.m_fEndAngle = n1;
    // A piece of a major arc that sweeps less than half a turn is minor. This must be settled
    // before RiseOf, which adds or subtracts h by kind.
    if (result.m_fSweep < kLdjxPi) {
        if (result.m_nKind == kMajorCw) result.m_nKind = kMinorCw;
        if (result.m_nKind == kMajorCcw) result.m_nKind = kMinorCcw;
    }
    const double c = result.m_fChord;
    if (c > m_fTol) result.m_fRise = RiseOf(result.m_nKind, m_fRadius, CentreDistance(m_fRadius, c), c);
    else result.m_fRise = 0.0f;
}

void CLdjxCurve::Translate(int mode, float a, float b) {
    OffsetPointPolar(m_ptStart, mode, a, b);
    OffsetPointPolar(m_ptEnd, mode, a, b);
    OffsetPointPolar(m_ptCentre, mode, a, b);
}

// The ends of an arc move along their own radii, outward for positive x, so centre and angles stay
// valid. With relative equal to 1, x is a fraction of the radius.
void CLdjxCurve::Offset(int relative, float x) {
    if (relative == 1) x *= m_fRadius;
    OffsetPointPolar(m_ptStart, 1, x, m_fStartAngle);
    OffsetPointPolar(m_ptEnd, 1, x, m_fEndAngle);
    m_fRadius += x;
}
