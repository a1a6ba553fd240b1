// Squares with a round hole by the 2011 column rules: the hole becomes the
// square of equal area, which leaves an I section whose flanges are the
// solid strips beside the hole; the I-section design, stirrups and checks
// run on it, the axial parts on the square itself.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>

#include "sectiondesign/pj_column_variants.h"
#include "sectiondesign/zhujm_data.h"

namespace {

// Lengths at or below this count as missing or used up; set_value tests b, h and D against it, and
// again after taking off as.
constexpr float kHoleSizeFloor = 0.00001f;

}  // namespace

PJ_COLUMN_YKFX_GangGong2011::PJ_COLUMN_YKFX_GangGong2011() {
    eps = 1e-6f;
    negEps = -1e-6f;
    bToI = 0;
}

// Loads one design case and repairs unusable sizes so that the calculation can go on after an
// error is reported. bSeismic has to be set before the call: it is saved around StoreCase and put
// back.
void PJ_COLUMN_YKFX_GangGong2011::set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg,
                                            float NInArg, float bArg, float hArg, float DArg, float l0Arg,
                                            float eaArg, float constructionFactor, float lambda,
                                            float forceFactorArg, COLUMNJM_TYPE kind, int /*unused*/) {
    const int seismicKept = bSeismic;
    StoreCase(MxInArg, VxInArg, MyInArg, VyInArg, NInArg, bArg, hArg, DArg, l0Arg, eaArg, forceFactorArg, kind, 0);
    bSeismic = seismicKept;
    SGGYXS = constructionFactor;
    // Tension is positive here, so the construction factor lowers fc in compression and in pure
    // bending, but not for a tensile N.
    if (N < eps) fc *= SGGYXS;
    // Values outside 1.4 to 3.0 are pulled to the nearer end: 0.9 is stored as 1.4 and 4.2 as 3.0.
    jkb = std::clamp(lambda, 1.4f, 3.0f);
    if (sectionType == COLUMNJM_YKFX) {
        if (b < kHoleSizeFloor || h < kHoleSizeFloor || D < kHoleSizeFloor) {
            tell_error(210, "柱配筋时截面尺寸错误 !");
            b = h = 500;
        }
        // Written as a negated "greater than" so that a NaN fails the test too. The case then
        // continues with as = 0.
        if (!(b - as > kHoleSizeFloor) || !(h - as > kHoleSizeFloor) || !(D - as > kHoleSizeFloor)) {
            tell_error(210, "柱配筋时 as 错误 !");
            as = 0;
        }
    }
    ResetCase();
    varWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", rou_min_la);
    varWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", rou_min_ya);
}

// Both arguments are read as the outer size. The flange widths must be taken before width is
// overwritten with the web width; depth stays as it was. For a 500 square with D = 300 the
// equal-area square is about 266 wide, leaving flanges about 117 thick and a web about 234 wide.
// Setting bToI makes Get_JMArea and JiSuan_i work on the I.
void PJ_COLUMN_YKFX_GangGong2011::TransForm_YKFX_To_I(float& width, float& depth) {
    const sectiondesign::EquivalentI shape = sectiondesign::YkfxEquivalentI(width, depth, D);
    bf_la = bf_ya = width;
    hf_la = hf_ya = static_cast<float>(shape.flangeThickness);
    width = static_cast<float>(shape.webWidth);
    bToI = 1;
}

// Gives the square less the circle, or the I's area while bToI is 1, which takes precedence. For
// any other kind with bToI at 0 the caller's value is kept, so area must be initialised. The floor
// of 1 protects the division in JiSuan_i.
void PJ_COLUMN_YKFX_GangGong2011::Get_JMArea(COLUMNJM_TYPE kind, float& area) {
    if (kind == COLUMNJM_YKFX) area = static_cast<float>(double(b) * h - std::numbers::pi / 4 * double(D) * D);
    if (bToI == 1) area = static_cast<float>(SectionArea());
    if (area < eps) area = 1;
}

// Takes the radius of gyration about the weaker axis as the root of inertia over area. A 500
// square with d = 300 has an inertia of about 4.81e9 and an area of 179314, so i is about 164. A
// radius of practically zero is returned as 1.
int PJ_COLUMN_YKFX_GangGong2011::JiSuan_i(float s1, float s2, float d, float& i) {
    // On the equivalent I the width passed is the web's: the section's own
    // radius needs the outer width, which the flanges keep.
    const double width = bToI == 1 ? bf_ya : s1;
    const double depth = s2;
    const double inertia = std::min(width * depth * depth * depth, depth * width * width * width) / 12 -
                           std::numbers::pi * std::pow(double(d), 4) / 64;
    float area = 0;
    Get_JMArea(COLUMNJM_YKFX, area);
    i = static_cast<float>(std::sqrt(std::max(inertia, 0.0) / area));
    if (std::fabs(i) < eps) i = 1;
    return 1;
}

// Designs one bending direction on the I. The members b and h are swapped for the web width and
// depth during the call, since the inherited routines may read them, and are put back afterwards.
// Mx bends along h and My along b.
void PJ_COLUMN_YKFX_GangGong2011::DesignOnI(bool alongDepth, double M, double* AsOut, double* ApOut) {
    const float keptB = b;
    const float keptH = h;
    float width = alongDepth ? b : h;
    float depth = alongDepth ? h : b;
    TransForm_YKFX_To_I(width, depth);
    b = width;
    h = depth;
    Dan_PianLaYa(b, h, l0, M, N, AsOut, ApOut);
    // The axial part that follows works on the square, not the I.
    b = keptB;
    h = keptH;
    bToI = 0;
}

