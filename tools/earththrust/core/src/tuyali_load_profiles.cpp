// Profiles of the ground loads (uniform surcharge, strip and line loads) and
// the relieving-platform correction.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include <calcframe/geo_crossing.h>
#include <gravitychecks/earth_angles.h>

#include "earththrust/tuyali_data.h"
#include "profile_points.h"

using earththrust::kEps;
using earththrust::Side;
using earththrust::SortByDepth;

namespace {

// Depth where the float segment from (x, 0) along (dx, dy) meets the line
// from (xTop, 0) down to (xTop + tan α·H, −H); H when it does not.
double CrossDepth(double x, double dx, double dy, double xTop, double tanA, double h) {
    // Depths are negative y here, so the result changes sign. A ray from x = 2 falling at 45°
    // towards a vertical back at xTop 0 meets it at y = -2, which gives a depth of 2.
    float px = 0.0f, py = 0.0f;
    if (_JH_GetInterPoint_LineSection(static_cast<float>(x), 0.0f, static_cast<float>(x + dx), static_cast<float>(dy),
                                      static_cast<float>(xTop), 0.0f, static_cast<float>(xTop + tanA * h),
                                      static_cast<float>(-h), px, py, kEps))
        return -py;
    return h;
}
}  // namespace

// Fills one side of a point with the pressure Kq·Ka·q of a ground load: Kq 1, Ka 0.3 and q 20 give
// 6. The friction switch has to be set before Kq, delta and Ka are read, since it depends on depth
// and side.
void CTuYaLiData::SetLoadPoint(gravitymodel::CTYLKeyPt& point, int upper, double q, int seismicCase) {
    const std::size_t i = Side(upper);
    const double z = point.Depth;
    UpdateWallFriction(z, upper);
    const double kq = backLayers.Get_Kq(z, wallAngle, upper, groundSlope);
    double delta = backLayers.Get_Delta(z, upper);
    double ka = 0.0;
    if (seismicCase) {
        ka = backLayers.Get_Ka_DiZhen(z, wallAngle, upper, groundSlope);
    } else if (rankine) {
        // Static Rankine pressure has no wall friction, so the components below use the wall angle
        // alone.
        delta = 0.0;
        ka = backLayers.Get_Ka_LangKen(z, upper, groundSlope);
    } else {
        ka = backLayers.Get_Ka_KuLun(z, wallAngle, upper, groundSlope);
    }
    const double omega = (wallAngle + delta) * earth::kExactDegToRad;
    point.e[i] = kq * ka * q;
    point.eH[i] = kq * q * ka * std::cos(omega);
    point.eV[i] = kq * q * ka * std::sin(omega);
    point.k[i] = ka;
    point.kx[i] = ka * std::cos(omega);
    point.ky[i] = ka * std::sin(omega);
    point.kq[i] = kq;
    // The load itself is kept because ApplyPlatform later rebuilds the pressures from it.
    point.Spare[i] = q;
}

void CTuYaLiData::BuildSurchargeProfile(TYLProfile& profile, int seismicCase) {
    BuildKeyPoints(profile, seismicCase);
    for (gravitymodel::CTYLKeyPt& point : profile)
        for (int upper : {1, 0}) SetLoadPoint(point, upper, groundLoad, seismicCase);
}

// Follows a ray from the ground to the first face it meets. With a vertical back, an overhang of 2
// and a platform depth of 3, a 45° ray from x = 4 meets the platform edge line at depth 2 and ends
// there. From x = 6 it would meet that line at 4, below the platform, so it passes on to the wall
// back at depth 6.
double CTuYaLiData::BandDepth(double x, double dx, double dy) const {
    const double tanA = std::tan(wallAngle * earth::kExactDegToRad);
    if (platformOn) {
        const double d = CrossDepth(x, dx, dy, platformOverhang, tanA, wallHeight);
        if (d <= platformDepth) return d;
    }
    return CrossDepth(x, dx, dy, 0.0, tanA, wallHeight);
}

void CTuYaLiData::GetDistributedBand(int load, int group, double& d1, double& d2, int seismicCase) const {
    const double theta = backLayers.Get_PoLieJiao_PinJun(0.0, wallHeight, wallAngle, seismicCase, groundSlope, 0);
    const gravitymodel::CMTLoadFenBuShuXiang& l = FenBu(group, load);
    // The failure angle is measured from the vertical, hence sine for x and cosine for y. The
    // length of 1000 only has to carry the ray past the wall; a ray that still misses it gives the
    // wall height.
    const double dx = -1000.0 * std::sin(theta), dy = -1000.0 * std::cos(theta);
    d1 = BandDepth(l.StartX, dx, dy);
    d2 = BandDepth(l.StartX + l.Length, dx, dy);
}

