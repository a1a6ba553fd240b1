// The input sketch: wall, ground line, back layers, loads, relieving
// platform and water levels. The host's section and failure plane are
// drawn through the host seam.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/base_sgt.h>
#include <quaydraw/marks.h>

#include "earththrust/earth_host_seam.h"
#include "earththrust/tuyali_data.h"
#include "earththrust/canvas_float.h"

namespace {

// Draws the input sketch from the tool's data. DrawSketch is the entry: it calls DrawWall, then
// adds the layers, the ground load and the loads of the chosen group, and outside host mode the
// platform and water levels. Data lengths are multiplied by scale and placed from (x0, y0), the
// top of the wall's back; y grows upward, so depths are subtracted, and x grows toward the
// backfill. Angles are held in degrees and go through kRad before any trigonometric call.
constexpr double kRad = std::numbers::pi / 180.0;

// A downward distributed load drawn as a row of arrows from (xa, ya) to
// (xb, yb), its figure height one hundredth of its larger intensity.
void DrawGroundLoad(CBase_SGT* canvas, double xa, double ya, double xb, double yb, double q1, double q2, double x0,
                    double y0, double scale) {
    gravitymodel::CMTLoadFenBu load;
    load.x1 = xa;
    load.y1 = ya;
    load.x2 = xb;
    load.y2 = yb;
    load.q1 = q1;
    load.q2 = q2;
    load.Angle = 270.0;
    load.AutoArrowLength = 0;
    // The larger magnitude counts, so intensities of 20 and -50 give a length of 0.5 and a
    // negative load still gets a positive length.
    load.FixedArrowLength = 0.01 * std::max(std::fabs(q1), std::fabs(q2));
    load.DrawMe(canvas, x0, y0, scale);
}

}  // namespace

// In host mode the seam draws the wall, and group matters only there. Otherwise the outline is
// built from the back face: the heel shifts by wallHeight times the tangent of wallAngle, and the
// front stands 0.2 of the height before the top. A height of 10, angle 0 and scale 1 put the front
// at x0 - 2 and the base at y0 - 10.
void CTuYaLiData::DrawWall(CBase_SGT* canvas, int group, double x0, double y0, double scale) {
    if (!canvas) return;
    if (IsHostMode()) {
        hostSeam->DrawHostWall(*this, canvas, group, x0, y0, scale);
        return;
    }
    const double s = scale;
    const double xh = x0 + s * wallHeight * std::tan(wallAngle * kRad);
    const double yh = y0 - s * wallHeight;
    const double xf = x0 - 0.2 * s * wallHeight;
    canvas->Draw_Line(F(x0), F(y0), F(xh), F(yh));
    canvas->Draw_Line(F(x0), F(y0), F(xf), F(y0));
    canvas->Draw_Line(F(xh), F(yh), F(xf), F(yh));
    canvas->Draw_Line(F(xf), F(y0), F(xf), F(yh));
}

