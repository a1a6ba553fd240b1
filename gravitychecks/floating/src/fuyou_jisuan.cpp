/*
 * Runs the floating checks on a parameter object it does not own and writes each formula with its
 * numbers into the report. The hydrostatics come from the parameter class; the code here arranges
 * them, compares them with the limits and prints the verdicts. Metacentric height uses the first
 * caisson unit weight, while draught and freeboard use the second. The height search changes a
 * private copy, so the caller's parameters stay as they were.
 */
#include <algorithm>
#include <cmath>

#include <calcframe/rtf.h>

#include "gravitychecks/fuyou_jisuan.h"

namespace {

// The three weight lines of one section: net weight, optional plate and
// ballast, total.
void OutFloatingWeights(CRTF* w, const CGRQWFuYouWenDingParam& p, double gamma, double G0, double G) {
    const bool plate = p.m_bFengCangBan != 0;
    w->InsertText("沉箱净重：G`0~ = %.3f×%.3f = %.3f(kN)\n", gamma, p.m_dV0, G0);
    if (plate)
        w->InsertText("沉箱总重：G = %.3f + %.3f + %.3f = %.3f(kN)\n", G0, p.GetGFCB(), p.GetGYaZai(), G);
    else
        w->InsertText("沉箱总重：G = %.3f + %.3f = %.3f(kN)\n", G0, p.GetGYaZai(), G);
}

}  // namespace

// Works out every figure before writing, then prints centroid, stability, draught and freeboard in
// turn. A failed check only changes the verdict text, not the return value. When 0 is returned,
// mOut is left untouched.
int CGRQWFuYouWenDingJiSuan::JiSuanFuYou(CRTF* w, double* mOut) const {
    if (!m_pParam || !w) return 0;
    const CGRQWFuYouWenDingParam& p = *m_pParam;
    const bool plate = p.m_bFengCangBan != 0;
    const double g1 = p.m_dGama1, g2 = p.m_dGama2, gw = p.m_dGamaW;
    // The plate getters ignore the plate flag, so it is applied here to keep the printed terms in
    // step with GetGAll and GetMG.
    const double Gp = plate ? p.GetGFCB() : 0.0, Mp = plate ? p.GetMGFCB() : 0.0;
    const double Gb = p.GetGYaZai(), Mb = p.GetMGYaZai();
    const double G = p.GetGAll(g1), MG = p.GetMG(g1), yc = p.Getyc(g1);
    // Getyw takes no unit weight but uses m_dGama1 itself. It therefore agrees with V and T only
    // while g1 is that same member.
    const double V = p.GetV(g1), T = p.GetT(g1), yw = p.Getyw();
    const double I = p.GetI(), iAll = p.GetiAll(), rho = p.GetRou(), Lm = p.GetmLimit();
    // GetF works with m_dGama2 internally, which is why it matches T2 and not T.
    const double G2 = p.GetGAll(g2), V2 = p.GetV(g2), T2 = p.GetT(g2), F = p.GetF();
    const double Vt = p.m_dVZhi, A = p.m_dA;

    w->Push_ENV();
    // Read once, so each section is indented from the same margin and not from the one before it.
    const int M = w->GetCurLeftMargin();
    w->InsertText("\n1、沉箱重心计算\n");
    w->InsertText("\n");
    p.Out_JSS_VXY(w);
    w->InsertText("\n2、浮游稳定验算\n\n");
    // Pushes a state that the section must pop at its end; the outer Push_ENV has its own Pop_ENV
    // before the return.
    const auto indent = [&] {
        w->Push_ENV();
        w->SetCurLeftMargin(M + 2);
    };
    indent();
    const double G0 = g1 * p.m_dV0, MG0 = G0 * p.m_dY0;
    w->InsertText("沉箱重度1：%.3f(kN/m^3~)\n", g1);
    w->InsertText("沉箱净重：G`0~ = %.3f×%.3f = %.3f(kN)\n", g1, p.m_dV0, G0);
    w->InsertText("沉箱对底面矩：M`G0~ = %.3f×%.3f = %.3f(kN·m)\n", G0, p.m_dY0, MG0);
    if (plate) w->InsertText("封舱盖板重：%.3fkN，对底面矩%.3f(kN·m)\n", Gp, Mp);
    w->InsertText("压载重：%.3fkN，对底面矩%.3f(kN·m)\n", Gb, Mb);
    if (plate) {
        w->InsertText("沉箱总重：G = %.3f + %.3f + %.3f = %.3f(kN)\n", G0, Gp, Gb, G);
        w->InsertText("沉箱对底面总矩：M`G~ = %.3f + %.3f + %.3f = %.3f(kN·m)\n", MG0, Mp, Mb, MG);
    } else {
        w->InsertText("沉箱总重：G = %.3f + %.3f = %.3f(kN)\n", G0, Gb, G);
        w->InsertText("沉箱对底面总矩：M`G~ = %.3f + %.3f = %.3f(kN·m)\n", MG0, Mb, MG);
    }
    w->InsertText("重心高：y`c~ = M`G~/G = %.3f/%.3f = %.3f(m)\n", MG, G, yc);
    w->InsertText("排水体积：V = G/γ`水~ = %.3f/%.3f = %.3f(m^3~)\n", G, gw, V);
    w->InsertText("吃水：T = (V - V`趾~)/A = (%.3f - %.3f)/%.3f = %.3f(m)\n", V, Vt, A, T);
    w->InsertText("浮心高：y`w~ = ((V - V`趾~) × T/2 + V`趾~y`v~)/V\n");
    w->InsertText("          = ((%.3f - %.3f) × %.3f/2 + %.3f × %.3f)/%.3f\n", V, Vt, T, Vt, p.m_dYZhi, V);
    w->InsertText("          = %.3f(m)\n", yw);
    const double a = yc - yw;
    w->InsertText("a = y`c~ - y`w~ = %.3f - %.3f = %.3f(m)\n", yc, yw, a);
    if (p.m_bJuXing)
        w->InsertText("I = LB^3~/12 = %.3f × %.3f^3~ / 12 = %.3f(m^4~)\n", p.m_dL, p.m_dB, I);
    else
        w->InsertText("I = πB^4~/64 = π × %.3f^4~ / 64 = %.3f(m^4~)\n", p.m_dB, I);
    w->InsertText("Σi = %.3f(m^4~)\n", iAll);
    w->InsertText("定倾半径：ρ = (I - Σi)/V = (%.3f - %.3f)/%.3f = %.3f(m)\n", I, iAll, V, rho);
    // The same expression as Getm, so the report and the ballast search judge stability by the
    // same value.
    const double m = rho - a;
    if (mOut) *mOut = m;
    w->InsertText("定倾高度：m = ρ - a = %.3f - %.3f = %.3f(m)\n", rho, a, m);
    if (p.m_bJinCheng)
        w->InsertText("近程浮运，沉箱的定倾高度不小于%.3fm。\n", Lm);
    else if (p.m_bYeTi)
        w->InsertText("远程浮运，液体压载，沉箱的定倾高度不小于%.3fm。\n", Lm);
    else
        w->InsertText("远程浮运，固体压载，沉箱的定倾高度不小于%.3fm。\n", Lm);
    w->InsertText("\n");
    // Reaching the limit exactly passes. The literals are split after \x01 because a hex escape
    // takes in every hex digit that follows, and would swallow the 02 or 06.
    if (m >= Lm)
        w->InsertText("\x01" "02 m = %.3f ≥ 最小定倾高度%.3fm，浮游稳定验算满足。~\n", m, Lm);
    else
        w->InsertText("\x01" "06 m = %.3f < 最小定倾高度%.3fm，浮游稳定验算不满足。~\n", m, Lm);
    w->Pop_ENV();

    w->InsertText("\n3、吃水深度计算\n\n");
    indent();
    w->InsertText("沉箱重度2：%.3f(kN/m^3~)\n", g2);
    OutFloatingWeights(w, p, g2, g2 * p.m_dV0, G2);
    w->InsertText("排水体积：V = G/γ`水~ = %.3f/%.3f = %.3f(m^3~)\n", G2, gw, V2);
    w->InsertText("吃水：T = (V - V`趾~)/A = (%.3f - %.3f)/%.3f = %.3f(m)\n", V2, Vt, A, T2);
    w->Pop_ENV();

    w->InsertText("\n4、干舷高度计算\n\n");
    indent();
    const double Fl = p.GetFLimit();
    w->InsertText("F = H - T = %.3f - %.3f = %.3f(m)\n", p.m_dH, T2, F);
    w->InsertText("B = %.3f(m)，θ = %.3f(°)，S = %.3f(m), h = %.3f(m)\n", p.m_dB, p.m_dQingJiao, p.m_dFuYuS, p.m_dBoGao);
    w->InsertText("(Btgθ)/2 + 2h/3 + S = %.3f(m)\n", Fl);
    w->InsertText("\n");
    if (F >= Fl)
        w->InsertText("\x01" "02 F ≥ (Btgθ)/2 + 2h/3 + S，干舷高度满足。~\n");
    else
        w->InsertText("\x01" "06 F < (Btgθ)/2 + 2h/3 + S，干舷高度不满足。~\n");
    w->Pop_ENV();
    w->InsertText("\n\n");
    w->Pop_ENV();
    return 1;
}

