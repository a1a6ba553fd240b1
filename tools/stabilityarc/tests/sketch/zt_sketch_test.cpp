// The input sketch: what is drawn in either mode, the slip-surface target,
// fill regions, loads left of the ground line and the labels.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/text_file.h>

#include "zt_test_support.h"

namespace zt_sketch_test {

struct Sketch {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CBase_SGT canvas;
    Sketch() {
        zttest::Phi0Slope(data, domain, 1.0);
        canvas.New_MemDxf();
    }
    std::vector<const ACAD_TEXT*> Texts() const {
        std::vector<const ACAD_TEXT*> texts;
        for (int i = 0; i < canvas.GetEntityCount(); ++i)
            if (const auto* t = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i))) texts.push_back(t);
        return texts;
    }
    const ACAD_TEXT* Text(const std::string& text) const {
        for (const ACAD_TEXT* t : Texts())
            if (t->text == text) return t;
        return nullptr;
    }
};

TEST(ZtSketchInput, AxesAndGroundLineStandAloneOnly) {
    Sketch standAlone;
    EXPECT_EQ(standAlone.data.DrawInput(&standAlone.canvas, 0, 0, 0, 1000), 1);
    EXPECT_NE(standAlone.Text("X"), nullptr);
    EXPECT_NE(standAlone.Text("Y"), nullptr);
    // The unnamed excavation line is drawn under its kind's name and keeps none.
    EXPECT_NE(standAlone.Text("开挖线"), nullptr);
    EXPECT_EQ(standAlone.data.m_KaiWaXian.GeoName, "");

    Sketch host;
    host.data.m_bStandAlone = 0;
    host.data.m_DiMianXianFan.X0 = 123.0;  // the host's copy stays as it is
    host.data.m_HuaDongMian[0].nMuBiao = 0;
    host.data.DrawInput(&host.canvas, 0, 0, 0, 1000);
    EXPECT_EQ(host.Text("X"), nullptr);
    EXPECT_EQ(host.Text("Y"), nullptr);
    EXPECT_DOUBLE_EQ(host.data.m_DiMianXianFan.X0, 123.0);
    // The water level mark is drawn in both modes (its level text).
    EXPECT_GT(host.canvas.GetEntityCount(), 0);
}

TEST(ZtSketchInput, TargetOfTheRoute) {
    // A search without a range draws no target.
    Sketch none;
    none.data.m_HuaDongMian[0].nMuBiao = 0;
    none.data.DrawInput(&none.canvas, 0, 0, 0, 1000);
    for (int i = 0; i < none.canvas.GetEntityCount(); ++i)
        EXPECT_NE(none.canvas.GetEntity(i)->GetLType(), "ZTWDDASHED");
    EXPECT_EQ(none.Text("(5.000,20.000)"), nullptr);

    Sketch range;
    CZTWDHuaDongMian& t = range.data.m_HuaDongMian[0];
    t.nMuBiao = 0;
    t.bFanWei = 1;
    t.dX1 = 0.0;
    t.dY1 = 0.0;
    t.dX2 = 10.0;
    t.dY2 = 5.0;
    range.data.DrawInput(&range.canvas, 0, 0, 0, 1000);
    float x1 = 1e30f, y1 = 1e30f, x2 = -1e30f, y2 = -1e30f;
    int dashed = 0;
    for (int i = 0; i < range.canvas.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = range.canvas.GetEntity(i);
        if (e->GetLType() != "ZTWDDASHED") continue;
        ++dashed;
        x1 = std::min(x1, e->m_min.x), y1 = std::min(y1, e->m_min.y);
        x2 = std::max(x2, e->m_max.x), y2 = std::max(y2, e->m_max.y);
    }
    ASSERT_GT(dashed, 0);
    EXPECT_NEAR(x1, 0.0f, 1e-2);
    EXPECT_NEAR(y1, 0.0f, 1e-2);
    EXPECT_NEAR(x2, 10000.0f, 1e-2);
    EXPECT_NEAR(y2, 5000.0f, 1e-2);

    // The given circle: its centre and radius written beside it.
    Sketch given;
    given.data.DrawInput(&given.canvas, 0, 0, 0, 1000);
    EXPECT_NE(given.Text("(5.000,20.000)"), nullptr);
    EXPECT_NE(given.Text("22.000"), nullptr);
    EXPECT_EQ(given.data.m_HuaMian[0].m_Pts.GetSize(), 2);
}

