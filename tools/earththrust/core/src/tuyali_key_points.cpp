// Key points of a profile on the wall back and the active and passive
// pressures of the soil at one point.

#include <algorithm>
#include <cmath>

#include <gravitychecks/earth_angles.h>

#include "earththrust/tuyali_data.h"
#include "profile_points.h"

using earththrust::kEps;
using earththrust::kMergeGap;
using earththrust::Side;
using earththrust::SortByDepth;

// Chooses the depths at which a profile is evaluated and computes the soil pressures there.
// BuildKeyPoints gathers depths through AddKeyPoint, which silently drops those outside the wall,
// then sorts and merges them. The Set functions fill one side of a point per call, from a vertical
// stress given by the caller. The active ones first call UpdateWallFriction, which sets a switch
// in backLayers for that depth and side, so coefficients must be fetched after it and not carried
// over to another point. The passive ones read frontLayers and change nothing in the object.
int CTuYaLiData::AddKeyPoint(TYLProfile& profile, double depth) const {
    if (depth >= 0.0 && depth <= wallHeight + kEps) {
        gravitymodel::CTYLKeyPt point;
        point.Depth = depth;
        profile.push_back(point);
    }
    return static_cast<int>(profile.size());
}

void CTuYaLiData::AddLayerKeyPoints(TYLProfile& profile) const {
    AddKeyPoint(profile, 0.0);
    double bottom = 0.0;
    for (const CStdTuCeng& layer : backLayers.layers) {
        bottom += layer.thickness;
        if (bottom < wallHeight + kEps) AddKeyPoint(profile, bottom);
    }
    // The wall foot becomes a key point only when the layers reach it. It may repeat the last
    // layer bottom; the merge in BuildKeyPoints removes the double.
    if (bottom > wallHeight - kEps) AddKeyPoint(profile, wallHeight);
    AddKeyPoint(profile, backLayers.waterDepth);
}

int CTuYaLiData::MergeKeyPoints(TYLProfile& profile) {
    int removed = 0;
    // Expects points sorted by depth. Each is compared with its neighbour in the list before the
    // pass, so a close chain collapses into its first point: 2.0000, 2.0008 and 2.0016 leave
    // 2.0000 alone. The loop ends with a pass that removes nothing.
    for (;;) {
        TYLProfile kept;
        for (std::size_t i = 0; i < profile.size(); ++i)
            if (i == 0 || std::fabs(profile[i].Depth - profile[i - 1].Depth) > kMergeGap) kept.push_back(profile[i]);
        const int pass = static_cast<int>(profile.size() - kept.size());
        profile = std::move(kept);
        if (pass == 0) return removed;
        removed += pass;
    }
}

void CTuYaLiData::BuildKeyPoints(TYLProfile& profile, int seismicCase) {
    profile.clear();
    // An empty profile is the answer for no backfill; it also guards the front() call below.
    if (backLayers.layers.empty()) return;
    AddLayerKeyPoints(profile);
    const CStdTuCeng& first = backLayers.layers.front();
    if (platformOn || (standAlone == 0 && platformDepth + platformThickness < first.thickness + first.BottomElev)) {
        AddKeyPoint(profile, platformDepth);
        // platformDepth is the underside of the plate, so this is its top face; a negative result
        // is dropped by AddKeyPoint.
        AddKeyPoint(profile, platformDepth - platformThickness);
    }
    if (platformOn) {
        double c = 0.0, b = 0.0;
        GetPlatformDepths(c, b, seismicCase);
        AddKeyPoint(profile, c);
        AddKeyPoint(profile, b);
    }
    // Merging looks only at neighbours, so the points must be sorted first.
    SortByDepth(profile);
    MergeKeyPoints(profile);
}

void CTuYaLiData::UpdateWallFriction(double depth, int upper) {
    bool zero = alwaysZeroFriction != 0;
    if (standAlone == 0) {
        const double top = platformDepth - platformThickness;
        // The plate top belongs to both zones and the side decides. With a depth of 3 and a
        // thickness of 0.5 the top is at 2.5: there the value just above (upper 1) counts as above
        // the plate, the value just below does not.
        zero = zero || depth < top - kEps || (std::fabs(depth - top) < kEps && upper == 1);
    }
    backLayers.noWallFriction = zero ? (standAlone ? 1 : zeroFrictionAboveCover) : 0;
}

// Returns the pressure before any cut at 0, so cohesion can make it negative: Rankine with Ka 1/3,
// a stress of 30 and c 10 gives 10 - 11.55 = -1.55. The Set functions do the cutting. The static
// Coulomb branch takes no cohesion.
double CTuYaLiData::ActivePressure(double z, double sigmaV, int upper, int seismicCase) {
    UpdateWallFriction(z, upper);
    if (seismicCase) {
        const float ka = static_cast<float>(backLayers.Get_Ka_DiZhen(z, wallAngle, upper, groundSlope));
        const float kac = static_cast<float>(backLayers.Get_Kac_DiZhen(z, wallAngle, upper, groundSlope));
        const double c = rankine ? backLayers.Get_C(z, upper) : 0.0;
        return static_cast<float>(ka * sigmaV - 2.0 * kac * c);
    }
    if (!rankine) return backLayers.Get_Ka_KuLun(z, wallAngle, upper, groundSlope) * sigmaV;
    const float c = static_cast<float>(backLayers.Get_C(z, upper));
    const double ka = backLayers.Get_Ka_LangKen(z, upper, 0.0);
    const float rootKa = static_cast<float>(std::sqrt(ka));
    return ka * sigmaV - 2.0 * rootKa * c;
}

