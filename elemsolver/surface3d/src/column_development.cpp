// Development of cylinder domains onto the plane touching the first
// generator, and the way back; holes, lines and load regions on cylinders.
// Generators are taken as vertical: the first generator (q, r) has its
// base A = (x, y of r, z of q) and its top B = r.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcframe/geo_crossing.h"
#include "calcframe/numerics/linear_solvers.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/space3d_helpers.h"
#include "elemsolver/surface3d.h"
#include "surface_math.h"

namespace elemsolver::surface3d::column {

struct Generator {
    const CJsNode3D* q = nullptr;
    const CJsNode3D* r = nullptr;
    V3 A, B;
};

Generator VerticalGenerator(const CJsLine3D* line) {
    const V3 q = At(line->m_pNode[0]), r = At(line->m_pNode[1]);
    return {line->m_pNode[0], line->m_pNode[1], {r.x, r.y, q.z}, r};
}

CJsLine3D* FirstLine(const CJsDomain3D& d, bool curved) {
    for (CJsLine3D* line : d.m_cLine)
        if ((line->m_nLineType != 0) == curved && line->m_pNode[0] && line->m_pNode[1]) return line;
    return nullptr;
}

const CJsLine3D* LastLine(const CJsDomain3D& d, bool curved, const CJsLine3D* besides) {
    const CJsLine3D* found = nullptr;
    for (const CJsLine3D* line : d.m_cLine)
        if ((line->m_nLineType != 0) == curved && line != besides && line->m_pNode[0] && line->m_pNode[1])
            found = line;
    return found;
}

double ArcLength(const CJsLine3D& arc) {
    return arc.m_nLineType == 2 ? 2 * kPi * arc.m_fR : arc.m_fR * arc.m_fArcAngle;
}

V3 Foot(V3 p, V3 a, V3 b, double* distance = nullptr) {
    double out[4];
    GetDist_Point_Line(p.x, p.y, p.z, a.x, a.y, a.z, b.x, b.y, b.z, out);
    if (distance) *distance = out[3];
    return FromArray(out);
}

// The boundary loop passes from `second` straight to `first` (walked from
// its last point), by object or by position.
bool LoopPasses(const CJsDomain3D& d, const CJsNode3D* first, const CJsNode3D* second, double T, bool byPosition) {
    const std::size_t n = d.m_cNode.size();
    for (std::size_t g = n; g-- > 0;) {
        const CJsNode3D* at = d.m_cNode[g];
        const CJsNode3D* before = d.m_cNode[(g + n - 1) % n];
        if (byPosition ? Near(At(at), At(first), T) && Near(At(before), At(second), T) : at == first && before == second)
            return true;
    }
    return false;
}

// The unrolling direction t (and the arc length s, the first arc's radius)
// of the member's cylinder; false on degenerate geometry.
struct Unrolling {
    Generator gen;
    V3 t;
    double s = 0.0, R = 0.0;
};

bool UnrollingOf(const CJsDomain3D& d, double T, bool ownEnds, Unrolling& u) {
    const CJsLine3D* straight = FirstLine(d, false);
    CJsLine3D* arc = FirstLine(d, true);
    if (!straight || !arc) return false;
    u.gen = VerticalGenerator(straight);
    if (ownEnds) u.gen.A = At(u.gen.q);
    u.s = ArcLength(*arc), u.R = arc->m_fR;
    double d0 = 0.0;
    const V3 F = Foot(FromArray(arc->m_fCenter), u.gen.A, u.gen.B, &d0);
    V3 rho, v;
    if (!(d0 > kTiny) || !UnitOf(FromArray(arc->m_fCenter) - F, rho)) return false;
    if (!LoopPasses(d, u.gen.q, u.gen.r, T, ownEnds)) std::swap(u.gen.A, u.gen.B);
    if (!UnitOf(u.gen.B - u.gen.A, v) || !UnitOf(Cross(v, rho), u.t)) return false;
    // The development unrolls towards the arc: a loop that turns the other
    // way round the axis would lay it out mirrored, and the way back would
    // land on the other side of the generator. The arc's middle lies on its
    // side for any sweep below a full turn; its far end does not (half a
    // turn puts it square to t, more puts it behind).
    if (arc->m_nLineType != 2) {
        V3 middle;
        arc->GetXYZ(0.5, &middle.x, &middle.y, &middle.z);
        if (Dot(middle - u.gen.A, u.t) < 0) u.t = -1.0 * u.t;
    }
    return true;
}

// The developed point of a cylinder point: F + R * theta * t about the
// first generator line.
V3 DevelopedOnColumn(const CJsLine3D& generator, V3 t, double R, V3 N) {
    double d = 0.0;
    const V3 F = Foot(N, At(generator.m_pNode[0]), At(generator.m_pNode[1]), &d);
    double theta = 0.0;
    V3 u;
    if (d >= 1e-5 && UnitOf(N - F, u)) {
        const double a[3] = {t.x, t.y, t.z}, b[3] = {u.x, u.y, u.z};
        theta = 2 * std::acos(Get_vector_dot_vector(a, b));
    }
    return F + (R * theta) * t;
}

}  // namespace elemsolver::surface3d::column

