#pragma once
// Column rules of JTS 151-2011: the 1998 rules with the prestressing part of
// a prestressed member and the 2011 coefficients, stability table and
// minimum ratios in place of the 1998 ones. Inherited 1998 operations (the
// circle search, φ by l0/i, the constructive checks, the shear per
// direction) call the 2011 replacements through the virtual table.
//
// Where both editions have an operation of one name, the 1998 slot stays
// reachable through a PJ_COLUMN_GangGong98& and the 2011 code calls its own
// member (Get_ecu is const here, Get_e takes the side selector).
// Capacities are held in N and N·mm.

#include <string>
#include <vector>

#include <sectiondesign/capacity_doc.h>
#include <sectiondesign/pj_column_98.h>
#include <sectiondesign/pj_yyl_param.h>
#include <sectiondesign/yyl_data.h>

#include "sectiondesign_export.h"

// The prestressing part of a 2011 column. Its names for the tendon data are
// the members of PJ_YYLParam: the tensioning method is iZhangLa (GetSigmap0
// is 0 unless it is 0), the kind iYYLCase (0 none, 5 prestressed), the
// tendon steel propP (fy = fpy, fy1 = f′py, Es = Ep), the tendon distances
// ap and ap1 (a′p), σcon sigma_con, σl sigma_l, and the minimum tendon area
// dYYLArg.
class SECTIONDESIGN_EXPORT PJ_YYLColumn_GangGong2011 : public PJ_YYLParam_GangGong2011 {
public:
    // The tendons of the prestress input (only read): without data, or
    // without tendons, the member is ordinary (kind 0) and nothing else
    // changes. Otherwise kind 5, the method, the steel, σcon of its
    // characteristic strength, σl (the given total loss, or the minimum
    // total loss when the loss is computed), σp0 − f′py, both tendon
    // distances and the minimum tendon area; ratioAsAp is 0.
    void IniYYLData(const CColuYYLData* data, double minAp);

    double ratioAsAp = 0;   // ordinary steel over tendon steel on a side
    double Apx = 0;         // tendon area per side, bending about x
    double Apy = 0;         // tendon area per side, bending about y
    double sigmaP0Fpy = 0;  // σp0 − f′py
};

// Where the trials of eccentric compression seek the neutral-axis depth x
// (measured from the compressed edge). The rectangle uses 0, 1, 2 and 6;
// the flanged values belong to the I section (hf′ the compressed flange,
// hf the tensioned one).
enum PJ_PIANYA_REGION : int {
    PIANYA_REGION_0_H = 0,         // (0, h]
    PIANYA_REGION_H_XU = 1,        // (h, Xu]
    PIANYA_REGION_0_XU = 2,        // (0, Xu]
    PIANYA_REGION_I_FLANGE = 3,    // (0, hf′]
    PIANYA_REGION_I_WEB = 4,       // (hf′, h − hf]
    PIANYA_REGION_I_BOTTOM = 5,    // (h − hf, Xu]
    PIANYA_REGION_XU_H = 6,        // (Xu, h]
    PIANYA_REGION_I_BOTTOM_H = 7,  // (h − hf, h]
};

// The equation systems of the 2011 rules: the unknowns are x and the steel
// area per side (design) or the axial capacity Nu (check).
enum PJ_LNEQUATION_TYPE : int {
    LNEQ_JX_XIAO = 0,              // small-eccentric design, x below Xu (or h)
    LNEQ_JX_XIAO_XU_H = 1,         // small-eccentric design, x from Xu to h
    LNEQ_JX_XIAO_H_XU = 2,         // small-eccentric design, x from h to Xu
    LNEQ_JX_DA = 3,                // large-eccentric design and pure bending
    LNEQ_JX_XIAO_CHECK = 6,        // small-eccentric check
    LNEQ_JX_XIAO_CHECK_XU_H = 7,   // small-eccentric check, x beyond Xu
    LNEQ_JX_XIAO_CHECK_H_XU = 8,   // small-eccentric check, x from h to Xu
    LNEQ_JX_DA_CHECK = 9,          // large-eccentric and pure-bending check
    LNEQ_JX_DALA_CHECK = 10,       // large-eccentric tension check
    // I sections: design by the zone of the compression block (web, bottom
    // flange, whole depth), then the checks, the tension design with
    // tendons and the tension checks.
    LNEQ_I_DA_WEB = 11,
    LNEQ_I_XIAO_WEB = 12,
    LNEQ_I_DA_BOTTOM = 13,
    LNEQ_I_XIAO_BOTTOM = 14,
    LNEQ_I_XIAO_XU_H = 15,
    LNEQ_I_XIAO_H_XU = 16,
    LNEQ_I_DA_CHECK_WEB = 17,
    LNEQ_I_XIAO_CHECK_WEB = 18,
    LNEQ_I_DA_CHECK_BOTTOM = 19,
    LNEQ_I_XIAO_CHECK_BOTTOM = 20,
    LNEQ_I_XIAO_CHECK_XU_H = 21,
    LNEQ_I_XIAO_CHECK_H_XU = 22,
    LNEQ_I_LA_FLANGE = 23,
    LNEQ_I_LA_WEB = 24,
    LNEQ_I_LA_BOTTOM = 25,
    LNEQ_I_LA_CHECK_WEB = 26,
    LNEQ_I_LA_CHECK_BOTTOM = 27,
};