// Cohesion adds to the passive pressure: Kp 3, c 10 and a stress of 20 give 34.64 + 60 = 94.64.
// The zero angles stand for a vertical face and level ground.
double CTuYaLiData::PassivePressure(double z, double sigmaV, int seismicCase, int upper) const {
    const double c = frontLayers.Get_C(z, upper);
    if (seismicCase)
        return 2.0 * c * frontLayers.Get_Kpc_DiZhen(z, 0.0, upper, 0.0) +
               frontLayers.Get_Kp_DiZhen(z, 0.0, upper, 0.0) * sigmaV;
    const double kp = frontLayers.Get_Kp_LangKen(z, upper, 0.0);
    return 2.0 * c * std::sqrt(kp) + kp * sigmaV;
}

// Fills only the side chosen by `upper`, so a complete point takes two calls. SumGamaH and Gama
// exist once per point and hold what the last call wrote.
void CTuYaLiData::SetActivePoint(gravitymodel::CTYLKeyPt& point, double sigmaV, int upper) {
    const std::size_t i = Side(upper);
    const double z = point.Depth;
    UpdateWallFriction(z, upper);
    point.SumGamaH = sigmaV;
    point.Gama = backLayers.Get_Gama(z, 1);
    if (!rankine) {
        const double ka = backLayers.Get_Ka_KuLun(z, wallAngle, upper, groundSlope);
        const double delta = backLayers.Get_Delta(z, upper);
        const float omega = static_cast<float>((delta + wallAngle) * earth::kDegToRad);
        point.k[i] = ka;
        point.e[i] = ka * sigmaV;
        point.eH[i] = ka * std::cos(omega) * sigmaV;
        point.eV[i] = ka * std::sin(omega) * sigmaV;
        point.kx[i] = ka * std::cos(omega);
        point.ky[i] = ka * std::sin(omega);
        return;
    }
    double e = ActivePressure(z, sigmaV, upper, 0);
    // Soil cannot pull on the wall, so a negative pressure is cut to 0 before the components are
    // formed.
    if (e < kEps) e = 0.0;
    point.k[i] = z < kEps ? 0.0 : backLayers.Get_Ka_LangKen(z, upper, 0.0);
    point.e[i] = e;
    // Rankine pressure is normal to the back: components with ω = α.
    const double omega = wallAngle * earth::kDegToRad;
    point.kx[i] = point.k[i] * std::cos(omega);
    point.ky[i] = point.k[i] * std::sin(omega);
    point.eH[i] = e * std::cos(omega);
    point.eV[i] = e * std::sin(omega);
}

void CTuYaLiData::SetSeismicActivePoint(gravitymodel::CTYLKeyPt& point, double sigmaV, int upper) {
    const std::size_t i = Side(upper);
    const double z = point.Depth;
    UpdateWallFriction(z, upper);
    const float ka = static_cast<float>(backLayers.Get_Ka_DiZhen(z, wallAngle, upper, groundSlope));
    const float kac = static_cast<float>(backLayers.Get_Kac_DiZhen(z, wallAngle, upper, groundSlope));
    float e = static_cast<float>(ActivePressure(z, sigmaV, upper, 1));
    // The cut applies to e alone; k and kc keep the coefficients as computed.
    if (e < kEps) e = 0.0f;
    point.k[i] = ka;
    point.kc[i] = kac;
    point.e[i] = e;
    point.SumGamaH = sigmaV;
    point.Gama = backLayers.Get_Gama(z, 1);
    if (rankine) return;
    const double omega = (backLayers.Get_Delta(z, upper) + wallAngle) * earth::kDegToRad;
    point.kx[i] = ka * std::cos(omega);
    point.ky[i] = ka * std::sin(omega);
    point.kcx[i] = kac * std::cos(omega);
    point.kcy[i] = kac * std::sin(omega);
    point.eH[i] = e * std::cos(omega);
    point.eV[i] = e * std::sin(omega);
}

void CTuYaLiData::SetPassivePoint(gravitymodel::CTYLKeyPt& point, double sigmaV, int seismicCase, int upper) const {
    const std::size_t i = Side(upper);
    const double z = point.Depth;
    double kp = 0.0;
    // kc is written only for the seismic case; otherwise it keeps what the point already held.
    if (seismicCase) {
        kp = frontLayers.Get_Kp_DiZhen(z, 0.0, upper, 0.0);
        point.kc[i] = frontLayers.Get_Kpc_DiZhen(z, 0.0, upper, 0.0);
    } else {
        kp = frontLayers.Get_Kp_LangKen(z, upper, 0.0);
    }
    double e = PassivePressure(z, sigmaV, seismicCase, upper);
    if (e < kEps) e = 0.0;
    point.k[i] = kp;
    point.e[i] = e;
    point.SumGamaH = sigmaV;
    point.Gama = frontLayers.Get_Gama(z, 1);
}
