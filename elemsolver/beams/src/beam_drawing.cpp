/*
 * Draws a plane beam's sketch and works out the geometry that the shared diagram templates draw
 * on. DrawBeamSketch reads the end coordinates and passes them to DrawMemberSketch, which scales
 * model metres to drawing units only as it emits each shape. BeamDrawingFrame instead keeps its
 * coordinates in metres, so its users do the scaling.
 */
#include "beam_drawing.h"

#include <cmath>

#include "beam_element_common.h"
#include "calcframe/base_sgt.h"
#include "calcframe/typed_format.h"

namespace elemsolver::beams {

void DrawMemberSketch(CBase_SGT& sgt, const double x[2], const double y[2], int number, const int release[2],
                      float textHeight) {
    const auto X1 = static_cast<float>(x[0] * kDrawingScale), Y1 = static_cast<float>(y[0] * kDrawingScale);
    const auto X2 = static_cast<float>(x[1] * kDrawingScale), Y2 = static_cast<float>(y[1] * kDrawingScale);
    sgt.Draw_Pline(X1, Y1, X2, Y2, 50.0f, 50.0f, 1.0f);
    const float h = textHeight * static_cast<float>(kDrawingScale);
    if (h > 1.0f)
        sgt.Draw_Text_Along_Line_Exact(X1, Y1, X2, Y2, 0.5f, 0, calcframe::FormatTyped("(%d)", number), h, -1.2f * h);
    // The colour change for the hinge circles stays between Push_ENV and Pop_ENV, so later drawing
    // keeps the caller's settings.
    sgt.Push_ENV();
    sgt.SetCurColor("1");
    const double length = std::hypot(x[1] - x[0], y[1] - y[0]);
    // A member of zero length gets a zero direction instead of a division by zero; its hinge
    // circles then centre on the nodes.
    const double ux = length > 0.0 ? (x[1] - x[0]) / length : 0.0, uy = length > 0.0 ? (y[1] - y[0]) / length : 0.0;
    constexpr double kRadius = 0.075;
    for (int end = 0; end < 2; ++end) {
        if (!release[end]) continue;
        // The centre moves one radius inward from the node. On a member from x = 0 to x = 3 the
        // circles centre at 0.075 and 2.925.
        const double toward = end == 0 ? kRadius : -kRadius;
        const double cx = x[end] + toward * ux, cy = y[end] + toward * uy;
        sgt.Draw_Circle(static_cast<float>(cx * kDrawingScale), static_cast<float>(cy * kDrawingScale),
                        static_cast<float>(kRadius * kDrawingScale), 1.0f);
    }
    sgt.Pop_ENV();
}

BeamDrawingFrame::BeamDrawingFrame(const CFemElement& beam) {
    EndCoordinates(beam, x, y);
    length = EndDistance(beam);
    angle = static_cast<float>(AxisAngle(beam));
    for (int k = 0; k < 2; ++k) {
        xs[k] = static_cast<float>(x[k]);
        ys[k] = static_cast<float>(y[k]);
    }
}

// Needs a nonzero length, since s is divided by it. s is not clamped: a value beyond the length
// gives a point on the extended axis.
void BeamDrawingFrame::PointAt(double s, float& px, float& py) const {
    px = static_cast<float>(x[0] + s / length * (x[1] - x[0]));
    py = static_cast<float>(y[0] + s / length * (y[1] - y[0]));
}

int DrawBeamSketch(const CFemElement& beam, const int release[2], CBase_SGT& sgt, const float* param) {
    double x[2], y[2];
    EndCoordinates(beam, x, y);
    DrawMemberSketch(sgt, x, y, beam.m_nNum, release, param[0]);
    return 1;
}

std::string FormatNumbers(const char* format, double a, double b) { return calcframe::FormatTyped(format, a, b); }

std::string FormatNumber(const char* format, double a) { return calcframe::FormatTyped(format, a); }

}  // namespace elemsolver::beams
