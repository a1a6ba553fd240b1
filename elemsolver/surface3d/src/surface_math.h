#pragma once
// What the development and frame sources share: the model's vector
// arithmetic and the guarded frame of two directions.

#include "../../model3d/src/space_math3d.h"

namespace elemsolver::surface3d {

using namespace elemsolver::model3d;

inline constexpr double kTiny = 1e-12;

inline void Identity(double* out) {
    for (int k = 0; k < 9; ++k) out[k] = k % 4 == 0 ? 1.0 : 0.0;
}

// The unit vector along a, false (u untouched) when a has no length.
inline bool UnitOf(V3 a, V3& u) {
    const double n = Norm(a);
    if (!(n > kTiny)) return false;
    u = (1.0 / n) * a;
    return true;
}

// Rows e1, Z x e1, Z with Z = e1 x e2 normalised (e1 taken as unit); the
// identity and false when the two directions are parallel or not finite.
inline bool FrameOf(V3 e1, V3 e2, double* out) {
    V3 z, y;
    if (!UnitOf(Cross(e1, e2), z) || !UnitOf(Cross(z, e1), y)) {
        Identity(out);
        return false;
    }
    ToArray(e1, out), ToArray(y, out + 3), ToArray(z, out + 6);
    return true;
}

// Sum of the absolute coordinate differences below tol.
inline bool Near(V3 a, V3 b, double tol) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) < tol;
}

inline V3 UnrollPt(const CJsNode3D* n) { return FromArray(n->m_fUnrollPt); }

}  // namespace elemsolver::surface3d
