#pragma once
// Piecewise-linear interpolation over a short table of the load code, in
// the table library's single precision (end segments extended).

#include <array>
#include <cstddef>

#include <quaytables/mt_liner_inter.h>

namespace vesselloads::detail {

template <std::size_t N>
double InterTable(const std::array<float, N>& x, const std::array<float, N>& y, double at) {
    return quaytables::MT_liner_inter(x.data(), y.data(), static_cast<int>(N), static_cast<float>(at), 0);
}

// Two-point line through (x0, y0) and (x1, y1).
inline double InterTwo(double x0, double y0, double x1, double y1, double at) {
    const std::array<float, 2> x = {static_cast<float>(x0), static_cast<float>(x1)};
    const std::array<float, 2> y = {static_cast<float>(y0), static_cast<float>(y1)};
    return InterTable(x, y, at);
}

// a/b, or 0 where b is 0 (a ratio of the tables' abscissae).
inline double TableRatio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

}  // namespace vesselloads::detail
