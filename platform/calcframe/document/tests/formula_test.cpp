// Formulas typeset into pictures.
#include <gtest/gtest.h>

#include "calcframe/dxf.h"
#include "calcframe/formula.h"
#include "calcframe/shape_font.h"
#include "calcframe/yq_metafile.h"
#include "document_test_support.h"

namespace {

// Checks formula notation by the entities it is typeset into. The typesetter puts fraction bars,
// radical signs and text on separate layers, so counting a layer's entities shows how the notation
// was understood. The returned box gives the width and the reach above and below the base line,
// and the drawing is held against it. The last test goes the whole way through a document run and
// reads the picture back as a metafile.
int CountOnLayer(const DXF& d, const char* layer) {
    int n = 0;
    for (int i = 0; i < d.GetEntityCount(); ++i) n += d.GetEntity(i)->GetLayer() == layer;
    return n;
}

struct FormulaCase {
    const char* text;
    bool parses;
    int fractions;
    int radicals;
};

TEST(CfDocFormula, NotationBecomesFractionsAndRadicals) {
    document_test::LoadInstalledFonts();
    // In the first case the division by the root, the one by g and the one by L inside sinh give
    // three bars.
    const FormulaCase cases[] = {
        {"V=greek(p)*H/sqr((greek(p)*L)/g*sinh(4*greek(p)*d/L))", true, 3, 1},
        {"V=0.33*sqr(g*(H+d))", true, 0, 1},
        {"=greek(p)**4.000/sqr((greek(p)**55.000)/9.81*sinh(4**greek(p)**7.000/55.000))", true, 3, 1},
        {"F`xw~=A`s~*f`y~/(1+m^2~)", true, 1, 0},
        {"sqr((", false, 0, 0},
        {"(a+b", false, 0, 0},
        {"a`b", false, 0, 0},
        {"a)~", false, 0, 0},
        {"M`u~≤1.0 满足", true, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calcframe::FormulaParses(c.text), c.parses) << c.text;
        DXF d;
        const calcframe::FormulaBox box = calcframe::TypesetFormula(c.text, 3.5, d);
        EXPECT_EQ(CountOnLayer(d, "FRACTION"), c.fractions) << c.text;
        EXPECT_EQ(CountOnLayer(d, "RADICAL"), c.radicals) << c.text;
        EXPECT_GT(CountOnLayer(d, "TEXT"), 0) << c.text;
        EXPECT_GT(box.width, 0);
        const CFRect drawn = d.GetFRect();
        // The ink must stay inside the box, or neighbouring text would overlap it; 0.01 allows for
        // rounding.
        EXPECT_LE(drawn.x2, box.width + 0.01) << c.text;
        EXPECT_LE(drawn.y2, box.ascent + 0.01) << c.text;
        EXPECT_GE(drawn.y1, -box.descent - 0.01) << c.text;
    }
    // Unbalanced input is drawn as its own text.
    DXF literal;
    // The fallback has the plain width of the characters at height 3.5 and width factor 0.8.
    const auto box = calcframe::TypesetFormula("sqr((", 3.5, literal);
    EXPECT_NEAR(box.width, calcframe::ShapeTextWidth(calcframe::ActiveShapeFont(), "sqr((", 3.5f, 0.8f), 1e-4);
}

TEST(CfDocFormula, FractionStacksAndRadicalCovers) {
    DXF d;
    const auto box = calcframe::TypesetFormula("1/sqr(x)", 3.5, d);
    // Starting at 0 makes a missing fraction bar fail the first check below.
    float barY = 0, signTop = 0;
    for (int i = 0; i < d.GetEntityCount(); ++i) {
        const auto& e = *d.GetEntity(i);
        if (e.GetLayer() == "FRACTION") barY = static_cast<const ACAD_POLYLINE&>(e).vertices[0].y;
        if (e.GetLayer() == "RADICAL") signTop = static_cast<const ACAD_POLYLINE&>(e).vertices.back().y;
    }
    EXPECT_GT(barY, 0.0f);        // the bar sits above the base line
    EXPECT_LT(signTop, barY);     // the radical is in the denominator
    EXPECT_GT(box.descent, 1.0);  // which hangs below the base line
}

TEST(CfDocFormula, InsertFormulaIsAnInlineMetafile) {
    CRTF rtf;
    rtf.SetCurZiGao(24);
    rtf.InsertText("V=");
    rtf.InsertFormula("0.33*sqr(g*(H+d))");
    const auto d = rtf.GetDocument();
    const auto& runs = std::get<calcframe::doc::Paragraph>(d.blocks[0]).runs;
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_TRUE(runs[1].IsPicture());
    CYqMetaFile back;
    ASSERT_EQ(back.LoadBytes(runs[1].picture->bytes), 1);
    EXPECT_NEAR(back.m_dWidth, calcframe::doc::TwipsToMm(runs[1].picture->widthTwips), 0.05);
    // Counting entities shows that the records were played, since the size alone could come from
    // the header.
    EXPECT_GT(back.GetEntityCount(), 5);
    // The picture must be taller than the nominal height for this character size, as its box also
    // covers the radical and brackets.
    EXPECT_GT(runs[1].picture->heightTwips, calcframe::doc::MmToTwips(calcframe::FormulaHeightMm(24)));
}

}  // namespace
