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

// The box of a text entity of the drawing (its style's font metric).
TextQuad TextEntityBox(const DXF& dxf, const ACAD_TEXT& text);
// The box of a text of that width and height at `at`, turned by `angle`
// degrees about it.
CALCFRAME_EXPORT TextQuad TextBoxAt(CFPoint at, float width, float height, float angle);
// Whether the boxes share area; boxes that only touch, or overlap by less
// than a hundredth of the smaller height, do not.
CALCFRAME_EXPORT bool TextBoxesOverlap(const TextQuad& a, const TextQuad& b);

struct TextOverlap {
    int first;   // entity indices of the drawing, first < second
    int second;
};
// Every pair of non-empty top-level text entities whose boxes overlap.
CALCFRAME_EXPORT std::vector<TextOverlap> OverlappingTexts(const DXF& dxf);

// Places the drawing's labels so that none sits on another: in drawing
// order, a label drawn again where the same text already stands is dropped;
// a label whose box overlaps one placed before it moves a line up or
// down (across its leader), then beside itself to the left or right, then
// two lines up or down, to the first free place; with none free it is
// dropped from the figure (its value stays in the document's tables). The
// number of labels moved or dropped.
CALCFRAME_EXPORT int SeparateLabels(DXF& dxf);

}  // namespace calcframe
