// Leaders and bar labels.
#include <cmath>

#include "drawpens/pen_jt.h"

namespace {

// Text angle that reads upright, and whether it was turned.
float Upright(float a, bool& turned) {
    // fmod keeps the sign, so -30 stays -30 and needs the added turn to become 330.
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Exactly 90 is left alone while 270 is turned to 90, so both vertical directions read the
    // same way. 200 becomes 20, and 300 stays 300.
    turned = a > 90.0f && a <= 270.0f;
    return turned ? a - 180.0f : a;
}

}  // namespace

// The leader to the knee and the shelf; the texts on the shelf. Returns
// the shelf's end.
CFPoint CPenJT::LeaderShelf(const Look& look, float x0, float y0, float p1, float p2, float length, float angle,
                            bool polar, const char* text, const char* text2, const char* pos, float h,
                            const std::string& style) {
    // With polar, p1 is the distance and p2 the angle to the knee; otherwise they are its x and y
    // offsets from the start.
    const float kx = x0 + (polar ? _DX(p1, p2) : p1), ky = y0 + (polar ? _DY(p1, p2) : p2);
    // A knee on the start point, like a shelf of length 0 below, would give a line without extent,
    // so it is skipped; the texts are still placed.
    if (kx != x0 || ky != y0) EmitLine(look, x0, y0, kx, ky);
    const float ex = kx + _DX(length, angle), ey = ky + _DY(length, angle);
    if (length != 0) EmitLine(look, kx, ky, ex, ey);
    bool turned = false;
    const float ta = Upright(angle, turned);
    // Texts at the shelf's start, middle or end (pos[1] L/C/R, read in the
    // text's direction), above (pos[0] 'T' or 'M') or below ('B') it;
    // text2 on the other side.
    const char h1 = pos && pos[0] && pos[1] ? pos[1] : 'C';
    // Turned text runs against the shelf, so its left end lies at the shelf's far end. With length
    // 20, angle 180 and "TL", t becomes 20 and the text reads from there back towards the knee.
    const char horiz = turned ? (h1 == 'L' ? 'R' : h1 == 'R' ? 'L' : 'C') : h1;
    const float t = horiz == 'L' ? 0.0f : horiz == 'R' ? length : length / 2;
    const float px = kx + _DX(t, angle), py = ky + _DY(t, angle);
    const bool below = pos && pos[0] == 'B';
    const float gap = Abs(GapTextToLine);
    // The anchor is the text edge nearest the shelf, so a taller text grows away from the line and
    // the gap stays the same.
    const char align[3] = {below ? 'T' : 'B', h1, 0};
    const char align2[3] = {below ? 'B' : 'T', h1, 0};
    // The normal comes from the upright angle and not from the shelf's, so above and below are
    // meant as the reader sees them even when the shelf points left.
    const float n = ta + 90.0f;
    if (text && *text)
        EmitText(look, px + _DX(below ? -gap : gap, n), py + _DY(below ? -gap : gap, n), ta, text, h, style, align);
    if (text2 && *text2)
        EmitText(look, px + _DX(below ? gap : -gap, n), py + _DY(below ? gap : -gap, n), ta, text2, h, style, align2);
    return {ex, ey, 0};
}

int CPenJT::Draw_LeaderDim(float x0, float y0, float p1, float p2, float length, float angle, const char* text,
                           const char* pos, bool polar, const char* text2, const char* layer, const char* color) {
    Look look = LookOf(2, layer, color);
    // Zero width makes EmitLine write plain lines, whatever width the look of the kind carries.
    look.width = 0;
    LeaderShelf(look, x0, y0, p1, p2, length, angle, polar, text, text2, pos,
                Abs(LeaderTxtHight) * TextHightScale, m_strCurStyle);
    return 1;
}

int CPenJT::Draw_LeaderDim(float x0, float y0, float p1, float p2, float length, float angle,
                           const std::vector<float>& xs, const std::vector<float>& ys, const char* text,
                           const char* pos, bool polar, const char* text2, const char* layer, const char* color) {
    Look look = LookOf(2, layer, color);
    look.width = 0;
    // This must find the same knee as LeaderShelf does, or the extra lines would miss the leader
    // drawn from (x0, y0).
    const float kx = x0 + (polar ? _DX(p1, p2) : p1), ky = y0 + (polar ? _DY(p1, p2) : p2);
    const float dot = Sym(m_fLeaderDotDia) / 4;
    EmitDot(look, x0, y0, dot);
    // The shorter list sets the number of points; surplus coordinates in the other are ignored.
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
        EmitLine(look, xs[i], ys[i], kx, ky);
        EmitDot(look, xs[i], ys[i], dot);
    }
    LeaderShelf(look, x0, y0, p1, p2, length, angle, polar, text, text2, pos,
                Abs(LeaderTxtHight) * TextHightScale, m_strCurStyle);
    return 1;
}

