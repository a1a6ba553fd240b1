#pragma once
// The hoisting sweep: the one-position calculation for every pile angle of
// every hoisting case, the moments and shears of each run at fixed stations
// along the pile, their envelope and its diagrams.

#include <vector>

#include <piermodel/pdqw_zhuang.h>

#include "piercalc/six_point_data.h"
#include "piercalc/six_point_hoist.h"

#include "piercalc_export.h"

class CBase_SGT;

// One run of the sweep.
class PIERCALC_EXPORT CDZJS6MGKRes {
public:
    CDZJS6MGKRes() = default;
    CDZJS6MGKRes(const CDZJS6MGKRes&) = default;
    CDZJS6MGKRes& operator=(const CDZJS6MGKRes&) = default;

    double m_dAngle = 0;  // pile angle, degrees
    double m_dW = 0;      // pile weight
    double m_dXc = 0;     // centre of gravity from the tip
    std::vector<tag_KPt_DZ> m_aKPt;  // the values at the stations
    // The reactions could not be found: the station values are 0 and the
    // run is left out of the envelope.
    bool m_bFailed = false;
};

class PIERCALC_EXPORT CDiaoZhuangJS6MGK {
public:
    static constexpr int kMaxCases = C6DDDataMGK::kMaxCases;
    static constexpr int kStations = 15;

    CDiaoZhuangJS6MGK();
    CDiaoZhuangJS6MGK(const CDiaoZhuangJS6MGK&) = default;
    CDiaoZhuangJS6MGK& operator=(const CDiaoZhuangJS6MGK&) = default;
    virtual ~CDiaoZhuangJS6MGK() = default;

    // The whole sweep; M and V are the moment and shear of largest
    // magnitude over the envelope. A case whose angle step is not above
    // 0.00001 is skipped (its list empty) with a line in the message sink.
    // 1.
    int CalDZNL(CPDQWZhuang* pile, double& M, double& V);
    // The four values of a station from the key points of one run; a
    // station outside them keeps its values.
    void GetKeyValue(tag_KPt_DZ& station, const std::vector<tag_KPt_DZ>& keyPoints) const;
    // One run into the sweep: its values at the stations into `res` from
    // its key points and, for a run that worked, into the envelope and into
    // M and V. A run that failed is marked, keeps 0 at every station and
    // leaves the envelope as it was, whatever its key points hold.
    void AddRun(const std::vector<tag_KPt_DZ>& keyPoints, bool worked, CDZJS6MGKRes& res, double& M, double& V);
    // The envelope diagrams. 1.
    int DrawNLBL(CBase_SGT* canvas, double x0, double y0) const;

    int m_nGKNum = 2;
    C6DDGongKuang m_GK[kMaxCases];
    CDiaoZhuangJS6_Param m_Param;
    double m_dGammaPile = 24.0;
    double m_dGammaCore = 24.0;
    double m_dGammaWater = 10.0;
    int m_nReserved = 0;
    // x of each station and, after CalDZNL, the envelope: M1 largest and
    // M2 smallest moment, V1 largest and V2 smallest shear.
    std::vector<tag_KPt_DZ> m_aKPt;
    std::vector<CDZJS6MGKRes> m_aRes[kMaxCases];  // the runs of each case
};
