// Hole shapes of hollow-core slab pieces: closed-form section values and
// the drawing.

#include "piermodel/pdqw_hole.h"

#include <cmath>
#include <numbers>

#include <calcframe/base_sgt.h>

namespace {

// Computes area, centroid height and second moments of a hole from its shape number and
// dimensions, and draws its outline. The half-disc shapes are split into a rectangle and a half
// disc, whose parts feed both the centroid and the moments. ToRect builds on the area and moments
// to find a rectangle that can stand in for the hole. Nothing is cached, so a changed dimension
// takes effect at the next call.
constexpr double kPi = std::numbers::pi;

// These numbers are compared with the hole's stored shape, so they must keep their values. A
// number not listed, such as 6, yields zero section values.
enum HoleShape { kCircle = 0, kRect = 1, kChamfered = 2, kHalfTop = 3, kHalfBelow = 4, kHalfBoth = 5, kEllipse = 7 };

// The straight part and the semicircle of shapes 3 and 4: the centroid
// heights of each above the lowest point.
struct HalfDiscParts {
    double e, rectArea, discArea, yr, ys;
};

// For d = 200 and h = 300 the straight part is e = 200 high, with area 40000, and the half disc
// adds about 15708. With the arc on top, the rectangle's centroid lies at 100; with the arc below,
// the rectangle spans 100 to 300 and its centroid lies at 200.
HalfDiscParts HalfDisc(const CPDQWHole& hole) {
    const double d = hole.d, h = hole.h, e = h - d / 2;
    HalfDiscParts p{e, d * e, kPi * d * d / 8, 0, 0};
    if (hole.shape == kHalfTop) {
        p.ys = e + CPDQWHole::kHalfDiscCentroid * d;
        p.yr = e / 2;
    } else {
        p.ys = d / 2 - CPDQWHole::kHalfDiscCentroid * d;
        p.yr = (d / 2 + h) / 2;
    }
    return p;
}

}  // namespace

double CPDQWHole::GetArea() const {
    switch (shape) {
        case kCircle: return kPi * d * d / 4;
        case kRect: return d * h;
        // Four corner triangles of cx * cy / 2 each are taken off. A 200 by 300 hole with 50 by 50
        // chamfers keeps 60000 - 5000 = 55000.
        case kChamfered: return d * h - 2 * cx * cy;
        case kHalfTop:
        case kHalfBelow: return d * (h - d / 2) + kPi * d * d / 8;
        // The two half discs make one full circle, leaving h - d for the straight part.
        case kHalfBoth: return d * (h - d) + kPi * d * d / 4;
        case kEllipse: return kPi * d * h;
        default: return 0;
    }
}

double CPDQWHole::GetCentroidToBotDistance() const {
    switch (shape) {
        case kCircle: return d / 2;
        case kRect:
        case kChamfered:
        case kHalfBoth:
        case kEllipse: return h / 2;
        case kHalfTop:
        case kHalfBelow: {
            const HalfDiscParts p = HalfDisc(*this);
            const double area = p.rectArea + p.discArea;
            // Area-weighted mean of the two centroid heights. The test avoids dividing by zero for
            // an empty hole.
            return area != 0 ? (p.rectArea * p.yr + p.discArea * p.ys) / area : 0;
        }
        default: return 0;
    }
}

// Ix is taken about the horizontal axis and Iy about the vertical axis, both through the centroid.
// Either pointer may be null if that value is not wanted.
void CPDQWHole::GetI(double* Ix, double* Iy) const {
    double ix = 0, iy = 0;
    const double d4 = d * d * d * d;
    switch (shape) {
        case kCircle: ix = iy = kPi * d4 / 64; break;
        case kRect:
            ix = d * h * h * h / 12;
            iy = h * d * d * d / 12;
            break;
        case kChamfered: {
            const double tri = cx * cy / 2;
            // The full rectangle less four triangles, each counted with its own moment plus its
            // area times the squared distance to the middle axis. With h = 300 and cy = 60 that
            // distance is 150 - 20 = 130.
            ix = d * h * h * h / 12 - 4 * (tri * std::pow(h / 2 - cy / 3, 2) + cx * cy * cy * cy / 36);
            iy = h * d * d * d / 12 - 4 * (tri * std::pow(d / 2 - cx / 3, 2) + cy * cx * cx * cx / 36);
            break;
        }
        case kHalfTop:
        case kHalfBelow: {
            const HalfDiscParts p = HalfDisc(*this);
            const double y = GetCentroidToBotDistance();
            // Each part's own moment is shifted to the common centroid y by the parallel axis
            // rule.
            ix = kHalfDiscMoment * d4 + d * p.e * p.e * p.e / 12 + p.discArea * std::pow(p.ys - y, 2) +
                 p.rectArea * std::pow(p.yr - y, 2);
            // No shift is needed, as both parts are centred on the vertical axis. The half disc
            // gives half of a full circle's moment, hence 128 instead of 64.
            iy = (h - d / 2) * d * d * d / 12 + kPi * d4 / 128;
            break;
        }
        case kHalfBoth:
            // The first term moves both half discs from mid-height to their centroids; the other
            // two are the moments of the straight part and of the half discs about their own
            // centroids.
            ix = kPi * d * d / 4 * std::pow(kHalfDiscCentroid * d + (h - d) / 2, 2) + d * std::pow(h - d, 3) / 12 +
                 2 * kHalfDiscMoment * d4;
            iy = (h - d) * d * d * d / 12 + kPi * d4 / 64;
            break;
        case kEllipse:
            ix = kPi * d * h * h * h / 4;
            iy = kPi * d * d * d * h / 4;
            break;
        default: break;
    }
    if (Ix) *Ix = ix;
    if (Iy) *Iy = iy;
}

