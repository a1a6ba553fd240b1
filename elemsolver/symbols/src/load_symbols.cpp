// Point and line loads in 2D and 3D.

#include <algorithm>
#include <cmath>
#include <limits>

#include "calcframe/numerics/clamp_to_int.h"
#include "calcframe/geo_measure.h"
#include "calcframe/numerics/direction_matrices.h"
#include "elemsolver/fem_symbols.h"
#include "symbol_text.h"

using namespace elemsolver::symbols;

namespace elemsolver::symbols {

// Draws point and line loads as arrows with value texts, flat in 2D or placed in space. The 3D
// functions reuse the 2D ones on temporary canvases, where the load lies along the drawing's x
// axis, and then insert the result with a rotation matrix. Functions with several components first
// collect them in a temporary 3D group, so a single insertion places them together. A 0 from a 2D
// function means nothing was drawn, and the 3D callers then skip that insertion.
void InsertAlong(CDXF_3D& target, const DXF& symbol, float x, float y, float z, float dx, float dy, float dz) {
    // The direction is handed over as a member from the origin to (dx, dy, dz) with a turn of zero
    // about itself.
    const float xs[2] = {0.0f, dx}, ys[2] = {0.0f, dy}, zs[2] = {0.0f, dz};
    float lambda[9];
    form_zhigan_lamda(xs, ys, zs, 0.0f, lambda);
    const float origin[3] = {x, y, z};
    target.InsertDxf(&symbol, origin, lambda, nullptr);
}

}  // namespace elemsolver::symbols

// The length may be negative, as DrawSix3DJiZhongLi passes it for negative forces; the arrow then
// points against angle.
int DrawOne2DJiZhongLi(CBase_SGT* sgt, float x, float y, int moment, float value, float length, float textHeight,
                       float angle) {
    if (std::fabs(value) < 1e-7f) return 0;
    const float X = x * kMm, Y = y * kMm, L = length * kMm, H = textHeight * kMm;
    const std::string text = Format("%.2f", value);
    if (moment) {
        sgt->DrawArcArrow(X, Y, L, 0.0f, 180.0f);
        if (H > 1.0f) sgt->Draw_Text(X, Y + 1.1f * L, H, 0.0f, text);
        return 1;
    }
    const float endX = X + L * std::cos(angle), endY = Y + L * std::sin(angle);
    // An arrow of 1 mm or less is left out, but its text is still drawn and the call still returns
    // 1.
    if (std::fabs(L) > 1.0f) sgt->DrawLineArrow(X, Y, endX, endY);
    if (H > 1.0f) sgt->Draw_Text(endX, endY, H, 0.0f, text);
    return 1;
}

int DrawXianLoad(CBase_SGT* sgt, float xs[2], float ys[2], float q1, float q2, float angle, float scale,
                 float spacing) {
    // Both ends must be negligible, so a triangular load that starts at 0 is still drawn.
    // Returning before Push_ENV keeps the push and pop paired.
    if (std::fabs(q1) < 1e-5f && std::fabs(q2) < 1e-5f) return 0;
    sgt->Push_ENV();
    const float length = std::hypot(xs[1] - xs[0], ys[1] - ys[0]);
    // The lower bound of 1 protects the divisions by n and keeps an arrow at both ends. A length
    // of 3 with spacing 0.5 gives 6 intervals and 7 arrows; a part shorter than the spacing gets 2
    // arrows.
    const int n = spacing > 0.0f ? calcframe::ClampToInt(length / spacing, 1, std::numeric_limits<int>::max()) : 1;
    const float cx = std::cos(angle + kPi), cy = std::sin(angle + kPi);
    float firstTail[2] = {}, lastTail[2] = {};
    for (int i = 0; i <= n; ++i) {
        const float f = static_cast<float>(i) / n;
        const float px = xs[0] + f * (xs[1] - xs[0]), py = ys[0] + f * (ys[1] - ys[0]);
        // Linear between the ends: q1 = 0 and q2 = 10 over 4 intervals give 2.5 at i = 1. A
        // negative q puts the tail on the other side and so reverses the arrow.
        const float q = q1 + i * (q2 - q1) / n;
        const float tx = (px + scale * q * cx) * kMm, ty = (py + scale * q * cy) * kMm;
        sgt->DrawLineArrow(tx, ty, px * kMm, py * kMm);
        if (i == 0) firstTail[0] = tx, firstTail[1] = ty;
        if (i == n) lastTail[0] = tx, lastTail[1] = ty;
    }
    sgt->Draw_Line(firstTail[0], firstTail[1], lastTail[0], lastTail[1], 1.0f);
    sgt->Pop_ENV();
    return 1;
}

