// The column section drawings: the placed section with its checks, the
// rectangle and I section with their stirrups, the circle complete with
// bars, labels, dimensions and axes, and the outline-only form.

#include <cmath>
#include <list>
#include <numbers>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>
#include <drawpens/pen_sgt.h>
#include <drawpens/tb_env.h>
#include <sectiondesign/restore_on_exit.h>

#include "column_draw_common.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_result.h"

namespace zhujm_section_drawing {

// More bars on a circle are refused.
constexpr int kMostCircleBars = 1000;
// Marks shown by the drawing in mark mode 2.
constexpr int kHiddenMark = -10000;

void ClosedOutline(CPenSGT* pen, const std::vector<float>& xs, const std::vector<float>& ys) {
    const std::vector<float> zeros(xs.size(), 0.0f);
    pen->Draw_PLine(6, static_cast<int>(xs.size()), xs.data(), ys.data(), zeros.data(), 1, nullptr, nullptr);
}

// The point (x, y) is the middle of the bottom edge, not a corner or the centre. A width of 600
// therefore runs from x - 300 to x + 300, and the height is measured upward from y.
void RectangleOutline(CPenSGT* pen, float x, float y, float b, float h) {
    ClosedOutline(pen, {x - b / 2, x + b / 2, x + b / 2, x - b / 2, x - b / 2}, {y, y, y + h, y + h, y});
}

// The points run anticlockwise from the bottom left corner, with x on the vertical centre line and
// y at the underside. For h 1200, flanges of 150 and haunches of 100, the right side turns at
// heights 150, 250, 950 and 1050. A zero haunch height gives two points at the same level, which
// makes a square shoulder.
void ISectionOutline(CPenSGT* pen, float x, float y, const CZhuJMData& d) {
    const float b = d.fB, h = d.fH, bt = d.fBfT, ht = d.fHfT, hht = d.fHhT, bb = d.fBfB, hb = d.fHfB, hhb = d.fHhB;
    const float rx[] = {-bb / 2, bb / 2, bb / 2, b / 2, b / 2, bt / 2, bt / 2, -bt / 2, -bt / 2, -b / 2, -b / 2, -bb / 2, -bb / 2};
    const float ry[] = {0, 0, hb, hb + hhb, h - ht - hht, h - ht, h, h, h - ht, h - ht - hht, hb + hhb, hb, 0};
    std::vector<float> xs, ys;
    // The 13 is the length of both arrays, so a point added to one must be added to the other and
    // counted here.
    for (int i = 0; i < 13; ++i) {
        xs.push_back(x + rx[i]);
        ys.push_back(y + ry[i]);
    }
    ClosedOutline(pen, xs, ys);
}

// Every row of the face holds at least one bar position.
bool RowsHoldBars(const CZongJinOneEdge& face) {
    // The second bound keeps a row count above kRows from indexing past the array. A face without
    // rows passes, which is why Drawable tests m_nPaiNum separately where a face is required.
    for (int k = 0; k < face.m_nPaiNum && k < CZongJinOneEdge::kRows; ++k)
        if (face.m_Pai[k].m_Bars.empty()) return false;
    return true;
}

// Draw_JieMian asks this before it draws anything, because the bar drawing needs positions that
// have already been filled in. Types without a bar layout pass through the default case.
bool Drawable(const CZhuJMData& d, const CZhuXuanJinRes& s) {
    switch (d.nJMType) {
    case 0: {
        // Direction 1 needs rows at top and bottom, any other direction needs them at left and
        // right. The row check below covers top and bottom either way, since a face with no rows
        // passes it.
        const bool crossFaces = d.nPJFangXiang == 1 ? s.ZJShang.m_nPaiNum >= 1 && s.ZJXia.m_nPaiNum >= 1
                                                    : s.ZJZuo.m_nPaiNum >= 1 && s.ZJYou.m_nPaiNum >= 1;
        return crossFaces && RowsHoldBars(s.ZJShang) && RowsHoldBars(s.ZJXia);
    }
    // For the circle only the text is tested here; Draw_JieMian_YX parses it later and copes with
    // a count of zero.
    case 1: return !s.ZJYuan.m_szPJ[0].empty();
    case 4:
        return s.ZJShang.m_nPaiNum >= 1 && s.ZJXia.m_nPaiNum >= 1 && RowsHoldBars(s.ZJShang) &&
               RowsHoldBars(s.ZJXia);
    default: return true;
    }
}

// The stirrups and ties of a rectangle, on the centre lines of the hoop.
struct RectStirrups {
    CPenSGT* pen;
    // The cover c reaches to the outer side of the bars: bar centres lie at c + d / 2 from the
    // concrete face and the stirrup's centre line at c - t / 2. These members are filled by
    // position and must stay ahead of the derived ones, whose initializers read them in
    // declaration order.
    float x, y, b, h, c, d, t;
    // With b 600, c 30 and t 10, xl is x - 275 and W is 550, so the right leg xr comes out at x +
    // 275.
    float xl = x - b / 2 + c - t / 2, yl = y + c - t / 2, W = b - 2 * c + t, Hh = h - 2 * c + t;
    float xr = x + b / 2 - c + t / 2, yt = y + h - c + t / 2, xm = x, ym = y + h / 2;

