// The frame of the 1998 column rules: inputs with their fall-backs,
// materials, coefficients, ratio limits and the message hooks.

#include "sectiondesign/pj_column_98.h"

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <materials/material_lookup.h>
#include <winport/encoding.h>

#include <coderules/column_common.h>
#include <coderules/rule_common.h>

using coderules::kSteelCap;

namespace {

constexpr const char* kConcreteError = "配筋计算时混凝土强度等级错误!";
constexpr const char* kSteelError = "配筋计算时钢筋强度等级错误!";
// Used by the custom-material setters only; IniMaterials falls back to 11.9 and 300 instead.
constexpr float kCustomFallbackFc = 10.0f;
constexpr float kCustomFallbackSteel = 310.0f;

}  // namespace

// ---- messages ----

void PJ_COLUMN_GangGong98::SetMsg(int slot, const std::string& text) {
    // Slots 0 to 2 belong to bCJCX and 3 to 8 to bGZPJ. The limit counts GBK bytes, not the bytes
    // of the string passed in.
    strMsg[slot] = winport::CutToGbkBytes(text, kMsgBytes);
}

// The flags start at 1 in a new object, so until this has run both if_ hooks report pending
// messages although the texts are empty.
void PJ_COLUMN_GangGong98::Ini_CJCX() {
    std::fill(std::begin(bCJCX), std::end(bCJCX), 0);
    std::fill(std::begin(bGZPJ), std::end(bGZPJ), 0);
    for (auto& text : strMsg) text.clear();
}

int PJ_COLUMN_GangGong98::if_CJCX() {
    return std::any_of(std::begin(bCJCX), std::end(bCJCX), [](int flag) { return flag != 0; }) ? 1 : 0;
}

int PJ_COLUMN_GangGong98::if_GZPJ() {
    return std::any_of(std::begin(bGZPJ), std::end(bGZPJ), [](int flag) { return flag != 0; }) ? 1 : 0;
}

void PJ_COLUMN_GangGong98::Out_CJCX(calcframe::TextFile* f) {
    for (int i = 0; i < 3; ++i)
        if (bCJCX[i]) coderules::WriteLimitText(f, strMsg[i]);
}

void PJ_COLUMN_GangGong98::Out_GZPJ(calcframe::TextFile* f) {
    if (!f) return;
    // Detailing texts follow the three limit texts: flag 2 prints strMsg[5].
    for (int i = 0; i < 6; ++i)
        if (bGZPJ[i]) f->Puts(strMsg[3 + i]);
}

// ---- materials ----

void PJ_COLUMN_GangGong98::RecomputeBalanced() {
    // JS_csi_b is virtual, so a derived class's ξb also feeds alfa_s_max. With the members'
    // initial values (grade 15, fy 270, Es 210000) ξb = 0.8/(1 + 270/693) ≈ 0.576 and alfa_s_max ≈
    // 0.410.
    csi_b = JS_csi_b();
    alfa_s_max = csi_b * (1 - 0.5f * csi_b);
}

void PJ_COLUMN_GangGong98::Ini(double concreteGrade, int longitudinalGrade, int stirrupGrade,
                               float rouMinTotal, int seismic, int asArg) {
    IniMaterials(concreteGrade, longitudinalGrade, stirrupGrade, rouMinTotal, seismic, asArg, true);
}

// The grade, fy and Es must be settled, fall-backs included, before the closing RecomputeBalanced,
// because ξb is computed from them.
void PJ_COLUMN_GangGong98::IniMaterials(double concreteGrade, int longitudinalGrade, int stirrupGrade,
                                        float rouMinTotal, int seismic, int asArg, bool capFy) {
    as = static_cast<float>(asArg);
    if (as <= 0) {
        tell_error(201, "配筋计算时 as 错 !");
        as = 35;
    }
    as1 = as;
    seismicGrade = seismic;
    if (seismicGrade < 0 || seismicGrade > 4) {
        tell_error(210, "配筋计算时抗震等级错 !");
        seismicGrade = 0;
    }
    gammaRE_ya = gammaRE_la = gammaRE_v = 1.0f;
    invGammaD = 0.9090909f;

    conGrade = concreteGrade;
    reinZGrade = longitudinalGrade;
    reinGGrade = stirrupGrade;
    const Con_Prop con = GetConProp(conGrade);
    fc = con.fc;
    ft = con.ft;
    Rein_Prop zj;
    get_rein_property(reinZGrade, &zj);
    Es = zj.Es;
    // Only the tension strength follows capFy; fy1 is taken as tabulated, and fyv below is capped
    // in either case.
    fy = capFy ? std::min(zj.fy, kSteelCap) : zj.fy;
    fy1 = zj.fy1;
    Rein_Prop gj;
    get_rein_property(reinGGrade, &gj);
    fyv = std::min(gj.fy, kSteelCap);
    if (fc <= 0) {
        tell_error(201, kConcreteError);
        fc = 11.9f;
    }
    // One bad strength replaces both, so a valid fy is also set to 300 when only fyv fails.
    if (fy <= 0 || fyv <= 0) {
        tell_error(210, kSteelError);
        fy = fyv = 300;
    }
    // Only stored here: the ratio limits depend on the sign of N and are derived in default_min_PJ
    // once a case is known.
    rouMinInput = rouMinTotal;
    RecomputeBalanced();
}

