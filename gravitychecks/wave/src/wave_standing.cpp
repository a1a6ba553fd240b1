// Standing-wave pressure profiles under crest and trough.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/formula_steps.h>
#include <calcframe/typed_format.h>

#include "clause_support.h"
#include "gravitychecks/bo_lang_li_ji_suan.h"

using gravitychecks::detail::kEps;
using gravitychecks::detail::Print;
using gravitychecks::detail::ProfilePoints;
using gravitychecks::detail::Store;
using Calc = CBoLangLiJiSuan_JTS145_2_2013;

namespace {

constexpr double kPi = std::numbers::pi;

// Crest table of the shallow-water standing wave: per point, A = a0 +
// a1·T*^a2, B = b0 + b1·T*^b2, q = T*/(c0·T*² + c1·T* + c2).
struct CrestRow {
    double a0, a1, a2, b0, b1, b2, c0, c1, c2;
};
// The row order is the k of the lookups: still water, half depth, sea bed. At T* 9 the first row
// gives A = 0.0169, B = 1.3143 and q = 9 / 10.1465 = 0.887.
constexpr CrestRow kCrest[3] = {
    {0.02901, -0.00011, 2.14082, 1.31427, -1.20064, -6.6736, 0.03765, 0.46443, 2.91698},
    {0.14574, -0.02403, 0.91976, -3.0732, 2.91585, 0.11046, 0.0622, 1.32641, -2.97557},
    {-0.18, -0.000153, 2.54341, -0.03291, 0.17453, 0.65074, 0.28649, -3.86766, 38.4195},
};

// Trough table: B = b0 + b1·T*^b2, q = c0·T*^c1·e^(c2·T*).
struct TroughRow {
    double b0, b1, b2, c0, c1, c2;
};
// Row 0 serves both the trough surface and the still-water pressure, row 1 the sea bed. The
// matching A values have separate functions because their formulas differ in shape.
constexpr TroughRow kTrough[2] = {
    {0.98222, -3.06115, -0.2848, 2.599, -0.8679, 0.07092},
    {-2.19707, 0.92802, 0.235, 20.1565, -1.9723, 0.13329},
};

// Limits a point number to the table, so k 5 reads the last row and k −1 the first instead of
// memory outside it.
int Row(int k, int rows) { return std::clamp(k, 0, rows - 1); }

}  // namespace

// Exponent of H/d in the crest height: T* 9 gives 9 / 7.715 = 1.167.
double Calc::Getm_8123(double Tx) { return Tx / (0.00913 * Tx * Tx + 0.636 * Tx + 1.2515); }
double Calc::GetByt_8122(double Tx) { return 2.3104 - 2.5907 * std::pow(Tx, -0.5941); }
// With T* 9, Byt is 1.608 and m 1.167; H 2 in d 10 then gives 10·1.608·0.2^1.167 = 2.46 m, more
// than the wave height itself.
double Calc::Getetac_8121(double Byt, double H, double d, double m) { return d * Byt * std::pow(H / d, m); }
double Calc::Getn_8127(double H, double d) { return std::max(0.636618 + 4.23264 * std::pow(H / d, 1.67), 1.0); }
// The intermediate point above still water; for n = 1 it lies at two thirds of the crest height
// and Getpac_8126 gives it a third of p_oc.
double Calc::Gethc_8125(double, double etac, double n) { return 2 * etac / (n + 2); }
double Calc::Getpac_8126(double poc, double n) { return 2 * poc / ((n + 1) * (n + 2)); }

