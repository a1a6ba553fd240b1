// Elevation and water-level marks.

#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "piermodel/model_functions.h"

namespace pier {

// Draws elevation marks and water-level marks whose size follows the scale and the canvas's symbol
// scale. The water-level mark draws its own strokes and then calls the elevation mark for the
// triangle and text. Both change style and colour only between Push_ENV and Pop_ENV, and these
// pairs nest.
int Draw_BiaoGao(CBase_SGT* canvas, float x, float y, float elevation, float scale, const std::string& suffix) {
    if (!canvas) return 0;
    CBase_SGT& c = *canvas;
    // Zero is labelled with its sign-free symbol and "0.00", whatever side
    // of zero the value lies on.
    const std::string text = std::fabs(elevation) < 0.0001f
                                 ? std::string(kZeroLevelLabel) + calcframe::FormatTyped("%.2f%s", 0.0f, suffix)
                                 : calcframe::FormatTyped("%.2f%s", elevation, suffix);
    const float s = 2.0f * scale * c.m_fSymbolScale;
    c.Push_ENV();
    c.SetCurStyle("HZ");
    c.SetCurColor(c.m_nBiaoGaoColor);
    const float h = static_cast<float>(std::sqrt(2.299999952316284)) * s;
    c.Draw_Line(x, y, x - s, y + h, 1.0f);
    c.Draw_Line(x, y, x + s, y + h, 1.0f);
    c.Draw_Line(x - s, y + h, x + s, y + h, 1.0f);
    const float g = c.m_fTextGap;
    c.Draw_Text(x + 8.0f * g * s, y + g * s, c.m_fTextH * s, 0.0f, text);
    c.Pop_ENV();
    return 1;
}

int Draw_ShuiWei(CBase_SGT* canvas, float x, float y, float level, float scale, const std::string& suffix) {
    if (!canvas) return 0;
    CBase_SGT& c = *canvas;
    c.Push_ENV();
    c.SetCurStyle("HZ");
    c.SetCurColor(c.m_nBiaoGaoColor);
    const float s = 2.0f * scale * c.m_fSymbolScale;
    // The three strokes are 3s, 2s and s long, each centred on x - 1.5s, so they narrow downwards
    // below the tip of the triangle.
    c.Draw_Line(x, y, x - 3.0f * s, y);
    c.Draw_Line(x - 0.5f * s, y - 0.3f * s, x - 2.5f * s, y - 0.3f * s);
    c.Draw_Line(x - s, y - 0.6f * s, x - 2.0f * s, y - 0.6f * s);
    // Gets scale and not s, because Draw_BiaoGao applies the factor 2 and the symbol scale itself.
    Draw_BiaoGao(canvas, x - 1.5f * s, y, level, scale, suffix);
    c.Pop_ENV();
    return 1;
}

}  // namespace pier
