#pragma once
// The pen of the tools' section drawings: a fresh sketch pen at scale 25
// (sizes in millimetres), drawn into by the caller, then inserted into the
// canvas at the given scale and let go.

#include <functional>

#include <calcframe/base_sgt.h>
#include <drawpens/pen_sgt.h>

namespace prestresskit {

inline constexpr float kSectionPenScale = 25.0f;
// The line kind (and layer) of the outlines.
inline constexpr int kOutlineKind = 6;

void DrawWithPen(CBase_SGT& canvas, const std::function<void(CPenSGT&)>& draw, float insertScale = 1.0f);

// An aligned dimension of kind 2, text above the line ("TC"), the line
// through (px, py).
void SizeLine(CPenSGT& pen, float x1, float y1, float x2, float y2, float px, float py, const char* text);

}  // namespace prestresskit
