#pragma once
// Labels that sit on each other: the box of a text entity (insertion point,
// height, width factor, rotation and the shape fonts' advances, from the
// base line to the text height) and whether two such boxes overlap. The
// figures place their labels with it, and the drawing checks count the
// overlapping pairs of a file.

#include <vector>

#include "calcframe/dxf.h"
#include "calcframe/dxf_entities.h"

#include "calcframe_export.h"

namespace calcframe {

struct TextQuad {
    CFPoint corner[4];  // counter-clockwise from the insertion point
};

// A text entity with something to read: not blank, of a positive height.
CALCFRAME_EXPORT bool IsLabel(const ACAD_ENTITY& e);
// The box of a text entity of the drawing (its style's font metric).
CALCFRAME_EXPORT TextQuad TextEntityBox(const DXF& dxf, const ACAD_TEXT& text);
// The box of a text of that width and height at `at`, turned by `angle`
// degrees about it.
CALCFRAME_EXPORT TextQuad TextBoxAt(CFPoint at, float width, float height, float angle);
// Whether the boxes share area; boxes that only touch, or overlap by less
// than a hundredth of the smaller height, do not.
CALCFRAME_EXPORT bool TextBoxesOverlap(const TextQuad& a, const TextQuad& b);
// Whether the boxes share area or come nearer each other than a fifth of
// the smaller height: labels that close read as one text (two values end
// to end, a value on the digits of the next line).
CALCFRAME_EXPORT bool TextBoxesCrowd(const TextQuad& a, const TextQuad& b);

struct TextOverlap {
    int first;   // entity indices of the drawing, first < second
    int second;
};
// Every pair of non-empty top-level text entities whose boxes crowd each
// other (overlap or come nearer than a fifth of the smaller height).
CALCFRAME_EXPORT std::vector<TextOverlap> OverlappingTexts(const DXF& dxf);

// A straight piece of a stroke of the drawing.
struct StrokeSegment {
    CFPoint a, b;
    int entity;  // index of the line, polyline, circle, arc or solid it belongs to
};
// The straight pieces of the drawing's top-level strokes: lines, polyline
// edges (arcs of bulged edges and circles and arcs in pieces of at most 10°)
// and solid outlines. Hatches, fills and texts are no strokes.
CALCFRAME_EXPORT std::vector<StrokeSegment> FigureStrokes(const DXF& dxf);
// Whether the segment runs through the box drawn in by a fifth of the box's
// height on every side: a curve or symbol drawn across the text, not a
// leader that ends at it or a rule along its foot.
CALCFRAME_EXPORT bool StrokeCutsText(const TextQuad& box, const StrokeSegment& segment);

// A filled area of the drawing (a coloured band, a soil bar): the outline
// of a solid, or the loops of a solid hatch (even-odd).
struct FigureFill {
    std::vector<std::vector<CFPoint>> rings;
    int entity;
};
// The drawing's top-level solids and solid hatches.
CALCFRAME_EXPORT std::vector<FigureFill> FigureFills(const DXF& dxf);
// Whether the fill lies on the box drawn in by a fifth of its height: an
// edge of it runs through, or the box's middle lies inside it.
CALCFRAME_EXPORT bool FillCoversText(const TextQuad& box, const FigureFill& fill);

struct TextOnStroke {
    int text;    // entity index of the text
    int stroke;  // entity index of the stroke that cuts it
};
// Every non-empty top-level text that a stroke of the drawing cuts or a
// fill covers, once per text and stroke or fill.
CALCFRAME_EXPORT std::vector<TextOnStroke> TextsOnStrokes(const DXF& dxf);

// Places the drawing's labels so that none sits on or against another (the
// boxes crowd): in drawing order, a label drawn again where the same text
// was drawn before is dropped; a label that crowds one placed before it
// moves a line up or down (across its leader), then beside itself to the
// left or right, then two lines up or down, then to the nearest of the
// places up to five lines away and two widths aside, to the first free place.
// A label that a stroke of the figure cuts (a curve, a support symbol) or
// a fill covers (a coloured band) takes the first free place that no
// stroke cuts nor fill covers and where no later label was drawn, trying
// a line or two away and half its width aside
// before beside itself, then the nearest of the same wider places; with
// none, the first place free of labels. A label with no free place near
// goes on past the labels placed above it: no value leaves the figure. A
// caption's rules (the lines drawn right after it, as wide as it, under its
// base line) move and go with it. The number of labels moved or dropped.
CALCFRAME_EXPORT int SeparateLabels(DXF& dxf);

}  // namespace calcframe