    void Hoop(float hx, float hy, float w, float hh) const { pen->Draw_RectBinder(hx, hy, w, hh, 0, 1, 0); }
    void FullHoop() const { Hoop(xl, yl, W, Hh); }
    // Ties end at the centres of the outer bars, half a bar further in than c, while hoops run
    // round the outside of the bars.
    void VerticalTie(float X) const { pen->Draw_StrainSteel(X, y + c + d / 2, X, y + h - c - d / 2, false, true); }
    void HorizontalTie(float Y) const {
        pen->Draw_StrainSteel(x - b / 2 + c + d / 2, Y, x + b / 2 - c - d / 2, Y, false, true);
    }

    // The primary count n: across the width (alongWidth) or the depth.
    void Primary(int n, bool alongWidth) const {
        // On the width the tie is vertical at mid-width; on the depth it is horizontal at
        // mid-depth.
        const auto tie = [&] { alongWidth ? VerticalTie(xm) : HorizontalTie(ym); };
        const auto part = [&](float share, float shift) {
            if (alongWidth) Hoop(xl + shift * W, yl, share * W, Hh);
            else Hoop(xl, yl + shift * Hh, W, share * Hh);
        };
        switch (n) {
        case 2: FullHoop(); break;
        case 3: FullHoop(); tie(); break;
        // Two overlapping hoops take the place of the full one. For four legs they cover 0 to 2/3
        // and 1/3 to 1, which puts legs at 0, 1/3, 2/3 and 1. For five they cover 0 to 3/4 and 1/4
        // to 1, and the tie supplies the leg at 1/2.
        case 4: part(2.0f / 3, 0); part(2.0f / 3, 1.0f / 3); break;
        case 5: tie(); part(0.75f, 0); part(0.75f, 0.25f); break;
        default: break;
        }
    }

    // The secondary count m across the other direction: hoops, or ties
    // only when the side faces carry construction bars.
    void Secondary(int m, bool primaryAlongWidth, bool tiesOnly) const {
        // Only inner legs are added here, because the hoops of Primary already give the two outer
        // ones; a count of 2 therefore needs nothing.
        const auto tie = [&](float offset) {
            primaryAlongWidth ? HorizontalTie(ym + offset) : VerticalTie(xm + offset);
        };
        // The arguments are shift then share, the reverse of the part lambda in Primary. For five
        // legs, 0.25 and 0.5 give a hoop from 1/4 to 3/4 of the span.
        const auto part = [&](float shift, float share) {
            if (primaryAlongWidth) Hoop(xl, yl + shift * Hh, W, share * Hh);
            else Hoop(xl + shift * W, yl, share * W, Hh);
        };
        const float span = primaryAlongWidth ? Hh : W;
        if (tiesOnly) {
            switch (m) {
            case 3: tie(0); break;
            // The offsets start from the places where hoop legs would stand and move toward the
            // middle by half a stirrup and half a bar. A span of 750 with t 10 and d 25 gives 125
            // - 5 - 12.5, so the ties lie 107.5 either side of the middle.
            case 4: { const float e4 = span / 6 - t / 2 - d / 2; tie(-e4); tie(e4); break; }
            case 5: { const float e5 = span / 4 - t / 2 - d / 2; tie(0); tie(-e5); tie(e5); break; }
            default: break;
            }
            return;
        }
        switch (m) {
        case 3: tie(0); break;
        case 4: part(1.0f / 3, 1.0f / 3); break;
        case 5: tie(0); part(0.25f, 0.5f); break;
        default: break;
        }
    }

