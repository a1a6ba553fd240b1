// The design steps of prestressed beams and slabs — the hand-over to the
// prestress calculator, γ, the losses, the tendon searches by crack
// resistance and by flexural capacity, the cast-in-place top steel — and
// the check of a given prestressed design.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <sectiondesign/beam_yyl_calc.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

namespace {

// The area of one round bar of diameter d, so 20 mm gives about 314 mm².
double BarArea(double d) { return std::numbers::pi * d * d / 4; }

// Bars (or tendons) a count field gives: the count itself on beams, the
// bars per metre 1000 / s on slabs, whose count field is a spacing (none
// below 1 mm).
double CountOnMember(const CLiangJMData& d, int count) {
    // Kinds 2 and 3 are the slabs. A field of 150 means 150 bars on a beam but 1000 / 150 = 6.67
    // bars per metre on a slab; the fraction is kept, since the result feeds areas and not a bar
    // list.
    if (d.m_nKind != 2 && d.m_nKind != 3) return count;
    return count < 1 ? 0.0 : 1000.0 / count;
}

bool IsSlabKind(const CLiangJMData& d) { return d.m_nKind == 2 || d.m_nKind == 3; }

}  // namespace

// Loads the calculator from the design data. Fields that belong to a branch not taken, such as the
// second layer's moments on a one-layer member, are left as they were in the calculator. With
// design set, the steel areas are also filled from the count fields; CheckResult passes 0 and
// hands the areas over through SetZJToYYLCal instead.
void CLiangJMJiSuan::SetYYLParam(int design, CBeamYYLCalc* calc) const {
    const CLiangJMData& d = *Data();
    CBeamYYLData& y = *d.m_pYYLData;
    const bool composite = d.IsComposite();
    const bool twoLayer = IsTwoLayer();
    const bool ledger = d.m_nShape == 4 || d.m_nShape == 5;
    // The calculator gets the address of the prestress data, not a copy, so what is later written
    // to y, such as m_dM2Qk at the end of this method, is seen through it as well.
    calc->m_pYYLData = &y;
    calc->m_bBotTension[0] = IsBotTen(0);
    if (composite) {
        calc->m_bBotTension[1] = IsBotTen(1);
        calc->m_bBotTension[2] = IsBotTen(2);
    }
    // Shapes 4 and 5 on a non-composite member are treated as having one layer, sized by m_fbf2
    // and m_fhf2. Other non-composite shapes have none, and their layer sizes are zeroed so that
    // old ones do not linger.
    calc->m_nLayers = composite ? (twoLayer ? 2 : 1) : (ledger ? 1 : 0);
    calc->m_dLayer[0][0] = composite ? d.m_dLayerB[0] : (ledger ? d.m_fbf2 : 0.0);
    calc->m_dLayer[0][1] = composite ? d.m_dLayerH[0] : (ledger ? d.m_fhf2 : 0.0);
    calc->m_dLayer[1][0] = twoLayer ? d.m_dLayerB[1] : 0.0;
    calc->m_dLayer[1][1] = twoLayer ? d.m_dLayerH[1] : 0.0;
    if (composite) {
        calc->m_dM1Gk = d.m_dM1Gk[0];
        calc->m_dM1Qk = d.m_dM1Qk[0];
        calc->m_dM2Gk = d.m_dM2Gk;
        if (twoLayer) {
            calc->m_dM2Gk1 = d.m_dM1Gk[1];
            calc->m_dM2Qk1 = d.m_dM1Qk[1];
        }
    }
    // At crack grade 0 the quasi-permanent moment is not handed over, and the calculator keeps the
    // value it had.
    if (y.m_nCrackGrade != 0) {
        if (composite)
            calc->m_dM2Qq = d.m_dM2Qq;
        else
            calc->m_dMq = d.m_fMq;
    }
    for (int side = 0; side < 4; ++side) calc->m_da[side] = d.m_dAs[side];
    d.Get_ConProp(0, calc->m_ConProp);
    d.Get_ConProp(1, calc->m_LayerCon[0]);
    d.Get_ConProp(2, calc->m_LayerCon[1]);
    Rein_Prop bars;
    d.Get_ZJProp(0, bars);
    calc->m_dEs = bars.Es;
    // Side 0 gives m_dEs; the other three sides follow one place lower in m_dEsBar, so side 1 is
    // at index 0.
    for (int side = 1; side < 4; ++side) {
        d.Get_ZJProp(side, bars);
        calc->m_dEsBar[side - 1] = bars.Es;
    }
    Rein_Prop tendon;
    y.Get_Rein_Prop(tendon);
    calc->m_dEp = tendon.Es;
    calc->m_dfptk = tendon.fyk;
    calc->m_db = d.m_fb;
    calc->m_dh = d.m_fh;
    // Shape 1 has both flanges, shapes 2 and 7 a top one, shapes 3 and 6 a bottom one. A missing
    // flange is passed as zero width and depth. Half of the m_fdh part is added to the depth: 100
    // with a further 50 counts as 125.
    const bool topFlange = d.m_nShape == 1 || d.m_nShape == 2 || d.m_nShape == 7;
    const bool bottomFlange = d.m_nShape == 1 || d.m_nShape == 3 || d.m_nShape == 6;
    calc->m_dbf1 = topFlange ? d.m_fbf1 : 0.0;
    calc->m_dhf1 = topFlange ? d.m_fhf1 + d.m_fdh1 / 2 : 0.0;
    calc->m_dbf = bottomFlange ? d.m_fbf : 0.0;
    calc->m_dhf = bottomFlange ? d.m_fhf + d.m_fdh / 2 : 0.0;
    if (design) {
        for (int side = 0; side < 4; ++side)
            calc->m_dAs[side] = CountOnMember(d, d.m_nZJNum[side]) * BarArea(d.m_nZJD[side]);
        // The top tendon group (index 1) has no area when cracks are allowed, whatever its count
        // field says.
        for (int g = 0; g < 2; ++g)
            calc->m_dAp[g] = g == 1 && y.m_bCrackAllowed ? 0.0 : CountOnMember(d, y.m_nNum[g]) * y.Get_YYLGJ_Ap(y.m_nD[g]);
    }
    if (ledger) y.m_dM2Qk = y.m_dMk;
}

