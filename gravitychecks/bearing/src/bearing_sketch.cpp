/*
 * Draws the intervals with their pressure bars, spiral mechanisms and geology. Draw_FeiJunZhiJT
 * sets the text style and sizes, draws all the bars once into a drawing in memory, and builds one
 * further drawing per interval from them. Each panel is measured before it is placed, because its
 * extent decides where it and the next one go. Metres are multiplied by scale just before they
 * reach the canvas.
 */
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "gravitychecks/dijichengzaili.h"

namespace {

constexpr float kSketchTextWidthFactor = 0.75f;

// The trial centres' colour: 10 for the largest pz up to 200 for the
// smallest; 10 when every pz is the same.
int TraceColour(double pz, double largest, double smallest) {
    if (!(largest > smallest)) return 10;
    // With pz from 100 to 300, a value of 200 gives 9.6, cut to 9, colour 90. The largest gives 0
    // and is lifted to 1; the smallest gives 19, colour 190, so 200 is left for values below the
    // smallest.
    const int k = static_cast<int>(19 * (largest - pz) / (largest - smallest) + 0.1);
    return 10 * std::clamp(k, 1, 20);
}

}  // namespace

void CDiJiCZL_QuJian::DrawMe(CBase_SGT* canvas, double barHeight, double scale) const {
    if (!canvas) return;
    canvas->Draw_Rect_LB(static_cast<float>((endX - startX) * scale), static_cast<float>(barHeight * scale),
                         static_cast<float>((originX + startX) * scale), static_cast<float>(originZ * scale));
}

void CDiJiCZL_QuJian::Draw_TuTiao(CBase_SGT* canvas, double scale) const {
    if (!canvas) return;
    // The mechanism is stored in local coordinates, x to the left and z downward, so both are
    // subtracted from the origin. Interval ends are measured to the right instead, hence the minus
    // sign on endX in the first line.
    const auto ax = [&](double x) { return static_cast<float>((originX - x) * scale); };
    const auto az = [&](double z) { return static_cast<float>((originZ - z) * scale); };
    canvas->Draw_Line(ax(-endX), az(0), ax(centerX), az(centerZ));
    const float h = canvas->m_fTextH;
    // The label mixes two references: x is absolute, while z is the height above the loaded
    // surface.
    canvas->Draw_Text(ax(centerX), az(centerZ), h, 0,
                      calcframe::FormatTyped("(%.3f,%.3f)", originX - centerX, -centerZ));
    const int colour = canvas->GetCurColor();
    for (const CDiJiCZL_XRZR& t : trace) {
        canvas->SetCurColor(TraceColour(t.pz, traceMax, traceMin));
        canvas->Draw_Text(ax(t.centerX), az(t.centerZ), 0.3f * h, 0, calcframe::FormatTyped("%.3f", t.pz));
    }
    canvas->SetCurColor(colour);
    for (const CDiJiCZL_TuTiao& s : strips) {
        canvas->Draw_Line(ax(s.x1), az(0), ax(s.x2), az(0));
        canvas->Draw_Line(ax(s.x2), az(0), ax(s.x2), az(s.z2));
        // The base of the strip; its side is drawn only at the end point x2.
        canvas->Draw_Line(ax(s.x1), az(s.z1), ax(s.x2), az(s.z2));
    }
}

double CDiJiCZL_Result::GetMaxpv() const {
    // Starting from 0 makes an empty list give 0, which the callers take as no load.
    double largest = 0.0;
    for (const CDiJiCZL_QuJian& q : intervals) largest = std::max(largest, q.appliedPressure);
    return largest;
}

void CDiJiCZL_Result::Draw_QuJian(CBase_SGT* canvas, double scale) const {
    const double largest = GetMaxpv();
    // No load: no bars (their heights would divide by zero).
    if (!canvas || largest <= 0) return;
    // The largest pressure gets a bar 8 m high and the others follow in proportion: 100 of 200 kPa
    // gives 4 m.
    for (const CDiJiCZL_QuJian& q : intervals) q.DrawMe(canvas, 8 * q.appliedPressure / largest, scale);
}