// The band runs from a ray at φ to a steeper one at 45° + φ/2, both measured from the horizontal.
// With φ 30°, a vertical back, no platform and a load at x = 2, it spans the depths 2·tan 30° =
// 1.15 to 2·tan 60° = 3.46.
void CTuYaLiData::GetConcentratedBand(int load, int group, double& dTop, double& dBottom) const {
    const double fm = backLayers.Get_Fai_PinJun(0.0, wallHeight) * earth::kExactDegToRad;
    const double x = JiZhong(group, load).x;
    dTop = BandDepth(x, -1000.0 * std::cos(fm), -1000.0 * std::sin(fm));
    const double steep = std::numbers::pi / 4.0 + fm / 2.0;
    dBottom = BandDepth(x, -1000.0 * std::cos(steep), -1000.0 * std::sin(steep));
}

namespace {
// Adds the band's depths to the profile's key points, in order.
void AddBandPoints(const CTuYaLiData& d, TYLProfile& profile, std::initializer_list<double> depths) {
    // New depths are appended at the end, so the profile must be sorted and merged again before it
    // is used.
    for (double z : depths) d.AddKeyPoint(profile, z);
    SortByDepth(profile);
    CTuYaLiData::MergeKeyPoints(profile);
}
}  // namespace

void CTuYaLiData::BuildDistributedProfile(int load, int group, TYLProfile& profile, int seismicCase) {
    BuildKeyPoints(profile, seismicCase);
    double d1 = 0.0, d2 = 0.0;
    GetDistributedBand(load, group, d1, d2, seismicCase);
    AddBandPoints(*this, profile, {d1, d2});
    const gravitymodel::CMTLoadFenBuShuXiang& l = FenBu(group, load);
    for (gravitymodel::CTYLKeyPt& point : profile) {
        const double z = point.Depth;
        double upperQ = 0.0, lowerQ = 0.0;
        // Outside the band both sides stay 0, but the point is still filled, so its coefficients
        // are there.
        if (d1 - kEps < z && z < d2 + kEps) {
            const bool atTop = std::fabs(z - d1) < kEps;
            const bool atBottom = std::fabs(z - d2) < kEps;
            // A band of no height, as when both rays miss the wall, would divide by zero below; it
            // carries no load.
            if (!(atTop && atBottom)) {
                const double qz = l.q1 + (z - d1) * (l.q2 - l.q1) / (d2 - d1);
                // The load jumps at the band's ends, so the side facing outwards is 0. For q1 10,
                // q2 20 and a band from 2 to 6, depth 2 has 0 above and 10 below, depth 4 has 15
                // on both sides, and depth 6 has 20 above and 0 below.
                upperQ = atTop ? 0.0 : qz;
                lowerQ = atBottom ? 0.0 : qz;
            }
        }
        SetLoadPoint(point, 1, upperQ, seismicCase);
        SetLoadPoint(point, 0, lowerQ, seismicCase);
    }
}

void CTuYaLiData::BuildConcentratedProfile(int load, int group, TYLProfile& profile, int seismicCase) {
    BuildKeyPoints(profile, seismicCase);
    double top = 0.0, bottom = 0.0;
    GetConcentratedBand(load, group, top, bottom);
    const double mid = (top + bottom) / 2.0;
    AddBandPoints(*this, profile, {top, mid, bottom});
    // The line load is spread as a triangle whose area equals it: a value of 12 over depths 1 to 4
    // gives a peak of 8, and 8·3/2 = 12. A band of no height gets peak 0, which also skips the
    // divisions below.
    const double peak = bottom - top > 0.0 ? 2.0 * JiZhong(group, load).Value / (bottom - top) : 0.0;
    for (gravitymodel::CTYLKeyPt& point : profile) {
        const double z = point.Depth;
        double upperQ = 0.0, lowerQ = 0.0;
        if (top - kEps < z && z < bottom + kEps && peak != 0.0) {
            // Rises to the peak at mid and falls to 0 at the bottom; in the example above, depth
            // 1.75 gives 8·0.75/1.5 = 4. The key point added at mid keeps the peak from being cut
            // off between points.
            const double q = z <= mid ? peak * (z - top) / (mid - top) : peak * (bottom - z) / (bottom - mid);
            upperQ = std::fabs(z - top) < kEps ? 0.0 : q;
            lowerQ = std::fabs(z - bottom) < kEps ? 0.0 : q;
        }
        SetLoadPoint(point, 1, upperQ, seismicCase);
        SetLoadPoint(point, 0, lowerQ, seismicCase);
    }
}

