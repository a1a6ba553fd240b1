// The wharf-beam calculator's objects, its inputs on the member data and the
// prestress input, the bar and tendon texts and the summary file.

#include <algorithm>
#include <string>
#include <vector>

#include <drawpens/gang_jin.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

#include "sectiondesign/mt_beam_sec_calc.h"

using beamres::SideTotal;
using beamres::TendonArea;
using beamres::TendonPlacement;

// Creates the five working objects and wires them together with plain pointers. The unique_ptr
// members own them, so the links hold just as long as this object keeps them.
CMTBeamSecCalc::CMTBeamSecCalc()
    : m_pDriver(std::make_unique<CLiangJMJiSuan>()),
      m_pData(std::make_unique<CLiangJMData>()),
      m_pResult(std::make_unique<CLiangJMResult>()),
      m_pYYLData(std::make_unique<CBeamYYLData>()),
      m_pCalc(std::make_unique<CBeamYYLCalc>()) {
    m_pDriver->SetData(m_pData.get());
    m_pDriver->SetResult(m_pResult.get());
    m_pDriver->SetYYLCalc(m_pCalc.get());
    m_pResult->AttachData(m_pData.get());
    m_pResult->m_XuanJin.m_pJMData = m_pData.get();
    // Member data and calculator point to the same prestress input, so a value written there once
    // is seen by both.
    m_pData->m_pYYLData = m_pYYLData.get();
    m_pCalc->m_pYYLData = m_pYYLData.get();
}

// Calls ClearMemory so that its order applies; left alone, the members would be destroyed in
// reverse order of declaration.
CMTBeamSecCalc::~CMTBeamSecCalc() { ClearMemory(); }

// All five pointers are null afterwards, so the methods that use them can't be called any more. A
// second call does nothing, which lets the destructor follow an earlier one.
void CMTBeamSecCalc::ClearMemory() {
    // The order the objects are freed in: the inputs before what reads them.
    m_pYYLData.reset();
    m_pCalc.reset();
    m_pData.reset();
    m_pResult.reset();
    m_pDriver.reset();
}

// Gives the number GetCurApD is asked with: the count for a beam, the whole-millimetre spacing for
// a slab. 5 per metre become 200, and a count below 1 becomes 0 instead of dividing by zero.
int CMTBeamSecCalc::ListCount(int group) const {
    const int count = m_pYYLData->m_nNum[group];
    if (!IsSlab()) return count;
    return count < 1 ? 0 : 1000 / count;
}

// Puts one case's ratio and fifth-loss flag into stage slot 0. Each call overwrites the case
// before, so it has to be repeated whenever the case changes.
void CMTBeamSecCalc::TakeCase(int s) {
    m_pYYLData->m_dStageRatio[0] = m_dT[s];
    m_pYYLData->m_bStageSigmal5[0] = m_bCaseSigmal5[s];
}

// Mode 1 designs the tendons and then checks them; mode 2 takes the diameters as given and goes
// straight to the check. The check runs even after a failed design, and the value returned is the
// design's, or 1 where none was run.
int CMTBeamSecCalc::CalcAndChecking() {
    Initialize();
    int result = 1;
    if (m_nPrestressMode == 1) {
        m_pYYLData->m_bDiameterGiven = 0;
        result = Calc();
    } else if (m_nPrestressMode == 2) {
        m_pYYLData->m_bDiameterGiven = 1;
    }
    CheckingCalc();
    return result;
}

