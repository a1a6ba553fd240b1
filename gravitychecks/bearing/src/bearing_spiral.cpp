/*
 * Finds the limit pressure of one base interval by trying a grid of centres for a logarithmic
 * spiral slip curve and keeping the smallest positive result. For each centre the curve is stepped
 * from the interval's right end to the surface and cut into strips, and the moments of strips and
 * loads about the centre give the pressure. The trial centre and its strips live in the interval
 * record, so each trial overwrites the last. Intervals must be solved left to right, because each
 * one uses the pressures already stored for those before it.
 */
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include <spacekernel/progress_wnd.h>

#include "bearing_internal.h"
#include "gravitychecks/dijichengzaili.h"

using bearing_internal::kBearingDegree;

namespace {

// One tolerance serves for the least advance in x, the depth that counts as surface, and the
// smallest lever arm and pressure accepted.
constexpr double kSpiralTiny = 0.00001;

}  // namespace

const gravitymodel::CMTDiZhiPouMian& CDiJiChengZaiLiJiSuan::Section() {
    // The section is generated on the first call and reused by later trials; a change in the
    // geology shows only once sectionBuilt_ is false again.
    if (!sectionBuilt_) {
        geology.GenPouMian(section_);
        sectionBuilt_ = true;
    }
    return section_;
}

// Works in local axes: x grows to the left of loadLeftX, z grows downward from loadLevel. The
// curve is r = A·exp(-m·θ), and θ falls from theta0, so r grows where m is positive. Returns 1
// with strips in order from the start to the surface, or 0 with an empty list.
int CDiJiChengZaiLiJiSuan::FormTuTiaoArray(double spiralStartX, double centerX, double centerZ,
                                           std::vector<CDiJiCZL_TuTiao>& strips) {
    strips.clear();
    const gravitymodel::CMTDiZhiPouMian& section = Section();
    const gravitymodel::CMTBZZK& first = geology.Holes[0];
    // Strength at a local point: the layer just left of and below it; where
    // no layer is found the previous values stay.
    double fai = 0.0, c = 0.0;
    std::vector<int> numbers;
    const auto strengthAt = [&](double x, double z) {
        section.GetLayerNum(loadLeftX - x - 0.001, loadLevel - z - 0.001, numbers, nullptr);
        // Layer numbers count from 1, and the strengths are read from the first hole for the whole
        // section.
        if (numbers.empty() || numbers.front() < 1 || numbers.front() > first.UsedLayers()) return;
        const gravitymodel::CMTBZDC& layer = first.Layers[static_cast<std::size_t>(numbers.front() - 1)];
        fai = layer.FaiAbove;
        c = layer.CAbove;
    };
    gravitymodel::CMTBZZK hole;
    const auto overburden = [&](double elevation) { return hole.GetSimgac(elevation, hole.TopElev); };

    const double a = spiralStartX;
    const double K = 1.05 + 0.06 * std::tan(GetDelt());
    // A start of -10 with the centre at (-9, -2) gives π - atan(2/1), about 116.6°: the start lies
    // below the centre on the side of smaller x.
    const double theta0 = std::numbers::pi - std::atan(std::fabs(centerZ) / std::fabs(centerX - a));
    strengthAt(a, 0.0);
    double m = std::tan(fai * kBearingDegree) / K;
    // Chosen so that r at theta0 equals the distance from the centre to the start point.
    double A = std::hypot(centerX - a, centerZ) * std::exp(m * theta0);
    const double dTheta = spiralStep * kBearingDegree;
    // A curve that has not come up to the surface within one turn (or
    // never moves left) does not end.
    const double thetaEnd = theta0 - 2 * std::numbers::pi;
    // A step far below the angle would leave theta where it is: the turn
    // would never end.
    if (!(spiralStep >= kMinSpiralStep && spiralStep <= kMaxSpiralStep)) return 0;
    double theta = theta0 - dTheta;
    double sx = a, sz = 0.0;
    double startFai = fai, startC = c;
    while (theta >= thetaEnd) {
        const double r = A * std::exp(-m * theta);
        double px = centerX + r * std::cos(theta);
        double pz = centerZ + r * std::sin(theta);
        // A point that does not advance in x makes no strip. θ still moves on, so the loop ends,
        // and the next strip begins at the last accepted point.
        if (px < sx + kSpiralTiny) {
            theta -= dTheta;
            continue;
        }
        const bool surface = pz < kSpiralTiny;
        if (surface) {
            // Cuts the last chord at z = 0 by linear interpolation: from (2, 0.3) to (2.4, -0.1),
            // t is 0.75 and the strip ends at x = 2.3.
            const double t = sz - pz > 0 ? sz / (sz - pz) : 1.0;
            px = sx + (px - sx) * t;
            pz = 0.0;
        }
        CDiJiCZL_TuTiao strip;
        strip.x1 = sx;
        strip.z1 = sz;
        strip.x2 = px;
        strip.z2 = pz;
        strip.angle = theta / kBearingDegree;
        strip.spiralConstant = A;
        // A strip takes the strength found at its start point, not that of the layer its end
        // reaches.
        strip.frictionAngle = startFai;
        strip.cohesion = startC;
        const double b = px - sx;
        const double middleX = loadLeftX - (sx + px) / 2;
        // The overburden lambda reads this hole, so it has to be regenerated for the strip's
        // middle before the weight is taken.
        section.GenAnyZKData(middleX, hole);
        // Only soil between the load level and the chord's mid-depth counts here; what lies above
        // enters as surcharge, on strips beyond the load's left edge.
        strip.weight = (overburden(loadLevel - (sz + pz) / 2) - overburden(loadLevel)) * b;
        if (middleX < loadLeftX) strip.weight += surcharge * b;
        strips.push_back(strip);
        if (surface) return 1;
        sx = px;
        sz = pz;
        strengthAt(px, pz);
        startFai = fai;
        startC = c;
        // The next layer's spiral takes over at P: rescaled at P's angle so
        // that it passes through P.
        const double mNext = std::tan(fai * kBearingDegree) / K;
        A *= std::exp((mNext - m) * theta);
        m = mNext;
        theta -= dTheta;
    }
    strips.clear();
    return 0;
}

