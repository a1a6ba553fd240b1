#pragma once
// The pen's current line width given in drawing units: the pen keeps widths
// in paper units, which its current scale multiplies.

#include <drawpens/pen_sgt.h>

namespace sectiondesign {

inline void SetWidthInUnits(CPenSGT* pen, float units) {
    const float base = pen->GetBaseBiLi() != 0 ? pen->GetBaseBiLi() : 1.0f;
    pen->SetCurBiKuan(pen->BiLiScale != 0 ? units * base / pen->BiLiScale : 0.0f);
}

}  // namespace sectiondesign
