// Composite beams: the precast section (stage 1), the precast section with
// its first layer (stage 2, two-layer beams) and the final section (stage
// 0) designed with the ordinary beam routines, a permanent pass 0 and a
// full-load pass 1 each, without torsion, and superposed over the load
// histories (composite_stages.h). A minimum pass per stage (calculation step
// 0) gives the construction minimum of each stage.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/typed_format.h>
#include <materials/material_props.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <winport/format.h>

#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"
#include "composite_stages.h"

namespace {

// Indices of the eight outputs of a stage calculation.
enum BeamOutput {
    kOutBottom = 0,     // bottom As
    kOutTop,            // top As
    kOutStirrups,       // Asv/s, mm²/m
    kOutTopFlangeBars,  // half the upper flange's torsion bars
    kOutTopFlangeStirrups,
    kOutBottomFlangeBars,
    kOutBottomFlangeStirrups,
    kOutSideBars,  // the web's share of the torsion bars
    kOutCount
};

// The side bars of a web whose clear height exceeds 300 mm.
float WebSideBars(double torsionBars, double webHeight, double b, double h) {
    // The web receives the share h/(b + h) of the torsion bars: 600 mm² in a 300 by 600 section
    // gives 600·600/900 = 400 mm². A clear height of exactly 300 gives none.
    return webHeight > 300 ? static_cast<float>(torsionBars * h / (b + h)) : 0.0f;
}

// Section code of the precast I family by shape: I, T and the inverted L
// the wharf sections set; −1 for a precast shape that is not calculated.
int PrecastFlangedCode(int shape) {
    switch (shape) {
        case 1: return 1;
        case 2: return 2;
        case 7: return 5;
        default: return -1;
    }
}

}  // namespace

// Runs the precast rectangle. bMinPJ is forced on for the run so that the result holds areas from
// before and after the construction rule; the caller's own setting then selects which of the two
// is handed back, and is restored at the end.
int CLiangJMJiSuan::CallBeam_YZ(int beamType, int jmType, int& failed, float& out0, float& out1, float& out2,
                                float& out3, float& out4, float& out5, float& out6, float& out7,
                                CLiangJMResult& result) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    const int kept = m_Beam.bMinPJ;
    m_Beam.bMinPJ = 1;
    const int code = CalBeamJS(failed, beamType, jmType, result);
    // In the other calculation steps only the return code counts, and the outputs keep what the
    // caller put in them.
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        // After the construction rule when it was on, before it when off.
        out0 = static_cast<float>(kept ? BottomArea(result) : BottomCalcAs(result));
        out1 = static_cast<float>(kept ? TopArea(result) : TopCalcAs(result));
        out2 = static_cast<float>(kept ? ShearStirrups(result) : CalcStirrups(result));
        const bool slab = d.m_nKind == 2 || d.m_nKind == 3;
        out7 = slab ? 0.0f
                    : WebSideBars(WebTorsionBars(result), d.m_fh - d.m_dAs[1] - d.m_dAs[0], d.m_fb, d.m_fh);
        out3 = out4 = out5 = out6 = 0;
        // A rectangle has no flanges, so values that an earlier run may have left in the shared
        // result are wiped.
        TopFlangeTorsionBars(result) = BottomFlangeTorsionBars(result) = 0;
        SideAs(result, 0) = d.m_dAs[0];
        SideAs(result, 1) = d.m_dAs[1];
        Bending(Stage(result, 1)) = m_Beam.varWan;
        Shear(Stage(result, 1)) = m_Beam.varJianNiu;
    }
    m_Beam.bMinPJ = kept;
    return code;
}

