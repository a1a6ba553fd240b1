// The bar's paint: filled part (solid or gradient bands from the bottom up),
// unfilled part, and the text clipped to each part in its own colour.

#include <algorithm>
#include <cmath>

#include <winport/format.h>

#include "progress_state.h"

namespace spacekernel::progress {
namespace {

// Two branches keep the product from going negative, so the division always rounds toward the
// bottom colour. From 0 to 150 at i = 13 of 25 gives 78; from 200 down to 100 at i = 1 gives 196.
int GradientComponent(int bottom, int top, int i, int height) {
    return bottom > top ? bottom - (bottom - top) * i / height : bottom + (top - bottom) * i / height;
}

ui::Colour GradientColour(ui::Colour bottom, ui::Colour top, int i, int height) {
    auto part = [&](unsigned (*get)(ui::Colour)) {
        return static_cast<unsigned>(
            GradientComponent(static_cast<int>(get(bottom)), static_cast<int>(get(top)), i, height));
    };
    return ui::RGB(part(ui::GetRValue), part(ui::GetGValue), part(ui::GetBValue));
}

ui::RectF Rows(double left, double right, int top, int bottom) {
    return {left, static_cast<double>(top), right, static_cast<double>(bottom)};
}

}  // namespace

void PaintBar(const BarState& bar, ui::Painter& painter, ui::Size client) {
    BarState look;  // a snapshot, so painting runs without the lock
    {
        std::lock_guard lock(bar.mutex);
        look.position = bar.position;
        look.lower = bar.lower;
        look.upper = bar.upper;
        look.text = bar.text;
        look.showText = bar.showText;
        look.barColour = bar.barColour;
        look.backColour = bar.backColour;
        look.textForeColour = bar.textForeColour;
        look.textBackColour = bar.textBackColour;
        look.gradient = bar.gradient;
        look.gradientBottom = bar.gradientBottom;
        look.gradientTop = bar.gradientTop;
    }
    // An empty or reversed range draws nothing, not even the background, and never reaches the
    // division.
    if (look.lower >= look.upper) return;
    const double fraction = (static_cast<double>(look.position) - look.lower) /
                            (static_cast<double>(look.upper) - look.lower);
    const int width = client.cx, height = client.cy;
    // Position 150 of 0 to 100 on 500 pixels gives 750, cut to 500; a negative position gives 0.
    // The inner max keeps the clamp's upper limit from falling below its lower one.
    const double filled = std::clamp(std::trunc(width * fraction), 0.0, static_cast<double>(std::max(width, 0)));
    const ui::RectF whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const ui::RectF fill{0, 0, filled, whole.bottom};
    const ui::RectF rest{filled, 0, whole.right, whole.bottom};

    if (!look.gradient) {
        painter.FillRect(fill, look.barColour);
    } else {
        // Height 25 gives 25 / 64 = 0, raised to 1 so the loop moves on; height 200 gives bands of
        // 3 rows.
        const int band = std::max(1, height / 64);
        int row = height;
        while (row > band) {
            row -= band;
            painter.FillRect(Rows(0, filled, row, row + band),
                             GradientColour(look.gradientBottom, look.gradientTop, height - row, height));
        }
        // The loop stops with between one row and a full band left at the top: 2 rows for height
        // 200.
        painter.FillRect(Rows(0, filled, 0, row), look.gradientTop);
    }
    painter.FillRect(rest, look.backColour);

    if (!look.showText) return;
    // The percentage comes from the unclamped fraction, so a position beyond the range can show
    // 150%.
    const std::string text = !look.text.empty()
                                 ? look.text
                                 : winport::Format("%d%%", static_cast<long long>(std::trunc(fraction * 100)));
    const unsigned centred = ui::align::HCenter | ui::align::VCenter;
    ui::Font font;
    // The same text is drawn twice in the same place, clipped first to the filled part and then to
    // the rest, so a character across the edge changes colour there.
    painter.SetClip(fill);
    font.colour = look.textBackColour;
    painter.SetFont(font);
    painter.Text(whole, text, centred);
    painter.SetClip(rest);
    font.colour = look.textForeColour;
    painter.SetFont(font);
    painter.Text(whole, text, centred);
    // Lifts the clip so that later drawing with this painter is not confined to the unfilled part.
    painter.ResetClip();
}

}  // namespace spacekernel::progress