// Replaces the calculator's bar and tendon areas by those of the selection. The losses depend on
// these areas, so CheckResult calls this before CalSigmal.
void CLiangJMJiSuan::SetZJToYYLCal(const CLiangXuanJinRes& selection) {
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc) return;
    for (int side = 0; side < 4; ++side) calc->m_dAs[side] = selection.m_OneEdge[side].m_dArea;
    calc->m_dAp[0] = selection.m_BotYYL.m_dArea;
    calc->m_dAp[1] = selection.m_TopYYL.m_dArea;
}

// Finds γ for the section as it stands at a stage and stores it in that stage's record, where the
// crack-resistance searches and minimum checks read it; it has to run before them. Stage 1 is the
// member without layers, stage 2 has the first layer, and stage 0 has all of them.
void CLiangJMJiSuan::CalGamma(int stage) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    if (!m_pYYLCalc) return;
    const bool composite = d.IsComposite();
    const float keptH = d.m_fh, keptHf1 = d.m_fhf1;
    // With h = 500 and layers of 80 and 60, stage 1 works with 500, stage 2 with 580 and stage 0
    // with 640. The top flange depth rises by the same amount, as the layers are counted into it.
    if (composite && stage != 1) {
        double raise = d.m_dLayerH[0];
        if (stage == 0 && IsTwoLayer()) raise += d.m_dLayerH[1];
        d.m_fh = static_cast<float>(d.m_fh + raise);
        d.m_fhf1 = static_cast<float>(d.m_fhf1 + raise);
    }
    // Get_rm reads the raised depths from the data, so γ must be taken before the two fields are
    // put back. They are shared design data, and leaving them raised would thicken the member
    // again on the next call.
    const double gamma = m_pYYLCalc->GetGamma(d.Get_rm());
    d.m_fh = keptH;
    d.m_fhf1 = keptHf1;
    beamres::Gamma(composite ? beamres::Stage(r, stage) : beamres::Section(r)) = gamma;
}

