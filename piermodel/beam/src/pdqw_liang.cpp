// The beam: its shape, heights, crane rails and plan rectangle.

#include "piermodel/pdqw_liang.h"

#include <cmath>

#include "piermodel/pdqw_mjstate.h"
#include "piermodel/pdqw_zhuangmao.h"

namespace {

// Any WZ outside 1 to 3 takes the along-y branch wherever this is tested.
bool AlongX(int wz) { return wz >= 1 && wz <= 3; }

// The part of the top width on the far side of the beam's axis line.
double AxisToSide(const CPDQWSection_L& s) {
    // RectAcross subtracts this from the shifted axis to reach the rectangle's low edge, so it
    // must pair with the shift in DealBLWZ. With B 400 and top width 1000, codes 11 and 12 give
    // 200, codes 13 and 14 give 800, and the rest give 500.
    const double top = s.GetB_Top();
    if (s.TYPE == 11 || s.TYPE == 12) return s.B / 2;
    if (s.TYPE == 13 || s.TYPE == 14) return top - s.B / 2;
    return top / 2;
}

}  // namespace

CPDQWLiang::CPDQWLiang() { tag = -1; }

void CPDQWLiang::SetType(PDQW_LJM_TYPE type) {
    TYPE = type;
    // TYPE has already changed here; for other SGFF values only the section code is kept.
    if (SGFF != 0 && SGFF != 1) return;
    static constexpr int kSectionCodes[] = {8, 9, 10, 12, 14, 7};
    // A type outside 0 to 5 leaves the section code as it was; type 3 gives code 12, for example.
    if (type >= 0 && type <= 5) sect.TYPE = kSectionCodes[type];
}

int CPDQWLiang::IsHaveXJCeng() const { return sect.HXJ > 0.00001 && sect.BXJ > 0.00001 ? 1 : 0; }

// Levels are in metres and section sizes in millimetres, hence the 0.001: ZS 3, DKS 0.02 and H
// 1200 give 4.22.
double CPDQWLiang::GetYZDingBG(int atStart) const { return (atStart ? ZS + DKS : ZE + DKE) + sect.H * 0.001; }

double CPDQWLiang::GetXJDingBG(int atStart) const { return GetYZDingBG(atStart) + sect.HXJ * 0.001; }

double CPDQWLiang::GetBanDJCD() const { return sect.GetB_Top() / 2 - sect.BXJ / 2; }

int CPDQWLiang::GetMenJiIndex(int count, const CPDQWMJState* states) const {
    // -1 covers both bad input and no match; otherwise the lowest matching index wins.
    if (count <= 0 || !states) return -1;
    for (int i = 0; i < count; ++i)
        if (states[i].GDHQ == ZXID || states[i].GDHH == ZXID) return i;
    return -1;
}

// Identifiers, end coordinates and WZ are left alone, so the beam stays in its place.
void CPDQWLiang::SetInfo(const CPDQWLiang* other) {
    if (!other) return;
    sect = other->sect;
    SetType(other->GetType());
    SGFF = other->SGFF;
    LS = other->LS;
    LE = other->LE;
    DKS = other->DKS;
    DKE = other->DKE;
    OFF = other->OFF;
    DJS = other->DJS;
}

// Moves the axis so that, after RectAcross takes off AxisToSide, one edge lies on the original
// axis. With code 12, B 400 and top 1000, WZ 2 shifts by +200 and the rectangle spans 0 to 1000;
// WZ 3 shifts by -800 and it spans -1000 to 0. WZ 0 and 1 stay centred.
void CPDQWLiang::DealBLWZ(double& x1, double& y1, double& x2, double& y2) const {
    const double top = sect.GetB_Top(), b = sect.B;
    const bool towardsPlus = WZ == 2 || WZ == 4;
    double d = top / 2;
    if (sect.TYPE == 11 || sect.TYPE == 12) d = towardsPlus ? b / 2 : top - b / 2;
    if (sect.TYPE == 13 || sect.TYPE == 14) d = towardsPlus ? top - b / 2 : b / 2;
    switch (WZ) {
    case 2: y1 += d, y2 += d; break;
    case 3: y1 -= d, y2 -= d; break;
    case 4: x1 += d, x2 += d; break;
    case 5: x1 -= d, x2 -= d; break;
    default: break;
    }
}

namespace {

// Steps 1 and 2 of both rectangles: the end points and the width.
void RectAcross(const CPDQWLiang& beam, double& x1, double& y1, double& x2, double& y2) {
    x1 = 1000 * beam.XS;
    y1 = 1000 * beam.YS;
    x2 = 1000 * beam.XE;
    y2 = 1000 * beam.YE;
    beam.DealBLWZ(x1, y1, x2, y2);
    const double c = AxisToSide(beam.sect), top = beam.sect.GetB_Top();
    if (AlongX(beam.WZ)) {
        y1 -= c;
        // The far side is rebuilt from the near one, so YE has no effect on a beam along x.
        y2 = y1 + top;
    } else {
        x1 -= c;
        x2 = x1 + top;
    }
}

}  // namespace

void CPDQWLiang::GetLRectPM(const CPDQWZhuangMao* capStart, const CPDQWZhuangMao* capEnd, double& x1, double& y1,
                            double& x2, double& y2) const {
    RectAcross(*this, x1, y1, x2, y2);
    if (SGFF != 0) return;
    if (AlongX(WZ)) {
        // Trims from the cap's centre to its face, then back by the bearing length: XS 0, XOFF 0,
        // L 1.2 and LS 0.3 start the beam at 300 mm.
        if (capStart && capStart->BV == 0) x1 += 1000 * capStart->XOFF + 500 * capStart->L - 1000 * LS;
        if (capEnd && capEnd->BV == 0) x2 += 1000 * capEnd->XOFF - 500 * capEnd->L + 1000 * LE;
    } else {
        if (capStart && capStart->BV == 0) y1 += 1000 * capStart->YOFF + 500 * capStart->B - 1000 * LS;
        if (capEnd && capEnd->BV == 0) y2 += 1000 * capEnd->YOFF - 500 * capEnd->B + 1000 * LE;
    }
}

void CPDQWLiang::GetLRectPM_XHL(const CPDQWLiang* beamStart, const CPDQWLiang* beamEnd, double& x1, double& y1,
                                double& x2, double& y2) const {
    RectAcross(*this, x1, y1, x2, y2);
    if (SGFF != 0) return;
    double& start = AlongX(WZ) ? x1 : y1;
    double& end = AlongX(WZ) ? x2 : y2;
    // The supporting beam's width is already in millimetres, so only LS is scaled: width 800 and
    // LS 0.1 move the start by 300.
    if (beamStart) start += beamStart->GetB_Top() / 2 - 1000 * LS;
    if (beamEnd) end += -beamEnd->GetB_Top() / 2 + 1000 * LE;
}

// Rejects NaN and infinity only; zero and negative sizes pass.
bool CPDQWLiang::IsSound() const {
    for (double v : {XS, YS, XE, YE, LS, LE, DKS, DKE, OFF, sect.B, sect.H, sect.B1, sect.Bt, sect.Ht1, sect.Ht2,
                     sect.Bd, sect.Hd1, sect.Hd2, sect.BXJ, sect.HXJ})
        if (!std::isfinite(v)) return false;
    return true;
}
