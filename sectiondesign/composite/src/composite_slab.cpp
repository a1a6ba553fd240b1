// Composite slabs: the precast slab (stage 1) and the composite slab
// (stage 0) designed per metre with the slab routine, a permanent pass 0
// and a full-load pass 1 each, superposed: P = X[1][1] (precast under its
// full load), F = X[1][0] + X[0][1] (precast under its permanent load plus
// the composite slab under the second-stage load), S = max(P, F).

#include <algorithm>
#include <cmath>

#include <materials/material_props.h>

#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"
#include "composite_stages.h"

namespace {

// Bottom As, top As, Asv/s of one calculation.
struct SlabOutputs {
    // The zeros matter: CallBoard_YZ and CallBoard_DH write their outputs only in steps 0 and 2,
    // and the minimum passes run only in step 0. An entry that was not calculated then has no
    // effect in a later maximum.
    float bottom = 0, top = 0, asv = 0;
};

}  // namespace

// Calculates the precast slab on its own height and files the outcome under stage 1. Areas and
// records are written only in steps 0 and 2; in other steps just the code and what CalBoardJS
// itself stores come back.
int CLiangJMJiSuan::CallBoard_YZ(int beamType, int jmType, int& failed, float& bottomAs, float& topAs, float& asv,
                                 CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    const int kept = m_Beam.bMinPJ;
    // The calculation runs with the construction rule on whatever the caller set. The caller's
    // value, held in kept, only chooses which areas are returned, and it is put back before
    // returning.
    m_Beam.bMinPJ = 1;
    const int code = CalBoardJS(failed, 1, beamType, jmType, result);
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        // After the construction rule when it was on, before it when off.
        bottomAs = static_cast<float>(kept ? beamres::BottomArea(result) : beamres::BottomCalcAs(result));
        topAs = static_cast<float>(kept ? beamres::TopArea(result) : beamres::TopCalcAs(result));
        asv = static_cast<float>(kept ? beamres::ShearStirrups(result) : beamres::CalcStirrups(result));
        beamres::SideAs(result, 0) = d.m_dAs[0];
        beamres::SideAs(result, 1) = d.m_dAs[1];
        // Each call replaces the whole stage record, so the last pass wins. In CalCompositeBoard
        // that is the full-load strength pass.
        beamres::Bending(beamres::Stage(result, 1)) = m_Beam.varWan;
        beamres::Shear(beamres::Stage(result, 1)) = m_Beam.varJianNiu;
    }
    m_Beam.bMinPJ = kept;
    return code;
}

// Counterpart of CallBoard_YZ for the composite section: the same choice of areas through bMinPJ,
// but on the raised height and filed under stage 0.
int CLiangJMJiSuan::CallBoard_DH(int beamType, int jmType, int& failed, float& bottomAs, float& topAs, float& asv,
                                 CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    const int kept = m_Beam.bMinPJ;
    m_Beam.bMinPJ = 1;
    const float precastH = d.m_fh;
    // The cast layer is added for this call only, for example 60 + 70 = 130. The height must be
    // restored at once: the precast calculation reads it, and SetSlabFaceKey adds the layer itself
    // and would count it twice.
    d.m_fh = static_cast<float>(precastH + d.m_dLayerH[0]);
    const int code = CalBoardJS(failed, 0, beamType, jmType, result);
    d.m_fh = precastH;
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        bottomAs = static_cast<float>(kept ? beamres::BottomArea(result) : beamres::BottomCalcAs(result));
        topAs = static_cast<float>(kept ? beamres::TopArea(result) : beamres::TopCalcAs(result));
        asv = static_cast<float>(kept ? beamres::ShearStirrups(result) : beamres::CalcStirrups(result));
        beamres::SideAs(result, 2) = d.m_dAs[1];
        beamres::Bending(beamres::Stage(result, 0)) = m_Beam.varWan;
        beamres::Shear(beamres::Stage(result, 0)) = m_Beam.varJianNiu;
        beamres::CapacityVu(result) = static_cast<float>(m_Beam.CalVu(d.m_dLayerH[0] > 0 ? 1 : 0));
    }
    m_Beam.bMinPJ = kept;
    return code;
}

