#pragma once
// The calculation of a prestressed flexural member by JTJ 267-98: a
// prestress parameter object (CYYL_2011) and a calculation object of the
// tool framework at once. Ini_Data prepares the parameters, the row tables
// and the areas; the stages then run in the document's order, each on what
// the stages before it left: the section properties (JiBenCanShu), the
// losses (PreLoss) and the stages after them. Lengths in mm, stresses in
// N/mm², areas in mm², unless a comment says otherwise. The framework's
// data pointer holds the member (a CWanQuData), which the calculation reads
// and does not own.

#include <array>

#include <calcframe/ji_suan_base.h>
#include <calcframe/text_file.h>
#include <calcframe/var_store.h>

#include "tendoncalc/wanqu_data.h"
#include "tendoncalc/yyl.h"

#include "tendoncalc_export.h"

class CRTF;

namespace tendoncalc {

// σl1 … σl6 of each prestressing row (PT rows, then PC rows); σl5 stays 0.
using RowLosses = std::array<std::array<double, 6>, kMaxSteelRows>;

// The stirrup area provided per metre, mm²/m: a(d)·legs/spacing·1000, a
// spacing below 1 taken as 70 (the member keeps its own; the check refuses
// it).
TENDONCALC_EXPORT double GuJinArea(const CWanQuData& data);

}  // namespace tendoncalc

class TENDONCALC_EXPORT CWanQuJiSuan : public CYYL_2011, public CJiSuanBase {
public:
    CWanQuJiSuan();
    // Copies the bases and every member.
    CWanQuJiSuan(const CWanQuJiSuan&) = default;
    // Copies only the framework's data and result pointers (the framework
    // reassigns calculation objects to rebind them).
    CWanQuJiSuan& operator=(const CWanQuJiSuan& other);
    ~CWanQuJiSuan() override;

    // The member behind the framework's data pointer.
    CWanQuData* WanQuData() const { return static_cast<CWanQuData*>(m_pData); }

    // ---- framework slots ----
    int CheckData() override;             // 1
    int JiSuan() override;                // Ini_Data, then JiSuan(member)
    int JiSuan_AfterModify() override;    // 1
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;  // -1
    int CreateJss(int tab, CRTF* writer) override;                              // 1
    int SetDefPeiJin() override;          // a box: not finished; 1
    int DrawSGT(DXF* drawing, int figure, int mode) override;
    int ChengZaiLi_JiSuan() override;
    int ChengZaiLi_YanSuan() override;

    // Binds the member and writes its sketch to the work path under the
    // member's figure name (nothing without a work path or with a name
    // that leaves it). 1.
    int JiSuan(CWanQuData* data);

    // ---- preparation ----
    // Concrete and steel, fyv, the modular ratios, the areas, the row
    // tables and cover, An and A0, σ'con and σcon, f'cu, β1, the minimum
    // ratios and γm. Neither h0 nor σl: JiBenCanShu and PreLoss set them. 1.
    virtual int Ini_Data();
    // "一、使用阶段的计算" and the section properties; 0 (with the failure
    // line) when the section cannot be formed.
    int JiBenCanShu(int& section, CRTF* rtf);
    // ρmin, ρ'min and ρsv,min.
    virtual void default_min_PJ();
    int Get_CanShu();     // β1. 1
    int JiSuan_ecu();     // εcu. 1
    int Get_Sigconya();   // σ'con = fSigconCoefC × fptk (dSigconCoef without compression-zone rows). 1
    // y1 up to x1, y2 from x2, linear between (grades x, x1 < x2).
    static double GradeRamp(int x, int x1, int x2, double y1, double y2);
    // γm of the section by type, height and grade. 1
    virtual int Get_rm();