// The prestress at the bottom fibre after total losses. The losses are read from the stage's
// record and so must have been stored there first, by CalAnticrackBotAp or CheckResult. Returns 0
// when the calculator or the prestress data is absent.
double CLiangJMJiSuan::GetBotSigmapc(int stage) {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    if (!m_pYYLCalc || !d.m_pYYLData) return 0;
    CBeamSectionResult& rec = d.IsComposite() ? beamres::Stage(r, stage) : beamres::Section(r);
    const double losses[2] = {beamres::Loss(rec, 1, 0), beamres::Loss(rec, 1, 1)};
    const double t = d.m_pYYLData->m_dStageRatio[stage];
    const double y0 = m_pYYLCalc->Gety0(stage, 0, 1, t);
    return m_pYYLCalc->GetSigmapc(stage, losses, y0, 0, 1, t);
}

// Fills the losses that can be found before σl5, in the calculator for the later searches and in
// the result for the output. σl1 and σl3 are computed once and shared by the tendon groups; σl4 is
// computed per stage and group.
void CLiangJMJiSuan::CalSigmalExceptSigmal5() {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return;
    const CBeamYYLData& y = *d.m_pYYLData;
    const double sigmal1 = calc->GetSigmal1();
    const double sigmal3 = calc->GetSigmal3();
    // With cracks allowed there are no top tendons, so the values of group 1 are left untouched.
    const int groups = y.m_bCrackAllowed ? 1 : 2;
    for (int g = 0; g < groups; ++g) {
        beamres::Sigmal1(r, g) = calc->m_dSigmal1[g] = sigmal1;
        beamres::Sigmal3(r, g) = calc->m_dSigmal3[g] = sigmal3;
        auto stageLoss = [&](int stage, CBeamSectionResult& rec) {
            beamres::Sigmal4(rec, g) = calc->m_dSigmal4[stage][g] = calc->GetSigmal4(stage, g);
        };
        if (d.IsComposite()) {
            stageLoss(0, beamres::Stage(r, 0));
            stageLoss(1, beamres::Stage(r, 1));
        } else {
            stageLoss(0, beamres::Section(r));
        }
        // The result's own σl4 is that of stage 0, which on a composite member is the service
        // stage.
        beamres::ResultSigmal4(r, g) = calc->m_dSigmal4[0][g];
        beamres::SigmaCon(r, g) = y.GetSigmacon(g, calc->m_dfptk);
    }
}

// Sizes the bottom tendons for crack resistance at one stage. The stage's γ must already be in its
// record. The search leaves its area in the calculator's m_dAp[0], which is then copied to the
// result and is the starting point of CalFlexualCapacityBotAp.
int CLiangJMJiSuan::CalAnticrackBotAp(int stage) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    // The search, with σl5 and the total losses it used copied into the
    // stage's record.
    auto search = [&](int s, CBeamSectionResult& rec) {
        const int found = calc->GetAnticrackBotAp(s, Gamma(rec));
        for (int g = 0; g < 2; ++g) {
            Sigmal5(rec, g) = calc->m_dSigmal5[s][g];
            Loss(rec, 1, g) = calc->m_dSigmal[s][g];
        }
        return found;
    };
    // A stage whose bottom is not in tension needs no search: it counts as successful and the
    // tendon area stays as it was.
    int result = 1;
    if (d.IsComposite()) {
        calc->m_nLayers = IsTwoLayer() ? 2 : 1;
        calc->m_dM1Gk = d.m_dM1Gk[0];
        // The construction stage is searched with the first-stage live moment, the service stage
        // with the quasi-permanent second-stage moment; the first-stage dead moment serves both.
        if (stage == 1 && m_nBotTen[1]) {
            calc->m_dM1Qk = d.m_dM1Qk[0];
            result = search(1, Stage(r, 1));
        } else if (stage == 0 && m_nBotTen[0]) {
            calc->m_dM2Qq = d.m_dM2Qq;
            result = search(0, Stage(r, 0));
        }
    } else {
        calc->m_nLayers = 0;
        if (m_nBotTen[0]) {
            calc->m_dMq = d.m_fMq;
            result = search(0, Section(r));
        }
    }
    TendonTotal(r, 0) = calc->m_dAp[0];
    return result;
}

