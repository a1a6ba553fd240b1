// The bars of a rectangular or I-shaped column section and their
// annotation: overall dimensions with the grid axes, the row labels of
// every face by the dispatch below, the stirrup label and the flange
// labels of an I section.

#include <algorithm>
#include <string>

#include <drawpens/gang_jin.h>
#include <drawpens/pen_sgt.h>

#include "column_draw_common.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_result.h"

namespace zhujm_bar_drawing {

// Bars of one row at positive diameters; `place` maps the coordinate.
template <class Place>
void DrawRow(CPenSGT* pen, const CZongJinPai& row, bool skipEnds, Place place) {
    // With skipEnds the first and last bars are left out, so a row of one or two bars draws
    // nothing. The caller sets it for the faces whose end bars the crossing faces draw.
    const auto& bars = row.m_Bars;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (skipEnds && (i == 0 || i + 1 == bars.size())) continue;
        if (bars[i].m_nD <= 0) continue;
        const auto [x, y] = place(bars[i].m_fX);
        pen->Draw_DotSteel(x, y, 0, 0, nullptr);
    }
}

// A dimension between two points measured along x or y, its line through
// the third point.
void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float px, float py) {
    // The third point only fixes where the dimension line stands. Callers put it beyond the
    // measured points by whole drawing units, so that parallel dimensions stack without
    // overlapping.
    pen->Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", nullptr, nullptr, nullptr);
}

// Builds the notation from numbers instead of parsing a string: a stirrup type with count 1, one
// diameter and one spacing, which CGangJin then formats.
std::string StirrupText(int grade, double d, double s) {
    CGangJin g;
    g.m_nType = GJ_STIRRUP;
    g.m_nGrade = grade;
    g.n1 = 1;
    g.d1 = d;
    g.s1 = s;
    return g.ToString(1);
}

// The leader starts on the point itself, since both offsets are zero, and touches no further bars.
// Angle 0 runs to the right and 90 runs upwards.
void SingleLabel(CPenSGT* pen, float x, float y, float length, float angle, const std::string& text, int mark) {
    pen->Draw_LeaderSteelDim(x, y, 0, 0, length, angle, text.c_str(), "TR", mark, false, "", nullptr, nullptr);
}

// One row-label call of the dispatch.
struct RowLabel {
    // Indexes the faces array in Draw_GangJin_BiaoZhu, so the numbering here and the order of that
    // array must change together.
    int face;  // 0 top, 1 bottom, 2 left, 3 right
    int row;
    // Leader offsets from the row for its two kinds of bar. Which kind gets which is settled by
    // KindOffsets from the row's first bar.
    float offsetA, offsetB;
    // Zero sends the second kind's leader the same way as the first; any other value sends it back
    // towards the opposite side.
    int laterRow;
};

}  // namespace zhujm_bar_drawing

namespace zbd = zhujm_bar_drawing;