class SECTIONDESIGN_EXPORT PJ_COLUMN_GangGong2011 : public PJ_COLUMN_GangGong98, public PJ_YYLColumn_GangGong2011 {
public:
    // The tendon kind of a prestressed member.
    static constexpr int kPrestressed = 5;

    PJ_COLUMN_GangGong2011() = default;
    PJ_COLUMN_GangGong2011(const PJ_COLUMN_GangGong2011&) = default;
    PJ_COLUMN_GangGong2011& operator=(const PJ_COLUMN_GangGong2011&) = default;
    ~PJ_COLUMN_GangGong2011() override = default;

    // ---- replaced slots ----
    // α1: 1.0 to C50, 0.94 from C80, linear between.
    double Get_Alfa1() override;
    // ξb by strain compatibility with β1 and the 2011 εcu; a prestressed
    // member takes fpy − σp0 and Ep.
    float JS_csi_b() override;
    // The 1998 Ini without the 360 cap on fy; resets the capacity results.
    void Ini(double concreteGrade, int longitudinalGrade, int stirrupGrade, float rouMinTotal, int seismic,
             int asArg) override;
    void default_min_PJ() override;
    // η with ζ1 ≤ 1 and ζ2 by l0/h; 1 when l0/i ≤ 17.5.
    void Get_aita(float ei, float hArg, float h0, float A, float NArg, float& aita) override;
    // The gross area: b·h (less the hole of a square with a hole).
    void Get_PJArea(COLUMNJM_TYPE kind, float& area) override;
    // h/(2√3) or b/(2√3) by the bending direction, d/4 for a circle,
    // √2·d/4 for a ring, 0 otherwise.
    int JiSuan_i(float s1, float s2, float d, float& i) override;