// Works as CallBeam_YZ does, but on the flanged precast section, with the web height supplied by
// CalBeamIJS. The two unnamed outputs, the flange stirrups, are never written, so the caller must
// start them at zero.
int CLiangJMJiSuan::CallBeamI_YZ(int beamType, int jmType, int& failed, float& out0, float& out1, float& out2,
                                 float& out3, float&, float& out5, float&, float& out7, CLiangJMResult& result) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    const int kept = m_BeamI.bMinPJ;
    m_BeamI.bMinPJ = 1;
    float webHeight = 0;
    const int code = CalBeamIJS(failed, webHeight, beamType, jmType, result);
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        out0 = static_cast<float>(kept ? BottomArea(result) : BottomCalcAs(result));
        out1 = static_cast<float>(kept ? TopArea(result) : TopCalcAs(result));
        out2 = static_cast<float>(kept ? ShearStirrups(result) : CalcStirrups(result));
        const bool slab = d.m_nKind == 2 || d.m_nKind == 3;
        out7 = slab ? 0.0f : WebSideBars(WebTorsionBars(result), webHeight, d.m_fb, d.m_fh);
        out3 = TopFlangeTorsionBars(result) / 2;
        out5 = BottomFlangeTorsionBars(result) / 2;
        SideAs(result, 0) = d.m_dAs[0];
        SideAs(result, 1) = d.m_dAs[1];
        Bending(Stage(result, 1)) = m_BeamI.varWan;
        Shear(Stage(result, 1)) = m_BeamI.varJianNiu;
    }
    m_BeamI.bMinPJ = kept;
    return code;
}

// Turns the precast part and its layers into the web, flange and ledge sizes that CalBeamHLJS
// expects, then runs it. The second layer counts only in the final stage of a two-layer beam.
int CLiangJMJiSuan::CallBeamHL_DH(int stage, int beamType, int jmType, int& failed, float& out0, float& out1,
                                  float& out2, float& out3, float&, float& out5, float&, float&,
                                  CLiangJMResult& result) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    const bool finalOfTwo = stage == 0 && IsTwoLayer();
    const float b = d.m_fb, h = d.m_fh;
    const float layerB = static_cast<float>(d.m_dLayerB[0]), layerH = static_cast<float>(d.m_dLayerH[0]);
    const float secondB = static_cast<float>(d.m_dLayerB[1]), secondH = static_cast<float>(d.m_dLayerH[1]);
    const bool firstLayer = layerB > 0 && layerH > 0;
    // With h = 500, a first layer of 100 and a second of 80, stage 2 works with 600 and the final
    // stage with 680.
    const float H = h + layerH + (finalOfTwo ? secondH : 0.0f);
    const float ledgeB = firstLayer ? layerB : (jmType == 0 ? b : d.m_fbf1);
    const float ledgeH = layerH + (finalOfTwo ? secondH : 0.0f);
    // Half of the haunch height is added to the flange thickness, so 120 with a haunch of 60
    // becomes 150.
    float bw = b, bottomB = b, bottomH = 0, topB = d.m_fbf1, topH = d.m_fhf1 + d.m_fdh1 / 2;
    if (jmType == 0) {
        bw = firstLayer ? std::min(b, layerB) : b;
        if (finalOfTwo && secondB > 0 && secondH > 0 && bw < secondB) bw = secondB;
        // The precast rectangle is the web under a ledge as wide as the
        // layer; a wider precast part is a bottom flange under a web as wide
        // as the layer (its height 0).
        if (b <= layerB) {
            bottomB = b, bottomH = 0;
            topB = b, topH = 0;
        } else {
            bottomB = b, bottomH = h;
            topB = layerB, topH = 0;
        }
    } else if (jmType == 1) {
        bottomB = d.m_fbf, bottomH = d.m_fhf + d.m_fdh / 2;
    }
    const bool bottomTension = d.m_fM > m_fTenLimit;
    // as belongs to the tension side and as1 to the compression side, so the bottom and top
    // distances trade places when the moment changes sign.
    const float as = static_cast<float>(bottomTension ? d.m_dAs[0] : d.m_dAs[1]);
    const float as1 = static_cast<float>(bottomTension ? d.m_dAs[1] : d.m_dAs[0]);

    const int kept = m_BeamHL.bMinPJ;
    m_BeamHL.bMinPJ = 1;
    const int code = CalBeamHLJS(failed, stage, bw, H, bottomB, bottomH, topB, topH, ledgeB, ledgeH, as, as1,
                                 beamType, jmType, result);
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        Bending(Stage(result, stage)) = m_BeamHL.varWan;
        Shear(Stage(result, stage)) = m_BeamHL.varJianNiu;
    }
    // Unlike the two precast routines, this one hands areas back in step 0 alone; step 2 stores
    // just the bending and shear variables.
    if (m_nCalStep == 0) {
        out0 = static_cast<float>(kept ? BottomArea(result) : BottomCalcAs(result));
        out1 = static_cast<float>(kept ? LedgerTopArea(result) : TopCalcAs(result));
        out2 = static_cast<float>(kept ? ShearStirrups(result) : CalcStirrups(result));
        out3 = TopFlangeTorsionBars(result) / 2;
        out5 = BottomFlangeTorsionBars(result) / 2;
        SideAs(result, 2) = d.m_dAs[1];
        SideAs(result, 0) = d.m_dAs[0];
    }
    m_BeamHL.bMinPJ = kept;
    return code;
}

