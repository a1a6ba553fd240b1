#pragma once
// Wave pressures on a vertical wall by clause 8.1 of JTS 145-2-2013: the
// wave state and bed type, the choice of the standing-wave clause, the
// pressure profiles under crest and trough of standing, far-breaking and
// near-breaking waves, and the cut of a profile to a level range.
//
// Every clause operation takes the wave-force load (or its crest and trough
// profiles), the inputs, a writer and the still-water elevation z0. With a
// writer it only writes its steps into the calculation document; without
// one it replaces both profiles (points top first, computed flag 1, base
// uplift pressure) and writes nothing; the rest of the load is left as it
// was. Clause operations return 1.
// Lengths in m, pressures in kPa, γ in kN/m³.

#include <gravitychecks/wave_texts.h>

#include "gravitychecks_export.h"

class CRTF;

namespace gravitymodel {
class CBLOneResData;
class CMTBoLangLi;
}  // namespace gravitymodel

class GRAVITYCHECKS_EXPORT CBoLangLiJiSuan_JTS145_2_2013 {
public:
    using Profile = gravitymodel::CBLOneResData;
    using Load = gravitymodel::CMTBoLangLi;

    CBoLangLiJiSuan_JTS145_2_2013() = default;
    CBoLangLiJiSuan_JTS145_2_2013(const CBoLangLiJiSuan_JTS145_2_2013&) = default;
    CBoLangLiJiSuan_JTS145_2_2013& operator=(const CBoLangLiJiSuan_JTS145_2_2013&) = default;
    virtual ~CBoLangLiJiSuan_JTS145_2_2013() = default;

    // ---- wave state and clause choice ----
    // T* = T·√(g/d).
    static double GetTx_8124(double T, double d, double g);
    // The wave state (MT_WAVE_STATE), −1 outside the code's table, −2 for
    // d ≤ 1e-5 or H < 1e-5; the bed type (0 none or low, 1 high, 2 medium)
    // through `bedType` unless the input is invalid.
    static int GetWaveState(double H, double T, double d, double d1, double i, CRTF* writer, double g,
                            int* bedType);
    // The standing-wave clause: 0 (8.1.2), 1 (8.1.3), 2 (8.1.4), −1 outside
    // the code's range or not a standing wave, −2 invalid input.
    static int GetStandWaveGuiFan(MT_WAVE_STATE state, double H, double L, double d, CRTF* writer);
    // a − (a − b)(T* − 8) with T* clamped into [8, 9].
    static double GetXTx_81216(double a, double b, double Tx);

    // ---- standing waves ----
    static int JiSuan_8_1_2(Profile& crest, Profile& trough, double H, double T, double d, double gamma,
                            CRTF* writer, double z0);
    static int JiSuan_8_1_3(Profile& crest, Profile& trough, double H, double L, double T, double d,
                            double d1, double gamma, CRTF* writer, double z0);
    static int JiSuan_8_1_4(Profile& crest, Profile& trough, double H, double L, double d, double d1,
                            double gamma, CRTF* writer, double z0);
    static int JiSuan_8_1_2(Load& load, double H, double T, double d, double gamma, CRTF* writer, double z0);
    static int JiSuan_8_1_3(Load& load, double H, double L, double T, double d, double d1, double gamma,
                            CRTF* writer, double z0);
    static int JiSuan_8_1_4(Load& load, double H, double L, double d, double d1, double gamma, CRTF* writer,
                            double z0);

    static double Getm_8123(double Tx);
    static double GetByt_8122(double Tx);
    static double Getetac_8121(double Byt, double H, double d, double m);
    static double Getn_8127(double H, double d);
    static double Gethc_8125(double d, double etac, double n);
    static double Getpac_8126(double poc, double n);
    // Crest coefficients of pressure point k (0 still water, 1 half depth,
    // 2 sea bed).
    static double GetAp_b8121(int k, double Tx);
    static double GetBp_b8121(int k, double Tx);
    static double Getq_b8121(int k, double Tx);
    // Trough coefficients: A of row 0 (ηt, p_ot) and row 1 (p_dt); B and q
    // of row k.
    static double GetAp1_b8122(double Tx);
    static double GetAp2_b8122(double Tx);
    static double GetBp_b8122(int k, double Tx);
    static double Getq_b8122(int k, double Tx);
    // γd(A + B(H/d)^q); the same operation under both names.
    static double Getp_8128(double A, double B, double q, double gamma, double d, double H);
    static double Getp_81213(double A, double B, double q, double gamma, double d, double H);
    static double Getetat_81212(double A, double B, double q, double d, double H);
    // hs° = πH²/(L·tanh(2πd/L)) through `hs0` when given; min(H, hs°).
    static double Geths_8131(double H, double L, double d, double* hs0);
    static double GetPd_8132(double H, double L, double d, double gamma);
    static double GetPs_8133(double H, double d, double gamma, double pd, double hs);
    static double GetPb_8134(double ps, double pd, double d, double d1);
    static double GetPd1_8137(double H, double L, double d, double gamma);
    static double GetPs1_8138(double H, double gamma, double hs);
    static double GetPb1_8139(double ps, double pd, double d, double d1, double H, double hs);
    static double GetPz_8142(double H, double L, double d, double gamma, double z);

    // ---- breaking waves ----
    static int JiSuan_8_1_6(Profile& crest, Profile& trough, double H, double L, double d, double d1,
                            double gamma, double i, CRTF* writer, double z0);
    static int JiSuan_8_1_9(Profile& crest, Profile& trough, double H, double L, double d, double d1,
                            double gamma, double i, CRTF* writer, double z0);
    static int JiSuan_8_1_6(Load& load, double H, double L, double d, double d1, double gamma, double i,
                            CRTF* writer, double z0);
    static int JiSuan_8_1_9(Load& load, double H, double L, double d, double d1, double gamma, double i,
                            CRTF* writer, double z0);
    // K1 by the sea-bed slope, K2 by L/H (single-precision tables,
    // extended beyond their ends).
    static double GetK1_b8161(double i);
    static double GetK2_b8162(double H, double L);
    static double GetPs_8161(double H, double gamma, double K1, double K2);
    static double Getz_8191(double H, double d1);
    static double GetPs_8192(double H, double d1, double gamma);
    static double GetPs_8193(double H, double d, double d1, double gamma);

    // Cuts the profile to the levels between zb (bottom) and zt (top); 1.
    static int Deal_OverRange_815(Profile& profile, double zb, double zt);
};