    // The polygon stirrup of the leg pair, with its ties; false for a pair
    // that has none.
    bool Polygon(int nx, int ny) const {
        // These are the distances between the outer bar centres across and up. Evenly spaced bars
        // then lie s / 6 either side of the middle when there are four, and s / 4 when there are
        // five, which sets the polygon's half spans below.
        const float s = b - 2 * c - d, q = h - 2 * c - d;
        std::vector<float> xs, ys;
        const auto at = [&](float px, float py) { xs.push_back(px); ys.push_back(py); };
        // The eight-point form: half spans a across and v up.
        const auto octagon = [&](float a, float v) {
            at(xm - a, yl); at(xm + a, yl); at(xr, ym - v); at(xr, ym + v);
            at(xm + a, yt); at(xm - a, yt); at(xl, ym + v); at(xl, ym - v);
        };
        // In the two nine-point forms k equals the zero-based index of the extra point, 5 on the
        // top side and 7 on the left. Adding or reordering points means choosing k again.
        int k = 5;
        bool vertical = false, horizontal = false;
        if (nx == 3 && (ny == 3 || ny == 4)) {
            // With three legs a single bar sits at the middle, so the polygon's side there is only
            // one bar diameter long. With four legs up the depth the side spans the middle third:
            // for h 800, c 30 and d 25, q is 715 and the corners lie about 280.8 and 519.2 above
            // y.
            const float lo = ny == 3 ? ym - d / 2 : y + c + d / 2 + q / 3;
            const float hi = ny == 3 ? ym + d / 2 : y + c + d / 2 + 2 * q / 3;
            at(xm - d / 2, yl); at(xm + d / 2, yl); at(xr, lo); at(xr, hi); at(xm + d / 2, yt);
            at(xm, yt + 0.1f * t); at(xm - d / 2, yt); at(xl, hi); at(xl, lo);
        } else if (nx == 4 && ny == 3) {
            // The same nine-point shape turned on its side: the extra point stands 0.1 t outside
            // the left leg at mid-depth.
            at(xm - s / 6, yl); at(xm + s / 6, yl); at(xr, ym - d / 2); at(xr, ym + d / 2); at(xm + s / 6, yt);
            at(xm - s / 6, yt); at(xl, ym + d / 2); at(xl - 0.1f * t, ym); at(xl, ym - d / 2);
            k = 7;
        } else if (nx == 4 && ny == 4) {
            octagon(s / 6, q / 6);
        } else if (nx == 5 && ny == 4) {
            octagon(s / 4, q / 6); vertical = true;
        } else if (nx == 4 && ny == 5) {
            octagon(s / 6, q / 4); horizontal = true;
        } else if (nx == 5 && ny == 5) {
            octagon(s / 4, q / 4); vertical = horizontal = true;
        } else if (nx == 5 && ny == 3) {
            octagon(s / 4, d / 2); vertical = true;
        } else if (nx == 3 && ny == 5) {
            octagon(d / 2, q / 4); horizontal = true; k = 6;
        } else {
            // Nothing has been drawn at this point, so an unlisted pair leaves just the full hoop
            // that Draw_JieMian_JX drew first.
            return false;
        }
        pen->Draw_PolygonBinder(static_cast<int>(xs.size()), xs.data(), ys.data(), 1, 0, k);
        if (vertical) VerticalTie(xm);
        if (horizontal) HorizontalTie(ym);
        return true;
    }
};

void OpenStirrup(CPenSGT* pen, const std::vector<float>& xs, const std::vector<float>& ys) {
    pen->Draw_PLineSteel(8, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 0, 0, 0, 2);
}

// A flange stirrup: the six-point form round a haunch, the open four-point
// form of a thin flange, or a closed hoop round the flange's first row.
void FlangeStirrup(CPenSGT* pen, float x, float xw, float xf, float yh, float yf, float yEdge, float hf, float haunch,
                   float hoopX, float hoopY, float hoopW, float hoopH) {
    // The path goes from the web down or up the right side, across the flange's outer edge and
    // back on the left. The left points are the right ones mirrored about x, so the shape is
    // symmetrical whatever bars the flange holds.
    const std::vector<float> xs6{xw, xf, xf, 2 * x - xf, 2 * x - xf, 2 * x - xw};
    const std::vector<float> ys6{yh, yf, yEdge, yEdge, yf, yh};
    // The haunch is tested first, so a haunched flange takes the six-point form even when it is
    // thin. The four-point form drops the two end points at the web.
    if (haunch >= zhujm_draw::kHaunchTol) {
        OpenStirrup(pen, xs6, ys6);
    } else if (hf <= zhujm_draw::kThinFlange) {
        OpenStirrup(pen, {xs6.begin() + 1, xs6.end() - 1}, {ys6.begin() + 1, ys6.end() - 1});
    } else {
        pen->Draw_RectBinder(hoopX, hoopY, hoopW, hoopH, 0, 1, 0);
    }
}

// The coordinate of a face's first bar, or the outer bar centre of a
// flange of width w when the row holds none.
float FirstBarX(const CZongJinOneEdge& face, float w, float c, float d) {
    // The result is an offset from the section's centre line, negative on the left, and the caller
    // adds x. A flange of 600 with c 30 and d 25 and an empty row gives -257.5.
    const auto& bars = face.m_Pai[0].m_Bars;
    return bars.empty() ? -(w / 2 - c - d / 2) : bars.front().m_fX;
}

// Dimensions of a length measured from a start along one direction.
void LengthDim(CPenSGT* pen, float x, float y, float length, float angle) {
    // The angle is in degrees: callers pass 0 to measure to the right and 270 to measure downward,
    // so a vertical dimension starts at its upper end.
    pen->Draw_AlignedDim(2, x, y, length, angle, "TC", nullptr, nullptr, nullptr);
}

}  // namespace zhujm_section_drawing