// Finds where two rays from the platform's lower outer edge meet the wall back: c at the friction
// angle from the horizontal, b at the failure angle from the vertical. For a vertical back,
// overhang 2, depth 3 and both angles 30°, c = 3 + 2·tan 30° = 4.15 and b = 3 + 2/tan 30° = 6.46.
void CTuYaLiData::GetPlatformDepths(double& c, double& b, int seismicCase) const {
    // The wall back and the platform edge both lean by tan α, as in the bands
    // and the sketch.
    const double tanA = std::tan(wallAngle * earth::kExactDegToRad);
    const double ex = platformOverhang + tanA * platformDepth, ey = -platformDepth;
    const double wx = tanA * wallHeight, wy = -wallHeight;
    const double fr = backLayers.Get_Fai(platformDepth, 0) * earth::kExactDegToRad;
    const double tr =
        backLayers.Get_PoLieJiao_PinJun(platformDepth, wallHeight, wallAngle, seismicCase, groundSlope, 0);
    c = 0.0;
    b = 0.0;
    double x = 0.0, y = 0.0;
    if (_JH_GetInterPoint_LineSection(ex, ey, ex - 10000.0 * std::cos(fr), ey - 10000.0 * std::sin(fr), 0.0, 0.0, wx,
                                      wy, x, y, kEps))
        c = -y;
    // With this clamp and the one on b, a platform within the wall height gives platformDepth ≤ c
    // ≤ b ≤ wallHeight, the order the zones of ApplyPlatform rely on.
    c = std::max(c, platformDepth);
    if (_JH_GetInterPoint_LineSection(ex, ey, ex - 10000.0 * std::sin(tr), ey - 10000.0 * std::cos(tr), 0.0, 0.0, wx,
                                      wy, x, y, kEps))
        b = -y;
    b = std::min(std::max(b, c), wallHeight);
}

namespace {
// e, eH and eV of both sides from the pressure base p (σv + q or q).
void ScalePressures(gravitymodel::CTYLKeyPt& point, double base0, double base1) {
    // Index 0 is the value just above the point and 1 the value just below, as Side gives them.
    const double base[2] = {base0, base1};
    for (std::size_t i = 0; i < 2; ++i) {
        point.e[i] = base[i] * point.k[i];
        point.eH[i] = base[i] * point.kx[i];
        point.eV[i] = base[i] * point.ky[i];
    }
}
}  // namespace

// Reshapes a profile whose coefficients, SumGamaH and Spare are already filled. From the platform
// down to c the pressure is fully relieved, between c and b it changes linearly, and below b it
// stays as it was. A nonzero backfillMode works on the soil weight, zero on the ground load.
void CTuYaLiData::ApplyPlatform(TYLProfile& profile, int backfillMode, int seismicCase) const {
    double c = 0.0, b = 0.0;
    GetPlatformDepths(c, b, seismicCase);
    const double dr = platformDepth;
    std::ptrdiff_t pc = -1, pb = -1;
    for (std::size_t j = 0; j < profile.size(); ++j) {
        gravitymodel::CTYLKeyPt& point = profile[j];
        const double z = point.Depth;
        if (std::fabs(z - dr) < kEps) {
            // Only the side just below the underside is relieved; the side above it still carries
            // the soil over the platform.
            point.e[1] = point.eH[1] = point.eV[1] = 0.0;
        } else if (dr < z && z < c + kEps) {
            if (backfillMode)
                point.SumGamaH = backLayers.Get_TuZhong(z) - backLayers.Get_TuZhong(dr);
            else
                point.Spare = {0.0, 0.0};
            ScalePressures(point, point.SumGamaH + point.Spare[0], point.SumGamaH + point.Spare[1]);
            if (std::fabs(z - c) < kEps) pc = static_cast<std::ptrdiff_t>(j);
        } else if (std::fabs(z - b) < kEps && z < b + kEps) {
            pb = static_cast<std::ptrdiff_t>(j);
        }
    }
    // Without both ends there is no transition zone to fill. This also covers c lying at the
    // underside, since that point took the first branch and never set pc.
    if (pc < 0 || pb <= pc) return;
    const gravitymodel::CTYLKeyPt& from = profile[static_cast<std::size_t>(pc)];
    const gravitymodel::CTYLKeyPt& to = profile[static_cast<std::size_t>(pb)];
    const double span = to.Depth - from.Depth;
    if (span <= 0.0) return;
    // When no load arrives just above b there is nothing to rise to, and the points between keep
    // their values.
    const bool loadInterpolates = to.Spare[0] > kEps;
    // The end points are left out: the one at c was set above, and the one at b keeps its full
    // value.
    for (std::ptrdiff_t j = pc + 1; j < pb; ++j) {
        gravitymodel::CTYLKeyPt& point = profile[static_cast<std::size_t>(j)];
        const double t = (point.Depth - from.Depth) / span;
        if (backfillMode) {
            // Halfway between a stress of 10 at c and 50 at b, t is 0.5 and the result is 30.
            point.SumGamaH = from.SumGamaH + t * (to.SumGamaH - from.SumGamaH);
            ScalePressures(point, point.SumGamaH + point.Spare[0], point.SumGamaH + point.Spare[1]);
        } else if (loadInterpolates) {
            // Runs from the lower side of c, set to 0 above, to the upper side of b. Inside the
            // zone the load has no jump, so both sides get the same value.
            const double q = from.Spare[1] + t * (to.Spare[0] - from.Spare[1]);
            point.Spare = {q, q};
            ScalePressures(point, q, q);
        }
    }
}
