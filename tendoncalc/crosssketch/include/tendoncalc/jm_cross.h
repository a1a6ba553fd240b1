#pragma once
// The cross-section sketch of a prestressed member: the outline of a
// rectangle, a T, an I or a circle with its dimensions and, in the steel
// modes, symbols and labels of the steel groups. Lengths are the record's
// (mm) times k = s/25, s the canvas's scale; every dimension text is the
// unscaled length printed "%.0f".
//
// The sketch works on a dimension style of eight values (a style flag, two
// offsets, five sizes), which lies on the canvas's DimSize as follows; the
// canvas holds sizes in paper units and multiplies them by its scale, so an
// offset of drawing length L is stored as L/s:
//
//   | style value        | DimSize | canvas meaning            |
//   |--------------------|---------|---------------------------|
//   | 1 style flag       | [7]     | ticks in place of arrows  |
//   | 2 first offset     | [0]     | dimension line offset     |
//   | 3 second offset    | [6]     | outer offset              |
//   | 4 first size       | [3]     | arrow                     |
//   | 5 second size      | [1]     | extension beyond the line |
//   | 6 third size       | [5]     | text height               |
//   | 7 fourth size      | [2]     | extension gap             |
//   | 8 fifth size       | [4]     | text gap                  |
//
// A dimension between two points of equal x is vertical, else horizontal.
// A dimension the sketch marks as lying outside the points (the widths
// below the section and the circle's diameter) takes its line offset
// negated, so the line stands below (or left of) its points.
//
// Labels of steel groups are leaders (Draw_GangJin_BiaoZhu) from the
// group's point by (u·s, v·s), text height |w|·s, the group's kind as the
// label number and its value "%.0f" as the text, for the sketch's values
// (u, v, w).

#include <calcframe/base_sgt.h>

#include "tendoncalc_export.h"

namespace tendoncalc {

// The drawing settings of the steel modes, in drawing units: the caller
// keeps them across sketches (a sketch of ordinary bars lowers t0).
struct SketchSteelSettings {
    float c = 25.0f;   // distance of the steel groups from the faces
    float t0 = 25.0f;  // inset of the ordinary bars' rectangle (twice the inset)
    float c2 = 16.0f;  // bar size of a circular section's ring and dots
};

inline constexpr int kDimStyleValues = 8;

// Sets the eight values of the dimension style, in the table's order, onto
// the canvas's DimSize (the offsets as drawing lengths, stored over s).
TENDONCALC_EXPORT void SetDimStyle(CBase_SGT& canvas, const float (&style)[kDimStyleValues]);

}  // namespace tendoncalc

class TENDONCALC_EXPORT CJmCross {
public:
    // Zeroes nType through aSteel[2]; the steel modes' further values are
    // the caller's to set.
    CJmCross();
    CJmCross(const CJmCross&) = default;
    CJmCross& operator=(const CJmCross&) = default;

    // Draws the section with its base point at (x0, y0) (which stays set on
    // the canvas); mode 0 plain, 1 flanges swapped and the second steel
    // mode, any other value the second steel mode. Scales the record and
    // fills the flange widths of the simpler shapes. 0.
    int Draw_JieMian(CBase_SGT* canvas, float x0, float y0, int mode, tendoncalc::SketchSteelSettings& settings);
    // The same with default settings.
    int Draw_JieMian(CBase_SGT* canvas, float x0, float y0, int mode);

    int nType;            // 0 rectangle, 1 T (flange on top), 2 I, 3 no outline, 4 circle
    float fH;             // overall height
    float fB;             // web width
    float fBotFlangeH;    // flange on the bottom side (y = 0)
    float fBotFlangeB;
    float fTopFlangeH;    // flange on the top side (y = h)
    float fTopFlangeB;
    float fD;             // diameter of a circle
    float aSteel[9];      // steel group values; a group above 0.1 is drawn
};