namespace zsd = zhujm_section_drawing;

int CZhuJMResult::Draw_JieMian(float x, float y, CPenSGT* pen, float scale) {
    if (!pData || !pen) return 0;
    CZhuJMData& d = *pData;
    CZhuXuanJinRes& s = XuanJin;
    // The guards swap each mark for the duration of the call, and the early return below undoes
    // them too. A list builds each guard in place and does not move it when more are added.
    std::list<RestoreOnExit<int>> marks;
    if (nBianHaoMode == 2) {
        for (CZongJinOneEdge* face : {&s.ZJShang, &s.ZJXia, &s.ZJZuo, &s.ZJYou})
            for (CZongJinPai& row : face->m_Pai) {
                marks.emplace_back(row.m_nMark1, zsd::kHiddenMark);
                marks.emplace_back(row.m_nMark2, zsd::kHiddenMark);
            }
        marks.emplace_back(s.ZJYuan.m_Pai[0].m_nMark1, zsd::kHiddenMark);
        marks.emplace_back(s.ZJYuan.m_Pai[0].m_nMark2, zsd::kHiddenMark);
        marks.emplace_back(s.GJ1.m_nMark, zsd::kHiddenMark);
        for (CYiYuanJin* flange : {&s.YYShang, &s.YYXia}) {
            marks.emplace_back(flange->m_nMark1, zsd::kHiddenMark);
            marks.emplace_back(flange->m_nMark2, zsd::kHiddenMark);
        }
    }
    // "0" names no axis: an empty bubble.
    const auto shown = [](const std::string& label) { return label == "0" ? std::string(" ") : label; };
    // The blank matters: Draw_JieMian_YX skips an axis and its dimensions when the label is empty,
    // so a single space keeps them and only hides the name.
    RestoreOnExit<std::string> labelY(d.szAxisY, shown(d.szAxisY));
    RestoreOnExit<std::string> labelX(d.szAxisX, shown(d.szAxisX));
    if (!zsd::Drawable(d, s)) return 0;
    switch (d.nJMType) {
    case 0: {
        // The incoming point is where the two axes cross, while the drawing methods want the
        // middle of the bottom edge. With fB 600, fAxisYPos 200 and fAxisXPos 400 the origin moves
        // 100 right and 400 down. All three calls must get the same origin, or bars and labels
        // slip off the section.
        const float ox = x + d.fB / 2 - d.fAxisYPos, oy = y - d.fAxisXPos;
        Draw_JieMian_JX(ox, oy, pen, scale);
        Draw_GangJin(ox, oy, pen, scale);
        Draw_GangJin_BiaoZhu(ox, oy, pen, scale);
        break;
    }
    case 4: {
        // The axis position is measured from the left end of the bottom flange, hence fBfB rather
        // than the web width.
        const float ox = x + d.fBfB / 2 - d.fAxisYPos, oy = y - d.fAxisXPos;
        Draw_JieMian_GZX(ox, oy, pen, scale);
        Draw_GangJin(ox, oy, pen, scale);
        Draw_GangJin_BiaoZhu(ox, oy, pen, scale);
        break;
    }
    // The circle is placed by its centre, so half the diameter is added upward as well.
    // Draw_JieMian_YX draws its own bars and labels, so no further calls follow.
    case 1: Draw_JieMian_YX(x + d.fD / 2 - d.fAxisYPos, y + d.fD / 2 - d.fAxisXPos, pen, scale); break;
    default: break;  // the ring and the holed square have no bar layout to draw
    }
    return 1;
}

