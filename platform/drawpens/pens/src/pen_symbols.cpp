// Symbols and marks: forces, moments, axes, break, wave, section, ground
// and level marks, drawing names, symmetry and centre lines.
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <calcframe/numerics/clamp_to_int.h>
#include <winport/format.h>

#include "drawpens/pen_jt.h"
#include "pen_angles.h"

// The force runs from (x0, y0) to the head at (x1, y1), and the text sits one gap behind the tail,
// unturned. arrowLen and arrowWid are percentages of the pen's arrow size, so 80 draws it at 0.8.
// A txtH of 0 or less takes the current height for kind 6.
int CPenJT::Draw_ForceSymbol(float x0, float y0, float x1, float y1, const std::string& text, float arrowLen,
                             float arrowWid, float txtH) {
    if (x0 == x1 && y0 == y1) return 0;
    const Look look = LookOf(6);
    EmitLine(look, x0, y0, x1, y1);
    const float a = _A(x0, y0, x1, y1);
    EmitArrow(look, x1, y1, a, Sym(m_fArrowLen) * arrowLen / 100, Sym(m_fArrowWid) * arrowWid / 100);
    const float h = txtH > 0 ? Abs(txtH) : GetCurZiGao(6);
    EmitText(look, x0 + _DX(Abs(GapTextToLine), a + 180), y0 + _DY(Abs(GapTextToLine), a + 180), 0, text, h,
             m_strCurStyle, "MC");
    return 1;
}

// The text is placed outside the arc at the mean of the two angles, so an arc from 0 to 270
// carries it at 135. Being anchored by its middle, it needs h / 2 on top of the gap to stay clear
// of the arc.
int CPenJT::Draw_MomentSymbol(float cx, float cy, float r, float a1, float a2, const std::string& text,
                              float arrowLen, float arrowWid, float txtH) {
    if (r <= 0) return 0;
    const Look look = LookOf(6);
    EmitArc(look, cx, cy, r, a1, a2);
    // The head at the end angle, along the counter-clockwise tangent.
    EmitArrow(look, cx + _DX(r, a2), cy + _DY(r, a2), a2 + 90, Sym(m_fArrowLen) * arrowLen / 100,
              Sym(m_fArrowWid) * arrowWid / 100);
    const float h = txtH > 0 ? Abs(txtH) : GetCurZiGao(6);
    const float mid = (a1 + a2) / 2;
    EmitText(look, cx + _DX(r + Abs(GapTextToLine) + h / 2, mid), cy + _DY(r + Abs(GapTextToLine) + h / 2, mid), 0,
             text, h, m_strCurStyle, "MC");
    return 1;
}

// (p1, p2) is length and angle when polar, else an offset. The bubble's centre lies one radius
// past the line's end, so the circle touches the line without being crossed: a line up to (0, 50)
// with radius 4 gets its centre at (0, 54).
int CPenJT::Draw_AxisLine(float x, float y, float p1, float p2, const std::string& label, bool polar, bool bubble,
                          const char* layer, const char* color) {
    const float dx = polar ? _DX(p1, p2) : p1, dy = polar ? _DY(p1, p2) : p2;
    const float len = std::hypot(dx, dy);
    if (len <= 0) return 0;
    Look look = LookOf(4, layer, color);
    look.width = 0;
    EmitLine(look, x, y, x + dx, y + dy);
    if (!bubble) return 1;
    Look solid = look;
    // The copy keeps the axis layer and colour but stops the circle from taking on the line type
    // of the axis.
    solid.ltype = "CONTINUOUS";
    const float r = Sym(AxisCircleDia) / 2;
    const float cx = x + dx + dx / len * r, cy = y + dy + dy / len * r;
    EmitCircle(solid, cx, cy, r);
    EmitText(solid, cx, cy, 0, label, GetCurZiGao(4), "YQ_AXIS", "MC");
    return 1;
}

