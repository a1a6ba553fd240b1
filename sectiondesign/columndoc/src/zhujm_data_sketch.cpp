// The input sketch of the column data: the section outline drawn 2000
// units deep, its dimensions (real sizes as texts) and the two grid axes
// the engineer places on the input page.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <drawpens/pen_sgt.h>

#include "column_sketch_kinds.h"
#include "sectiondesign/zhujm_data.h"

namespace {

// The scale follows from the depth alone: a section 400 wide and 500 deep is drawn 1600 by 2000.
constexpr float kDepthUnits = 2000;
constexpr float kGap = 80;
// Measured in sketch units. An axis this close to an edge counts as lying on it and gets no offset
// dimension, which would otherwise read 0.
constexpr float kEdgeTol = 0.1f;
// Pen scale of the input-page sketch: texts and arrows readable at the
// 2000-unit section depth.
constexpr float kInputSketchScale = 30.0f;

std::string Mm(double value) { return calcframe::FormatTyped("%.0f", value); }

// The first two points are the ones measured, the third places the dimension line. The text has to
// be passed in because the drawn distance is scaled and not the real size.
void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float x3, float y3, const std::string& text) {
    pen->Draw_AlignedDim(kSketchDimKind, x1, y1, x2, y2, x3, y3, "TC", text.c_str());
}

// An axis is drawn unless its label is empty or one blank; "0" draws it
// with an empty bubble.
bool AxisShown(const std::string& label) { return !label.empty() && label != " "; }
std::string AxisLabel(const std::string& label) { return label == "0" ? std::string() : label; }

}  // namespace

int CZhuJMData::DrawJianTu(CBase_SGT* canvas) {
    if (!canvas) return 0;
    // The environment is pushed and popped around the insertion, so a return added between the two
    // would leave the canvas with one environment too many.
    canvas->Push_ENV();
    auto pen = std::make_unique<CPenSGT>();
    pen->SetCurBiLi(kInputSketchScale, false);
    Draw_JianTu_JH(0, 0, pen.get(), 1.0f);
    canvas->InsertDxf(pen.get(), 0, 0);
    canvas->Pop_ENV();
    return 1;
}

// Types 0 and 3 are drawn from their lower left corner, types 1 and 2 around their centre, so x
// and y mean different points. Any other type draws nothing and still returns 1.
int CZhuJMData::Draw_JianTu_JH(float x, float y, CPenSGT* pen, float scale) {
    if (nJMType == 0 || nJMType == 3) return Draw_JianTu_JH_JX(x, y, pen, scale);
    if (nJMType == 1 || nJMType == 2) return Draw_JianTu_JH_YX(x, y, pen, scale);
    return 1;
}