// Sizes the top tendons for the construction stage, given the prestress and losses of the bottom
// ones. Returns 1 at once when cracks are allowed, as no top tendons are then used. The result's
// total is written only on success, so a failed search leaves the earlier total in place.
int CLiangJMJiSuan::CalAnticrackTopAp(double sigmapc, double losses) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    const CBeamYYLData& y = *d.m_pYYLData;
    if (y.m_bCrackAllowed) return 1;
    int result = 0;
    if (d.IsComposite()) {
        calc->m_nLayers = IsTwoLayer() ? 2 : 1;
        // On a composite member the moment is the characteristic sum of the first stage, and γ is
        // that of stage 1. A simple member uses m_dMk and its one section record.
        result = calc->GetAnticrackTopAp(d.m_dM1Gk[0] + d.m_dM1Qk[0], sigmapc, Gamma(Stage(r, 1)), &losses);
    } else {
        calc->m_nLayers = 0;
        calc->m_dMq = d.m_fMq;
        result = calc->GetAnticrackTopAp(y.m_dMk, sigmapc, Gamma(Section(r)), &losses);
    }
    if (result == 1) TendonTotal(r, 1) = calc->m_dAp[1];
    return result;
}

// Enlarges the bottom tendons until the flexural capacity holds, starting from the areas the
// crack-resistance steps left in the calculator. Returns 1 when found, 0 when the section
// calculation returns 0, and -2 when no larger diameter or layer steel remains to try.
int CLiangJMJiSuan::CalFlexualCapacityBotAp() {
    using namespace beamres;
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    const CBeamYYLData& y = *d.m_pYYLData;
    CLiangXuanJinRes& sel = r.m_XuanJin;
    for (int side = 0; side < 4; ++side) sel.m_OneEdge[side].m_dArea = calc->m_dAs[side];
    sel.m_BotYYL.m_dArea = calc->m_dAp[0];
    sel.m_TopYYL.m_dArea = calc->m_dAp[1];
    const int keptStep = m_nCalStep;
    int result = 0;
    // A simple member under a negative moment gets a single section calculation at the caller's
    // step; enlarging the bottom tendons is not attempted.
    if (!d.IsComposite() && d.m_fM < 0) {
        result = BeamJMJiSuan(r);
    } else {
        std::vector<double> diameters;
        const int n = y.m_nNum[0];
        const bool slab = IsSlabKind(d);
        // The diameters to try are listed by the calculator, which also returns the index to start
        // from. The first pass still tests the incoming area; a diameter's own area is used only
        // once i has moved on.
        std::size_t i = static_cast<std::size_t>(calc->GetCurApD(calc->m_dAp[0], n, diameters, slab ? 1 : 0));
        m_nCalStep = 3;
        // The top of the first layer grows by one bar at a time up to a
        // bound; a diameter of 0 cannot grow it.
        const double layerD = d.m_nZJD[2];
        // With 12 mm layer bars the bound is 100 × 113.1 = 11310 mm² on a beam and 1000 / 12 ×
        // 113.1 = 9425 mm² on a slab, which is bars laid side by side. The max keeps a zero
        // diameter from dividing by zero.
        const double bound = (slab ? 1000 / std::max(layerD, 1.0) : 100.0) * BarArea(layerD);
        const bool negativeUse = d.m_dM1G[0] + d.m_dM2G + d.m_dM2Q < 0;
        for (;;) {
            const int code = BeamJMJiSuan(r);
            if (code == 1 || code == 0) {
                result = code;
                break;
            }
            // When the service stage fails under a negative moment, its tension is at the top, so
            // the first layer's top bars grow and the tendon diameter stays. Other failures go on
            // to the next diameter.
            if (d.IsComposite() && CapacityCode(r, 0) < 1 && negativeUse) {
                double& layerArea = sel.m_OneEdge[2].m_dArea;
                // The bound is tested before a bar is added, so the final area may pass it by up
                // to one bar.
                if (layerD <= 0 || layerArea > bound) {
                    result = -2;
                    break;
                }
                layerArea += BarArea(layerD);
                continue;
            }
            if (i + 1 >= diameters.size()) {
                result = -2;
                break;
            }
            ++i;
            // The number or spacing of tendons is kept and only the diameter grows, so the area is
            // rebuilt from the same count field.
            sel.m_BotYYL.m_dArea = CountOnMember(d, n) * y.Get_YYLGJ_Ap(diameters[i]);
        }
    }
    // The loop leaves by break, so the step is restored here on every outcome.
    m_nCalStep = keptStep;
    if (result == 1) {
        SideTotal(r, 2) = sel.m_OneEdge[2].m_dArea;
        TendonTotal(r, 0) = sel.m_BotYYL.m_dArea;
        calc->m_dAp[0] = sel.m_BotYYL.m_dArea;
    } else {
        // A failure clears the totals and bar texts so that no unproven steel is shown; the
        // calculator's m_dAp[0] keeps its incoming value.
        SideTotal(r, 2) = 0;
        TendonTotal(r, 0) = 0;
        sel.m_OneEdge[2].m_szOneEdgePJ.clear();
        sel.m_BotYYL.m_szOneEdgePJ.clear();
    }
    return result;
}