double Calc::GetAp_b8121(int k, double Tx) {
    const CrestRow& r = kCrest[Row(k, 3)];
    return r.a0 + r.a1 * std::pow(Tx, r.a2);
}
double Calc::GetBp_b8121(int k, double Tx) {
    const CrestRow& r = kCrest[Row(k, 3)];
    return r.b0 + r.b1 * std::pow(Tx, r.b2);
}
double Calc::Getq_b8121(int k, double Tx) {
    const CrestRow& r = kCrest[Row(k, 3)];
    return Tx / (r.c0 * Tx * Tx + r.c1 * Tx + r.c2);
}
double Calc::GetAp1_b8122(double Tx) { return 0.0397 - 0.00018 * std::pow(Tx, 1.95); }
double Calc::GetAp2_b8122(double Tx) { return 0.1 - 1.687 * std::pow(Tx, -2.0195) * std::exp(0.16894 * Tx); }
double Calc::GetBp_b8122(int k, double Tx) {
    const TroughRow& r = kTrough[Row(k, 2)];
    return r.b0 + r.b1 * std::pow(Tx, r.b2);
}
double Calc::Getq_b8122(int k, double Tx) {
    const TroughRow& r = kTrough[Row(k, 2)];
    return r.c0 * std::pow(Tx, r.c1) * std::exp(r.c2 * Tx);
}
// With the T* 9 coefficients of the first crest row, H/d 0.2 and γd 100 give 100·(0.0169 +
// 1.3143·0.240) = 33.2 kPa.
double Calc::Getp_8128(double A, double B, double q, double gamma, double d, double H) {
    return gamma * d * (A + B * std::pow(H / d, q));
}
double Calc::Getp_81213(double A, double B, double q, double gamma, double d, double H) {
    return Getp_8128(A, B, q, gamma, d, H);
}
// The same bracket as Getp_8128 without γ, so with equal coefficients the pressure is γ times this
// level.
double Calc::Getetat_81212(double A, double B, double q, double d, double H) { return d * (A + B * std::pow(H / d, q)); }
// The height of the wave's centre line above still water, never more than H. H 2, L 40 and d 4
// give 0.314 / 0.557 = 0.564 m. The unlimited value goes out through hs0 so that the report can
// show when the limit applied.
double Calc::Geths_8131(double H, double L, double d, double* hs0) {
    const double hs = kPi * H * H / (L * std::tanh(2 * kPi * d / L));
    if (hs0) *hs0 = hs;
    return std::min(H, hs);
}
double Calc::GetPd_8132(double H, double L, double d, double gamma) { return gamma * H / std::cosh(2 * kPi * d / L); }
double Calc::GetPs_8133(double H, double d, double gamma, double pd, double hs) {
    return (pd + gamma * d) * (H + hs) / (d + H + hs);
}
// A straight line over the depth: d1 = 0 gives ps and d1 = d gives pd.
double Calc::GetPb_8134(double ps, double pd, double d, double d1) { return ps - (ps - pd) * d1 / d; }
double Calc::GetPd1_8137(double H, double L, double d, double gamma) { return GetPd_8132(H, L, d, gamma); }
// Not negative as long as hs comes from Geths_8131, which limits it to H.
double Calc::GetPs1_8138(double H, double gamma, double hs) { return gamma * (H - hs); }
// A straight line from ps at depth H − hs to pd at depth d; d1 = H − hs gives ps and d1 = d gives
// pd. The depth d has to differ from H − hs, or the divisor is zero.
double Calc::GetPb1_8139(double ps, double pd, double d, double d1, double H, double hs) {
    return ps - (d1 + hs - H) * (ps - pd) / (hs + d - H);
}
// z is counted downwards from still water: z = 0 gives γH, and z = d gives the sea-bed value of
// GetPd_8132.
double Calc::GetPz_8142(double H, double L, double d, double gamma, double z) {
    return gamma * H * std::cosh(2 * kPi * (d - z) / L) / std::cosh(2 * kPi * d / L);
}

