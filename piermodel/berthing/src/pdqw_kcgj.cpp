// Corbels and berthing members: areas, drawings and 3D prisms.

#include "piermodel/pdqw_kcgj.h"

#include <cmath>
#include <memory>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_measure.h>
#include <glport/polygon_pole.h>

namespace {

float Scaled(double v) { return static_cast<float>(v); }

constexpr float kGrey = 0.3f;
// Gap between the outline and the dimension lines, before scaling.
constexpr double kDimOffset = 0.3;  // m outside the profile

struct Part {
    double area, cx, cy;
};

}  // namespace

void CPDQWKJEar::GetArea(double x, double y, double& area, double& cx, double& cy) const {
    const double bottom = y - HT - HB;
    std::vector<double> xs, ys;
    if (LEFT == 1) {
        xs = {x - BT, x - BT, x - BB, x, x};
        ys = {y, y - HT, bottom, bottom, y};
    } else {
        // Mirror image of the left profile about x, listed so that the points still run the same
        // way round.
        xs = {x, x, x + BB, x + BT, x + BT};
        ys = {y, bottom, bottom, y - HT, y};
    }
    area = std::fabs(area_poli(5, xs.data(), ys.data()));
    // The hanging point stands in as the centroid when the profile has no area.
    cx = x, cy = y;
    if (area > 0) centroid_poli(5, xs.data(), ys.data(), cx, cy);
}

int CPDQWKJEar::Draw_LeftViewTu(CBase_SGT* canvas, float x, float y, float scale, float thickness) const {
    if (!canvas) return 1;
    canvas->SetCurColor(8);
    // Here x and y are already in drawing units and only the sizes are scaled. The corbel is seen
    // face on, so its taper does not show: HT and HB are two stacked rectangles of equal width.
    canvas->Draw_Rect_C(scale * thickness, Scaled(scale * HT), x, Scaled(y - scale * HT / 2), 0);
    canvas->Draw_Rect_C(scale * thickness, Scaled(scale * HB), x, Scaled(y - scale * HT - scale * HB / 2), 0);
    return 1;
}

void CPDQWKCGJ::SetInfo(const CPDQWKCGJ* from) {
    if (!from) return;
    TYPE = from->TYPE;
    B = from->B;
    H = from->H;
    // A slab-type source does not pass on its length, so this member keeps its own T. HID, POS and
    // QBL are never taken over.
    if (from->TYPE == 0) T = from->T;
    B1 = from->B1, B2 = from->B2, B4 = from->B4, H1 = from->H1, H2 = from->H2, H3 = from->H3;
    SPC = from->SPC, XSPC = from->XSPC, YSPC = from->YSPC, LSPC = from->LSPC, HSPC = from->HSPC;
    SC = from->SC;
    EAR = from->EAR;
    LEAR = from->LEAR, REAR = from->REAR, LEARSPC = from->LEARSPC, REARSPC = from->REARSPC;
}

// Sums five simple shapes: the taper as a rectangle and a triangle, the H3 band, the beam part and
// the upper part. Whatever lies below the beam part has a negative height. With the default sizes
// the taper is 2.85 - 0.65 - 0.75 - 0 = 1.45 high and the area is 0.9425 + 0.145 + 0 + 1.0875 +
// 0.4225 = 2.5975.
void CPDQWKCGJ::GetArea(double& area, double& cx, double& cy) const {
    const double a = TaperHeight();
    const Part parts[] = {{B1 * a, B1 / 2, -(a / 2 + H3)},
                          {B2 * a / 2, B1 + B2 / 3, -(a / 3 + H3)},
                          {(B1 + B2) * H3, (B1 + B2) / 2, -H3 / 2},
                          {B * H2, B / 2, H2 / 2},
                          {B4 * H1, B4 / 2, H2 + H1 / 2}};
    area = cx = cy = 0;
    double sx = 0, sy = 0;
    for (const Part& p : parts) area += p.area, sx += p.area * p.cx, sy += p.area * p.cy;
    // A profile of almost no area keeps its centroid at the origin, which avoids a division by
    // zero.
    if (area > 0.00001) cx = sx / area, cy = sy / area;
}

