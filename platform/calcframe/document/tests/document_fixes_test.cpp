// The HTML rendition declares its encoding and adds no margin at zero indent.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <winport/encoding.h>

#include "calcframe/doc_html.h"
#include "calcframe/doc_rtf.h"
#include "calcframe/dxf.h"
#include "calcframe/formula.h"
#include "calcframe/rtf.h"
#include "calcframe/yq_metafile.h"

namespace {

namespace doc = calcframe::doc;

TEST(DocumentFixes, HtmlDeclaresUtf8AndZeroIndentHasNoMargin) {
    CRTF rtf;
    rtf.InsertText("码头\n");
    const doc::HtmlRendition r = doc::ToHtml(rtf.GetDocument());
    EXPECT_NE(r.html.find("<head><meta charset=\"utf-8\"></head>"), std::string::npos) << r.html;
    EXPECT_LT(r.html.find("<meta charset"), r.html.find("码头"));
    EXPECT_NE(r.html.find("margin-left:0px\">"), std::string::npos) << r.html;
    EXPECT_EQ(r.html.find("margin-left:1px"), std::string::npos) << r.html;
}

TEST(DocumentFixes, AFractionSitsOnTheBaseLine) {
    // A stacked fraction reaches below the base line by its denominator.
    const doc::Picture fraction = calcframe::FormulaPicture("a/b", 21);
    const doc::Picture plain = calcframe::FormulaPicture("a", 21);
    EXPECT_GT(fraction.baselineTwips, plain.baselineTwips);
    EXPECT_LT(fraction.baselineTwips, fraction.heightTwips);

    CRTF rtf;
    rtf.InsertFormula("a/b");
    const doc::Document document = rtf.GetDocument();
    const std::string bytes = doc::WriteRtf(document);
    EXPECT_NE(bytes.find("{\\dn" + std::to_string((fraction.baselineTwips + 5) / 10) + "{\\pict"), std::string::npos);
    doc::Document back;
    ASSERT_EQ(doc::ReadRtf(bytes, back), 1);
    const doc::Run* picture = nullptr;
    for (const auto& block : back.blocks)
        if (const auto* p = std::get_if<doc::Paragraph>(&block))
            for (const auto& run : p->runs)
                if (run.IsPicture()) picture = &run;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture->baselineTwips, fraction.baselineTwips);

    const doc::HtmlRendition r = doc::ToHtml(document);
    EXPECT_NE(r.html.find("style=\"vertical-align:-"), std::string::npos) << r.html;
}

// A text whose base line is the top of the drawing: the picture holds its
// glyphs whole, with the room the font's ascent gives above them.
TEST(DocumentFixes, ATextAtTheTopEdgeLiesInsideThePicture) {
    // A post 75 units high with "±0.000" (character height 21) on its top.
    // The font's glyphs reach from 7 below to 25 above the base line at
    // that height, so the drawing spans y -75 .. 25, 100 units (it was
    // -75 .. 21); the digits reach y 21.
    DXF drawing;
    drawing.Write_Line(0, -75, 0, 0, 0, 0, 1, "0", "7", "CONTINUOUS");
    drawing.Write_Text(0, 0, 0, 21, 0, winport::SymbolText(0x80) + "0.000", "", "0", "7", "CONTINUOUS");
    CRTF rtf;
    ASSERT_EQ(rtf.InsertDXF(drawing, 100, 50), 1);
    const doc::Document document = rtf.GetDocument();
    const doc::Picture& picture = *std::get<doc::Paragraph>(document.blocks.at(0)).runs.at(0).picture;
    // The text is 108 units wide at most, so the height limits the fit:
    // 100 units in 50 mm, 0.5 mm a unit (before, 96 units at 0.52 mm).
    EXPECT_NEAR(doc::TwipsToMm(picture.heightTwips), 50.0, 0.05);

    // Drawn with a 1 % margin: 0.98 × 0.5 = 0.49 mm a unit, the view's top
    // at 25 + 0.5 / 0.49 units. The digits' tops (y 21) lie
    // (25 - 21) × 0.49 + 0.5 = 2.46 mm below the picture's top edge (the
    // metafile's y 0, y growing upwards); before, 0.5 mm, on the margin.
    CYqMetaFile back;
    ASSERT_EQ(back.LoadBytes(picture.bytes), 1);
    const CFRect drawn = back.GetFRect();
    EXPECT_NEAR(drawn.y2, -2.46, 0.05);
    EXPECT_NEAR(drawn.y1, -50.0 + 0.5, 0.05);  // the post's foot, at the bottom margin
}

}  // namespace
