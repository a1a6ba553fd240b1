// The stage-check record of a prestressed member: filled from the result
// and the stirrup calculator after the prestressed design steps, and the
// verdicts the document and the prompt form from it.

#include <algorithm>

#include <materials/material_lookup.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_result.h>
#include <sectiondesign/yyl_gujin_calc.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/stage_check.h"

namespace {

// The crack-resistance values of one fibre of a stage record.
CYYLKangLieItem StageEntry(CBeamSectionResult& rec, int side, int stage) {
    using namespace beamres;
    // Collects one fibre's values from a record. Side 0 is the bottom in the records but is stored
    // as 1 in m_nSide, with 0 for the top. The caller adds the concrete strengths, and replaces
    // the verdict or the precast section where they differ.
    CYYLKangLieItem item;
    item.m_dGamma = Gamma(rec);
    item.m_nSide = side == 0 ? 1 : 0;
    item.m_nStage = stage;
    item.m_dNp0 = Np0(rec, 1);
    item.m_dSigmap0 = Sigmap0(rec, 1, side);
    item.m_dep0 = Ep0(rec, 1);
    item.m_dA0 = A0(rec);
    item.m_dy0 = Y0(rec, side);
    item.m_dI0 = I0(rec);
    item.m_dW0 = W0(rec, side);
    // The precast section starts as the full section, which holds when no layer has been added
    // yet; the service entry overwrites these four.
    item.m_dA01 = item.m_dA0;
    item.m_dy01 = item.m_dy0;
    item.m_dI01 = item.m_dI0;
    item.m_dW01 = item.m_dW0;
    item.m_dSigmack = SigmaCk(rec);
    item.m_dSigmapc = Sigmapc(rec, 1, side);
    item.m_dSigmacq = SigmaCq(rec);
    item.m_bOk = AntiCrackOk(rec);
    return item;
}

// A crack-width entry of top bars from a stage record.
CYYLLieFengItem WidthEntry(const CLiangJMData& d, const CLiangJMResult& r, CBeamSectionResult& rec, int side,
                           int stage) {
    // Pairs the bars of one side with the crack results of a stage. The area is that of the
    // selected bars, while the width, the steel stress and both verdicts are copied from the
    // record and not computed again.
    CYYLLieFengItem item;
    item.m_nD = d.m_nZJD[side];
    item.m_dAs = r.m_XuanJin.m_OneEdge[side].m_dArea;
    Rein_Prop bars;
    d.Get_ZJProp(side, bars);
    item.m_dfyk = bars.fyk;
    item.m_nStage = stage;
    item.m_dSigmas = beamres::SigmaS(rec);
    item.m_dRhote = beamres::RhoTe(rec);
    item.m_dAte = beamres::Ate(rec);
    item.m_dW = beamres::Wmax(rec);
    item.m_bWidthOk = beamres::WidthOk(rec);
    item.m_bStressOk = beamres::StressOk(rec);
    return item;
}

}  // namespace

