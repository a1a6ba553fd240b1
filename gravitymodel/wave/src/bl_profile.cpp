// The wave-pressure profile: reset, insertion, look-up, cutting and
// resultants. Comparisons use the tolerance 1e-5.

#include <algorithm>
#include <cmath>

#include "gravitymodel/bl_one_res_data.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

// p at z on the segment from (za, pa) down to (zb, pb).
double Interpolate(double za, double pa, double zb, double pb, double z) {
    return pb + (pa - pb) * (z - zb) / (za - zb);
}
}  // namespace

int CBLOneResData::IniData() {
    CurrentTopP = CurrentTopElev = CurrentBottomP = 0.0;
    CurrentBottomElev = -9.0;
    Unstored = 0.0;
    UnstoredFlag = 1;
    BedType = 0;
    WaveState = 0;
    Clause = 1;
    n = 0;
    Elevations.clear();
    Pressures.clear();
    ModeFlag = 1;
    BasePressure = Result1 = Result2 = 0.0;
    return 1;
}

// Bounds n by the shorter list and by 0, so callers can index both lists up to the result: n = 5
// with lists of 4 and 3 gives 3.
int CBLOneResData::PointCount() const {
    const auto lists = std::min(Elevations.size(), Pressures.size());
    return std::clamp(n, 0, static_cast<int>(std::min<std::size_t>(lists, 0x7fffffff)));
}

// Adds a point on the existing line, so the profile keeps its shape; elevations must run
// downwards. Between (4, 10) and (2, 20), z = 3 gets pressure 15. A z outside the profile or
// within kTol of a segment's end adds nothing, and the result is 1 either way.
int CBLOneResData::InsertPos(double z) {
    const int m = PointCount();
    if (m < 2) return 1;
    for (int i = 0; i + 1 < m; ++i) {
        const double za = Elevations[i], zb = Elevations[i + 1];
        if (zb + kTol < z && z < za - kTol) {
            const double p = Interpolate(za, Pressures[i], zb, Pressures[i + 1], z);
            // Entries beyond the usable count are dropped first, so both lists hold exactly n
            // values after the insertion.
            Elevations.resize(m);
            Pressures.resize(m);
            Elevations.insert(Elevations.begin() + i + 1, z);
            Pressures.insert(Pressures.begin() + i + 1, p);
            n = m + 1;
            break;
        }
    }
    return 1;
}

// Returns 2 when mode 1 takes BasePressure at or below zRef, 1 for a pressure read from the
// profile, and 0 with p = 0 when z is not below the first point or lies under the last.
int CBLOneResData::GetBoLangLiPz(double& p, double z, double zRef, int mode) const {
    p = 0.0;
    const int m = PointCount();
    if (m < 1) return 0;
    if (mode == 1 && z - zRef < kTol) {
        p = BasePressure;
        return 2;
    }
    if (z >= Elevations[0] - kTol) return 0;
    for (int i = 1; i < m; ++i) {
        if (Elevations[i] > z + kTol) continue;
        const double za = Elevations[i - 1], zb = Elevations[i];
        // Points closer than kTol would make the divisor almost zero, so the lower point's
        // pressure is used.
        p = za - zb > kTol ? Interpolate(za, Pressures[i - 1], zb, Pressures[i], z) : Pressures[i];
        return 1;
    }
    return 0;
}

