// Contour fields of the horizontal driver and a member diagram on a canvas.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/messages.h>

#include <cmath>
#include <string>

#include "drive2d/h2d_models.h"
#include "elemsolver/fem_node.h"

namespace contour_test {

namespace {

using namespace drivetest;

// A 2 x 2 grid slab held on its edges under a uniform load, with a beam
// from its corner (2, 2) out to (3, 3).
struct LoadedSlab {
    ModelBuilder b;
    CFemEasyH2D driver;
    // Fill and Solve run here, so each test starts from a solved model. EXPECT does not stop the
    // constructor: a failed solve is reported, yet the test body still runs on that driver.
    LoadedSlab() {
        int first = 0;
        const int d = b.Rect(0, 0, 2, 2, 0.25, &first);
        for (int k = 0; k < 4; ++k) b.Support(first + k, 2, 0, 0);
        b.Beam(b.Line(3, b.Point(3, 3), 0.5), 3e7, 0.01, 1.2e7, 0.02);
        b.AreaLoad(b.Slab(d, 3e7, 0.3, 0.2), 0, -10);
        EXPECT_EQ(Fill(driver, b.model), 1);
        EXPECT_TRUE(Solve(driver));
    }
};

// The strings keep the canvas's entity order, so an index into the result tells which text was
// drawn first.
std::vector<std::string> Texts(CBase_SGT& canvas) {
    std::vector<std::string> texts;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (const auto* text = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i))) texts.push_back(text->text);
    return texts;
}

TEST(ContourH2D, FillChangTakesNodeValuesAndPlates) {
    LoadedSlab s;
    CChang field;
    EXPECT_EQ(s.driver.FillChang(&field, 8, 1), 0);  // not a contour kind
    EXPECT_EQ(s.driver.FillChang(&field, 4, 0), 0);  // cases count from 1
    EXPECT_EQ(s.driver.FillChang(&field, 4, 2), 0);
    EXPECT_TRUE(field.m_aNode.empty());
    ASSERT_EQ(s.driver.FillChang(&field, 4, 1), 1);
    ASSERT_EQ(field.m_aNode.size(), s.driver.m_nodes.size());
    std::size_t plates = 0;
    for (const auto& e : s.driver.m_elements) plates += e->m_nType == 60;
    EXPECT_EQ(field.m_aTri.size(), plates);
    // The beam is sqrt(2) = 1.414 long, and at the step of 0.5 two elements are expected of it,
    // not three.
    EXPECT_EQ(plates + 2, s.driver.m_elements.size());  // and the two beams
    for (std::size_t k = 0; k < field.m_aNode.size(); ++k) {
        const CFemNode& node = *s.driver.m_nodes[k];
        // The slab ends at x = 2, so a node beyond it belongs to the beam alone and shows 0 even
        // though it deflects. The small tolerance keeps the corner node (2, 2), which both share,
        // on the slab's side.
        const bool beamOnly = node.m_x > 2.0 + 1e-9;
        EXPECT_FLOAT_EQ(field.m_aNode[k].Value(1), beamOnly ? 0.0f : static_cast<float>(std::fabs(node.m_fDisp[0])));
    }
    CChang moments;
    ASSERT_EQ(s.driver.FillChang(&moments, 7, 1), 1);
    float low = 0, high = 0;
    moments.GetMinMaxZ(low, high);
    EXPECT_GT(std::fabs(low) + std::fabs(high), 0.0f);
}

TEST(ContourH2D, DrawingsKeepAGivenFieldAndWriteTheExtremes) {
    LoadedSlab s;
    auto canvas = CBase_SGT::NewMemDxf();
    CChang field;
    EXPECT_EQ(s.driver.Draw_YunTu(4, canvas.get(), &field, 1), 1);
    // The field belongs to the caller, so the driver must let go of its pointer once the drawing
    // is done.
    EXPECT_EQ(s.driver.m_pChang, nullptr);
    EXPECT_FALSE(field.m_aNode.empty());  // still the caller's, filled
    const std::vector<std::string> texts = Texts(*canvas);
    ASSERT_EQ(texts.size(), 2u);
    double largest = 0;
    for (const auto& n : s.driver.m_nodes) largest = std::max(largest, std::fabs(n->m_fDisp[0]));
    char text[64];
    // The expected text is the deflection times -1000 with three decimals: a largest deflection of
    // 0.002 reads "-2.000". Negation turns the largest value into the smallest, which is why it is
    // looked for in texts[0].
    std::snprintf(text, sizeof text, "%5.3f", -largest * 1000);
    EXPECT_EQ(texts[0], text);  // the smallest of the negated deflections

    auto lines = CBase_SGT::NewMemDxf();
    CChang given;
    EXPECT_EQ(s.driver.DrawDengGaoXian(7, lines.get(), &given, 1), 1);
    // The iso-line drawing writes as many texts as there are nodes, besides the two extremes.
    EXPECT_EQ(Texts(*lines).size(), s.driver.m_nodes.size() + 2);
}

TEST(ContourH2D, MemberDiagramOnACanvas) {
    LoadedSlab s;
    auto canvas = CBase_SGT::NewMemDxf();
    float params[2] = {0.01f, 100.0f};
    CJsLineGouJian& beam = *s.b.model.m_cLineGJ[0];
    EXPECT_EQ(beam.DrawNeiLi(7, canvas.get(), params), 1);
    EXPECT_GT(canvas->GetEntityCount(), 20);
    beam.m_bVirtual = 1;
    EXPECT_EQ(beam.DrawNeiLi(7, canvas.get(), params), 0);
    beam.m_bVirtual = 0;
    // Clearing the messages first keeps those of the earlier calls out of the count below.
    calcframe::ResetMessageState();
    double scale[2] = {100.0, 0.1};
    EXPECT_EQ(beam.DrawWeiYi(canvas.get(), scale, 1), 1);
    int traced = 0;
    // The comparison adds 1 for each message with exactly five commas, that is six fields, so
    // messages of another shape do not disturb the count.
    for (const calcframe::Message& m : calcframe::Messages()) traced += std::count(m.text.begin(), m.text.end(), ',') == 5;
    EXPECT_EQ(traced, 20);
}

}  // namespace

}  // namespace contour_test
