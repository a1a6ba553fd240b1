/*
 * Turns the shared drawing constants into canvas and load fields; the functions keep no state and
 * write only to the object passed in.
 */
#include "caissonrebar/drawing_settings.h"

#include <calcframe/base_sgt.h>
#include <gravitymodel/mt_load.h>

namespace caissonrebar {

void ApplyDimensionStyle(CBase_SGT& canvas, float scale, bool withLineOffset) {
    // Field 0 is the line offset. At scale 100, field 3 becomes 0.35 · 100 = 35, while the
    // unscaled field 8 stays 3.
    for (const DimensionSetting& d : kDimensionStyle)
        if (withLineOffset || d.field != 0) canvas.DimSize[d.field] = d.scaled ? d.perScale * scale : d.perScale;
}

void DrawFixedEdge(CBase_SGT& canvas, float x1, float y1, float x2, float y2, float scale) {
    canvas.Draw_TuMianXian(x1, y1, x2, y2, kFixedEdgeHatch * scale, 1);
}

float LabelWidth(const CBase_SGT& canvas, const std::string& text, float h) {
    return canvas.GetTextWidth(text, h, kLabelWidthFactor, canvas.GetCurStyle().c_str());
}

void SetLoadDisplay(gravitymodel::CMTLoad& load, double height, double labelSize) {
    load.FixedArrowLength = height;
    load.TextHeight = labelSize;
    load.AutoArrowLength = 0;
}

}  // namespace caissonrebar
