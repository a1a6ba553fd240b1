// The composite wharf member's two views of the member data, its inputs,
// the folding of the composite case out of the base steps and the summary.

#include <algorithm>
#include <cmath>

#include <drawpens/gang_jin.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

#include "diehe_fold.h"
#include "sectiondesign/mt_diehe_beam_sec_calc.h"

namespace sectiondesign::wharf {

// Changes the calculator's own arrays in place and keeps the old values, so the object must be
// destroyed before the real last step is read again. kLoads needs at least one case, as it writes
// row m_nCaseCount - 1.
CompositeFold::CompositeFold(CMTDieHeBeamSecCalc& calc, Mode mode) : calc_(calc), mode_(mode) {
    const int last = calc.m_nCaseCount - 1;
    if (mode == Mode::kLoads) {
        for (int p = 0; p < 2; ++p) {
            keptM_[p] = calc.m_dM[last][p];
            keptMk_[p] = calc.m_dMk[last][p];
            keptMq_[p] = calc.m_dMq[last][p];
            calc.m_dM[last][p] = calc.m_dM1G[0][p] + calc.m_dM1Q[0][p];
            calc.m_dMk[last][p] = calc.m_dM1Gk[0][p] + calc.m_dM1Qk[0][p];
            // The sum has no part for this moment, so the step's own value must not stay beside
            // it.
            calc.m_dMq[last][p] = 0;
        }
    } else {
        keptCount_ = calc.m_nCaseCount;
        // Hides the last step from loops over the cases: 3 becomes 2, while a single case stays 1
        // so that there is still one to work on.
        calc.m_nCaseCount = std::max(1, keptCount_ - 1);
    }
}

// Finds the row again from m_nCaseCount, so in kLoads mode the count must be the same here as it
// was in the constructor.
CompositeFold::~CompositeFold() {
    if (mode_ == Mode::kLoads) {
        const int last = calc_.m_nCaseCount - 1;
        for (int p = 0; p < 2; ++p) {
            calc_.m_dM[last][p] = keptM_[p];
            calc_.m_dMk[last][p] = keptMk_[p];
            calc_.m_dMq[last][p] = keptMq_[p];
        }
    } else {
        calc_.m_nCaseCount = keptCount_;
    }
}

}  // namespace sectiondesign::wharf

// Turns the shared data to the plain kinds, 1 to 0 and 3 to 2; SetDHData maps them back. Kinds 0
// and 2 stay as they are, so a repeated call changes nothing.
void CMTDieHeBeamSecCalc::SetYZData() {
    CLiangJMData& d = Data();
    if (d.m_nKind == 1) d.m_nKind = 0;
    if (d.m_nKind == 3) d.m_nKind = 2;
    d.m_bCrossBeam = 0;
    YYLCalc().m_nLayers = 0;
}

void CMTDieHeBeamSecCalc::TakeCompositeStages() {
    CBeamYYLData& y = YYLData();
    y.m_dBaseStrengthRatio = m_dT[0];
    // The two composite values land in slots 0 and 2; slot 1 is not written here.
    const int stages[2] = {0, 2};
    for (int j = 0; j < 2; ++j) {
        y.m_dStageRatio[stages[j]] = m_dCompRatio[j];
        y.m_dRelaxFactor[stages[j]] = m_dCompRelax[j];
        y.m_dShrinkFactor[stages[j]] = m_dCompCreep[j];
    }
}

// Load set 0 fills all the moments, set 1 replaces only M1Gk and M2Qq, so the others keep what the
// last set 0 left. Another value switches the kind and layers but leaves every moment alone.
void CMTDieHeBeamSecCalc::SetDHData(int loadSet) {
    CLiangJMData& d = Data();
    CBeamYYLData& y = YYLData();
    if (d.m_nKind == 2) d.m_nKind = 3;
    if (d.m_nKind == 0) d.m_nKind = 1;
    d.m_bCrossBeam = TwoLayers() ? 1 : 0;
    YYLCalc().m_nLayers = m_nLayerCount;
    TakeCompositeStages();
    if (loadSet == 0) {
        for (int r = 0; r < 2; ++r) {
            d.m_dM1Gk[r] = m_dM1Gk[r][0];
            d.m_dM1Qk[r] = m_dM1Qk[r][0];
        }
        d.m_dM2Gk = m_dM2Gk[0];
        y.m_dM2Qk = m_dM2Qk[0];
        d.m_dM2Qq = m_dM2Qq[0];
    } else if (loadSet == 1) {
        for (int r = 0; r < 2; ++r) d.m_dM1Gk[r] = m_dM1Gk[r][1];
        d.m_dM2Qq = m_dM2Qq[1];
    }
    Driver().SetYYLParam(0, &YYLCalc());
}

