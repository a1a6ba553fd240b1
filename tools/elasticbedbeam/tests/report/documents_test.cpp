// The two calculation documents read back from the writer's document model:
// their sequence of headings, the input, the per-span lines, the section
// rows, the notes and colours, and the closed forms of the examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/doc_model.h>
#include <calcframe/rtf.h>

#include "djl_run_support.h"

namespace documents_test {

using calcframe::doc::PlainTextLines;

struct Documents {
    std::vector<std::string> brief;
    std::vector<std::string> detailed;
    calcframe::doc::Document detailedModel;
};

// Calculates the example with the documents written into writers in memory.
Documents Write(DjlCalculated& c) {
    Documents out;
    c.calc.m_onDocuments = [&out](CDJLFenXi& run) {
        CRTF brief, detailed;
        run.WriteDocument(&brief, 0);
        run.WriteDocument(&detailed, 1);
        out.brief = PlainTextLines(brief.GetDocument());
        out.detailed = PlainTextLines(detailed.GetDocument());
        out.detailedModel = detailed.GetDocument();
    };
    EXPECT_EQ(c.Run(), 1);
    return out;
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

bool Has(const std::vector<std::string>& lines, const std::string& part) { return Count(lines, part) > 0; }

// The position of the first line holding the text, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

// The numbers of the detailed section rows, in order.
std::vector<int> RowNumbers(const std::vector<std::string>& lines) {
    std::vector<int> numbers;
    for (const std::string& l : lines) {
        int n = 0;
        float x = 0, w = 0;
        if (l.size() > 20 && std::sscanf(l.c_str(), "%4d %7f %7f", &n, &x, &w) == 3) numbers.push_back(n);
    }
    return numbers;
}

TEST(DjlDocuments, DefaultExampleInItsOrder) {
    DjlCalculated c("djl-default");
    const Documents d = Write(c);
    const std::string rule(70, '-');
    // Titles, then the conditions, the section results (detailed only)
    // and the span results.
    ASSERT_FALSE(d.brief.empty());
    EXPECT_EQ(d.brief.front(), "简明计算书");
    EXPECT_EQ(d.detailed.front(), "详细计算书");
    const int conditions = IndexOf(d.detailed, "一、计算条件");
    const int sections = IndexOf(d.detailed, "二、各跨包络计算结果");
    const int spans = IndexOf(d.detailed, "三、各跨内力配筋计算结果");
    EXPECT_TRUE(conditions > 0 && conditions < sections && sections < spans) << conditions << sections << spans;
    EXPECT_EQ(d.detailed[static_cast<std::size_t>(conditions - 1)], rule);
    EXPECT_EQ(d.detailed[static_cast<std::size_t>(conditions + 1)], rule);
    EXPECT_TRUE(Has(d.brief, "二、各跨内力配筋计算结果"));
    EXPECT_FALSE(Has(d.brief, "各跨包络计算结果"));
    const int basics = IndexOf(d.brief, "[基本信息]");
    const int dead = IndexOf(d.brief, "[恒载信息]");
    const int cranes = IndexOf(d.brief, "[移动荷载]");
    const int rebar = IndexOf(d.brief, "[配筋信息]");
    EXPECT_TRUE(basics < dead && dead < cranes && cranes < rebar) << basics << dead << cranes << rebar;
    EXPECT_TRUE(Has(d.brief, "     1) 材料信息"));
    EXPECT_TRUE(Has(d.brief, "     2) 梁跨信息"));
    EXPECT_TRUE(Has(d.brief, "不考虑梁自重"));
    EXPECT_TRUE(Has(d.brief, "梁上满布恒载值： 0.00"));
    // No span has local loads: the per-span list is left out.
    EXPECT_FALSE(Has(d.brief, "跨荷载信息"));
    EXPECT_TRUE(Has(d.brief, "    门机数： 2"));
    EXPECT_TRUE(Has(d.brief, "    门机之间的最小间距： 2.000(m)"));
    EXPECT_TRUE(Has(d.brief, "     1)M1门机信息"));
    EXPECT_TRUE(Has(d.brief, "     轮压信息(M2轮数：4)"));
    EXPECT_EQ(Count(d.brief, "    移动范围"), 2);

    // Per span: the three force lines, the bars, stirrups and section.
    for (const char* line : {"弯矩(-)：", "弯矩(+)：", "剪   力：", "上纵筋： ", "下纵筋： ", "箍  筋： ", "截  面： "})
        EXPECT_EQ(Count(d.brief, line), 2) << line;
    EXPECT_TRUE(Has(d.brief, "跨号：  1      跨长 = 10.000m       梁截面：倒T形"));
    EXPECT_TRUE(Has(d.brief, "                 纵筋面积:mm2     箍筋面积:mm2"));
    for (const std::string& l : d.brief) {
        if (l.find("截  面： ") != std::string::npos) {
            EXPECT_EQ(l, "   截  面：         满足        满足        满足  ");
        }
    }
    EXPECT_TRUE(Has(d.brief, "   3. 计算配筋时，已经将此系数考虑进去。"));
    EXPECT_TRUE(Has(d.brief, "   4. 配筋计算未进行斜截面抗剪计算，箍筋未设计。"));
    EXPECT_FALSE(Has(d.brief, "   5. "));

    // Both envelope kinds, rows numbered over the beam: 11 sections a span.
    EXPECT_TRUE(Has(d.detailed, "1) 正包络结果"));
    EXPECT_TRUE(Has(d.detailed, "2) 负包络结果"));
    std::vector<int> expected;
    for (int kind = 0; kind < 2; ++kind)
        for (int n = 1; n <= 22; ++n) expected.push_back(n);
    EXPECT_EQ(RowNumbers(d.detailed), expected);
    EXPECT_EQ(Count(d.detailed, "第 2 跨详细计算结果"), 2);
}

TEST(DjlDocuments, WithoutCranesOneKindAndNoDesignLines) {
    DjlCalculated c("djl-uniform");
    c.data.m_cCanShu.m_bPeiJin = 0;
    const Documents d = Write(c);
    EXPECT_TRUE(Has(d.brief, "     梁上无移动荷载"));
    EXPECT_FALSE(Has(d.brief, "门机数"));
    EXPECT_TRUE(Has(d.detailed, "二、各跨计算结果"));
    EXPECT_FALSE(Has(d.detailed, "正包络结果"));
    EXPECT_FALSE(Has(d.detailed, "负包络结果"));
    EXPECT_EQ(Count(d.detailed, "第 1 跨详细计算结果"), 1);
    EXPECT_FALSE(Has(d.brief, "纵筋面积"));
    for (const char* line : {"上纵筋", "下纵筋", "箍  筋", "截  面", "   3. ", "   4. "})
        EXPECT_FALSE(Has(d.brief, line)) << line;
    EXPECT_TRUE(Has(d.brief, "   2. 内力值不包括“结构重要性系数γ0”和综合分项系数。"));
    EXPECT_TRUE(Has(d.brief, "梁上满布恒载值： 10.00"));
}

// q/(k·b) = 10/(1500 × 1.2) = 5.556 mm and p = q on every row.
TEST(DjlDocuments, UniformLoadSettlesEvenly) {
    DjlCalculated c("djl-uniform");
    const Documents d = Write(c);
    int rows = 0;
    for (const std::string& l : d.detailed) {
        int n = 0;
        float x = 0, w = 0, p = 0;
        if (std::sscanf(l.c_str(), "%4d %7f %7f %8f", &n, &x, &w, &p) != 4 || l.size() < 60) continue;
        ++rows;
        EXPECT_NE(l.find("    5.6    10.00 "), std::string::npos) << l;
    }
    EXPECT_EQ(rows, 82);
}

// Hetényi (1946): the infinite beam under P at its middle, λ = 0.11997 m⁻¹:
// M = P/(4λ) = 208.4 kN·m and w = Pλ/(2kb) = 4.00 mm under the load.
TEST(DjlDocuments, HetenyiBeamUnderAPointLoad) {
    DjlCalculated c("djl-hetenyi");
    const Documents d = Write(c);
    const int at = IndexOf(d.brief, "弯矩(+)：");
    ASSERT_GE(at, 0);
    float left = 0, span = 0, right = 0;
    const std::string& line = d.brief[static_cast<std::size_t>(at)];
    ASSERT_EQ(std::sscanf(line.c_str() + line.find("：") + 3, "%f %f %f", &left, &span, &right), 3) << line;
    EXPECT_NEAR(span, 100.0 / (4 * 0.11997), 0.01 * 208.4);
    const int row = IndexOf(d.detailed, " 40.000 ");
    ASSERT_GE(row, 0);
    EXPECT_NE(d.detailed[static_cast<std::size_t>(row)].find(" 40.000     4.0 "), std::string::npos);
}

TEST(DjlDocuments, LocalLoadsListedPerSpan) {
    DjlCalculated c("djl-default");
    c.data.m_aKua[1]->m_aHeZai.push_back(std::make_unique<CDJLHeZai>());
    c.data.m_nCurKua = 1;
    const Documents d = Write(c);
    const int first = IndexOf(d.brief, "     1)第1跨荷载信息");
    const int second = IndexOf(d.brief, "     2)第2跨荷载信息");
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(d.brief[static_cast<std::size_t>(first + 1)], "    此跨无恒载");
    EXPECT_EQ(c.data.m_nCurKua, 1);
}

// A span whose bars pass the balanced limit: "###" in red and note 4.
TEST(DjlDocuments, OverReinforcedBarsInRed) {
    DjlCalculated c("djl-default");
    ASSERT_EQ(c.Run(), 1);
    c.result.m_vKuaRes[0].TopOver[1] = 1;
    CDJLFenXi run;
    run.m_pData = &c.data;
    run.m_pResult = &c.result;
    CRTF writer;
    run.WriteKuaResults(&writer, 0);
    const auto lines = PlainTextLines(writer.GetDocument());
    EXPECT_TRUE(Has(lines, "   4. 配筋面积中红色字体“###”表示ξ > ξb 超筋!"));
    EXPECT_TRUE(Has(lines, "   5. 配筋计算未进行斜截面抗剪计算，箍筋未设计。"));
    bool red = false;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block))
            for (const auto& r : p->runs)
                if (r.text.find("###") != std::string::npos && r.text.find("超筋") == std::string::npos)
                    red = r.rgb == calcframe::doc::StandardColour(6);
    EXPECT_TRUE(red);
    // The colour goes back to black after it.
    EXPECT_EQ(writer.GetCurColor(), 1);
}

