// Opening shapes: sizes by view, drawings, the split of a rectangular
// opening at a level, checks and records.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <drawpens/pen_sgt.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/wall_opens.h"
#include "quaydraw/marks.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

void Line(CBase_SGT& c, double x1, double y1, double x2, double y2) {
    c.Draw_Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

}  // namespace

// ---- circular hole ----

double CGRQWCXOpenBase::GetHigh(int view) const { return view == 0 ? Diameter : Length; }
double CGRQWCXOpenBase::Getwidth(int view) const { return view == 0 ? Length : Diameter; }

// Draws the hole end-on about its centre (x, y). The canvas is left with colour 1 and DASHDOT set.
void CGRQWCXOpenBase::Draw(CBase_SGT* canvas, double x, double y, double scale, int) const {
    if (!canvas || Hidden) return;
    CBase_SGT& c = *canvas;
    const double r = scale * Diameter / 2;
    c.SetCurLType("CONTINUOUS");
    c.SetCurColor(3);
    c.Draw_Circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r));
    c.SetCurColor(1);
    c.SetCurLType("DASHDOT");
    Line(c, x - 1.25 * r, y, x + 1.25 * r, y);
    Line(c, x, y - 1.25 * r, x, y + 1.25 * r);
}

// Here (x, y) is a corner, not the centre. Two edges and a centre line stand for the hole, upright
// in view 2 and level otherwise; the centre line runs 0.75 of the length past each end.
void CGRQWCXOpenBase::Draw_Sign(CBase_SGT* canvas, int view, double x, double y, double scale) const {
    if (!canvas || Hidden) return;
    CBase_SGT& c = *canvas;
    const double d = scale * Diameter, l = scale * Length;
    c.SetCurLType("CONTINUOUS");
    c.SetCurColor(3);
    if (view == 2) {
        Line(c, x, y, x, y + l);
        Line(c, x + d, y, x + d, y + l);
    } else {
        Line(c, x, y, x + l, y);
        Line(c, x, y + d, x + l, y + d);
    }
    c.SetCurColor(1);
    c.SetCurLType("DASHDOT");
    if (view == 2)
        Line(c, x + d / 2, y - 0.75 * l, x + d / 2, y + 1.75 * l);
    else
        Line(c, x - 0.75 * l, y + d / 2, x + 1.75 * l, y + d / 2);
}

int CGRQWCXOpenBase::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f\n", 1, Diameter, Length);
    return 1;
}

int CGRQWCXOpenBase::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    int dropped = 0;
    if (!ReadRecordLine(f, 300, line)) return 0;
    // The leading integer, which Save_Data writes as 1, is read just to step over it.
    calcframe::vsscanf(line, "%d,%g,%g\n", &dropped, &Diameter, &Length);
    return 1;
}

// ---- rectangular opening ----

double CGRQWCXOpen::GetHigh(int view) const { return view == 0 ? Height : view == 1 ? Width : Length; }
double CGRQWCXOpen::Getwidth(int view) const { return view == 2 ? Width : Length; }

// Length is not in this record, unlike the circular hole's, so Load_Data leaves it as it was.
int CGRQWCXOpen::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f\n", Width, Height, Chamfer);
    return 1;
}

int CGRQWCXOpen::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, 300, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g\n", &Width, &Height, &Chamfer);
    return 1;
}

// Limiting the chamfer to half of each side keeps W - 2 * c and H - 2 * c in GetV from going
// negative. For 1 by 0.8 a chamfer of 0.4 passes and 0.45 is refused with a message.
int CGRQWCXOpen::CheckData(double maxWidth, double maxHeight) const {
    if (Chamfer <= Width / 2 && Chamfer <= Height / 2 && Width <= maxWidth && Height <= maxHeight) return 1;
    tell_error1(100, "孔洞尺寸不合法!!!");
    return 0;
}

