#pragma once
// Settlement of the ground under a gravity structure at one calculation
// vertical: layer-wise e-p compression below the foundation base down to
// the depth where the additional stress becomes small against the
// self-weight stress, and the degree of consolidation under the settlement
// loads at a point and a time. Elevations in m, stresses in kPa; loading
// times in the unit of the time asked for (s for the layers' Cv in cm²/s).

#include <vector>

#include <gravitymodel/borehole.h>
#include <gravitymodel/mt_load_kinds.h>

#include "gravitychecks/consolidation.h"

#include "gravitychecks_export.h"

class CRTF;
class CBase_SGT;

// Only the under-consolidated state changes a result.
enum DIJI_STATE {
    DIJI_ZHENGCHANG = 0,  // "正常固结"
    DIJI_QIANGUJIE = 1,   // "欠固结"
    DIJI_CHAOGUJIE = 2,   // "超固结"
};

// One settlement row: a sub-layer and its state at the chosen time.
class GRAVITYCHECKS_EXPORT CMTChenJiangResOne {
public:
    // (e1 − e2)·h/(1 + e1), m.
    double GetChenJiang() const;

    double m_dBG = 0.0;      // bottom elevation
    double m_dHou = 0.0;     // thickness h
    double m_dSigmaz = 0.0;  // additional stress
    double m_dSigmac = 0.0;  // self-weight stress
    double m_de1 = 0.0;      // void ratio under σc
    double m_de2 = 0.0;      // void ratio under σc + σz
    double m_dUz = 0.0;      // vertical degree at the middle
    double m_dUr = 0.0;      // radial degree
    double m_dUrz = 0.0;     // combined degree
    double m_dUrz1 = 0.0;    // strain-based degree
};

class GRAVITYCHECKS_EXPORT CMTChenJiangRes {
public:
    // ms × the sum of the rows' settlements, m.
    double GetFinal(double ms) const;
    // ms × the sum of settlement × strain-based degree, m.
    double GetCur(double ms) const;

    // The settlement table (12 columns, 9 when noTime ≠ 0) and the final
    // settlement; "无" for no rows. 1; nothing for a null writer.
    int OutJss(CRTF* writer, double ms, int noTime) const;
    // The sketch of the additional-stress, self-weight-stress and
    // settlement diagrams, drawn apart and inserted at (x0, y0) at the
    // scale; the caller's last saved state is restored afterwards. The
    // half-width of the stress diagrams (2, or 4 with a negative additional
    // stress); 0 and nothing drawn without rows or canvas.
    double Draw_JianTu(CBase_SGT* canvas, double ms, double x0, double y0, double textHeight,
                       double scale) const;

    std::vector<CMTChenJiangResOne> m_aRes;

private:
    // One diagram through the points, labelled at the rows' points; 4 for a
    // diagram with negative values (drawn left of the axis), else 2.
    double Draw_ZheXian(CBase_SGT* canvas, const std::vector<double>& values,
                        const std::vector<double>& elevations, double sx, double sy,
                        double textHeight, int threeDecimals) const;
};

class GRAVITYCHECKS_EXPORT CMTChenJiangJiSuan {
public:
    CMTChenJiangJiSuan() = default;
    CMTChenJiangJiSuan(const CMTChenJiangJiSuan&) = default;
    CMTChenJiangJiSuan& operator=(const CMTChenJiangJiSuan&) = default;
    virtual ~CMTChenJiangJiSuan() = default;

    // Copies the borehole (its layers in use) and removes its layers of no
    // thickness. 1.
    int SetDiCeng(const gravitymodel::CMTBZZK& borehole);
    gravitymodel::CMTBZZK* GetDiCeng() { return &m_DiCeng; }

    // Forgets what the latest evaluations left (the last layer figures and
    // the per-load records), keeping the borehole and the loads.
    void ClearRecords();
    // Appends the load as it is.
    void AddSideLoad(const gravitymodel::CMTChenJiangLoad& load);
    // A vertical strip: uniform, triangular (one end 0) or trapezoidal. The
    // number of loads, or 0 (nothing added) when both ends are 0.
    int AddChuiZhiTiaoLoad(double x, double b, double z, double P0, double P1, double t0, double t1);
    // A vertical line load; the number of loads, or 0 for P = 0.
    int AddJZChuiZhiLoad(double x, double z, double P, double t0, double t1);
    // A horizontal strip; the number of loads, or 0 for q = 0.
    int AddShuiPingLoad(double x, double b, double z, double q, double t0, double t1);

