/*
 * Draws a sketch of stresses and settlement against elevation on one vertical axis, stresses to
 * the right and settlement to the left. Draw_JianTu builds the outlines, has Draw_ZheXian scale,
 * draw and label each one in an in-memory drawing, and then inserts that drawing into the canvas
 * at x0, y0. Draw_ZheXian chooses the side from the sign of the values, so settlements are passed
 * in as negatives.
 */
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "gravitychecks/chen_jiang.h"

namespace {

constexpr float kSketchWidthFactor = 0.75f;
constexpr const char* kSketchStyle = "HZ";

}  // namespace

double CMTChenJiangRes::Draw_JianTu(CBase_SGT* canvas, double ms, double x0, double y0, double textHeight,
                                    double scale) const {
    if (!canvas || m_aRes.empty()) return 0.0;
    // Each diagram is a closed outline from the axis through the rows and
    // back to the axis at the last row's bottom.
    std::vector<double> E{m_aRes.front().m_dBG + 0.5};
    // All four vectors must grow together: one start point, one point per row and two closing
    // points.
    std::vector<double> R{0.0};
    std::vector<double> S{0.0};
    std::vector<double> Q{0.0};
    for (const CMTChenJiangResOne& row : m_aRes) {
        E.push_back(row.m_dBG + 0.5);
        R.push_back(row.m_dSigmac);
        S.push_back(row.m_dSigmaz);
        // The minus sign sends this outline through the left-hand branch of Draw_ZheXian; the
        // labels drop it again.
        Q.push_back(-ms * row.GetChenJiang() * 1000);
    }
    const CMTChenJiangResOne& last = m_aRes.back();
    E.insert(E.end(), {last.m_dBG, last.m_dBG});
    R.insert(R.end(), {last.m_dSigmac, 0.0});
    S.insert(S.end(), {last.m_dSigmaz, 0.0});
    // The braced list copies Q.back() before the insertion can move the vector's storage.
    Q.insert(Q.end(), {Q.back(), 0.0});

    // The larger of the first row's two stresses spans the common scale.
    const double A = m_aRes.front().m_dSigmac / m_aRes.front().m_dSigmaz;
    // Draw_ZheXian brings each outline's first row to 2 units, so these factors restore the ratio.
    // With 50 and 100, A is 0.5, kz 1 and kc 0.5, giving widths of 1 and 2. The first row's
    // m_dSigmaz must not be zero.
    const double kz = A > 1 ? 1 / A : 1.0;
    const double kc = A > 1 ? 1.0 : A;
    const double TH = textHeight * scale;
    const auto title = static_cast<float>(E[1]);

    std::unique_ptr<CBase_SGT> drawing = CBase_SGT::NewMemDxf();
    drawing->SetCurColor(1);
    // This outline is drawn first because the extent it returns places all three titles and is the
    // function's result.
    const double C = Draw_ZheXian(drawing.get(), S, E, kz, scale, TH, 1);
    drawing->Draw_Text(static_cast<float>(kz * C * scale), title, static_cast<float>(TH), 0, "附加应力(kPa)");
    drawing->SetCurColor(2);
    drawing->Draw_Text(static_cast<float>(kc * C * scale), title, static_cast<float>(TH), 0, "自重应力(kPa)");
    Draw_ZheXian(drawing.get(), R, E, kc, scale, TH, 1);
    drawing->SetCurColor(3);
    const std::string settlementTitle = "本层沉降(mm)";
    const double w = canvas->GetTextWidth(settlementTitle, static_cast<float>(TH), kSketchWidthFactor, kSketchStyle);
    drawing->Draw_Text(static_cast<float>((-C - w / 2) * scale), title, static_cast<float>(TH), 0, settlementTitle);
    Draw_ZheXian(drawing.get(), Q, E, 1.0, scale, TH, 0);

    canvas->InsertDxf(drawing.get(), static_cast<float>(x0), static_cast<float>(y0), 0.0f,
                      static_cast<float>(scale), static_cast<float>(scale));
    canvas->Pop_ENV();
    return C;
}

double CMTChenJiangRes::Draw_ZheXian(CBase_SGT* canvas, const std::vector<double>& values,
                                     const std::vector<double>& elevations, double sx, double sy,
                                     double textHeight, int threeDecimals) const {
    const std::size_t n = values.size();
    double vmin = 0.00001;
    // One negative value is enough to send the whole outline to the left.
    for (double v : values) vmin = v < vmin ? v : vmin;
    std::vector<float> xs(n);
    std::vector<float> ys(n);
    double k = 2.0;
    if (vmin < 0) {
        // Settlement bars hang 2 units left of the axis.
        k = 4.0;
        // The largest settlement spans 4 units: with -20 the factor is 0.2, so -20 lands at -6 and
        // -10 at -4 after the shift. The first and last points stay on the axis.
        const double f = std::fabs(4 / vmin);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = f * values[i] * sx;
            xs[i] = static_cast<float>(i == 0 || i + 1 == n ? x : x - 2 * sx);
        }
    } else {
        const double first = n > 1 ? std::fabs(values[1]) : 0.0;
        // The floor of 0.5 keeps a tiny first value from blowing up the scale: 0.2 is drawn at 0.8
        // units rather than 2.
        const double f = std::fabs(2 / (first > 0.5 ? first : 0.5));
        for (std::size_t i = 0; i < n; ++i) xs[i] = static_cast<float>(f * values[i] * sx);
    }
    for (std::size_t i = 0; i < n; ++i) ys[i] = static_cast<float>(elevations[i] * sy);
    canvas->Draw_Pline(static_cast<int>(n), xs.data(), ys.data());
    const auto h = static_cast<float>(textHeight);
    // Only row points get labels; the start point and the two closing points are left out. Writing
    // i + 2 < n avoids unsigned wrap-around for short input.
    for (std::size_t i = 1; i + 2 < n; ++i) {
        const std::string text = calcframe::FormatTyped(threeDecimals ? "%.3f" : "%.1f", std::fabs(values[i]));
        const float y = ys[i] - 0.25f;
        if (threeDecimals) {
            canvas->Draw_Text(xs[i], y, h, 0, text);
        } else {
            const float w = canvas->GetTextWidth(text, h, kSketchWidthFactor, kSketchStyle);
            // Moving the text left by its own width makes it end at the point instead of running
            // into the outline.
            canvas->Draw_Text(xs[i] - w, y, h, 0, text);
        }
    }
    return k;
}
