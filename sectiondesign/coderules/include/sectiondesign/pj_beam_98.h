#pragma once
// Beam design rules of JTJ 267-98 for a rectangular section: materials by
// grade, the balanced depth ξb, minimum and maximum ratios, and flexure with
// single or double reinforcement. Every beam rule class derives from it.
//
// Units inside: N, N·mm, mm, N/mm², areas mm², stirrup areas mm² per mm.
// Calling order: Ini; the custom-grade setters when needed; set_value; the
// design routines; then read As, As1, the flags, the notes and varWan.

#include <cstddef>
#include <string>

#include <materials/material_props.h>

#include "sectiondesign/pj_goujian.h"

#include "sectiondesign_export.h"

// Member kind as the beam and slab design passes it.
enum BEAM_TYPE { BEAM_ORDINARY = 0, BEAM_COMPOSITE = 2, BEAM_SLAB = 3, BEAM_COMPOSITE_SLAB = 4 };

// Section shape as the beam and slab design passes it.
enum GouJianJM_TYPE {
    JM_RECT = 0,
    JM_I = 1,
    JM_T = 2,
    JM_INVERTED_T = 3,
    JM_INVERTED_L = 5,
    JM_LEDGER_1 = 6,
    JM_LEDGER_2 = 7,
};

class SECTIONDESIGN_EXPORT PJ_BEAM_GangGong98 : public PJ_GouJian {
public:
    // Longest note text, in GBK bytes.
    static constexpr std::size_t kMsgBytes = 299;

    PJ_BEAM_GangGong98() = default;
    PJ_BEAM_GangGong98(const PJ_BEAM_GangGong98&) = default;
    PJ_BEAM_GangGong98& operator=(const PJ_BEAM_GangGong98&) = default;
    ~PJ_BEAM_GangGong98() override = default;

    int if_CJCX() override;
    void Out_CJCX(calcframe::TextFile* f) override;
    int if_GZPJ() override;
    void Out_GZPJ(calcframe::TextFile* f) override;

    // Materials from the grade tables of the current edition, as and a′s,
    // then ξb, αsb and the ratio limits. rouMinYaPercent is the minimum
    // compression ratio in percent.
    virtual void Ini(int grade, int zjCode, int gjCode, int unused, float rouMinYaPercent,
                     int loadForm, float lambdaArg, float asArg, float as1Arg, BEAM_TYPE beamType,
                     GouJianJM_TYPE jmType);
    // ξb by the fixed formula with the seismic values at beam ends.
    virtual void Re_Ini();
    virtual void default_min_PJ();
    virtual void default_max_PJ();
    // Forces (N·mm, N, N·mm; absolute values are taken), section, position
    // (0 support, 1 midspan), ζ and option. Clears the results and notes.
    virtual void set_value(float moment, float shear, float torque, float width, float height,
                           int position, float zetaArg, int option);
    // Double-reinforcement design.
    virtual void Bent_SJ();
    // ξb = β / (1 + fy/(εcu·Es)), stored in Ksaib.
    virtual float JS_csi_b();
    // Depth factor αh = √(800/depth), depth held within 800 … 1100; 1.
    virtual int Get_alfah(float depth, float& alfah);
    // Concrete strength of the shear rules: fc·√(23.5/fc) above C50; 1.
    virtual int Get_Sheer_fc(double gradeArg, float fcArg, float& fcv);
    // Stirrup strength of the shear rules, at most 310; 1.
    virtual int Get_Sheer_fy(float& fyvArg);
    // αs = M/(fc·b·h0²) within 0..0.5; returns 1.
    virtual int JS_alfas(float moment, float width, float depth, float& alfas);
    // ξ = 1 − √|1 − 2αs|; returns 1.
    virtual int JS_csi(float alfas, float& ksi);