void CMTDieHeBeamSecCalc::Initialize() {
    // Must run first, so that the composite values below overwrite what the base class put in the
    // same fields.
    CMTBeamSecCalc::Initialize();
    CLiangJMData& d = Data();
    d.m_nKind = m_nMemberKind == 1 ? 3 : 1;
    for (int i = 0; i < 2; ++i) {
        // Layer bars go to sides 2 and 3; sides 0 and 1 are not touched by this loop.
        const int side = i + 2;
        d.m_dLayerB[i] = m_dLayerB[i];
        d.m_dLayerH[i] = m_dLayerH[i];
        d.m_dT1G[i] = d.m_dT1Q[i] = 0;
        d.m_nConGrades[i + 1] = m_nLayerConGrade[i];
        d.m_dAs[side] = m_dLayerBarDist[i];
        d.m_dCover[side] = m_dLayerBarValue[i];
        d.m_nZJGrade[side] = m_nLayerBarGrade[i];
        // Equal minimum, current and maximum pin the diameter to the given one.
        d.m_nZJDMin[side] = d.m_nZJD[side] = d.m_nZJDMax[side] = m_nLayerBarDia[i];
        d.m_nZJNum[side] = m_nLayerBarCount[i];
    }
    TakeCompositeStages();
    d.m_dT2G = d.m_dT2Q = 0;
    YYLCalc().m_nLayers = m_nLayerCount;
    d.m_bCrossBeam = m_nMemberKind != 1 && m_nLayerCount >= 2 ? 1 : 0;
}

// For a slab count is bars per metre, otherwise the number of bars. The outcome goes to the result
// edge, the side total and this class's own copies, which must agree.
void CMTDieHeBeamSecCalc::SetLayerBars(int layer, double count) {
    CLiangJMData& d = Data();
    CLiangJMResult& r = Result();
    const int side = layer + 2;
    const bool slab = IsSlab();
    const double dia = d.m_nZJD[side];
    CZongJinOneEdge& edge = r.m_XuanJin.m_OneEdge[side];
    // Cleared first, so a zero count or diameter leaves an empty row and not the bars of an
    // earlier call.
    edge.m_szOneEdgePJ.clear();
    edge.m_dArea = 0;
    // No bars without a diameter or a count: no spacing of 1000 / 0.
    if (dia > 0 && count > 0) {
        CGangJin g;
        g.m_nGrade = d.Get_ZJGrade(side);
        g.d1 = dia;
        if (slab) {
            g.m_nType = GJ_SPACED;
            // Cutting off the fraction only narrows the spacing: 7 bars per metre give 142, not
            // 142.86.
            g.s1 = static_cast<int>(1000 / count);
        } else {
            g.n1 = static_cast<int>(std::ceil(count));
        }
        // Over 1000 bars per metre the spacing truncates to 0 and the row stays empty. Other
        // members set no spacing, so they skip this test.
        if (g.s1 >= 1 || !slab) {
            edge.m_szOneEdgePJ = g.ToString(0);
            edge.m_dArea = g.Area();
        }
    }
    beamres::SideTotal(r, side) = edge.m_dArea;
    m_dLayerArea[layer] = edge.m_dArea;
    m_LayerBars[layer] = edge;
}

void CMTDieHeBeamSecCalc::SaveResFile(calcframe::TextFile* f) {
    if (!f) return;
    const char* unit = IsSlab() ? "mm^2/m" : "mm^2";
    f->Printf("1、满足承载力验算的下侧预应力钢筋面积：\n");
    // A slab has the lifting stage in slot 1, which moves its construction stage to slot 2; other
    // members have construction in slot 1.
    if (IsSlab()) f->Printf("     吊运期(吊运设计值)：%.0f%s\n", m_dCapBotAp[1], unit);
    // The doubled brackets are the lines outside programs compare.
    f->Printf("     施工期(M1G+M1Q))：%.0f%s\n", m_dCapBotAp[IsSlab() ? 2 : 1], unit);
    f->Printf("     使用期(M1G+M2G+M2Q))：%.0f%s\n", m_dFinalCapacityAp, unit);
    f->Printf("2、满足张拉期开裂的上侧预应力钢筋：\n");
    f->Printf("     放张期(根据当前计算的最大Ap)：%.0f%s\n", m_dTopApCrack, unit);
}
