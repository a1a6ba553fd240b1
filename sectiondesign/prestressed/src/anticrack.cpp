// Crack resistance of prestressed beams and slabs: the provided steel handed
// to the prestress calculator, the losses, transformed sections, prestress
// forces and stresses of every stage collected into the stage records, the
// normal-section verdicts with their texts and the inclined-section check
// by principal stresses.

#include <algorithm>
#include <cmath>

#include <calcframe/typed_format.h>
#include <materials/material_lookup.h>
#include <sectiondesign/anticrack_res.h>
#include <sectiondesign/beam_yyl_calc.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// Hands the selected steel areas to the calculator. Absent layers are written as zero, so areas
// from an earlier member cannot linger there.
void CLiangJMJiSuan::SetAnticrackRein(CBeamYYLCalc* calc) const {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    const int placement = beamres::TendonPlacement(r);
    calc->m_pYYLData = d.m_pYYLData;
    calc->m_dAs[0] = sel.m_OneEdge[0].m_dArea;
    calc->m_dAs[1] = sel.m_OneEdge[1].m_dArea;
    calc->m_dAs[2] = d.IsComposite() ? sel.m_OneEdge[2].m_dArea : 0.0;
    calc->m_dAs[3] = IsTwoLayer() ? sel.m_OneEdge[3].m_dArea : 0.0;
    // Placement 1 means bottom tendons only, 2 both sides, and any other value top tendons only.
    // Index 0 of m_dAp is the bottom, index 1 the top.
    calc->m_dAp[1] = placement == 1 ? 0.0 : sel.m_TopYYL.m_dArea;
    calc->m_dAp[0] = placement == 1 || placement == 2 ? sel.m_BotYYL.m_dArea : 0.0;
}

// Prepares what the stages share, the steel areas and the losses σl1 and σl3, and then evaluates
// each stage. The shared losses must be in the result first, because the stage overload adds them
// to its own.
int CLiangJMJiSuan::Cal_KangLie() {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    SetAnticrackRein(calc);
    const bool crackAllowed = d.m_pYYLData->m_bCrackAllowed != 0;
    const double sigmal1 = calc->GetSigmal1();
    const double sigmal3 = calc->GetSigmal3();
    for (int g = 0; g < 2; ++g) {
        // When cracking is allowed, group 1 takes no part and its losses are zero; the stage
        // overload treats it the same way.
        const bool present = g == 0 || !crackAllowed;
        beamres::Sigmal1(r, g) = calc->m_dSigmal1[g] = present ? sigmal1 : 0.0;
        beamres::Sigmal3(r, g) = calc->m_dSigmal3[g] = present ? sigmal3 : 0.0;
    }
    // A member that is not composite has the single stage 0. A composite one runs stage 1, then 2
    // if it has two layers, then 0, and the product is nonzero only if each stage succeeded.
    if (!d.IsComposite()) return Cal_KangLie(0, calc);
    int result = Cal_KangLie(1, calc);
    if (IsTwoLayer()) result *= Cal_KangLie(2, calc);
    return result * Cal_KangLie(0, calc);
}

