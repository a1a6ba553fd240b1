// The earth-pressure run: every profile per phase, water level, load group
// and load (the backfill and passive profiles with a key point wherever
// their cut pressure turns); the hand-over to the host; the figure dispatch.

#include <calcframe/base_sgt.h>
#include <calcframe/text_overlap.h>

#include "earththrust/earth_host_seam.h"
#include "earththrust/tuyali_ji_suan.h"
#include "profile_points.h"

// Fills the pressure profiles of the result and passes them on. JiSuan links data and result, then
// ComputePhase goes through water levels, load groups and loads for each phase that has data. The
// backfill and passive builders fill their key points on both sides of each depth before adding
// points where the pressure changes sign, because the added points go through the same fill.
// JiSuan_AfterModify hands the filled profiles to the host seam, so it has to follow JiSuan.
// CreateJt turns a figure number into a role and draws that role.
int CTuYaLiToolJiSuan::BuildBackfillProfile(CTuYaLiData& d, TYLProfile& profile, int seismic) {
    d.BuildKeyPoints(profile, seismic);
    const auto fill = [&d, seismic](gravitymodel::CTYLKeyPt& point) {
        const double sigmaV = d.backLayers.Get_TuZhong(point.Depth);
        for (int upper : {1, 0}) {
            if (seismic == 1)
                d.SetSeismicActivePoint(point, sigmaV, upper);
            else
                d.SetActivePoint(point, sigmaV, upper);
        }
    };
    for (gravitymodel::CTYLKeyPt& point : profile) fill(point);
    earththrust::AddZeroCrossings(
        profile,
        [&d, seismic](double z, int upper) {
            return d.ActivePressure(z, d.backLayers.Get_TuZhong(z), upper, seismic == 1 ? 1 : 0);
        },
        fill);
    return 1;
}

int CTuYaLiToolJiSuan::BuildSurchargeProfileFor(CTuYaLiData& d, TYLProfile& profile, int seismic) {
    d.BuildSurchargeProfile(profile, seismic);
    return 1;
}

// Key points are a starting point and the running sum of the front layer thicknesses: layers 2 and
// 3 thick give points at 2 and 5. The profile is cleared first, so a repeated run does not append
// to old points.
int CTuYaLiToolJiSuan::BuildPassiveProfile(CTuYaLiData& d, TYLProfile& profile, int seismic) {
    profile.clear();
    double bottom = 0.0;
    gravitymodel::CTYLKeyPt point;
    profile.push_back(point);
    for (const CStdTuCeng& layer : d.frontLayers.layers) {
        bottom += layer.thickness;
        point.Depth = bottom;
        profile.push_back(point);
    }
    const auto fill = [&d, seismic](gravitymodel::CTYLKeyPt& p) {
        const double sigmaV = d.frontLayers.Get_TuZhong(p.Depth);
        d.SetPassivePoint(p, sigmaV, seismic, 1);
        d.SetPassivePoint(p, sigmaV, seismic, 0);
    };
    for (gravitymodel::CTYLKeyPt& p : profile) fill(p);
    earththrust::AddZeroCrossings(
        profile,
        [&d, seismic](double z, int upper) {
            return d.PassivePressure(z, d.frontLayers.Get_TuZhong(z), seismic, upper);
        },
        fill);
    return 1;
}

// Phase 1 is the use phase, with earthquake, platform, surcharge and passive pressure; phase 0 is
// construction and gets backfill and load profiles alone. PhaseData must not be null for the
// phase, which JiSuan tests before the call.
void CTuYaLiToolJiSuan::ComputePhase(int phase) {
    CTuYaLiData& d = *PhaseData(phase);
    CTuYaLiToolRes& res = *result;
    const bool use = phase == 1;
    int s = 0;
    // Phase 0 keeps s at 0 whatever the data says. The earthquake angles go into both layer lists
    // here, before any profile is built from them.
    if (use && d.seismic) {
        s = 1;
        d.backLayers.SetDiZhenJiao(d.seismicData.AngleAbove, d.seismicData.AngleBelow);
        d.frontLayers.SetDiZhenJiao(d.seismicData.AngleAbove, d.seismicData.AngleBelow);
    }
    // Construction and stand-alone runs use group 0 alone; the host decides the number of groups
    // in its own use phase.
    const int groups = use && d.standAlone == 0 && d.hostSeam ? d.hostSeam->HostLoadGroupCount(d) : 1;
    for (int k = 0; k < d.levelCount; ++k) {
        // Construction leaves out levels 0 and 3, so five levels give profiles for 1, 2 and 4.
        // Nothing is written to the skipped entries.
        if (!use && (k == 0 || k == 3)) continue;
        // The level is stored in the layer list itself, so it must be set before the profiles of
        // this pass are built; the list keeps the last computed level afterwards.
        d.backLayers.waterDepth = d.levelDepth[static_cast<std::size_t>(k)];
        TYLProfile& backfill = res.backfill[CTuYaLiToolRes::BackfillIndex(k, phase)];
        if (!d.backLayers.layers.empty()) BuildBackfillProfile(d, backfill, s);
        if (use) {
            // The platform is applied to the finished profile, after its zero crossings are in
            // place.
            if (d.platformOn) d.ApplyPlatform(backfill, 1, s);
            TYLProfile& surcharge = res.surcharge[static_cast<std::size_t>(k)];
            BuildSurchargeProfileFor(d, surcharge, d.seismic);
            if (d.platformOn) d.ApplyPlatform(surcharge, 0, d.seismic);
        }
        for (int g = 0; g < groups; ++g) {
            for (int m = 0; m < d.distributedCount[g]; ++m) {
                // Use results are indexed by group, level and load. Construction results need no
                // group index because groups is 1 in that phase.
                TYLProfile& p = use ? res.distributedUse[CTuYaLiToolRes::UseLoadIndex(g, k, m)]
                                    : res.distributedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)];
                d.BuildDistributedProfile(m, g, p, s);
                if (use && d.platformOn) d.ApplyPlatform(p, 0, s);
            }
            for (int m = 0; m < d.concentratedCount[g]; ++m) {
                TYLProfile& p = use ? res.concentratedUse[CTuYaLiToolRes::UseLoadIndex(g, k, m)]
                                    : res.concentratedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)];
                d.BuildConcentratedProfile(m, g, p, s);
                if (use && d.platformOn) d.ApplyPlatform(p, 0, s);
            }
        }
        if (use && !d.frontLayers.layers.empty()) {
            // A negative depth lies above the ground, so the front water is set far above it for
            // each level and does not follow levelDepth.
            d.frontLayers.waterDepth = -10000.0;
            BuildPassiveProfile(d, res.passive[static_cast<std::size_t>(k)], d.seismic);
        }
    }
}