int CZhuJMResult::Draw_JieMian_JX(float x, float y, CPenSGT* pen, float /*scale*/) {
    if (!pData || !pen) return 1;
    const CZhuJMData& dat = *pData;
    zsd::RectangleOutline(pen, x, y, dat.fB, dat.fH);
    const zsd::RectStirrups st{pen, x, y, dat.fB, dat.fH, fDrawCover, fDrawBarD, fDrawGJD};
    const bool widthFirst = dat.nPJFangXiang == 1;
    // GJ1 holds the legs of the primary direction and GJ2 those of the other; nx and ny turn them
    // into counts across the width and up the depth. In direction 0 with 3 and 4 legs, nx is 4 and
    // ny is 3.
    const int nx = widthFirst ? XuanJin.GJ1.m_nLegs : XuanJin.GJ2.m_nLegs;
    const int ny = widthFirst ? XuanJin.GJ2.m_nLegs : XuanJin.GJ1.m_nLegs;
    // A direction with two legs has no inner bar for a polygon to reach, so such pairs use hoops
    // and ties even when polygons are switched on.
    if (G_TbEnv.nPolygonBinder == 0 || nx == 2 || ny == 2) {
        st.Primary(widthFirst ? nx : ny, widthFirst);
        st.Secondary(widthFirst ? ny : nx, widthFirst, dat.bSideGouZao != 0);
    } else {
        st.FullHoop();
        st.Polygon(nx, ny);
    }
    return 1;
}