// Fills the record of one stage in dependent steps: section properties, strengths, losses,
// prestress forces and finally stresses. Losses go into the calculator as well as the record, so
// both hold the same values.
int CLiangJMJiSuan::Cal_KangLie(int stage, CBeamYYLCalc* calc) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CBeamYYLData& y = *d.m_pYYLData;
    const bool composite = d.IsComposite();
    if (!composite) stage = 0;
    CBeamSectionResult& rec = composite ? Stage(r, stage) : Section(r);
    const double t = y.m_dStageRatio[stage];
    const bool crackAllowed = y.m_bCrackAllowed != 0;
    calc->m_bBotTension[stage] = IsBotTen(stage);

    I0(rec) = calc->GetI0(stage, 1, t);
    for (int side = 0; side < 2; ++side) {
        Y0(rec, side) = calc->Gety0(stage, side, 1, t);
        W0(rec, side) = sectiondesign::PositiveQuotient(I0(rec), Y0(rec, side));
    }
    A0(rec) = calc->GetA0(stage, 1, t);

    // The prestress acts on the precast section: the eccentricities and
    // the fibres of a composite stage are the precast section's.
    double fibre[2] = {Y0(rec, 0), Y0(rec, 1)};
    int grade = d.Get_CGrade(0);
    // Stage 1 is the precast section already. For stages 0 and 2 its properties are kept
    // separately, in slots 0 and 1, and its fibre distances replace those of the composite
    // section.
    if (composite && stage != 1) {
        const int slot = stage == 0 ? 0 : 1;
        PrecastSection(r, slot, 0) = calc->GetA0(stage, 0, t);
        PrecastSection(r, slot, 1) = calc->GetI0(stage, 0, t);
        for (int side = 0; side < 2; ++side) {
            fibre[side] = PrecastSection(r, slot, 2 + side) = calc->Gety0(stage, side, 0, t);
            PrecastSection(r, slot, 4 + side) =
                sectiondesign::PositiveQuotient(PrecastSection(r, slot, 1), fibre[side]);
        }
        // The weakest concrete governs: grades 40 and 30 give 30. The third grade counts only in
        // stage 0 of a two-layer member.
        grade = std::min(grade, d.Get_CGrade(1));
        if (stage == 0 && IsTwoLayer()) grade = std::min(grade, d.Get_CGrade(2));
    }
    // Distance from the centroid to the tendons: a fibre at 450 with m_dap of 60 gives 390.
    TendonEcc(rec, 0) = fibre[0] - y.m_dap[0];
    TendonEcc(rec, 1) = crackAllowed ? 0.0 : fibre[1] - y.m_dap[1];

    // For a composite member this takes the ratio of stage 1 whichever stage is being computed,
    // whereas fcu below uses the ratio of the current stage.
    TransferGrade(rec) = grade * y.m_dStageRatio[composite ? 1 : 0];
    const double fcu = grade * t;
    // The positions are fixed for whoever reads TransferStrength: fck, ftk, fc, ft, Ec.
    const double strengths[5] = {Getfck(fcu), Getftk(fcu), Getfc(fcu), Getft(fcu), GetEc(fcu)};
    for (int k = 0; k < 5; ++k) TransferStrength(rec, k) = strengths[k];

    // The zeros matter: when cracking is allowed the loop skips group 1, and its losses are then
    // stored and used as zero.
    double first[2] = {0, 0}, total[2] = {0, 0};
    for (int g = 0; g < 2; ++g) {
        if (g == 1 && crackAllowed) {
            Sigmal4(rec, g) = Sigmal5(rec, g) = 0;
            calc->m_dSigmal4[stage][g] = 0;
            continue;
        }
        Sigmal4(rec, g) = calc->m_dSigmal4[stage][g] = calc->GetSigmal4(stage, g);
        Sigmal5(rec, g) = calc->m_dSigmal5[stage][g] = calc->GetSigmal5(stage, g, nullptr);
        first[g] = Sigmal1(r, g) + Sigmal3(r, g) + Sigmal4(rec, g);
        // A given total overrides the calculation; otherwise the minimum loss is a floor. With
        // first = 120 and σl5 = 60 the sum is 180, which a minimum of 200 would raise to 200.
        total[g] = y.m_bTotalLossGiven ? y.m_dTotalLoss[g] : std::max(y.m_dMinLoss[g], first[g] + Sigmal5(rec, g));
        calc->m_dSigmal[stage][g] = total[g];
    }
    for (int g = 0; g < 2; ++g) {
        Loss(rec, 0, g) = first[g];
        Loss(rec, 1, g) = total[g];
    }

    // Index 0 stands for the state after the first losses and index 1 for the state after all
    // losses, here and in the records filled below.
    const double* losses[2] = {first, total};
    for (int which = 0; which < 2; ++which) {
        const double np0 = calc->GetNp0(stage, losses[which], which);
        // Only the stored force is scaled by 0.001; Getep0 receives the unscaled value.
        Np0(rec, which) = np0 * 0.001;
        Ep0(rec, which) = calc->Getep0(stage, np0, losses[which], which, t);
        for (int g = 0; g < 2; ++g)
            Sigmap0(rec, which, g) = g == 1 && crackAllowed ? 0.0 : calc->GetSigmap0(g, losses[which][g]);
    }
    // The two states are taken at different places: after the first losses at the level of the
    // tendons, after all losses at the edge fibres. SetVar_KangLie relies on the second pair.
    Sigmapc(rec, 0, 0) = calc->GetSigmapc(stage, first, TendonEcc(rec, 0), 0, 0, t);
    Sigmapc(rec, 0, 1) = calc->GetSigmapc(stage, first, TendonEcc(rec, 1), 1, 0, t);
    Sigmapc(rec, 1, 0) = calc->GetSigmapc(stage, total, fibre[0], 0, 1, t);
    Sigmapc(rec, 1, 1) = calc->GetSigmapc(stage, total, fibre[1], 1, 1, t);

    SigmaCk(rec) = calc->GetSigmac(0, stage);
    // Crack grade 0 leaves this value unset; SetVar_KangLie returns before reading it in that
    // case.
    if (y.m_nCrackGrade != 0) SigmaCq(rec) = calc->GetSigmac(1, stage);
    return 1;
}