int CZhuJMData::Draw_JianTu_JH_JX(float x, float y, CPenSGT* pen, float scale) {
    // The names cross over: fAxisYPos is the horizontal offset of the vertical Y axis, fAxisXPos
    // the vertical offset of the horizontal X axis. Both count from the lower left corner.
    const float b = fB, h = fH, b1 = fAxisYPos, h1 = fAxisXPos;
    if (!(h > 0)) return 1;
    const float H = kDepthUnits, B = kDepthUnits * b / h, Dh = kDepthUnits * fD / h;
    const float X1 = B * b1 / b, Y1 = kDepthUnits * h1 / h;
    const float g = kGap;
    const float xs[5] = {x, x + B, x + B, x, x};
    const float ys[5] = {y, y, y + H, y + H, y};
    const float zeros[5] = {0, 0, 0, 0, 0};
    pen->Draw_PLine(kSketchLineKind, 5, xs, ys, zeros, 1);
    // The centre height of 1000 is half of kDepthUnits and has to change with it, as does the
    // radius of the circles.
    if (nJMType == 3) pen->Draw_Circle(kSketchLineKind, x + B / 2, y + 1000, Dh / 2, true);
    if (m_nShowDims == 0) return 1;

    if (AxisShown(szAxisY)) {
        pen->Draw_AxisLine(x + X1, y - H / 1.3f, 0, 2 * H, AxisLabel(szAxisY), false, true);
        // An axis inside the section splits the width in two, an axis outside gets its distance to
        // the nearer edge. For b = 400, an offset of 150 gives 150 and 250, 500 gives 100 on the
        // right, and -100 gives 100 on the left. The split lies in a nearer row, so the full width
        // fits below it.
        if (X1 > kEdgeTol && X1 - B < -kEdgeTol) {
            Dim(pen, x, y - g, x + X1, y - g, x, y - 4 * g, Mm(std::fabs(b1)));
            Dim(pen, x + X1, y - g, x + B, y - g, x, y - 4 * g, Mm(std::fabs(b - std::fabs(b1))));
        } else if (X1 - B > kEdgeTol) {
            Dim(pen, x + B, y - g, x + X1, y - g, x, y - 7 * g, Mm(std::fabs(b - std::fabs(b1))));
        } else if (X1 < -kEdgeTol) {
            Dim(pen, x + X1, y - g, x, y - g, x, y - 7 * g, Mm(std::fabs(b1)));
        }
    }
    if (nJMType == 0) {
        Dim(pen, x, y - g, x + B, y - g, x, y - 7 * g, Mm(b));
    } else {
        // The holed square needs one more row, for the hole. Both rows move out by an amount that
        // grows with the dimension text size, with the hole's row nearer to the section than the
        // full width.
        const float t = scale * pen->m_fDimSize * 100;
        Dim(pen, x, y - g, x + B, y - g, x, y - 6 * g - t, Mm(b));
        Dim(pen, x + B / 2 - Dh / 2, y - g, x + B / 2 + Dh / 2, y - g, x, y - 2 * g - t, Mm(fD));
    }
    if (AxisShown(szAxisX)) {
        pen->Draw_AxisLine(x - H / 1.2f, y + Y1, H + B, 0, AxisLabel(szAxisX), false, true);
        if (Y1 > kEdgeTol && Y1 - H < -kEdgeTol) {
            Dim(pen, x - g, y, x - g, y + Y1, x - 4 * g, y, Mm(std::fabs(h1)));
            Dim(pen, x - g, y + Y1, x - g, y + H, x - 4 * g, y + H, Mm(std::fabs(h - std::fabs(h1))));
        } else if (Y1 - H > kEdgeTol) {
            Dim(pen, x - g, y + H, x - g, y + Y1, x - 7 * g, y + H, Mm(std::fabs(h - std::fabs(h1))));
        } else if (Y1 < -kEdgeTol) {
            Dim(pen, x - g, y + Y1, x - g, y, x - 7 * g, y, Mm(std::fabs(h1)));
        }
    }
    Dim(pen, x - g, y, x - g, y + H, x - 7 * g, y, Mm(h));
    return 1;
}