void CPDQWKCGJ::GetAILXL(double& area, double& inertia) const {
    area = B * H2;
    // Width times height cubed over 12, about the part's own centroid: B 1.45 and H2 0.75 give
    // about 0.051.
    inertia = B * H2 * H2 * H2 * 0.08333333333333333;
}

void CPDQWKCGJ::DrawPM(CBase_SGT* canvas, double x, double y) const {
    if (!canvas) return;
    // POS 1 extends the member toward +y from the given point, any other value toward -y.
    const double sign = POS == 1 ? 1 : -1;
    if (TYPE != 0) {
        // A slab type starts at x and runs T along it, while a beam type is centred on x.
        // FormMe_3D places them the same way.
        canvas->Draw_Rect_C(Scaled(1000 * T), Scaled(1000 * B), Scaled(x + 500 * T), Scaled(y + sign * 500 * B), 0);
        return;
    }
    canvas->Draw_Rect_C(Scaled(1000 * T), Scaled(1000 * B), Scaled(x), Scaled(y + sign * 500 * B), 0);
    if (!EAR) return;
    // Half the member plus half the corbel puts the corbel against the side face: T 1.5 and BT 0.4
    // give 950 mm from x.
    canvas->Draw_Rect_C(Scaled(1000 * LEAR.BT), Scaled(1000 * LEAR.T), Scaled(x - (1000 * T + 1000 * LEAR.BT) / 2),
                        Scaled(y + sign * 500 * LEAR.T), 0);
    canvas->Draw_Rect_C(Scaled(1000 * REAR.BT), Scaled(1000 * REAR.T), Scaled(x + (1000 * T + 1000 * REAR.BT) / 2),
                        Scaled(y + sign * 500 * REAR.T), 0);
}

int CPDQWKCGJ::Draw_LeftViewTu(CBase_SGT* canvas, float x, float y, float scale) const {
    if (!canvas) return 1;
    const double a = TaperHeight(), sign = POS == 1 ? 1 : -1;
    // The outline starts at the bottom of the back face and returns there, so the tenth point
    // closes it. Heights are measured from the member's bottom, unlike in GetArea.
    const double px[] = {0, B1, B1 + B2, B1 + B2, B, B, B4, B4, 0, 0};
    const double py[] = {0, 0, a, a + H3, a + H3, a + H3 + H2, a + H3 + H2, H, H, 0};
    float xs[10], ys[10];
    for (int i = 0; i < 10; ++i) {
        // Here x and y are in model units and get scaled together with the sizes, unlike in the
        // corbel's view.
        xs[i] = Scaled(scale * (x + sign * px[i]));
        ys[i] = Scaled(scale * (y + py[i]));
    }
    canvas->Draw_Pline(10, xs, ys);
    if (TYPE == 0 && SPC) {
        // The brace centre is measured from the back face and the member's bottom, in metres; its
        // sizes are in millimetres, hence the division by 1000.
        const double bx = x + sign * XSPC, by = y + YSPC;
        canvas->Draw_Rect_C(Scaled(scale * LSPC / 1000), Scaled(scale * HSPC / 1000), Scaled(scale * bx),
                            Scaled(scale * by), 0);
        // The corbel hangs from the brace's underside, half of HSPC below its centre. Its position
        // goes in scaled, but its thickness does not, because the callee scales that itself.
        LEARSPC.Draw_LeftViewTu(canvas, Scaled(scale * bx), Scaled(scale * (by - HSPC / 2000)), scale,
                                Scaled(LEARSPC.T));
    }
    return 1;
}

