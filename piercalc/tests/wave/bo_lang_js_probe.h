/*
 * Forwards static calls to private members of CBoLangJs, which names the struct a friend, so a
 * test can check one point force, total or table factor by itself. It keeps no state: the
 * non-const calls can change the object passed in, as the α look-up does with m_fTab.
 */
#pragma once
// The wave tests' access to the private formulas of CBoLangJs.

#include "piercalc/bo_lang_js.h"

// Reaches the private formulas the totals must integrate.
struct BoLangJsProbe {
    static double pD(const CBoLangJs& b, double z) { return b.GetpD(z); }
    static double pI(const CBoLangJs& b, double z) { return b.GetpI(z); }
    static double PD(CBoLangJs& b, double z1, double z2) { return b.GetZongpD(z1, z2); }
    static double MD(CBoLangJs& b, double z1, double z2) { return b.GetZongMD(z1, z2); }
    static double PI(CBoLangJs& b, double z1, double z2) { return b.GetZongpI(z1, z2); }
    static double MI(CBoLangJs& b, double z1, double z2) { return b.GetZongMI(z1, z2); }
    // The int is the look-up's own result code and the factor comes back in v.
    static int afa(CBoLangJs& b, double& v) { return b.Getafa(v); }
    static int beta(CBoLangJs& b, double& v) { return b.Getbeta(v); }
    static int yp(CBoLangJs& b, double& v) { return b.GetYp(v); }
    static int ym(CBoLangJs& b, double& v) { return b.GetYm(v); }
    static double eta(const CBoLangJs& b) { return b.JsYetamax(); }
    static int k1(CBoLangJs& b) { return b.Jisuank1(); }
    static int kc(const CBoLangJs& b, double& v) { return b.JisuanKC(v); }
    static int ptmt(CBoLangJs& b, double z0, double z1, double t, double eta, double& p, double& m) {
        return b.JisuanPtMt(z0, z1, t, eta, p, m);
    }
};
