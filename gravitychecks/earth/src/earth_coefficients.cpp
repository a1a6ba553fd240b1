// Surcharge, Coulomb, Rankine and seismic earth-pressure coefficients at a
// depth of the layer stack.

#include <cmath>

#include "gravitychecks/earth_angles.h"
#include "gravitychecks/earth_layers.h"

using earth::Guard;
using earth::kDegToRad;

namespace {
double Square(double x) { return x * x; }
}  // namespace

// Depends on the wall and ground slopes alone, hence the unnamed depth and side. With α = 0 and β
// = 20° it is 1 / cos 20°, about 1.064.
double CTuYaLiTuCeng::Get_Kq(double, double alpha, int, double beta) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    return std::cos(a) / Guard(std::cos(a - b));
}

// Friction angles come from the layer and water side that depth and upper select. The root needs φ
// not below β. With φ = 30° and the other angles zero, root is 0.5 and the result 0.75 / 2.25 =
// 0.333.
double CTuYaLiTuCeng::Get_Ka_KuLun(double depth, double alpha, int upper, double beta) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double root = std::sqrt(std::sin(f + d) * std::sin(f - b) / Guard(std::cos(a + d) * std::cos(a - b)));
    return Square(std::cos(f - a)) / Guard(Square(std::cos(a)) * std::cos(a + d) * Square(1.0 + root));
}

// Mirrors the active form with the signs of δ, β and α turned and 1 - root below the line. With φ
// = 30° alone it gives 0.75 / 0.25 = 3. As root nears 1 the guard keeps the divisor at 0.001, so
// the result stays finite.
double CTuYaLiTuCeng::Get_Kp_KuLun(double depth, double alpha, int upper, double beta) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double root = std::sqrt(std::sin(f + d) * std::sin(f + b) / Guard(std::cos(a - d) * std::cos(a - b)));
    return Square(std::cos(f + a)) / Guard(Square(std::cos(a)) * std::cos(a - d) * Square(1.0 - root));
}

namespace {
// R = sqrt(sin²φ − sin²β) of the Rankine coefficients.
double RankineRoot(double f, double b) { return std::sqrt(Square(std::sin(f)) - Square(std::sin(b))); }
}  // namespace

// Takes no wall angle or wall friction. On level ground r is sin φ, so φ = 30° gives 0.5 / 1.5 =
// 0.333. A β steeper than φ has no real root.
double CTuYaLiTuCeng::Get_Ka_LangKen(double depth, int upper, double beta) const {
    const double b = beta * kDegToRad;
    const double r = RankineRoot(Get_Fai(depth, upper) * kDegToRad, b);
    return std::cos(b) * (std::cos(b) - r) / Guard(std::cos(b) + r);
}

// The reciprocal form of the active one: level ground with φ = 30° gives 1.5 / 0.5 = 3. When β
// equals φ, r is zero and both forms come to cos β.
double CTuYaLiTuCeng::Get_Kp_LangKen(double depth, int upper, double beta) const {
    const double b = beta * kDegToRad;
    const double r = RankineRoot(Get_Fai(depth, upper) * kDegToRad, b);
    return std::cos(b) * (std::cos(b) + r) / Guard(std::cos(b) - r);
}

// With a seismic angle t of zero this equals Get_Ka_KuLun. With φ = 30°, t = 10° and the rest zero
// it rises from 0.333 to about 0.454. The root now needs φ to be at least β + t.
double CTuYaLiTuCeng::Get_Ka_DiZhen(double depth, double alpha, int upper, double beta) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double t = Get_DiZhenJiao(depth, upper) * kDegToRad;
    const double root = std::sqrt(std::sin(f + d) * std::sin(f - b - t) / Guard(std::cos(a + d + t) * std::cos(a - b)));
    return Square(std::cos(f - a - t)) /
           Guard(std::cos(t) * Square(std::cos(a)) * std::cos(a + d + t) * Square(1.0 + root));
}

// Here the seismic angle enters only through cos t in the divisor. With φ = 30° alone the value is
// 0.866 / 1.5 = 0.577, the square root of the active coefficient 0.333.
double CTuYaLiTuCeng::Get_Kac_DiZhen(double depth, double alpha, int upper, double beta) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double t = Get_DiZhenJiao(depth, upper) * kDegToRad;
    return std::cos(a - b) * std::cos(f) / Guard((1.0 + std::sin(a + f + d - b)) * std::cos(t) * std::cos(a));
}

double CTuYaLiTuCeng::Get_Kp_DiZhen(double depth, double alpha, int upper, double beta) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double t = Get_DiZhenJiao(depth, upper) * kDegToRad;
    const double root = std::sqrt(std::sin(f + d) * std::sin(f + b - t) / Guard(std::cos(d + t - a) * std::cos(a - b)));
    return Square(std::cos(f + a - t)) /
           Guard(std::cos(t) * Square(std::cos(a)) * std::cos(d + t - a) * Square(1.0 - root));
}

// For φ = 30° alone this is 0.866 / 0.5 = 1.732, the square root of the passive 3. The guard
// matters as the sine nears 1.
double CTuYaLiTuCeng::Get_Kpc_DiZhen(double depth, double alpha, int upper, double beta) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double t = Get_DiZhenJiao(depth, upper) * kDegToRad;
    return std::cos(a - b) * std::cos(f) / Guard((1.0 - std::sin(f + d + b - a)) * std::cos(t) * std::cos(a));
}