// Cuts copies of the lists to the range, leaving the profile itself unchanged. Points (4, 0), (2,
// 10), (0, 20) cut to 3 and 1 give (3, 5), (2, 10), (1, 15). A limit beyond the profile adds no
// point there.
int CBLOneResData::GetBoLangFenBu(std::vector<double>& zs, std::vector<double>& ps, double top,
                                  double bottom) const {
    zs.clear();
    ps.clear();
    const int m = PointCount();
    if (m < 2 || top < bottom || bottom > Elevations[0] + kTol) return 0;
    std::vector<double> z(Elevations.begin(), Elevations.begin() + m);
    std::vector<double> p(Pressures.begin(), Pressures.begin() + m);

    // The first point below the top.
    int i = 0;
    if (z[0] >= top - kTol) {
        i = -1;
        for (int k = 0; k < m && i < 0; ++k)
            if (z[k] < top - kTol) i = k;
        if (i < 0) return 0;
    }
    // The last point at least 1e-5 above the bottom (0 if none).
    int j = 0;
    for (int k = m - 1; k >= 0; --k)
        if (z[k] >= bottom + kTol) {
            j = k;
            break;
        }

    int first = 0;
    if (i > 0) {
        if (z[i - 1] - z[i] < kTol) {
            z[i] = top;
            p[i] = p[i - 1];
            first = i;
        } else {
            p[i - 1] = Interpolate(z[i - 1], p[i - 1], z[i], p[i], top);
            z[i - 1] = top;
            first = i - 1;
        }
    }
    int last = m - 1;
    if (j != m - 1) {
        if (z[j] - z[j + 1] < kTol) {
            z[j] = bottom;
            last = j;
        } else {
            // If both limits fall in one segment, z[j] and p[j] already hold the cut top, which
            // lies on the same line, so the result still holds.
            p[j + 1] = Interpolate(z[j], p[j], z[j + 1], p[j + 1], bottom);
            z[j + 1] = bottom;
            last = j + 1;
        }
    }

    zs.push_back(z[first]);
    ps.push_back(p[first]);
    for (int k = first + 1; k < last; ++k) {
        zs.push_back(z[k]);
        ps.push_back(p[k]);
    }
    zs.push_back(z[last]);
    ps.push_back(p[last]);
    return 1;
}

int CBLOneResData::GetBoLangHeLi(double& force, double& zf, double top, double bottom) const {
    force = 0.0;
    zf = bottom;
    if (PointCount() < 2) return 0;
    std::vector<double> z, p;
    // When the cut finds nothing the lists stay empty, the loop is skipped, and force 0 at the
    // bottom is returned with 1.
    GetBoLangFenBu(z, p, top, bottom);
    double moment = 0.0;
    for (std::size_t k = 0; k + 1 < z.size(); ++k) {
        const double h = z[k] - z[k + 1];
        // Each strip is a rectangle of the lower pressure plus a triangle, negative when pressure
        // grows downwards. For h = 2, p 5 above and 15 below: 30 - 10 = 20, acting 0.833 above the
        // strip's lower end.
        const double rect = h * p[k + 1], tri = h * (p[k] - p[k + 1]) / 2;
        const double base = z[k + 1] - bottom;
        force += rect + tri;
        moment += rect * (base + h / 2) + tri * (base + 2 * h / 3);
    }
    if (std::fabs(force) > kTol) zf = bottom + moment / force;
    return 1;
}

int CBLOneResData::GetShuiLiuLi(double& force, double& zf, double top, double bottom) const {
    force = 0.0;
    zf = bottom;
    double t = top, b = bottom;
    if (!(t - b >= kTol && b < CurrentTopElev - kTol && t - CurrentBottomElev >= kTol)) return 0;
    const double height = CurrentTopElev - CurrentBottomElev;
    if (height < kTol) {
        // A profile without height: one force at its bottom.
        force = CurrentBottomP;
        zf = CurrentBottomElev;
        return 1;
    }
    // The range is trimmed to the line's ends so that no pressure is extrapolated.
    if (t > CurrentTopElev - kTol) t = CurrentTopElev;
    if (b - CurrentBottomElev < kTol) b = CurrentBottomElev;
    const double pt = Interpolate(CurrentTopElev, CurrentTopP, CurrentBottomElev, CurrentBottomP, t);
    const double pb = Interpolate(CurrentTopElev, CurrentTopP, CurrentBottomElev, CurrentBottomP, b);
    force = (t - b) * (pb + pt) / 2;
    // The trapezoid's centroid: b = 0, t = 3, pb = 10, pt = 40 give force 75 at 1.8. End pressures
    // that cancel would divide by zero, so b is returned.
    zf = std::fabs(pb + pt) < kTol ? b : b + (t - b) * (pb + 2 * pt) / (3 * (pb + pt));
    return 1;
}

}  // namespace gravitymodel
