#pragma once
// Figure text large enough to read where the figure is seen whole: every
// text, dimension texts included, at least a fortieth of the figure's
// height as a view shows it. A view is wider than high, so a figure wider
// than the view's proportion is fitted by its width and shows less high
// than the view: its height counts as the view would show it.

#include <vector>

#include "calcframe/dxf.h"

#include "calcframe_export.h"

namespace calcframe {

// The least text height as a share of the figure's height.
inline constexpr float kLeastTextShare = 1.0f / 40.0f;
// The preview's least height over its width at the tool windows' default
// sizes (some 670 by 570 pixels and wider): figures wider than this
// proportion are fitted by their width.
inline constexpr float kViewProportion = 0.6f;
// The ink of a Chinese character fills this share of the text height (the
// digits fill all of it): a text with Chinese needs that much more height.
inline constexpr float kHanInkShare = 0.85f;

// The least height a text of the drawing may have: a fortieth of the
// larger of its drawing's height and its width times the view's
// proportion, the drawing taken without its texts (whole when it has
// nothing else), so that raising and moving labels leaves it as it is.
CALCFRAME_EXPORT float LeastTextHeight(const DXF& dxf);

struct SmallText {
    int entity;    // a top-level text or dimension of the drawing
    float height;  // its text height
};
// Every top-level text and dimension text lower than `least`, or than
// `least` / kHanInkShare where it has Chinese characters.
CALCFRAME_EXPORT std::vector<SmallText> SmallTexts(const DXF& dxf, float least);

// Raises every text lower than the drawing's least height to a tenth over
// it (room for labels the separation sets beyond the figure's edge, which
// makes the view show the figure a little smaller): a text grows about the
// centre of its box, so that a label centred on what it marks stays
// centred; a dimension's text grows in its block. Run before
// SeparateLabels, which then places the grown labels apart and off the
// strokes. The number of texts it found under the least height.
CALCFRAME_EXPORT int RaiseSmallTexts(DXF& dxf);

// A figure made readable as the shell shows and writes it: small texts
// raised, then the labels separated. A figure too crowded for its labels at
// that height keeps the heights it drew, its labels separated: where the
// separation sends them beyond its drawing by more than half the drawing's
// larger side, or leaves more of them on each other or on strokes than at
// the drawn heights. The labels SeparateLabels moved or dropped.
CALCFRAME_EXPORT int MakeLabelsReadable(DXF& dxf);

}  // namespace calcframe
