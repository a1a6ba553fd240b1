// Elevation and water-level marks on a canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "piermodel/model_functions.h"

namespace level_marks_test {

// Draws elevation and water-level marks onto an in-memory canvas and checks their lines, text and
// the restored drawing state. Entities sorts what was drawn into lines and texts by dynamic type,
// keeping the drawing order. Drawn holds plain pointers to the canvas's entities, so the canvas
// must outlive it.
struct Drawn {
    std::vector<const ACAD_LINE*> lines;
    std::vector<const ACAD_TEXT*> texts;
};
Drawn Entities(const CBase_SGT& canvas) {
    Drawn d;
    for (int i = 0; i < canvas.GetEntityCount(); ++i) {
        if (auto* l = dynamic_cast<const ACAD_LINE*>(canvas.GetEntity(i))) d.lines.push_back(l);
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i))) d.texts.push_back(t);
    }
    return d;
}

TEST(PmFunctions, ElevationMark) {
    const std::string zero = std::string(pier::kZeroLevelLabel) + "0.00";
    const struct {
        float elevation;
        // The second case is a tiny negative that two decimals would print as "-0.00"; it must
        // take the zero label instead.
        std::string text;
    } cases[] = {{0.0f, zero}, {-0.00005f, zero}, {3.456f, "3.46m"}, {-2.0f, "-2.00m"}};
    for (const auto& c : cases) {
        auto canvas = CBase_SGT::NewMemDxf();
        canvas->SetCurStyle("STANDARD");
        // The suffix is empty for the zero cases, because the expected label there ends at "0.00".
        ASSERT_EQ(pier::Draw_BiaoGao(canvas.get(), 10, 20, c.elevation, 1.0f, c.text == zero ? "" : "m"), 1);
        const Drawn d = Entities(*canvas);
        ASSERT_EQ(d.lines.size(), 3u);
        ASSERT_EQ(d.texts.size(), 1u);
        EXPECT_EQ(d.texts[0]->text, c.text);
        const float s = 2.0f * canvas->m_fSymbolScale;
        // The first line rises from the mark's point (10, 20) to an end s to the left and
        // sqrt(2.3) times s above.
        EXPECT_NEAR(d.lines[0]->p2.y - 20, std::sqrt(2.3) * s, 1e-4);
        EXPECT_NEAR(d.lines[0]->p2.x, 10 - s, 1e-5);
        EXPECT_EQ(d.texts[0]->style, "HZ");
        EXPECT_EQ(canvas->GetCurStyle(), "STANDARD");  // state restored
    }
    EXPECT_EQ(pier::Draw_BiaoGao(nullptr, 0, 0, 1, 1, ""), 0);
}

TEST(PmFunctions, WaterLevelMark) {
    auto canvas = CBase_SGT::NewMemDxf();
    const int colour = canvas->GetCurColor();
    EXPECT_EQ(pier::Draw_ShuiWei(canvas.get(), 0, 5, 4.5f, 1.0f, ""), 1);
    const Drawn d = Entities(*canvas);
    EXPECT_EQ(d.lines.size(), 6u);
    ASSERT_EQ(d.texts.size(), 1u);
    // With an empty suffix the level is the bare number at two decimals.
    EXPECT_EQ(d.texts[0]->text, "4.50");
    EXPECT_EQ(canvas->GetCurColor(), colour);  // state restored
    EXPECT_EQ(pier::Draw_ShuiWei(nullptr, 0, 5, 4.5f, 1.0f, ""), 0);
}

}  // namespace level_marks_test
