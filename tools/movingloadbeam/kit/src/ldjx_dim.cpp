/*
 * Sets the canvas's dimension sizes from a draw style and draws a chain of dimensions between
 * successive positions along one side of a drawing. The styled variant runs both steps in that
 * order, since the sizes must be in place before the dimensions are drawn. Axis and side select
 * the edge of the extents on which the chain is placed.
 */
#include <calcframe/typed_format.h>

#include "ldjxkit/ldjx_draw.h"

int SetDimStyleFromDrawStyle(CBase_SGT* canvas, CLdjxDrawStyle& style, CFRect* extents, float* unit, int mode,
                             int axis, int side) {
    if (!canvas) return 0;
    // u0 is the unit before scaling and is what the caller gets back; u includes the drawing
    // scale. With base size 20, a size factor of 0.001 and scale 1000, u0 is 0.08 and u is 80.
    const float u0 = 4.0f * style.m_fBaseSize * style.SizeFactor();
    const float u = u0 * style.m_fScale;
    float* size = canvas->DimSize;
    size[0] = 1.5f * u;
    size[1] = 0.3f * u;
    size[2] = 0.3f * u;
    size[3] = 0.5f * u;
    size[4] = 0.15f * u;
    size[5] = style.m_fTextHeight * style.SizeFactor() * style.m_fScale;
    size[6] = 1.2f * u;
    size[7] = 0.2f * u;
    style.m_fExtraDimSize[0] = 0.1f * u;
    style.m_fExtraDimSize[1] = 0.1f * u;

    // Placement of the line offset (A) and the outer offset (B).
    float& a = size[0];
    float& b = size[6];
    if (mode == 0 || mode == 1) {
        const bool m1 = mode == 1;
        if (axis == 0 && side == 0) {
            a = (m1 ? -3.5f : -2.0f) * u;
            b = (m1 ? 2.5f : 0.3f) * u;
        } else if (axis == 0 && side == 1) {
            a = (m1 ? 3.5f : 2.5f) * u;
            b = (m1 ? 2.5f : 1.5f) * u;
        } else if (axis == 1 && side == 0) {
            // Below the drawing: the canvas adds the offset to y, so it is
            // negative, away from the drawing as on the other sides.
            a = (m1 ? -3.5f : -1.5f) * u;
            b = (m1 ? 2.5f : 1.2f) * u;
        }
    }
    if (extents) *extents = canvas->GetFRect();
    if (unit) *unit = u0;
    return 1;
}

int DrawDimChain(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFRect* extents,
                 const std::vector<float>& positions, int axis, int side) {
    if (!canvas) return 1;
    const float s = style.m_fScale;
    const float k = style.SizeFactor() * style.m_fBaseSize;
    // Read once before the loop, so dimensions added on the way cannot shift the line of the later
    // ones.
    const CFRect rect = extents ? *extents : canvas->GetFRect();
    // Comparing i + 1 avoids unsigned wrap-around on an empty list; fewer than two positions draw
    // nothing.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const float p0 = positions[i], p1 = positions[i + 1];
        // Positions 0 and 3.6 give the text 3600.
        const std::string text = calcframe::FormatTyped("%.f", (p1 - p0) * 1000.0);
        if (axis == 0 && (side == 0 || side == 1)) {
            // The extents are already in canvas units, so x is used as it is, while the positions
            // still need offset and scale.
            const float x = side == 0 ? rect.x1 : rect.x2;
            canvas->Draw_Dim_Points(x, s * (p0 + style.m_fOffsetY), x, s * (p1 + style.m_fOffsetY), text, 1, 0.0f);
        } else if (axis == 1 && (side == 0 || side == 1)) {
            const float y = side == 0 ? rect.y1 - s * k : rect.y2 + s * k;
            canvas->Draw_Dim_Points(s * (p0 + style.m_fOffsetX), y, s * (p1 + style.m_fOffsetX), y, text, 0, 0.0f);
        }
    }
    return 1;
}

int DrawDimChainStyled(CBase_SGT* canvas, CLdjxDrawStyle& style, const std::vector<float>& positions, int axis,
                       int side) {
    SetDimStyleFromDrawStyle(canvas, style, nullptr, nullptr, 0, axis, side);
    return DrawDimChain(canvas, style, nullptr, positions, axis, side);
}
