// The segment's plan drawings: axes, caps, piles, beams against their
// supports, slabs, berthing members, bollards, fenders and the side texts.
// One model metre is 1000 drawing units from the origin (x0, y0) of node
// (0, 0).

#include <calcframe/base_sgt.h>

#include "piermodel/pdqw_jiegouduan.h"
#include "segment_supports.h"

namespace {

// Set once for the berthing members in DrawKCGJ, between a push and a pop of the drawing
// environment.
constexpr int kBerthingColour = 32;
constexpr double kSideTextHeight = 3000;
constexpr double kSideTextWidthFactor = 0.75;

}  // namespace

void CPDQWJieGouDuan::DrawZhouXian(CBase_SGT* sgt, double x0, double y0, int a, int b) const {
    if (!sgt) return;
    // Each axis set is drawn across the full extent of the other: HZX lines run over GetDY, ZZX
    // lines over GetDX.
    HZX.DrawMeH(sgt, x0, y0, y0 + 1000 * GetDY(), a, b);
    ZZX.DrawMeZ(sgt, y0, x0, x0 + 1000 * GetDX(), a, b);
}

void CPDQWJieGouDuan::DrawZhuangMao(CBase_SGT* sgt, double x0, double y0) const {
    if (!sgt) return;
    for (const auto& c : ZM) {
        double x = 0, y = 0;
        // A cap whose node cannot be resolved is skipped. A node at (6, 3.5) with a zero origin is
        // drawn at (6000, 3500).
        if (GetNodeXY(GetZMNodeIndex(c.get()), x, y)) c->DrawPM(sgt, x0 + 1000 * x, y0 + 1000 * y);
    }
}

void CPDQWJieGouDuan::DrawZhuang(CBase_SGT* sgt, double x0, double y0) const {
    if (!sgt) return;
    for (const auto& p : Z) {
        const CPDQWZhuangMao* cap = GetZMOfZhuang(p.get());
        double x = 0, y = 0;
        if (!cap || !GetNodeXY(GetZMNodeIndex(cap), x, y)) continue;
        // The cap's offsets are in metres, so they are added before scaling: x = 6 with XOFF = 0.5
        // gives 6500.
        p->DrawPM(sgt, x0 + 1000 * (x + cap->XOFF), y0 + 1000 * (y + cap->YOFF), cap->LEVEL);
    }
}

void CPDQWJieGouDuan::DrawLiang(CBase_SGT* sgt, double x0, double y0) const {
    if (!sgt) return;
    for (const auto& b : HL) {
        pier::segment::CapSupports caps;
        pier::segment::HengLiangCaps(*this, *b, true, caps);
        b->DrawPM(sgt, x0, y0, caps.start, caps.end);
    }
    for (const auto& b : ZL) {
        // With XHL equal to 1 longitudinal beams end against the transverse beams, otherwise
        // against caps. The supports are built afresh for each beam, so nothing carries over from
        // the previous one.
        if (XHL == 1) {
            pier::segment::BeamSupports beams;
            pier::segment::ZongLiangBeams(*this, *b, true, beams);
            b->DrawPMXHL(sgt, x0, y0, beams.start, beams.end);
        } else {
            pier::segment::CapSupports caps;
            pier::segment::ZongLiangCaps(*this, *b, true, caps);
            b->DrawPM(sgt, x0, y0, caps.start, caps.end);
        }
    }
}

void CPDQWJieGouDuan::DrawBan(CBase_SGT* sgt, double x0, double y0) const {
    if (!sgt) return;
    for (const auto& slab : BAN) {
        // Left unset here because GetLiangOfBan nulls all four before it searches.
        CPDQWLiang *zlS, *zlE, *hlS, *hlE;
        GetLiangOfBan(slab.get(), &zlS, &zlE, &hlS, &hlE);
        if (slab->WZ == 11 || slab->WZ == 12 || slab->WZ == 14) {
            // For these slabs GetLiangOfBan moves an outermost axis one step inwards. With xzxNum
            // = 5, HIDS = 0 is looked up at axis 1, so the beam found is not at the slab's own
            // edge and is dropped for drawing.
            if (slab->HIDS == 0) hlS = nullptr;
            if (slab->HIDE == xzxNum - 1) hlE = nullptr;
        }
        slab->DrawPM(sgt, x0, y0, zlS, zlE, hlS, hlE, XHL);
    }
}

void CPDQWJieGouDuan::DrawKCGJ(CBase_SGT* sgt, double x0, double y0) const {
    if (!sgt) return;
    sgt->Push_ENV();
    sgt->SetCurColor(kBerthingColour);
    // A nonzero POS puts the member on the y0 edge, zero on the opposite edge.
    for (const auto& k : KC)
        k->DrawPM(sgt, x0 + 1000 * GetHZXPos(k->HID), k->POS != 0 ? y0 : y0 + 1000 * GetDY());
    sgt->Pop_ENV();
}

void CPDQWJieGouDuan::DrawXiChuanZhu(CBase_SGT* sgt, double x0, double y0) const {
    if (!sgt) return;
    for (const auto& x : XCZ)
        x->DrawPM(sgt, x0 + 1000 * GetHZXPos(x->ZXID), x->POS != 0 ? y0 : y0 + 1000 * GetDY());
}

void CPDQWJieGouDuan::DrawHuXian(CBase_SGT* sgt, double x0, double y0) const {
    if (!sgt) return;
    for (const auto& h : HUXIAN) {
        // A fender refers to its member by position in KC. ReGenGouJinInfo can shorten KC without
        // touching the fenders, so the index is checked before use.
        if (h->KCGJ < 0 || h->KCGJ >= static_cast<int>(KC.size())) continue;
        const CPDQWKCGJ& k = *KC[h->KCGJ];
        // For TYPE 1 the fender moves half of T along the edge: T = 4 adds 2000 units.
        const double x = x0 + 1000 * GetHZXPos(k.HID) + (k.TYPE == 1 ? 500 * k.T : 0);
        h->DrawPM(sgt, x, k.POS != 0 ? y0 : y0 + 1000 * GetDY());
    }
}

void CPDQWJieGouDuan::DrawHLText(CBase_SGT* sgt) const {
    if (!sgt) return;
    // The extent is taken before either text is drawn, so the first text cannot shift the second.
    const CFRect r = sgt->GetFRect();
    const float w = sgt->GetTextWidth("海侧", kSideTextHeight, kSideTextWidthFactor, "HZ");
    const float x = r.x1 + r.Width() / 2 - w / 2;
    sgt->Draw_Text(x, r.y1 - 6000, kSideTextHeight, 0, "海侧");
    sgt->Draw_Text(x, r.y2 + 3000, kSideTextHeight, 0, "陆侧");
}