// The group index selects the distributed and concentrated loads and must be valid for both count
// arrays. Colour and text settings for loads and marks sit between Push_ENV and Pop_ENV so they do
// not leak into the next part.
void CTuYaLiData::DrawSketch(CBase_SGT* canvas, int group, double x0, double y0, double scale) {
    if (!canvas) return;
    const double s = scale;
    const double tanA = std::tan(wallAngle * kRad);
    const double sinB = std::sin(groundSlope * kRad);
    const double xg = x0 + s * wallHeight;
    const double yg = y0 + s * wallHeight * sinB;

    DrawWall(canvas, 0, x0, y0, s);
    if (IsHostMode()) {
        canvas->Push_ENV();
        hostSeam->DrawHostFailurePlane(*this, canvas, x0, y0, s);
        canvas->Pop_ENV();
    }

    canvas->SetCurColor(8);
    canvas->Draw_Line(F(x0), F(y0), F(xg), F(yg));
    // Carries each layer's bottom over as the next layer's top, so the list has to run from the
    // ground downward.
    double bottom = y0;
    for (const CStdTuCeng& layer : backLayers.layers) {
        const double top = bottom;
        bottom = top - s * layer.thickness;
        // The bottom lies below y0, so the difference is negative and the minus sign moves the
        // point toward the backfill: 4 down with tanA 0.25 gives x0 + 1.
        const double xw = x0 - (bottom - y0) * tanA;
        canvas->Draw_Line(F(xw), F(bottom), F(xg), F(bottom));
        // Caps the name's height at one scaled unit and shrinks it to fit thin layers: thickness 3
        // gives s, thickness 0.4 gives 0.4 * s.
        const double h = std::min(s, s * layer.thickness);
        canvas->Draw_Text_Along_Line_Exact(F(xw), F((top + bottom) / 2), F(xg), F((top + bottom) / 2), 0.5f, 5,
                                           layer.Name, F(h), 0.0f);
    }

    if (!IsHostMode()) {
        canvas->SetCurColor(7);
        canvas->Draw_TuMianXian(F(x0), F(y0), F(xg), F(yg), 250.0f, 1);
    }

    canvas->Push_ENV();
    canvas->SetCurColor(1);
    // The uniform load spans wallHeight, the same width as the layer lines. Its coordinates stay
    // unscaled because the scale is handed to DrawMe.
    DrawGroundLoad(canvas, 0.0, 0.0, wallHeight, wallHeight * sinB, groundLoad, groundLoad, x0, y0, s);
    canvas->Pop_ENV();

    canvas->Push_ENV();
    canvas->SetCurColor(2);
    for (int j = 0; j < distributedCount[group]; ++j) {
        const gravitymodel::CMTLoadFenBuShuXiang& load = FenBu(group, j);
        const double end = load.StartX + load.Length;
        DrawGroundLoad(canvas, load.StartX, load.StartX * sinB, end, end * sinB, load.q1, load.q2, x0, y0, s);
    }
    canvas->Pop_ENV();

    canvas->Push_ENV();
    canvas->SetCurColor(4);
    for (int j = 0; j < concentratedCount[group]; ++j) {
        // A copy stands on the ground line: the sketch leaves the load as given.
        gravitymodel::CMTLoadJiZhong load = JiZhong(group, j);
        load.y = sinB * load.x;
        load.AutoArrowLength = 0;
        load.FixedArrowLength = 0.01 * load.Value;
        load.DrawMe(canvas, x0, y0, s);
    }
    canvas->Pop_ENV();

    if (IsHostMode()) return;
    if (platformOn) {
        canvas->Push_ENV();
        canvas->m_fTextH = 0.6f;
        canvas->m_fTextGap = 0.3f;
        // platformDepth reaches down to the underside, and the top edge lies platformThickness
        // higher: depth 3 and thickness 0.5 draw the edges 3 and 2.5 below y0. Both edges start on
        // the sloping wall back and end at the same outer x.
        const double xs = x0 + s * platformDepth * tanA;
        const double ys = y0 - s * platformDepth;
        const double xo = xs + s * platformOverhang;
        const double xt = x0 + s * (platformDepth - platformThickness) * tanA;
        const double yt = ys + s * platformThickness;
        canvas->Draw_Line(F(xs), F(ys), F(xo), F(ys));
        canvas->Draw_Line(F(xt), F(yt), F(xo), F(yt));
        canvas->Draw_Line(F(xo), F(ys), F(xo), F(yt));
        // The mark sits at the middle of the underside but at least half a unit from the wall: an
        // overhang of 0.6 would put it at 0.3, so 0.5 is used.
        quaydraw::Draw_BiaoGao(canvas, std::max(xs + 0.5 * s, (xs + xo) / 2.0), ys, sectionLevel[0] - platformDepth, s);
        canvas->Pop_ENV();
    }
    canvas->Push_ENV();
    canvas->SetBiLiChi(F(s));
    canvas->m_fTextH = 0.6f;
    canvas->m_fTextGap = 0.3f;
    canvas->SetCurColor(5);
    for (int k = 0; k < levelCount; ++k) {
        // Here y0 stands for level 0: with sectionLevel[0] at 0, a depth of 2 becomes level -2 and
        // is drawn two scaled units below the ground line.
        const double level = sectionLevel[0] - levelDepth[static_cast<std::size_t>(k)];
        quaydraw::Draw_ShuiWei(canvas, x0 - 10.0 * s, y0 + s * level, level, s, levelName[static_cast<std::size_t>(k)]);
    }
    canvas->SetCurColor(7);
    canvas->Draw_Line(F(x0), F(y0), F(x0 - 10.436 * s), F(y0));
    quaydraw::Draw_BiaoGao(canvas, x0 - 10.0 * s, y0, 0.0, s);
    canvas->Pop_ENV();
}