// X is the vertical centre line of the section and Y its bottom edge. Bars come from m_Bars, so
// FillBarPositions must have run first; a missing data object or pen draws nothing and still
// returns 1.
int CZhuJMResult::Draw_GangJin(float X, float Y, CPenSGT* pen, float /*scale*/) {
    if (!pData || !pen) return 1;
    const CZhuJMData& dat = *pData;
    const float b = dat.fB, h = dat.fH, c = fDrawCover, d = fDrawBarD, p = fDrawRowPitch;
    const CZhuXuanJinRes& s = XuanJin;
    // In a rectangular section the end bars of crossing first rows fall on the same corner points.
    // One direction therefore draws its end bars and the other skips them, or each corner bar
    // would be drawn twice.
    const bool crossFacesOwnCorners = dat.nPJFangXiang == 1;
    if (s.ZJShang.m_dArea > 1.0) {
        for (int k = 0; k < CZongJinOneEdge::kRows; ++k) {
            // Row k lies k pitches further in than the first, whose centre is the cover plus half
            // a bar from the edge. With cover 30, bar 20 and pitch 50, rows stand 40, 90 and 140
            // from the edge.
            const float yb = Y + c + d / 2 + k * p, yt = Y + h - c - d / 2 - k * p;
            zbd::DrawRow(pen, s.ZJXia.m_Pai[k], !crossFacesOwnCorners, [&](float v) { return std::pair{X + v, yb}; });
            zbd::DrawRow(pen, s.ZJShang.m_Pai[k], !crossFacesOwnCorners, [&](float v) { return std::pair{X + v, yt}; });
        }
    }
    if (s.ZJZuo.m_dArea > 1.0) {
        for (int k = 0; k < CZongJinOneEdge::kRows; ++k) {
            const float xl = X - b / 2 + c + d / 2 + k * p, xr = X + b / 2 - c - d / 2 - k * p;
            // Side-row coordinates are measured from mid-depth, hence the h / 2, while those of
            // the top and bottom rows are measured from the centre line.
            zbd::DrawRow(pen, s.ZJZuo.m_Pai[k], crossFacesOwnCorners, [&](float v) { return std::pair{xl, Y + h / 2 + v}; });
            zbd::DrawRow(pen, s.ZJYou.m_Pai[k], crossFacesOwnCorners, [&](float v) { return std::pair{xr, Y + h / 2 + v}; });
        }
    }
    if (dat.nJMType == 4) {
        // A deep flange gets two bars near its inner face. With a depth of 150, cover 30 and bar
        // 20, they lie 110 below the top edge, clear of the outer row at 40.
        if (dat.fHfT > zhujm_draw::kThinFlange) {
            const float dx = dat.fBfT / 2 - c - d / 2, yc = Y + h - (dat.fHfT - c - d / 2);
            pen->Draw_DotSteel(X - dx, yc, 0, 0, nullptr);
            pen->Draw_DotSteel(X + dx, yc, 0, 0, nullptr);
        }
        if (dat.fHfB > zhujm_draw::kThinFlange) {
            const float dx = dat.fBfB / 2 - c - d / 2, yc = Y + dat.fHfB - c - d / 2;
            pen->Draw_DotSteel(X - dx, yc, 0, 0, nullptr);
            pen->Draw_DotSteel(X + dx, yc, 0, 0, nullptr);
        }
    }
    return 1;
}

