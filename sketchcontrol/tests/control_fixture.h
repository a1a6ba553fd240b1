/*
 * Gives each test a control with a created window on a scripted user interface, plus helpers that
 * read back what was drawn. Tests draw through the control and then inspect a slot's drawing
 * directly.
 */
#pragma once
// A created control on the script backend, and readers of its drawings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <calcframe/dxf.h>
#include <sketchcontrol/sketch_control.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

namespace sketchtest {

inline int CountOf(const DXF& d, int type) {
    int n = 0;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (d.GetEntity(i)->GetType() == type) ++n;
    return n;
}

// The texts of the drawing's entities and of the blocks its dimensions show.
inline std::vector<std::string> TextsOf(const DXF& d) {
    std::vector<std::string> texts;
    for (int i = 0; i < d.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = d.GetEntity(i);
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(e)) texts.push_back(t->text);
        if (const auto* dim = dynamic_cast<const ACAD_DIMENSION*>(e)) {
            // A dimension's visible text lives in a block it refers to by name; a dimension whose
            // block is not found adds no text.
            if (const DXF_BLOCK* block = d.GetBlock(dim->block))
                for (const auto& b : block->entities)
                    if (const auto* t = dynamic_cast<const ACAD_TEXT*>(b.get())) texts.push_back(t->text);
        }
    }
    return texts;
}

// Member order matters: the backend is installed before the control is built and removed after it
// is destroyed. Pen requires a filled slot, since it dereferences without a check.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(control.Create(nullptr, {0, 0, 300, 200})); }
    CPenJT& Pen(int slot) { return *control.Drawing(slot); }

    ui::ScriptBackend backend{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{backend};
    CSketchControlCtrl control;
};

}  // namespace sketchtest
