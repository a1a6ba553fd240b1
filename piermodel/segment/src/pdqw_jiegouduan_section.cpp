// The segment's transverse section at one transverse axis: caps, piles,
// transverse beams, the cut longitudinal beams, the slabs, berthing
// members with their fenders, and the bollards. The horizontal drawing
// axis runs along the segment's y from x0; elevations × 1000.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>

#include "piermodel/pdqw_jiegouduan.h"

namespace {

// Draws the cut through the segment at one transverse axis, going from caps and piles through
// beams and slabs to berthing members, fenders and bollards. Axis positions and levels are
// multiplied by 1000 for the drawing, while HXJ, HYZ and GetB() are used unscaled. Caps, piles and
// beams take their height from z0 but slabs hang from zTop, so the caller has to pass two levels
// that agree. The colours set for beams and slabs stay between Push_ENV and Pop_ENV.
constexpr int kHengLiangColour = 6;
constexpr int kZongLiangColour = 3;
constexpr int kBanColour = 1;

}  // namespace

void CPDQWJieGouDuan::DrawHDM(int hzx, CBase_SGT* sgt, double x0, double z0, double zTop) {
    if (!sgt) return;
    std::vector<double> P(static_cast<std::size_t>(std::max(yzxNum, 0)));
    for (int j = 0; j < yzxNum; ++j) P[static_cast<std::size_t>(j)] = x0 + 1000 * GetZZXPos(j);
    const auto at = [&](int j) { return j >= 0 && j < yzxNum ? P[static_cast<std::size_t>(j)] : x0; };

    // Caps on the axis and their piles.
    for (int k = 0; k < static_cast<int>(ZM.size()); ++k) {
        const CPDQWZhuangMao& c = *ZM[k];
        // Also guards the lookup below: for BD 1 a valid node means that DZXID lies inside DZX.
        if (GetZMNodeIndex(&c) < 0) continue;
        double u = 0;
        if (c.BD == 1) {
            const CPDQWDuanZhouXian& p = *DZX[c.DZXID];
            // A point of another TYPE is offset along x by DIST, so its cap is left out of this
            // section.
            if (p.TYPE != 1 || p.IDH != hzx) continue;
            u = at(p.IDZ) + 1000 * p.DIST;
        } else {
            if (c.HZXID != hzx) continue;
            u = at(c.ZZXID);
        }
        c.DrawHDM(sgt, u, z0);
        for (const auto& pile : Z)
            if (pile->ZMID == k) pile->DrawHDM(sgt, u + 1000 * c.YOFF, z0, 0, 1000 * c.LEVEL);
    }

    sgt->Push_ENV();
    sgt->SetCurColor(kHengLiangColour);
    for (const auto& b : HL) {
        if (b->ZXID != hzx) continue;
        CPDQWZhuangMao* s = nullptr;
        CPDQWZhuangMao* e = nullptr;
        GetZMOfLiang(b.get(), 1, &s, &e);
        // Same axis rule as in HengLiangCaps, but here the supports are still passed and the flag
        // goes along with them. With yzxNum 6 and HLDBU 1 it marks an end on axis 4.
        const auto keep = [&](int isPoint, int index) {
            return isPoint == 0 && ((HLDBD == 1 && index == 1) || (HLDBU == 1 && index == yzxNum - 2)) ? 1 : 0;
        };
        b->DrawDM(sgt, x0, z0, s, e, keep(b->DZXS, b->IDS), keep(b->DZXE, b->IDE));
    }

    sgt->SetCurColor(kZongLiangColour);
    if (hzx > 0 && hzx < xzxNum - 1) {
        for (const auto& b : ZL) {
            // Beams are found by an end on this axis; one that runs across it without ending here
            // is not drawn.
            const bool starts = b->DZXS == 0 && b->IDS == hzx, ends = b->DZXE == 0 && b->IDE == hzx;
            if (!starts && !ends) continue;
            double x = at(b->ZXID);
            if (b->WZ == 2) x += b->GetB() / 2;
            if (b->WZ == 3) x -= b->GetB() / 2;
            double y = z0 + 1000 * (starts ? b->ZS : b->ZE);
            if (starts) y += 1000 * b->DKS;
            if (ends) y += 1000 * b->DKE;
            const int mirror = b->WZ == 2 ? -1 : (b->WZ == 3 ? 1 : 0);
            b->sect.DrawMe(sgt, x, y, 0.0, 0, 1.0, mirror);
        }
    }

    sgt->SetCurColor(kBanColour);
    for (const auto& slab : BAN) {
        CPDQWBan& s = *slab;
        // A slab that reaches the first or last axis is also shown one axis further in: with
        // xzxNum 6, a slab ending on axis 5 is drawn at 5 and at 4.
        const bool meets = s.HIDS == hzx || s.HIDE == hzx || (s.HIDS == 0 && hzx == 1) ||
                           (s.HIDE == xzxNum - 1 && s.HIDE - 1 == hzx) || s.WZ == CPDQWBan::kWholePanel;
        if (!meets) continue;
        double A = x0 + 1000 * s.YS, B = x0 + 1000 * s.YE;
        const double C = zTop - s.HXJ;
        double top = zTop;
        CPDQWLiang *zlS, *zlE, *hlS, *hlE;
        GetLiangOfBan(&s, &zlS, &zlE, &hlS, &hlE);
        double o1 = 0, o2 = 0, o3 = 0, o4 = 0;
        s.GetBanZuoBiao(zlS, zlE, hlS, hlE, o1, o2, o3, o4, XHL);
        // This kind is drawn in two layers: the upper one here, then top drops to C so that the
        // common code below draws the lower one. With zTop 5000, HXJ 150 and HYZ 350, C is 4850
        // and the lower rectangle spans 4850 to 4500 around D = 4675. Without the split, one
        // rectangle spans 5000 to 4500 around D = 4750.
        if (s.SLABTYPE == 0 && s.SGFF == 0) {
            A = x0 + o2;
            B = x0 + o4;
            sgt->Draw_Rect_C(std::fabs(B - A), std::fabs(zTop - C), (A + B) / 2, (C + zTop) / 2, 0);
            top = C;
        }
        const double D = (top + C - s.HYZ) / 2;
        if (s.SLABTYPE == 1 && !s.pAirSlab.empty() && s.NUM > 0) {
            if (s.WZ == CPDQWBan::kWholePanel) {
                // Kept as the section has always done: the drawn width is
                // stored into the first piece.
                CPDQWAirSlab& first = s.pAirSlab.front();
                first.L = 0.001 * std::fabs(o4 - o2);
                // L was just stored in metres, so 500 · L is half the width in drawing units and
                // centres the piece on the span from o2.
                first.Draw(sgt, x0 + o2 + 500 * first.L, D, 1, 0);
            } else {
                double X = x0 + o2;
                // NUM may exceed the pieces stored, so the smaller count bounds the index.
                const int count = std::min(s.NUM, static_cast<int>(s.pAirSlab.size()));
                for (int i = 0; i < count; ++i) {
                    const double w = 1000 * s.pAirSlab[static_cast<std::size_t>(i)].B1;
                    s.pAirSlab[static_cast<std::size_t>(i)].Draw(sgt, X + w / 2, D, 0, 0);
                    X += w;
                    if (i + 1 < count) X += 1000 * s.JJ;
                }
            }
        } else {
            sgt->Draw_Rect_C(std::fabs(B - A), std::fabs(top - (C - s.HYZ)), (A + B) / 2, D, 0);
        }
    }
    sgt->Pop_ENV();

    // Berthing members, fenders and bollards stand from the front line at
    // 0; z0 moves them with the beams.
    const double width = GetDY();
    // k must stay the index in KC, because fenders name their member by it.
    for (int k = 0; k < static_cast<int>(KC.size()); ++k) {
        const CPDQWKCGJ& m = *KC[k];
        if (m.HID != hzx) continue;
        const CPDQWZhuangMao* cap = GetZMOfKCGJ(&m);
        // The member's height is taken from its cap, so without one the member and its fenders are
        // skipped.
        if (!cap) continue;
        const double x = m.POS != 0 ? 0.0 : width;
        const double y = cap->H + cap->LEVEL - (m.H - m.H1 - m.H2);
        // x and y are still in metres and the factor 1000 goes along as an argument, so z0 is
        // divided by 1000 before it is added.
        m.Draw_LeftViewTu(sgt, static_cast<float>(x), static_cast<float>(y + z0 / 1000), 1000);
        for (const auto& f : HUXIAN)
            if (f->KCGJ == k) f->DrawDM(sgt, 1000 * x, z0, &HXPARA, m.POS);
    }
    const CPDQWXiChuanZhu* front = nullptr;
    const CPDQWXiChuanZhu* rear = nullptr;
    for (const auto& b : XCZ) {
        // The first bollard found on each side stands for that side; POS 0 is the side drawn at
        // the full width.
        if (b->POS != 0 && !front) front = b.get();
        if (b->POS == 0 && !rear) rear = b.get();
    }
    if (front) front->DrawDM(sgt, 0, z0 + 1000 * deckLevel);
    if (rear) rear->DrawDM(sgt, 1000 * width, z0 + 1000 * deckLevel);
}