    // ---- section properties ----
    int JiSuan_as();  // row tables and nCover. 1
    int Get_YYLGJ_Ap() override;     // Ap, A'p. 1
    int Get_FYYLGJ_As() override;    // As, A's. 1
    int Get_JingJM_An() override;    // An (pretensioned: ducts become the steel diameters). 1
    int Get_HuanSuan_A0() override;  // A0. 1
    // The gross concrete area and perimeter. 1
    int Get_JM_CanShu(double& area, double& perimeter) override;
    // Centroids, inertias, eccentricities, edge distances, h0 and the
    // report section; 0 (with a message) when the section cannot be formed.
    int cross_area(int& section, CRTF* rtf);
    // Area and first moment about the tension edge.
    void Basic_Concret(double& area, double& moment);
    void Basic_Hole(double& area, double& moment);
    void Basic_YYL_Steel(double& area, double& moment);
    void Basic_FYYL_Steel(double& area, double& moment);
    // Moments of inertia about the levels yn and y0.
    void Offset_Ic(double yn, double y0, double& aboutYn, double& aboutY0);
    virtual void Offset_Is(double yn, double y0, double& aboutYn, double& aboutY0);
    virtual void Offset_Ip(double yn, double y0, double& aboutYn, double& aboutY0);
    virtual void Offset_Ik(double yn, double y0, double& aboutYn, double& aboutY0);
    // Eccentricities of the prestressing (epn, e'pn, ep0, e'p0) and the
    // ordinary steel (esn, e'sn, es0, e's0); 0 for a zone without rows.
    void YpPosition(double yn, double y0, double& epn, double& epnC, double& ep0, double& ep0C);
    void YsPosition(double yn, double y0, double& esn, double& esnC, double& es0, double& es0C);
    void SteelToEdge();      // as, a's, ap, a'p, a, a'
    double Get_PJJMArea();   // b·h0, at least 1e-6
    // The first moment of the transformed steel beyond the level x.
    virtual double Get_Axy(double x);
    // First moments and precompressions at the centroid and the flange
    // junctions of section type t (0 where not formed). 1
    int Get_S0(int t, double& S0, double& S1, double& S2, double& sigma0, double& sigma1, double& sigma2);

    // ---- losses ----
    // The losses of every row, their stages, the code minimum, σl5 and the
    // report section. 1
    virtual int PreLoss(int& section, CRTF* rtf);
    int PreLoss_OutPut(int& section, CRTF* rtf, const tendoncalc::RowLosses& rowLosses);
    virtual void PreLoss5(double& sigl5, double& sigl5C);
    // Precompression after the first-stage losses and the steel ratios. 1
    int JiSuan_Sigmapc_rou(double& sigpc, double& sigpcC, double& rho, double& rhoC);
    // Precompression after all losses at offset y from the centroid toward
    // the tension edge; flag 1 net section, 0 transformed section.
    double Get_Stress(int flag, double y);
    // Jacking forces of the PT rows tensioned one row at a time, written to
    // the file when there is one.
    void PatchPull(CWanQuData& data, calcframe::TextFile* f);

    double GuJinArea(const CWanQuData& data);  // tendoncalc::GuJinArea