// s1 and s2 are distances in metres from the first point; the second point only gives the member's
// direction. The load is drawn first, and a text height of 1 mm or less drops just the texts.
int DrawOne2DXianLoad(CBase_SGT* sgt, float xs[2], float ys[2], float q1, float q2, float s1, float s2,
                      float angleOffset, float scale, float spacing, float textHeight) {
    const auto phi = static_cast<float>(get_line_angle(xs[0], ys[0], xs[1], ys[1]));
    const float ux = std::cos(phi), uy = std::sin(phi);
    float px[2] = {xs[0] + s1 * ux, xs[0] + s2 * ux};
    float py[2] = {ys[0] + s1 * uy, ys[0] + s2 * uy};
    const float direction = phi + angleOffset;
    if (!DrawXianLoad(sgt, px, py, q1, q2, direction, scale, spacing)) return 0;
    const float H = textHeight * kMm;
    if (H <= 1.0f) return 1;
    // Repeats the tail formula of DrawXianLoad for the two ends, so the texts follow the line
    // through the tails; the two must change together.
    const float cx = std::cos(direction + kPi), cy = std::sin(direction + kPi);
    const float t1x = (px[0] + scale * q1 * cx) * kMm, t1y = (py[0] + scale * q1 * cy) * kMm;
    const float t2x = (px[1] + scale * q2 * cx) * kMm, t2y = (py[1] + scale * q2 * cy) * kMm;
    // Unequal ends get one text each, an even load a single text in the middle. Values are printed
    // without sign, since the arrows already show it.
    if (std::fabs(q1 - q2) >= 1e-5f) {
        sgt->Draw_Text_Along_Line_Exact(t1x, t1y, t2x, t2y, 0.0f, -1, Format("%.2f", std::fabs(q1)), H, 0.2f * H);
        sgt->Draw_Text_Along_Line_Exact(t1x, t1y, t2x, t2y, 1.0f, 1, Format("%.2f", std::fabs(q2)), H, 0.2f * H);
    } else if (q1 > 0.0f) {
        // Swapping the ends reverses the line the text follows, and with it the side on which the
        // offset places the text.
        sgt->Draw_Text_Along_Line_Exact(t2x, t2y, t1x, t1y, 0.5f, 0, Format("%.2f", std::fabs(q1)), H, 0.2f * H);
    } else {
        sgt->Draw_Text_Along_Line_Exact(t1x, t1y, t2x, t2y, 0.5f, 0, Format("%.2f", std::fabs(q1)), H, 0.2f * H);
    }
    return 1;
}

int DrawOne3DJiZhongLi(int moment, float value, CDXF_3D* dxf, float length, float textHeight, float x, float y,
                       float z, float dx, float dy, float dz) {
    auto symbol = TemporaryCanvas(*dxf);
    if (!DrawOne2DJiZhongLi(symbol.get(), 0.0f, 0.0f, moment, value, length, textHeight, 0.0f)) return 0;
    InsertAlong(*dxf, *symbol, x * kMm, y * kMm, z * kMm, dx, dy, dz);
    return 1;
}

namespace {

// Orientations (row-major, local axes as columns) that put the drawing's
// x axis on global axis a (forces) or its plane across axis a (moments).
constexpr float kAlongAxis[3][9] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0}};
// Entry a equals kAlongAxis of the next axis in the cycle. For a = 0 the columns are (0,1,0),
// (0,0,1) and (1,0,0), so the drawing's normal falls on global x.
constexpr float kAcrossAxis[3][9] = {
    {0, 0, 1, 1, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};

}  // namespace

int DrawSix3DJiZhongLi(float P[6], CDXF_3D* dxf, float scale, float textHeight, float radius, float x, float y,
                       float z, float* matrix) {
    auto group = Temporary3D(*dxf);
    int drawn = 0;
    for (int i = 0; i < 6; ++i) {
        auto symbol = TemporaryCanvas(*dxf);
        const bool moment = i >= 3;
        // A force arrow takes its length and sense from scale * P[i]. A moment arc has the given
        // radius whatever its value, so only its text shows size and sign.
        if (!DrawOne2DJiZhongLi(symbol.get(), 0.0f, 0.0f, moment ? 1 : 0, P[i], moment ? radius : scale * P[i],
                                textHeight, 0.0f))
            continue;
        group->InsertDxf(symbol.get(), nullptr, moment ? kAcrossAxis[i - 3] : kAlongAxis[i], nullptr);
        ++drawn;
    }
    if (!drawn) return 0;
    static constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float origin[3] = {x * kMm, y * kMm, z * kMm};
    dxf->InsertDxf(group.get(), origin, matrix ? matrix : kIdentity, nullptr);
    return 1;
}

int DrawOne3DXianLoad(int component, float q1, float q2, float s1, float s2, CDXF_3D* dxf, float scale,
                      float spacing, float textHeight) {
    auto symbol = TemporaryCanvas(*dxf);
    // The member is drawn only as far as s2, which is enough to fix its direction along x.
    float xs[2] = {0.0f, s2}, ys[2] = {0.0f, 0.0f};
    // Component 0 acts along the member, the others across it.
    const float offset = component == 0 ? 0.0f : kPi / 2.0f;
    if (!DrawOne2DXianLoad(symbol.get(), xs, ys, q1, q2, s1, s2, offset, scale, spacing, textHeight)) return 0;
    // Component 2 lies in the plane of the member and its z axis: the
    // drawing turned about the member by -pi/2.
    static constexpr float kInPlane[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The columns are (1,0,0), (0,0,-1) and (0,1,0): the member axis stays, and the drawing's y
    // axis lands on the local -z axis.
    static constexpr float kTurned[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    dxf->InsertDxf(symbol.get(), nullptr, component == 2 ? kTurned : kInPlane, nullptr);
    return 1;
}

// Draws the three components in member axes, then places the group at the first point, turned by
// angle about the member. One component above the drawing limit is enough to return 1.
int DrawThree3DXianLoad(float xs[2], float ys[2], float zs[2], float angle, float q1[3], float q2[3], float s1,
                        float s2, CDXF_3D* dxf, float scale, float spacing, float textHeight) {
    auto group = Temporary3D(*dxf);
    int drawn = 0;
    for (int i = 0; i < 3; ++i)
        drawn += DrawOne3DXianLoad(i, q1[i], q2[i], s1, s2, group.get(), scale, spacing, textHeight);
    if (!drawn) return 0;
    float lambda[9];
    form_zhigan_lamda(xs, ys, zs, angle, lambda);
    const float origin[3] = {xs[0] * kMm, ys[0] * kMm, zs[0] * kMm};
    dxf->InsertDxf(group.get(), origin, lambda, nullptr);
    return 1;
}