void CMTBeamSecCalc::Initialize() {
    // A count of 0 becomes 1, so case 0 exists for CheckTopAp, and the index of the last case
    // can't pass kMaxCases - 1.
    m_nCaseCount = std::clamp(m_nCaseCount, 1, kMaxCases);
    CLiangJMData& d = *m_pData;
    d.m_bShear = 1;
    d.m_bCrack = 0;
    d.m_bTorsion = 1;
    d.m_bSingleM = 1;
    d.m_nOptionC = 0;
    if (IsSlab()) {
        // 2 and 0 stand for the plain slab and beam here; the composite member later sets 3 and 1
        // in the same field.
        d.m_nKind = 2;
        d.m_nSlabType = 0;
    } else {
        d.m_nKind = 0;
        d.m_nBeamType = 0;
    }
    d.m_nShape = m_nShape;
    d.m_fb = static_cast<float>(m_dB);
    d.m_fh = static_cast<float>(m_dH);
    d.m_fbf = static_cast<float>(m_dBotFlangeB);
    d.m_fbf1 = static_cast<float>(m_dTopFlangeB);
    d.m_fbf2 = static_cast<float>(m_dLedgeB);
    d.m_fhf = static_cast<float>(m_dBotFlangeH);
    d.m_fhf1 = static_cast<float>(m_dTopFlangeH);
    d.m_fhf2 = static_cast<float>(m_dLedgeH);
    d.m_fdh = static_cast<float>(m_dBotHaunch);
    d.m_fdh1 = static_cast<float>(m_dTopHaunch);
    d.m_nOptionA = m_nMemberOption;
    d.m_nPJMode = m_nSingleRein != 0 ? 1 : 0;
    d.m_dAs[0] = m_dAs;
    d.m_dAs[1] = m_dAsC;
    d.m_nConGrade = d.m_nConGrades[0] = m_nConGrade;
    d.m_nZJGrade[0] = m_nBotBarGrade;
    d.m_nZJGrade[1] = m_nTopBarGrade;
    d.m_nGJGrade = m_nStirrupGrade;
    d.m_nGJLegs = m_nStirrupLegs;
    // Minimum, present and maximum diameter are set equal, which leaves a single diameter in the
    // range.
    d.m_nZJDMin[0] = d.m_nZJD[0] = d.m_nZJDMax[0] = m_nBotBarDia;
    d.m_nZJDMin[1] = d.m_nZJD[1] = d.m_nZJDMax[1] = m_nTopBarDia;
    std::fill(std::begin(d.m_nGJD), std::end(d.m_nGJD), m_nStirrupDia);
    std::fill(std::begin(d.m_nGJS), std::end(d.m_nGJS), m_nStirrupSpacing);
    d.m_Asb = m_Asb;
    d.m_dCover[0] = m_dCover;
    d.m_dCover[1] = m_dMemberValue;
    d.m_fAlpha1 = static_cast<float>(m_dAlpha1);
    d.m_fAlpha2 = static_cast<float>(m_dAlpha2);
    d.m_dAlpha3C = m_dAlpha3C;
    d.m_fWlim = static_cast<float>(m_dWlim);
    d.m_bYYL = m_nPrestressMode > 0 ? 1 : 0;
    // The bottom side gets no ordinary bars by count; its given steel area goes in through
    // m_dAs[0] above.
    d.m_nZJNum[0] = 0;
    d.m_nZJNum[1] = m_nTopBarCount;

    CBeamYYLData& y = *m_pYYLData;
    y.m_nMethod = m_nMethod;
    y.m_nSteelKind = m_nSteelKind;
    y.m_nClass = m_nSteelClass;
    y.m_dAnchorDeform = m_dAnchorDeform;
    y.m_dAnchorDist = m_dAnchorDist;
    y.m_dDeltaT = m_dDeltaT;
    y.m_bOverTension = m_bOverTension;
    y.m_dOverTensionFactor = m_dOverTensionFactor;
    y.m_nRelaxType = m_nRelaxType;
    y.m_bTimeLoss = m_bTimeLoss;
    y.m_dPhi = m_dPhi;
    y.m_dEpsCs = m_dEpsCs;
    y.m_nEnvKind = m_nEnvKind;
    y.m_bTotalLossGiven = m_bTotalLossGiven;
    // Group 0 is the bottom tendons, group 1 the top ones, in this and the other methods.
    for (int g = 0; g < 2; ++g) {
        y.m_dap[g] = m_dap[g];
        y.m_nDMin[g] = m_nGroupInt[g][0];
        y.m_nD[g] = m_nTendonDia[g];
        y.m_nNum[g] = m_nTendonCount[g];
        y.m_dConCoef[g] = m_dConCoef[g];
        y.m_dTotalLoss[g] = m_dTotalLoss[g];
        y.m_dMinLoss[g] = m_dMinLoss[g];
    }
    y.m_bCrackAllowed = m_bCrackAllowed;
    y.m_nCrackGrade = m_nCrackGrade;
    y.m_dAlphaCt = m_dAlphaCt;
    y.m_dVk = m_dPrestressValue;
    // The driver's steps take the tendons of the groups the placement
    // names: the bottom alone where the pre-tensioned zone may crack.
    TendonPlacement(*m_pResult) = d.m_bYYL ? (y.m_bCrackAllowed ? 1 : 2) : -1;
    // Starts without cast-in-place layers; the composite member sets the number when it leaves the
    // precast view.
    m_pCalc->m_nLayers = 0;
}

