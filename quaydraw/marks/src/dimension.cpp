// Aligned dimension of the sketches.

#include <drawpens/pen_sgt.h>
#include <winport/format.h>

#include "canvas_float.h"
#include "quaydraw/marks.h"

namespace quaydraw {

void Draw_Dimension(CPenSGT* pen, double x, double y, double length, double value, double offset, int horizontal,
                    const char* dimStyle) {
    if (!pen) return;
    using detail::F;
    const std::string text = winport::Format("%.0f", value);
    // The pen draws sketch dimensions in its normal state; its flag still
    // picks the arrow kind: filled arrows for normal pens, ticks otherwise.
    const int state = pen->GetJTState();
    const char* arrowKind = state == 0 ? "3" : "5";
    pen->SetJTState(0);
    if (horizontal)
        pen->Draw_AlignedDim(0, F(x), F(y), F(x + length), F(y), F(x), F(y + offset), dimStyle, text.c_str(), nullptr,
                             arrowKind);
    else
        pen->Draw_AlignedDim(0, F(x), F(y), F(x), F(y + length), F(x + offset), F(y), dimStyle, text.c_str(), nullptr,
                             arrowKind);
    pen->SetJTState(state != 0 ? 1 : 0);
}

}  // namespace quaydraw
