// Leader dimensions of a work drawing.
#include "quaydraw/work_draw.h"

#include "angles.h"

#include <cmath>
#include <numbers>

namespace quaydraw {
using detail::IsRightAngleMultiple;
using detail::kDeg;

namespace {

// Missing and empty texts both become null. The pointer belongs to the string, which must stay
// alive during the call.
const char* TextArg(const std::string* text) { return text && !text->empty() ? text->c_str() : nullptr; }

}  // namespace

// Draws a chain of ticks from the start point, an optional extension, and then a leader that ends
// in a circled mark. lengths holds extension, rise and run, and a null pointer counts as three
// zeros. texts may be null, otherwise it must hold two strings.
void CMTWorkDraw::DrawLeaderSteelDimEx(double x, double y, const std::vector<double>& spacings, const double* lengths,
                                       const std::string* texts, const std::string& mark, double angle,
                                       int startTick, int direction) {
    const std::string& layer = m_DrawSet.m_aLayer[3].m_strLayerName;
    const double e = lengths ? lengths[0] : 0, rise = lengths ? lengths[1] : 0, run = lengths ? lengths[2] : 0;
    double cx = x, cy = y;
    if (startTick) DrawShortBiasLine(x, y, layer);
    for (double s : spacings) {
        (direction == 0 ? cx : cy) += s;
        DrawShortBiasLine(cx, cy, layer);
    }
    if (!spacings.empty()) DrawLine(x, y, cx, cy, layer);
    if (std::fabs(e) > 1e-5) {
        // The extension runs along x even when the chain itself runs along y.
        DrawLine(cx, cy, cx + e, cy, layer);
        cx += e;
    }
    // The horizontal share of the inclined part: a rise of 500 gives 500 at 45 degrees and almost
    // nothing at 90. At 0 and 180 the tangent is zero or nearly so, hence the exception.
    const double k = angle == 0 || angle == 180 ? 0.0 : rise / std::tan(angle * kDeg);
    const double r = m_pPen->m_fLeaderDotDia / 2;
    // A run of zero also counts as left, which decides the side the circle goes to.
    const bool left = run < 1e-5;
    const double shelfAngle = left ? 180 : 0;
    const char* align = std::fabs(k) > 1e-5 ? "TC" : left ? "TL" : "TR";
    // The centre lies one radius past the end of the shelf, so the circle touches the line without
    // crossing it. From cx = 0 with k = 500, run = 1000 and r = 100 it is at 1600.
    const double ex = cx + k + run + (left ? -r : r), ey = cy + rise;

    CPenSGT2& pen = *m_pPen;
    pen.Push_ENV();
    pen.GapTextToLine = static_cast<float>(m_fGap);
    pen.Draw_LeaderDim(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(k),
                       static_cast<float>(rise), static_cast<float>(std::fabs(run)), static_cast<float>(shelfAngle),
                       TextArg(texts), align, false, texts ? TextArg(texts + 1) : nullptr, layer.c_str());
    pen.Pop_ENV();
    DrawCircle(ex, ey, r, layer);
    DrawSteelText(ex, ey, 0, mark, "MC", layer);
}

// lengths holds runX, riseY, labelRise and labelRun, with the rise before the run. labelRise and
// labelRun choose between an upright label, a level shelf and a knee with a shelf above or below
// it. When both are zero only the second text is drawn.
void CMTWorkDraw::DrawDotLeaderSteelDimEx(double x, double y, const double* lengths, const std::vector<CDPoint>& dots,
                                          const std::string& text1, const std::string& text2) {
    if (!lengths) return;
    const double runX = lengths[0], riseY = lengths[1], labelRise = lengths[2], labelRun = lengths[3];
    const std::string& layer = m_DrawSet.m_aLayer[3].m_strLayerName;
    const double r = m_pPen->m_fLeaderDotDia / 2;
    double ex = x + runX + labelRun, ey = y + riseY + labelRise;
    const char* align = labelRun >= 0 ? "TR" : "TL";
    std::vector<float> xs, ys;
    for (const CDPoint& d : dots) {
        xs.push_back(static_cast<float>(d.x));
        ys.push_back(static_cast<float>(d.y));
    }
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    const auto frx = static_cast<float>(runX), fry = static_cast<float>(riseY);

    CPenSGT2& pen = *m_pPen;
    pen.Push_ENV();
    pen.GapTextToLine = static_cast<float>(m_fGap);
    if (labelRise != 0 && std::fabs(labelRun) < 1e-5) {
        // Vertical label. With a mark the first text stands beside it, so
        // the shelf carries it only without one.
        pen.Draw_LeaderDim(fx, fy, frx, fry, static_cast<float>(std::fabs(labelRise)), labelRise > 0 ? 90.0f : 270.0f,
                           xs, ys, text2.empty() ? text1.c_str() : nullptr, align, false, nullptr, layer.c_str());
        if (!text2.empty()) {
            // The mark's centre moves one radius past the end of the label, in the direction the
            // label points.
            ey += labelRise > 0 ? r : -r;
            DrawSteelText(ex, ey, 90, text2, "MC", layer);
            DrawCommonText(runX >= 0 ? ex + r : ex - 2 * r, ey, 90, text1, "TC", layer);
        }
    } else {
        const bool right = labelRun >= 0;
        const float shelfAngle = right ? 0.0f : 180.0f;
        ex += right ? r : -r;
        // With both a rise and a run, the slanted part is drawn as a plain line and the pen's
        // leader starts at the knee. This form of the leader call takes no dot lists, so every dot
        // gets its own parallel line of the same run and rise below.
        if (std::fabs(labelRise) >= 1e-5) {
            const double kx = x + runX, ky = y + riseY;
            DrawLine(x, y, kx, ky, layer);
            pen.Draw_LeaderDim(static_cast<float>(kx), static_cast<float>(ky), 0.0f, static_cast<float>(labelRise),
                               static_cast<float>(std::fabs(labelRun)), shelfAngle, text1.c_str(), align, false,
                               nullptr, layer.c_str());
            for (const CDPoint& d : dots) DrawLine(d.x, d.y, d.x + runX, d.y + riseY, layer);
        } else if (labelRun != 0) {
            pen.Draw_LeaderDim(fx, fy, frx, fry, static_cast<float>(std::fabs(labelRun)), shelfAngle, xs, ys,
                               text1.c_str(), align, false, nullptr, layer.c_str());
        }
        // Only a nonempty second text is drawn, though ex has already been moved one radius past
        // the shelf for it.
        if (!text2.empty()) DrawSteelText(ex, ey, 0, text2, "MC", layer);
    }
    pen.Pop_ENV();
}

// Draws two leaders that approach each other from y1 and y2 and share one mark in the middle. Only
// the first two lengths are read, and inset moves each dot inward from its end.
void CMTWorkDraw::DrawYLeaderSteelDim(double x, double y1, double y2, const double* lengths, double inset,
                                      const std::string& text1, const std::string& text2) {
    if (!lengths) return;
    const double runX = lengths[0], riseY = lengths[1];
    // Leaves exactly one mark diameter between the two labels. For y1 = 0, y2 = 2000, riseY = 100
    // and a diameter of 200, k is 800: the labels end at 900 and 1100, and the mark sits at 1000.
    const double k = (y2 - y1 - 2 * std::fabs(riseY) - m_pPen->m_fLeaderDotDia) / 2;
    const double lower[4] = {runX, riseY, k, 0};
    DrawDotLeaderSteelDimEx(x, y1, lower, {CDPoint(x, y1 + inset, 0)}, text1, text2);
    const double upper[4] = {runX, -riseY, -k, 0};
    // The second text is left empty here because the lower leader has already drawn the shared
    // mark.
    DrawDotLeaderSteelDimEx(x, y2, upper, {CDPoint(x, y2 - inset, 0)}, text1, "");
}

// An empty text2 reaches the pen as null, while an empty text is passed on as an empty string.
void CMTWorkDraw::DrawLeaderDim(double x, double y, double p1, double p2, double length, double angle,
                                const std::string& text, const std::string& align, int polar,
                                const std::string& layer, const std::string& text2) {
    m_pPen->Draw_LeaderDim(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p1),
                           static_cast<float>(p2), static_cast<float>(length), static_cast<float>(angle),
                           text.c_str(), align.c_str(), polar != 0, TextArg(&text2),
                           layer.empty() ? nullptr : layer.c_str());
}

// Same as the other form, with further points handed over in xs and ys, which go to the pen
// unchecked and so should be of equal length.
void CMTWorkDraw::DrawLeaderDim(double x, double y, double p1, double p2, double length, double angle,
                                const std::vector<float>& xs, const std::vector<float>& ys, const std::string& text,
                                const std::string& align, int polar, const std::string& layer,
                                const std::string& text2) {
    m_pPen->Draw_LeaderDim(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p1),
                           static_cast<float>(p2), static_cast<float>(length), static_cast<float>(angle), xs, ys,
                           text.c_str(), align.c_str(), polar != 0, TextArg(&text2),
                           layer.empty() ? nullptr : layer.c_str());
}

}  // namespace quaydraw