// Fills in pointers that are still null and leaves those already set. A base pointer of another
// type casts to null, so callers must test data and result afterwards.
void CTuYaLiToolJiSuan::AdoptWiring() {
    if (!data) data = dynamic_cast<CTuYaLiData*>(m_pData);
    if (!result) result = dynamic_cast<CTuYaLiToolRes*>(m_pResult);
    if (result && !result->data) result->data = data;
}

int CTuYaLiToolJiSuan::JiSuan() {
    AdoptWiring();
    if (!result) return 1;
    for (int phase : {0, 1})
        if (PhaseData(phase)) ComputePhase(phase);
    return 1;
}

int CTuYaLiToolJiSuan::JiSuan_AfterModify() {
    AdoptWiring();
    if (!data || !result || data->standAlone || !data->hostSeam) return 1;
    // An empty use-phase backfill profile at level 0 means there is nothing computed to hand over,
    // so the host's section is left as it was.
    if (result->backfill[CTuYaLiToolRes::BackfillIndex(0, 1)].empty()) return 1;
    CTuYaLiHostSeam& seam = *data->hostSeam;
    if (data->seismic) {
        seam.WriteBackSeismic(data->hostProject, data->hostScheme, *data, *result);
    } else {
        seam.WriteBackUse(data->hostProject, data->hostScheme, *data, *result);
        if (buildData) seam.WriteBackConstruction(data->hostProject, data->hostScheme, *buildData, *result);
    }
    return 1;
}

void CTuYaLiToolJiSuan::DrawInputSketch(CBase_SGT* canvas, int group) {
    canvas->Push_ENV();
    canvas->SetCurStyle("HZ");
    canvas->SetCurColor(0);
    data->DrawSketch(canvas, group, 0.0, 0.0, 1000.0);
    canvas->Pop_ENV();
}

// The role holds kind, phase and group, in that order. The numbers must follow the tab order set
// by the descriptors: with two groups, 0 and 1 belong to the first, 2 and 3 to the second, and 4
// is construction. Without data the empty role is returned, which keeps DrawInputSketch from
// dereferencing null.
CTuYaLiToolJiSuan::FigureRole CTuYaLiToolJiSuan::GetFigureRole(int figure) const {
    using R = FigureRole;
    if (!data) return {};
    if (figure == 0) return {R::kInputSketch, 1, 0};
    if (figure == 1) return {R::kResult, 1, 0};
    if (data->standAlone || !data->hostSeam) return {};
    if (data->hostSeam->HostLoadGroupCount(*data) == 2) {
        if (figure == 2) return {R::kInputSketch, 1, 1};
        if (figure == 3) return {R::kResult, 1, 1};
        return {R::kResult, 0, 0};
    }
    // With one group the construction figure is number 2, and it exists only when buildData was
    // supplied; the seismic host run supplies none.
    if (figure == 2 && buildData) return {R::kResult, 0, 0};
    return {};
}

int CTuYaLiToolJiSuan::CreateJt(int figure, CBase_SGT* canvas, CChang*) {
    AdoptWiring();
    if (!canvas) return 1;
    const FigureRole role = GetFigureRole(figure);
    if (role.kind == FigureRole::kInputSketch) DrawInputSketch(canvas, role.group);
    if (role.kind == FigureRole::kResult) DrawResultSketch(canvas, role.phase, role.group);
    // Runs last, once the labels of the figure are on the canvas.
    calcframe::SeparateLabels(*canvas);
    return 1;
}
