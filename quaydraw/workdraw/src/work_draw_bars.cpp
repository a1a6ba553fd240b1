// Bars and dot bars of a work drawing.
#include "quaydraw/work_draw.h"

#include "angles.h"

#include <drawpens/tb_env.h>
#include <winport/format.h>

#include <cmath>
#include <numbers>

namespace quaydraw {
using detail::IsRightAngleMultiple;
using detail::kDeg;

// The width in this layer is already at drawing scale, so callers must not scale it again.
const CMTDrawLayer& CMTWorkDraw::BarLayer(int isLong) const { return m_DrawSet.m_aLayer[isLong ? 9 : 10]; }

// Draws one bar by lending the layer's name, colour, line type and width to the pen and the shared
// layer table, then putting all of them back. xs and ys must have the same length, as only the
// size of xs is passed on.
void CMTWorkDraw::DrawBar(const CMTDrawLayer& layer, const std::vector<float>& xs, const std::vector<float>& ys) {
    CPenSGT2& pen = *m_pPen;
    LAYER_ENV* env = pen.SetLayerEnv(1, 999, 999.0f);
    const LAYER_ENV savedEnv = *env;
    // The whole table is copied, so the restore undoes whatever SetLayer and the pen do to it,
    // including added entries.
    const std::vector<TB_LAYER> savedLayers = G_TbEnv.Layer;
    const float savedWidth = pen.SteelWidth1;
    const auto width = static_cast<float>(layer.m_fWidth);
    env->layer = layer.m_strLayerName;
    env->color = std::to_string(layer.m_nColor);
    env->ltype = layer.m_strLType;
    env->width = width;
    pen.SteelWidth1 = width;
    G_TbEnv.SetLayer(layer.m_strLayerName, layer.m_nColor, layer.m_strLType);
    pen.Draw_PLineSteel(1, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 0, 0, 0, 2);
    *pen.SetLayerEnv(1, 999, 999.0f) = savedEnv;
    G_TbEnv.Layer = savedLayers;
    pen.SteelWidth1 = savedWidth;
}

// Marks are optional and checked by size: four points need three length marks, one per segment,
// and two angle marks, one per inner corner. A list of another size is ignored without notice,
// while the bar is still drawn.
void CMTWorkDraw::DrawPLineSteel(int isLong, const std::vector<CDPoint>& points, const std::vector<int>* lengthMarks,
                                 const std::vector<int>* angleMarks) {
    if (points.size() < 2) return;
    const std::size_t n = points.size() - 1;
    const CMTDrawLayer& layer = BarLayer(isLong);
    const std::string& marks = m_DrawSet.m_aLayer[3].m_strLayerName;
    const auto direction = [&](std::size_t i) {
        return std::atan2(points[i + 1].y - points[i].y, points[i + 1].x - points[i].x);
    };
    if (lengthMarks && lengthMarks->size() == n) {
        // The text centre clears the bar by half the text height, the gap and half the bar width.
        // At scale 100 with a bar 40 wide that is 175 + 58.3 + 20, about 253.
        const double o = m_pPen->m_fTextHight / 2 + m_fGap + layer.m_fWidth / 2;
        for (std::size_t i = 0; i < n; ++i) {
            const int mark = (*lengthMarks)[i];
            if (mark != 1 && mark != 2) continue;
            const double a = direction(i), side = mark == 1 ? 1.0 : -1.0;
            // Mark 1 puts the length to the left of the direction of travel and mark 2 to the
            // right, so reversing the point order swaps the sides.
            const double mx = (points[i].x + points[i + 1].x) / 2 - side * o * std::sin(a);
            const double my = (points[i].y + points[i + 1].y) / 2 + side * o * std::cos(a);
            double deg = a / kDeg;
            // Angles of zero or below gain half a turn, so -90 becomes 90. A segment's text then
            // has the same angle whichever end it is drawn from.
            if (deg < 1e-5) deg += 180;
            DrawCommonText(mx, my, deg, winport::Format("%.0f", points[i].Distance(points[i + 1])), "MC", marks);
        }
    }
    if (angleMarks && angleMarks->size() == n - 1) {
        for (std::size_t k = 1; k < n; ++k) {
            if ((*angleMarks)[k - 1] == 0) continue;
            const double a1 = direction(k - 1) / kDeg, a2 = direction(k) / kDeg;
            double d = a2 - a1;
            // Brings the turn at the corner within half a circle. From 170 to -170 the plain
            // difference is -340, which becomes 20; the reverse way gives -20. The sign tells the
            // pen which way to sweep, while the text shows the size alone.
            if (std::fabs(d) > 180) d = (360 - std::fabs(d)) * (a1 - a2 >= 0 ? 1 : -1);
            const std::string text = winport::Format("%.0f%c", std::fabs(d), static_cast<char>(127));
            // The pen's dimension environment, moved onto the marks layer.
            m_pPen->Push_ENV();
            m_pPen->SetLayerEnv(2, 999, 999.0f)->layer = marks;
            m_pPen->Draw_AngularDim(0, static_cast<float>(points[k].x), static_cast<float>(points[k].y),
                                    static_cast<float>(a1), static_cast<float>(d), 50, 30, "TC", text.c_str());
            m_pPen->Pop_ENV();
        }
    }
    std::vector<float> xs, ys;
    for (const CDPoint& p : points) {
        xs.push_back(static_cast<float>(p.x));
        ys.push_back(static_cast<float>(p.y));
    }
    DrawBar(layer, xs, ys);
}

void CMTWorkDraw::DrawPLineSteel(int isLong, double x1, double y1, double x2, double y2) {
    DrawBar(BarLayer(isLong), {static_cast<float>(x1), static_cast<float>(x2)},
            {static_cast<float>(y1), static_cast<float>(y2)});
}

void CMTWorkDraw::DrawPLineSteel(int isLong, const CDPoint& p1, const CDPoint& p2) {
    DrawPLineSteel(isLong, p1.x, p1.y, p2.x, p2.y);
}

// Any difference in x sends the copies along y; a bar that is exactly vertical is repeated along
// x.
void CMTWorkDraw::DrawPLineSteels(int isLong, const CDPoint& p1, const CDPoint& p2, const std::vector<double>& steps) {
    DrawPLineSteels(isLong, p1, p2, steps, std::fabs(p1.x - p2.x) > 0 ? 90.0 : 0.0);
}

void CMTWorkDraw::DrawPLineSteels(int isLong, const CDPoint& p1, const CDPoint& p2, const std::vector<double>& steps,
                                  double angle) {
    // The bar is drawn once in a temporary drawing and copied from there. Passing m_DrawSet
    // matters: its widths are already scaled, and a null argument would load the settings anew and
    // lose changes made to this drawing's own.
    CMTWorkDraw bar(m_fScale, &m_DrawSet);
    bar.DrawPLineSteel(isLong, p1, p2);
    // The stepped insert leaves out the starting place, so this adds the first bar. Steps of {200,
    // 200} thus give three bars.
    InsertDxf(bar, 0, 0, 0, 1, 1);
    InsertDxf(bar, angle, steps);
}

void CMTWorkDraw::DrawDotSteel(double x, double y) {
    m_pPen->Draw_DotSteel(static_cast<float>(x), static_cast<float>(y), 0, 0, nullptr);
}

void CMTWorkDraw::DrawDotSteel(const CDPoint& p) { DrawDotSteel(p.x, p.y); }

void CMTWorkDraw::DrawDotSteels(const std::vector<CDPoint>& points) {
    std::vector<float> xs, ys;
    for (const CDPoint& p : points) {
        xs.push_back(static_cast<float>(p.x));
        ys.push_back(static_cast<float>(p.y));
    }
    m_pPen->Draw_DotSteels(static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, nullptr);
}

// Works like DrawPLineSteels: one dot in a temporary drawing, a copy at its own place and one more
// per step.
void CMTWorkDraw::DrawDotSteels(const CDPoint& p, const std::vector<double>& steps, double angle) {
    CMTWorkDraw dot(m_fScale, &m_DrawSet);
    dot.DrawDotSteel(p);
    InsertDxf(dot, 0, 0, 0, 1, 1);
    InsertDxf(dot, angle, steps);
}

void CMTWorkDraw::DrawDotSteelsByXSpace(const CDPoint& p, const std::vector<double>& xSteps, double angle) {
    std::vector<double> steps = xSteps;
    // The steps are horizontal distances, so each is stretched along the slope: 100 at 60 degrees
    // becomes 200. At multiples of a right angle they are used as they are, since the cosine at 90
    // is nearly zero and the division would blow up.
    if (!IsRightAngleMultiple(angle))
        for (double& s : steps) s /= std::cos(angle * kDeg);
    DrawDotSteels(p, steps, angle);
}

}  // namespace quaydraw
