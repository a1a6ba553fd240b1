#pragma once
// Drawing pieces the plane beams share.

#include <initializer_list>
#include <string>
#include <vector>

#include "calcframe/base_sgt.h"
#include "elemsolver/fem_element.h"
#include "elemsolver/fem_symbols.h"

namespace elemsolver::beams {

// Model metres to drawing millimetres.
inline constexpr double kDrawingScale = 1000.0;

// A model length as a drawing length.
inline float Mm(double metres) { return static_cast<float>(metres * kDrawingScale); }

// The member as a polyline of width 50, its number "(n)" below the middle
// when the text height exceeds 1 drawing unit, and a circle of radius 75
// inside the member at each released end, touching its node.
void DrawMemberSketch(CBase_SGT& sgt, const double x[2], const double y[2], int number, const int release[2],
                      float textHeight);

// Where a two-node beam's drawings stand: its ends in model metres (also in
// single precision for the load symbols), its length and axis angle.
struct BeamDrawingFrame {
    explicit BeamDrawingFrame(const CFemElement& beam);
    // The point at distance s from end 1 along the axis.
    void PointAt(double s, float& px, float& py) const;

    double x[2], y[2];
    double length;
    float angle;
    float xs[2], ys[2];
};

// The sketch of a two-node beam with its released ends (param[0] the text
// height). 1.
int DrawBeamSketch(const CFemElement& beam, const int release[2], CBase_SGT& sgt, const float* param);

// The section-force diagram of the kind over 10 stations and the load
// positions (scale param[0], text height param[1]); moments (kind 7) are
// drawn on the other side of the axis. 1.
template <class Beam>
int DrawBeamForces(Beam& beam, int kind, CBase_SGT& sgt, const float* param) {
    std::vector<float> stations, before, after;
    beam.GetCurveNeiLi(kind, 10, stations, before, after);
    BeamDrawingFrame frame(beam);
    DrawOne2DNeiLi(frame.x, frame.y, param[0], &sgt, stations, before, after, kind == 7 ? -1.0f : 1.0f, param[1]);
    return 1;
}

// The DrawDXF of a plane beam: 0 sketch, 1 point loads, 2 distributed
// loads, 4 displacements, one of forceKinds its section-force diagram;
// other kinds draw nothing (1). 0 when the drawing is not a 2D canvas.
template <class Beam>
int DrawBeamKind(Beam& beam, int kind, DXF* dxf, float* param, std::initializer_list<int> forceKinds) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    switch (kind) {
        case 0: return beam.DrawJianTu(sgt, param);
        case 1:
        case 2: return beam.DrawHeZai(kind, sgt, param);
        case 4: return beam.DrawWeiYi(sgt, param);
        default:
            for (int forces : forceKinds)
                if (kind == forces) return beam.DrawNeiLi(kind, sgt, param);
            return 1;
    }
}

// printf-style numbers in the C locale.
std::string FormatNumbers(const char* format, double a, double b);
std::string FormatNumber(const char* format, double a);

}  // namespace elemsolver::beams