    float A() const { return b * h; }
    float Get_ecu() const;
    float Get_Beta() const;
    void SetCustomCon(const Con_Prop& prop);
    void SetCustomReinZ(const Rein_Prop& prop);
    void SetCustomReinG(const Rein_Prop& prop);
    // Clears the flags and notes (every design routine calls it first).
    void Ini_CJCX();
    // Single-reinforcement design.
    void Bent_DJ();
    // Stirrups for shear (Av); leaves Ast, Avt, Asv.
    void Sheer();
    // Shear with torsion (Ast, Avt, Asv); leaves Av. V is V0 meanwhile.
    void Sheer_Twist();
    // The smaller and the larger side of the section; 1.
    int Get_bh(float& shorter, float& longer) const;

    int nOption = 0;
    float M = 0, V = 0, T = 0;     // working forces
    float M0 = 0, V0 = 0, T0 = 0;  // absolute forces given to set_value
    float b = 0, h = 0;
    float as = 0, as1 = 0;         // tension and compression bar centroids
    float zeta = 0;                // torsion strength ratio, 0.6..1.7
    double grade = 15;             // concrete grade (30 for C30)
    int nZJ = 1, nGJ = 1;          // longitudinal and stirrup steel codes
    int nKangZhen = 0;             // seismic grade 0..4
    int iBuWei = 1;                // 0 support, 1 midspan
    float fc = 7.2f, ft = 0.91f;
    float Ec = 22000;
    float Es = 210000;
    float fy = 270, fy1 = 270;     // longitudinal bars, tension and compression
    float fyv = 270;               // stirrups
    float h0 = 0;
    float Ksaib = 0;               // ξb
    float Alfasb = 0;              // αsb = ξb(1 − 0.5ξb)
    float rou_min_ya = 0;
    float rou_min_ya_given = 0.002f;  // the member's minimum compression ratio, from Ini
    float rou_min2 = 0;
    float rou_min = 0;
    float rou_max = 0;
    float rou_max2 = 0, rou_max3 = 0;
    float rou_max_sj = 0.05f;
    float rou_sv_min = 0;
    float rou_tv_min = 0, rou_tsv_min = 0, rou_tl_min = 0;
    float coef1 = 1.0f, coef2 = 1.0f, coef3 = 1.0f;
    float gamma_d_inv = 0.9090909f;  // 1/γd, γd = 1.1
    BEAM_TYPE BeamType = BEAM_ORDINARY;
    GouJianJM_TYPE JMType = JM_RECT;
    int iLoadForm = 0;             // 0 distributed, 1 concentrated load
    float lambda = 0;              // shear-span ratio
    float T_eps = 1e-6f;           // torsion applies above it; Ini sets 0.001
    float eps = -1e-6f;            // comparison tolerance; Ini sets +1e-6
    int iNoMin = 0;                // 1 no tension minimum, 2 no compression, 3 neither
    float As = 0, As1 = 0;         // tension and compression bar areas
    float Av = 0;                  // shear stirrups per length
    float Ast = 0, Avt = 0, Asv = 0;  // shear with torsion

    // The notes of the last calculation: exceeded limits, then bars set by
    // a detailing rule, each flag with its text.
    int bChaoXian1 = 1, bChaoXian2 = 1;
    int bGouZao1 = 1, bGouZao2 = 1, bGouZao3 = 1;
    std::string szMsg[5];

    // Sets a note text, cut to kMsgBytes.
    static void SetMsgText(std::string& slot, std::string text);

protected:
    // The section-independent part of Ini: as and a′s (0 or below: reported
    // and 35), the minimum compression ratio, tolerances, load form, λ and
    // the kinds.
    void IniCommon(float rouMinYaPercent, int loadForm, float lambdaArg, float asArg,
                   float as1Arg, BEAM_TYPE beamType, GouJianJM_TYPE jmType);
    // The end of Ini: fy or fyv of 0 or below reported and 310, then ξb,
    // αsb and both ratio limits.
    void FinishIni();
    // fc and ft; an fc of 0 or below is reported and designed as 10.
    void ApplyConcrete(float fcArg, float ftArg);
    // Ksaib through the virtual JS_csi_b, then Alfasb.
    void RecomputeBalanced();
    // The minima of the single-leg torsion stirrups (core perimeter ucor)
    // and of the torsion bars, with their flags and notes.
    void ApplyTorsionMinima(float ucor);
};