// Everything is derived from T* and H/d, so d has to be above zero. T* is formed with a fixed g of
// 9.8. Coefficients, pressures and limits are settled first; after that the call either stores
// both profiles or writes the steps.
int Calc::JiSuan_8_1_2(Profile& crest, Profile& trough, double H, double T, double d, double gamma, CRTF* w,
                       double z0) {
    const double Tx = GetTx_8124(T, d, 9.8);
    const double m = Getm_8123(Tx);
    const double Byt = GetByt_8122(Tx);
    const double etac = Getetac_8121(Byt, H, d, m);
    const double n = Getn_8127(H, d);
    const double hc = Gethc_8125(d, etac, n);
    double A[3], B[3], q[3], p[3];
    for (int k = 0; k < 3; ++k) {
        A[k] = GetAp_b8121(k, Tx);
        B[k] = GetBp_b8121(k, Tx);
        q[k] = Getq_b8121(k, Tx);
        p[k] = Getp_8128(A[k], B[k], q[k], gamma, d, H);
    }
    const double poc = p[0], pbc = p[1], pdc = p[2];
    // One rule for the store and the report: the signed comparison.
    const bool bcLimited = pbc > poc;
    const double pbcUsed = bcLimited ? poc : pbc;
    // Compares with the already limited half-depth value, so the order matters: 20, 22 and 21 kPa
    // at still water, half depth and sea bed become 20, 20 and 20.
    const bool dcLimited = std::fabs(pdc) > std::fabs(pbcUsed);
    const double pdcUsed = dcLimited ? pbcUsed : pdc;
    const double pac = Getpac_8126(poc, n);

    const double At[2] = {GetAp1_b8122(Tx), GetAp2_b8122(Tx)};
    const double Bt[2] = {GetBp_b8122(0, Tx), GetBp_b8122(1, Tx)};
    const double qt[2] = {Getq_b8122(0, Tx), Getq_b8122(1, Tx)};
    // Negative when the surface lies below still water: T* 10 and H/d 0.1 give about −0.093d,
    // which is −0.93 m for d 10. The pressure pot has the same sign.
    const double etat = Getetat_81212(At[0], Bt[0], qt[0], d, H);
    const double pot = Getp_81213(At[0], Bt[0], qt[0], gamma, d, H);
    const double pdt = Getp_81213(At[1], Bt[1], qt[1], gamma, d, H);
    // Magnitudes are compared because trough pressures can be negative: −10 at the sea bed against
    // −9 above is limited to −9.
    const bool dtLimited = std::fabs(pdt) > std::fabs(pot);
    const double pdtUsed = dtLimited ? pot : pdt;

    if (!w) {
        ProfilePoints c;
        c.Add(z0 + etac, 0);
        c.Add(z0 + hc, pac);
        c.Add(z0, poc);
        c.Add(z0 - d / 2, pbcUsed);
        c.Add(z0 - d, pdcUsed);
        c.uplift = pdcUsed;
        Store(crest, c);
        ProfilePoints t;
        t.Add(z0, 0);
        t.Add(z0 + etat, pot);
        t.Add(z0 - d, pdtUsed);
        // The uplift takes the opposite sign of the sea-bed pressure, so −6 kPa is stored as 6.
        t.uplift = -pdtUsed;
        Store(trough, t);
        return 1;
    }
    const auto& code = G_strJTS145Clause;
    // The coefficients of a pressure point, after its formula.
    const auto coefficients = [](double a, double b, double q) {
        // Appended to the formula text, so the report shows the coefficients next to the pressure
        // they belong to.
        return calcframe::FormatTyped("；A`p~ = %.3f，B`p~ = %.3f，q = %.3f", a, b, q);
    };
    const std::string pressure = "(A`p~ + B`p~(H/d)^q~)γd";
    Print(w, "1）波峰作用下立波作用力：\n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_2_1_1]);
        steps.Step("T`*~", "", Tx, "s");
        steps.Step("m", "T`*~/(0.00913T`*~^2~ + 0.636T`*~ + 1.2515)", m);
        steps.Step("B`η~", "2.3104 - 2.5907T`*~^-0.5941~", Byt);
        steps.Step("波面η`c~", "由 η`c~/d = B`η~(H/d)^m~", etac, "m");
        steps.Clause(code[jts145::k8_1_2_1_2]);
        steps.Step("n", "max[0.636618 + 4.23264(H/d)^1.67~,1.0]", n);
        steps.Step("h`c~", "由 h`c~/d = (2η`c~/d)/(n+2)", hc, "m");
        steps.Clause(code[jts145::k8_1_2_1_3]);
        steps.Step("p`oc~", pressure + coefficients(A[0], B[0], q[0]), poc, "kPa");
        steps.Step("p`bc~", pressure + coefficients(A[1], B[1], q[1]), pbc, "kPa");
        // The computed value has been written just before, so the report shows both it and the
        // limited one that the profile uses.
        if (bcLimited) steps.Step("p`bc~", "p`bc~ > p`oc~，取p`bc~ = p`oc~", poc, "kPa");
        steps.Step("p`dc~", pressure + coefficients(A[2], B[2], q[2]), pdc, "kPa");
        if (dcLimited) steps.Step("p`dc~", "p`dc~ > p`bc~，取p`dc~ = p`bc~", pbcUsed, "kPa");
        steps.Step("p`ac~", "2p`oc~/((n+1)(n+2))", pac, "kPa");
    }
    Print(w, "\n2）波谷作用下立波作用力：\n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_2_2_1]);
        steps.Step("波谷波面η`t~", "由 η`t~/d = A`p~ + B`p~(H/d)^q~" + coefficients(At[0], Bt[0], qt[0]), etat, "m");
        steps.Clause(code[jts145::k8_1_2_2_2]);
        steps.Step("p`ot~", pressure + coefficients(At[0], Bt[0], qt[0]), pot, "kPa");
        steps.Step("p`dt~", pressure + coefficients(At[1], Bt[1], qt[1]), pdt, "kPa");
        if (dtLimited) steps.Step("p`dt~", "p`dt~ > p`ot~，取p`dt~ = p`ot~", pot, "kPa");
    }
    return 1;
}