// Solves w * h = A and w * h^3 / 12 = Ix, which gives h = sqrt(12 * Ix / A). A 200 by 300
// rectangle has A = 60000 and Ix = 4.5e8, so h = sqrt(90000) = 300 and w = 200. Iy takes no part
// in the fit; the value returned is the hole's own.
double CPDQWHole::ToRect(double& width, double& height, double* Ix, double* Iy) const {
    double ix = 0, iy = 0;
    GetI(&ix, &iy);
    const double area = GetArea();
    // An empty (or degenerate) hole has no equivalent rectangle.
    height = area > 0 && ix > 0 ? std::sqrt(12 * ix / area) : 0;
    width = height > 0 ? area / height : 0;
    if (Ix) *Ix = ix;
    if (Iy) *Iy = iy;
    return area;
}

// The point (x, y) is the middle of the bounding box, which for shapes 3 and 4 differs from the
// centroid.
void CPDQWHole::Draw(CBase_SGT* canvas, double x, double y, int dimensions) const {
    if (!canvas) return;
    const auto f = [](double v) { return static_cast<float>(v); };
    const double left = x - d / 2, right = x + d / 2;
    // A circle is sized by d alone, so h is ignored for it.
    const double bottom = y - (shape == kCircle ? d : h) / 2, top = y + (shape == kCircle ? d : h) / 2;
    const double r = d / 2;
    switch (shape) {
        case kCircle: canvas->Draw_Circle(f(x), f(y), f(r)); break;
        case kRect: canvas->Draw_Rect_C(f(d), f(h), f(x), f(y), 0); break;
        case kChamfered:
            canvas->Draw_Line(f(left + cx), f(top), f(right - cx), f(top));
            canvas->Draw_Line(f(left + cx), f(bottom), f(right - cx), f(bottom));
            canvas->Draw_Line(f(left), f(bottom + cy), f(left), f(top - cy));
            canvas->Draw_Line(f(right), f(bottom + cy), f(right), f(top - cy));
            canvas->Draw_Line(f(left), f(top - cy), f(left + cx), f(top));
            canvas->Draw_Line(f(right - cx), f(top), f(right), f(top - cy));
            canvas->Draw_Line(f(left), f(bottom + cy), f(left + cx), f(bottom));
            canvas->Draw_Line(f(right - cx), f(bottom), f(right), f(bottom + cy));
            break;
        case kHalfTop:
        case kHalfBelow:
        case kHalfBoth: {
            // The straight sides run between the arcs' diameters.
            const double low = shape == kHalfTop ? bottom : bottom + r;
            const double high = shape == kHalfBelow ? top : top - r;
            // With d = 200, h = 300, y = 0 and the arc on top, high is 50 and the arc rises from
            // there to the top at 150. The side without an arc is closed by a straight line below.
            if (shape != kHalfBelow) canvas->Draw_Arc(f(x), f(high), f(r), 0, 180);
            if (shape != kHalfTop) canvas->Draw_Arc(f(x), f(low), f(r), 180, 0);
            canvas->Draw_Line(f(left), f(low), f(left), f(high));
            canvas->Draw_Line(f(right), f(low), f(right), f(high));
            if (shape == kHalfTop) canvas->Draw_Line(f(left), f(bottom), f(right), f(bottom));
            if (shape == kHalfBelow) canvas->Draw_Line(f(left), f(top), f(right), f(top));
            break;
        }
        default: return;
    }
    if (!dimensions) return;
    // The canvas sets its dimension lines DimSize[0] (scaled) above or right
    // of the measured points; here they sit t outside the shape instead.
    const int colour = canvas->GetCurColor();
    const float lineOffset = canvas->DimSize[0];
    // A zero scale is replaced by 1, because the offsets below are divided by it.
    const float scale = canvas->GetBiLiChi() != 0 ? canvas->GetBiLiChi() : 1.0f;
    const double t = canvas->DimSize[5] * scale;
    // Negative puts the width dimension below the shape; the sign is reversed later for the height
    // dimension on the right. Dividing by the scale cancels the canvas's own scaling.
    canvas->DimSize[0] = f(-t / scale);
    if (shape == kChamfered) {
        // Three points give two dimensions, the left chamfer cx and the flat part d - 2 * cx. The
        // right chamfer equals the left and is not measured again.
        const float xs[] = {f(left), f(left + cx), f(right - cx)}, ys[] = {f(bottom), f(bottom), f(bottom)};
        canvas->Draw_Dim_Points(3, xs, ys, 0, 1, 1);
    } else {
        canvas->Draw_Dim_Points(f(left), f(bottom), f(right), f(bottom), 0, 1);
    }
    canvas->DimSize[0] = f(t / scale);
    if (shape == kChamfered) {
        const float xs[] = {f(right), f(right), f(right)}, ys[] = {f(top), f(top - cy), f(bottom + cy)};
        canvas->Draw_Dim_Points(3, xs, ys, 1, 1, 1);
    } else {
        canvas->Draw_Dim_Points(f(right), f(top), f(right), f(bottom), 1, 1);
    }
    // DimSize[0] belongs to the canvas, so it must be put back or later dimensions would use this
    // hole's offset.
    canvas->DimSize[0] = lineOffset;
    canvas->SetCurColor(colour);
}
