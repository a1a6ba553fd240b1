// The result diagrams: value scale, jumps and their labels, the figures of
// the calculation before and after a run, and the position figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/messages.h>

#include "../../sketch/src/djl_diagram.h"
#include "djl_run_support.h"

namespace diagram_test {

using namespace elasticbedbeam;

std::vector<std::string> Texts(const CBase_SGT& canvas) {
    std::vector<std::string> out;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (canvas.GetEntity(i)->GetType() == DXF_TEXT)
            out.push_back(static_cast<const ACAD_TEXT*>(canvas.GetEntity(i))->text);
    return out;
}

bool Has(const CBase_SGT& canvas, const std::string& text) {
    const auto texts = Texts(canvas);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(DjlDiagram, ValueScale) {
    EXPECT_FLOAT_EQ(DiagramScale(20000.0f, 0.5f), 2000.0f);  // V < 1: per unit
    EXPECT_FLOAT_EQ(DiagramScale(20000.0f, 0.0f), 2000.0f);
    EXPECT_FLOAT_EQ(DiagramScale(20000.0f, 400.0f), 5.0f);
    EXPECT_TRUE(DiffersRelatively(100.0f, 80.0f, 1.0f));
    EXPECT_FALSE(DiffersRelatively(100.0f, 95.0f, 1.0f));
    EXPECT_FALSE(DiffersRelatively(0.004f, -0.004f, 1.0f));
}

// A concentrated moment at 5 m of the first span: the curve jumps
// vertically there and both values are labelled; a 5 % step is drawn as a
// jump, but only its left value is labelled, as the curve's turning point.
TEST(DjlDiagram, ConcentratedMomentJumpsAndIsLabelled) {
    CDJLData data;
    data.CalcDrawSize();
    const float s = data.m_fScale;
    Diagram g;
    g.kind = DiagramKind::Moment;
    g.title = "弯矩图(kN-m)";
    g.envelope = true;
    DiagramCurve curve(2);
    curve[0] = {{0.0f, 0.0f, 0.0f}, {2.5f, 40.0f, 40.0f}, {5.0f, 80.0f, 180.0f}, {7.5f, 90.0f, 90.0f},
                {10.0f, 0.0f, 0.0f}};
    curve[1] = {{0.0f, 0.0f, 0.0f}, {5.0f, 100.0f, 95.0f}, {10.0f, 0.0f, 0.0f}};
    g.curves = {curve};
    g.V = LargestMagnitude(g.curves);
    EXPECT_FLOAT_EQ(g.V, 180.0f);
    auto canvas = CBase_SGT::NewMemDxf();
    DrawDiagram(data, *canvas, g);
    const float k = DiagramScale(data.m_fTotalLen, g.V);
    bool vertical = false, small = false;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        if (canvas->GetEntity(i)->GetType() != DXF_LINE) continue;
        const auto* l = static_cast<const ACAD_LINE*>(canvas->GetEntity(i));
        if (std::fabs(l->p1.x - 5 * s) < 1e-2f && std::fabs(l->p2.x - 5 * s) < 1e-2f &&
            std::fabs(l->p1.y + k * 80.0f) < 1e-2f && std::fabs(l->p2.y + k * 180.0f) < 1e-2f)
            vertical = true;
        if (std::fabs(l->p1.x - 15 * s) < 1e-2f && std::fabs(l->p2.x - 15 * s) < 1e-2f) small = true;
    }
    EXPECT_TRUE(vertical);
    EXPECT_TRUE(small);
    EXPECT_TRUE(Has(*canvas, "80.00"));
    EXPECT_TRUE(Has(*canvas, "180.00"));
    EXPECT_TRUE(Has(*canvas, "100.00"));
    EXPECT_FALSE(Has(*canvas, "95.00"));
    EXPECT_TRUE(Has(*canvas, "弯矩图(kN-m)"));
}

TEST(DjlDiagram, NothingBeforeACalculation) {
    DjlCalculated c("djl-default");
    for (int tab : {1, 2, 3}) {
        auto canvas = CBase_SGT::NewMemDxf();
        EXPECT_EQ(c.calc.CreateJt(tab, canvas.get()), 1);
        EXPECT_EQ(canvas->GetEntityCount(), 0) << tab;
    }
    auto sketch = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(0, sketch.get());
    EXPECT_TRUE(Has(*sketch, "计算简图"));
}

TEST(DjlDiagram, EnvelopeFigure) {
    DjlCalculated c("djl-default");
    ASSERT_EQ(c.Run(), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(1, canvas.get());
    for (const char* title : {"变形包络图(mm)", "反力包络图(kN/m)", "弯矩包络图(kN-m)", "剪力包络图(kN)", "计算配筋图"})
        EXPECT_TRUE(Has(*canvas, title)) << title;
    c.data.m_cCanShu.m_bPeiJin = 0;
    auto plain = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(1, plain.get());
    EXPECT_FALSE(Has(*plain, "计算配筋图"));
}

// Figure 2 draws the worst position of the chosen force and extreme and
// puts the current position back; figure 3 with −1 draws nothing.
TEST(DjlDiagram, PositionFigures) {
    DjlCalculated c("djl-default");
    ASSERT_EQ(c.Run(), 1);
    c.data.m_nNeiLiType = 1;
    c.data.m_nMaxMin = 1;
    const int worst = c.data.m_nWorstPos[3];
    c.data.m_nCurPos = -1;
    auto none = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(3, none.get());
    EXPECT_EQ(none->GetEntityCount(), 0);

    auto figure2 = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(2, figure2.get());
    EXPECT_EQ(c.data.m_nCurPos, -1);
    for (const char* title : {"位移图(mm)", "反力图(kN/m)", "弯矩图(kN-m)", "剪力图(kN)"})
        EXPECT_TRUE(Has(*figure2, title)) << title;
    c.data.m_nCurPos = worst;
    auto figure3 = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(3, figure3.get());
    EXPECT_EQ(Texts(*figure2), Texts(*figure3));
    c.data.m_nCurPos = static_cast<int>(c.data.m_vPos.size());
    auto beyond = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(3, beyond.get());
    EXPECT_EQ(beyond->GetEntityCount(), 0);
}

// The position diagrams add the dead results: with the cranes off the beam
// the deflection is the dead load's alone.
TEST(DjlDiagram, PositionDiagramsAddTheDeadLoads) {
    DjlCalculated c("djl-uniform");
    ASSERT_EQ(c.Run(), 1);
    ASSERT_EQ(c.calc.m_bAddDead, 1);
    c.data.m_vPos = {{-100.0f, -100.0f}};
    c.result.m_vPosRes.assign(1, c.result.m_vDead);
    for (auto& span : c.result.m_vPosRes[0])
        for (CDJLSecRes& r : span) r.w = r.p = r.ML = r.MR = r.QL = r.QR = 0.0f;
    c.data.m_nCurPos = 0;
    auto canvas = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(3, canvas.get());
    EXPECT_TRUE(Has(*canvas, "5.6"));
    EXPECT_TRUE(Has(*canvas, "10.0"));
    // A position whose spans do not match the calculation's is reported.
    calcframe::ResetMessageState();
    c.result.m_vPosRes[0].pop_back();
    auto cut = CBase_SGT::NewMemDxf();
    c.calc.CreateJt(3, cut.get());
    EXPECT_FALSE(Has(*cut, "位移图(mm)"));
    EXPECT_TRUE(Has(*cut, "弯矩图(kN-m)"));
    bool said = false;
    for (const auto& m : calcframe::Messages()) said |= m.text == "nSize != m_nNumKua";
    EXPECT_TRUE(said);
}

}  // namespace diagram_test