// The period is left unnamed because only L enters the formulas. With H 2, L 40, d 4, d1 3 and γ
// 10, hs is 0.564, pd 16.6, ps 22.1 and pb 22.1 − 5.5·0.75 = 18.0 kPa.
int Calc::JiSuan_8_1_3(Profile& crest, Profile& trough, double H, double L, double, double d, double d1,
                       double gamma, CRTF* w, double z0) {
    double hs0 = 0;
    const double hs = Geths_8131(H, L, d, &hs0);
    const double pd = GetPd_8132(H, L, d, gamma);
    const double ps = GetPs_8133(H, d, gamma, pd, hs);
    const double pb = GetPb_8134(ps, pd, d, d1);
    const double pd1 = GetPd1_8137(H, L, d, gamma);
    const double ps1 = GetPs1_8138(H, gamma, hs);
    const double pb1 = GetPb1_8139(ps1, pd1, d, d1, H, hs);

    if (!w) {
        ProfilePoints c;
        c.Add(z0 + H + hs, 0);
        c.Add(z0, ps);
        c.Add(z0 - d, pd);
        // The points run to the sea bed at d, so the wall-foot pressure enters only as the uplift.
        c.uplift = pb;
        Store(crest, c);
        ProfilePoints t;
        t.Add(z0, 0);
        // The trough surface lies H − hs below still water, because the centre line is raised by
        // hs. In the example above that is 1.436 m with 14.4 kPa.
        t.Add(z0 - (H - hs), ps1);
        t.Add(z0 - d, pd1);
        t.uplift = pb1;
        Store(trough, t);
        return 1;
    }
    const auto& code = G_strJTS145Clause;
    Print(w, "1)波峰作用下的立波作用力：\n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_3_1_1]);
        std::string centre = "πH^2~/Lcth(2πd/L)";
        // Explains the limited value in the report: H 2, L 20 and d 1 give 2.065, which is more
        // than H, so h_s becomes 2.
        if (H < hs0) centre += calcframe::FormatTyped(" = %.3f > H = %.3f, 取h`s~ = H", hs0, H);
        steps.Step("波浪中线超出静水面的高度 h`s~", centre, hs, "m");
        steps.Clause(code[jts145::k8_1_3_1_2]);
        steps.Step("静水面以上高度", "h`s~ + H", hs + H, "m");
        steps.Step("该处波浪压力强度 P`s~", "", "0", "kPa");
        steps.Clause(code[jts145::k8_1_3_1_3]);
        steps.Step("水底处波浪压力强度 P`d~", "γH/ch(2πd/L)", pd, "kPa");
        steps.Clause(code[jts145::k8_1_3_1_4]);
        steps.Step("静水面处波浪压力强度 P`s~", "(P`d~ + γd)(H + h`s~)/(d + H + h`s~)", ps, "kPa");
        steps.Clause(code[jts145::k8_1_3_1_5]);
        steps.Step("墙底处波浪压力强度 P`b~", "P`s~ - (P`s~ - P`d~)d`1~/d", pb, "kPa");
    }
    Print(w, "\n2)波谷作用下的立波作用力：\n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_3_2_1]);
        steps.Step("水底处波浪压力强度 P^'`d~", "γH/ch(2πd/L)", pd1, "kPa");
        steps.Clause(code[jts145::k8_1_3_2_2]);
        steps.Step("静水面处波浪压力强度 P`s~", "", "0", "kPa");
        steps.Clause(code[jts145::k8_1_3_2_3]);
        steps.Step("静水面以下深度", "H - h`s~", H - hs, "m");
        steps.Step("该处波浪压力强度 P^'`s~", "γ(H - h`s~)", ps1, "kPa");
        steps.Clause(code[jts145::k8_1_3_2_4]);
        steps.Step("墙底处波浪压力强度 P^'`b~", "P^'`s~ - (P^'`s~ - P^'`d~)(d`1~ + h`s~ - H)/(d + h`s~ - H)", pb1,
                   "kPa");
    }
    return 1;
}