// Chooses the top bars of the cast-in-place layers. Stage 0 takes the uppermost layer, side 3 with
// two layers and side 2 with one; stage 2 takes the first layer, side 2, and exists only with two.
// Returns 1 for a non-composite member, and 0 if any step fails.
int CLiangJMJiSuan::CalCompositeTopAs() {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    if (!d.IsComposite()) return 1;
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc) return 0;
    CLiangXuanJinRes& sel = r.m_XuanJin;
    const int k = IsTwoLayer() ? 3 : 2;
    int result = 1;
    // The top of one stage: the minimum by the stage's sign, the bars, the
    // crack-width raise, the bars again.
    auto stageTop = [&](int stage, int side) {
        const double A = calc->GetA(stage);
        // A reference into the result, so a raise made there by the crack-width step is picked up
        // by the second bar selection below.
        double& slot = SideTotal(r, side);
        // With the bottom in tension the top bars need 0.2 % of the stage's area, 400 mm² for
        // 200000 mm². A larger area already required is kept.
        if (IsBotTen(stage)) {
            slot = std::max(0.002 * A, slot);
        } else {
            Con_Prop layer;
            d.Get_ConProp(side - 1, layer);
            Rein_Prop bars;
            d.Get_ZJProp(side, bars);
            // With the top in tension the percentage is the larger of 45 ft / fy and 0.2. For ft =
            // 1.71 and fy = 360 it is 0.214, or about 428 mm² on 200000 mm²; for ft = 1.43 the
            // quotient is 0.179 and 0.2 governs.
            const double rhoMin = std::max(45.0 * layer.ft / bars.fy, 0.2);
            slot = std::max(A * rhoMin / 100, slot);
            sel.m_OneEdge[side].m_dArea = slot;
            // The crack-width step runs only once bars have been found for the strength area,
            // which is why the area and the bar text are set first.
            if (XuanZongJin(static_cast<float>(slot), d.Get_ZJGrade(side), d.m_nZJD[side], d.m_nZJD[side],
                            sel.m_OneEdge[side].m_szOneEdgePJ) == 1) {
                if (CalAsByWmax(stage) != 1) result = 0;
            }
        }
        if (XuanZongJin(static_cast<float>(slot), d.Get_ZJGrade(side), d.m_nZJD[side], d.m_nZJD[side],
                        sel.m_OneEdge[side].m_szOneEdgePJ) != 1)
            result = 0;
    };
    stageTop(0, k);
    if (IsTwoLayer()) stageTop(2, k - 1);
    return result;
}

