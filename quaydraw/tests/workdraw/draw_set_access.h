#pragma once
// Reaches the record forms of the drawing settings.

#include <calcframe/text_file.h>

#include "quaydraw/draw_set.h"

namespace quaydraw {

struct DrawSetTestAccess {
    static int Save(const CMTDrawSet& set, calcframe::TextFile* f) { return set.SaveData(f); }
    static int Load(CMTDrawSet& set, calcframe::TextFile* f) { return set.LoadData(f); }
};

}  // namespace quaydraw
