// Colour ramp of the numeric texts of a drawing.

#include <algorithm>
#include <climits>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <winport/format.h>

#include "quaydraw/marks.h"

namespace quaydraw {

void ReSetColor(CBase_SGT* canvas, double upper, double lower) {
    if (!canvas) return;
    const double range = upper - lower > 1e-7 ? upper - lower : 1e-7;
    for (auto& entity : canvas->m_aEntity) {
        if (!entity || entity->GetType() != DXF_TEXT) continue;
        const auto& text = static_cast<const ACAD_TEXT&>(*entity);
        const double v = winport::Atof(text.text);
        double band = std::trunc(19.0 * (v - lower) / range + 0.1 + 1.0);
        // Values far outside the range are not clamped into it, only kept
        // within what an int colour can hold.
        if (!(band >= INT_MIN / 10)) band = INT_MIN / 10;
        if (band > INT_MAX / 10) band = INT_MAX / 10;
        entity->m_nColor = 10 * static_cast<int>(band);
    }
}

}  // namespace quaydraw
