#pragma once
// Canvas settings shared by the caisson drawings (slab plans, strip
// beams): the dimension style scaled by the drawing scale s, the hatched
// fixed-support edge and the display fields of a drawn distributed load.

#include <string>

#include "caissonrebar_export.h"

class CBase_SGT;

namespace gravitymodel {
class CMTLoad;
}

namespace caissonrebar {

// One value of the dimension style: the canvas field it goes to and its
// value as a multiple of s (or, for the decimals, a plain number).
struct DimensionSetting {
    int field;        // index into CBase_SGT::DimSize
    float perScale;   // value = perScale · s, unless scaled is false
    bool scaled;
};

// The dimension style of the caisson drawings, in the order the drawings
// list it, each value sent to the canvas field of its meaning:
//   0.01·s  value factor (drawing units back to metres at s = 100 per m)
//   s       dimension line offset
//   0.35·s  arrow size
//   0.35·s  text height
//   0.2·s   extension beyond the dimension line
//   0.03·s  extension line gap
//   0.3·s   outer offset of a second line
//   0.2·s   gap between text and line
//   0.1·s   tick size (ticks in place of arrows)
//   3       decimals
inline constexpr DimensionSetting kDimensionStyle[10] = {
    {9, 0.01f, true}, {0, 1.0f, true},  {3, 0.35f, true}, {5, 0.35f, true}, {1, 0.2f, true},
    {2, 0.03f, true}, {6, 0.3f, true},  {4, 0.2f, true},  {7, 0.1f, true},  {8, 3.0f, false}};

// withLineOffset false leaves the dimension line offset as it is (the
// strip beams dimension at the canvas's own offset).
CAISSONREBAR_EXPORT void ApplyDimensionStyle(CBase_SGT& canvas, float scale, bool withLineOffset = true);

// Width factor of the value labels of the caisson drawings.
inline constexpr float kLabelWidthFactor = 0.75f;
// The drawn width of a label of height h in the canvas's current style.
CAISSONREBAR_EXPORT float LabelWidth(const CBase_SGT& canvas, const std::string& text, float h);

// Width of the hatch band of a fixed support, per unit of s.
inline constexpr float kFixedEdgeHatch = 0.2f;

// A fixed-support edge from (x1, y1) to (x2, y2): the line with its hatch
// ticks 0.2·s long on the right of the direction of travel.
CAISSONREBAR_EXPORT void DrawFixedEdge(CBase_SGT& canvas, float x1, float y1, float x2, float y2, float scale);

// The display fields of a drawn load: its arrow height (FixedArrowLength,
// used because AutoArrowLength is switched off) and its label size
// (TextHeight, per unit of the drawing factor it is drawn with).
CAISSONREBAR_EXPORT void SetLoadDisplay(gravitymodel::CMTLoad& load, double height, double labelSize);

}  // namespace caissonrebar
