// The drawing procedures of the membrane elements.
#include "membrane_drawing.h"

#include <cmath>
#include <string>

#include "../../beams/src/beam_drawing.h"
#include "calcframe/base_sgt.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/fem_symbols.h"

namespace elemsolver::membranes {

using beams::FormatNumber;
using beams::kDrawingScale;

// Converts model metres to drawing units and builds the membrane drawings from lines, circles,
// arrows and text on a CBase_SGT. Geometry is computed in metres and passed through Mm only at the
// drawing call, so offsets must be added before that conversion. DeformedShape reuses Outline, and
// Label is the common end of the value labels on line loads, area loads and displaced nodes.
float Mm(double metres) { return beams::Mm(metres); }

void Outline(CBase_SGT& sgt, const double* x, const double* y, int corners) {
    for (int i = 0; i < corners; ++i) {
        // The remainder closes the loop: three corners give the sides 0-1, 1-2 and 2-0.
        const int j = (i + 1) % corners;
        sgt.Draw_Line(Mm(x[i]), Mm(y[i]), Mm(x[j]), Mm(y[j]), 1.0f);
    }
}

void NumberAlongEdge(CBase_SGT& sgt, const double* x, const double* y, int number, float s) {
    const float H = s * static_cast<float>(kDrawingScale);
    // Written as a negated comparison so that a NaN height is rejected as well.
    if (!(H > 1.0f)) return;
    sgt.Draw_Text_Along_Line_Exact(Mm(x[0]), Mm(y[0]), Mm(x[1]), Mm(y[1]), 0.5f, 0, "(" + std::to_string(number) + ")",
                                   H, -1.2f * H);
}

void NumberInCircle(CBase_SGT& sgt, const double* x, const double* y, int points, int number, float s) {
    if (!(s > 0.001f)) return;
    double cx = 0.0, cy = 0.0;
    centroid_poli(points, x, y, cx, cy);
    sgt.Draw_Circle(Mm(cx), Mm(cy), s * static_cast<float>(kDrawingScale), 1.0f);
    const std::string text = std::to_string(number);
    // The width is measured for height s in metres, so half of it can be taken off the centre
    // before scaling: cx = 1 and w = 0.2 start the text at 900.
    const float w = sgt.GetTextWidth(text, s, 0.75f, nullptr);
    sgt.Draw_Text(Mm(cx - w / 2.0), Mm(cy - s / 2.0), s * static_cast<float>(kDrawingScale), 0.0f, text);
}

void PointLoadArrow(CBase_SGT& sgt, double x, double y, double P, double angle, float s, float height) {
    // The angle is in radians. With s = 0.1 and angle 0, P = 10 puts the head 1 m to the right of
    // the point and P = -10 puts it 1 m to the left.
    const double ex = x + P * s * std::cos(angle), ey = y + P * s * std::sin(angle);
    sgt.DrawLineArrow(Mm(x), Mm(y), Mm(ex), Mm(ey));
    sgt.Draw_Text(Mm(ex), Mm(ey), height, 0.0f, FormatNumber("%.2f", P));
}

void LineLoadDiagram(CBase_SGT& sgt, const LineLoad& q, double angle, float k, float step, bool labels,
                     float height, double labelAngle) {
    float xs[2] = {static_cast<float>(q.x1), static_cast<float>(q.x2)};
    float ys[2] = {static_cast<float>(q.y1), static_cast<float>(q.y2)};
    DrawXianLoad(&sgt, xs, ys, static_cast<float>(q.q1), static_cast<float>(q.q2), static_cast<float>(angle), k, step);
    if (!labels) return;
    // Adding pi points against the load, towards the arrow tails: q1 = 20, k = 0.05 and labelAngle
    // 0 place the first label 1 m left of x1.
    const double cx = std::cos(labelAngle + M_PI), cy = std::sin(labelAngle + M_PI);
    const double t1x = q.x1 + q.q1 * k * cx, t1y = q.y1 + q.q1 * k * cy;
    const double t2x = q.x2 + q.q2 * k * cx, t2y = q.y2 + q.q2 * k * cy;
    // The tolerance is absolute, in units of q; below it one label stands for both ends.
    if (std::fabs(q.q1 - q.q2) < 1e-5) {
        Label(sgt, (t1x + t2x) / 2, (t1y + t2y) / 2, height, FormatNumber("%.2f", q.q1));
    } else {
        Label(sgt, t1x, t1y, height, FormatNumber("%.2f", q.q1));
        Label(sgt, t2x, t2y, height, FormatNumber("%.2f", q.q2));
    }
}

void DeformedShape(CBase_SGT& sgt, const double* x, const double* y, const double* d, int corners, int moved,
                   int labelled, float s, bool labels, float height) {
    // Room for nine nodes, so labelled may not exceed 9; corners may not exceed labelled, since
    // Outline reads only entries filled below.
    double mx[9], my[9];
    for (int i = 0; i < labelled; ++i) {
        // Nodes from moved onwards get factor 0 and stay at their original position.
        const double f = i < moved ? s : 0.0;
        mx[i] = x[i] + f * d[3 * i], my[i] = y[i] + f * d[3 * i + 1];
    }
    Outline(sgt, mx, my, corners);
    // The labels show the true displacements, not the values scaled by s.
    if (labels)
        for (int i = 0; i < labelled; ++i)
            Label(sgt, mx[i], my[i], height, beams::FormatNumbers("%.2f,%.2f", d[3 * i], d[3 * i + 1]));
}

void LabelAtCentroid(CBase_SGT& sgt, const double* x, const double* y, int points, double value, float height) {
    double cx = 0.0, cy = 0.0;
    centroid_poli(points, x, y, cx, cy);
    Label(sgt, cx, cy, height, FormatNumber("%.2f", value));
}

// The height is passed on unscaled, unlike the position, so callers supply it in drawing units.
void Label(CBase_SGT& sgt, double x, double y, float height, const std::string& text) {
    sgt.Draw_Text(Mm(x), Mm(y), height, 0.0f, text);
}

}  // namespace elemsolver::membranes