    // Self-weight stress at elevation z with the member water level.
    double GetSigmac(double z) const;
    // Self-weight stress less the preconsolidation pressure of the layer
    // holding z (the lower one at a boundary).
    double Getpi(double z) const;
    // Additional stress at elevation z on the calculation vertical under one
    // load: 0 above the loaded level, its value just below on the level;
    // record ≠ 0 appends m, n, P0, P1 and Ks for the reports.
    double GetSigmazOneLoad(const gravitymodel::CMTChenJiangLoad* load, double z, int record);
    // All loads (recording when m_bRecord is 1), plus the excess of the
    // self-weight stress over the preconsolidation pressure in
    // under-consolidated ground.
    double GetSigmaz(double z);
    // Fills the rows down to the calculation depth. 1.
    int JiSuanFinal(CMTChenJiangRes& res);

    // The degree of consolidation at elevation z and time t.
    double JiSuanUz(double z, double t);
    // Fills the degrees of every row at time t. 1.
    int JiSuanSomeTime(double t, CMTChenJiangRes& res);

    // The per-load additional-stress table recorded during JiSuanFinal. 1;
    // nothing for a null writer or no records.
    int OutJssTest(CRTF* writer) const;

    gravitymodel::CMTBZZK m_DiCeng;
    double m_dJiChuBG = 0.0;   // foundation base elevation
    double m_dShuiWei = 0.0;   // groundwater level
    double m_dFenCengH = 1.0;  // sub-layer thickness
    double m_dMs = 1.0;        // settlement correction factor, kept for the tools
    double m_dYingLiBi = 0.2;  // σz/σc that ends the compressible depth
    int m_bDiCengPaiShui = 0;  // the deepest layer drains at its bottom
    DIJI_STATE m_DiJiState = DIJI_ZHENGCHANG;
    // Left by the latest consolidation evaluation.
    double m_dLastH = 0.0;
    double m_dLastAlpha = 0.0;
    double m_dSigmaSum = 0.0;
    double m_dLastCv = 0.0;
    double m_dLastCh = 0.0;
    // Per-load records of the reports.
    std::vector<double> m_P0, m_P1, m_T, m_Tv, m_Sigma, m_Uz, m_m, m_n, m_Ks;
    int m_bRecord = 0;  // GetSigmaz records every evaluation
    int m_bLoadBG = 0;  // depths from the load's own level, not the base
    std::vector<gravitymodel::CMTChenJiangLoad> m_Loads;
    int m_bMidPoint = 0;  // sub-layer stresses at the middle, not the top/bottom mean

protected:
    // Removes the borehole's layers of no thickness. 1.
    int DealDiCeng();
    DIJI_STATE GetDiJiState() const { return m_DiJiState; }
    // Not used by the calculation: the compressible depth is where
    // JiSuanFinal stops.
    double GetYSCDepth() const { return 0.0; }

    // Appends the drainage segments of the borehole; their number.
    int FormPaiShuiCengSeg(std::vector<CMTPaiShuiCengSeg>& segs) const;
    // Thickness-weighted Cv and Ch of layers first to last (cm²/s); both 0
    // when the layers have no thickness. 1.
    int GetPingJunCvCh(int first, int last, double& cv, double& ch) const;
    double CalUzPi(std::vector<CMTPaiShuiCengSeg>& segs, const gravitymodel::CMTChenJiangLoad* load,
                   double z, double t);
    double CalUzAllP(std::vector<CMTPaiShuiCengSeg>& segs, double z, double t);

private:
    // The drainage segments of the latest JiSuanUz, kept so that an
    // evaluator reused from point to point allocates them once.
    std::vector<CMTPaiShuiCengSeg> m_Segs;
    // Appends a load record of the kind acting from day t0 to day t1; its
    // number (the count of loads).
    int AppendLoad(int kind, double x, double b, double z, double q1, double q2, double t0, double t1);
};