// Sets the concrete and bar materials of one stage, passes on the construction switch and calls
// the matching routine. It overwrites the first concrete grade and the bMinPJ flags, so the caller
// has to save and restore them.
int CLiangJMJiSuan::CompositeBeamStage(int stage, int jmType, int construction, const int (&grade)[3], int& failed,
                                       float (&out)[8], CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    const bool bottomTension = d.m_fM > m_fTenLimit;
    if (stage == 1) {
        d.m_nConGrades[0] = grade[0];
        composite::StageMaterials(*this, d, 0, bottomTension ? 0 : 1, bottomTension ? 1 : 0);
        if (d.m_nShape == 0) {
            m_Beam.bMinPJ = construction;
            return CallBeam_YZ(BEAM_ORDINARY, jmType, failed, out[0], out[1], out[2], out[3], out[4], out[5],
                               out[6], out[7], result);
        }
        const int flangedCode = PrecastFlangedCode(d.m_nShape);
        // A shape that is not calculated returns 1 with the outputs untouched, and so adds nothing
        // to the superposition.
        if (flangedCode < 0) return 1;
        m_BeamI.bMinPJ = construction;
        return CallBeamI_YZ(BEAM_ORDINARY, flangedCode, failed, out[0], out[1], out[2], out[3], out[4], out[5],
                            out[6], out[7], result);
    }
    // The weakest concrete present: the layer's on equal grades, in the
    // final stage of a two-layer beam the second layer's when lower still.
    int part = grade[0] >= grade[1] ? 1 : 0;
    // Grades 40, 30 and 25 give part 1 in stage 2 and part 2 in the final stage.
    if (stage == 0 && IsTwoLayer() && grade[2] < grade[part]) part = 2;
    d.m_nConGrades[0] = grade[part];
    // Bar material 0 is the bottom; the top index follows the uppermost part present, and the
    // tension side is passed first.
    const int topSide = stage == 0 ? StageCount() : 2;
    composite::StageMaterials(*this, d, part, bottomTension ? 0 : topSide, bottomTension ? topSide : 0);
    m_BeamHL.bMinPJ = m_BeamI.bMinPJ = construction;
    return CallBeamHL_DH(stage, BEAM_COMPOSITE, jmType, failed, out[0], out[1], out[2], out[3], out[4], out[5],
                         out[6], out[7], result);
}