int CPenJT::Draw_LeaderSteelDim(float x0, float y0, float p1, float p2, float length, float angle, const char* text,
                                const char* pos, int mark, bool polar, const char* text2, const char* layer,
                                const char* color) {
    Look look = LookOf(5, layer, color);
    look.width = 0;
    const float h = GetCurZiGao(5);
    const CFPoint end = LeaderShelf(look, x0, y0, p1, p2, length, angle, polar, text, text2, pos, h, m_strSteelStyle);
    // A negative mark means no circle; 0 is a mark like any other number.
    if (mark >= 0) {
        // The mark circle on the shelf's end.
        const float r = Sym(SteelCircleDiaF) / 2;
        // The centre lies one radius beyond the shelf's end, so the circle touches the shelf and
        // is not crossed by it.
        const float cx = end.x + _DX(r, angle), cy = end.y + _DY(r, angle);
        EmitCircle(look, cx, cy, r);
        // The number is kept inside the circle by capping its height at 1.4 radii: with r = 4 and
        // h = 7 it is drawn 5.6 high. It stays level whatever the shelf's angle.
        EmitText(look, cx, cy, 0, std::to_string(mark), std::min(h, 1.4f * r), m_strSteelStyle, "MC");
    }
    return 1;
}

int CPenJT::Draw_LeaderSteelDim(float x0, float y0, float p1, float p2, float length, float angle, int n,
                                const float* spacings, const char* text, const char* pos, int mark, bool para,
                                bool polar, const char* text2, const char* layer, const char* color) {
    // Bad arguments are refused before anything is drawn. With n = 0 the spacings may be null, and
    // a single tick is drawn at the start.
    if (n < 0 || (n > 0 && !spacings)) return 0;
    Look look = LookOf(5, layer, color);
    look.width = 0;
    // The bars along the angle, each with a tick (across the row when
    // para, else oblique), joined by one line.
    const float tick = Sym(BenderTicLen), tickAngle = angle + (para ? 90.0f : 45.0f);
    float t = 0;
    for (int i = 0; i <= n; ++i) {
        // Spacings are gaps between neighbours and add up, so n of them place n + 1 ticks: {100,
        // 150} puts them at 0, 100 and 250.
        if (i > 0) t += spacings[i - 1];
        const float bx = x0 + _DX(t, angle), by = y0 + _DY(t, angle);
        EmitLine(look, bx - _DX(tick, tickAngle), by - _DY(tick, tickAngle), bx + _DX(tick, tickAngle),
                 by + _DY(tick, tickAngle));
    }
    if (t != 0) EmitLine(look, x0, y0, x0 + _DX(t, angle), y0 + _DY(t, angle));
    return Draw_LeaderSteelDim(x0, y0, p1, p2, length, angle, text, pos, mark, polar, text2, layer, color);
}

int CPenJT::Draw_LeaderSteelDim(float x0, float y0, float p1, float p2, float length, float angle, int n,
                                const float* xs, const float* ys, const char* text, const char* pos, int mark,
                                bool para, bool polar, const char* text2, const char* layer, const char* color) {
    if (n < 0 || (n > 0 && (!xs || !ys))) return 0;
    Look look = LookOf(5, layer, color);
    look.width = 0;
    // This is the offset from start to knee. For a start at (0, 0), an offset of (10, 20) and a
    // bar at (5, 0), the line ends at (15, 20) with para and at (10, 20) without.
    const float dx = polar ? _DX(p1, p2) : p1, dy = polar ? _DY(p1, p2) : p2;
    // Lines from the further bars: parallel to the leader when para, else
    // to the knee.
    for (int i = 0; i < n; ++i)
        EmitLine(look, xs[i], ys[i], para ? xs[i] + dx : x0 + dx, para ? ys[i] + dy : y0 + dy);
    return Draw_LeaderSteelDim(x0, y0, p1, p2, length, angle, text, pos, mark, polar, text2, layer, color);
}