// Draws the dimensions first, then the row labels, then the stirrup and flange labels. It needs
// the positions from FillBarPositions, because the row labels look up the bars they touch.
int CZhuJMResult::Draw_GangJin_BiaoZhu(float X, float Y, CPenSGT* pen, float scale) {
    if (!pData || !pen) return 1;
    const CZhuJMData& dat = *pData;
    const CZhuXuanJinRes& s = XuanJin;
    const bool isI = dat.nJMType == 4;
    const bool flag1 = dat.nPJFangXiang == 1;
    const float b = dat.fB, h = dat.fH, c = fDrawCover, d = fDrawBarD, t = fDrawGJD, p = fDrawRowPitch;
    const float bf = dat.fBfB, bft = dat.fBfT, hf = dat.fHfB, hft = dat.fHfT;
    const float u = pen->m_fUnit;
    float e = zhujm_draw::kLeaderExtension * scale;
    if (isI) e += (std::max(bf, bft) - b) / 2;
    // Leaves room for the labels below the bottom row. One kind of bar has its label one unit
    // down, two kinds use 1 and 2.2 units, and without row labels there 0.6 is enough.
    const float f = !flag1 ? 0.6f : s.ZJXia.m_Pai[0].m_szPJ2.empty() ? 1.2f : 2.2f;
    int counter = dat.m_nFirstBarMark != 0 ? dat.m_nFirstBarMark : -100000;

    // Below: the width split by the Y axis.
    const float yd = Y - f * u, Wb = isI ? bf : b, xl = X - Wb / 2, xr = X + Wb / 2, b1 = dat.fAxisYPos;
    const auto across = [&](float x1, float x2, float lineY) { zbd::Dim(pen, x1, yd, x2, yd, x2, lineY); };
    if (!dat.szAxisY.empty()) {
        // With the axis inside the section, the two parts share the nearer line and the total goes
        // one unit further out. A width of 400 with the axis at 150 gives 150 and 250, then 400.
        if (b1 > zhujm_draw::kEdgeTol && b1 < Wb - zhujm_draw::kEdgeTol) {
            across(xl, xl + b1, yd - u);
            across(xl + b1, xr, yd - u);
            across(xl, xr, yd - 2 * u);
        } else if (b1 < -zhujm_draw::kEdgeTol) {
            // With the axis outside the section, the gap and the full width lie side by side, so
            // one line holds both. An axis at -100 gives 100 and then the width.
            across(xl + b1, xl, yd - u);
            across(xl, xr, yd - u);
        } else if (b1 > Wb + zhujm_draw::kEdgeTol) {
            across(xl, xr, yd - u);
            across(xr, xl + b1, yd - u);
        }
        // The f * u in the length cancels the one in yd, so the axis line ends half a unit above
        // the section whatever gap was chosen.
        pen->Draw_AxisLine(xl + b1, yd - 3 * u, 0, f * u + h + 3.5f * u, dat.szAxisY, false, true, nullptr, nullptr);
    } else {
        across(xl, xr, yd - u);
    }
    if (isI) {
        // The flange width goes one unit above the web width, and both start higher when a second
        // kind of bar needs its own label over the top row.
        const float ft = s.ZJShang.m_Pai[0].m_szPJ2.empty() ? 1.2f : 2.2f, yt = Y + h + ft * u;
        zbd::Dim(pen, X - bft / 2, yt, X + bft / 2, yt, X + bft / 2, yt + 2 * u);
        zbd::Dim(pen, X - b / 2, yt, X + b / 2, yt, X + b / 2, yt + u);
    }

    // On the left: the depth split by the X axis (and the flanges).
    const float Wh = isI ? std::max(bf, bft) / 2 : b / 2;
    const float g = s.ZJZuo.m_Pai[0].m_szPJ2.empty() ? 1.2f : 2.2f;
    // With the direction flag set, the side bars' combined label leads off to the right, so the
    // left needs only the small gap. Otherwise the left row's own labels stand there and g clears
    // them.
    const float xd = flag1 ? X - Wh - 0.6f * u : X - Wh - g * u, h1 = dat.fAxisXPos;
    const auto up = [&](float y1, float y2, float lineX) { zbd::Dim(pen, xd, y1, xd, y2, lineX, y2); };
    if (isI) {
        up(Y + h - hft, Y + h, xd - u);
        // Haunches no higher than 1 get no dimension. The others are measured on from the flange's
        // inner face, on the same line as the flange depth.
        if (dat.fHhT > 1.0f) up(Y + h - hft - dat.fHhT, Y + h - hft, xd - u);
        up(Y, Y + hf, xd - u);
        if (dat.fHhB > 1.0f) up(Y + hf, Y + hf + dat.fHhB, xd - u);
    }
    // The I section's depth lines stand one unit further out.
    const float part = isI ? xd - 2 * u : xd - u, whole = isI ? xd - 3 * u : xd - 2 * u;
    if (!dat.szAxisX.empty()) {
        if (h1 > zhujm_draw::kEdgeTol && h1 < h - zhujm_draw::kEdgeTol) {
            up(Y + h1, Y + h, part);
            up(Y, Y + h1, part);
            up(Y, Y + h, whole);
        } else if (h1 > h + zhujm_draw::kEdgeTol) {
            up(Y + h, Y + h1, part);
            up(Y, Y + h, part);
        } else if (h1 < -zhujm_draw::kEdgeTol) {
            up(Y + h1, Y, part);
            up(Y, Y + h, part);
        }
        // For a rectangle the length takes in X - xd, so the axis line ends half a unit past the
        // right face whatever the gap on the left.
        if (isI)
            pen->Draw_AxisLine(xd - 4 * u, Y + h1, 4.5f * u + (bf + bft) / 2, 0, dat.szAxisX, false, true, nullptr,
                               nullptr);
        else
            pen->Draw_AxisLine(xd - 3 * u, Y + h1, (X - xd) + 3.5f * u + b / 2, 0, dat.szAxisX, false, true,
                               nullptr, nullptr);
    } else {
        up(Y, Y + h, part);
    }

    // The row labels, in this order for each direction flag.
    const CZongJinOneEdge* faces[] = {&s.ZJShang, &s.ZJXia, &s.ZJZuo, &s.ZJYou};
    // Queues the rows behind the first. With three rows the middle one has its labels half a pitch
    // to either side, between its neighbours, and the last one has them on its inner side. A
    // single row adds nothing.
    const auto laterRows = [&](int face, std::vector<zbd::RowLabel>& calls, float a2, float b2, float a3, float b3,
                               float a23, float b23) {
        const int rows = faces[face]->m_nPaiNum;
        if (rows == 2) calls.push_back({face, 1, a2, b2, 1});
        if (rows == 3) {
            calls.push_back({face, 1, a3, b3, 1});
            calls.push_back({face, 2, a23, b23, 1});
        }
    };
    std::vector<zbd::RowLabel> calls;
    // The faces that own the corners are labelled row by row. The other pair needs one call only,
    // because that call draws a combined label for both opposite faces.
    if (flag1) {
        calls.push_back({1, 0, -2.2f * u, -u, 0});
        laterRows(1, calls, u / 2, u / 4, -p / 2, p / 2, u / 1.5f, u);
        calls.push_back({0, 0, 2.2f * u, u, 0});
        laterRows(0, calls, -u / 2, -u / 4, p / 2, -p / 2, -u / 1.5f, -u);
        calls.push_back({2, 0, -2.2f * u, -u, 0});
    } else {
        calls.push_back({2, 0, -2.2f * u, -u, 0});
        laterRows(2, calls, u / 2, u / 4, p / 2, -p / 2, -u / 1.5f, -u);
        calls.push_back({3, 0, 2.2f * u, u, 0});
        laterRows(3, calls, -u / 2, -u / 4, p / 2, -p / 2, -u / 1.5f, -u);
        calls.push_back({1, 0, -2.2f * u, -u, 0});
    }
    int leftLabelDrawn = 0;
    for (const zbd::RowLabel& call : calls) {
        const CZongJinOneEdge& face = *faces[call.face];
        if (face.m_szOneEdgePJ.empty()) continue;
        const float k = call.row * p;
        // Positions of the top and bottom rows are measured up from Y, those of the side rows from
        // the centre line X. Each moves inwards by k.
        switch (call.face) {
        case 0:
            Draw_GangJin_BiaoZhu_1_1(X, Y, pen, scale, counter, call.offsetA, call.offsetB, face, call.row,
                                     h - c - d / 2 - k, leftLabelDrawn, call.laterRow);
            break;
        case 1:
            Draw_GangJin_BiaoZhu_1_1(X, Y, pen, scale, counter, call.offsetA, call.offsetB, face, call.row,
                                     c + d / 2 + k, leftLabelDrawn, call.laterRow);
            break;
        case 2:
            Draw_GangJin_BiaoZhu_2_2(X, Y, pen, scale, counter, call.offsetA, call.offsetB, face, call.row,
                                     -b / 2 + c + d / 2 + k, leftLabelDrawn, call.laterRow);
            break;
        default:
            Draw_GangJin_BiaoZhu_2_2(X, Y, pen, scale, counter, call.offsetA, call.offsetB, face, call.row,
                                     b / 2 - c - d / 2 - k, leftLabelDrawn, call.laterRow);
            break;
        }
    }

    // The stirrup, then the flange ties and corner bars.
    const std::string stirrup = zbd::StirrupText(dat.nGJGrade, s.GJ1.m_nD, s.GJ1.m_nS);
    const int stirrupMark = s.GJ1.m_nMark;
    if (!isI) {
        if (flag1) {
            // The height depends on which bars there are: for a depth of 600 it is about 286
            // without side bars, 100 with a single bottom row and 200 with more.
            const float ay = s.ZJZuo.m_szOneEdgePJ.empty() ? Y + h / 2.1f
                             : s.ZJXia.m_nPaiNum == 1     ? Y + h / 6
                                                          : Y + h / 3;
            // The start lies in the thickness of the right leg, and the length takes that inset
            // back, so the label ends e beyond the face like the row labels.
            zbd::SingleLabel(pen, X + b / 2 - c + t / 2, ay, e + c - t / 2, 0, stirrup, stirrupMark);
        } else {
            const float ax = s.ZJShang.m_szOneEdgePJ.empty() ? X - b / 2 + b / 1.9f
                             : s.ZJYou.m_nPaiNum == 1       ? X + b / 2 - b / 6
                                                            : X + b / 2 - b / 3;
            zbd::SingleLabel(pen, ax, Y + h - c + t / 2, e + c - t / 2, 90, stirrup, stirrupMark);
        }
        return 1;
    }
    // A single leg is pointed at on the centre line, two or more at the right leg. Both leaders
    // end at the same x.
    const bool oneLeg = s.GJ1.m_nLegs == 1;
    const CZongJinPai& left = s.ZJZuo.m_Pai[0];
    // An odd, evenly spaced row has a bar at its middle, so the label moves down from near the
    // middle of the web to about a third of its height.
    const bool oddLeft = !s.ZJZuo.m_szPJ[0].empty() && left.m_Bars.size() % 2 == 1;
    const float ay = Y + hf + (h - hf - hft) / (oddLeft ? 3.2f : 2.1f);
    if (oneLeg)
        zbd::SingleLabel(pen, X, ay, b / 2 + e, 0, stirrup, stirrupMark);
    else
        zbd::SingleLabel(pen, X + b / 2 - c + t / 2, ay, e + c - t / 2, 0, stirrup, stirrupMark);

    // The length is worked back from a common end, so the flange ties line up with the stirrup
    // label although their leaders start at different flange widths.
    const auto tie = [&](const CYiYuanJin& flange, float ax, float ay2) {
        zbd::SingleLabel(pen, ax, ay2, X + b / 2 + e - ax, 0, zbd::StirrupText(dat.nGJGrade, flange.m_nTieD, flange.m_nTieS),
                    flange.m_nMark2);
    };
    tie(s.YYXia, X + bf / 2 - c + t / 2, Y + hf / 2);
    tie(s.YYShang, X + bft / 2 - c + t / 2, Y + h - hft / 2);

    // One leader starts at the left corner bar and touches the right one as its single further
    // point. These points must match the ones Draw_GangJin uses for the flange bars.
    const auto cornerBars = [&](const CYiYuanJin& flange, float half, float yc, float dy) {
        CGangJin g;
        g.m_nGrade = dat.Get_ZJGrade();
        g.FromString(flange.m_szPJ1);
        const std::string text = g.ToString(1);
        const float ax = X - half, further[] = {X + half}, furtherY[] = {yc};
        pen->Draw_LeaderSteelDim(ax, yc, 0, dy, X + b / 2 + e - ax, 0, 1, further, furtherY, text.c_str(), "TR",
                                 flange.m_nMark1, true, false, "", nullptr, nullptr);
    };
    // The leader is shifted towards mid-depth in both flanges: upwards from the bottom one and
    // downwards from the top one.
    if (hf > zhujm_draw::kLabelledFlange) cornerBars(s.YYXia, bf / 2 - c - d / 2, Y + hf - c - d / 2, u / 1.5f);
    if (hft > zhujm_draw::kLabelledFlange) cornerBars(s.YYShang, bft / 2 - c - d / 2, Y + h - (hft - c - d / 2), -u / 1.5f);
    return 1;
}