// Runs the stages one after another on the shared data object, collects their areas by stage and
// load pass, superposes them and then applies the construction minimum. Moments, shear, grade, bar
// distances and flags are changed on the way and restored before the return. Prestressed beams in
// steps above 2 are sent to the capacity calculation instead.
int CLiangJMJiSuan::CalCompositeBeam(int beamType, int jmType, CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    if (d.m_bYYL && m_nCalStep > 2) return CalCompositeBeamYYL(beamType, jmType, result);
    using namespace beamres;
    using composite::Superposed;
    const bool design = m_nCalStep == 0 || m_nCalStep == 2;
    const bool layer = composite::HasLayer(d);
    // Array row 0 is the final stage, 1 the precast section and 2 the middle stage, so the row
    // number is not the order of construction.
    const int E = beamType == BEAM_COMPOSITE && IsTwoLayer() ? 3 : 2;
    const bool tendons = d.m_bYYL && d.m_pYYLData;
    const double keptVsb = m_dVsb;
    const int keptFlags[3] = {m_Beam.bMinPJ, m_BeamI.bMinPJ, m_BeamHL.bMinPJ};
    int& placementRef = TendonPlacement(*Result());
    const int placement = placementRef;
    const float keptM = d.m_fM, keptV = d.m_fV, keptT = d.m_fT;
    const int keptGrade = d.m_nConGrades[0];
    const int grades[3] = {d.Get_CGrade(0), d.Get_CGrade(1), d.Get_CGrade(2)};
    // Each row holds the permanent moment and then the full one. The final stage carries only
    // second-stage moments; those of the first stage stay with the precast rows.
    const double M[3][2] = {{d.m_dM2G, d.m_dM2G + d.m_dM2Q},
                            {d.m_dM1G[0], d.m_dM1G[0] + d.m_dM1Q[0]},
                            {d.m_dM1G[1], d.m_dM1G[1] + d.m_dM1Q[1]}};
    // The final full-load shear already contains the first-stage permanent shear, while the
    // precast permanent pass is entered as 0. With V1G = 40, V1Q = 20, V2G = 30 and V2Q = 50 the
    // final row is 30 and 120 and the precast row 0 and 60.
    const double V[3][2] = {{d.m_dV2G, d.m_dV1G[0] + d.m_dV2G + d.m_dV2Q},
                            {0, d.m_dV1G[0] + d.m_dV1Q[0]},
                            {d.m_dV1G[1], d.m_dV1G[1] + d.m_dV1Q[1]}};
    // Zero filling matters: a stage or output that is not calculated must add nothing when the
    // rows are superposed.
    float minimum[3][2][kOutCount] = {};
    float strength[3][2][kOutCount] = {};
    Superposed apTop, apBottom;
    apTop.stages = apBottom.stages = E;
    // 1 stands for a pass that is not run, such as the middle stage of a one-layer beam or the
    // permanent pass outside design.
    int codes[3][2] = {{1, 1}, {1, 1}, {1, 1}};
    int failed = 0, failMark = 0;

    for (int s = 0; s < E; ++s) {
        // Top tendons of the precast part do not act under a layer.
        if (s != 1) {
            // Placement 0 is top tendons, 1 bottom and 2 both. Outside stage 1 a 0 becomes -1 and
            // a 2 becomes 1; the real value is put back at the end of the round.
            if (placement == 0) placementRef = -1;
            if (placement == 2) placementRef = 1;
        }
        const double keptAs[4] = {d.m_dAs[0], d.m_dAs[1], d.m_dAs[2], d.m_dAs[3]};
        // The stage routines read the top bar distance from entry 1, so the distance of this
        // stage's top layer is moved there. In a two-layer beam the final stage uses entry 3, the
        // precast section entry 1 and the middle stage entry 2.
        d.m_dAs[1] = d.m_dAs[s == 0 ? E : s];
        if (m_nCalStep == 0) {
            // The minimum pass runs without shear, torsion or bent-up bars, so that load does not
            // govern the areas it returns.
            m_bMinPass = 1;
            d.m_fV = 0;
            d.m_fT = 0;
            m_dVsb = 0;
            for (int l = 0; l < 2; ++l) {
                // Only the sign of the real moment is kept, as a token value that tells the stage
                // which side is in tension.
                d.m_fM = M[s][l] >= 0 ? 0.0f : -0.00011f;
                CompositeBeamStage(s, jmType, 1, grades, failed, minimum[s][l], result);
            }
            // The ratio is read back from the stage's stored variables, so this has to happen
            // before the strength passes overwrite them. It comes from the full-load minimum pass,
            // the last one run.
            const double rho = winport::Atof(Bending(Stage(result, s))[beamkeys::kRouMinYa]);
            m_dRhoMinC[s] = std::max(m_dRhoMinC[s], rho);
        }
        m_bMinPass = 0;
        // A check needs the full load only; design also needs the permanent pass for the
        // superposition.
        for (int l = design ? 0 : 1; l < 2; ++l) {
            d.m_fM = static_cast<float>(M[s][l]);
            d.m_fV = static_cast<float>(V[s][l]);
            d.m_fT = 0;
            // Bent-up bars contribute to shear in the final stage alone.
            m_dVsb = s == 0 ? keptVsb : 0;
            codes[s][l] = CompositeBeamStage(s, jmType, 0, grades, failed, strength[s][l], result);
            if (!design) continue;
            if (s == 0) FinalStageTopAs(result) = SideAs(result, 2);
            if (tendons) {
                // The adjusted placement is tested here, so top tendon areas are collected from
                // the precast stage only and the other rows stay zero.
                if (placementRef == 0 || placementRef == 2) apTop.x[s][l] = TendonArea(result, 1);
                if (placementRef == 1 || placementRef == 2) apBottom.x[s][l] = TendonArea(result, 0);
            }
        }
        if (design && failed) failMark = 1;
        // The distances must be back in place before the next round, which picks its own top entry
        // from them.
        for (int k = 0; k < 4; ++k) d.m_dAs[k] = keptAs[k];
        placementRef = placement;
    }
    d.m_fM = keptM;
    d.m_fV = keptV;
    d.m_fT = keptT;
    d.m_nConGrades[0] = keptGrade;
    int code = composite::WorstCode(
        {codes[0][0], codes[0][1], codes[1][0], codes[1][1], codes[2][0], codes[2][1]});

    if (design) {
        Superposed q[kOutCount], least[kOutCount];
        for (int k = 0; k < kOutCount; ++k) {
            q[k].stages = least[k].stages = E;
            for (int s = 0; s < E; ++s)
                for (int l = 0; l < 2; ++l) {
                    q[k].x[s][l] = strength[s][l][k];
                    least[k].x[s][l] = minimum[s][l][k];
                }
        }
        const Superposed& b = q[kOutBottom];
        const Superposed& t = q[kOutTop];
        const Superposed& v = q[kOutStirrups];
        CBeamSectionResult& precast = Stage(result, 1);
        CBeamSectionResult& final = Stage(result, 0);
        StageBottomAs(precast) = b.P();
        StageTopAs(precast) = t.P();
        StageStirrups(precast) = v.P();
        StageBottomAs(final) = b.F();
        StageStirrups(final) = v.F();
        // With a layer, the final top bars lie in that layer and were not there while the precast
        // part worked alone, so the final full-load pass stands by itself. Without one, the same
        // bars serve every stage and are superposed.
        StageTopAs(final) = layer ? t.x[0][1] : t.F();
        if (E == 3) {
            CBeamSectionResult& middle = Stage(result, 2);
            StageBottomAs(middle) = b.C();
            StageStirrups(middle) = v.C();
            StageTopAs(middle) = layer ? t.x[2][1] : t.C();
        }
        BottomTotal(result) = b.S();
        double stirrups = v.S();
        double sideBars = q[kOutSideBars].S();
        // The order is top flange bars, bottom flange bars, top flange stirrups, bottom flange
        // stirrups; the minimum step and the result fields below rely on it. Under a layer the top
        // flange values come from the precast superposition.
        double flanges[4] = {layer ? q[kOutTopFlangeBars].P() : q[kOutTopFlangeBars].S(),
                             q[kOutBottomFlangeBars].S(),
                             layer ? q[kOutTopFlangeStirrups].P() : q[kOutTopFlangeStirrups].S(),
                             q[kOutBottomFlangeStirrups].S()};
        if (layer) {
            // Side 1 is the precast top, 2 the first layer and 3 the second. In a one-layer beam
            // side 2 therefore takes the final stage, in a two-layer beam the middle stage.
            SideTotal(result, 1) = t.P();
            SideTotal(result, 2) = E == 3 ? t.x[2][1] : t.x[0][1];
            if (E == 3) SideTotal(result, 3) = t.x[0][1];
        } else {
            // Every top bar sits in the precast top.
            for (int side = 1; side <= E; ++side) SideTotal(result, side) = t.S();
        }
        // These totals are copied before the construction minimum is applied, so they hold the
        // strength requirement alone.
        m_dDocTotals[0] = BottomTotal(result);
        m_dDocTotals[2] = stirrups;
        m_dDocTotals[3] = flanges[0];
        m_dDocTotals[4] = flanges[1];
        m_dDocTotals[5] = flanges[2];
        m_dDocTotals[6] = flanges[3];

        // The placement as given decides here, not the value adjusted inside the stage loop.
        const bool topTendons = tendons && (placement == 0 || placement == 2);
        const bool bottomTendons = tendons && (placement == 1 || placement == 2);
        if (topTendons) {
            StageTopAp(precast) = apTop.P();
            StageTopAp(final) = layer ? 0.0 : apTop.x[0][1];
            if (E == 3) StageTopAp(Stage(result, 2)) = layer ? 0.0 : apTop.x[2][1];
            TendonTotal(result, 1) = layer ? apTop.P() : apTop.S();
        }
        if (bottomTendons) {
            StageBottomAp(precast) = apBottom.P();
            StageBottomAp(final) = apBottom.F();
            if (E == 3) StageBottomAp(Stage(result, 2)) = apBottom.C();
            TendonTotal(result, 0) = apBottom.S();
            m_dDocTotals[1] = apBottom.S();
        }

        if (m_bGouZao) {
            auto raise = [](double& value, double floor) { value = std::max(value, floor); };
            // Each top layer takes its floor from the stage in which it is the uppermost one: the
            // middle stage for the first of two layers, the final stage for the last.
            if (E == 3) {
                raise(SideTotal(result, 2), Larger(least[kOutTop], 2));
                raise(SideTotal(result, 3), Larger(least[kOutTop], 0));
            } else {
                raise(SideTotal(result, 2), Larger(least[kOutTop], 0));
            }
            // The minimum for ordinary bars is not imposed on a face that has tendons; the bottom
            // follows the same rule below.
            if (!topTendons) {
                raise(SideTotal(result, 1), Larger(least[kOutTop], 1));
                if (!layer) {
                    // Without a layer all sides describe the same bars, so the largest is found
                    // first and then given to each: 900, 1100 and 1000 all become 1100.
                    for (int side = 2; side <= E; ++side) raise(SideTotal(result, 1), SideTotal(result, side));
                    for (int side = 2; side <= E; ++side) SideTotal(result, side) = SideTotal(result, 1);
                }
            }
            if (!bottomTendons) raise(BottomTotal(result), Larger(least[kOutBottom], 0));
            raise(stirrups, Larger(least[kOutStirrups], 0));
            raise(sideBars, Larger(least[kOutSideBars], 0));
            // The top flange belongs to the precast part, so its floor comes from stage 1, while
            // the bottom flange and web use the final stage.
            raise(flanges[0], Larger(least[kOutTopFlangeBars], 1));
            raise(flanges[2], Larger(least[kOutTopFlangeStirrups], 1));
            raise(flanges[1], Larger(least[kOutBottomFlangeBars], 0));
            raise(flanges[3], Larger(least[kOutBottomFlangeStirrups], 0));
        }
        // Stored after the minimum is applied and before SetCompositeFaceKey, which reads the
        // stirrup total back from the result.
        TotalStirrups(result) = static_cast<float>(stirrups);
        SideBars(result) = static_cast<float>(sideBars);
        TopFlangeBars(result) = static_cast<float>(flanges[0]);
        BottomFlangeBars(result) = static_cast<float>(flanges[1]);
        TopFlangeStirrups(result) = static_cast<float>(flanges[2]);
        BottomFlangeStirrups(result) = static_cast<float>(flanges[3]);

        CVarStore& totals = BendingTotals(result);
        const char* topKeys[] = {beamkeys::kTopAsZong1, beamkeys::kTopAsZong2, beamkeys::kTopAsZong3};
        for (int side = 1; side <= E; ++side)
            totals.SetVar(topKeys[side - 1], "上配筋mm^2~", "As=%.0fmm^2~", SideTotal(result, side));
        totals.SetVar(beamkeys::kAsXiaZong, "下配筋mm^2~", "As=%.0fmm^2~", BottomTotal(result));
        if (topTendons) totals.SetVar(beamkeys::kTopApZong, "上配筋mm^2~", "A`p~=%.0fmm^2~", TendonTotal(result, 1));
        if (bottomTendons)
            totals.SetVar(beamkeys::kBotApZong, "下配筋mm^2~", "A`p~=%.0fmm^2~", TendonTotal(result, 0));

        if (beamType == BEAM_COMPOSITE) SetCompositeFaceKey(result, keptVsb);
        CVarStore& shear = ShearTotals(result);
        shear.SetVar(beamkeys::kJNAsYaoZong, "腹板腰筋配筋mm^2~", "As1=%.0fmm^2~", SideBars(result));
        shear.SetVar(beamkeys::kJNAvZong, "腹板箍筋配筋mm^2~", "Av=%.0fmm^2~/m", TotalStirrups(result));
        shear.SetVar(beamkeys::kJNAsShangYiYuanNeiZong, "上翼缘内侧配筋mm^2~", "As1=%.0fmm^2~",
                     TopFlangeBars(result));
        shear.SetVar(beamkeys::kJNAsXiaYiYuanNeiZong, "下翼缘内侧配筋mm^2~", "As1=%.0fmm^2~",
                     BottomFlangeBars(result));
        shear.SetVar(beamkeys::kJNAvShangYiYuanZong, "上翼缘箍筋配筋mm^2~", "As1=%.0fmm^2~",
                     TopFlangeStirrups(result));
        shear.SetVar(beamkeys::kJNAvXiaYiYuanZong, "下翼缘箍筋配筋mm^2~", "As1=%.0fmm^2~",
                     BottomFlangeStirrups(result));
    }
    // A failed design pass overrides whatever code the stages returned.
    if (failMark) code = -10;
    m_Beam.bMinPJ = keptFlags[0];
    m_BeamI.bMinPJ = keptFlags[1];
    m_BeamHL.bMinPJ = keptFlags[2];
    m_dVsb = keptVsb;
    return code;
}