// Computes all stages before writing any text, since the texts read the stored stresses. The
// prestress data must be attached, because SetVar_KangLie dereferences it; CheckAnticrackBotAp
// tests for that before calling.
int CLiangJMJiSuan::JiSuan_KangLie() {
    const CLiangJMData& d = *Data();
    Cal_KangLie();
    if (d.IsComposite()) {
        SetVar_KangLie(1);
        if (IsTwoLayer()) SetVar_KangLie(2);
    }
    SetVar_KangLie(0);
    return 1;
}

void CLiangJMJiSuan::SetVar_KangLie(int stage) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CBeamYYLData& y = *d.m_pYYLData;
    CBeamSectionResult& rec = d.IsComposite() ? Stage(r, stage) : Section(r);
    CVarStore& wan = Bending(rec);
    // The precompression of the fibre the check is about: the tension fibre
    // of the stage after all losses.
    const int tension = IsBotTen(stage) ? 0 : 1;
    const double sigmapc = Sigmapc(rec, 1, tension);
    // Writes one verdict: the check holds when σ − σpc does not exceed the limit, so 5.2 − 6.0 =
    // −0.8 passes a limit of 0. σpc is captured from the stage, so each call passes only its own
    // σ.
    auto write = [&](const char* key, const char* description, const char* format, double sigma, double limit,
                     bool withLimit) {
        const double difference = sigma - sigmapc;
        const bool holds = difference <= limit;
        // A failing line starts with the colour code that WriteCheckRes puts before its error
        // lines.
        const char* mark = holds ? "" : "\x01" "06";
        const char* relation = holds ? "≤" : ">";
        const char* verdict = holds ? "满足" : "不满足";
        // The arguments must match the placeholders: a format with a printed limit has one more
        // number than a format with the fixed 0.
        if (withLimit)
            wan.SetVar(key, description, format, mark, sigma, sigmapc, difference, relation, limit, verdict);
        else
            wan.SetVar(key, description, format, mark, sigma, sigmapc, difference, relation, verdict);
    };
    const char* standard = "在作用的标准组合下抗裂是否满足要求";
    // Grade 0 tolerates no net tension under the standard combination, and this is its only check.
    if (y.m_nCrackGrade == 0) {
        write("Wan.RTF.KangLie", standard, "%sσ`ck~-σ`pc~=%.3f-%.3f=%.3f(N/mm^2~) %s 0, %s。", SigmaCk(rec), 0,
              false);
        return;
    }
    Con_Prop concrete;
    d.Get_ConProp(0, concrete);
    const double gamma = m_pYYLCalc ? m_pYYLCalc->GetGamma(d.Get_rm()) : 1.0;
    // The limit uses ftk of the first concrete at its full grade, not the strength reduced by the
    // stage ratio. With a factor of 1, gamma 1.5 and ftk 2.39 it is 3.585.
    const double limit = y.m_dAlphaCt * gamma * concrete.ftk;
    write("Wan.RTF.KangLie", standard,
          "%sσ`ck~-σ`pc~=%.3f-%.3f=%.3f(N/mm^2~) %s α`ct~γf`tk~=%.3f(N/mm^2~), %s。", SigmaCk(rec), limit, true);
    // Of the stages, only 0 gets the quasi-permanent check.
    if (stage == 0)
        write("Wan.RTF.KangLie2", "在作用的准永久组合下抗裂是否满足要求",
              "%sσ`cq~-σ`pc~=%.3f-%.3f=%.3f(N/mm^2~) %s 0, %s。", SigmaCq(rec), 0, false);
}