// Compares the steel at the top of the member with the calculator's minimum for the construction
// stage. The ordinary bars of side 1 always count, the top tendons only when cracks are not
// allowed.
int CLiangJMJiSuan::CheckTopApmin(double M, double strengthRatio) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    CBeamSectionResult& rec = d.IsComposite() ? Stage(r, 1) : Section(r);
    const double apMin = calc->GetTopmin(M, strengthRatio, Gamma(rec));
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    double provided = sel.m_OneEdge[1].m_dArea;
    if (!d.m_pYYLData->m_bCrackAllowed) provided += sel.m_TopYYL.m_dArea;
    const int ok = provided >= apMin ? 1 : 0;
    TopMinOk(r) = ok;
    return ok;
}

// Requires the ultimate moment to reach the cracking moment, so that the member does not fail as
// soon as it cracks. Mu, γ and the total losses are read from the record and must be there
// beforehand. A Mcr of 250000000 N·mm is stored as 250.
int CLiangJMJiSuan::CheckBotApmin(double) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    CBeamSectionResult& rec = d.IsComposite() ? Stage(r, 0) : Section(r);
    const double losses[2] = {Loss(rec, 1, 0), Loss(rec, 1, 1)};
    // Mcr is kept in kN·m.
    Mcr(r) = calc->GetMcr(0, Gamma(rec), losses) * 1e-6;
    const int ok = Mu(rec) >= Mcr(r) ? 1 : 0;
    BotMinOk(r) = ok;
    return ok;
}

// Runs the section calculation at step 3 for the steel now in the selection. The verdicts are
// cleared first, so a stage the calculation does not reach reads as failed instead of keeping an
// old pass. Any return other than 1 becomes 0.
int CLiangJMJiSuan::CheckFlexualCapacity() {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const int keptStep = m_nCalStep;
    m_nCalStep = 3;
    auto clear = [](CBeamSectionResult& rec) { KsiOk(rec) = MuOk(rec) = 0; };
    if (d.IsComposite())
        for (int stage = 0; stage < StageCount(); ++stage) clear(Stage(r, stage));
    else
        clear(Section(r));
    const int ok = BeamJMJiSuan(r) == 1 ? 1 : 0;
    m_nCalStep = keptStep;
    return ok;
}