// Runs the composite stage and then the precast stage, superposes the areas and, if asked, raises
// them to the construction minimum. The member data serves as the input channel of each pass, so
// loads, grade and m_dAs are overwritten on the way and restored before the totals are formed.
int CLiangJMJiSuan::CalCompositeBoard(int jmType, CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    if (d.m_bYYL && m_nCalStep > 2) return CalCompositeBoardYYL(jmType, result);
    if (jmType != 0) {
        // A precast slab that is not a rectangle is designed as a composite
        // beam; the face key is still the slab's.
        const int code = CalCompositeBeam(BEAM_COMPOSITE_SLAB, jmType, result);
        if (m_nCalStep == 0) SetSlabFaceKey(result);
        return code;
    }
    using namespace beamres;
    using composite::StageMaterials;
    const bool design = m_nCalStep == 0 || m_nCalStep == 2;
    const bool tendons = d.m_bYYL && d.m_pYYLData;
    // The placement is changed in the driver's own Result(), not in the result parameter, so the
    // reference is needed to restore it.
    int& placementRef = TendonPlacement(*Result());
    const int placement = placementRef;
    const int keptFlag = m_Beam.bMinPJ;
    const float keptM = d.m_fM, keptV = d.m_fV, keptT = d.m_fT;
    const int keptGrade = d.m_nConGrades[0];
    const double keptAs[4] = {d.m_dAs[0], d.m_dAs[1], d.m_dAs[2], d.m_dAs[3]};
    // Row 0 is the composite stage, row 1 the precast one; the columns are permanent and full
    // load. Row 0 leaves out the precast dead moment because F() adds the precast permanent pass.
    // M1G = 10, M2G = 5 and M2Q = 20 give a row 0 of 5 and 25.
    const double M[2][2] = {{d.m_dM2G, d.m_dM2G + d.m_dM2Q}, {d.m_dM1G[0], d.m_dM1G[0] + d.m_dM1Q[0]}};
    // Shear is not split like the moments. The full composite pass carries the precast dead shear
    // itself, so the precast permanent entry is 0; otherwise F() would count that shear twice.
    const double V[2][2] = {{d.m_dV2G, d.m_dV1G[0] + d.m_dV2G + d.m_dV2Q}, {0, d.m_dV1G[0] + d.m_dV1Q[0]}};
    // Starts at 1, the neutral value for WorstCode, because steps other than design skip the
    // permanent passes.
    int codes[2][2] = {{1, 1}, {1, 1}};
    int failed = 0, failMark = 0;
    SlabOutputs minimum[2][2], strength[2][2];
    composite::Superposed apBottom;
    double apTop = 0;

    // The stage calculation with the stage's concrete and bars.
    auto stage = [&](int g, SlabOutputs& out) {
        const bool bottom = d.m_fM > m_fTenLimit;
        if (g == 1) {
            d.m_nConGrades[0] = keptGrade;
            StageMaterials(*this, d, 0, bottom ? 0 : 1, bottom ? 1 : 0);
            return CallBoard_YZ(BEAM_COMPOSITE_SLAB, jmType, failed, out.bottom, out.top, out.asv, result);
        }
        // The composite section takes the weaker concrete, the layer's on equal grades. Grades 30
        // and 25 give part 1 and grade 25. The comparison uses keptGrade because an earlier pass
        // may already have overwritten slot 0.
        const int part = keptGrade >= d.m_nConGrades[1] ? 1 : 0;
        d.m_nConGrades[0] = part == 1 ? d.m_nConGrades[1] : keptGrade;
        // The top bars are those of side 2, in the cast layer, where the precast stage uses side
        // 1.
        StageMaterials(*this, d, part, bottom ? 0 : 2, bottom ? 2 : 0);
        return CallBoard_DH(BEAM_COMPOSITE_SLAB, jmType, failed, out.bottom, out.top, out.asv, result);
    };
    for (int g = 0; g < 2; ++g) {
        // Tendons placed only at the top belong to the precast stage, so the placement is masked
        // with -1 during the composite passes and restored at the end of the round.
        if (g == 0 && placement == 0) placementRef = -1;
        // The calculation reads its top value from slot 1, so the composite stage has the value of
        // side 2 moved there.
        d.m_dAs[1] = g == 0 ? keptAs[2] : keptAs[1];
        if (m_nCalStep == 0) {
            m_bMinPass = 1;
            d.m_fV = 0;
            d.m_fT = 0;
            for (int l = 0; l < 2; ++l) {
                m_Beam.bMinPJ = 1;
                // Shear and torsion are zero and the moment is practically nothing, 0 or slightly
                // negative after the sign of the real one. With bMinPJ at 1 the areas returned are
                // those after the construction rule.
                d.m_fM = M[g][l] >= 0 ? 0.0f : -0.00011f;
                stage(g, minimum[g][l]);
            }
        }
        m_bMinPass = 0;
        // With the flag at 0 the strength passes return the areas before the construction rule;
        // the minimum is merged in later under m_bGouZao.
        m_Beam.bMinPJ = 0;
        for (int l = design ? 0 : 1; l < 2; ++l) {
            d.m_fM = static_cast<float>(M[g][l]);
            d.m_fV = static_cast<float>(V[g][l]);
            d.m_fT = 0;
            codes[g][l] = stage(g, strength[g][l]);
            if (!design) continue;
            if (tendons) {
                // Top tendons are read from the precast passes only and not superposed; the
                // full-load pass runs last and its value stays.
                if (g == 1 && (placement == 0 || placement == 2)) apTop = TendonArea(result, 1);
                if (g == 0 || placement == 1 || placement == 2) apBottom.x[g][l] = TendonArea(result, 0);
            }
            // Collected over all design passes, since a single failure turns the final code into
            // -10 whatever WorstCode gave.
            if (failed) failMark = 1;
        }
        m_Beam.bMinPJ = keptFlag;
        placementRef = placement;
        for (int k = 0; k < 4; ++k) d.m_dAs[k] = keptAs[k];
    }
    d.m_fM = keptM;
    d.m_fV = keptV;
    d.m_fT = keptT;
    d.m_nConGrades[0] = keptGrade;
    int code = composite::WorstCode({codes[0][0], codes[0][1], codes[1][0], codes[1][1]});

    if (design) {
        composite::Superposed top, bottomAs, asv;
        for (int g = 0; g < 2; ++g)
            for (int l = 0; l < 2; ++l) {
                top.x[g][l] = strength[g][l].top;
                bottomAs.x[g][l] = strength[g][l].bottom;
                asv.x[g][l] = strength[g][l].asv;
            }
        const bool layer = composite::HasLayer(d);
        // With a layer, the precast top bars answer for the precast full load and the layer's bars
        // for the second-stage load alone. Without one there is a single set of top bars, so both
        // sides get the same governing value.
        if (layer) {
            SideTotal(result, 1) = top.P();
            SideTotal(result, 2) = top.x[0][1];
        } else {
            StageTopAs(Stage(result, 0)) = top.F();
            SideTotal(result, 1) = top.S();
            SideTotal(result, 2) = SideTotal(result, 1);
        }
        // As an example, precast passes of 300 and 500 and a composite full pass of 400 give F =
        // 300 + 400 = 700, P = 500 and a member total of 700.
        StageBottomAs(Stage(result, 0)) = bottomAs.F();
        StageBottomAs(Stage(result, 1)) = bottomAs.P();
        BottomTotal(result) = bottomAs.S();
        // The document totals are taken before the construction minimum is applied, so they can be
        // smaller than the member totals.
        m_dDocTotals[0] = bottomAs.S();
        const bool topTendons = tendons && (placement == 0 || placement == 2);
        const bool bottomTendons = tendons && (placement == 1 || placement == 2);
        if (topTendons) TendonTotal(result, 1) = apTop;
        if (bottomTendons) {
            StageBottomAp(Stage(result, 0)) = apBottom.F();
            StageBottomAp(Stage(result, 1)) = apBottom.P();
            TendonTotal(result, 0) = apBottom.S();
            m_dDocTotals[1] = apBottom.S();
        }
        SideBars(result) = 0;
        // Walks over accessors that return references and clears the flange bars and stirrups, so
        // no earlier values remain in a slab's result.
        for (float& (*field)(CLiangJMResult&) :
             {&TopFlangeBars, &BottomFlangeBars, &TopFlangeStirrups, &BottomFlangeStirrups})
            field(result) = 0;
        StageStirrups(Stage(result, 0)) = asv.F();
        StageStirrups(Stage(result, 1)) = asv.P();
        double stirrups = asv.S();
        m_dDocTotals[2] = stirrups;
        if (m_bGouZao) {
            auto least = [&](float SlabOutputs::*field, int g) {
                return static_cast<double>(std::max(minimum[g][0].*field, minimum[g][1].*field));
            };
            // Side 2 is raised first because without a layer both sides are then levelled to the
            // larger: 200 and 250 both become 250. Sides with tendons are left out, except side 2
            // when there is a layer.
            SideTotal(result, 2) = std::max(SideTotal(result, 2), least(&SlabOutputs::top, 0));
            if (!topTendons) {
                SideTotal(result, 1) = std::max(SideTotal(result, 1), least(&SlabOutputs::top, 1));
                if (!layer) {
                    SideTotal(result, 1) = std::max(SideTotal(result, 1), SideTotal(result, 2));
                    SideTotal(result, 2) = SideTotal(result, 1);
                }
            }
            if (!bottomTendons) BottomTotal(result) = std::max(BottomTotal(result), least(&SlabOutputs::bottom, 0));
            stirrups = std::max(stirrups, least(&SlabOutputs::asv, 0));
        }
        TotalStirrups(result) = static_cast<float>(stirrups);
        CVarStore& totals = BendingTotals(result);
        totals.SetVar(beamkeys::kTopAsZong1, "上配筋mm^2~", "A`s~=%.0fmm^2~", SideTotal(result, 1));
        totals.SetVar(beamkeys::kTopAsZong2, "上配筋mm^2~", "A`s~=%.0fmm^2~", SideTotal(result, 2));
        totals.SetVar(beamkeys::kAsXiaZong, "下配筋mm^2~", "A`s~=%.0fmm^2~", BottomTotal(result));
        if (topTendons) totals.SetVar(beamkeys::kTopApZong, "上配筋mm^2~", "A`p~=%.0fmm^2~", TendonTotal(result, 1));
        if (bottomTendons)
            totals.SetVar(beamkeys::kBotApZong, "下配筋mm^2~", "A`p~=%.0fmm^2~", TendonTotal(result, 0));
    }
    // Outside the design branch, so every step that gets this far rewrites the text from the
    // stored total.
    ShearTotals(result).SetVar(beamkeys::kJNAvZong, "腹板箍筋配筋mm^2~", "Av=%.0fmm^2~/m", TotalStirrups(result));
    if (failMark) code = -10;
    if (m_nCalStep == 0) SetSlabFaceKey(result);
    return code;
}

