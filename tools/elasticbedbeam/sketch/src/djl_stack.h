#pragma once
// Figures of several parts: each part is drawn on a scratch canvas and put
// below the drawing so far.

#include <memory>

#include <calcframe/base_sgt.h>

namespace elasticbedbeam {

// The scratch canvas of one part: an in-memory drawing with the text
// style "HZ" selected.
inline std::unique_ptr<CBase_SGT> NewPartCanvas() { return CBase_SGT::NewMemDxf(); }

// Inserts the part at x 0: at (0, 0) into an empty target, else with its
// top edge `gap` below the target's bottom edge.
inline void StackPart(CBase_SGT& target, const CBase_SGT& part, float gap) {
    if (part.GetEntityCount() == 0) return;
    float y = 0.0f;
    if (target.GetEntityCount() > 0) y = target.GetFRect().y1 - gap - part.GetFRect().y2;
    target.InsertDxf(&part, 0.0f, y, 0.0f, 1.0f);
}

}  // namespace elasticbedbeam