// Checks the steel given by the user instead of searching for it. The order matters: γ, then the
// calculator's data, the steel areas, the losses, and last the checks that read these from the
// records.
void CLiangJMJiSuan::CheckResult() {
    using namespace beamres;
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!d.m_bYYL || !calc || !d.m_pYYLData) return;
    CBeamYYLData& y = *d.m_pYYLData;
    const bool composite = d.IsComposite();
    const bool slab = IsSlabKind(d);
    // Top tendons only where the pre-tensioned zone must not crack.
    TendonPlacement(r) = y.m_bCrackAllowed ? 1 : 2;
    if (composite) {
        CalGamma(1);
        if (IsTwoLayer()) CalGamma(2);
    }
    CalGamma(0);
    // The construction stage's ratio on a composite member, and the one stage's ratio on a simple
    // one.
    y.m_dBaseStrengthRatio = y.m_dStageRatio[composite ? 1 : 0];
    y.m_dap[0] = d.m_dAs[0];
    y.m_dap[1] = d.m_dAs[1];
    SetYYLParam(0, calc);

    // The given tendons, in the tendon notation ("C" in place of the bar
    // letter "E").
    CLiangXuanJinRes& sel = r.m_XuanJin;
    auto toTendon = [](std::string text) {
        std::replace(text.begin(), text.end(), 'E', 'C');
        return text;
    };
    for (int g = 0; g < 2; ++g) {
        CZongJinOneEdge& group = g == 0 ? sel.m_BotYYL : sel.m_TopYYL;
        if (g == 1 && y.m_bCrackAllowed) {
            group.m_szOneEdgePJ.clear();
            group.m_dArea = 0;
            TendonTotal(r, 1) = 0;
            continue;
        }
        std::string text;
        if (slab)
            FormFenBuJinString(3, y.m_nD[g], y.m_nNum[g], text);
        else
            FormZongJinString(3, y.m_nNum[g], y.m_nD[g], 0, 0, text);
        group.m_szOneEdgePJ = toTendon(text);
        group.m_dArea = CountOnMember(d, y.m_nNum[g]) * y.Get_YYLGJ_Ap(y.m_nD[g]);
        TendonTotal(r, g) = group.m_dArea;
    }
    const int sides = composite ? StageCount() + 1 : 2;
    for (int side = 0; side < sides; ++side) {
        CZongJinOneEdge& edge = sel.m_OneEdge[side];
        // A side without bars is written too, with an empty text and zero area, so that steel from
        // an earlier run cannot remain.
        const int count = d.m_nZJNum[side];
        edge.m_szOneEdgePJ.clear();
        edge.m_dArea = 0;
        if (count > 0) {
            if (slab)
                FormFenBuJinString(d.Get_ZJGrade(side), d.m_nZJD[side], count, edge.m_szOneEdgePJ);
            else
                FormZongJinString(d.Get_ZJGrade(side), count, d.m_nZJD[side], 0, 0, edge.m_szOneEdgePJ);
            edge.m_dArea = CountOnMember(d, count) * BarArea(d.m_nZJD[side]);
        }
        SideTotal(r, side) = edge.m_dArea;
    }
    SetZJToYYLCal(sel);
    calc->CalSigmal();

    for (int g = 0; g < 2; ++g) {
        // An absent top group has its losses, control stress and totals set to zero rather than
        // skipped, which removes earlier values.
        const bool present = g == 0 || !y.m_bCrackAllowed;
        Sigmal1(r, g) = present ? calc->m_dSigmal1[g] : 0.0;
        Sigmal3(r, g) = present ? calc->m_dSigmal3[g] : 0.0;
        SigmaCon(r, g) = present ? y.GetSigmacon(g, calc->m_dfptk) : 0.0;
        ResultSigmal4(r, g) = present ? calc->m_dSigmal4[0][g] : 0.0;
        const int stages = composite ? StageCount() : 1;
        for (int stage = 0; stage < stages; ++stage) {
            CBeamSectionResult& rec = composite ? Stage(r, stage) : Section(r);
            const double t = y.m_dStageRatio[stage];
            const double l4 = present ? calc->m_dSigmal4[stage][g] : 0.0;
            // A composite member asks for σl5 stage by stage; a simple one takes what CalSigmal
            // has just stored.
            const double l5 = present ? (composite ? calc->GetSigmal5(stage, g, nullptr) : calc->m_dSigmal5[0][g]) : 0.0;
            Sigmal4(rec, g) = l4;
            Sigmal5(rec, g) = l5;
            if (g == 0) AlphaC(rec) = calc->GetAlfac(t);
            const double base = Sigmal1(r, g) + Sigmal3(r, g) + l4;
            if (!present) {
                Loss(rec, 0, g) = Loss(rec, 1, g) = 0;
            } else if (y.m_bTotalLossGiven) {
                Loss(rec, 0, g) = Loss(rec, 1, g) = y.m_dTotalLoss[g];
            } else {
                // Slot 0 holds the losses without σl5, slot 1 with it, neither below the group's
                // minimum. With a minimum of 80, a base of 95 and σl5 of 40 they are 95 and 135; a
                // base of 60 with σl5 of 15 gives 80 for both.
                Loss(rec, 0, g) = std::max(y.m_dMinLoss[g], base);
                Loss(rec, 1, g) = std::max(y.m_dMinLoss[g], base + l5);
            }
            TendonRho(rec, g) = calc->GetRoul(g, 0, t);
        }
    }

    const double ratio = y.m_dStageRatio[composite ? 1 : 0];
    CheckTopApmin(composite ? d.m_dM1Gk[0] : d.m_fM, ratio);
    if (composite) CheckAnticrackTopAp();
    // The capacity first: the minimum-prestress verdict compares Mcr with
    // the Mu it computes.
    CheckFlexualCapacity();
    CBeamSectionResult& finalRecord = composite ? Stage(r, 0) : Section(r);
    CheckBotApmin(Loss(finalRecord, 1, 0));
    if (d.m_bCrack) Cal_LieFeng();
    CheckAnticrackBotAp();
    // A zero point count marks the inclined-section check as not made, and the stage record then
    // leaves its entries out.
    if (IsBotTen(0))
        CheckShearAnticrack(y.m_dVk, r);
    else
        r.m_nKangLieNum = 0;
    CalAsvs();
}
