// Dimensions: aligned, chained and angular, into the drawing's DIMENSION
// entities with their blocks.
#include <cmath>
#include <cstring>

#include "drawpens/pen_jt.h"
#include "pen_angles.h"

namespace {

// The length test must come first: strchr also matches the terminating NUL, so an empty string
// would otherwise pass. "TC" is accepted, "CT" is not.
bool IsPosition(const char* pos) {
    return pos && std::strlen(pos) == 2 && std::strchr("TMB", pos[0]) && std::strchr("LCR", pos[1]);
}

}  // namespace

// pos serves two purposes, a two-letter placement code or the name of a dimension style. A style
// found under pos wins over text3, which wins over the current style.
int CPenJT::Draw_AlignedDim(int kind, float x1, float y1, float x2, float y2, float px, float py, const char* pos,
                            const char* text, const char* text3, const char* text4) {
    // Coinciding points give no direction, and len, a divisor below, would be zero.
    if (x1 == x2 && y1 == y2) return 0;
    std::string style = text3 && *text3 ? text3 : m_strCurDimStyle;
    if (!IsPosition(pos) && pos && FindDimStyle(pos)) style = pos;
    ACAD_DIMENSION d;
    d.dimType = ACAD_DIMENSION::kAligned;
    d.ext1 = {x1, y1, 0};
    d.ext2 = {x2, y2, 0};
    // The dimension line through (px, py), parallel to the measured points.
    const double ux = x2 - x1, uy = y2 - y1, len = std::hypot(ux, uy);
    // Signed distance along the left-hand normal. For (0,0) to (10,0) with (px, py) = (3,5), off
    // is 50 / 10 = 5 and defPoint becomes (0,5).
    const double off = ((px - x1) * -uy + (py - y1) * ux) / len;
    d.defPoint = {static_cast<float>(x1 - uy / len * off), static_cast<float>(y1 + ux / len * off), 0};
    if (text) d.text = text;
    if (text4) d.tick = std::strcmp(text4, "5") == 0;
    EmitDimension(LookOf(kind == 6 ? 6 : 2), std::move(d), style, IsPosition(pos) && pos[0] == 'B');
    return 1;
}

int CPenJT::Draw_AlignedDim(int kind, float x, float y, float length, float angle, const char* pos, const char* text,
                            const char* text3, const char* text4) {
    const float x2 = x + _DX(length, angle), y2 = y + _DY(length, angle);
    const float off = Abs(m_fDimSize);
    // The offset is the direction turned a quarter counter-clockwise, so the side follows the
    // angle alone and a negative length does not flip it.
    return Draw_AlignedDim(kind, x, y, x2, y2, x - _DY(off, angle), y + _DX(off, angle), pos, text, text3,
                           text4);
}

// Up to n - 1 dimensions come from n points; they share defPoint (x2, y2) and so lie on one line.
int CPenJT::Draw_ContinueDim(int n, const float* xs, const float* ys, float x2, float y2, float angle,
                             const char* pos, const char* text) {
    if (n < 2 || !xs || !ys) return 0;
    const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
    for (int i = 0; i + 1 < n; ++i) {
        // Measured along the angle: project both points on the line.
        const double t1 = (xs[i] - x2) * c + (ys[i] - y2) * s, t2 = (xs[i + 1] - x2) * c + (ys[i + 1] - y2) * s;
        // Points level across the angle, such as (0,0) and (0,5) at angle 0, measure nothing; the
        // pair is skipped and the result stays 1.
        if (std::fabs(t2 - t1) < 1e-9) continue;
        ACAD_DIMENSION d;
        d.dimType = ACAD_DIMENSION::kRotated;
        d.angle = angle;
        d.ext1 = {xs[i], ys[i], 0};
        d.ext2 = {xs[i + 1], ys[i + 1], 0};
        d.defPoint = {x2, y2, 0};
        if (text) d.text = text;
        EmitDimension(LookOf(2), std::move(d), IsPosition(pos) || !pos ? m_strCurDimStyle : pos);
    }
    return 1;
}

// Each dimension starts where the last one ended. A zero length adds none, as Draw_AlignedDim
// rejects it, and the chain goes on.
int CPenJT::Draw_ContinueDim(float x0, float y0, int n, const float* lengths, float angle, const char* pos,
                             const char* text) {
    if (n < 1 || !lengths) return 0;
    float x = x0, y = y0;
    for (int i = 0; i < n; ++i) {
        Draw_AlignedDim(2, x, y, lengths[i], angle, pos, text);
        x += _DX(lengths[i], angle);
        y += _DY(lengths[i], angle);
    }
    return 1;
}

// a2 is a sweep from a1 and may be negative: a1 = 90 with a2 = -30 measures from 60 to 90.
int CPenJT::Draw_AngularDim(int kind, float cx, float cy, float a1, float a2, float r1, float r2, const char* pos,
                            const char* text) {
    if (r1 <= 0 || a2 == 0) return 0;
    // Counter-clockwise from the smaller angle.
    const float from = a2 > 0 ? a1 : a1 + a2, to = a2 > 0 ? a1 + a2 : a1;
    ACAD_DIMENSION d;
    d.dimType = ACAD_DIMENSION::kAngular;
    d.vertex = {cx, cy, 0};
    // The measured points sit at r2, or at the dimension arc's own radius r1 when r2 is not
    // positive.
    const float re = r2 > 0 ? r2 : r1;
    d.ext1 = {cx + _DX(re, from), cy + _DY(re, from), 0};
    d.ext2 = {cx + _DX(re, to), cy + _DY(re, to), 0};
    // The bisector keeps defPoint within the measured sweep, at 75 for 60 to 90.
    const float mid = (from + to) / 2;
    d.defPoint = {cx + _DX(r1, mid), cy + _DY(r1, mid), 0};
    if (text) d.text = text;
    EmitDimension(LookOf(kind == 6 ? 6 : 2), std::move(d), IsPosition(pos) || !pos ? m_strCurDimStyle : pos);
    return 1;
}

int CPenJT::Draw_AngularDim(float cx, float cy, float a1, int n, const float* sweeps, float r1, float r2,
                            const char* pos, const char* text) {
    if (n < 1 || !sweeps) return 0;
    float a = a1;
    for (int i = 0; i < n; ++i) {
        Draw_AngularDim(2, cx, cy, a, sweeps[i], r1, r2, pos, text);
        a += sweeps[i];
    }
    return 1;
}
