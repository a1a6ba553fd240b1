// The deck slab's pieces, outline, bearing lengths, piece sizes and hole
// ratio.

#include "piermodel/pdqw_ban.h"

#include <algorithm>
#include <cmath>

#include "piermodel/pdqw_liang.h"

namespace {

constexpr double kDefaultPieceWidth = 2.5;  // m
constexpr double kOverlap = 30;             // mm

bool HasLayer(const CPDQWLiang* beam) { return beam && beam->IsHaveXJCeng(); }

bool ValidCode(int wz) { return wz >= 0 && wz <= CPDQWBan::kWholePanel; }

// How far the beam's top reaches past its B_XJ strip on one side. GetB_Top 400 and GetB_XJ 200
// give 100, or 200 when WZ is 2 or 3. For WZ 1 with TYPE 3 or 4 the sides differ: top 400, B 300
// and XJ 100 give 200 and 100, swapped between the two types.
double BearingLength(const CPDQWLiang* beam, bool lowerOrLeft) {
    if (!beam) return 0;
    const double a = beam->GetB_XJ() / 2, top = beam->GetB_Top(), b = beam->GetB();
    double r = top / 2 - a;
    if (beam->WZ == 2 || beam->WZ == 3) r *= 2;
    if (beam->WZ == 1 && beam->TYPE == 3) r = lowerOrLeft ? top - b / 2 - a : b / 2 - a;
    if (beam->WZ == 1 && beam->TYPE == 4) r = lowerOrLeft ? b / 2 - a : top - b / 2 - a;
    return r;
}

}  // namespace

// NUM is stored even when it is out of range, while the lists then keep their old length; code
// that indexes them has to check their size. Entry i of BJJ is the gap in front of piece i, so the
// first is 0.
void CPDQWBan::SetBanNum(int n) {
    NUM = n;
    if (n < 2 || n > kMaxPieces) return;
    DBK.assign(static_cast<std::size_t>(n), kDefaultPieceWidth);
    BJJ.assign(static_cast<std::size_t>(n), JJ);
    BJJ[0] = 0;
}

// Refits the piece list to n copies of one model. The model is the present first piece, except
// that an empty list or a whole panel starts from a default piece of height HYZ. Values set on
// later pieces are lost.
int CPDQWBan::InitAirSlab(int n) {
    if (SLABTYPE != 1) return 0;
    n = std::clamp(n, 0, kMaxPieces);
    CPDQWAirSlab model;
    if (pAirSlab.empty() || WZ == kWholePanel) {
        model.H = HYZ;
    } else {
        model = pAirSlab.front();
    }
    pAirSlab.assign(static_cast<std::size_t>(n), model);
    return 1;
}

void CPDQWBan::SetBBFX(const CPDQWBan* from) {
    if (!from) return;
    NUM = from->NUM;
    JJ = from->JJ;
    FX = from->FX;
    DKS = from->DKS;
    DKE = from->DKE;
    JZ = from->JZ;
    L = from->L;
    DJ = from->DJ;
    MB = from->MB;
    // Needs JJ already copied, since it fills the gaps from it. The loop then overlays the
    // source's entries, and those the source lacks keep the defaults.
    SetBanNum(NUM);
    if (NUM >= 2 && NUM <= kMaxPieces)
        for (std::size_t i = 0; i < static_cast<std::size_t>(NUM); ++i) {
            if (i < from->DBK.size()) DBK[i] = from->DBK[i];
            if (i < from->BJJ.size()) BJJ[i] = from->BJJ[i];
        }
}

// Takes over build-up, layout, pieces and edge offsets, but leaves this slab's WZ and outline
// corners alone.
void CPDQWBan::SetInfo(const CPDQWBan* from) {
    if (!from) return;
    pJGD = from->pJGD;
    SGFF = from->SGFF;
    H = from->H;
    HYZ = from->HYZ;
    HXJ = from->HXJ;
    SUPPORTAIR = from->SUPPORTAIR;
    SLABTYPE = from->SLABTYPE;
    SetBBFX(from);
    if (!from->pAirSlab.empty() && from->IsHollow()) {
        // SLABTYPE, HYZ and NUM must be set by now: InitAirSlab refuses other slab types and uses
        // HYZ for a default piece's height.
        InitAirSlab(NUM);
        for (std::size_t i = 0; i < pAirSlab.size() && i < from->pAirSlab.size(); ++i) pAirSlab[i] = from->pAirSlab[i];
    }
    OHS = from->OHS;
    OHE = from->OHE;
    OZS = from->OZS;
    OZE = from->OZE;
}

// Outline in millimetres from corners held in metres. Sides whose beam has the layer move in by
// its width, the others by the fixed offset; a missing beam counts as having no layer. With SGFF
// non-zero or an unknown code the full outline is returned.
void CPDQWBan::GetBanZuoBiao(const CPDQWLiang* lower, const CPDQWLiang* upper, const CPDQWLiang* left,
                             const CPDQWLiang* right, double& x1, double& y1, double& x2, double& y2,
                             int overlap30) const {
    x1 = XS * 1000, y1 = YS * 1000, x2 = XE * 1000, y2 = YE * 1000;
    if (SGFF != 0 || !ValidCode(WZ)) return;
    if (HasLayer(lower))
        y1 += (WZ == 1 || WZ == 5 || WZ == 6) ? lower->GetB_XJ() : lower->GetB_XJ() / 2;
    else
        y1 += OZS;
    if (HasLayer(upper))
        y2 -= (WZ == 2 || WZ == 7 || WZ == 8) ? upper->GetB_XJ() : upper->GetB_XJ() / 2;
    else
        y2 -= OZE;
    if (HasLayer(left))
        x1 += left->GetB_XJ() / 2 - (overlap30 ? kOverlap : 0);
    else
        x1 += OHS;
    if (HasLayer(right))
        x2 -= right->GetB_XJ() / 2 - (overlap30 ? kOverlap : 0);
    else
        x2 -= OHE;
}