int CZhuJMResult::Draw_JieMian_GZX(float x, float y, CPenSGT* pen, float /*scale*/) {
    if (!pData || !pen) return 1;
    const CZhuJMData& dat = *pData;
    const float b = dat.fB, h = dat.fH, c = fDrawCover, d = fDrawBarD, t = fDrawGJD;
    zsd::ISectionOutline(pen, x, y, dat);
    const bool oneLeg = XuanJin.GJ1.m_nLegs == 1;
    const float xwOwn = x + b / 2 - c + t / 2;
    // The haunch's slope lifts the single-leg stirrup's end to the middle.
    const auto rise = [&](float haunch, float flange) { return oneLeg && flange - b > 0 ? b * haunch / (flange - b) : 0.0f; };
    {
        const float bf = dat.fBfB, hf = dat.fHfB, hh = dat.fHhB;
        const float xw = oneLeg ? x : xwOwn, xf = x + bf / 2 - c + t / 2;
        // Each level is a concrete surface moved inward by c - t / 2. With c 30 and t 10, a flange
        // of 150 and a haunch of 100 give 225, 125 and 25 above y for two legs.
        const float yh = y + hf + hh - c + t / 2 + rise(hh, bf), yf = y + hf - c + t / 2, yb = y + c - t / 2;
        const float k0 = zsd::FirstBarX(XuanJin.ZJXia, bf, c, d);
        zsd::FlangeStirrup(pen, x, xw, xf, yh, yf, yb, hf, hh, x + k0 - d / 2 - t / 2, y + c - t / 2, bf - 2 * c + t,
                      hf - 2 * c + t);
    }
    {
        const float bf = dat.fBfT, hf = dat.fHfT, hh = dat.fHhT;
        const float xw = oneLeg ? x : xwOwn, xf = x + bf / 2 - c + t / 2;
        // The top flange mirrors the bottom one, so the cover shifts change sign and the rise is
        // subtracted.
        const float yh = y + h - hf - hh + c - t / 2 - rise(hh, bf), yf = y + h - hf + c - t / 2,
                    yt = y + h - c + t / 2;
        const float k0 = zsd::FirstBarX(XuanJin.ZJShang, bf, c, d);
        zsd::FlangeStirrup(pen, x, xw, xf, yh, yf, yt, hf, hh, x + k0 - d / 2 - t / 2, y + h - hf + c - t / 2,
                      bf - 2 * c + t, hf - 2 * c + t);
    }
    const int legs = XuanJin.GJ1.m_nLegs;
    // One leg is a central tie, two are a hoop, and three are both.
    if (legs == 1 || legs == 3) pen->Draw_StrainSteel(x, y + c + d / 2, x, y + h - c - d / 2, false, true);
    if (legs == 2 || legs == 3) {
        const float Wb = b - 2 * c + t;
        pen->Draw_RectBinder(x - Wb / 2, y + c - t / 2, Wb, h - 2 * c + t, 0, 1, 0);
    }
    const CZongJinOneEdge& left = XuanJin.ZJZuo;
    if (!left.m_szOneEdgePJ.empty()) {
        const int n = left.m_Pai[0].m_nNum;
        // The n ties divide the web height, lengthened by a into each flange, into n + 1 equal
        // gaps. For h 1200, flanges 150, a 40 and n 4 the gap is 196, and the ties lie at 306,
        // 502, 698 and 894, symmetrical about 600.
        const float a = dat.asShang, s = (2 * a + h - dat.fHfT - dat.fHfB) / (n + 1);
        for (int i = 1; i <= n; ++i) {
            const float Yi = y + dat.fHfB - a + i * s;
            pen->Draw_StrainSteel(x - b / 2 + c + d / 2, Yi, x + b / 2 - c - d / 2, Yi, false, false);
        }
    }
    return 1;
}

