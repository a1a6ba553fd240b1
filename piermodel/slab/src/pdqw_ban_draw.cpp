// The deck slab's plan drawing and 3D boxes.

#include <memory>

#include <calcframe/base_sgt.h>
#include <glport/polygon_pole.h>

#include "piermodel/pdqw_ban.h"

namespace {

float SlabMm(double v) { return static_cast<float>(v); }


// Codes 5 to 8 lay the slab as one panel.
bool OnePanel(int wz) { return wz >= 5 && wz <= 8; }

// Two opposite corners in millimetres, as GetBanZuoBiao returns them; drawing and solids derive
// centre and size from these.
struct Rect {
    double x1, y1, x2, y2;
};

// The outline split into the pieces across the laying direction.
std::vector<Rect> Pieces(const CPDQWBan& slab, const Rect& r) {
    std::vector<Rect> out;
    // FX 1 stacks the pieces along y, other values along x. When PieceSpans yields nothing, no
    // piece is drawn.
    if (slab.FX == 1) {
        for (const auto& [a, b] : slab.PieceSpans(r.y1, r.y2)) out.push_back({r.x1, a, r.x2, b});
    } else {
        for (const auto& [a, b] : slab.PieceSpans(r.x1, r.x2)) out.push_back({a, r.y1, b, r.y2});
    }
    return out;
}

}  // namespace

// Gets the outline from GetBanZuoBiao, shifts it by (dx, dy) and draws it whole or piece by piece.
// Slabs with SGFF non-zero and codes 5 to 8 are drawn as one rectangle.
void CPDQWBan::DrawPM(CBase_SGT* canvas, double dx, double dy, const CPDQWLiang* lower, const CPDQWLiang* upper,
                      const CPDQWLiang* left, const CPDQWLiang* right, int overlap30) const {
    if (!canvas || WZ < 0 || WZ > kWholePanel) return;
    Rect r{};
    GetBanZuoBiao(lower, upper, left, right, r.x1, r.y1, r.x2, r.y2, overlap30);
    r = {r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy};
    // Colour and line type are changed after this push and the pop comes at the very end, so a new
    // early exit in between would leave the two unbalanced.
    canvas->Push_ENV();
    canvas->SetCurColor(WZ == CPDQWBan::kWholePanel ? 4 : 1);
    if (IsHollow()) {
        const float pattern[] = {500.0f, -500.0f};
        canvas->Add_LType("DASHED_AIRSLAB", "- - - - -", 2, 1000.0f, pattern);
        canvas->SetCurLType("DASHED_AIRSLAB");
    }
    const auto rect = [canvas](const Rect& p) {
        canvas->Draw_Rect_C(SlabMm(p.x2 - p.x1), SlabMm(p.y2 - p.y1), SlabMm((p.x1 + p.x2) / 2),
                            SlabMm((p.y1 + p.y2) / 2), 0);
    };
    if (SGFF != 0 || OnePanel(WZ)) {
        rect(r);
    } else {
        for (const Rect& p : Pieces(*this, r)) rect(p);
    }
    canvas->Pop_ENV();
}

// Replaces the slab's solids. The old ones go first, so an unknown code leaves none behind. x, y
// and z are in metres, with z at the slab's top, and the result is 1 on each path.
int CPDQWBan::FormMe_3D_B(double x, double y, double z, const CPDQWLiang* lower, const CPDQWLiang* upper,
                          const CPDQWLiang* left, const CPDQWLiang* right) {
    Clear3DObject();
    if (WZ < 0 || WZ > kWholePanel) return 1;
    Rect r{};
    GetBanZuoBiao(lower, upper, left, right, r.x1, r.y1, r.x2, r.y2, 0);
    const auto box = [this, x, y](const Rect& p, double top, double depth, float red, float green, float blue) {
        // Written as a negation so that a NaN depth is refused along with zero and negative ones.
        if (!(depth > 0)) return;
        // The sum of two millimetre values over 2000 is their mean in metres: 1000 and 3000 give
        // 2.
        const double x1 = x + p.x1 / 1000, x2 = x + p.x2 / 1000, yc = y + (p.y1 + p.y2) / 2000;
        const double zc = top - depth / 2;
        auto solid = std::make_unique<CPolygonPole>();
        // On failure the unique_ptr frees the solid, and nothing is added to the list.
        if (!solid->FormCuboid((p.y2 - p.y1) / 1000, depth, x1, yc, zc, x2, yc, zc)) return;
        solid->m_bSolid = 1;
        solid->m_fColor[0] = red;
        solid->m_fColor[1] = green;
        solid->m_fColor[2] = blue;
        objects3D.push_back(std::move(solid));
    };
    if (SGFF != 0) {
        box(r, z, H / 1000, 1, 0, 0);
        return 1;
    }
    const bool cyan = WZ == kWholePanel;
    const auto precast = [&](const Rect& p) {
        // The upper layer hangs from z and the HYZ part starts where it ends. With z = 10, HXJ =
        // 80 and HYZ = 60 they fill 10 to 9.92 and 9.92 to 9.86. A negligible HXJ puts the HYZ
        // part directly at z.
        const double layer = HXJ > 0.00001 ? HXJ / 1000 : 0;
        if (layer > 0) box(p, z, layer, 0.5f, 0.5f, 0.5f);
        box(p, z - layer, HYZ / 1000, cyan ? 0.0f : 1.0f, cyan ? 1.0f : 0.0f, cyan ? 1.0f : 0.0f);
    };
    if (OnePanel(WZ)) {
        precast(r);
    } else {
        for (const Rect& p : Pieces(*this, r)) precast(p);
    }
    return 1;
}