// Sets the four bearing lengths. The fixed 30 replaces the left and right values before the
// offsets come off, so an offset still shortens it.
void CPDQWBan::CalDaJieLen(const CPDQWLiang* lower, const CPDQWLiang* upper, const CPDQWLiang* left,
                           const CPDQWLiang* right, int fixed30) {
    ZLS = BearingLength(lower, true);
    ZLE = BearingLength(upper, false);
    HLS = BearingLength(left, true);
    HLE = BearingLength(right, false);
    if (fixed30) HLS = HLE = kOverlap;
    if (WZ != kWholePanel) {
        const auto less = [](double& length, const CPDQWLiang* beam, double offset) {
            // Without the layer GetBanZuoBiao moves the edge in by this offset, and the bearing
            // shrinks by as much, though not below zero. A missing beam keeps its value.
            if (beam && !HasLayer(beam)) length = std::max(length - offset, 0.0);
        };
        less(ZLS, lower, OZS);
        less(ZLE, upper, OZE);
        less(HLS, left, OHS);
        less(HLE, right, OHE);
    } else if (lower && !HasLayer(lower)) {
        ZLS = lower->GetB_Top();
    }
}

// Takes corners in millimetres and sets piece widths and lengths in metres. WZ, FX and JZ decide
// which extent is divided; a code that fits none of the branches leaves the first piece's B1 and L
// as they were.
int CPDQWBan::CalAirSlabB(double x1, double y1, double x2, double y2) {
    if (!IsHollow() || pAirSlab.empty() || NUM <= 0) return 0;
    const double dx = (x2 - x1) / 1000, dy = (y2 - y1) / 1000;
    // NUM pieces have NUM − 1 gaps between them: an extent of 10 with 4 pieces and JJ = 0.04 gives
    // (10 − 0.12) / 4 = 2.47.
    const auto equal = [this](double extent) { return (extent - (NUM - 1) * JJ) / NUM; };
    const bool acrossY = (WZ == 0 && FX == 1) || ((WZ == 3 || WZ == 4) && JZ) || ((WZ == 1 || WZ == 2) && !JZ) ||
                         (WZ >= 9 && WZ <= 14);
    const bool acrossX = (WZ == 0 && FX == 0) || ((WZ == 3 || WZ == 4) && !JZ) || ((WZ == 1 || WZ == 2) && JZ);
    const bool unequal = WZ == kWholePanel && MB && !DBK.empty();
    CPDQWAirSlab& first = pAirSlab.front();
    if (acrossY) {
        first.B1 = equal(dy);
        first.L = dx;
    } else if (acrossX) {
        first.B1 = equal(dx);
        first.L = dy;
    } else if (WZ == kWholePanel) {
        first.B1 = unequal ? DBK[0] : equal(dx);
        first.L = dy;
    }
    first.B2 = first.B1 - first.DeltaB / 1000;
    for (std::size_t i = 1; i < pAirSlab.size(); ++i) {
        CPDQWAirSlab& piece = pAirSlab[i];
        // Pieces beyond the end of DBK fall back to the first piece's widths.
        if (unequal && i < DBK.size()) {
            piece.B1 = DBK[i];
            piece.B2 = DBK[i] - first.DeltaB / 1000;
        } else {
            piece.B1 = first.B1;
            piece.B2 = first.B2;
        }
        piece.L = first.L;
    }
    return 1;
}

// Hole area over the gross area of the laid slab. The gaps between pieces count as gross width,
// and the last piece's H stands for the height of them all.
double CPDQWBan::GetHoleRatio() const {
    if (!IsHollow() || pAirSlab.empty() || NUM <= 0) return 0;
    const bool gaps = WZ == kWholePanel && MB && !BJJ.empty();
    double width = 0, holes = 0;
    for (std::size_t i = 0; i < pAirSlab.size(); ++i) {
        width += pAirSlab[i].B1;
        holes += pAirSlab[i].GetHoleArea();
        // The gap in front of the next piece is added here, so nothing follows the last one.
        if (i + 1 < pAirSlab.size()) width += gaps && i + 1 < BJJ.size() ? BJJ[i + 1] : JJ;
    }
    const double gross = width * pAirSlab.back().H;
    // Widths in m, areas in mm².
    return gross != 0 ? holes / (gross * 1000) : 0;
}

// Start and end of each piece between two coordinates in millimetres. From 0 to 5000 with NUM = 2
// and JJ = 0.1 the spans are 0 to 2450 and 2550 to 5000. A count out of range gives an empty list.
std::vector<std::pair<double, double>> CPDQWBan::PieceSpans(double from, double to) const {
    std::vector<std::pair<double, double>> spans;
    if (NUM <= 0 || NUM > kMaxPieces) return spans;
    if (WZ == kWholePanel && MB && NUM >= 2 && DBK.size() >= static_cast<std::size_t>(NUM) &&
        BJJ.size() >= static_cast<std::size_t>(NUM)) {
        // Listed widths and gaps are laid end to end from the start, so the last span need not
        // finish at the far coordinate.
        double at = from;
        for (std::size_t i = 0; i < static_cast<std::size_t>(NUM); ++i) {
            at += BJJ[i] * 1000;
            spans.emplace_back(at, at + DBK[i] * 1000);
            at += DBK[i] * 1000;
        }
        return spans;
    }
    const double gap = JJ * 1000, width = (to - from - (NUM - 1) * gap) / NUM;
    for (int i = 0; i < NUM; ++i) {
        const double start = from + i * (width + gap);
        spans.emplace_back(start, start + width);
    }
    return spans;
}