// Places the crest points at thirds of the wall-foot depth and, for deep water, replaces the depth
// by half a wave length. Both adjustments have to be finished before a pressure is computed, since
// each formula below takes the adjusted depth or levels.
int Calc::JiSuan_8_1_4(Profile& crest, Profile& trough, double H, double L, double d, double d1, double gamma,
                       CRTF* w, double z0) {
    const bool noBed = d1 <= kEps;
    if (noBed) d1 = 0;
    // Without the deep-water change a wall foot at 6 m gives points at 2, 4 and 6 m below still
    // water.
    double z1 = d1 / 3, z2 = 2 * d1 / 3, zb = d1;
    bool deep = false;
    // Remembers the given depth before it may be replaced by L/2.
    const double d0 = d;
    // The tolerance lets a ratio that rounding leaves just below 0.5 count as deep water.
    const bool halved = d / L - 0.5 >= -kEps;
    if (halved) {
        d = L / 2;
        // Only a foot below L/2 moves the points. With L 12 and d 10 the depth becomes 6: a foot
        // at 8 m gives levels 2, 4 and 6, a foot at 5 m keeps its own thirds.
        if (d1 > L / 2) {
            z1 = L / 6;
            z2 = L / 3;
            zb = L / 2;
            deep = true;
        }
    }
    const double ps = gamma * H;
    const double p1 = GetPz_8142(H, L, d, gamma, z1);
    const double p2 = GetPz_8142(H, L, d, gamma, z2);
    // In the deep case the profile ends with zero at L/2, although the cosh formula would still
    // give a small remainder there.
    const double pb = deep ? 0.0 : GetPz_8142(H, L, d, gamma, zb);
    // Uses the replaced depth; at L/2 the tanh is tanh(π) = 0.996, so hs is close to πH²/L.
    const double hs = Geths_8131(H, L, d, nullptr);
    const double pd1 = GetPd1_8137(H, L, d, gamma);
    const double ps1 = GetPs1_8138(H, gamma, hs);
    // The wall-foot trough pressure keeps the depth as given.
    const double pb1 = deep ? 0.0 : GetPb1_8139(ps1, pd1, d0, d1, H, hs);

    if (!w) {
        ProfilePoints c;
        c.Add(z0 + H, 0);
        c.Add(z0, ps);
        c.Add(z0 - z1, p1);
        c.Add(z0 - z2, p2);
        c.Add(z0 - zb, pb);
        c.uplift = pb;
        ProfilePoints t;
        t.Add(z0, 0);
        t.Add(z0 - (H - hs), ps1);
        t.Add(z0 - zb, pb1);
        t.uplift = pb1;
        // With d1 set to 0, the lower crest points would all fall on still water. Two points
        // remain in each profile: the top and still water for the crest, still water and the
        // trough surface for the trough.
        if (noBed) {
            c.Keep(2);
            t.Keep(2);
        }
        Store(crest, c);
        Store(trough, t);
        return 1;
    }
    const auto& code = G_strJTS145Clause;
    // Written ahead of the steps, because the formulas that follow name d and now mean L/2.
    if (halved) Print(w, "依据规范%s，d/L ≥ 0.5，d取为L/2\n", code[jts145::k8_1_4_2]);
    Print(w, "1）波峰作用下的立波作用力：\n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_4_1_1]);
        steps.Step("静水面以上高度", "H", H, "m");
        steps.Step("该处波浪压力强度 p", "", "0", "kPa");
        steps.Clause(code[jts145::k8_1_4_1_2]);
        steps.Step("静水面处波浪压力强度 p`s~", "γH", ps, "kPa");
        steps.Clause(code[jts145::k8_1_4_1_4]);
        steps.Step("静水面以下深度 z", "", z1, "m");
        steps.Step("该处波浪压力强度 p`z~", "", p1, "kPa");
        steps.Step("静水面以下深度 z", "", z2, "m");
        steps.Step("该处波浪压力强度 p`z~", "", p2, "kPa");
        steps.Clause(code[jts145::k8_1_4_1_5]);
        // The sea-bed pressure is the same γH/cosh(2πd/L) under crest and trough, so the trough's
        // value is printed here as well.
        steps.Step("水底处波浪压力强度 p`d~", "(γH)/ch(2πd/L)", pd1, "kPa");
        steps.Clause(code[jts145::k8_1_4_1_6]);
        steps.Step("墙底处波浪压力强度 p`b~", "", pb, "kPa");
    }
    Print(w, "\n2）波谷作用下的立波作用力：\n");
    {
        CFormulaSteps steps(w);
        steps.Clause(code[jts145::k8_1_3_2_1]);
        steps.Step("水底处波浪压力强度 p^'`d~", "(γH)/ch(2πd/L)", pd1, "kPa");
        steps.Clause(code[jts145::k8_1_3_2_2]);
        steps.Step("静水面处波浪压力强度 p", "", "0", "kPa");
        steps.Clause(code[jts145::k8_1_3_2_3]);
        steps.Step("静水面以下深度", "H - h`s~", H - hs, "m");
        steps.Step("该处波浪压力强度 p^'`s~", "γ(H - h`s~)", ps1, "kPa");
        steps.Clause(code[jts145::k8_1_3_2_4]);
        // Prints 0 when the foot lies below L/2, the same value that the stored trough profile
        // ends with.
        steps.Step("墙底处波浪压力强度 p^'`b~", "", pb1, "kPa");
    }
    return 1;
}