// Balances moments about the interval's centre: S, from strip weights, cohesion and earlier loads,
// over lever arm g and width dB. With S = 100, g = 0.2 and dB = 2 the pressure is 250. Returns -1
// for a bad index, a lever arm that is too small, no width, or a curve that never surfaces.
double CDiJiChengZaiLiJiSuan::Getpz_FeiJunZhi_One(CDiJiCZL_Result& result, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= result.intervals.size()) return -1.0;
    CDiJiCZL_QuJian& q = result.intervals[static_cast<std::size_t>(i)];
    const double XR = q.centerX;
    const double ZR = q.centerZ;
    const double dB = q.endX - q.startX;
    const double middle = (q.startX + q.endX) / 2;
    const double delta = GetDelt();
    result.delta = delta / kBearingDegree;
    const double td = std::tan(delta);
    const double g = XR + middle - ZR * td;
    if (g < kSpiralTiny || !(dB > 0)) return -1.0;
    if (!FormTuTiaoArray(-q.endX, XR, ZR, q.strips)) return -1.0;
    const double cohesionFactor = 1 / (1.09 + 0.06 * td);
    double S = 0.0;
    for (const CDiJiCZL_TuTiao& s : q.strips) {
        const double dx = (s.x1 + s.x2) / 2 - XR;
        const double dz = (s.z1 + s.z2) / 2 - ZR;
        // The bracket is the cross product of radius and chord, the moment of a unit force per
        // length along the strip's base.
        S += s.weight * dx + s.cohesion * cohesionFactor * (dz * (s.x2 - s.x1) - dx * (s.z2 - s.z1));
    }
    // The inclined loads the intervals to the left already carry.
    for (int k = 0; k < i; ++k) {
        const CDiJiCZL_QuJian& left = result.intervals[static_cast<std::size_t>(k)];
        const double leftMiddle = (left.startX + left.endX) / 2;
        // The arm is that of g with its sign turned, so loads with a positive arm use up part of
        // the resistance.
        S += left.capacityPressure * (left.endX - left.startX) * (ZR * td - XR - leftMiddle);
    }
    return S / g / dB;
}

// Scans centres 2 m apart. A width of 5 gives side 3 and nine centres; with endX = 5, XR takes -4,
// -2, 0 and ZR takes -2, -4, -6.
double CDiJiChengZaiLiJiSuan::Getpz_FeiJunZhi(CDiJiCZL_Result& result, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= result.intervals.size()) return 0.0;
    CDiJiCZL_QuJian& q = result.intervals[static_cast<std::size_t>(i)];
    q.trace.clear();
    q.traceMax = q.traceMin = 0.0;
    const double Be = result.effectiveWidth;
    // The centre grid is side × side: a width beyond the input's makes none.
    const int side = Be > 0 && Be <= kMaxWidth ? static_cast<int>(std::ceil(Be / 2)) : 0;
    std::unique_ptr<CYqProgressWnd> progress;
    if (progressParent) {
        progress = std::make_unique<CYqProgressWnd>();
        progress->Begin(side * side, progressParent);
    }
    // The first column lies 1 m from the spiral's start at -endX, so the division by centerX - a
    // never meets zero on the grid.
    const double firstX = 1 - q.endX;
    double best = std::numeric_limits<double>::infinity();
    double bestX = 0.0, bestZ = 0.0;
    for (int col = 0; col < side; ++col) {
        const double XR = firstX + 2 * col;
        for (int row = 0; row < side; ++row) {
            const double ZR = -2.0 - 2 * row;
            q.centerX = XR;
            q.centerZ = ZR;
            const double pz = Getpz_FeiJunZhi_One(result, i);
            if (pz > kSpiralTiny) {
                if (pz < best) {
                    best = pz;
                    bestX = XR;
                    bestZ = ZR;
                    q.traceMin = pz;
                }
                if (pz > q.traceMax) q.traceMax = pz;
                q.trace.push_back({XR, ZR, pz});
                if (progress) {
                    progress->StepIt();
                    progress->SetText("分区%d：XR = %.3f, ZR = %.3f, pz = %.3f", i + 1, XR, ZR, pz);
                }
            } else if (progress) {
                progress->StepIt();
                progress->SetText("分区%d：XR = %.3f, ZR = %.3f, 圆心无效", i + 1, XR, ZR);
            }
        }
    }
    if (progress) progress->End();
    q.centerX = bestX;
    q.centerZ = bestZ;
    q.strips.clear();
    // The strips left by the scan belong to the last centre tried, so the best one is solved again
    // to make the stored strips match it.
    const double pz = Getpz_FeiJunZhi_One(result, i);
    // No valid centre at all: the fallback centre (0, 0) carries nothing
    // when it is not valid either.
    return pz > 0 ? pz : 0.0;
}