    // ---- replaced slots: force cases ----
    // Splits the member's forces into the bending directions; results As,
    // Asx, Asy (ordinary) or Apx, Apy (prestressed).
    void PianLaYa_JX() override;
    // Axial force (tension when the member's N > 0); either area may be
    // null; a negative area is returned as 0.
    void Dan_ZhouLaYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut, double* ApOut = nullptr) override;
    void Dan_ZhouLa(double NArg, double* AsOut, double* ApOut = nullptr) override;
    void Dan_ZhouYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut, double* ApOut = nullptr) override;
    // Eccentric tension of a symmetric section, the member's width b.
    void Dan_PianLa(double hArg, double M, double NArg, double* AsOut, double* ApOut = nullptr) override;
    // The 1998 one-direction forms stay reachable by their signatures.
    using PJ_COLUMN_GangGong98::Dan_PianLaYa;
    using PJ_COLUMN_GangGong98::Dan_PianYa;

    // ---- replaced slots: stirrups ----
    void Dan_LaYaJian(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir) override;
    void YanSuan_JianJM(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir) override;
    void Dan_LaJian(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir) override;
    void Dan_YaJian(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir) override;

    // ---- new slots ----
    // h − as.
    virtual float Get_hw();
    // The shear span ratio λ.
    virtual float Get_Jkb();
    // Whether the section with the given areas (per side with a moment,
    // whole section without) carries the member's forces: 1 or 0.
    virtual int CheckMCapacity(const double* AsIn, const double* ApIn);
    // One bending direction with the member's axial force: pure bending,
    // eccentric tension or eccentric compression on the section b × h.
    virtual void Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M, double NArg, double* AsOut,
                              double* ApOut);
    // Eccentric compression design by the trials of the neutral axis.
    virtual void Dan_PianYa(double bArg, double hArg, double l0Arg, double M, double NArg, double* AsOut,
                            double* ApOut);
    virtual int CheckPianYa(double M, const double* AsIn, const double* ApIn);
    virtual int CheckPianLa(double M, const double* AsIn, const double* ApIn);
    virtual int CheckChunWan(double M, const double* AsIn, const double* ApIn);
    // The area (capacity) of a section compressed over its whole depth by
    // the force equation and the moments about either steel; the three
    // values in order, the largest returned.
    virtual double GetXiaoPianYaAs(double* three);
    virtual double GetXiaoPianYaNu(double A, double* three);
    // Residuals F(u) of an equation system; types it has no residual for
    // leave F as it is.
    virtual void GetEquation(PJ_LNEQUATION_TYPE type, double* u, double* F, const double* AsIn,
                             const double* ApIn);
    // With coeffs: the cubic (c3, c2, c1, c0) of x; with pair = (x, ·):
    // pair[1] = the second unknown belonging to x.
    virtual void GetParam(PJ_LNEQUATION_TYPE type, double* const coeffs, double* const pair, const double* AsIn,
                          const double* ApIn);

    // ---- own members ----
    // set_value of the 1998 rules, writing the tension- and compression-face
    // minima whatever the sign of N.
    void set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg, float bArg,
                   float hArg, float DArg, float l0Arg, float eaArg, float constructionFactor, float lambda,
                   float forceFactorArg, COLUMNJM_TYPE kind, int seismicFlag);
    double Get_Beta1() const;
    double Get_Betac() const;
    // βh = (800/h0)^¼ with h0 held in 800…2000.
    float Get_Betah(float h0) const;
    // εcu = 0.0033 − (grade − 50)·1e-5, at most 0.0033.
    float Get_ecu() const;
    // The limit depth Xu = ξu·h0 at which the far steel yields in
    // compression.
    double GetXu();
    // The distance of the steel centroid from the tension (side 1) or the
    // compression (side 0) edge.
    double Get_a(int side) const;
    // The distance of the axial force from the steel of the side: stored in
    // e (side 1) or e1 (side 0) and returned.
    double Get_e(double hArg, double M, double NArg, double aita, int side);
    // φ by l0/min(b, h) or l0/d from the code's table (the prestressed row
    // for a prestressed member), held at the table's end values outside
    // it; −1 for other sections.
    double GetFai();
    bool IsPrestressed() const { return iYYLCase == kPrestressed; }

    // ---- force cases ----
    // Shares a whole-section tendon area over the faces as Div_As does the
    // bars; the bar results stay.
    int Div_Ap(double bArg, double hArg, double ApAll, double ApX, double ApY);
    // Pure bending of the section b × h.
    void Dan_Wan(double bArg, double hArg, double l0Arg, double M, double* AsOut, double* ApOut);

    // ---- trials of eccentric compression (b stands in place of the
    // member's width while they run) ----
    // 1 found, 0 roots but none valid, −1 no roots.
    int CalJXDaPianYaX(double bArg, double& x, double* A);
    int CalJXXiaPianYaX(double bArg, double& x, double* A);
    int CalJXDaPianYaX(double bArg, const double* AsIn, const double* ApIn, double& x, double* NuOut);
    int CalJXXiaPianYaX(double bArg, const double* AsIn, const double* ApIn, double& x, double* NuOut);
    // 1 when x is a valid root of the region for the large (small 0) or
    // small (small 1) case, else 0 with the reason of the last failed test.
    int PianYaRegionIsOk(PJ_PIANYA_REGION region, double x, int small, std::string& reason);
    // The real roots of the region's system and their second unknowns: 1
    // when it produced values.
    int PianYaRegionX(PJ_PIANYA_REGION region, int small, int check, std::vector<double>& roots,
                      std::vector<double>& seconds, const double* AsIn, const double* ApIn);

    // ---- checks ----
    int CheckZhouLaYa(double NArg, const double* AsIn, const double* ApIn);

    // ---- equation systems ----
    // All real roots of the system's cubic with their second unknowns: 0,
    // or −1 without a root.
    int LNEquationsSoveRaphsonAll(std::vector<double>& roots, std::vector<double>& seconds, PJ_LNEQUATION_TYPE type,
                                  const double* AsIn, const double* ApIn);
    // Newton–Raphson in n (1 or 2) unknowns from u: 0 converged (the last,
    // short step not applied), −1 not within 100 iterations.
    int LNEquationsSolveRaphson2(int n, double* u, PJ_LNEQUATION_TYPE type, const double* AsIn, const double* ApIn);
    // The n × n Jacobian by forward steps of 1e-4, J[i + n·j] = ∂F_j/∂u_i.
    void Jakebi(int n, double* u, double* J, PJ_LNEQUATION_TYPE type, const double* AsIn, const double* ApIn);
    void GetParamJXXiaoPianYa(double* const coeffs, double* const pair);
    void GetParamJXXiaoPianYa_XU_H(double* const coeffs, double* const pair);
    void GetParamJXXiaoPianYa_H_XU(double* const coeffs, double* const pair);
    void GetParamJXDaPianYa(double* const coeffs, double* const pair);
    void GetParamJXXiaoPianYaYanSuan(double* const coeffs, double* const pair, const double* AsIn, const double* ApIn);
    void GetParamJXXiaoPianYaYanSuan_XU_H(double* const coeffs, double* const pair, const double* AsIn,
                                          const double* ApIn);
    void GetParamJXXiaoPianYaYanSuan_H_XU(double* const coeffs, double* const pair, const double* AsIn,
                                          const double* ApIn);
    void GetParamJXDaPianYaYanSuan(double* const coeffs, double* const pair, const double* AsIn, const double* ApIn);
    void GetFunJXXiaPianYa(double* u, double* F);
    void GetFunJXDaPianYa(double* u, double* F);
    void GetFunJXXiaoPianYaYanSuan(double* u, double* F, const double* AsIn, const double* ApIn);
    void GetFunJXDaPianYaYanSuan(double* u, double* F, const double* AsIn, const double* ApIn);
    void GetFunDaPianLaYanSuan(double* u, double* F, const double* AsIn, const double* ApIn);

    int useSimplifiedFormula = 0;
    double Nu = 0;  // N
    double Mu = 0;  // N·mm
    double xi = 0;
    double sigmaP = 0;
    int capacityCase = -1;
    int solveOk = 1;
    std::vector<CCapactiyDoc> capacityDocs;

