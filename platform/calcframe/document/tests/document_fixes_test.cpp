// The HTML rendition declares its encoding and adds no margin at zero indent.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calcframe/doc_html.h"
#include "calcframe/doc_rtf.h"
#include "calcframe/formula.h"
#include "calcframe/rtf.h"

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

}  // namespace