void CDiJiCZL_Result::Draw_OneFeiJunZhiJT(CBase_SGT* canvas, const CBase_SGT& bars,
                                          const gravitymodel::CMTDiZhi* geology, int i, double scale) const {
    const CDiJiCZL_QuJian& q = intervals[static_cast<std::size_t>(i)];
    // The shared bars go in first, and the panel's own bar is then drawn over them and labelled.
    canvas->InsertDxf(&bars, 0, 0);
    const double largest = GetMaxpv();
    if (largest > 0) {
        const double barHeight = 8 * q.appliedPressure / largest;
        q.DrawMe(canvas, barHeight, scale);
        const int colour = canvas->GetCurColor();
        canvas->SetCurColor(2);
        const std::string label = calcframe::FormatTyped("%.3fkPa", q.appliedPressure);
        const float h = canvas->m_fTextH;
        const float w = canvas->GetTextWidth(label, h, kSketchTextWidthFactor, canvas->GetCurStyle().c_str());
        const double middle = (q.originX + (q.startX + q.endX) / 2) * scale;
        // Half the text width is taken off so that the label is centred over its bar.
        canvas->Draw_Text(static_cast<float>(middle) - w / 2,
                          static_cast<float>((q.originZ + barHeight) * scale) + canvas->m_fTextGap, h, 0, label);
        canvas->SetCurColor(colour);
    }
    q.Draw_TuTiao(canvas, scale);
    // Measured before the geology is drawn, so the mechanism sets the width of the soil section
    // and the place of the caption.
    const CFRect drawn = canvas->GetFRect();
    if (geology) {
        const int colour = canvas->GetCurColor();
        canvas->SetCurColor(8);
        geology->DrawMe(canvas, 0, drawn.x1 / scale, drawn.x2 / scale, 0, 0, scale);
        canvas->SetCurColor(colour);
    }
    canvas->SetCurColor(0);
    canvas->Draw_TuMing((drawn.x1 + drawn.x2) / 2, drawn.y1 - static_cast<float>(4 * scale),
                        calcframe::FormatTyped("区间%d", i + 1), 1, 1);
}

void CDiJiCZL_Result::Draw_FeiJunZhiJT(CBase_SGT* canvas, gravitymodel::CMTDiZhi* geology, double x, double y,
                                       double scale) const {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    canvas->Add_STyle("HZ", "txt", "hztxt", 0.0f, kSketchTextWidthFactor);
    canvas->SetCurStyle("HZ");
    canvas->SetBiLiChi(static_cast<float>(0.2 * scale));
    canvas->m_fTextH = static_cast<float>(0.8 * scale);
    canvas->m_fArrowK1 = static_cast<float>(2 * scale);
    canvas->m_fTextGap = static_cast<float>(0.1 * scale);

    std::unique_ptr<CBase_SGT> bars = CBase_SGT::NewMemDxf();
    // A new drawing in memory takes over the canvas settings made above, so sizes and style agree
    // in all panels.
    bars->Set_ENV(*canvas);
    Draw_QuJian(bars.get(), scale);

    const std::size_t n = intervals.size();
    // Rounded up, so an odd count puts the extra panel on the left: five intervals give three and
    // two. A single interval never opens a second column.
    const std::size_t half = (n + 1) / 2;
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    float ox = fx, oy = fy, previousBottom = fy;
    for (std::size_t i = 0; i < n; ++i) {
        std::unique_ptr<CBase_SGT> panel = CBase_SGT::NewMemDxf();
        panel->Set_ENV(*canvas);
        Draw_OneFeiJunZhiJT(panel.get(), *bars, geology, static_cast<int>(i), scale);
        const CFRect r = panel->GetFRect();
        if (i == half) {
            // The second column starts at the first one's height, right of
            // everything drawn so far.
            ox = canvas->GetFRect().x2 + static_cast<float>(20 * scale) - r.x1;
            oy = fy;
        } else if (i > 0) {
            // Puts the panel's top 10 m below the previous bottom: at scale 1, with that bottom at
            // 0 and r.y2 = 15, oy is −25 and the top lies at −10.
            oy = previousBottom - static_cast<float>(10 * scale) - r.y2;
        }
        canvas->InsertDxf(panel.get(), ox, oy);
        previousBottom = r.y1 + oy;
    }
    canvas->Pop_ENV();
}
