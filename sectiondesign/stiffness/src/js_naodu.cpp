/*
 * Works out a deflection in a chain: Cal_NaoDu calls Get_B for the long-term stiffness, which
 * calls Get_Bs for the short-term one. Each step leaves its intermediate values in the object.
 * Get_B may also change the type in the caller's record.
 */
#include "sectiondesign/js_naodu.h"

#include <algorithm>
#include <cmath>

float CJsNaoDu::Get_Bs(float mk, cross_naodu* rec) {
    const float h0 = rec->h - rec->as;
    const float sigma = std::fabs(mk) / rec->As / 0.87f / h0;
    float ate = 0.5f * rec->b * rec->h;
    if (rec->type == 2 || rec->type == 3) ate += (rec->bf - rec->b) * rec->hf;
    const float rte = std::max(rec->As / ate, 0.01f);
    const float ps = std::clamp(1.1f - 0.65f * rec->ftk / rte / sigma, 0.4f, 1.0f);
    float gammaf1 = (rec->bf1 - rec->b) * std::min(rec->hf1, 0.2f * h0) / rec->b / h0;
    if (rec->type == 0) gammaf1 = 0;
    const float rho = rec->As / rec->b / h0;
    const float alfaE = rec->Es / rec->Ec;
    Bs = rec->Es * rec->As * h0 * h0 /
         (1.15f * ps + 0.2f + 6 * alfaE * rho / (1 + 3.5f * gammaf1));
    rhote = rte;
    psi = ps;
    sigmask = sigma;
    return Bs;
}

float CJsNaoDu::Get_B(float mk, float mq, cross_naodu* rec) {
    const float h0 = rec->h - rec->as;
    const float rho1 = rec->As1 / rec->b / h0;
    const float rho = rec->As / rec->b / h0;
    if (std::fabs(rho) < 0.00001f) {
        B = 0;
        return 0;
    }
    // As1 = 0 gives 2.0 and As1 = As gives 1.6.
    float th = std::clamp(1.6f + 0.4f * (rho - rho1) / rho, 1.6f, 2.0f);
    // Must run before Get_Bs, which adds the tension flange to the effective area only for types 2
    // and 3.
    if (rec->type != 0 && rec->bf1 == rec->b && rec->bf != rec->b) rec->type = 3;
    if (rec->type == 3) th *= 1.2f;
    theta = th;
    const float bs = Get_Bs(mk, rec);
    B = bs * std::fabs(mk) / (std::fabs(mk) + std::fabs(mq) * (th - 1));
    return B;
}

float CJsNaoDu::Cal_NaoDu(float mk, float mq, int support, cross_naodu* rec) {
    static const float factors[] = {0.25f, 0.104166664f, 0.077084f, 0.0625f};
    const float stiffness = Get_B(mk, mq, rec);
    Mk = mk;
    Mq = mq;
    // Written as a negation so that a NaN stiffness, as from two zero moments, is refused too.
    if (support < 0 || support > 3 || !(stiffness > 0)) {
        f = -1;
        return f;
    }
    f = factors[support] * std::fabs(mk) * rec->l0 * rec->l0 / stiffness;
    return f;
}