// The minima come out for the N held at this moment, so a later change of its sign needs another
// call.
void PJ_COLUMN_GangGong98::Re_Ini() {
    RecomputeBalanced();
    default_min_PJ();
    default_max_PJ();
}

// Replaces fc outright, which also drops a construction factor that set_value had already
// multiplied in; hence the setters go before set_value.
void PJ_COLUMN_GangGong98::SetCustomCon(const Con_Prop& prop) {
    conGrade = prop.fcuk;
    fc = prop.fc;
    ft = prop.ft;
    if (fc <= 0) {
        tell_error(201, kConcreteError);
        fc = kCustomFallbackFc;
    }
    RecomputeBalanced();
}

void PJ_COLUMN_GangGong98::SetCustomReinZ(const Rein_Prop& prop) {
    // The grade number matters beyond the strengths: default_min_PJ picks the face minimum by it.
    reinZGrade = prop.n;
    Es = prop.Es;
    fy = std::min(prop.fy, kSteelCap);
    fy1 = prop.fy1;
    if (fy <= 0) {
        tell_error(210, kSteelError);
        fy = kCustomFallbackSteel;
    }
    RecomputeBalanced();
}

void PJ_COLUMN_GangGong98::SetCustomReinG(const Rein_Prop& prop) {
    reinGGrade = prop.n;
    fyv = std::min(prop.fy, kSteelCap);
    if (fyv <= 0) {
        tell_error(210, kSteelError);
        fyv = kCustomFallbackSteel;
    }
    RecomputeBalanced();
}

// ---- coefficients ----

double PJ_COLUMN_GangGong98::Get_Alfa1() { return 1.0; }

float PJ_COLUMN_GangGong98::Get_ecu() { return conGrade > 50 ? 0.003f : 0.0033f; }

// β drops by 0.025 for each started band of 5 above grade 50, the upper end belonging to its band:
// grade 55 gives 0.775 and grade 60 gives 0.75.
float PJ_COLUMN_GangGong98::Get_Beta() {
    for (int i = 0; i <= 5; ++i)
        if (conGrade > 50 + 5 * i && conGrade <= 55 + 5 * i) return 0.8f - 0.025f * (i + 1);
    return 0.8f;
}

float PJ_COLUMN_GangGong98::JS_csi_b() {
    csi_b = Get_Beta() / (1 + fy / (Get_ecu() * Es));
    return csi_b;
}

int PJ_COLUMN_GangGong98::Get_alfah(float h0, float& alfah) {
    // The clamp keeps αh between 1 (h0 up to 800) and about 0.853 (h0 from 1100); h0 = 1000 gives
    // 0.894.
    h0 = std::clamp(h0, 800.0f, 1100.0f);
    alfah = std::sqrt(800 / h0);
    return 1;
}

int PJ_COLUMN_GangGong98::Get_Sheer_fc(double grade, float& fcArg) {
    // fcArg is both input and output, so a second call on the same variable reduces it again. An
    // fc of 27.5 becomes √(23.5·27.5) ≈ 25.4.
    if (grade > 50) fcArg = std::sqrt(23.5f / fcArg) * fcArg;
    return 1;
}

int PJ_COLUMN_GangGong98::Get_SGGYXS(float factor) {
    // The test is against eps, not negEps, so a member without axial force also takes the factor.
    // N must already be stored.
    SGGYXS = N < eps ? factor : 1.0f;
    return 1;
}

void PJ_COLUMN_GangGong98::default_min_PJ() {
    rou_min_all = std::max(rouMinInput, 0.004f);
    const float quarter = rouMinInput / 4;
    const float oneFace = std::max(quarter, reinZGrade == 1 ? 0.0025f : 0.002f);
    // Only the fields of the current kind of case are written; the others keep earlier values, so
    // readers must choose between them by this same test on N.
    if (N < negEps)
        rou_min_one = oneFace;
    else
        rou_min_la = rou_min_ya = oneFace;
    rou_v_min = reinGGrade == 1 ? 0.0012f : 0.0008f;
    varWan.SetVar("Zhu.Wan.rou_min_all", "全截面最小配筋率", "%.5f", rou_min_all);
}