TEST(ZtSketchInput, FillRegionLinesAndLabel) {
    Sketch sketch;
    gravitymodel::CSoilLayerDomain& domain = sketch.domain;
    domain.Layers[0].NodeNos = {1, 2, 3};  // a triangle
    domain.Layers[0].SetName("块石");
    sketch.data.DrawInputBody(&sketch.canvas, 0, 0, 0, 1000);
    const ACAD_TEXT* label = sketch.Text("1.块石");
    ASSERT_NE(label, nullptr);
    const double cy = 1000 * (10.0 + 9.99 + 9.99) / 3;
    EXPECT_NEAR(label->pt.y, cy - 400.0, 1.0);
    const float width = sketch.canvas.GetTextWidth("1.块石", 800.0f, 0.75f, sketch.canvas.GetCurStyle().c_str());
    EXPECT_NEAR(label->pt.x + width / 2, 1000 * (30.04 + 30.06 + 31.94) / 3, 1.0);
    int sides = 0;
    for (int i = 0; i < sketch.canvas.GetEntityCount(); ++i) {
        const auto* line = dynamic_cast<const ACAD_LINE*>(sketch.canvas.GetEntity(i));
        if (line != nullptr && std::fabs(line->p1.x - 30040.0f) < 0.5f && std::fabs(line->p1.y - 10000.0f) < 0.5f &&
            std::fabs(line->p2.x - 30060.0f) < 0.5f)
            ++sides;
    }
    EXPECT_EQ(sides, 1);
    // "原始地面线" never left of the drawing's right edge before it.
    const ACAD_TEXT* original = sketch.Text("原始地面线");
    ASSERT_NE(original, nullptr);
    EXPECT_GE(original->pt.x, 1000 * 40.0f - 1.0f);
}

TEST(ZtSketchInput, LoadLeftOfTheGroundLine) {
    Sketch sketch;
    sketch.data.m_DiMianXian.X0 = 0.0;
    sketch.data.m_DiMianXian.Y0 = 2.0;
    gravitymodel::CMTLoadFenBuShuXiang load;
    load.StartX = -3.0;
    load.Length = 2.0;  // wholly left of the first point
    load.q1 = load.q2 = 20.0;
    sketch.data.DrawFenBuLoad(&sketch.canvas, load, 0, 0, 1000);
    // The arrows' shafts stand on the level at the first point's elevation,
    // between the load's ends.
    float lowest = 1e30f, left = 1e30f, right = -1e30f;
    for (int i = 0; i < sketch.canvas.GetEntityCount(); ++i) {
        const auto* line = dynamic_cast<const ACAD_LINE*>(sketch.canvas.GetEntity(i));
        if (line == nullptr) continue;
        lowest = std::min({lowest, line->p1.y, line->p2.y});
        left = std::min({left, line->p1.x, line->p2.x});
        right = std::max({right, line->p1.x, line->p2.x});
    }
    EXPECT_NEAR(lowest, 2000.0f, 1.0f);
    EXPECT_NEAR(left, -3000.0f, 1.0f);
    EXPECT_NEAR(right, -1000.0f, 1.0f);
}

// The sketch of the example with its given circle and a search range, as a
// drawing file for review (ezdxf audit by hand: ezdxf_check.py).
TEST(ZtSketchInput, ReviewDrawing) {
    Sketch sketch;
    sketch.data.AddDefaultNodes();
    sketch.data.DrawInput(&sketch.canvas, 0, 0, 0, 1000);
    CZTWDHuaDongMian& t = sketch.data.m_HuaDongMian[0];
    t.nMuBiao = 0;
    t.bFanWei = 1;
    t.dX1 = 2.0;
    t.dY1 = 16.0;
    t.dX2 = 8.0;
    t.dY2 = 24.0;
    sketch.data.DrawInput(&sketch.canvas, 0, 0, 0, 1000);
    sketch.canvas.Write_Tables();
    const std::string bytes = sketch.canvas.WriteDxfBytes();
    ASSERT_FALSE(bytes.empty());
    auto file = calcframe::TextFile::Open(std::string(SCREENSHOT_DIR) + "/ztwd_input_sketch.dxf", "wt");
    if (file) {
        file->WriteBytes(bytes);
        EXPECT_TRUE(file->Close());
    }
}

}  // namespace zt_sketch_test