protected:
    // The symbols of the design systems: the steel designed (tendons of a
    // prestressed member, else bars), its strengths and levers.
    struct DesignSymbols {
        double C, h0, L, f, sPrime, sigma0, t, k, Me, n;
    };
    // The symbols of the check systems for the given areas (null or
    // missing: 0).
    struct CheckSymbols {
        double C, h0, As, Ap, ks, kp, S, sigmaP0, e, n;
    };
    DesignSymbols DesignSymbolsOf();
    // h0 by the given areas' centroid, or by the member's rule.
    CheckSymbols CheckSymbolsOf(const double* AsIn, const double* ApIn, bool memberH0);
    // The centroid of the given tension-side steel (0 without steel).
    double GivenCentroid(const double* AsIn, const double* ApIn) const;
    // The axial check with the stability factor given (compression) or the
    // steel alone (tension): 1 when |Nu| reaches |N|.
    int CheckZhouLaYaByFai(double NArg, const double* AsIn, const double* ApIn, double fai);
    // Adds one item to capacityDocs.
    void AddDoc(PJ_FORMULA_TYPE kind, int solved, std::string name, double value, std::string note);

private:
    // The small-eccentric trials of design (A) or check (given areas).
    int XiaoPianYaTrials(double bArg, bool check, const double* AsIn, const double* ApIn, double& x, double* out);
    int DaPianYaTrial(double bArg, bool check, const double* AsIn, const double* ApIn, double& x, double* out);
    // The one root of the simplified small-eccentric formula.
    int SimplifiedXiaoPianYa(int check, std::vector<double>& roots, std::vector<double>& seconds, const double* AsIn,
                             const double* ApIn);
};
