// Drawings of the plane beams, as the entities they leave on a canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/fem_symbols.h"
#include "support/dense_assembler.h"
#include "symbols/entity_log.h"

namespace {

using namespace femtest;

// Plain substring search, so an entry may be just the beginning of a logged entity, and a "LINE
// ..." entry is also found inside "PLINE ...".
bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

// GoogleTest builds a new fixture for each test, so every test starts with an unloaded, unsolved
// beam and an empty in-memory canvas. Checks read the canvas back as text through EntityLog, where
// model lengths appear times 1000: the member's level y = 2 is logged as 2000.0.
class FemBeamDrawingTest : public ::testing::Test {
protected:
    // A horizontal member from (0, 2) to (4, 2), number 5.
    void SetUp() override {
        model_.AddNode(0, 2);
        model_.AddNode(4, 2);
        auto beam = std::make_unique<CEleBeamV2D>();
        beam->m_fModulus = 1e4;
        beam->m_fArea = 1.0;
        beam->m_fInertia = 1.0;
        // The model takes over the element here and beam_ only borrows it. Nodes are numbered from
        // 1 in the order they were added.
        beam_ = &model_.Add(std::move(beam), {1, 2});
        beam_->m_nNum = 5;
        // The indices are positions in the model's list {0, 1, 5}, not the listed values: node 1
        // is clamped, while node 2 keeps its rotation free.
        model_.Fix(1, {0, 1, 2});
        model_.Fix(2, {0, 1});
    }
    DenseAssembler model_{{0, 1, 5}};
    CEleBeamV2D* beam_ = nullptr;
    std::unique_ptr<CBase_SGT> sgt_ = CBase_SGT::NewMemDxf();
};

TEST_F(FemBeamDrawingTest, SketchWritesTheNumberAndMarksReleasedEnds) {
    beam_->m_nRelease[1] = 1;
    float param[3] = {0.2f, 0.0f, 0.0f};
    EXPECT_EQ(beam_->DrawDXF(0, sgt_.get(), param), 1);
    const std::string log = EntityLog(*sgt_);
    EXPECT_TRUE(Has(log, "PLINE 0.0,2000.0")) << log;
    // param[0] is the text height for this kind: 0.2 * 1000 = 200.
    EXPECT_TRUE(Has(log, "TEXT \"(5)\" h200.0")) << log;
    // The circle lies inside the member and touches node 2.
    EXPECT_TRUE(Has(log, "CIRCLE 3925.0,2000.0 r75.0 c1")) << log;
    // A second canvas is needed because sgt_ already holds the number's TEXT. At height 0.001 the
    // number is left out.
    auto quiet = CBase_SGT::NewMemDxf();
    param[0] = 0.001f;
    beam_->DrawDXF(0, quiet.get(), param);
    EXPECT_FALSE(Has(EntityLog(*quiet), "TEXT"));
}

TEST_F(FemBeamDrawingTest, PointLoadArrowStandsOnTheMember) {
    auto& load = AddLoad<CBeamV2D_JiZhongLoad>(*beam_);
    load.m_fP = 10.0;
    load.m_fPos = 1.0;
    float param[3] = {0.08f, 0.1f, 0.3f};
    EXPECT_EQ(beam_->DrawDXF(1, sgt_.get(), param), 1);
    const std::string log = EntityLog(*sgt_);
    // Arrow length is force times param[0]: 10 * 0.08 = 0.8, so it runs from 2000 up to 2800.
    // param[1] = 0.1 gives the text height of 100.
    EXPECT_TRUE(Has(log, "LINE 1000.0,2000.0 1000.0,2800.0")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"10.00\" h100.0")) << log;
    // Only the transverse component draws: N and M are 0.
    auto direct = CBase_SGT::NewMemDxf();
    DrawOne2DJiZhongLi(direct.get(), 1.0f, 2.0f, 0, 10.0f, 0.8f, 0.1f, std::numbers::pi_v<float> / 2);
    EXPECT_EQ(log, EntityLog(*direct));
}

TEST_F(FemBeamDrawingTest, UnlistedKindsDrawNothing) {
    AddLoad<CBeamV2D_JiZhongLoad>(*beam_).m_fP = 1.0;
    // Solved first, so that the empty log below cannot be put down to missing results.
    ASSERT_EQ(model_.Solve(), 1);
    float param[3] = {1.0f, 0.1f, 0.2f};
    for (int kind : {3, 6, 9, 12}) EXPECT_EQ(beam_->DrawDXF(kind, sgt_.get(), param), 1) << kind;
    EXPECT_EQ(EntityLog(*sgt_), "");
    // Kind 0 draws on the in-memory canvas, so the 0 returned here comes from the canvas type.
    CDXF_3D notACanvas;
    EXPECT_EQ(beam_->DrawDXF(0, &notACanvas, param), 0);
}