namespace elemsolver {

int GetColumnUnroll(CJsMianGouJian3D* member, double T) {
    using namespace surface3d;
    using namespace surface3d::column;
    CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    Unrolling u;
    if (!d || !UnrollingOf(*d, T, false, u)) return 0;
    for (CJsNode3D* N : d->m_cNode) {
        V3 at = At(N);
        if (N != u.gen.q && N != u.gen.r) {
            const double dA = Dist(at, u.gen.A), dB = Dist(at, u.gen.B);
            if (dA - dB < T)
                at = u.gen.A + u.s * u.t;
            else if (dA - dB > T)
                at = u.gen.B + u.s * u.t;
        }
        ToArray(at, N->m_fUnrollPt);
    }
    const V3 q = At(u.gen.q), r = At(u.gen.r);
    for (const auto& N : member->m_cUnrollNode) {
        const V3 at = At(N.get());
        const V3 developed = JudgePointOnLine(q, r, at, T, -1.0, -1.0)
                                 ? at
                                 : V3{u.gen.A.x + u.s * u.t.x, u.gen.A.y + u.s * u.t.y, at.z + u.s * u.t.z};
        ToArray(developed, N->m_fUnrollPt);
    }
    return 1;
}

int GetColumnRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out, double T) {
    using namespace surface3d;
    using namespace surface3d::column;
    const CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    if (!d) return 0;
    const CJsLine3D* first = FirstLine(*d, false);
    const CJsLine3D* arc1 = FirstLine(*d, true);
    const CJsLine3D* arc2 = LastLine(*d, true, nullptr);
    if (!first || !arc1 || !arc2) return 0;
    const Generator g1 = VerticalGenerator(first);
    const V3 P{x, y, z};
    const double R = arc1->m_fR;
    double delta = 0.0;
    const V3 F1 = Foot(P, g1.A, g1.B, &delta);
    // A point within 0.05 of the first generator is kept; the distance is
    // the one to the generator itself (the excess of the distances to its
    // ends would accept a point a quarter metre beside a long generator).
    if (delta < 0.05) {
        ToArray(P, out);
        return 1;
    }
    const V3 C1 = FromArray(arc1->m_fCenter), C2 = FromArray(arc2->m_fCenter);
    if (!(R > kTiny) || !(Dist(C1, C2) > kTiny)) return 0;
    const V3 Fc = Foot(P, C1, C2);
    if (std::fabs(delta - kPi * R) < T) {
        ToArray(2.0 * Fc - F1, out);  // opposite the generator
        return 1;
    }
    const double theta = delta / R;
    const double chord2 = 4 * R * R * std::pow(std::sin(theta / 2), 2);
    V3 X = theta > kPi ? 2.0 * F1 - P : P;
    double* xs[3] = {&X.x, &X.y, &X.z};
    const double fc[3] = {Fc.x, Fc.y, Fc.z}, f1[3] = {F1.x, F1.y, F1.z};
    for (int k = 0; k < 3; ++k)
        if (std::fabs(*xs[k] - fc[k]) < T || std::fabs(*xs[k] - f1[k]) < T) *xs[k] += 0.001;
    const V3 n = Cross(P - F1, P - Fc);
    constexpr int kMaxSteps = 100;
    for (int step = 0; step < kMaxSteps; ++step) {
        const V3 a = X - Fc, b = X - F1;
        double J[9] = {2 * a.x, 2 * a.y, 2 * a.z, n.x, n.y, n.z, 2 * b.x, 2 * b.y, 2 * b.z};
        double f[3] = {Dot(a, a) - R * R, Dot(X - P, n), Dot(b, b) - chord2};
        if (!gaussj(J, 3, f, 1) || !std::isfinite(f[0] + f[1] + f[2])) break;
        X = X - V3{f[0], f[1], f[2]};
        if (std::fabs(f[0]) + std::fabs(f[1]) + std::fabs(f[2]) <= 1e-5) {
            ToArray(X, out);
            return 1;
        }
    }
    tell_js_msg(6, "面构件%d展开点(%.3f,%.3f,%.3f)映射回柱面时迭代不收敛", member->m_nID, x, y, z);
    return 0;
}

int GetHoleUnrollVx(CJsMianGouJian3D* member, double* out, double T) {
    using namespace surface3d;
    using namespace surface3d::column;
    const CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    Unrolling u;
    if (!d || !UnrollingOf(*d, T, true, u)) return 0;
    ToArray(u.t, out);
    out[3] = u.R;
    return 1;
}

int GetLineOnColumnUnroll(CJsMianGouJian3D* member, CJsLine3D* line, double T) {
    using namespace surface3d;
    using namespace surface3d::column;
    double vx[4];
    if (!line || !line->m_pNode[0] || !line->m_pNode[1] || !GetHoleUnrollVx(member, vx, T)) return 0;
    const CJsLine3D* generator = FirstLine(*member->m_pDomain, false);
    const V3 t = FromArray(vx);
    for (int end = 0; end < 2; ++end) {
        CJsNode3D* N = line->m_pNode[end];
        V3 developed = DevelopedOnColumn(*generator, t, vx[3], At(N));
        if (line->m_nLineType == 2) {
            // A full circle runs from 0 at its start to a whole turn at its end.
            const V3 F = Foot(At(N), At(generator->m_pNode[0]), At(generator->m_pNode[1]));
            developed = F + (vx[3] * (end == 0 ? 0.0 : 2 * kPi)) * t;
        }
        ToArray(developed, N->m_fUnrollPt);
    }
    return 1;
}