namespace {

// The notation of count bars (slab: at 1000 / count, none below one per
// metre) of a grade and diameter; the spacing −1 and an empty text when
// there are none.
CGangJin Notation(bool slab, int grade, int count, double d) {
    CGangJin g;
    g.m_nGrade = grade;
    g.d1 = d;
    if (slab) {
        g.m_nType = GJ_SPACED;
        g.m_bPerMetre = true;
        g.s1 = count < 1 ? -1 : 1000 / count;
    } else {
        g.n1 = count;
    }
    return g;
}

// Relies on the marks Notation leaves: spacing -1 for a slab, a count below 1 for a beam.
bool NoBars(const CGangJin& g, bool slab) { return slab ? g.s1 < 0 : g.n1 < 1; }

}  // namespace

// Turns counts and diameters into texts and areas: mode 0 for the top bars, 1 for the tendons, 2
// for both. For tendons the mode also decides the source of the diameter: mode 2 takes the input
// diameter, mode 1 looks it up from the area now in the result, which the caller must therefore
// have set.
void CMTBeamSecCalc::SetRealRein(int mode) {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CLiangXuanJinRes& sel = r.m_XuanJin;
    const bool slab = IsSlab();
    if (mode == 0 || mode == 2) {
        const CGangJin bars = Notation(slab, d.m_nZJGrade[1], d.m_nZJNum[1], d.m_nZJD[1]);
        CZongJinOneEdge& top = sel.m_OneEdge[1];
        if (NoBars(bars, slab) || bars.d1 <= 0) {
            top.m_szOneEdgePJ.clear();
            top.m_dArea = 0;
        } else {
            top.m_szOneEdgePJ = bars.ToString(0);
            top.m_dArea = bars.Area();
        }
        // The area goes to the result, to the member and into the copied edge, so all three have
        // to be written together.
        SideTotal(r, 1) = top.m_dArea;
        m_dTopBarArea = top.m_dArea;
        m_TopBars = top;
    }
    if (mode == 1 || mode == 2) {
        const CBeamYYLData& y = *m_pYYLData;
        for (int g = 0; g < 2; ++g) {
            CZongJinOneEdge& group = g == 0 ? sel.m_BotYYL : sel.m_TopYYL;
            // Where the zone may crack the top group is empty whatever its input says, and the
            // area written back below is 0.
            if (g == 1 && y.m_bCrackAllowed) {
                group.m_szOneEdgePJ.clear();
                group.m_dArea = 0;
            } else {
                double dia = y.m_nD[g];
                if (mode != 2) {
                    std::vector<double> list;
                    const int at = m_pCalc->GetCurApD(TendonArea(r, g), ListCount(g), list, slab ? 1 : 0);
                    // With an empty list the diameter stored in the prestress input stays in use.
                    if (!list.empty()) dia = list[static_cast<std::size_t>(at)];
                }
                const CGangJin tendons = Notation(slab, 3, y.m_nNum[g], dia);
                if (NoBars(tendons, slab) || dia <= 0) {
                    group.m_szOneEdgePJ.clear();
                    group.m_dArea = 0;
                } else {
                    std::string text = tendons.ToString(0);
                    // Applies to the tendon text alone; the top bars above keep the text as
                    // ToString gives it.
                    std::replace(text.begin(), text.end(), 'E', 'C');
                    group.m_szOneEdgePJ = text;
                    group.m_dArea = tendons.Area();
                }
            }
            // The area of the written notation replaces the one the caller put in, so the driver
            // goes on with the tendons as drawn. This is why Calc reads both areas back after the
            // call.
            TendonArea(r, g) = group.m_dArea;
            m_dTendonArea[g] = group.m_dArea;
        }
        m_Tendons[0] = sel.m_BotYYL;
        m_Tendons[1] = sel.m_TopYYL;
    }
}

// Prints values stored by CalFlexualCapacityAp and CalAnticrackTopAp, so it belongs after them. A
// null file is ignored.
void CMTBeamSecCalc::SaveResFile(calcframe::TextFile* f) {
    if (!f) return;
    const char* unit = IsSlab() ? "mm^2/m" : "mm^2";
    f->Printf("1、满足承载力验算的下侧预应力钢筋面积：\n");
    if (IsSlab()) f->Printf("     吊运期(吊运设计值)：%.0f%s\n", m_dCapBotAp[1], unit);
    f->Printf("     施工期(M1G+M1Q)：%.0f%s\n", m_dCapBotAp[CrackCase()], unit);
    // The service case holds a capacity area only from case 1 on.
    const int service = m_nCaseCount - 2;
    if (service >= 1) f->Printf("     使用期(M1G+M2G+M2Q)：%.0f%s\n", m_dCapBotAp[service], unit);
    f->Printf("2、满足张拉期开裂的上侧预应力钢筋：\n");
    f->Printf("     放张期(根据当前计算的最大Ap)：%.0f%s\n", m_dTopApCrack, unit);
}
