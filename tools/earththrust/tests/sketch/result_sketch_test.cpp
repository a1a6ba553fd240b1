// The result figure and the report diagrams.

#include <algorithm>
#include <cmath>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/rtf.h>
#include <gravitymodel/tuyali.h>

#include "core/et_test_support.h"
#include "earththrust/profile_diagram.h"

namespace {

// Draws result figures and report diagrams into memory and checks them by what they contain: the
// number of texts with an exact wording, line end points, drawing extents and document blocks. The
// figure tests take an example through the calculation first and then call CreateJt with index 1,
// since the figure reads the results of that run. The report test passes a computed backfill
// profile straight to the diagram, resultant and maximum helpers. Counting exact titles works as a
// count of diagrams because a profile without pressure gets neither.
int CountText(const DXF& d, const std::string& text) {
    int n = 0;
    for (int i = 0; i < d.GetEntityCount(); ++i) {
        const auto* t = dynamic_cast<const ACAD_TEXT*>(d.GetEntity(i));
        if (t && t->text == text) ++n;
    }
    return n;
}

// Only line end points and text positions are tested; an entity of another type passes unexamined.
bool AllFinite(const DXF& d) {
    for (int i = 0; i < d.GetEntityCount(); ++i) {
        if (const auto* l = dynamic_cast<const ACAD_LINE*>(d.GetEntity(i)))
            if (!std::isfinite(l->p1.x) || !std::isfinite(l->p1.y) || !std::isfinite(l->p2.x) ||
                !std::isfinite(l->p2.y))
                return false;
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(d.GetEntity(i)))
            if (!std::isfinite(t->pt.x) || !std::isfinite(t->pt.y)) return false;
    }
    return true;
}

TEST(EtSketchResult, OneRowPerLevelWithADiagramPerProfile) {
    CTuYaLiData d = ettest::DefaultExample();
    d.levelCount = 5;
    for (int k = 0; k < 5; ++k) {
        // The five levels get the depths 5, 6, 7, 8 and 9, so no two rows share a water level.
        d.levelDepth[static_cast<std::size_t>(k)] = 5.0 + k;
        d.levelName[static_cast<std::size_t>(k)] = "水位 " + std::to_string(k + 1);
    }
    ettest::WiredRun run(d);
    ASSERT_EQ(run.Go(), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(run.calc.CreateJt(1, canvas.get()), 1);
    EXPECT_EQ(CountText(*canvas, "填料土压力"), 5);
    EXPECT_EQ(CountText(*canvas, "均载土压力"), 5);
    EXPECT_EQ(CountText(*canvas, "分布荷载1土压力"), 5);
    EXPECT_EQ(CountText(*canvas, "集中荷载1土压力"), 5);
    EXPECT_TRUE(AllFinite(*canvas));

    // Rows lie 5000 apart: each row's top is 5000 below the bottom of the
    // row above.
    std::vector<float> titleY;
    for (int i = 0; i < canvas->GetEntityCount(); ++i)
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i)))
            if (t->text == "填料土压力") titleY.push_back(t->pt.y);
    ASSERT_EQ(titleY.size(), 5u);
    // Titles are compared in the order they were drawn, so this also requires the rows to be drawn
    // from top to bottom. The step must exceed 5000, as the height of a row comes on top of the
    // gap.
    for (std::size_t i = 1; i < titleY.size(); ++i) EXPECT_LT(titleY[i], titleY[i - 1] - 5000.0f);

    // The wall of each row: α 0, H 10 → heel at (0, −10000) in the first row.
    bool heel = false;
    // The match depends on direction: the line has to start at the wall top (0, 0) and end at the
    // heel. The same line drawn upwards would not count.
    for (int i = 0; i < canvas->GetEntityCount(); ++i)
        if (const auto* l = dynamic_cast<const ACAD_LINE*>(canvas->GetEntity(i)))
            heel = heel || (std::fabs(l->p1.x) < 0.01 && std::fabs(l->p1.y) < 0.01 && std::fabs(l->p2.x) < 0.01 &&
                            std::fabs(l->p2.y + 10000.0f) < 0.01);
    EXPECT_TRUE(heel);
}

