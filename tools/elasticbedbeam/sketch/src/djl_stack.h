#pragma once
// Figures of several parts: each part is drawn on a scratch canvas and put
// below the drawing so far, or kept and laid out in two columns.

#include <algorithm>
#include <memory>
#include <vector>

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

// Parts laid out in reading order in two columns, `gap` apart, the parts
// of a row top-aligned. A figure of four or five beam-long diagrams, stacked,
// is several times as high as wide and shows its text a few pixels high
// in a view wider than high; in two columns it fills the view.
class PartColumns {
public:
    explicit PartColumns(float gap) : gap_(gap) {}

    // Keeps a copy of the part.
    void Add(const CBase_SGT& part) {
        if (part.GetEntityCount() == 0) return;
        auto copy = NewPartCanvas();
        copy->InsertDxf(&part, 0.0f, 0.0f, 0.0f, 1.0f);
        parts_.push_back(std::move(copy));
    }

    void InsertInto(CBase_SGT& target) const {
        float leftEdge = 0.0f, rightStart = 0.0f;
        bool anyRight = false;
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            const CFRect r = parts_[k]->GetFRect();
            if (k % 2 == 0) {
                leftEdge = std::max(leftEdge, r.x2);
            } else {
                rightStart = anyRight ? std::min(rightStart, r.x1) : r.x1;
                anyRight = true;
            }
        }
        const float rightX = leftEdge + gap_ - rightStart;
        float rowTop = 0.0f;
        for (std::size_t k = 0; k < parts_.size(); k += 2) {
            float rowBottom = rowTop;
            for (std::size_t j = k; j < std::min(k + 2, parts_.size()); ++j) {
                const CFRect r = parts_[j]->GetFRect();
                const float y = rowTop - r.y2;
                target.InsertDxf(parts_[j].get(), j == k ? 0.0f : rightX, y, 0.0f, 1.0f);
                rowBottom = std::min(rowBottom, y + r.y1);
            }
            rowTop = rowBottom - gap_;
        }
    }

private:
    float gap_;
    std::vector<std::unique_ptr<CBase_SGT>> parts_;
};

}  // namespace elasticbedbeam