// Refreshes stresses and texts first, then asks the calculator for the verdict and Gamma of each
// record.
int CLiangJMJiSuan::CheckAnticrackBotAp() {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    JiSuan_KangLie();
    if (!d.IsComposite()) {
        CBeamSectionResult& rec = Section(r);
        AntiCrackOk(rec) = calc->CheckAnticrackBotAp(0, Gamma(rec));
        return AntiCrackOk(rec);
    }
    int result = 1;
    // Stage 2 of a two-layer member is computed and described in the texts but does not enter this
    // verdict.
    for (int stage : {0, 1}) {
        CBeamSectionResult& rec = Stage(r, stage);
        AntiCrackOk(rec) = calc->CheckAnticrackBotAp(stage, Gamma(rec));
        // The check runs before the && is evaluated, so the second stage gets its record even when
        // the first has failed.
        result = result && AntiCrackOk(rec);
    }
    return result;
}

// Checks the top side in the precast stage of a composite member, or in the single stage
// otherwise. It computes no losses itself but reads the totals from the record, so Cal_KangLie
// must have run for the same member.
int CLiangJMJiSuan::CheckAnticrackTopAp() {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc* calc = m_pYYLCalc;
    if (!calc || !d.m_pYYLData) return 0;
    const CBeamYYLData& y = *d.m_pYYLData;
    const bool composite = d.IsComposite();
    double M = y.m_dMk;
    if (composite) {
        calc->m_nLayers = IsTwoLayer() ? 2 : 1;
        // The precast section alone carries the first-stage permanent and variable moments, so
        // their sum replaces m_dMk.
        M = d.m_dM1Gk[0] + d.m_dM1Qk[0];
    } else {
        calc->m_nLayers = 0;
        calc->m_dMq = d.m_fMq;
    }
    SetZJToYYLCal(r.m_XuanJin);
    CBeamSectionResult& rec = composite ? Stage(r, 1) : Section(r);
    const double losses[2] = {Loss(rec, 1, 0), Loss(rec, 1, 1)};
    const double ratio = y.m_dStageRatio[composite ? 1 : 0];
    double sigmac = 0, sigmat = 0;
    const int code = calc->CheckTopAnticrackSigmac(M, ratio, Gamma(rec), losses, &sigmac, &sigmat);
    TopSigmaC(rec) = sigmac;
    TopSigmaT(rec) = sigmat;
    // The code carries two verdicts: 0 fails both, −2 fails compression, −1 fails tension, and any
    // other value passes both.
    TopCompressionOk(rec) = code != 0 && code != -2 ? 1 : 0;
    TopTensionOk(rec) = code != 0 && code != -1 ? 1 : 0;
    const int both = TopCompressionOk(rec) && TopTensionOk(rec) ? 1 : 0;
    TopAntiCrackOk(r) = both;
    return both;
}