int CPDQWKCGJ::Draw_LeftView_Dim(CBase_SGT* canvas, float x, float y, float scale) const {
    if (!canvas) return 1;
    canvas->Push_ENV();
    const float factors[7] = {1.0f / 3, 0.5f, 0.1f, 0.1f, 0.5f, 0.5f, 2.0f / 3};
    // The factors multiply the current dimension sizes, so they belong between Push_ENV and
    // Pop_ENV; otherwise repeated calls would keep shrinking them.
    for (int i = 0; i < 7; ++i) canvas->DimSize[i] *= factors[i];
    canvas->DimSize[8] = 0;  // whole numbers
    const double a = TaperHeight(), sign = POS == 1 ? 1 : -1;
    // The sign is applied here, so all the dimension points mirror with the outline when POS is
    // not 1.
    const auto px = [&](double v) { return Scaled(scale * (x + sign * v)); };
    const auto py = [&](double v) { return Scaled(scale * (y + v)); };
    // Bottom widths below, top widths above, levels on the back face side.
    const float bxs[] = {px(0), px(B1), px(B1 + B2), px(B)}, bys[] = {py(-kDimOffset), py(-kDimOffset),
                                                                       py(-kDimOffset), py(-kDimOffset)};
    canvas->Draw_Dim_Points(4, bxs, bys, 0, 1, 1);
    const float txs[] = {px(0), px(B4), px(B)}, tys[] = {py(H + kDimOffset), py(H + kDimOffset), py(H + kDimOffset)};
    canvas->Draw_Dim_Points(3, txs, tys, 0, 1, 1);
    const float side = px(-kDimOffset);
    // Levels add up from the bottom; the default sizes give 0, 1.45, 1.45, 2.2 and 2.85.
    const float hxs[] = {side, side, side, side, side}, hys[] = {py(0), py(a), py(a + H3), py(a + H3 + H2), py(H)};
    canvas->Draw_Dim_Points(5, hxs, hys, 1, 1, 1);
    canvas->Pop_ENV();
    return 1;
}

int CPDQWKCGJ::FormMe_3D(double x0, double y0, double z0) {
    Clear3DObject();
    // z0 is the member's top, so heights count up from z0 - H.
    const double a = TaperHeight(), sign = POS == 1 ? 1 : -1, base = z0 - H;
    const double xc = TYPE != 0 ? x0 + T / 2 : x0;
    // Takes one cross-section as matching lists of distances from the back face and heights above
    // the base, then extrudes it from x1 to x2. Both lists must be equally long, as the loop runs
    // over the first and indexes the second.
    const auto prism = [&](std::vector<double> across, std::vector<double> up, double x1, double x2) {
        std::vector<double> ys, zs;
        for (std::size_t i = 0; i < across.size(); ++i) {
            ys.push_back(y0 + sign * across[i]);
            zs.push_back(base + up[i]);
        }
        auto solid = std::make_unique<CPolygonPole>();
        // A part that cannot be formed is left out and the others are still built.
        if (!solid->FormPrism(static_cast<int>(ys.size()), ys.data(), zs.data(), x1, x2)) return;
        solid->m_bSolid = 1;
        solid->m_fColor[0] = solid->m_fColor[1] = solid->m_fColor[2] = kGrey;
        objects3D.push_back(std::move(solid));
    };
    const double x1 = xc - T / 2, x2 = xc + T / 2;
    // The four parts stack from the bottom up, each starting at the height where the previous one
    // ends.
    prism({0, B1, B1 + B2, 0}, {0, 0, a, a}, x1, x2);
    prism({0, B1 + B2, B1 + B2, 0}, {a, a, a + H3, a + H3}, x1, x2);
    prism({0, B, B, 0}, {a + H3, a + H3, a + H3 + H2, a + H3 + H2}, x1, x2);
    prism({0, B4, B4, 0}, {a + H3 + H2, a + H3 + H2, H, H}, x1, x2);
    if (TYPE == 0 && SPC) {
        // Dividing by 2000 halves a size and turns millimetres into metres: 300 gives 0.15, so
        // with the default centre the brace spans 0.35 to 0.65 across and 1.35 to 1.65 up.
        const double w = LSPC / 2000, h = HSPC / 2000, cy = XSPC, cz = YSPC;
        prism({cy - w, cy + w, cy + w, cy - w}, {cz - h, cz - h, cz + h, cz + h}, x1, x2);
        // The brace corbel hangs under the brace across its thickness.
        const double top = cz - h, t = LEARSPC.T / 2;
        // The corbel is a plain box of the full height HT + HB, as thick as LEARSPC.T and centred
        // under the brace.
        prism({cy - t, cy + t, cy + t, cy - t}, {top - LEARSPC.HT - LEARSPC.HB, top - LEARSPC.HT - LEARSPC.HB, top,
                                                 top},
              x1, x2);
    }
    return 1;
}