int CPenJT::Draw_BreakLine(float x0, float y0, float x1, float y1) {
    const float len = _R(x0, y0, x1, y1);
    if (len <= 0) return 0;
    const float a = _A(x0, y0, x1, y1);
    const float tic = Sym(BreakLineTic), hig = Sym(BreakLineHig);
    // A zigzag in the middle (up at BreakLineAng1, down at BreakLineAng2)
    // and the line running on tic beyond both ends.
    const float up = hig / static_cast<float>(std::tan(BreakLineAng1 * kDeg));
    // The middle stroke falls from +hig to -hig, twice the height of the outer two. With up = 3,
    // down = 2 and len = 100 the zigzag is 8 long and starts at w0 = 46, so its peak is at 49, its
    // trough at 51 and its centre at 50.
    const float down = 2 * hig / static_cast<float>(std::tan(BreakLineAng2 * kDeg));
    const float w0 = len / 2 - (2 * up + down) / 2;
    const float along[6] = {-tic, w0, w0 + up, w0 + up + down, w0 + 2 * up + down, len + tic};
    const float across[6] = {0, 0, hig, -hig, 0, 0};
    std::vector<DxfVertex> v;
    for (int i = 0; i < 6; ++i)
        v.push_back({x0 + _DX(along[i], a) + _DX(across[i], a + 90), y0 + _DY(along[i], a) + _DY(across[i], a + 90)});
    Look look = LookOf(6);
    look.width = 0;
    EmitPolyline(look, std::move(v), false);
    return 1;
}

// wave is a full wave, so the line is cut into round(2 * len / wave) halves, at least one,
// stretched to end exactly at (x1, y1). len = 50 with wave = 20 gives 5 halves of 10. The check on
// wave guards that division.
int CPenJT::Draw_WaveLine(float x0, float y0, float x1, float y1) {
    const float len = _R(x0, y0, x1, y1);
    const float wave = Sym(WaveLineLen);
    if (len <= 0 || wave <= 0) return 0;
    const float a = _A(x0, y0, x1, y1);
    const int halves = calcframe::ClampToInt(std::round(2 * len / wave), 1, std::numeric_limits<int>::max());
    // An arc's bulge is its height over half its chord: height 2 on a chord of 10 gives 0.4. The
    // cap at 1 stops at a half circle, and the last vertex gets 0 as no segment follows it.
    std::vector<DxfVertex> v;
    // Half waves as arcs of alternating sense, each spanning len / halves.
    const float bulge = std::min(1.0f, 2 * Sym(WaveLineHig) / (len / halves));
    for (int i = 0; i <= halves; ++i) {
        const float t = len * i / halves;
        v.push_back({x0 + _DX(t, a), y0 + _DY(t, a), 0, i < halves ? (i % 2 ? -bulge : bulge) : 0.0f});
    }
    Look look = LookOf(6);
    look.width = 0;
    EmitPolyline(look, std::move(v), false);
    return 1;
}

// Marks just the two ends; the line between them is not drawn. With a level line ending at x =
// 100, off = 2, mark = 10 and h = 3, the stroke runs on outwards from 102 to 112, the tick rises 5
// at 102, and the name is centred at 110, 1.5 above the line. down moves tick and name to the
// other side, and para turns the name along the line.
int CPenJT::Draw_SectionLine(float x1, float y1, float x2, float y2, const std::string& name, bool down, bool para,
                             const char* layer) {
    const float len = _R(x1, y1, x2, y2);
    if (len <= 0) return 0;
    const Look look = LookOf(6, layer);
    const float a = _A(x1, y1, x2, y2);
    const float mark = Sym(SectionLineLen), off = Sym(SectionLineOff), h = Abs(SectTxtHight) * TextHightScale;
    const float side = down ? -90.0f : 90.0f;
    // dir points from each end into the line, so dir + 180 leads outwards at both. Ticks use a +
    // side instead, which makes them look the same way.
    const float xe[2] = {x1, x2}, ye[2] = {y1, y2}, dir[2] = {a, a + 180};
    for (int k = 0; k < 2; ++k) {
        // A thick stroke across the line's end, a view tick, the name.
        const float sx = xe[k] + _DX(off, dir[k] + 180), sy = ye[k] + _DY(off, dir[k] + 180);
        EmitLine(look, sx, sy, sx + _DX(mark, dir[k] + 180), sy + _DY(mark, dir[k] + 180));
        EmitLine(look, sx, sy, sx + _DX(mark / 2, a + side), sy + _DY(mark / 2, a + side));
        const float tx = sx + _DX(mark / 2 + h, dir[k] + 180) + _DX(h / 2, a + side);
        const float ty = sy + _DY(mark / 2 + h, dir[k] + 180) + _DY(h / 2, a + side);
        EmitText(look, tx, ty, para ? a : 0.0f, name, h, m_strCurStyle, "MC");
    }
    return 1;
}