TEST_F(FemBeamDrawingTest, MomentDiagramIsDrawnWithSignMinusOne) {
    auto& load = AddLoad<CBeamV2D_FenBuLoad>(*beam_);
    load.m_fQ1 = load.m_fQ2 = -5.0;
    load.m_fLength = 4.0;
    ASSERT_EQ(model_.Solve(), 1);
    float param[3] = {0.05f, 0.1f, 0.0f};
    ASSERT_EQ(beam_->DrawDXF(7, sgt_.get(), param), 1);
    std::vector<float> stations, before, after;
    ASSERT_EQ(beam_->GetCurveNeiLi(7, 10, stations, before, after), 1);
    double x[2] = {0, 4}, y[2] = {2, 2};
    auto expected = CBase_SGT::NewMemDxf();
    // The same stations and values go straight to the drawing routine, so the comparison pins the
    // sign, the scale 0.05 and the text height 0.1, not the values themselves.
    DrawOne2DNeiLi(x, y, 0.05f, expected.get(), stations, before, after, -1.0f, 0.1f);
    EXPECT_EQ(EntityLog(*sgt_), EntityLog(*expected));
    // Shear keeps the sign +1.
    auto shear = CBase_SGT::NewMemDxf(), shearExpected = CBase_SGT::NewMemDxf();
    beam_->DrawDXF(5, shear.get(), param);
    // Emptied so that no moment values can mix with the shear curve.
    stations.clear(), before.clear(), after.clear();
    beam_->GetCurveNeiLi(5, 10, stations, before, after);
    DrawOne2DNeiLi(x, y, 0.05f, shearExpected.get(), stations, before, after, 1.0f, 0.1f);
    EXPECT_EQ(EntityLog(*shear), EntityLog(*shearExpected));
}

TEST_F(FemBeamDrawingTest, DeformedShapeFollowsElevenStations) {
    auto& load = AddLoad<CBeamV2D_FenBuLoad>(*beam_);
    load.m_fQ1 = load.m_fQ2 = -5.0;
    load.m_fLength = 4.0;
    ASSERT_EQ(model_.Solve(), 1);
    float param[3] = {100.0f, 0.1f, 0.0f};
    ASSERT_EQ(beam_->DrawDXF(4, sgt_.get(), param), 1);
    const std::string log = EntityLog(*sgt_);
    int lines = 0, texts = 0;
    // Stepping at by one moves past the current hit. Eleven stations joined in sequence give ten
    // segments.
    for (std::size_t at = 0; (at = log.find("LINE ", at)) != std::string::npos; ++at) ++lines;
    for (std::size_t at = 0; (at = log.find("TEXT ", at)) != std::string::npos; ++at) ++texts;
    EXPECT_EQ(lines, 10);
    EXPECT_EQ(texts, 3);
    double d[2];
    ASSERT_EQ(beam_->GetMidWeiYi(d, 2.0), 1);
    char text[64];
    // The label carries the true displacement times 1000, without the drawing scale of 100.
    // Bending alone gives 5 * 4^4 / (192 * 1e4) = 0.00067 at midspan, so about 0.67 in size.
    std::snprintf(text, sizeof text, "TEXT \"%.2f,%.2f\"", d[0] * 1000, d[1] * 1000);
    EXPECT_TRUE(Has(log, text)) << log;
}

TEST(FemBeamDrawingGrillageTest, DeflectionIsClosedAtTheNodesAndLoadsDrawTheirArcs) {
    DenseAssembler model({2, 3, 4});
    model.AddNode(0, 0);
    model.AddNode(3, 0);
    auto member = std::make_unique<CEleBeamH2D>();
    member->m_fModulus = 1e4, member->m_fShearModulus = 4e3, member->m_fInertia = 1, member->m_fTorsion = 1;
    auto& beam = model.Add(std::move(member), {1, 2});
    auto& load = AddLoad<CBeamH2D_JiZhongLoad>(beam);
    load.m_fP = -4.0, load.m_fT = 2.0, load.m_fM = 3.0, load.m_fPos = 1.5;
    model.Fix(1, {0, 1, 2});
    // Only the deflection is held at node 2; both of its rotations stay free.
    model.Fix(2, {0});
    ASSERT_EQ(model.Solve(), 1);
    auto sgt = CBase_SGT::NewMemDxf();
    float loads[3] = {0.1f, 0.05f, 0.2f};
    ASSERT_EQ(beam.DrawDXF(1, sgt.get(), loads), 1);
    std::string log = EntityLog(*sgt);
    // The negative force points the arrow down: -4 * 0.1 = -0.4, logged as -400 at the load's
    // place 1.5.
    EXPECT_TRUE(Has(log, "LINE 1500.0,0.0 1500.0,-400.0")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"2.00\"")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"3.00\"")) << log;
    auto shape = CBase_SGT::NewMemDxf();
    // A text height of 0 suppresses the labels, which the last check relies on.
    float param[3] = {10.0f, 0.0f, 0.0f};
    ASSERT_EQ(beam.DrawDXF(4, shape.get(), param), 1);
    log = EntityLog(*shape);
    // The closing line at node 1 has no length (fixed), at node 2 neither.
    EXPECT_TRUE(Has(log, "LINE 0.0,0.0 0.0,0.0")) << log;
    EXPECT_FALSE(Has(log, "TEXT"));
}

}  // namespace