int CZhuJMData::Draw_JianTu_JH_YX(float x, float y, CPenSGT* pen, float /*scale*/) {
    const float D = fD, d = fd, b1 = fAxisYPos, h1 = fAxisXPos;
    if (!(D > 0)) return 1;
    // Outer and inner circle share one scale, 2000 to the outer diameter: a ring of 800 and 400 is
    // drawn 2000 and 1000 wide.
    const float H = kDepthUnits, Hd = kDepthUnits * d / D;
    const float X1 = kDepthUnits * b1 / D, Y1 = kDepthUnits * h1 / D;
    const bool ring = nJMType == 2;
    pen->Draw_Circle(kSketchLineKind, x, y, 1000, true);
    if (ring) pen->Draw_Circle(kSketchLineKind, x, y, Hd / 2, true);
    if (m_nShowDims == 0) return 1;

    // Axis offsets count from the lower left corner of the square around the circle, not from the
    // centre. With D = 800 an offset of 400 gives X1 = 1000, which is the centre.
    const float left = x - H / 2, bottom = y - H / 2;
    if (AxisShown(szAxisY)) pen->Draw_AxisLine(left + X1, y - 1.2f * H, 0, 2 * H, AxisLabel(szAxisY), false, true);
    const float yMeasure = y - H / 1.9f;
    if (AxisShown(szAxisY)) {
        if (X1 > kEdgeTol && X1 - H < -kEdgeTol) {
            Dim(pen, left, yMeasure, left + X1, yMeasure, left, y - 5 * H / 6, Mm(std::fabs(b1)));
            Dim(pen, left + X1, yMeasure, x + H / 2, yMeasure, x + H / 2, y - 5 * H / 6, Mm(std::fabs(D - std::fabs(b1))));
        } else if (X1 - H > kEdgeTol) {
            Dim(pen, x + H / 2, yMeasure, left + X1, yMeasure, x + H / 2, y - H, Mm(std::fabs(D - std::fabs(b1))));
        } else if (X1 < -kEdgeTol) {
            Dim(pen, left + X1, yMeasure, left, yMeasure, left, y - H, Mm(std::fabs(b1)));
        }
    }
    Dim(pen, left, yMeasure, x + H / 2, yMeasure, x + H / 2, y - H, Mm(D));
    if (ring) Dim(pen, x - Hd / 2, y - Hd / 1.9f, x + Hd / 2, y - Hd / 1.9f, x + Hd / 2, y - 2 * H / 3, Mm(d));

    // The dimensions at the left side belong to the X axis; without it the diameter still stands
    // below the circle.
    if (!AxisShown(szAxisX)) return 1;
    pen->Draw_AxisLine(x - H, bottom + Y1, 1.8f * H, 0, AxisLabel(szAxisX), false, true);
    const float xMeasure = x - H / 1.9f, xLine = x - H / 1.3f;
    // The two parts use the same dimension line as the full height further down, so this case
    // returns before that one is drawn over them.
    if (Y1 > kEdgeTol && Y1 - H < -kEdgeTol) {
        Dim(pen, xMeasure, bottom, xMeasure, bottom + Y1, xLine, bottom, Mm(std::fabs(h1)));
        Dim(pen, xMeasure, bottom + Y1, xMeasure, y + H / 2, xLine, y + H / 2, Mm(std::fabs(D - std::fabs(h1))));
        return 1;
    }
    if (Y1 - H > kEdgeTol)
        Dim(pen, xMeasure, y + H / 2, xMeasure, bottom + Y1, xLine, y + H / 2, Mm(std::fabs(D - std::fabs(h1))));
    else if (Y1 < -kEdgeTol)
        Dim(pen, xMeasure, bottom + Y1, xMeasure, bottom, xLine, bottom, Mm(std::fabs(h1)));
    Dim(pen, xMeasure, bottom, xMeasure, y + H / 2, xLine, y + H / 2, Mm(D));
    if (ring) Dim(pen, x - Hd / 1.9f, y - Hd / 2, x - Hd / 1.9f, y + Hd / 2, x - Hd / 1.3f, y + Hd / 2, Mm(d));
    return 1;
}

