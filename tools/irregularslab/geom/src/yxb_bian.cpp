/*
 * Models one straight or circular edge of a region: its derived geometry, point and direction
 * queries, intersection, checks and record block. The end points, the kind and the radius are the
 * inputs; Update derives chord, angle, arc type and length from them and has to run after any of
 * them changes. The queries go through IsArc and GetArc, and an edge whose radius cannot span its
 * chord is handled as the straight chord. Check is where such an edge is refused.
 */
#include "yxbgeom/yxb_bian.h"

#include <algorithm>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_curve.h>
#include <ldjxkit/ldjx_plane.h>

#include "yxbgeom/yxb_compare.h"
#include "yxbgeom/yxb_points.h"
#include "yxbgeom/yxb_record_lines.h"

CYxbBian::CYxbBian() { SetDefault(); }

CYxbBian::CYxbBian(const CYxbBian& other) { *this = other; }

// The region pointer is copied as it stands, so the copy still refers to the source's region until
// it is relinked. Chord, angle and length are not copied but derived again by Update.
CYxbBian& CYxbBian::operator=(const CYxbBian& other) {
    m_nNo = other.m_nNo;
    m_pQuYu = other.m_pQuYu;
    m_nLineNo = other.m_nLineNo;
    m_nStartNode = other.m_nStartNode;
    m_nEndNode = other.m_nEndNode;
    m_ptStart = other.m_ptStart;
    m_ptEnd = other.m_ptEnd;
    m_nArcType = other.m_nArcType;
    m_nKind = other.m_nKind;
    m_nStartRestraint = other.m_nStartRestraint;
    m_nEndRestraint = other.m_nEndRestraint;
    m_nEdgeRestraint = other.m_nEdgeRestraint;
    m_nDivisions = other.m_nDivisions;
    m_fRadius = other.m_fRadius;
    Update();
    return *this;
}

// The end points are left alone; Update then works from whatever they hold.
void CYxbBian::SetDefault() {
    m_nNo = m_nLineNo = m_nStartNode = m_nEndNode = -1;
    m_pQuYu = nullptr;
    m_nArcType = m_nKind = 0;
    m_nStartRestraint = m_nEndRestraint = m_nEdgeRestraint = 0;
    m_nDivisions = 16;
    m_fRadius = 0.5f;
    Update();
}

// The order matters: the arc type needs the angle, IsArc needs the chord and the arc type, and the
// length needs all of them.
void CYxbBian::Update() {
    GetLengthAndAngle(m_ptStart, m_ptEnd, &m_fChord, &m_fAngle);
    m_nArcType = m_nKind;
    if (m_nKind != 0) {
        // Convex and concave keep their meaning in plan: a chord running
        // against +x exchanges them.
        const double t1 = 0.00001 * (kLdjxPi / 2 + 1), t2 = 0.00001 * (3 * kLdjxPi / 2 + 1);
        // The range leaves out π/2 and takes in 3π/2, so a vertical edge running up keeps its kind
        // and one running down is exchanged. Kind 1 at angle π becomes arc type 3: the centre
        // stays on the left of the edge, but the arc runs the other way round.
        if (kLdjxPi / 2 + t1 < m_fAngle && m_fAngle <= 3 * kLdjxPi / 2 + t2) {
            static constexpr int kSwapped[5] = {0, 3, 4, 1, 2};
            if (m_nKind >= 1 && m_nKind <= 4) m_nArcType = kSwapped[m_nKind];
        }
    }
    // The chord stands as the length unless a valid arc replaces it.
    m_fLength = m_fChord;
    float as = 0, ae = 0;
    if (IsArc() && GetArc(nullptr, &as, &ae)) m_fLength = m_fRadius * SweepOf(as, ae);
}

int CYxbBian::IsArc() const { return m_nArcType != 0 && m_fChord / 2 <= m_fRadius ? 1 : 0; }

// The angle covered in the edge's own running direction, 0 or more. Counter-clockwise from 3π/2 to
// π/2 the difference is -π, and a full turn added gives π. Equal angles give 0, not a full circle.
float CYxbBian::SweepOf(float startAngle, float endAngle) const {
    double sweep = RunsClockwise() ? startAngle - endAngle : endAngle - startAngle;
    if (sweep < 0) sweep += kLdjxTwoPi;
    return static_cast<float>(sweep);
}