    // ---- service stages (each writes its numbered section) ----
    // The service sequence: JiBenCanShu, then the losses and the checks
    // with one counter starting at 0; nothing after a failed section. 1.
    int WorkPhase(CRTF* rtf);
    // Bending capacity of the normal section and the steel ratios. 1
    virtual int Load_Capability(int& section, CRTF* rtf);
    // Crack resistance of the normal section by crack grade. 1
    virtual int Zjm_KangLie(int& section, CRTF* rtf);
    // Grade A and grade B texts; 1 when the check holds.
    int Crack_LieFeng_A(double sigsc, double sigpc, CRTF* rtf);
    int Crack_LieFeng_B(double sigsc, double siglc, double sigpc, CRTF* rtf);
    // A line when Mu (N·mm) is below the cracking moment. 1
    int Mu_VS_Mcr(double mu, CRTF* rtf);
    // The relative depth limit ξb (sets εcu).
    virtual double Get_ksib();
    // Shear capacity of the inclined section and the stirrups. 1
    virtual int Sheer_Capability(int& section, CRTF* rtf);
    // Principal stresses at the centroid and the flange junctions. 1
    virtual int Xjm_KangLie(int& section, CRTF* rtf);
    // Long-term deflection less the prestress camber. 1
    virtual int BianXingNaoDu(int& section, CRTF* rtf);
    // αh = √(800/h) with h held to 800..1100. 1
    static int JiSuan_alfah(int h, double& alfah);
    // fc of the shear checks by grade. 1
    static int Get_Sheer_fc(int grade, double fc, double& result);
    // The section-size coefficient α from hw/b. 1
    static int Get_Sheer_alfa(double hb, double& alfa);
    // hw/b by section type (other types leave it). 1
    int Get_hb(double& hb);
    // Principal stresses of (σx, σy, τ) against the limits; 1 when they hold.
    int PrimaryStress(double sx, double sy, double tau, CRTF* rtf);
    // The deflection limit of a span (mm) by section type. 1
    static int Get_NdLimit(int type, double span, double& limit);
    // The long-term camber of the prestress over a span (mm). 1
    int JS_f2(double span, double& f2);

    // ---- construction stage, anchorage zone, preliminary steel ----
    // Release and lifting stresses. 1
    int ConstructionPhase(CRTF* rtf);
    // The edge stresses σct (top) and σcc (bottom), compression positive.
    virtual void PrintConstruction(CRTF* rtf, double sigct, double sigcc);
    // The lifting moment of the member, N·mm.
    double DiaoZhuang();
    // Local compression under the anchorages; 1 when the indirect steel is
    // counted, else 0.
    virtual int Localcompress(CRTF* rtf);
    // The tension force the tension steel must supply for the design
    // moment (sets h0 = h − nCover).
    virtual double PreReinforce(CWanQuData& data);
    // The prestressing area that supplies it, mm².
    double HasYaComman(CWanQuData& data);

    double dSigLC = 0;    // σ'l
    double dSigL5 = 0;    // σl5
    double dSigL5C = 0;   // σ'l5
    double dSigLII = 0;   // σlII
    double dSigLIIC = 0;  // σ'lII
    std::array<double, tendoncalc::kMaxSteelRows> dRowSigLI{};  // σlI of each prestressing row
    double dApC = 0;      // A'p
    double dAsC = 0;      // A's
    double dEpn = 0, dEpnC = 0, dEp0 = 0, dEp0C = 0;
    double dEsn = 0, dEsnC = 0, dEs0 = 0, dEs0C = 0;
    double dIn = 0;
    double dYn = 0;
    double dI0 = 0;
    double dY0 = 0;
    double dAsEdge = 0;   // as
    double dAsEdgeC = 0;  // a's
    double dApEdgeC = 0;  // a'p
    double dApEdge = 0;   // ap
    double dAEdge = 0;    // a
    double dAEdgeC = 0;   // a'
    double dH0 = 0;
    // Each row's distance from the tension edge and its count: 0..59 the
    // prestressing rows (PT, then PC), 60..119 the ordinary rows (ST, SC).
    std::array<double, 2 * tendoncalc::kMaxSteelRows> dRowY{};
    std::array<int, 2 * tendoncalc::kMaxSteelRows> nRowN{};
    double dFyv = 0;
    double dBeta1 = 0;
    double dEpsCu = 0;
    double dRhoMin = static_cast<double>(0.0015f);
    double dRhoMinC = static_cast<double>(0.0015f);
    double dRhoSvMin = 0;
    double dGammaM = 0;
    CVarStore vars;

protected:
    // The row counts of the member as far as the rows hold them (PT, PC,
    // ST, SC).
    std::array<int, 4> RowCounts() const;
    bool Pretensioned() const;
};