// Chooses the route by which moments are present: one moment gives a bending design plus an axial
// share, two give a separate bending design for each axis, none gives the axial design alone.
void PJ_COLUMN_YKFX_GangGong2011::PianLaYa() {
    Ini_CJCX();
    capacityDocs.clear();
    ClearDesignFlags();
    bToI = 0;
    float area = 0;
    Get_JMArea(sectionType, area);
    Apx = Apy = 0;
    const bool prestressed = IsPrestressed();
    const bool axialTendons = N > 0 || sigmaP0Fpy < 0;
    const bool hasMx = std::fabs(Mx) > eps;
    const bool hasMy = std::fabs(My) > eps;
    double bending = 0;
    double axial = 0;
    if (hasMx != hasMy) {
        const bool alongDepth = hasMx;
        const double M = hasMx ? Mx : My;
        // The tendon area is written to the bent direction first and then copied to the other, so
        // both directions enter Div_Ap with the same bending share.
        double& tendons = hasMx ? Apx : Apy;
        if (prestressed) {
            DesignOnI(alongDepth, M, nullptr, &tendons);
            (hasMx ? Apy : Apx) = tendons;
            if (axialTendons) {
                Dan_ZhouLaYa(b, h, l0, N, nullptr, &axial);
                Div_Ap(b, h, axial, Apx, Apy);
            }
        } else {
            DesignOnI(alongDepth, M, &bending, nullptr);
            Dan_ZhouLaYa(b, h, l0, N, &axial, nullptr);
            Div_As(b, h, static_cast<float>(axial), static_cast<float>(bending), static_cast<float>(bending));
        }
    } else if (hasMx) {
        if (prestressed) {
            DesignOnI(true, Mx, nullptr, &Apx);
            DesignOnI(false, My, nullptr, &Apy);
        } else {
            DesignOnI(true, Mx, &Asx, nullptr);
            DesignOnI(false, My, &Asy, nullptr);
        }
    } else if (prestressed) {
        Dan_ZhouLaYa(b, h, l0, N, nullptr, &axial);
        Div_Ap(b, h, axial, 0, 0);
    } else {
        Dan_ZhouLaYa(b, h, l0, N, &axial, nullptr);
        Div_As(b, h, static_cast<float>(axial), 0, 0);
    }
    if (!prestressed) CheckGouZaoPJ();
}

// N decides the method: about zero is pure bending, positive is eccentric tension, negative is
// eccentric compression with the eccentricity M/|N|, so M = 60 with N = -300 gives 0.2. Either
// output pointer may be null at the final clamp, which turns negative areas into zero.
void PJ_COLUMN_YKFX_GangGong2011::Dan_PianLaYa(double bArg, double hArg, double /*l0Arg*/, double M, double NArg,
                                               double* AsOut, double* ApOut) {
    M = std::fabs(M);
    if (std::fabs(NArg) < eps) {
        Dan_Wan_I(bArg, hArg, M, AsOut, ApOut);
        return;
    }
    if (NArg >= 0) {
        Dan_PianLa(hArg, M, NArg, AsOut, ApOut);
    } else {
        double ksi = 0;
        Dan_PianYa_I(bArg, hArg, M / std::fabs(NArg), NArg, &ksi, AsOut, ApOut);
    }
    if (AsOut && *AsOut < 0) *AsOut = 0;
    if (ApOut && *ApOut < 0) *ApOut = 0;
}

void PJ_COLUMN_YKFX_GangGong2011::LaYaJian_x() {
    bToI = 0;
    const float keptB = b;
    const float keptH = h;
    TransForm_YKFX_To_I(b, h);
    PJ_COLUMN_I_GangGong2011::LaYaJian_x();
    b = keptB;
    h = keptH;
}

void PJ_COLUMN_YKFX_GangGong2011::LaYaJian_y() {
    bToI = 0;
    const float keptB = b;
    const float keptH = h;
    TransForm_YKFX_To_I(b, h);
    PJ_COLUMN_I_GangGong2011::LaYaJian_y();
    b = keptB;
    h = keptH;
}

int PJ_COLUMN_YKFX_GangGong2011::CheckMCapacity(const double* AsIn, const double* ApIn) {
    bToI = 0;
    const bool hasMx = std::fabs(Mx) > eps;
    const bool hasMy = std::fabs(My) > eps;
    const auto checkOne = [&](double M) {
        if (std::fabs(N) < eps) return CheckChunWan(M, AsIn, ApIn);
        if (N >= 0) return CheckPianLa(M, AsIn, ApIn);
        return CheckPianYa(M, AsIn, ApIn);
    };
    // Without moments the check stays on the square, so this return must come before the change to
    // the I. No load at all counts as passed.
    if (!hasMx && !hasMy) return std::fabs(N) <= eps ? 1 : CheckAxial(AsIn, ApIn);
    float width = hasMx ? b : h;
    float depth = hasMx ? h : b;
    TransForm_YKFX_To_I(width, depth);
    b = width;
    h = depth;
    if (hasMx != hasMy) return checkOne(hasMx ? Mx : My);
    // Both axes must pass; My is not tried once Mx has failed.
    return checkOne(Mx) ? checkOne(My) : 0;
}

int PJ_COLUMN_YKFX_GangGong2011::CheckAxial(const double* AsIn, const double* ApIn) {
    // The stability factor matters in compression only, so tension passes 0.
    const double fai = N <= 0 ? GetFaiByi(b, h, D, l0, IsPrestressed() ? 1 : 0) : 0;
    return CheckZhouLaYaByFai(N, AsIn, ApIn, fai);
}