int CLiangJMJiSuan::CheckShearAnticrack(double Vk, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    CBeamYYLCalc* calc = m_pYYLCalc;
    // Two-layer members leave here with 0 and their records untouched, so this 0 does not mean
    // that a fibre failed.
    if (IsTwoLayer() || !calc || !d.m_pYYLData) return 0;
    SetZJToYYLCal(result.m_XuanJin);
    const double ratio = d.m_pYYLData->m_dStageRatio[0];
    const double centroid = calc->Gety0(0, 0, 1, ratio);
    const bool ledger = d.m_nShape == 4 || d.m_nShape == 5;
    // Wider than IsComposite: a topping thickness, or a flange hf2 on shapes 4 and 5, is enough to
    // set it. FormXJMKangLieRes therefore tests both.
    const int composite = d.m_dLayerH[0] + d.m_dLayerH[1] > 0 || (ledger && d.m_fhf2 > 0) ? 1 : 0;
    // The fibres: the centroid, the flange junctions, the precast top of a
    // composite beam.
    double heights[CLiangJMResult::kAntiCrackPoints];
    int count = 0;
    // Heights count from the bottom edge: a section 600 high with a top flange of 100 has its
    // upper junction at 500. At most four are added, which the array size must allow.
    heights[count++] = centroid;
    if (calc->m_dhf > 0.00001) heights[count++] = calc->m_dhf;
    if (calc->m_dhf1 > 0.00001) heights[count++] = calc->m_dh - calc->m_dhf1;
    if (d.m_nKind == 1) heights[count++] = calc->m_dh;
    int passed = 1;
    for (int i = 0; i < count; ++i) {
        CMTXJMKangLieRes& rec = result.m_KangLie[i];
        // Starts from a fresh record so that nothing remains from an earlier check.
        rec = CMTXJMKangLieRes();
        FormXJMKangLieRes(rec, d.m_pYYLData, heights[i], composite, Vk);
        rec.m_bPassed = rec.bSigmacpMZ() && rec.bSigmatpMZ() ? 1 : 0;
        // Every fibre is evaluated even after one has failed, so the records are complete for the
        // count stored below.
        passed = passed && rec.m_bPassed;
    }
    result.m_nKangLieNum = count;
    return passed;
}

// Gathers the forces, section values and prestress for one fibre from the stage records, then lets
// the record compute its principal stresses. Stage records and losses must already be filled.
void CLiangJMJiSuan::FormXJMKangLieRes(CMTXJMKangLieRes& rec, CBeamYYLData* data, double fibreHeight, int composite,
                                       double Vk) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamYYLCalc& calc = *m_pYYLCalc;
    rec.m_nCrackGrade = static_cast<short>(data->m_nCrackGrade);
    rec.m_bDieHe = composite;
    // Shear is scaled by 1000 and moments by 1e6, which takes kN and kN·m to N and N·mm.
    rec.m_dV = Vk * 1000;
    rec.m_db = d.m_fb;
    rec.m_dSigmay = data->m_dSigmaY;
    const double transfer = d.Get_CGrade(0) * data->m_dStageRatio[0];
    rec.m_dftk = Getftk(transfer);
    rec.m_dfck = Getfck(transfer);
    rec.m_dY = fibreHeight;
    CBeamSectionResult& finalRecord = d.IsComposite() ? Stage(r, 0) : Section(r);
    if (composite && d.IsComposite()) {
        // The plain fields describe the precast section of stage 1 and those ending in DH the
        // composite section of stage 0. The moments are kept apart in the same way, M1 before and
        // M2 after the section becomes composite.
        rec.m_dYc = Y0(Stage(r, 1), 0);
        rec.m_dYcDH = Y0(finalRecord, 0);
        rec.m_dM1 = d.m_dM1Gk[0] * 1e6;
        rec.m_dM2a = d.m_dM2Gk * 1e6;
        rec.m_dM2b = data->m_dM2Qk * 1e6;
        rec.m_dI = I0(Stage(r, 1));
        rec.m_dIDH = I0(finalRecord);
    } else {
        rec.m_dYc = Y0(finalRecord, 0);
        rec.m_dI = I0(finalRecord);
        rec.m_dM1 = data->m_dMk * 1e6;
    }
    const double losses[2] = {Loss(finalRecord, 1, 0), Loss(finalRecord, 1, 1)};
    const double t = data->m_dStageRatio[0];
    const double y0 = Y0(finalRecord, 0);
    // The distance is positive below the centroid, zero at it and negative above: with y0 = 300, a
    // fibre at 500 gives −200.
    rec.m_dSigmapc = calc.GetSigmapc(0, losses, y0 - fibreHeight, 0, 1, t);
    rec.m_dS0 = calc.GetS0(fibreHeight, y0);
    // Comes last because it works from the fields set above.
    rec.CalSigmatpcp();
}