// Fills the record afresh from the finished design, so it must run after the design steps and the
// stirrup calculation. The caller sets the two top-tension flags beforehand; they are inputs here
// and decide which crack widths are listed.
void CBeamYYLStageCheck::FormStageCheck(CLiangJMResult* result, const CYYLGuJinCalc& stirrups) {
    using namespace beamres;
    // The reset below would wipe the two flags, so they are carried across it. A null result, or
    // one without data, thus leaves an empty record with just these flags.
    const int topC = m_bTopTensionC, topS = m_bTopTensionS;
    *this = CBeamYYLStageCheck();
    m_bTopTensionC = topC;
    m_bTopTensionS = topS;
    if (!result || !result->m_pData) return;
    CLiangJMResult& r = *result;
    const CLiangJMData& d = *r.m_pData;
    const CBeamYYLData* yyl = d.m_pYYLData;
    // Kinds 1 and 3 are built in two stages. The others have one section record, which then stands
    // for both construction and service.
    const bool staged = d.m_nKind == 1 || d.m_nKind == 3;
    m_bSingle = staged ? 0 : 1;
    m_bCrackAllowed = yyl ? yyl->m_bCrackAllowed : 0;
    m_dV1G = d.m_dV1G[0];
    m_dV2G = d.m_dV2G;
    m_dV1Q = d.m_dV1Q[0];
    m_dV2Q = d.m_dV2Q;
    m_dV = d.m_fV;

    const CYYLGuJinCalc& g = stirrups;
    m_dGammaD = g.m_dGammaD;
    for (int s = 0; s < 2; ++s) {
        m_dBetah[s] = g.m_dBetah[s];
        m_dft[s] = g.m_dft[s];
        m_db[s] = g.m_db[s];
        m_dh[s] = g.m_dh[s];
        m_dAsvMin[s] = g.m_dAsvsMin[s];
        m_dVlim[s] = g.m_dLimit[s];
        m_dSectionOk[s] = g.m_bSectionOk[s] != 0 ? 1.0 : 0.0;
        m_dh0[s] = g.m_dh0[s];
        m_dNp0Stirrup[s] = g.m_dNp0[s];
    }
    m_dfy = g.m_dfyb;
    m_dfyv = g.m_dfyv;
    m_dAlphas = g.m_dAsbAngle;
    m_bAsb = g.m_bAsb;
    m_dRhoSvMin = g.m_dRhoSvMin;
    m_dAsb = g.m_dAsb;
    m_dAsvPrecast = g.m_dAsvs[0];
    m_dAsvComposite = g.m_dAsvs[1];
    m_dAsv2 = g.m_dAsvsPart[0];
    m_dAsv3 = g.m_dAsvsPart[1];
    m_dAsvSingle = g.m_dAsvsShear;

    CBeamSectionResult& construction = staged ? Stage(r, 1) : Section(r);
    CBeamSectionResult& service = staged ? Stage(r, 0) : Section(r);
    for (int side = 0; side < 2; ++side) {
        m_dSigmacon[side] = SigmaCon(r, side);
        m_dLoss[side][0] = Sigmal1(r, side);
        // The columns follow the loss numbers less one: σl1, σl2, σl3, σl4. σl2 is entered as
        // zero, and σl4 is that of the service stage.
        m_dLoss[side][1] = 0;
        m_dLoss[side][2] = Sigmal3(r, side);
        m_dLoss[side][3] = Sigmal4(service, side);
    }
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    m_dAp = sel.m_BotYYL.m_dArea;
    m_dAp1 = sel.m_TopYYL.m_dArea;
    m_dAs = sel.m_OneEdge[0].m_dArea;
    m_dAs1 = sel.m_OneEdge[1].m_dArea;

    // Here index 0 is construction and 1 is service, the reverse of the stage numbers in the
    // result, where 0 is service. On a single-stage member both point to the same record.
    CBeamSectionResult* stages[2] = {&construction, &service};
    for (int s = 0; s < 2; ++s) {
        CBeamSectionResult& rec = *stages[s];
        m_dep0[s] = Ep0(rec, 0);
        for (int side = 0; side < 2; ++side) {
            m_dSigmap0[s][side] = Sigmap0(rec, 0, side);
            m_dyp[s][side] = TendonEcc(rec, side);
            m_dRho[s][side] = TendonRho(rec, side);
        }
        m_dfcu[s] = TransferGrade(rec);
        m_dfc[s] = TransferStrength(rec, 2);
        m_dNp0[s] = Np0(rec, 0);
    }
    for (int side = 0; side < 2; ++side) {
        m_dSigmapcC[side] = Sigmapc(construction, 0, side);
        m_dSigmal5C[side] = Sigmal5(construction, side);
        m_dTotalLossC[side] = Loss(construction, 1, side);
    }
    // The service stage keeps the values of the bottom side alone, where construction above keeps
    // both sides.
    m_dSigmapcS = Sigmapc(service, 0, 0);
    m_dSigmal5S = Sigmal5(service, 0);
    m_dTotalLossS = Loss(service, 1, 0);
    m_dAlphac = AlphaC(service);
    m_dA = yyl && yyl->m_nMethod == 1 ? 25 : 45;

    if (staged) {
        m_dM[0] = d.m_dM1G[0] + d.m_dM1Q[0];
        const double second = d.m_dM2G + d.m_dM2Q;
        // A positive second-stage moment is joined by the first-stage dead moment, a negative one
        // stands alone: with M1G = 40, a second stage of 60 gives 100, but -30 stays -30.
        m_dM[1] = second >= 0 ? second + d.m_dM1G[0] : second;
        for (int s = 0; s < 2; ++s) {
            m_dMu[s] = Mu(*stages[s]);
            m_dKsi[s] = Ksi(*stages[s]);
            m_dKsib[s] = Ksib(*stages[s]);
            m_bMuOk[s] = MuOk(*stages[s]);
            m_bKsiOk[s] = KsiOk(*stages[s]);
        }
    } else {
        m_dM[0] = m_dM[1] = yyl ? yyl->m_dMk : 0.0;
        for (int s = 0; s < 2; ++s) {
            m_dMu[s] = Mu(construction);
            m_dKsi[s] = Ksi(construction);
            m_dKsib[s] = Ksib(construction);
            m_bMuOk[s] = MuOk(construction);
            m_bKsiOk[s] = KsiOk(construction);
        }
    }

    m_dM1Gk = d.m_dM1Gk[0];
    m_dM1Qk = d.m_dM1Qk[0];
    m_dM2Gk = d.m_dM2Gk;
    m_dM2Qq = d.m_dM2Qq;
    m_dMq = d.m_fMq;
    // Without prestress data these fields keep their reset values.
    if (yyl) {
        m_dMk = yyl->m_dMk;
        m_dM2Qk = yyl->m_dM2Qk;
        m_nCrackGrade = yyl->m_nCrackGrade;
        m_dAlphact = yyl->m_dAlphaCt;
    }

    if (staged) {
        const double ratioC = yyl ? yyl->m_dStageRatio[1] : 1.0;
        const double ratioS = yyl ? yyl->m_dStageRatio[0] : 1.0;
        const double gradeC = d.Get_CGrade(0) * ratioC;
        // In service the weaker of the precast and first-layer concrete governs: grades 40 and 30
        // at ratio 1 give 30. Construction uses the precast grade alone, so 40 at a ratio of 0.75
        // is also 30.
        const double gradeS = std::min(d.Get_CGrade(0), d.Get_CGrade(1)) * ratioS;
        CYYLKangLieItem top = StageEntry(construction, 1, 1);
        top.m_dSigmacc = TopSigmaC(construction);
        top.m_dSigmact = TopSigmaT(construction);
        // The top fibre has its own verdict in the result; the one StageEntry copied belongs to
        // the stage record and is replaced.
        top.m_bOk = TopAntiCrackOk(r) != 0 ? 1 : 0;
        CYYLKangLieItem bottom = StageEntry(construction, 0, 1);
        for (CYYLKangLieItem* item : {&top, &bottom}) {
            item->m_dfck = Getfck(gradeC);
            item->m_dftk = Getftk(gradeC);
        }
        CYYLKangLieItem use = StageEntry(service, 0, 0);
        // In service the section includes the cast layers, so the precast part's own area,
        // inertia, distance and modulus are entered separately from it.
        use.m_dA01 = PrecastSection(r, 0, 0);
        use.m_dI01 = PrecastSection(r, 0, 1);
        use.m_dy01 = PrecastSection(r, 0, 2);
        use.m_dW01 = PrecastSection(r, 0, 4);
        use.m_dfck = Getfck(gradeS);
        use.m_dftk = Getftk(gradeS);
        // PromptCrackResistance reads the entries by position, so this order must hold:
        // construction top, construction bottom, service.
        m_KangLie = {top, bottom, use};
    } else {
        CYYLKangLieItem single = StageEntry(construction, 0, 1);
        single.m_dftk = TransferStrength(construction, 1);
        single.m_dfck = TransferStrength(construction, 0);
        m_KangLie = {single};
    }

    m_dAlpha3[0] = d.m_dAlpha3C;
    m_dAlpha3[1] = d.m_dAlpha3;
    m_dWlim = d.m_fWlim;

    // Crack widths of the top bars, only where cracks are allowed. The
    // service entry takes the side its crack calculation used: the first
    // layer's top, or the second layer's on a two-layer beam.
    if (m_bCrackAllowed) {
        if (staged) {
            if (m_bTopTensionC) m_LieFeng.push_back(WidthEntry(d, r, construction, 1, 1));
            const int layerSide = d.m_nKind == 1 && d.m_bCrossBeam ? 3 : 2;
            if (m_bTopTensionS) m_LieFeng.push_back(WidthEntry(d, r, service, layerSide, 0));
        } else if (m_bTopTensionC) {
            // The single entry is tagged stage 0, which is the stage PromptCrackWidth looks for on
            // a single-stage member.
            m_LieFeng.push_back(WidthEntry(d, r, construction, 1, 0));
        }
    }

    // Without points the inclined-section fields stay at their reset values and the list stays
    // empty. The shear is scaled by 1000, so 350000 is stored as 350.
    if (r.m_nKangLieNum > 0) {
        const CMTXJMKangLieRes& first = r.m_KangLie[0];
        m_dVk = first.m_dV / 1000;
        m_dbXJM = first.m_db;
        m_dep01 = Ep0(service, 1);
        if (staged) {
            m_dA01 = PrecastSection(r, 0, 0);
            m_dI01 = PrecastSection(r, 0, 1);
            m_dyc1 = PrecastSection(r, 0, 2);
            m_dW01 = PrecastSection(r, 0, 4);
        } else {
            m_dA01 = A0(service);
            m_dyc1 = Y0(service, 0);
            m_dI01 = I0(service);
            m_dW01 = W0(service, 0);
        }
        m_dI0 = I0(service);
        // The loop stops at the array's capacity as well as at the stored count, so a count that
        // is too large cannot read past the end.
        for (int i = 0; i < r.m_nKangLieNum && i < CLiangJMResult::kAntiCrackPoints; ++i) {
            const CMTXJMKangLieRes& k = r.m_KangLie[i];
            CYYLXJMItem item;
            item.m_dyi = k.m_dY;
            // On a staged member the distance comes from m_dYcDH instead of the plain m_dYc.
            item.m_dyc = staged ? k.m_dYcDH : k.m_dYc;
            item.m_dSigmapc = k.m_dSigmapc;
            item.m_dS0 = k.m_dS0;
            item.m_dSigmax = k.m_dSigmax;
            item.m_dSigmay = k.m_dSigmay;
            item.m_dTao = k.m_dTao;
            item.m_dSigmatp = k.m_dSigmatp;
            item.m_dSigmacp = k.m_dSigmacp;
            item.m_dftk = k.m_dftk;
            item.m_dfck = k.m_dfck;
            item.m_bOk = k.m_bPassed;
            m_XJM.push_back(item);
        }
    }
}