double CGRQWFuYouWenDingJiSuan::JiSuanHYaZai() const {
    if (!m_pParam) return 0.0;
    CGRQWFuYouWenDingParam p = *m_pParam;
    // The height above the bottom slab: with the default sizes 20 - 0.45 = 19.55, so the first
    // trial is 9.775.
    const double bound = p.m_dH - p.m_dDiBanH;
    // Can be read once, since it depends on the tow and the ballast kind but not on the ballast
    // height.
    const double limit = p.GetmLimit();
    double h = bound / 2;
    for (;;) {
        // Nothing is cached in the parameters, so the new height feeds through weight, draught and
        // both centroids on the next Getm.
        p.SetHYaZai(h);
        if (p.Getm() >= limit) {
            // Stable at every height up to the inner height: that bound.
            if (h >= bound) return bound;
            h = std::min(1.5 * h, bound);
        } else {
            if (h / 2 < 0.01) return h;
            h /= 2;
        }
    }
}

// Takes moments about the centre of buoyancy xB. A shell of 24000 kN centred 0.1 m in front of xB
// gives 2400 kN·m, which 12000 kN of ballast centred 0.2 m behind xB cancels. The tolerance is
// thus in kN·m, and reaching it exactly counts as unbalanced.
int CGRQWFuYouWenDingJiSuan::IsShuiTiPingHeng(double T, double tolerance) const {
    if (!m_pParam) return 0;
    const CGRQWFuYouWenDingParam& p = *m_pParam;
    const double V = p.m_dVZhi + p.m_dA * T;
    if (V == 0) return 0;
    // The body above the waterplane area acts at mid-width, the toes at their own centroid. V is
    // never 0 here thanks to the return above.
    const double xB = ((V - p.m_dVZhi) * p.m_dB / 2 + p.m_dVZhi * p.m_dXZhi) / V;
    const double unbalance = p.m_dGama1 * p.m_dV0 * (xB - p.m_dX0) - (p.GetxcYaZai() - xB) * p.GetGYaZai();
    return std::fabs(unbalance) < tolerance ? 1 : 0;
}
