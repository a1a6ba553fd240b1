/*
 * Lets tests inspect a drawing by entity type instead of by its file bytes. EntitiesOf filters by
 * dynamic_cast and keeps the drawing order; the two text functions build on it and copy the
 * strings, so their results outlive the drawing.
 */
#pragma once
// Reading a drawing back in tests: entities of one type, their texts.

#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <ldjxkit/ldjx_draw.h>

namespace ldjx_test {

// The pointers still belong to the drawing: do not use them after it is reset or destroyed.
template <class T>
std::vector<const T*> EntitiesOf(const DXF& drawing) {
    std::vector<const T*> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (const auto* e = dynamic_cast<const T*>(drawing.GetEntity(i))) out.push_back(e);
    return out;
}

inline std::vector<std::string> TextsOf(const DXF& drawing) {
    std::vector<std::string> out;
    for (const ACAD_TEXT* t : EntitiesOf<ACAD_TEXT>(drawing)) out.push_back(t->text);
    return out;
}

inline std::vector<std::string> DimensionTextsOf(const DXF& drawing) {
    std::vector<std::string> out;
    for (const ACAD_DIMENSION* d : EntitiesOf<ACAD_DIMENSION>(drawing)) out.push_back(d->text);
    return out;
}

inline std::unique_ptr<CBase_SGT> NewRecordingCanvas() {
    std::unique_ptr<CBase_SGT> canvas;
    ResetCanvas(canvas);
    return canvas;
}

}  // namespace ldjx_test
