/*
 * Draws a portal crane in plan, turning metres into millimetre drawing units. The crane's DrawMe
 * draws the outline, then at each corner the name and, through the outrigger's own DrawMe, the row
 * of wheels. The current colour is state of the canvas, so it is set anew before elements of
 * another colour. The sea-side label comes last because its height is taken from the extents of
 * the drawing so far.
 */
#include <algorithm>

#include <calcframe/base_sgt.h>

#include "gravitymodel/crane.h"

namespace gravitymodel {

namespace {
constexpr double kMm = 1000.0;  // drawing units per metre
constexpr float kWheelWidth = 100.0f;
constexpr float kWheelHeight = 300.0f;
constexpr float kNameHeight = 500.0f;
constexpr float kSeaSideHeight = 1000.0f;
constexpr float kMargin = 2000.0f;
}  // namespace

void CMTMenJiZhiTui::DrawMe(CBase_SGT* canvas, double x, double y) const {
    if (!canvas || WheelCount <= 0) return;
    const int n = std::min(WheelCount, kMaxWheels);
    // With the default spacings 0.177 and 0.375 and x = 0, the first wheel sits at -177 and the
    // second at -177 + 375 = 198.
    double at = x - Wheels[0].Spacing * kMm;
    for (int i = 0; i < n; ++i) {
        canvas->SetCurColor(2);
        canvas->Draw_Rect_C(kWheelWidth, kWheelHeight, static_cast<float>(at), static_cast<float>(y), 0.0f);
        // No line follows the last wheel; leaving here also keeps i + 1 inside the array when all
        // 20 wheels are in use.
        if (i + 1 == n) break;
        const double next = at + Wheels[static_cast<std::size_t>(i + 1)].Spacing * kMm;
        canvas->SetCurColor(3);
        canvas->Draw_Line(static_cast<float>(at), static_cast<float>(y), static_cast<float>(next),
                          static_cast<float>(y), 1.0f);
        at = next;
    }
}

void CMTMenJi::DrawMe(CBase_SGT* canvas, double x, double y, int seaSide) const {
    if (!canvas) return;
    const double w = BaseDistance * kMm;
    const double h = RailGauge * kMm;
    canvas->SetCurColor(1);
    canvas->Draw_Rect_C(static_cast<float>(w), static_cast<float>(h), static_cast<float>(x + w / 2),
                        static_cast<float>(y + h / 2), 0.0f);

    // A and B on the front rail (names below), C and D on the rear (above).
    const double cornerX[kMaxOutriggers] = {x, x + w, x + w, x};
    // The corners run round the outline, so C lies diagonally opposite A, and D behind A.
    const double cornerY[kMaxOutriggers] = {y, y, y + h, y + h};
    const double nameOffset[kMaxOutriggers] = {-900.0, -900.0, 400.0, 400.0};
    for (std::size_t i = 0; i < Outriggers.size(); ++i) {
        canvas->SetCurColor(3);
        canvas->Draw_Text(static_cast<float>(cornerX[i]), static_cast<float>(cornerY[i] + nameOffset[i]), kNameHeight,
                          0.0f, Outriggers[i].Name);
        Outriggers[i].DrawMe(canvas, cornerX[i], cornerY[i]);
    }

    if (!seaSide) return;
    const CFPoint low = canvas->Get_Min_Point();
    canvas->Draw_Point(low.x - kMargin, low.y - kMargin);
    canvas->Draw_Text(static_cast<float>(x + w / 2), low.y - kMargin, kSeaSideHeight, 0.0f, "海侧");
    const CFPoint high = canvas->Get_Max_Point();
    canvas->Draw_Point(high.x + kMargin, high.y + kMargin);
}

}  // namespace gravitymodel