// Writes the shear that the designed stirrups can carry: by the joint-face formula when there is a
// layer, otherwise by that for an undivided section. The text shown is built beside the value, so
// the two have to be changed together.
void CLiangJMJiSuan::SetCompositeFaceKey(CLiangJMResult& result, double vsb) {
    const CLiangJMData& d = *Data();
    const int E = StageCount();
    // The weakest concrete of the parts present (the first on a tie).
    int part = 0;
    for (int p = 1; p < E; ++p)
        if (d.Get_CGrade(p) < d.Get_CGrade(part)) part = p;
    Con_Prop con;
    d.Get_ConProp(part, con);
    Rein_Prop stirrup;
    d.Get_GJProp(stirrup);
    // The top bars of the final stage: the second layer's in a two-layer
    // beam, as in the stage's own calculation.
    const double topAs = d.m_dAs[E == 3 ? 3 : 2];
    // The effective depth is the full height less the tension bar distance: 500 + 100 + 80 with 60
    // gives 620.
    double h0 = d.m_fh + d.m_dLayerH[0] - (IsBotTen(0) ? d.m_dAs[0] : topAs);
    if (E == 3) h0 += d.m_dLayerH[1];
    const double asv = beamres::TotalStirrups(result);
    CVarStore& shear = beamres::ShearTotals(result);
    if (composite::HasLayer(d)) {
        // The face is as wide as the narrowest part in contact; a layer whose width is practically
        // zero is absent and must not reduce it.
        double bi = d.m_fb;
        if (d.m_dLayerB[0] > 0.0001) bi = std::min(bi, d.m_dLayerB[0]);
        if (E == 3 && d.m_dLayerB[1] > 0.0001) bi = std::min(bi, d.m_dLayerB[1]);
        const double fyv = std::min<double>(stirrup.fy, 360.0);
        // Stirrups are in mm² per metre, hence the division by 1000. With ft = 1.43, bi = 300, fyv
        // = 300, asv = 800, h0 = 600 and no bent-up bars, (514.8 + 204)·600/1.1 is about 392000 N,
        // shown as 392 kN.
        const double vu = ((1.2 * con.ft * bi + 0.85 * fyv * asv / 1000) * h0 + vsb) / 1.1;
        const std::string bentUp =
            d.m_bAsb ? calcframe::FormatTyped("+%.2ff`y~A`sb~sinα`s~", d.m_Asb.m_dFactor) : std::string();
        shear.SetVar(beamkeys::kJNDieHJieMian, "叠合截面抗剪",
                     "叠合截面可承受的剪力：V=(1/γ`d~)[1.2f`t~bh`0~+0.85f`yv~(A`sv~/s)h`0~%s]=%.2fkN ", bentUp,
                     vu / 1000);
        return;
    }
    const double betah = PJ_BEAM_GangGong2011::Get_Betah(static_cast<float>(h0));
    double np0 = 0;
    // The prestress term needs the tendon calculation object as well as the flag; without either,
    // np0 stays 0 and its text is left out. An np0 of 400000 N adds 20000/1.1, about 18 kN.
    const bool prestress = d.m_bYYL && m_pYYLCalc;
    if (prestress) {
        const CBeamYYLCalc& calc = *m_pYYLCalc;
        double sigmalI[2];
        for (int g = 0; g < 2; ++g) sigmalI[g] = calc.m_dSigmal1[g] + calc.m_dSigmal3[g] + calc.m_dSigmal4[0][g];
        np0 = calc.GetNp0(0, sigmalI, 1);
    }
    const double vu = ((0.7 * betah * con.ft * d.m_fb + stirrup.fy * asv / 1000) * h0 + vsb + 0.05 * np0) / 1.1;
    shear.SetVar(beamkeys::kJNDieHJieMian, "截面抗剪",
                 "截面可承受的剪力：V=(1/γ`d~)[0.7β`h~f`t~bh`0~+f`yv~(A`sv~/s)h`0~%s%s]=%.2fkN ",
                 std::string(prestress ? "+0.05N`p0~" : ""), std::string(d.m_bAsb ? "+0.8f`y~A`sb~sinα`s~" : ""),
                 vu / 1000);
}