int CZhuJMData::Draw_JianTu_JH_GZX(float x, float y, CPenSGT* pen, float /*scale*/) {
    const float b = fB, h = fH, b1 = fAxisYPos, h1 = fAxisXPos;
    if (!(h > 0) || !(b > 0) || m_nShowDims == 0) return 1;
    // All widths share the scale of the depth. W is the web, P the bottom and F the top flange: b
    // = 200, h = 1000 and fBfB = 400 give W = 400 and P = 800. T and Tt are the thickness and
    // haunch of the bottom flange, Tb and Ttb those of the top one.
    const float H = kDepthUnits, W = kDepthUnits * b / h, P = W * fBfB / b, F = W * fBfT / b;
    const float T = kDepthUnits * fHfB / h, Tt = kDepthUnits * fHhB / h;
    const float Tb = kDepthUnits * fHfT / h, Ttb = kDepthUnits * fHhT / h;
    const float X1 = W * b1 / b, Y1 = kDepthUnits * h1 / h;
    const float g = kGap;

    if (AxisShown(szAxisY)) {
        pen->Draw_AxisLine(x + X1, y - H / 1.3f, 0, 2 * H, AxisLabel(szAxisY), false, true);
        // The axis is placed against the bottom flange, whose left end is the origin, and not
        // against the web.
        if (X1 > kEdgeTol && X1 - P < -kEdgeTol) {
            Dim(pen, x, y - g, x + X1, y - g, x, y - 4 * g, Mm(std::fabs(b1)));
            Dim(pen, x + X1, y - g, x + P, y - g, x, y - 4 * g, Mm(std::fabs(fBfB - std::fabs(b1))));
        } else if (X1 - P > kEdgeTol) {
            Dim(pen, x + P, y - g, x + X1, y - g, x, y - 7 * g, Mm(std::fabs(fBfB - std::fabs(b1))));
        } else if (X1 < -kEdgeTol) {
            Dim(pen, x + X1, y - g, x, y - g, x, y - 7 * g, Mm(std::fabs(b1)));
        }
    }
    Dim(pen, x, y - g, x + P, y - g, x, y - 7 * g, Mm(fBfB));

    // Left end of the wider flange. With P = 800 and F = 1200 the top flange reaches 200 past the
    // origin, and the dimensions at the left have to start from there.
    const float xl = std::min(x, x + (P - F) / 2);
    if (AxisShown(szAxisX)) {
        pen->Draw_AxisLine(xl - H / 1.2f, y + Y1, H + std::max(P, F), 0, AxisLabel(szAxisX), false, true);
        if (Y1 > kEdgeTol && Y1 - H < -kEdgeTol) {
            Dim(pen, xl - g, y, xl - g, y + Y1, xl - 4 * g, y, Mm(std::fabs(h1)));
            Dim(pen, xl - g, y + Y1, xl - g, y + H, xl - 4 * g, y + H, Mm(std::fabs(h - std::fabs(h1))));
        } else if (Y1 - H > kEdgeTol) {
            Dim(pen, xl - g, y + H, xl - g, y + Y1, xl - 7 * g, y + H, Mm(std::fabs(h - std::fabs(h1))));
        } else if (Y1 < -kEdgeTol) {
            Dim(pen, xl - g, y + Y1, xl - g, y, xl - 7 * g, y, Mm(std::fabs(h1)));
        }
    }
    Dim(pen, xl - g, y, xl - g, y + H, xl - 7 * g, y, Mm(h));

    const float webLow = T + Tt, webHigh = H - Tb - Ttb;
    Dim(pen, x + (P - W) / 2, y + webLow, x + (P + W) / 2, y + webLow, x + (P - W) / 2, y + webLow + (webHigh - webLow) / 2,
        Mm(b));
    // Thicknesses right of the flanges: measured g out, lines 4g further.
    const float right = x + P + g, rightTop = x + (P + F) / 2 + g;
    // A thickness or haunch of zero gets no dimension.
    if (T > 0.0001f) Dim(pen, right, y, right, y + T, right + 4 * g, y, Mm(fHfB));
    if (Tt > 0.0001f) Dim(pen, right, y + T, right, y + T + Tt, right + 4 * g, y + T, Mm(fHhB));
    if (Ttb > 0.0001f) Dim(pen, rightTop, y + webHigh, rightTop, y + H - Tb, rightTop + 4 * g, y + webHigh, Mm(fHhT));
    if (Tb > 0.001f) Dim(pen, rightTop, y + H - Tb, rightTop, y + H, rightTop + 4 * g, y + H - Tb, Mm(fHfT));
    Dim(pen, x + (P - F) / 2, y + H + g, x + (P + F) / 2, y + H + g, x + (P - F) / 2, y + H + 4 * g, Mm(fBfT));

    // Twelve corners counterclockwise from the lower left, then the first again to close the line.
    // Web and top flange are centred on P / 2. The px and py entries belong together by index.
    // Without a haunch T + Tt equals T, and the slope becomes a level flange edge, so the number
    // of points never changes.
    const float px[13] = {0, P, P, (P + W) / 2, (P + W) / 2, (P + F) / 2, (P + F) / 2,
                          (P - F) / 2, (P - F) / 2, (P - W) / 2, (P - W) / 2, 0, 0};
    const float py[13] = {0, 0, T, T + Tt, webHigh, H - Tb, H, H, H - Tb, webHigh, T + Tt, T, 0};
    float xs[13], ys[13], zeros[13] = {};
    for (int i = 0; i < 13; ++i) {
        xs[i] = x + px[i];
        ys[i] = y + py[i];
    }
    pen->Draw_PLine(kSketchLineKind, 13, xs, ys, zeros, 1);
    return 1;
}