// Reports the shear the face between precast and cast concrete can carry. It needs m_fh at the
// precast height, since the layer is added here.
void CLiangJMJiSuan::SetSlabFaceKey(CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    // The face: the weaker concrete, the precast one on equal grades.
    Con_Prop con;
    d.Get_ConProp(d.Get_CGrade(0) > d.Get_CGrade(1) ? 1 : 0, con);
    // The deduction belongs to the face in tension: slot 0 for the bottom, slot 2 for the top bars
    // in the layer.
    const double h0 = d.m_fh + d.m_dLayerH[0] - (IsBotTen(0) ? d.m_dAs[0] : d.m_dAs[2]);
    // With ft = 1.43, width 1000 and h0 = 60 + 70 - 20 = 110, this gives 0.4 * 1.43 * 1000 * 110 /
    // 1.1 = 57200 N, printed as 57.20 kN.
    const double vu = 0.4 * con.ft * d.m_fb * h0 / 1.1;
    beamres::ShearTotals(result).SetVar(beamkeys::kJNDieHJieMian, "叠合截面抗剪",
                                        "叠合截面可承受的剪力：V=(1/γ`d~)(0.4f`t~bh`0~)=%.2fkN。", vu / 1000);
}

// CalCompositeBoard hands over here for prestressed slabs in steps above 2. Each stage is
// calculated once under full load, with nothing superposed.
int CLiangJMJiSuan::CalCompositeBoardYYL(int jmType, CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    if (jmType != 0) {
        // The flag is cleared only while the beam routine runs and is put back before returning.
        const int twoLayer = d.m_bCrossBeam;
        d.m_bCrossBeam = 0;
        const int code = CalCompositeBeamYYL(BEAM_COMPOSITE_SLAB, jmType, result);
        d.m_bCrossBeam = twoLayer;
        return code;
    }
    const float keptM = d.m_fM, keptT = d.m_fT;
    const int keptGrade = d.m_nConGrades[0];
    const double keptTop = d.m_dAs[1];
    int failed = 0;
    float bottom = 0, top = 0, asv = 0;
    const double composite = d.m_dM2G + d.m_dM2Q;
    const double withPrecast = d.m_dM1G[0] + composite;
    // The precast dead moment is added only if the sum is not negative, so it never relieves a top
    // moment. 10 with -30 would give -20, so -30 is used; 10 with -5 gives 5.
    d.m_fM = static_cast<float>(withPrecast >= 0 ? withPrecast : composite);
    d.m_fT = 0;
    const int part = keptGrade >= d.m_nConGrades[1] ? 1 : 0;
    d.m_nConGrades[0] = part == 1 ? d.m_nConGrades[1] : keptGrade;
    d.m_dAs[1] = d.m_dAs[2];
    bool bottomTension = d.m_fM > m_fTenLimit;
    composite::StageMaterials(*this, d, part, bottomTension ? 0 : 2, bottomTension ? 2 : 0);
    // In the steps that lead here the wrapper leaves bottom, top and asv untouched, so both calls
    // can share them.
    const int codeComposite = CallBoard_DH(BEAM_COMPOSITE_SLAB, jmType, failed, bottom, top, asv, result);
    d.m_fM = static_cast<float>(d.m_dM1G[0] + d.m_dM1Q[0]);
    d.m_nConGrades[0] = keptGrade;
    // The precast calculation needs its own top value and grade again, and the tension side is
    // worked out anew because its moment may have the other sign.
    d.m_dAs[1] = keptTop;
    bottomTension = d.m_fM > m_fTenLimit;
    composite::StageMaterials(*this, d, 0, bottomTension ? 0 : 1, bottomTension ? 1 : 0);
    const int codePrecast = CallBoard_YZ(BEAM_COMPOSITE_SLAB, jmType, failed, bottom, top, asv, result);
    d.m_fM = keptM;
    d.m_fT = keptT;
    d.m_nConGrades[0] = keptGrade;
    return composite::WorstCode({codeComposite, codePrecast});
}
