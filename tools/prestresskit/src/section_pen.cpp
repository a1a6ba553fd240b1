// The pen of the tools' section drawings.

#include "prestresskit/section_pen.h"

namespace prestresskit {

// Runs the caller's drawing on a local pen whose scale is set beforehand, then inserts it at the
// origin; the callback must not keep the pen.
void DrawWithPen(CBase_SGT& canvas, const std::function<void(CPenSGT&)>& draw, float insertScale) {
    CPenSGT pen;
    pen.SetCurBiLi(kSectionPenScale, false);
    draw(pen);
    canvas.InsertDxf(&pen, 0.0f, 0.0f, 0.0f, insertScale, insertScale);
}

void SizeLine(CPenSGT& pen, float x1, float y1, float x2, float y2, float px, float py, const char* text) {
    pen.Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", text);
}

}  // namespace prestresskit
