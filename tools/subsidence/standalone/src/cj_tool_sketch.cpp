// The stand-alone settlement tool's input sketch and elevation marks.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <gravitymodel/mt_load.h>
#include <quaydraw/marks.h>

#include "subsidence/cj_tool_data.h"

#include "cj_canvas_float.h"

namespace subsidence {

namespace {

// A downward strip load from x over the width standing on the ground at
// y0, its arrows as long as a hundredth of its larger intensity.
void DrawStripLoad(CBase_SGT* canvas, double x, double width, double q1, double q2, double x0, double y0,
                   double scale) {
    gravitymodel::CMTLoadFenBuShuXiang load;
    load.StartX = x;
    load.Length = width;
    load.q1 = q1;
    load.q2 = q2;
    load.AutoArrowLength = 0;
    // Absolute values keep the length positive for upward loads too: intensities of -100 and 60
    // give arrows of 1.0. Two zero intensities give length 0.
    load.FixedArrowLength = 0.01 * std::max(std::fabs(q1), std::fabs(q2));
    load.DrawMe(canvas, x0, y0, scale);
}

}  // namespace

// A point (x, z) of the model is drawn at (x0 + scale·x, y0 + scale·z), with x = 0 at the left
// edge of the base.
void CChenJiangToolData::DrawInputSketch(CBase_SGT* canvas, double x0, double y0, double scale) const {
    if (!canvas) return;
    const double B = baseWidth;
    const double yGround = y0 + scale * groundLevel;
    // The ground line reaches half a base width beyond the base on both sides: for B = 4 from -2
    // to 6.
    double left = -B / 2;
    double right = 1.5 * B;

    canvas->SetCurColor(2);
    // Side loads beyond these limits push them outward by a further B / 2. With B = 4, a load from
    // -6 over 3 m moves the left end to -8. The ground line has to wait until all loads have been
    // seen.
    for (const gravitymodel::CMTChenJiangLoad& load : sideLoads) {
        DrawStripLoad(canvas, load.x, load.Width, load.q1, load.q2, x0, yGround, scale);
        if (load.x < left) left = load.x - B / 2;
        if (load.x + load.Width > right) right = load.x + load.Width + B / 2;
    }
    canvas->Draw_TuMianXian(Fl(x0 + scale * left), Fl(yGround), Fl(x0 + scale * right), Fl(yGround),
                            Fl(0.5 * scale), 1);

    canvas->SetCurColor(4);
    DrawStripLoad(canvas, 0.0, B, p0, p1, x0, yGround, scale);

    canvas->SetCurColor(1);
    const double xPoint = x0 + scale * pointX;
    canvas->Draw_Line(Fl(xPoint), Fl(yGround), Fl(xPoint), Fl(yGround - 5.0 * scale));
    canvas->Draw_Text(Fl(xPoint), Fl(yGround - 4.5 * scale), Fl(0.5 * scale), 0.0f, "计算点位置");

    // Placed at the final right end, so the marks clear the widest side load.
    DrawElevationMarks(canvas, x0 + scale * right, y0, 0.5, scale);

    canvas->SetBiLiChi(1.0f);
    // These settings follow the elevation marks, which choose their own colour and take their
    // label spacing from m_fTextH; setting it earlier would shift those labels.
    canvas->SetCurColor(5);
    canvas->m_nBiaoGaoColor = 5;
    canvas->m_fTextH = 0.5f;
    canvas->m_fTextGap = 0.09f;
    quaydraw::Draw_ShuiWei(canvas, x0 + scale * (B + 0.3), y0 + scale * waterLevel, waterLevel, scale, "");
}

// y0 is the drawn height of elevation 0. The result figure passes y0 = 0 and scale 1 and so gets
// true elevations, while the input sketch passes its own origin and scale.
void CChenJiangToolData::DrawElevationMarks(CBase_SGT* canvas, double x, double y0, double textFactor,
                                            double scale) const {
    if (!canvas) return;
    canvas->SetCurStyle("HZ");
    canvas->SetCurColor(0);
    const double h = textFactor * scale;
    // The character size at the canvas's scale ratio.
    const double g = canvas->m_fTextH * canvas->GetBiLiChi();
    const double yTop = y0 + scale * naturalGround;
    // The position is scaled but the number written is the elevation itself: with y0 = 10 and
    // scale 2, z = -5 is drawn at y = 0 and still reads -5. For a layer a vertical line also joins
    // the natural ground to its bottom.
    auto mark = [&](const std::string& label, double z, bool layer) {
        const double y = y0 + scale * z;
        canvas->Draw_Line(Fl(x), Fl(y), Fl(x + 5.0 * scale), Fl(y));
        canvas->Draw_BiaoGao(Fl(x + 0.3 * scale), Fl(y), Fl(z), 0);
        canvas->Draw_Text(Fl(x + 3 * g + 4 * h), Fl(y + 3 * g), Fl(h), 0.0f, label);
        if (layer) canvas->Draw_Line(Fl(x), Fl(yTop), Fl(x), Fl(y));
    };
    mark("原地面", naturalGround, false);
    mark("地面", groundLevel, false);
    for (int i = 0; i < borehole.UsedLayers(); ++i) {
        const gravitymodel::CMTBZDC& layer = borehole.Layers[static_cast<std::size_t>(i)];
        mark(layer.Name, layer.BottomElev, true);
    }
}

}  // namespace subsidence
