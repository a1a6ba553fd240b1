#pragma once
// Symbols of finite-element models and results drawn into the framework's
// drawings: point and line loads, supports, and internal-force diagrams.
// Model coordinates, lengths, sizes and text heights are in metres and
// drawn in millimetres (x 1000); angles are radians. Composite symbols are
// drawn into a temporary drawing with the target's colour and line type and
// inserted into the target. Each returns 1 when it drew (or accepted) the
// call and 0 when the value is too small to draw.

#include <vector>

#include "elemsolver_export.h"

class CBase_SGT;
class CDXF_3D;

// ---- Loads ----------------------------------------------------------------
// A point force (arrow of `length` along `angle`) or moment (arc arrow of
// radius `length`) at (x, y) with its value.
ELEMSOLVER_EXPORT int DrawOne2DJiZhongLi(CBase_SGT* sgt, float x, float y, int moment, float value, float length,
                       float textHeight, float angle);
// Arrows of a linearly varying line load pointing at the segment, their
// tails `scale * q` away along angle + pi, and the line through the tails.
// The canvas state is left as found.
ELEMSOLVER_EXPORT int DrawXianLoad(CBase_SGT* sgt, float xs[2], float ys[2], float q1, float q2, float angle, float scale,
                 float spacing);
// A line load on the part s1..s2 of the member xs, ys, its arrows at the
// member angle + angleOffset, with its value texts.
ELEMSOLVER_EXPORT int DrawOne2DXianLoad(CBase_SGT* sgt, float xs[2], float ys[2], float q1, float q2, float s1, float s2,
                      float angleOffset, float scale, float spacing, float textHeight);
int DrawOne3DJiZhongLi(int moment, float value, CDXF_3D* dxf, float length, float textHeight, float x, float y,
                       float z, float dx, float dy, float dz);
// Forces P[0..2] along and moments P[3..5] about the axes of `matrix`
// (3 x 3, local axes as columns; null: the global axes) at (x, y, z).
ELEMSOLVER_EXPORT int DrawSix3DJiZhongLi(float P[6], CDXF_3D* dxf, float scale, float textHeight, float radius, float x, float y,
                       float z, float* matrix);
// Component 0, 1 or 2 of a member load on a member along the x axis.
int DrawOne3DXianLoad(int component, float q1, float q2, float s1, float s2, CDXF_3D* dxf, float scale,
                      float spacing, float textHeight);
int DrawThree3DXianLoad(float xs[2], float ys[2], float zs[2], float angle, float q1[3], float q2[3], float s1,
                        float s2, CDXF_3D* dxf, float scale, float spacing, float textHeight);

// ---- Supports (symbols at the canvas origin unless placed) ---------------
ELEMSOLVER_EXPORT int DrawFix(CBase_SGT* sgt, float x, float y, float size);
int DrawPin(CBase_SGT* sgt, float size);
ELEMSOLVER_EXPORT int DrawRoundPin(CBase_SGT* sgt, float size);
ELEMSOLVER_EXPORT int DrawSping(CBase_SGT* sgt, float size, float stiffness);
int DrawRoundSping(CBase_SGT* sgt, float size, float stiffness);
int DrawKnownDisp(CBase_SGT* sgt, float size, float value);
// Kind 0 none, 1 spring (round: rotational), 2 pin (round: round pin),
// 3 known displacement; placed at (x, y) and turned by angle.
ELEMSOLVER_EXPORT int DrawYueShu(int kind, int round, CBase_SGT* sgt, float x, float y, float size, float angle, float value);
ELEMSOLVER_EXPORT int Draw3DYueShu(int kind, int round, CDXF_3D* dxf, float x, float y, float z, float size, float dx, float dy,
                 float dz, float value);

// ---- Internal-force diagrams ---------------------------------------------
// Ordinates side * scale * value at the stations (distances from the first
// point, or fractions of the arc's sweep), values2 the second value where
// a station carries a jump.
ELEMSOLVER_EXPORT int DrawOne2DNeiLi(double xs[2], double ys[2], float scale, CBase_SGT* sgt, std::vector<float>& stations,
                   std::vector<float>& values, std::vector<float>& values2, float side, float textHeight);
ELEMSOLVER_EXPORT int DrawOne2DNeiLiOnArc(double xs[2], double ys[2], double xc, double yc, float scale, CBase_SGT* sgt,
                        std::vector<float>& stations, std::vector<float>& values, std::vector<float>& values2,
                        float side, float textHeight);