// Checks a prestressed composite beam twice, first as the composite section and then as the
// precast part under first-stage load, and returns the worse code. Both runs write to the same out
// array, which is not read; only the codes and the stored results matter.
int CLiangJMJiSuan::CalCompositeBeamYYL(int beamType, int jmType, CLiangJMResult& result) {
    using namespace beamres;
    CLiangJMData& d = *Data();
    for (int i = 0; i < 3; ++i) CapacityCode(result, i) = 1;
    const float keptM = d.m_fM, keptT = d.m_fT;
    const int keptGrade = d.m_nConGrades[0];
    const double keptTop = d.m_dAs[1];
    const int grades[3] = {d.Get_CGrade(0), d.Get_CGrade(1), d.Get_CGrade(2)};
    int failed = 0;
    float out[kOutCount] = {};

    // The composite section: the full moment where the bottom is in
    // tension, the second-stage moment alone where the top is.
    const double second = d.m_dM2G + d.m_dM2Q;
    // With M1G = 100, a second-stage moment of 50 gives 150, whereas -80 is used alone as -80.
    d.m_fM = static_cast<float>(second >= 0 ? d.m_dM1G[0] + second : second);
    d.m_fT = 0;
    const int part = grades[0] >= grades[1] ? 1 : 0;
    d.m_nConGrades[0] = grades[part];
    // The composite section has its top bars in the layer, so their distance replaces the precast
    // one until the second check puts it back.
    d.m_dAs[1] = d.m_dAs[2];
    bool bottomTension = d.m_fM > m_fTenLimit;
    composite::StageMaterials(*this, d, part, bottomTension ? 0 : 2, bottomTension ? 2 : 0);
    const int codeComposite = CallBeamHL_DH(0, beamType, jmType, failed, out[0], out[1], out[2], out[3], out[4],
                                            out[5], out[6], out[7], result);
    CapacityCode(result, 0) = codeComposite;

    d.m_fM = static_cast<float>(d.m_dM1G[0] + d.m_dM1Q[0]);
    d.m_nConGrades[0] = grades[0];
    d.m_dAs[1] = keptTop;
    bottomTension = d.m_fM > m_fTenLimit;
    composite::StageMaterials(*this, d, 0, bottomTension ? 0 : 1, bottomTension ? 1 : 0);
    // Stays 1 when the precast shape is not calculated, which leaves the verdict to the composite
    // section.
    int codePrecast = 1;
    if (d.m_nShape == 0) {
        codePrecast = CallBeam_YZ(beamType, jmType, failed, out[0], out[1], out[2], out[3], out[4], out[5],
                                  out[6], out[7], result);
    } else if (PrecastFlangedCode(d.m_nShape) >= 0) {
        codePrecast = CallBeamI_YZ(beamType, PrecastFlangedCode(d.m_nShape), failed, out[0], out[1], out[2],
                                   out[3], out[4], out[5], out[6], out[7], result);
    }
    CapacityCode(result, 1) = codePrecast;
    d.m_fM = keptM;
    d.m_fT = keptT;
    d.m_nConGrades[0] = keptGrade;
    return composite::WorstCode({codeComposite, codePrecast});
}