// The limit is 0.85 fck, so fck = 26.8 allows 22.78.
bool CBeamYYLStageCheck::TopCompressionHolds(const CYYLKangLieItem& item) const {
    return item.m_dSigmacc <= 0.85 * item.m_dfck;
}

// Allowing cracks doubles the limit: with γ = 1.5 and ftk = 2.39 it is 2.51 without cracks and
// 5.02 with them.
bool CBeamYYLStageCheck::TopTensionHolds(const CYYLKangLieItem& item) const {
    return item.m_dSigmact <= (m_bCrackAllowed ? 1.4 : 0.7) * item.m_dGamma * item.m_dftk;
}

// At crack grade 0 the prestress must cancel the whole load stress, leaving no tension. Other
// grades allow net tension up to the share αct of γ ftk.
bool CBeamYYLStageCheck::BottomHolds(const CYYLKangLieItem& item) const {
    const double limit = m_nCrackGrade == 0 ? 0.0 : m_dAlphact * item.m_dGamma * item.m_dftk;
    return item.m_dSigmack - item.m_dSigmapc <= limit;
}

bool CBeamYYLStageCheck::QuasiPermanentHolds(const CYYLKangLieItem& item) const {
    return item.m_dSigmacq - item.m_dSigmapc <= 0;
}