// h is both the length of the slanted ticks and their nominal spacing. len = 50 with h = 10 gives
// n = 5 spaces and six ticks, one on each end; the spacing is len / n, so the last tick meets (x1,
// y1).
int CPenJT::Draw_HorizonLine(float x0, float y0, float x1, float y1, float h) {
    const float len = _R(x0, y0, x1, y1);
    if (len <= 0) return 0;
    Look look = LookOf(6);
    look.width = 0;
    EmitLine(look, x0, y0, x1, y1);
    const float a = _A(x0, y0, x1, y1), tick = Abs(h);
    const int n = calcframe::ClampToInt(len / tick, 1, std::numeric_limits<int>::max());
    for (int i = 0; i <= n; ++i) {
        const float px = x0 + _DX(len * i / n, a), py = y0 + _DY(len * i / n, a);
        EmitLine(look, px, py, px + _DX(tick, a - 135), py + _DY(tick, a - 135));
    }
    return 1;
}

// Works in a frame with its origin at (x, y), turned by angle, and P maps from it to the drawing.
// down flips the triangle, shelf and label through s; left moves shelf and label through side.
// With hig = 3 the upright triangle has corners (0, 0), (-3, 3) and (3, 3).
int CPenJT::Draw_LevelMark(float x, float y, float level, float angle, bool left, bool down, const char* pos) {
    Look look = LookOf(6);
    look.width = 0;
    const float hig = Sym(LevelMarkHig), len = Sym(LevelMarkLen), h = Abs(LevelTxtHight) * TextHightScale;
    const float s = down ? -1.0f : 1.0f, side = left ? -1.0f : 1.0f;
    // The triangle stands on its apex at (x, y) (hangs from it when down),
    // the shelf runs to the label side.
    const float c = static_cast<float>(std::cos(angle * kDeg)), sn = static_cast<float>(std::sin(angle * kDeg));
    const auto P = [&](float u, float v) { return CFPoint{x + u * c - v * sn, y + u * sn + v * c}; };
    const CFPoint p0 = P(0, 0), pl = P(-hig, s * hig), pr = P(hig, s * hig), pe = P(side * len, s * hig);
    EmitPolyline(look, {{p0.x, p0.y}, {pl.x, pl.y}, {pr.x, pr.y}}, true);
    EmitLine(look, left ? pl.x : pr.x, left ? pl.y : pr.y, pe.x, pe.y);
    // Exactly zero gets the pen's own prefix; other levels have three decimals, so 3.6 reads
    // 3.600.
    const std::string label = level == 0.0f ? m_strZeroLabel + "0.000" : winport::Format("%.3f", level);
    const CFPoint t = P(side * hig, s * hig + (down ? -Abs(GapTextToLine) : Abs(GapTextToLine)));
    // Null and empty both ask for the default, which lets the text grow away from the shelf and
    // towards its free end: BL when the mark is upright and its shelf runs right.
    const char* where = pos && pos[0] ? pos : (down ? (left ? "TR" : "TL") : (left ? "BR" : "BL"));
    EmitText(look, t.x, t.y, angle, label, h, m_strCurStyle, where);
    return 1;
}

// The name stands one gap above y, and the underlines at y and y - gap span its measured width,
// centred on x. If the title style is not in the table, the current style serves for both drawing
// and measuring, so the lines still fit the text. The scale is set at 0.7 of the name height: left
// for pos L, below for B, otherwise right.
int CPenJT::Draw_DrawingName(float x, float y, const std::string& name, bool biLi, char pos, const char* layer,
                             const char* color) {
    if (name.empty()) return 0;
    const Look look = LookOf(6, layer, color);
    const float h = Abs(DrawNameTxtHight) * TextHightScale;
    const std::string& style = GetStyle(m_strTitleStyle) ? m_strTitleStyle : m_strCurStyle;
    const DXF_STYLE* st = GetStyle(style);
    const float w = DXF::GetTextWidth(name, h, st ? st->widthFactor : m_fTextRadio, style.c_str());
    const float gap = Abs(GapTextToLine);
    EmitText(look, x, y + gap, 0, name, h, style, "BC");
    // A thick and a thin underline.
    Look thick = look;
    thick.width = std::max(look.width, Abs(SteelWidth1));
    EmitLine(thick, x - w / 2, y, x + w / 2, y);
    Look thin = look;
    thin.width = 0;
    EmitLine(thin, x - w / 2, y - gap, x + w / 2, y - gap);
    if (biLi) {
        const std::string scale = winport::Format("1:%.0f", BiLiScale);
        const float hs = h * 0.7f;
        if (pos == 'L')
            EmitText(look, x - w / 2 - gap, y + gap, 0, scale, hs, style, "BR");
        else if (pos == 'B')
            EmitText(look, x, y - 2 * gap, 0, scale, hs, style, "TC");
        else
            EmitText(look, x + w / 2 + gap, y + gap, 0, scale, hs, style, "BL");
    }
    return 1;
}