int CZhuJMResult::Draw_JieMian_YX(float x, float y, CPenSGT* pen, float scale) {
    if (!pData || !pen) return 1;
    const CZhuJMData& dat = *pData;
    const float c = fDrawCover, d = fDrawBarD, t = fDrawGJD, D = dat.fD, u = pen->m_fUnit;
    // Rh runs to the stirrup's centre line and R to the bar centres. For D 800, c 30, d 25 and t
    // 10 they are 375 and 357.5 against a concrete radius of 400.
    const float r = D / 2, Rh = (D - 2 * c + t) / 2, R = (D - 2 * c - d) / 2, e = zhujm_draw::kLeaderExtension * scale;
    const CZongJinPai& ring = XuanJin.ZJYuan.m_Pai[0];
    CGangJin first, second;
    first.FromString(ring.m_szPJ1);
    const bool twoKinds = !ring.m_szPJ2.empty();
    if (twoKinds) second.FromString(ring.m_szPJ2);
    const int n = first.n1 + (twoKinds ? second.n1 : 0);
    // The count is checked before the first pen call and before the vector of n steps is built, so
    // a refused section leaves no partial circle.
    if (n > zsd::kMostCircleBars) {
        tell_error(0, "纵筋根数太多!");
        return 0;
    }
    CGangJin stirrup;
    stirrup.m_nType = GJ_STIRRUP;
    stirrup.m_nGrade = dat.nGJGrade;
    stirrup.n1 = 1;
    stirrup.FromString(XuanJin.GJ1.m_szPJ);

    pen->Draw_Circle(6, x, y, r, true, nullptr, nullptr);
    pen->Draw_CircularBinder(x, y, Rh);
    // A notation without bars leaves the ring empty.
    if (n > 0) {
        // Twelve bars give twelve steps of 30 degrees. The enclosing test also keeps n = 0 out of
        // this division.
        const std::vector<float> steps(n, 360.0f / n);
        pen->Draw_DotSteels_Circle(x, y, R, 0, n - 1, steps.data());
        // This labels the bar at the far right. R + c + d / 2 equals r, so the leader ends e
        // beyond the concrete edge.
        pen->Draw_LeaderSteelDim(x + R, y, 0, 0, e + c + d / 2, 0, first.ToString(1).c_str(), "TR", ring.m_nMark1,
                                 false, "", nullptr, nullptr);
        if (twoKinds) {
            // The second kind is labelled at the next bar clockwise. Its leader drops to u / 2
            // below the bar circle and then runs to x + r + e, the same end as the first label, so
            // the texts line up.
            const float th = 2 * std::numbers::pi_v<float> / n, ct = std::cos(th), sn = std::sin(th);
            pen->Draw_LeaderSteelDim(x + R * ct, y - R * sn, 0, -(u / 2 + R - R * sn), r - R * ct + e, 0,
                                     second.ToString(1).c_str(), "TR", ring.m_nMark2, false, "", nullptr, nullptr);
        }
    }
    // The stirrup's leader normally starts at 30 degrees on the hoop. Twelve bars would put a bar
    // at that very angle, so for 10 to 15 bars it starts at 45 degrees.
    const bool steep = n >= 10 && n <= 15;
    const float ax = steep ? x + Rh / std::numbers::sqrt2_v<float> : x + Rh * std::numbers::sqrt3_v<float> / 2;
    const float ay = steep ? y + Rh / std::numbers::sqrt2_v<float> : y + Rh / 2;
    // The leader bends at the upper right corner of the square round the circle, then runs e to
    // the right, ending in line with the bar labels.
    pen->Draw_LeaderSteelDim(ax, ay, x + r - ax, y + r - ay, e, 0, stirrup.ToString(1).c_str(), "TR",
                             XuanJin.GJ1.m_nMark, false, "", nullptr, nullptr);

    const float b1 = dat.fAxisYPos, h1 = dat.fAxisXPos;
    if (!dat.szAxisY.empty()) {
        const float yd = y - r - 2 * u;
        // An axis inside the circle splits the diameter in two, with the total one unit lower. An
        // axis outside gets the full diameter and the gap to it; for b1 -100 that gap is 100 on
        // the left.
        if (b1 > zhujm_draw::kEdgeTol && b1 < D - zhujm_draw::kEdgeTol) {
            zsd::LengthDim(pen, x - r, yd, b1, 0);
            zsd::LengthDim(pen, x - r + b1, yd, D - b1, 0);
            zsd::LengthDim(pen, x - r, y - r - 3 * u, D, 0);
        } else if (b1 < -zhujm_draw::kEdgeTol) {
            zsd::LengthDim(pen, x - r + b1, yd, -b1, 0);
            zsd::LengthDim(pen, x - r, yd, D, 0);
        } else if (b1 > D + zhujm_draw::kEdgeTol) {
            zsd::LengthDim(pen, x - r, yd, D, 0);
            zsd::LengthDim(pen, x + r, yd, b1 - D, 0);
        }
        // The line starts 4u below the circle and, being 4.5u + D long, ends u / 2 above it, so it
        // passes through all the dimension rows.
        pen->Draw_AxisLine(x - r + b1, y - r - 4 * u, 0, 4.5f * u + D, dat.szAxisY, false, true, nullptr, nullptr);
    }
    const float xd = x - r - 2 * u;
    if (!dat.szAxisX.empty()) {
        if (h1 > zhujm_draw::kEdgeTol && h1 < D - zhujm_draw::kEdgeTol) {
            zsd::LengthDim(pen, xd, y + r, D - h1, 270);
            zsd::LengthDim(pen, xd, y - r + h1, h1, 270);
        } else if (h1 < -zhujm_draw::kEdgeTol) {
            zsd::LengthDim(pen, xd, y + r, D, 270);
            zsd::LengthDim(pen, xd, y - r, -h1, 270);
        } else if (h1 > D + zhujm_draw::kEdgeTol) {
            // The axis lies above the circle here, and y + r + h1 - D is its level, so the gap is
            // measured from the axis down to the top.
            zsd::LengthDim(pen, xd, y + r + h1 - D, h1 - D, 270);
            zsd::LengthDim(pen, xd, y + r, D, 270);
        }
        pen->Draw_AxisLine(x - r - 3 * u, y - r + h1, 3.5f * u + D, 0, dat.szAxisX, false, true, nullptr, nullptr);
    } else {
        // Without a horizontal axis the diameter is still dimensioned on this side.
        zsd::LengthDim(pen, xd, y + r, D, 270);
    }
    return 1;
}