// A straight edge returns 1 with the outputs untouched, so callers test IsArc before using them.
// Each output pointer may be null.
int CYxbBian::GetArc(CFPoint* centre, float* startAngle, float* endAngle) const {
    if (m_nArcType == 0) return 1;
    if (!IsArc()) return 0;
    const double r = m_fRadius, c = m_fChord;
    // Distance from the chord's midpoint to the centre: radius 5 and chord 8 give 3. The max keeps
    // rounding at a semicircle from taking the root of a negative number.
    const double d = std::sqrt(std::max(0.0, r * r - c * c / 4));
    const bool left = m_nArcType == 1 || m_nArcType == 3;
    CFPoint o;
    LerpPoint(m_ptStart, m_ptEnd, 0.5f, o);
    OffsetPointPolar(o, 1, static_cast<float>(d), static_cast<float>(m_fAngle + (left ? kLdjxPi / 2 : -kLdjxPi / 2)));
    if (centre) *centre = o;
    if (startAngle) GetLengthAndAngle(o, m_ptStart, nullptr, startAngle);
    if (endAngle) GetLengthAndAngle(o, m_ptEnd, nullptr, endAngle);
    return 1;
}

// t runs from 0 at the start to 1 at the end and is not clamped. On an arc it divides the sweep
// evenly, so equal steps of t are equal arc lengths.
int CYxbBian::GetPoint(float t, CFPoint* out) const {
    if (!out) return 0;
    CFPoint c;
    float as = 0, ae = 0;
    if (!IsArc() || !GetArc(&c, &as, &ae)) {
        LerpPoint(m_ptStart, m_ptEnd, t, *out);
        return 1;
    }
    const double sweep = SweepOf(as, ae);
    const double phi = RunsClockwise() ? as - t * sweep : as + t * sweep;
    out->x = static_cast<float>(c.x + m_fRadius * std::cos(phi));
    out->y = static_cast<float>(c.y + m_fRadius * std::sin(phi));
    out->z = c.z;
    return 1;
}

// The tangent is the radius direction turned by a quarter, forward for a counter-clockwise arc and
// back for a clockwise one. Counter-clockwise from angle 0 with sweep π, t = 0.5 gives π/2 + π/2 =
// π.
int CYxbBian::GetDirection(float t, float* out) const {
    if (!out) return 0;
    float as = 0, ae = 0;
    if (!IsArc() || !GetArc(nullptr, &as, &ae)) {
        *out = m_fAngle;
        return 1;
    }
    const double sweep = SweepOf(as, ae);
    double dir = RunsClockwise() ? as - t * sweep - kLdjxPi / 2 : as + t * sweep + kLdjxPi / 2;
    if (dir < 0) dir += kLdjxTwoPi;
    else if (dir >= kLdjxTwoPi) dir -= kLdjxTwoPi;
    *out = static_cast<float>(dir);
    return 1;
}

// A clockwise arc is handed over from its end angle, so the sweep in the shape always counts
// counter-clockwise. A sweep of 0 marks a line, whose fourth and fifth values are then length and
// direction instead of radius and first angle.
void CYxbBian::GetShape(CFShape* out) const {
    if (!out) return;
    CFPoint c;
    float as = 0, ae = 0;
    if (IsArc() && GetArc(&c, &as, &ae)) {
        *out = {c.x, c.y, 0.0f, m_fRadius, RunsClockwise() ? ae : as, SweepOf(as, ae)};
        return;
    }
    *out = {m_ptStart.x, m_ptStart.y, 0.0f, m_fChord, m_fAngle, 0.0f};
}

// tau is the start tangent measured from the chord, positive for clockwise arcs, negative for
// counter-clockwise ones and 0 for a line. The counter-clockwise semicircle from (1, 0) to (-1, 0)
// has start angle 0 and chord angle π, which gives π/2 - π = -π/2.
void CYxbBian::GetShoot(CFShoot* out) const {
    if (!out) return;
    out->x = m_ptStart.x;
    out->y = m_ptStart.y;
    out->tau = 0.0f;
    float as = 0, ae = 0;
    if (!IsArc() || !GetArc(nullptr, &as, &ae)) return;
    double tau = 0;
    if (RunsClockwise()) {
        tau = as - kLdjxPi / 2 - m_fAngle;
        if (tau < 0) tau += kLdjxTwoPi;
    } else {
        tau = as + kLdjxPi / 2 - m_fAngle;
        if (tau > 0) tau -= kLdjxTwoPi;
    }
    out->tau = static_cast<float>(tau);
}