bool CBeamYYLStageCheck::WidthHolds(const CYYLLieFengItem& item) const { return item.m_dW <= m_dWlim; }

// The argument 0 means construction, where both top and bottom must pass, and any other value
// service; this is not the numbering stored in the entries. The stored verdicts are used, and a
// missing entry counts as a failure.
bool CBeamYYLStageCheck::PromptCrackResistance(int stage) const {
    if (m_bSingle) return !m_KangLie.empty() && m_KangLie[0].m_bOk;
    if (m_KangLie.size() < 3) return false;
    return stage == 0 ? m_KangLie[0].m_bOk && m_KangLie[1].m_bOk : m_KangLie[2].m_bOk != 0;
}

bool CBeamYYLStageCheck::PromptCrackWidth(int stage) const {
    // The entry of the stage: construction 1, service (and single) 0.
    const int wanted = m_bSingle ? 0 : (stage == 0 ? 1 : 0);
    for (const CYYLLieFengItem& item : m_LieFeng)
        if (item.m_nStage == wanted) return item.m_bWidthOk && item.m_bStressOk;
    // No entry for the stage means that its top bars had no crack width to check, which passes,
    // unlike a missing entry in PromptCrackResistance.
    return true;
}

bool CBeamYYLStageCheck::PromptInclined() const {
    // An empty list passes too, so a member whose inclined section was not checked raises no
    // failure here.
    return std::all_of(m_XJM.begin(), m_XJM.end(), [](const CYYLXJMItem& item) { return item.m_bOk != 0; });
}