TEST(EtSketchResult, ZeroProfilesGetNoDiagram) {
    CTuYaLiData d = ettest::DefaultExample();
    d.groundLoad = 0.0;
    d.FenBu(0, 0).q1 = d.FenBu(0, 0).q2 = 0.0;
    ettest::WiredRun run(d);
    ASSERT_EQ(run.Go(), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    run.calc.CreateJt(1, canvas.get());
    EXPECT_EQ(CountText(*canvas, "均载土压力"), 0);
    EXPECT_EQ(CountText(*canvas, "分布荷载1土压力"), 0);
    // The line load is untouched, so it still gets one diagram for each of the example's two water
    // levels.
    EXPECT_EQ(CountText(*canvas, "集中荷载1土压力"), 2);

    // Without any pressure: wall, layers and marks, no diagram, no inf/NaN.
    for (CStdTuCeng& l : run.data.backLayers.layers) l.GamaAbove = l.GamaBelow = 0.0;
    run.data.concentratedCount[0] = 0;
    ASSERT_EQ(run.Go(), 1);
    auto empty = CBase_SGT::NewMemDxf();
    run.calc.CreateJt(1, empty.get());
    EXPECT_EQ(CountText(*empty, "填料土压力"), 0);
    // Layer names do not depend on pressure: the name still appears once in each of the two rows.
    EXPECT_EQ(CountText(*empty, "回填块石"), 2);
    EXPECT_TRUE(AllFinite(*empty));
}

TEST(EtSketchResult, PassiveDiagramPointsAwayFromTheBackfill) {
    TYLProfile p(2);
    p[1].Depth = 4.0;
    // Each e holds the value just above and just below its key point, so the pressure jumps from 0
    // to 10 at the top and reaches 50 at depth 4.
    p[0].e = {0.0, 10.0};
    p[1].e = {50.0, 50.0};
    auto right = CBase_SGT::NewMemDxf();
    auto left = CBase_SGT::NewMemDxf();
    earththrust::DrawProfileDiagram(right.get(), p, 5.0, 0.4, 0.0, 0.0, 1000.0, 0, "");
    // The sign of the third argument chooses the side: 5.0 must reach beyond x = 4000 and −5.0
    // beyond x = −4000. The title is the only other difference between the two calls.
    earththrust::DrawProfileDiagram(left.get(), p, -5.0, 0.4, 0.0, 0.0, 1000.0, 0, "被动土压力");
    EXPECT_GT(right->GetFRect().x2, 4000.0f);
    EXPECT_LT(left->GetFRect().x1, -4000.0f);
    EXPECT_EQ(CountText(*left, "被动土压力"), 1);
}

TEST(EtSketchReport, DiagramGoesIntoTheDocumentFromMemory) {
    ettest::WiredRun run(ettest::DefaultExample());
    ASSERT_EQ(run.Go(), 1);
    CRTF writer;
    CTuYaLiToolRes::InsertProfileDiagram(&writer, run.result.backfill[1]);
    const std::size_t pictures = writer.GetDocument().blocks.size();
    EXPECT_GT(pictures, 0u);
    CRTF none;
    CTuYaLiToolRes::InsertProfileDiagram(&none, TYLProfile(3));  // no pressure: nothing
    EXPECT_EQ(none.GetDocument().blocks.size(), 0u);

    // Written after the profile's key-point table, the diagram sits beside
    // it, about as tall as the table's rows, and both fit the text width.
    const TYLProfile& profile = run.result.backfill[1];
    CRTF beside;
    gravitymodel::CMTTuYaLi table;
    table.KeyPts = profile;
    table.OutFenBuLiNew(&beside, 0.0, 0, 0, 0, 1);
    CTuYaLiToolRes::InsertProfileDiagram(&beside, profile);
    // The document is kept in a local variable because the references to its rows and cells below
    // must stay valid until the end of the test.
    const calcframe::doc::Document d = beside.GetDocument();
    ASSERT_EQ(d.blocks.size(), 1u);  // the table alone, no paragraph below it
    const auto& rows = std::get<calcframe::doc::Table>(d.blocks[0]).rows;
    // Key points give two rows each, less one for the whole table: 5 points make 9 rows.
    ASSERT_EQ(rows.size(), 2 * profile.size() - 1);
    const auto& side = rows[0].cells.back();
    ASSERT_FALSE(side.paragraphs.empty());
    ASSERT_FALSE(side.paragraphs[0].runs.empty());
    ASSERT_TRUE(side.paragraphs[0].runs[0].IsPicture());
    const calcframe::doc::Picture& diagram = *side.paragraphs[0].runs[0].picture;
    // Reckons 3.4 mm per row, held between 20 and 60 mm. 9 rows give 30.6 mm, and the picture may
    // differ from that by 15 %, about 4.6 mm; 5 rows would give 17 mm and are raised to 20.
    const double rowsMm = std::clamp(3.4 * static_cast<double>(rows.size()), 20.0, 60.0);
    EXPECT_NEAR(calcframe::doc::TwipsToMm(diagram.heightTwips), rowsMm, 0.15 * rowsMm);
    for (const auto& row : rows) {
        // The right edge is the row's indent plus its cell widths. It is summed row by row, since
        // one row may be wider than another.
        int right = row.leftTwips;
        for (const auto& cell : row.cells) right += cell.widthTwips;
        EXPECT_LE(right, calcframe::doc::kTextWidthTwips);
    }

    double E = 0.0, z = 0.0;
    CTuYaLiToolRes::GetResultant(TYLProfile{}, 10.0, E, z, 1);
    EXPECT_EQ(E, 0.0);
    CTuYaLiToolRes::GetResultant(run.result.backfill[1], 10.0, E, z, 0);
    EXPECT_NEAR(E, 242.832, 0.001);
    EXPECT_NEAR(CTuYaLiToolRes::MaxAbs(run.result.backfill[1], 0), 42.070356, 1e-6);
}

}  // namespace