// The section design runs with its shear switch off: the notes say that
// no stirrups were designed, and only then.
TEST(DjlDocuments, NoteOfStirrupsNotDesignedFollowsTheShearSwitch) {
    DjlCalculated c("djl-default");
    int shear = -1;
    c.calc.m_onDocuments = [&shear](CDJLFenXi& run) { shear = run.m_bShearDesigned; };
    ASSERT_EQ(c.Run(), 1);
    EXPECT_EQ(shear, 0);
    const std::string note = "配筋计算未进行斜截面抗剪计算，箍筋未设计。";
    auto spanResults = [&](int shearDesigned) {
        CDJLFenXi run;
        run.m_pData = &c.data;
        run.m_pResult = &c.result;
        run.m_bShearDesigned = shearDesigned;
        CRTF writer;
        run.WriteKuaResults(&writer, 0);
        return PlainTextLines(writer.GetDocument());
    };
    EXPECT_EQ(Count(spanResults(0), note), 1);
    EXPECT_FALSE(Has(spanResults(1), note));
    c.data.m_cCanShu.m_bPeiJin = 0;
    EXPECT_FALSE(Has(spanResults(0), note));
}

TEST(DjlDocuments, NullWriterStopsTheConditions) {
    CDJLData data;
    EXPECT_EQ(data.WriteConditions(nullptr), 0);
}

}  // namespace documents_test