// dir points inwards at both ends, so the paired strokes lie within the line. A length of 50 with
// a gap of 2 puts them at 2, 4, 46 and 48. They keep the layer's line type, and just the long line
// takes the axis type.
int CPenJT::Draw_SymmeLine(float x1, float y1, float x2, float y2, const char* layer) {
    const float len = _R(x1, y1, x2, y2);
    if (len <= 0) return 0;
    Look look = LookOf(6, layer);
    look.width = 0;
    Look axis = look;
    axis.ltype = m_strAxisLType;
    EmitLine(axis, x1, y1, x2, y2);
    // Two short strokes across each end.
    const float a = _A(x1, y1, x2, y2);
    const float mark = Sym(m_fSymmeSize[0]) * m_fScale3, gap = Sym(m_fSymmeSize[1]) * m_fScale3;
    for (const auto& [px, py, dir] : {std::tuple{x1, y1, a}, std::tuple{x2, y2, a + 180}}) {
        for (float k : {1.0f, 2.0f}) {
            const float cx = px + _DX(k * gap, dir), cy = py + _DY(k * gap, dir);
            EmitLine(look, cx + _DX(mark / 2, a + 90), cy + _DY(mark / 2, a + 90), cx - _DX(mark / 2, a + 90),
                     cy - _DY(mark / 2, a + 90));
        }
    }
    return 1;
}

// A style of 50 halves the height. left makes x the text's left edge instead of its centre, and
// the underline's start has to follow the same choice.
int CPenJT::Draw_TitleText(float x, float y, const std::string& text, int underline, int style, int left,
                           int /*reserved*/) {
    if (text.empty()) return 0;
    const Look look = LookOf(6);
    // style: the title height in percent of the drawing-name height (0: 100).
    const float h = Abs(DrawNameTxtHight) * TextHightScale * (style > 0 ? style / 100.0f : 1.0f);
    const std::string& st = GetStyle(m_strTitleStyle) ? m_strTitleStyle : m_strCurStyle;
    EmitText(look, x, y, 0, text, h, st, left ? "BL" : "BC");
    if (underline) {
        const DXF_STYLE* s = GetStyle(st);
        const float w = DXF::GetTextWidth(text, h, s ? s->widthFactor : m_fTextRadio, st.c_str());
        const float x0 = left ? x : x - w / 2;
        EmitLine(look, x0, y - Abs(GapTextToLine), x0 + w, y - Abs(GapTextToLine));
    }
    return 1;
}

// Kind 0 stands for 4, the kind Draw_AxisLine uses; other kinds choose the look themselves, but
// the axis line type and zero width apply to them too.
int CPenJT::Draw_CenterLine(float x1, float y1, float x2, float y2, int kind, int /*reserved*/) {
    if (x1 == x2 && y1 == y2) return 0;
    Look look = LookOf(kind == 0 ? 4 : kind);
    look.width = 0;
    look.ltype = m_strAxisLType;
    EmitLine(look, x1, y1, x2, y2);
    return 1;
}

// A radius of 0 or less becomes an eighth of the shorter side, and half that side is the limit,
// beyond which opposite corners would overlap. For 40 x 24, r = 0 gives 3 and r = 20 gives 12.
int CPenJT::Draw_RoundRect(float x, float y, float w, float h, float r, int outline, int fill) {
    if (w <= 0 || h <= 0) return 0;
    const float rr = std::min(r > 0 ? r : std::min(w, h) / 8, std::min(w, h) / 2);
    // A bulge is the tangent of a quarter of the arc's angle: tan(90 / 4) is about 0.414.
    const float b = static_cast<float>(std::tan(22.5 * kDeg));  // quarter circle
    Look look = LookOf(6);
    if (!outline) look.width = 0;
    // Runs counter-clockwise from the bottom edge. Vertices come in pairs: the first starts a
    // straight side, the second carries the bulge of the corner arc after it. The fill reuses
    // these points, so hatch and outline share one boundary.
    std::vector<DxfVertex> v = {{x + rr, y, 0, 0},          {x + w - rr, y, 0, b},     {x + w, y + rr, 0, 0},
                                {x + w, y + h - rr, 0, b},  {x + w - rr, y + h, 0, 0}, {x + rr, y + h, 0, b},
                                {x, y + h - rr, 0, 0},      {x, y + rr, 0, b}};
    EmitPolyline(look, v, true);
    if (fill) {
        std::vector<float> xs, ys, bs;
        for (const auto& p : v) {
            xs.push_back(p.x);
            ys.push_back(p.y);
            bs.push_back(p.bulge);
        }
        Draw_Hatch(xs, ys, bs, "", "SOLID", 0, 1, false, false, 0);
    }
    return 1;
}