int GetHoleUnroll(CJsMianGouJian3D* member, CJsDomain3D* hole, double T) {
    using namespace surface3d;
    using namespace surface3d::column;
    double vx[4];
    if (!hole || !GetHoleUnrollVx(member, vx, T)) return 0;
    const V3 t = FromArray(vx);
    const double R = vx[3];
    const CJsLine3D* generator = FirstLine(*member->m_pDomain, false);
    const V3 q = At(generator->m_pNode[0]), r = At(generator->m_pNode[1]);
    const CJsLine3D* arcs[2] = {nullptr, nullptr};
    int count = 0;
    for (std::size_t i = 0; i < hole->m_cLine.size() && i < 4; ++i) {
        const CJsLine3D* line = hole->m_cLine[i];
        if (line->m_nLineType == 1 && line->m_pNode[0] && line->m_pNode[1] && count < 2) arcs[count++] = line;
    }
    if (count < 2 || !(R > kTiny)) return 0;
    double length = 0.0;
    for (const CJsLine3D* arc : arcs) {
        const double chord = Dist(At(arc->m_pNode[0]), At(arc->m_pNode[1]));
        length = arc->m_bByCenter ? 2 * R * std::asin(std::min(1.0, chord / (2 * R))) : arc->m_fArcAngle * arc->m_fR;
    }
    const V3 F[2] = {Foot(At(arcs[0]->m_pNode[0]), q, r), Foot(At(arcs[1]->m_pNode[0]), q, r)};
    auto angle = [&](V3 N, V3 foot) {
        V3 u = t;
        if (Dist(N, foot) >= 0.01) UnitOf(N - foot, u);
        const double a[3] = {t.x, t.y, t.z}, b[3] = {u.x, u.y, u.z};
        return std::acos(Get_vector_dot_vector(a, b));
    };
    double a[2][2];
    for (int k = 0; k < 2; ++k)
        for (int end = 0; end < 2; ++end) a[k][end] = angle(At(arcs[k]->m_pNode[end]), F[k]);
    // The far side of the hole from the generator, by arc 0.
    const int far0 = a[0][0] <= a[0][1] ? 1 : 0;
    const double c = Dist(At(arcs[0]->m_pNode[far0]), F[0]);
    double sigma = 2 * R * std::asin(std::clamp(c / (2 * R), -1.0, 1.0));
    if (std::max(a[0][0], a[0][1]) > kPi / 2) sigma = 2 * kPi * R - sigma;
    for (const CJsLine3D* line : hole->m_cLine) {
        if (line->m_nLineType != 1 || !line->m_pNode[0] || !line->m_pNode[1]) continue;
        for (int k = 0; k < 2; ++k) {
            if (line->m_nID != arcs[k]->m_nID) continue;
            const int far = a[k][0] <= a[k][1] ? 1 : 0;
            ToArray(F[k] + sigma * t, line->m_pNode[far]->m_fUnrollPt);
            ToArray(F[k] + (sigma - length) * t, line->m_pNode[1 - far]->m_fUnrollPt);
        }
    }
    return 1;
}

int PointInColumnDomain(CJsMianGouJian3D* member, CJsDomain3D* region, CJsMianLoad3D* load, double x, double y,
                        double z, double* vx, double& value, double) {
    using namespace surface3d;
    using namespace surface3d::column;
    const CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    const CJsLine3D* generator = d ? FirstLine(*d, false) : nullptr;
    if (!generator || !region || region->m_cNode.empty()) return 0;
    const V3 Q = DevelopedOnColumn(*generator, FromArray(vx), vx[3], {x, y, z});
    V3 lo = UnrollPt(region->m_cNode[0]), hi = lo;
    for (const CJsNode3D* N : region->m_cNode) {
        const V3 p = UnrollPt(N);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const double q[3] = {Q.x, Q.y, Q.z}, l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    for (int k = 0; k < 3; ++k)
        if (q[k] <= l[k] - 0.01 || q[k] >= h[k] + 0.01) return 0;
    if (load) {
        std::vector<double> xs, ys, zs;
        for (const CJsNode3D* N : region->m_cNode)
            xs.push_back(N->m_fUnrollPt[0]), ys.push_back(N->m_fUnrollPt[1]), zs.push_back(N->m_fUnrollPt[2]);
        while (xs.size() < 4) xs.push_back(xs.back()), ys.push_back(ys.back()), zs.push_back(zs.back());  // four corners
        GetEleLoadonLocalTrap(load, Q.x, Q.y, Q.z, xs.data(), ys.data(), zs.data(), value);
    }
    return 1;
}

}  // namespace elemsolver