// Here y is the underside for every shape. The circle's centre is therefore raised by half the
// diameter, whereas Draw_JieMian_YX takes y as the centre.
int CZhuJMResult::Draw_JieMian_Error(float x, float y, CPenSGT* pen, float /*scale*/, const std::string& /*message*/) {
    if (!pData || !pen) return 1;
    const CZhuJMData& dat = *pData;
    const float u = pen->m_fUnit;
    float width = 0, xL = 0, H = dat.fH;
    switch (dat.nJMType) {
    case 0:
    case 3:  // the holed square: its b × h outline
        zsd::RectangleOutline(pen, x, y, dat.fB, dat.fH);
        width = dat.fB;
        break;
    case 4:
        zsd::ISectionOutline(pen, x, y, dat);
        width = dat.fBfB;
        break;
    case 1:
    case 2:  // the ring: its outer circle
        pen->Draw_Circle(6, x, y + dat.fD / 2, dat.fD / 2, true, nullptr, nullptr);
        xL = x - dat.fD / 2;
        H = dat.fD;
        break;
    default: return 1;
    }
    // Width stays 0 for the round shapes, which get their diameter from the vertical dimension
    // alone. For the others xL moves a unit clear of the outline before that dimension is placed.
    if (width > 0) {
        pen->Draw_AlignedDim(2, x - width / 2, y - 2.2f * u, x + width / 2, y - 2.2f * u, x + width / 2, y - 3.2f * u,
                             "TC", nullptr, nullptr, nullptr);
        xL = x - width / 2 - u;
    }
    pen->Draw_AlignedDim(2, xL, y, xL, y + H, xL - u, y, "TC", nullptr, nullptr, nullptr);
    return 1;
}
