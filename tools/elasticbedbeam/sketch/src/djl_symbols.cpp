// The drawing symbols of the beam sketches: supports, load arrows, moments,
// distributed loads and the foundation's hatched line.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/numerics/clamp_to_int.h>
#include <calcframe/typed_format.h>

#include "elasticbedbeam/djl_data.h"

namespace {

// Turns supports and loads into lines, arcs and text, sized by the drawing fields m_fSupportH,
// m_fLoadH, m_fArrowH, m_fTextH and m_fZiGao, which must be set before. Distributed shapes build
// on one another: a triangle is a trapezoid without a flat part, a trapezoid is three calls of
// DrawDistLoad, and that draws its arrows with DrawArrow. Loads smaller than this limit draw
// nothing, and the methods return 1 whether or not they drew. Labels set their colour between
// Push_ENV and Pop_ENV, so the load symbols themselves keep the colour chosen by the caller.
constexpr float kNoLoad = 1e-6f;

float Rad(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

// The three types differ in the part between beam and ground: a plain line, a rod between two
// circles, or a zigzag. All end 5 support heights below y, so they share the hatched ground line.
int CDJLData::DrawSupport(CBase_SGT* canvas, float x, float y, int type) {
    if (!canvas || type < 1 || type > 3) return 1;
    const float S = m_fSupportH;
    canvas->Push_ENV();
    canvas->SetCurColor(3);
    if (type == 1) {
        canvas->Draw_Line(x, y, x, y - 5 * S);
    } else if (type == 2) {
        canvas->Draw_Circle(x, y - 0.5f * S, 0.5f * S);
        canvas->Draw_Circle(x, y - 4.5f * S, 0.5f * S);
        canvas->Draw_Line(x, y - S, x, y - 4 * S);
    } else {
        // With a at 0.625 S the steps down are 0.625, three times 1.25 and again 0.625, which adds
        // up to 5 S and puts every leg of the zigzag at 45 degrees.
        const float a = S * 5.0f / 8.0f;
        const float xs[6] = {x, x - a, x + a, x - a, x + a, x};
        const float ys[6] = {y, y - a, y - S * 15.0f / 8.0f, y - S * 25.0f / 8.0f, y - S * 35.0f / 8.0f, y - 5 * S};
        canvas->Draw_Lines(6, xs, ys);
    }
    const float ground = y - 5 * S;
    canvas->Draw_Line(x - 2.5f * S, ground, x + 2.5f * S, ground);
    for (int k = 0; k < 6; ++k) {
        const float hx = x - 2.5f * S + k * S;
        canvas->Draw_Line(hx, ground, hx - 0.7f * S, ground - 0.7f * S);
    }
    canvas->Pop_ENV();
    return 1;
}

// y is the foot of the arrow. A positive load has its head at the foot and points down, a negative
// one has it at the top and points up. With fullLength set, q is the signed length itself rather
// than a load. The label string only switches the text on; what is written is q.
int CDJLData::DrawArrow(CBase_SGT* canvas, float x, float y, float q, const std::string& label, int fullLength) {
    if (!canvas || std::fabs(q) < kNoLoad) return 1;
    const float top = y + (fullLength ? std::fabs(q) : m_fLoadH);
    const float a = m_fArrowH;
    canvas->Draw_Line(x, y, x, top);
    if (q > 0) {
        canvas->Draw_Line(x, y, x - 0.5f * a, y + a);
        canvas->Draw_Line(x, y, x + 0.5f * a, y + a);
    } else {
        canvas->Draw_Line(x, top, x - 0.5f * a, top - a);
        canvas->Draw_Line(x, top, x + 0.5f * a, top - a);
    }
    if (!label.empty()) {
        const float t = 0.8f * m_fTextH * m_fZiGao;
        canvas->Push_ENV();
        canvas->SetCurColor(0);
        canvas->Draw_Text(x - t, y + 1.2f * m_fLoadH, t, 0.0f, calcframe::FormatTyped("%.2f", q));
        canvas->Pop_ENV();
    }
    return 1;
}

int CDJLData::DrawMoment(CBase_SGT* canvas, float x, float y, float M, const std::string& label) {
    if (!canvas || std::fabs(M) < kNoLoad) return 1;
    const float r = 0.8f * m_fLoadH;
    canvas->Draw_Arc(x, y, r, -30.0f, 210.0f);
    // The head at the arc's right end turns clockwise, at its left end
    // anticlockwise.
    const float end = M > 0 ? -30.0f : 210.0f;
    const float hx = x + r * std::cos(Rad(end)), hy = y + r * std::sin(Rad(end));
    // For a positive moment the end lies at -30 degrees and the way back along the arc at 60, so
    // the two head strokes run at 35 and 85 degrees. For a negative one they run at 95 and 145.
    const float back = M > 0 ? end + 90.0f : end - 90.0f;  // along the arc, away from its end
    for (float spread : {-25.0f, 25.0f}) {
        const float a = Rad(back + spread);
        canvas->Draw_Line(hx, hy, hx + r / 3 * std::cos(a), hy + r / 3 * std::sin(a));
    }
    if (!label.empty()) {
        canvas->Push_ENV();
        canvas->SetCurColor(0);
        canvas->Draw_Text(x - r, y + 1.2f * m_fLoadH, r, 0.0f, calcframe::FormatTyped("%.2f", M));
        canvas->Pop_ENV();
    }
    return 1;
}

int CDJLData::DrawDistLoad(CBase_SGT* canvas, float x0, float y0, float xa, float xb, float qa, float qb,
                           int labelMode, float k) {
    // The larger end value becomes k load heights, and the test below keeps the division by it
    // away from zero.
    const float peak = std::max(std::fabs(qa), std::fabs(qb));
    if (!canvas || peak < kNoLoad) return 1;
    // An arrow per text height, at most 10000 (a span of no finite length
    // draws none).
    const int n = calcframe::ClampToInt(std::floor((xb - xa) / m_fTextH), -2, 10000) + 1;
    // The sign is kept, so the arrows turn with the load. With qa 10, qb 20 and k 1 the lengths
    // grow from 0.5 to 1 load height.
    const auto length = [&](float t) { return k * m_fLoadH * (qa + (qb - qa) * t) / peak; };
    // n intervals need n + 1 arrows: a length of 3 with a text height of 0.4 gives n = 8 and nine
    // arrows 0.375 apart. An arrow of zero length, as at the tip of a slope, is dropped by
    // DrawArrow.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        DrawArrow(canvas, x0 + xa + (xb - xa) * t, y0, length(t), std::string(), 1);
    }
    canvas->Draw_Line(x0 + xa, y0, x0 + xb, y0);
    canvas->Draw_Line(x0 + xa, y0 + std::fabs(length(0)), x0 + xb, y0 + std::fabs(length(1)));
    // Mode 1 writes qa once in the middle, mode 2 writes both end values, and other modes leave
    // the load without text.
    if (labelMode != 1 && labelMode != 2) return 1;
    const float D = m_fLoadH * m_fZiGao;
    const float t = 0.8f * D;
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    if (labelMode == 1) {
        canvas->Draw_Text(x0 + (xa + xb) / 2 - t, y0 + 0.2f * D + k * D, t, 0.0f, calcframe::FormatTyped("%.2f", qa));
    } else {
        canvas->Draw_Text(x0 + xa - t, y0 + 0.2f * D + std::fabs(length(0)), t, 0.0f,
                          calcframe::FormatTyped("%.2f", qa));
        canvas->Draw_Text(x0 + xb - t, y0 + 0.2f * D + std::fabs(length(1)), t, 0.0f,
                          calcframe::FormatTyped("%.2f", qb));
    }
    canvas->Pop_ENV();
    return 1;
}

int CDJLData::DrawTrapezoid(CBase_SGT* canvas, float x0, float y0, float a, float m, float qa, float qb,
                            const std::string& label) {
    // Each piece is scaled to its own peak, so slopes and flat part meet at one height when qa and
    // qb are equal, as in the calls from DrawTriangle and DrawLocalLoads.
    DrawDistLoad(canvas, x0, y0, 0.0f, a, 0.0f, qa, 0, 1.0f);
    DrawDistLoad(canvas, x0, y0, a + m, 2 * a + m, qb, 0.0f, 0, 1.0f);
    const int labels = label.empty() ? 0 : (std::fabs(qa - qb) > kNoLoad ? 2 : 1);
    DrawDistLoad(canvas, x0, y0, a, a + m, qa, qb, labels, 1.0f);
    return 1;
}

int CDJLData::DrawTriangle(CBase_SGT* canvas, float x0, float y0, float half, float q, const std::string& label) {
    // The flat part of zero length still draws its arrow at the peak and carries the one label
    // there.
    return DrawTrapezoid(canvas, x0, y0, half, 0.0f, q, q, label);
}

int CDJLData::DrawFoundation(CBase_SGT* canvas, float x, float y) {
    if (!canvas) return 1;
    canvas->Push_ENV();
    canvas->SetCurColor("9");
    DrawHatchLine(canvas, x, y, x + m_fTotalLen, y, 0.01f * m_fTotalLen);
    canvas->Pop_ENV();
    return 1;
}

int CDJLData::DrawHatchLine(CBase_SGT* canvas, float x1, float y1, float x2, float y2, float spacing) {
    if (!canvas || spacing <= 0) return 1;
    canvas->Draw_Line(x1, y1, x2, y2, 0.25f * spacing);
    const float len = std::hypot(x2 - x1, y2 - y1);
    const int strokes = static_cast<int>(len / spacing);
    // Besides leaving very short lines unhatched, this returns for a line of zero length before
    // the division by len.
    if (strokes < 3) return 1;
    const float ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    // Strokes below a left-to-right line, leaning back.
    for (int k = 1; k <= strokes; ++k) {
        const float px = x1 + ux * spacing * k, py = y1 + uy * spacing * k;
        // For a line running right the offset is -0.7 spacings in both x and y, so strokes fall to
        // the lower left. Swapping the end points would put them on the other side.
        canvas->Draw_Line(px, py, px + (-ux + uy) * spacing * 0.7f, py + (-uy - ux) * spacing * 0.7f);
    }
    return 1;
}
