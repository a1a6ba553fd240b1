#pragma once
// Volume of a closed triangle solid by the divergence theorem (positive
// when every triangle faces outwards), for the commands' volume checks.

#include <cstddef>

#include <glport/pole3d.h>

namespace pierharness {

inline double SolidVolume(const CPole3D& s) {
    double v = 0;
    for (int j = 0; j < s.TriangleCount(); ++j) {
        int a = 0, b = 0, c = 0;
        if (!s.Corners(j, a, b, c)) continue;
        const float* p = &s.m_aVertex[static_cast<std::size_t>(a) * 3];
        const float* q = &s.m_aVertex[static_cast<std::size_t>(b) * 3];
        const float* r = &s.m_aVertex[static_cast<std::size_t>(c) * 3];
        v += (double(p[0]) * (double(q[1]) * r[2] - double(q[2]) * r[1]) -
              double(p[1]) * (double(q[0]) * r[2] - double(q[2]) * r[0]) +
              double(p[2]) * (double(q[0]) * r[1] - double(q[1]) * r[0])) /
             6;
    }
    return v;
}

}  // namespace pierharness
