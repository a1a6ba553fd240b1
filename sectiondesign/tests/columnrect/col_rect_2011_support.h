#pragma once
// 2011 rectangles of the column tests: C30 (fc 14.3, ft 1.43), bars fy =
// f′y 360 (Es 2e5), stirrups fyv 270, as = a′s 40, injected through the
// custom setters; tendons fpy 1320, f′py 400 at a′p = ap 60, with σp0 above
// or below f′py.

#include <sectiondesign/pj_column_2011.h>

#include "columnrules/col98_support.h"

namespace colrect2011test {

inline col98test::Materials C30Bars(float fy = 360) {
    col98test::Materials m;
    m.grade = 30;
    m.fc = 14.3f;
    m.ft = 1.43f;
    m.fy = m.fy1 = fy;
    m.fyv = 270;
    return m;
}

// Tendons before Ini, so that ξb is that of the tendons: fpy 1320, f′py 400,
// σl 200 at a′p = ap 60. σcon 1395 gives σp0 1195 and σ′p0 − f′py = +795, a
// member held in compression by its tendons; σcon 500 gives σp0 300 and
// σ′p0 − f′py = −100, compression-side tendons that are compressed at the
// ultimate state, the rules' usual case.
inline constexpr float kHighPrestress = 1395;
inline constexpr float kLowPrestress = 500;
inline void MakePrestressed(PJ_COLUMN_GangGong2011& rules, float sigmaCon = kHighPrestress) {
    rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    rules.iZhangLa = 0;
    rules.propP.fy = 1320;
    rules.propP.fy1 = 400;
    rules.propP.Es = 1.95e5f;
    rules.sigma_con = sigmaCon;
    rules.sigma_l = 200;
    rules.ap = rules.ap1 = 60;
    rules.sigmaP0Fpy = sigmaCon - 200 - 400;
}

// kN, kN·m, mm (compression negative); λ 2, no factors.
inline void Rect(PJ_COLUMN_GangGong2011& rules, double nKN, double mxKNm, double myKNm = 0, float b = 400,
                 float h = 600, float l0 = 3000, float vxKN = 0, float vyKN = 0, int seismic = 0) {
    rules.set_value(static_cast<float>(mxKNm * 1e6), vxKN * 1e3f, static_cast<float>(myKNm * 1e6), vyKN * 1e3f,
                    static_cast<float>(nKN * 1e3), b, h, 0, l0, 0, 1.0f, 2.0f, 1.0f, COLUMNJM_JX, seismic);
}

// A prepared C30 rectangle with the case set.
inline void Prepare(PJ_COLUMN_GangGong2011& rules, double nKN, double mxKNm, double myKNm = 0, float fy = 360) {
    col98test::Prepare(rules, C30Bars(fy));
    Rect(rules, nKN, mxKNm, myKNm);
}

}  // namespace colrect2011test
