#pragma once
// Pieces of a composite caisson drawing: each is drawn on a scratch canvas
// at its origin (its titles sit below what it drew there), placed on the
// target at a point and measured there; the scratch canvas is cleared
// after each piece.

#include <functional>
#include <memory>

#include <calcframe/base_sgt.h>

namespace caissonrebar {

struct PieceSize {
    float width;
    float height;
};

class DrawingPieces {
public:
    DrawingPieces(CBase_SGT* target, std::unique_ptr<CBase_SGT> scratch)
        : target_(target), scratch_(std::move(scratch)) {}

    PieceSize Place(float x, float y, const std::function<void(CBase_SGT*)>& draw) {
        draw(scratch_.get());
        target_->InsertDxf(scratch_.get(), x, y);
        const CFRect r = scratch_->GetFRect();
        scratch_->ClearAllEntity();
        return {r.x2 - r.x1, r.y2 - r.y1};
    }

private:
    CBase_SGT* target_;
    std::unique_ptr<CBase_SGT> scratch_;
};

// A scratch canvas for the pieces of `canvas`: its settings, and the
// Chinese text style "HZ" current; null when none can be made.
inline std::unique_ptr<CBase_SGT> ScratchCanvasFor(const CBase_SGT& canvas) {
    auto scratch = CBase_SGT::NewMemDxf();
    if (!scratch) return nullptr;
    scratch->Set_ENV(canvas);
    scratch->Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    scratch->SetCurStyle("HZ");
    return scratch;
}

}  // namespace caissonrebar
