// The pile's section, plan and transverse views and its 3D solid.

#include <cmath>
#include <memory>

#include <calcframe/base_sgt.h>
#include <glport/column3d.h>
#include <glport/polygon_pole.h>

#include "piermodel/pdqw_zhuang.h"

namespace {
// Draws the pile in section, plan and transverse view, and builds its 3D solid. The 2D views work
// in canvas millimetres, so metre values are multiplied by 1000, while the solid is built in
// metres and section sizes are scaled down. The plan and transverse views take the top elevation
// from the caller; the solid uses the stored top point, so CalXYZ must come before it.
constexpr double kDegree = 0.017453292519943295;  // one degree in radians
constexpr int kPileColour = 2;
constexpr int kColumnFacets = 30;
}  // namespace

int CPDQWZhuang::DrawJieMian(CBase_SGT* canvas, double x, double y) {
    return sect.DrawMe(canvas, x, y, ALFA, 0, 1, 0);
}

int CPDQWZhuang::DrawPM(CBase_SGT* canvas, double x, double y, double zTop) {
    if (!canvas) return 0;
    canvas->Push_ENV();
    canvas->SetCurColor(kPileColour);
    const double cx = x + 1000 * XOFF;
    const double cy = y + 1000 * YOFF;
    sect.DrawMe(canvas, cx, cy, ALFA, 0, 1, 0);
    if (IsRaking()) {
        // With zTop = 2, DBG = -28 and PB = 4 the line is 7500 mm long.
        const double run = 1000 * (zTop - DBG) / PB;
        const double a = ALFA * kDegree;
        canvas->Draw_Line(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cx + run * std::cos(a)),
                          static_cast<float>(cy + run * std::sin(a)));
    }
    canvas->Pop_ENV();
    return 1;
}

int CPDQWZhuang::DrawHDM(CBase_SGT* canvas, double y, double, double, double zTopMm) const {
    if (!canvas) return 0;
    canvas->SetCurColor(kPileColour);
    const double c = y + 1000 * YOFF;
    double e = GetR();
    double f = c;
    if (IsRaking()) {
        // A horizontal cut through a sloping pile is wider than the pile: at PB = 4 the sine is
        // about 0.970, so a half size of 350 becomes about 361.
        e = GetR() / std::sin(std::atan2(PB, 1.0));
        f = c + std::sin(ALFA * kDegree) * (zTopMm - 1000 * DBG) / PB;
    }
    const auto top = static_cast<float>(zTopMm);
    const auto tip = static_cast<float>(1000 * DBG);
    canvas->Draw_Line(static_cast<float>(c - e), top, static_cast<float>(f - e), tip);
    canvas->Draw_Line(static_cast<float>(c + e), top, static_cast<float>(f + e), tip);
    canvas->Draw_Line(static_cast<float>(f - e), tip, static_cast<float>(f + e), tip);
    return 1;
}

int CPDQWZhuang::FormMe_3D(double x0, double y0, double z0) {
    Clear3DObject();
    const double top[3] = {x0 + X, y0 + Y, z0 + Z};
    double tip[3] = {};
    GetZDXYZ(tip[0], tip[1], tip[2]);
    // The tip moves by the same origin as the top, which keeps the batter unchanged.
    tip[0] += x0;
    tip[1] += y0;
    tip[2] += z0;
    std::unique_ptr<CPole3D> solid;
    if (ZX >= PDQW_ZHUANG_PHC && ZX <= PDQW_ZHUANG_GANGGUAN) {
        auto column = std::make_unique<CColumn3D>();
        if (column->FormColumn(GetR() * 0.001, top, tip, 360, kColumnFacets)) solid = std::move(column);
    } else {
        auto prism = std::make_unique<CPolygonPole>();
        // FormCube gets the full width, FormColumn the radius, hence 0.002 against 0.001.
        if (prism->FormCube(GetR() * 0.002, top, tip)) solid = std::move(prism);
    }
    if (!solid) return 1;  // a pile of no length or no size shows nothing
    solid->m_bSolid = 1;
    solid->m_fColor[0] = 1.0f;
    solid->m_fColor[1] = 1.0f;
    solid->m_fColor[2] = 0.0f;
    // Ownership passes to the list, so the colour has to be set before this.
    objects3D.push_back(std::move(solid));
    return 1;
}