// Splits an opening of thickness t at depth e below its top edge; the centroid z values are depths
// too. The chamfers form a trapezoid at top and bottom with a straight band between, and the
// branches follow these zones. When e lies outside the opening, the empty part's centroid stays as
// passed in.
void CGRQWCXOpen::GetV(double e, double t, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow) const {
    const double W = Width, H = Height, c = Chamfer, l = W - 2 * c;
    // m is one chamfer trapezoid and u its centroid depth from the narrow edge. With W = H = 1, c
    // = 0.2 and t = 0.3: l = 0.6, m = 0.048, V = 0.276 and u is about 0.108.
    const double m = t * c * (l + W) / 2;
    const double V = t * W * (H - 2 * c) + 2 * m;
    const double u = l + W > 0 ? c * (l + 2 * W) / (3 * (l + W)) : 0.0;
    // The opening is symmetric about mid-height, so the whole moment is V * H / 2 and the other
    // part follows by subtraction.
    auto rest = [&](double part, double zPart) { return V - part > 1e-12 ? (V * H / 2 - part * zPart) / (V - part) : H / 2; };
    if (e <= kThin) {
        above = 0;
        below = V;
        cBelow.z = H / 2;
    } else if (e < c) {
        const double we = l + 2 * e;
        above = t * e * (l + we) / 2;
        cAbove.z = l + we > 0 ? e * (l + 2 * we) / (3 * (l + we)) : 0.0;
        below = V - above;
        cBelow.z = rest(above, cAbove.z);
    } else if (e < H - c || std::fabs(e - (H - c)) < kThin) {
        // The upper part is the full top trapezoid plus some of the band: in the example e = 0.5
        // gives 0.048 + 0.09 = 0.138, half of V. Without a chamfer e = H also lands here.
        const double straight = t * W * (e - c);
        above = m + straight;
        cAbove.z = above > 1e-12 ? (m * u + straight * (c + (e - c) / 2)) / above : 0.0;
        below = V - above;
        cBelow.z = rest(above, cAbove.z);
    } else if (H - c + kThin < e && e < H - kThin) {
        // In the bottom chamfer the lower part is the simple trapezoid, so it is worked out from
        // the bottom edge and the upper part by difference.
        const double ep = H - e, wp = l + 2 * ep;
        below = t * ep * (l + wp) / 2;
        cBelow.z = l + wp > 0 ? H - ep * (l + 2 * wp) / (3 * (l + wp)) : H;
        above = V - below;
        cAbove.z = rest(below, cBelow.z);
    } else {
        above = V;
        cAbove.z = H / 2;
        below = 0;
    }
}

void CGRQWCXOpen::Draw(CBase_SGT* canvas, double x, double y, double s, int detail) const {
    if (!canvas) return;
    const double w = s * Width / 2, h = s * Height / 2, c = s * Chamfer;
    CDPtArray pts;
    pts.Add(CDPoint(x - w + c, y + h, 0));
    pts.Add(CDPoint(x + w - c, y + h, 0));
    // Without a chamfer these points would repeat the corners.
    if (c > 0) {
        pts.Add(CDPoint(x + w, y + h - c, 0));
        pts.Add(CDPoint(x + w, y - h + c, 0));
    }
    pts.Add(CDPoint(x + w - c, y - h, 0));
    pts.Add(CDPoint(x - w + c, y - h, 0));
    if (c > 0) {
        pts.Add(CDPoint(x - w, y - h + c, 0));
        pts.Add(CDPoint(x - w, y + h - c, 0));
    }
    quaydraw::Draw_Polygon(pts, canvas, 0, 0, 1);
    if (!detail) return;
    // Dimensions in millimetres on a pen of their own, scaled into place.
    CPenSGT pen;
    pen.SetJTState(1);
    // The pen's origin is the lower left corner of the opening. A Width of 1.2 is drawn as 1200
    // and inserted at s * 0.001, which gives 1.2 * s, the width of the outline.
    const double W = Width * 1000, H = Height * 1000, C = Chamfer * 1000;
    quaydraw::Draw_Dimension(&pen, 0, -500, W, W, 100, 1, "TC");
    quaydraw::Draw_Dimension(&pen, -500, 0, H, H, 100, 0, "TC");
    quaydraw::Draw_Dimension(&pen, W - C, H + 500, C, C, -100, 1, "TC");
    quaydraw::Draw_Dimension(&pen, W + 600, H, -C, C, -100, 0, "TC");
    canvas->InsertDxf(&pen, static_cast<float>(x - w), static_cast<float>(y - h), 0.0f,
                      static_cast<float>(s * 0.001));
}

void CGRQWCXOpen::Draw_Sign(CBase_SGT* canvas, int view, double x, double y, double s) const {
    if (!canvas) return;
    CBase_SGT& cv = *canvas;
    // The sign is a box with a filled wedge along two sides, whose inner point stands k in from a
    // corner. For w = 2 and h = 4 that is (x + 0.5, y + 3.5), near the upper left; when w is not
    // less than h it is near the lower left.
    const double w = s * Getwidth(view), h = s * GetHigh(view), k = std::min(w, h) / 4;
    Line(cv, x, y, x + w, y);
    Line(cv, x + w, y, x + w, y + h);
    Line(cv, x + w, y + h, x, y + h);
    Line(cv, x, y + h, x, y);
    float xs[4], ys[4];
    auto set = [&](int i, double px, double py) {
        xs[i] = static_cast<float>(px);
        ys[i] = static_cast<float>(py);
    };
    if (w < h) {
        Line(cv, x + k, y + h - k, x, y);
        Line(cv, x + k, y + h - k, x + w, y + h);
        set(0, x, y), set(1, x + k, y + h - k), set(2, x + w, y + h), set(3, x, y + h);
    } else {
        Line(cv, x + k, y + k, x, y + h);
        Line(cv, x + k, y + k, x + w, y);
        set(0, x, y), set(1, x, y + h), set(2, x + k, y + k), set(3, x + w, y);
    }
    // "SOLID" is filled by the canvas itself; no pattern file is read.
    cv.Draw_Hatch(4, xs, ys, "SOLID", "", 0.0f, 1.0f);
}

}  // namespace gravitymodel