void PJ_COLUMN_GangGong98::default_max_PJ() {
    rou_max_all = 0.05f;
    varWan.SetVar("Zhu.Wan.rou_max_all", "全截面最大配筋率", "%.2f", 0.05);
}

// ---- the case ----

void PJ_COLUMN_GangGong98::CheckSectionSizes() {
    constexpr const char* kSizeError = "柱配筋时截面尺寸错误 !";
    constexpr const char* kAsError = "柱配筋时 as 错误 !";
    constexpr float kTiny = 0.00001f;
    if (sectionType == COLUMNJM_JX) {
        // One missing side replaces both, so a valid b or h is overwritten too.
        if (b < kTiny || h < kTiny) {
            tell_error(210, kSizeError);
            b = h = 500;
        }
        // Written as a negated comparison so that a NaN also counts as an error.
        if (!(b - as > kTiny) || !(h - as > kTiny)) {
            tell_error(210, kAsError);
            as = 0;
        }
    } else {
        if (b < kTiny) {
            tell_error(210, kSizeError);
            b = 500;
        }
        // b is a radius here, so the bar distance is held against the diameter 2·b.
        if (!(2 * b - as > kTiny)) {
            tell_error(210, kAsError);
            as = 0;
        }
    }
}

void PJ_COLUMN_GangGong98::set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg,
                                     float NInArg, float bArg, float hArg, float DArg, float l0Arg,
                                     float eaArg, float constructionFactor, float lambda,
                                     float forceFactorArg, COLUMNJM_TYPE kind, int seismicFlag) {
    SetCase(MxInArg, VxInArg, MyInArg, VyInArg, NInArg, bArg, hArg, DArg, l0Arg, eaArg, constructionFactor,
            lambda, forceFactorArg, kind, seismicFlag);
    // Read only after SetCase, which has stored the new N and refreshed the minima through
    // ResetCase.
    const bool compression = N < negEps;
    varWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", compression ? rou_min_one : rou_min_la);
    varWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", compression ? rou_min_one : rou_min_ya);
}

void PJ_COLUMN_GangGong98::SetCase(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg,
                                   float bArg, float hArg, float DArg, float l0Arg, float eaArg,
                                   float constructionFactor, float lambda, float forceFactorArg,
                                   COLUMNJM_TYPE kind, int seismicFlag) {
    // The order matters: Get_SGGYXS and the minima in ResetCase both read the N stored here, and
    // CheckSectionSizes reads the new section kind and sizes.
    StoreCase(MxInArg, VxInArg, MyInArg, VyInArg, NInArg, bArg, hArg, DArg, l0Arg, eaArg, forceFactorArg, kind,
              seismicFlag);
    Get_SGGYXS(constructionFactor);
    // ξb needs no refresh after this, since JS_csi_b here does not use fc.
    if (N < eps) fc *= SGGYXS;
    jkb = std::clamp(lambda, 1.4f, 3.0f);
    CheckSectionSizes();
    ResetCase();
}

void PJ_COLUMN_GangGong98::StoreCase(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg,
                                     float bArg, float hArg, float DArg, float l0Arg, float eaArg,
                                     float forceFactorArg, COLUMNJM_TYPE kind, int seismicFlag) {
    // Seismic grade 0 overrides the caller's flag, so Ini must have set the grade before the case
    // is stored.
    bSeismic = seismicGrade == 0 ? 0 : seismicFlag;
    forceFactor = forceFactorArg;
    sectionType = kind;
    MxIn = MxInArg;
    VxIn = VxInArg;
    MyIn = MyInArg;
    VyIn = VyInArg;
    NIn = NInArg;
    b = bArg;
    h = hArg;
    D = DArg;
    l0 = l0Arg;
    if (!(l0 > 0)) {
        tell_error(210, coderules::kColumnLengthError);
        l0 = coderules::kColumnFallbackLength;
    }
    ea = eaArg;
    // The unfactored inputs stay in the In members; the design forces are derived afresh from
    // them, so forceFactor does not accumulate over cases.
    Mx = MxIn * forceFactor;
    Vx = VxIn * forceFactor;
    My = MyIn * forceFactor;
    Vy = VyIn * forceFactor;
    N = NIn * forceFactor;
}

// Needs the forces of the new case in place, because default_min_PJ branches on N. The results go
// to zero so that nothing of the previous design remains.
void PJ_COLUMN_GangGong98::ResetCase() {
    zyb = 0;
    As = Asx = Asy = 0;
    Avx = Avy = 0;
    Ini_CJCX();
    default_min_PJ();
    default_max_PJ();
}