int CYxbBian::IsPointOn(const CFPoint& point, int open, float tol) const {
    // The tolerance becomes a whole number of decimals, cut off: 0.002 gives 2.69, so 2, and the
    // tests then work with 0.01.
    const int n = static_cast<int>(-std::log10(tol));
    const int kind = open ? 3 : 0;
    CFPoint c;
    float as = 0, ae = 0;
    if (!IsArc() || !GetArc(&c, &as, &ae)) {
        if (!IsCollinear(m_ptStart, m_ptEnd, point)) return 0;
        // Along the edge's longer extent: the other range of an axis-parallel
        // edge is a single value that every collinear point shares.
        const bool alongX = std::fabs(m_ptEnd.x - m_ptStart.x) >= std::fabs(m_ptEnd.y - m_ptStart.y);
        return alongX ? IsInRangeTol(m_ptStart.x, m_ptEnd.x, point.x, kind, n)
                      : IsInRangeTol(m_ptStart.y, m_ptEnd.y, point.y, kind, n);
    }
    float r = 0, dir = 0;
    GetLengthAndAngle(c, point, &r, &dir);
    const float e = n < 1 ? 1e-4f : static_cast<float>(std::pow(10.0, -n));
    // The allowance grows with the radius: four decimals and radius 5 allow 0.0001 * 6 = 0.0006.
    if (std::fabs(r - m_fRadius) > e * (std::fabs(m_fRadius) + 1)) return 0;
    // Both running directions are turned into one counter-clockwise range from lo to hi.
    float lo = RunsClockwise() ? ae : as;
    float hi = RunsClockwise() ? as : ae;
    if (hi < lo) hi += static_cast<float>(kLdjxTwoPi);
    // A range across angle 0 ends above 2π, so the point's direction is also tried one turn
    // further. For 3π/2 to 5π/2 a direction of π/4 fails, but 9π/4 lies inside.
    for (const float a : {dir, static_cast<float>(dir + kLdjxTwoPi)}) {
        if (IsInRangeTol(lo, hi, a, 0, n) && (!open || IsInRangeTol(lo, hi, a, 3, n))) return 1;
    }
    return 0;
}

int CYxbBian::Intersects(const CYxbBian& other) const {
    CFShape a, b;
    GetShape(&a);
    other.GetShape(&b);
    return CFShape::Intersect(a, b, 0.00001f);
}

void CYxbBian::ToCurve(CLdjxCurve& curve) const { curve.SetByRadius(m_ptStart, m_ptEnd, m_nArcType, m_fRadius); }

// The two short-edge messages do not fail the check; only an arc whose radius is below half the
// chord sets the error code and returns 0.
int CYxbBian::Check(const std::string& regionName) const {
    const int shown = m_nNo + 1;
    if (m_fChord < 0.01f)
        tell_error1(0, "%s", calcframe::FormatTyped("%s中边%d的两端点距离小于0.01m!", regionName, shown));
    if (m_fLength < 0.01f)
        tell_error1(0, "%s", calcframe::FormatTyped("%s中边%d的长度小于0.01m!", regionName, shown));
    if (m_nArcType != 0 && !IsArc()) {
        JS_ERROR_CODE = 301;
        tell_error1(301, "%s", calcframe::FormatTyped("%s中边%d不是一个合法的弧,半径太小!", regionName, shown));
        return 0;
    }
    return 1;
}

// The entered kind is written, not the arc type, which Update derives again on loading. Region,
// line and node numbers are not part of the block.
int CYxbBian::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%d,%d\n", m_nNo, m_nKind);
    SavePoint(file, m_ptStart);
    SavePoint(file, m_ptEnd);
    file->Printf("%2d,%2d,%2d,%d,%f\n", m_nStartRestraint, m_nEndRestraint, m_nEdgeRestraint, m_nDivisions,
                 m_fRadius);
    return 1;
}

// Fields go straight into this edge, so after a 0 some may already be replaced while the derived
// values are not yet updated. A caller that must keep the old edge reads into another one.
int CYxbBian::LoadData(calcframe::TextFile* file, CYxbBianLines* lines) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d,%d", &m_nNo, &m_nKind);
    CYxbBianLines taken;
    if (!LoadPoint(file, m_ptStart)) return 0;
    taken.start = file->LinesRead();
    if (!LoadPoint(file, m_ptEnd)) return 0;
    taken.end = file->LinesRead();
    if (!ReadRecordLine(file, line)) return 0;
    taken.restraints = file->LinesRead();
    // The line numbers are handed out only once all the lines of the block have been read.
    if (lines) *lines = taken;
    calcframe::vsscanf(line, "%2d,%2d,%2d,%d,%f", &m_nStartRestraint, &m_nEndRestraint, &m_nEdgeRestraint,
                       &m_nDivisions, &m_fRadius);
    Update();
    return 1;
}
