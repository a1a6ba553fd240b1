// The report header read back from the written RTF: paragraph order,
// sizes and margins, the code lines, and user text kept literal.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include <calcframe/doc_rtf.h>
#include <calcframe/rtf.h>
#include <winport/version.h>

#include "gravitymodel/report_header.h"

namespace {

using calcframe::doc::Paragraph;

// Writes report headers into a CRTF, parses the resulting RTF with ReadRtf and checks paragraphs
// instead of raw markup. ReadBack returns the paragraphs, and Texts joins the runs of each into
// one string through TextOf. OutPutJSSHead puts out the title, an empty paragraph, the version,
// the time and the codes; OutPutVer puts out the version text alone. Both return 0 for a null
// writer.
std::string TextOf(const Paragraph& p) {
    std::string s;
    for (const auto& r : p.runs) s += r.text;
    return s;
}

// Blocks of other kinds are skipped, so the indices used in the tests count paragraphs only.
std::vector<Paragraph> ReadBack(const CRTF& rtf) {
    calcframe::doc::Document doc;
    EXPECT_EQ(calcframe::doc::ReadRtf(rtf.RtfBytes(), doc), 1);
    std::vector<Paragraph> out;
    for (const auto& b : doc.blocks)
        if (const auto* p = std::get_if<Paragraph>(&b)) out.push_back(*p);
    return out;
}

std::vector<std::string> Texts(const std::vector<Paragraph>& ps) {
    std::vector<std::string> out;
    for (const auto& p : ps) out.push_back(TextOf(p));
    return out;
}

// Searching backwards from position 0 can match only at the very start.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(GmReportHeader, TitleVersionTimeAndThreeCodes) {
    CRTF rtf;
    // 24 and 5 differ from the sizes and margins the header uses, so a format left behind by it
    // would show.
    rtf.SetCurZiGao(24);
    rtf.SetCurLeftMargin(5);
    const std::vector<std::string> codes = {"《码头结构设计规范》(JTS 167-2018)", "JTS 145-2015", "JTS 146-2012"};
    ASSERT_EQ(gravitymodel::OutPutJSSHead(&rtf, "土压力计算书", codes), 1);
    // The writer's own format comes back.
    EXPECT_EQ(rtf.GetCurZiGao(), 24);
    EXPECT_EQ(rtf.GetCurLeftMargin(), 5);

    const auto ps = ReadBack(rtf);
    const auto t = Texts(ps);
    // Title, blank, version, time, three codes and a closing blank.
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "土压力计算书");
    EXPECT_EQ(t[1], "");
    // The launcher's own version text.
    ASSERT_FALSE(winport::SuiteSoftwareVersion().empty());
    EXPECT_EQ(t[2], "软件版本：" + winport::SuiteSoftwareVersion());
    // Only the label is compared, because the time changes with each run.
    EXPECT_TRUE(StartsWith(t[3], "计算时间：")) << t[3];
    EXPECT_EQ(t[4], "依据规范：《码头结构设计规范》(JTS 167-2018)");
    // Ten spaces take the place of the five full-width characters of 依据规范：, which puts later codes
    // under the first.
    EXPECT_EQ(t[5], "          JTS 145-2015");
    EXPECT_EQ(t[6], "          JTS 146-2012");
    EXPECT_EQ(t[7], "");

    // Title at size 32 with a 15 mm margin, the rest at 21 flush left.
    EXPECT_EQ(ps[0].runs.at(0).halfPoints, 32);
    // 15 mm is about 850.4 twips; the tolerance of 1 leaves room for rounding to a whole number.
    EXPECT_NEAR(ps[0].leftTwips, 15 * 1440 / 25.4, 1.0);
    // The empty paragraphs 1 and 7 are left out, since runs.at(0) throws where there is no run.
    for (std::size_t i = 2; i <= 6; ++i) {
        EXPECT_EQ(ps[i].leftTwips, 0) << i;
        EXPECT_EQ(ps[i].runs.at(0).halfPoints, 21) << i;
    }
}

TEST(GmReportHeader, NoCodesGivesOneEmptyParagraph) {
    CRTF rtf;
    ASSERT_EQ(gravitymodel::OutPutJSSHead(&rtf, "波浪力计算书", {}), 1);
    const auto t = Texts(ReadBack(rtf));
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], "波浪力计算书");
    EXPECT_EQ(t[2], "软件版本：" + winport::SuiteSoftwareVersion());
    EXPECT_TRUE(StartsWith(t[3], "计算时间："));
    EXPECT_EQ(t[4], "");
}

TEST(GmReportHeader, UserTextIsNeitherFormatNorMarkup) {
    CRTF rtf;
    // Holds RTF braces and a control word as well as printf conversions; either would alter the
    // text if it were interpreted.
    const std::string title = "{\\par}%s `x^2~ %d";
    gravitymodel::OutPutJSSHead(&rtf, title, {"a%sb{\\b1}"});
    const auto ps = ReadBack(rtf);
    const auto t = Texts(ps);
    EXPECT_EQ(t.at(0), title);
    EXPECT_EQ(t.at(4), "依据规范：a%sb{\\b1}");
    for (const auto& r : ps[0].runs) EXPECT_FALSE(r.bold);
}

TEST(GmReportHeader, VersionLineEndsNoParagraph) {
    CRTF rtf;
    ASSERT_EQ(gravitymodel::OutPutVer(&rtf), 1);
    rtf.InsertText("X\n");
    const auto t = Texts(ReadBack(rtf));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "软件版本：" + winport::SuiteSoftwareVersion() + "X");
}

TEST(GmReportHeader, NullWriter) {
    EXPECT_EQ(gravitymodel::OutPutVer(nullptr), 0);
    EXPECT_EQ(gravitymodel::OutPutJSSHead(nullptr, "t", {"c"}), 0);
}

}  // namespace
