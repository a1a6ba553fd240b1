// The multi-case hoisting tool: descriptor, the checks, the sweep of the
// default example and the document's rows.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/doc_model.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <pilehoistkit/hoist_kit.h>
#include <winport/message_box.h>

#include "pilehoistcases/lddm_tool.h"

namespace pilehoistcases {
namespace {

// Tests the multi-case calculation and its document without opening a window. A Tool joins default
// data, a calculator and a result, and records message boxes so that a refusal can be read as
// text. Some tests run the sweep through JiSuan; others put hand-made runs into m_aRes and let
// CreateJss write them, which makes the expected rows exact. The last test compares the saved
// default data with the committed example.
struct Tool {
    Tool() {
        Describe6DDM(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    // Clears earlier boxes first, so the text belongs to this check. An empty result means the
    // check passed; "(no box)" marks a refusal that showed no message, which would otherwise look
    // like a pass.
    std::string Refusal() {
        boxes.Clear();
        if (calc.CheckData() == 1) return {};
        return boxes.Shown().empty() ? "(no box)" : boxes.Shown().front().text;
    }
    // Writes whatever m_aRes holds at the moment and does not calculate, so a test must run JiSuan
    // or fill the runs beforehand.
    std::vector<std::string> DocumentLines() {
        CRTF writer;
        calc.CreateJss(0, &writer);
        return calcframe::doc::PlainTextLines(writer.GetDocument());
    }

    C6DDDataMGK data;
    C6DDMGKJiSuan calc;
    C6DDMGKResult result;
    winport::RecordingMessageBoxBackend boxes;
    // Holds a pointer to boxes, so it is declared after it: members are destroyed in reverse
    // order, and this one has to go first.
    winport::ScopedMessageBoxBackend scoped{&boxes};
};

// Returns lines.size() when nothing matches, so callers test the index with a less-than before
// using it. Passing an earlier hit as from also proves that the rows come in that order.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return lines.size();
}

TEST(LddmTool, Descriptor) {
    C6DDDataMGK d;
    Describe6DDM(d);
    EXPECT_EQ(d.m_strCode, "6DDM");
    EXPECT_EQ(d.m_strCaption, "多工况六点吊运计算");
    EXPECT_EQ(d.m_strFileStem, "ZadeZuz_6DDM");
    EXPECT_EQ(d.m_strFullName, "多工况六点吊运计算工具");
    // Each pair is an index into m_nFlag and the value expected there.
    const int flags[][2] = {{0, 1}, {1, 1}, {3, 0}, {6, 0}, {9, 1}};
    for (const auto& f : flags) EXPECT_EQ(d.m_nFlag[f[0]], f[1]) << f[0];
    ASSERT_EQ(d.m_nNumJt, 1);
    EXPECT_EQ(d.m_strJtTitle[0], "内力包络图");
    ASSERT_EQ(d.m_nNumJss, 1);
}

TEST(LddmTool, ChecksWithoutAnyButton) {
    Tool t;
    EXPECT_EQ(t.Refusal(), "");
    t.data.m_Zhuang.SetType(PDQW_ZHUANG_DAGUAN);
    t.data.m_Zhuang.sect.B = 600;
    t.data.m_Zhuang.sect.H = 0;
    EXPECT_EQ(t.Refusal(), pilehoistkit::kWallTooThickText);
    // Each bad value gets a Tool of its own, so a fault left over from the previous case cannot
    // cause the refusal.
    Tool step;
    // A step of 0 would never end the sweep: refused before it starts.
    step.data.m_GK[1].m_dValue[C6DDGongKuang::kStep] = 0;
    // The message counts from one: m_GK[1] is reported as number 2.
    EXPECT_EQ(step.Refusal(), "第2个吊高的吊角步长(°)必须大于零!");
    Tool sling;
    sling.data.m_Param.m_dValue[CDiaoZhuangJS6_Param::kS1 + 1] = 0;
    EXPECT_EQ(sling.Refusal(), "3-4吊索长S2(m)必须大于零!");
}

TEST(LddmTool, DefaultSweep) {
    Tool t;
    ASSERT_EQ(t.Refusal(), "");
    ASSERT_EQ(t.calc.JiSuan(), 1);
    double largest = 0;
    for (int c = 0; c < 2; ++c) {
        const auto& runs = t.calc.m_calc.m_aRes[c];
        // From 0° to 75° in steps of 5° gives 75 / 5 + 1 = 16 runs for each height.
        ASSERT_EQ(runs.size(), 16u) << c;  // 0°, 5°, ..., 75°
        for (const CDZJS6MGKRes& run : runs) {
            EXPECT_NEAR(run.m_dW, 451.853, 5e-4);
            EXPECT_NEAR(run.m_dXc, 14.0, 1e-9);
            EXPECT_FALSE(run.m_bFailed);
            // Skips the first and last key points. Writing k + 1 < size() instead of k < size() -
            // 1 avoids unsigned wrap-around when a run has no points.
            for (std::size_t k = 1; k + 1 < run.m_aKPt.size(); ++k) {
                const double m = PrintedMoment(run.m_aKPt[k]);
                // Compares magnitudes but keeps the sign, because m_dM is expected to carry the
                // sign of the governing moment.
                if (std::fabs(m) > std::fabs(largest)) largest = m;
            }
        }
    }
    EXPECT_NEAR(t.calc.m_dM, largest, 5e-4);
    const std::vector<std::string> lines = t.DocumentLines();
    EXPECT_LT(Find(lines, "        吊高数：2"), lines.size());
    // Run 16 is the last of the sweep: 15 steps of 5° from 0° make 75°.
    EXPECT_LT(Find(lines, "     工况16：桩身角：75.000°，桩重为：451.853kN，桩重心为：14.000m"), lines.size());
}

TEST(LddmTool, PrintedMomentComparesTheRightMagnitudeWithTheSignedLeft) {
    // Pinned: the left moment's sign takes part in the comparison.
    EXPECT_EQ(PrintedMoment({1.0, -5.0, -3.0, 0, 0}), -3.0);  // |−3| > −5
    // Here 3 is not above 5, so the left value stays. In the next case 3 is above 2, so the right
    // value is taken with its sign; equal values print the same from either side.
    EXPECT_EQ(PrintedMoment({1.0, 5.0, -3.0, 0, 0}), 5.0);
    EXPECT_EQ(PrintedMoment({1.0, 2.0, -3.0, 0, 0}), -3.0);
    EXPECT_EQ(PrintedMoment({1.0, 2.0, 2.0, 0, 0}), 2.0);
}

TEST(LddmTool, DocumentRowsOfRuns) {
    Tool t;
    CDZJS6MGKRes three;  // three key points: the middle one printed
    three.m_dAngle = 10;
    three.m_dW = 100;
    three.m_dXc = 5;
    // In each key point the second and third numbers are the moments left and right of it. Only
    // the middle point is printed, since the two ends are left out.
    three.m_aKPt = {{0, 0, 0, 0, 0}, {5, 12.5, 12.5, 0, 0}, {10, 0, 0, 0, 0}};
    // With two points there are only ends and nothing to print, yet the run still takes up two
    // empty rows.
    CDZJS6MGKRes two = three;  // fewer: both rows empty
    two.m_aKPt.resize(2);
    CDZJS6MGKRes failed = three;
    // The key points stay in place, which shows that the failure text replaces them instead of
    // joining them.
    failed.m_bFailed = true;
    t.calc.m_calc.m_aRes[0] = {three, two};
    // Run numbers start again under each height, so this run is also 工况1; the search for it
    // therefore begins at the second heading.
    t.calc.m_calc.m_aRes[1] = {failed};
    const std::vector<std::string> lines = t.DocumentLines();
    const std::size_t first = Find(lines, "     1)吊高H为：45.000m，入水长度为：0.000m");
    ASSERT_LT(first, lines.size());
    const std::size_t run1 = Find(lines, "     工况1：桩身角：10.000°，桩重为：100.000kN，桩重心为：5.000m", first);
    // Covers both rows indexed below, and also fails when the heading was not found.
    ASSERT_LT(run1 + 2, lines.size());
    EXPECT_EQ(lines[run1 + 1], "关键点            1");
    // The value fills nine columns with three decimals, so 12.5 becomes three spaces and 12.500.
    EXPECT_EQ(lines[run1 + 2], "弯矩(kN*m)   12.500");
    const std::size_t run2 = Find(lines, "     工况2：桩身角：10.000°，桩重为：100.000kN，桩重心为：5.000m", run1);
    ASSERT_LT(run2 + 2, lines.size());
    EXPECT_EQ(lines[run2 + 1], "");
    EXPECT_EQ(lines[run2 + 2], "");
    const std::size_t second = Find(lines, "     2)吊高H为：60.000m，入水长度为：0.000m", run2);
    ASSERT_LT(second, lines.size());
    const std::size_t run3 = Find(lines, "     工况1：桩身角：10.000°，桩重为：100.000kN，桩重心为：5.000m", second);
    ASSERT_LT(run3 + 1, lines.size());
    EXPECT_EQ(lines[run3 + 1], kRunFailedText);
    EXPECT_EQ(lines[run3 + 2], "");
}

// UX-3: a run of more stations than a row holds breaks into rows as even
// as they split, each of them under its label.
TEST(LddmDocumentRows, LongRunsBreakIntoLabelledRows) {
    Tool t;
    CDZJS6MGKRes run;
    run.m_aKPt.push_back({0, 0, 0, 0, 0});
    // Thirteen points between two ends, 15 in all. The 13 printed ones are expected as rows of 7
    // and 6, not as one full row and a short remainder.
    for (int k = 1; k <= 13; ++k) run.m_aKPt.push_back({double(k), double(k), double(k), 0, 0});
    run.m_aKPt.push_back({14, 0, 0, 0, 0});
    t.calc.m_calc.m_aRes[0] = {run};
    // Left empty so that the heading searched for below can only come from the first height.
    t.calc.m_calc.m_aRes[1] = {};
    const std::vector<std::string> lines = t.DocumentLines();
    const std::size_t heading = Find(lines, "     工况1：桩身角：0.000°，桩重为：0.000kN，桩重心为：0.000m");
    ASSERT_LT(heading + 5, lines.size());
    std::string numbers, moments;
    for (int k = 1; k <= 7; ++k) numbers += calcframe::FormatTyped("%9d", k);
    for (int k = 1; k <= 7; ++k) moments += calcframe::FormatTyped("%9.3f", double(k));
    EXPECT_EQ(lines[heading + 1], "关键点    " + numbers);
    EXPECT_EQ(lines[heading + 2], "弯矩(kN*m)" + moments);
    numbers.clear();
    moments.clear();
    for (int k = 8; k <= 13; ++k) numbers += calcframe::FormatTyped("%9d", k);
    for (int k = 8; k <= 13; ++k) moments += calcframe::FormatTyped("%9.3f", double(k));
    EXPECT_EQ(lines[heading + 3], "关键点    " + numbers);
    EXPECT_EQ(lines[heading + 4], "弯矩(kN*m)" + moments);
    // One empty row closes the run after its last pair of rows.
    EXPECT_EQ(lines[heading + 5], "");
}

// UX-3: the envelopes' titles read beside their values: no lower than the
// tallest value.
TEST(LddmFigureTitles, TitlesAtLeastAsTallAsTheValues) {
    Tool t;
    ASSERT_EQ(t.calc.JiSuan(), 1);
    auto canvas = pilehoistkit::NewSketchCanvas();
    t.calc.CreateJt(0, canvas.get());
    double title = 0, value = 0;
    int titles = 0;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        const auto* text = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i));
        if (!text) continue;
        if (text->text == "剪力包络图" || text->text == "弯矩包络图") {
            // Keeps the lower of the two titles, to be held against the tallest value. The first
            // title seeds the minimum, since title starts at 0 and a plain min would stay there.
            title = titles++ == 0 ? text->height : std::min(title, double(text->height));
        } else {
            value = std::max(value, double(text->height));
        }
    }
    ASSERT_EQ(titles, 2);
    // Without any value text the comparison below would pass while proving nothing.
    ASSERT_GT(value, 0);
    EXPECT_GE(title, value);
}

TEST(LddmTool, HeadingsAreBold) {
    Tool t;
    CRTF writer;
    // No sweep is run: the headings are expected for both default heights even when there are no
    // runs.
    t.calc.CreateJss(0, &writer);
    int bold = 0;
    for (const auto& block : writer.GetDocument().blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        if (!p) continue;
        const std::string text = calcframe::doc::PlainText(*p);
        if (text.find("吊高H为") == std::string::npos) continue;
        // A heading may consist of several text runs, and each of them has to be bold.
        for (const auto& run : p->runs) EXPECT_TRUE(run.bold) << text;
        ++bold;
    }
    // Makes sure both headings were met, as the loop alone would pass on a document without them.
    EXPECT_EQ(bold, 2);
}

}  // namespace
}  // namespace pilehoistcases

namespace pilehoistcases {
namespace {

// Reads in binary mode, so line endings are compared as stored. A file that cannot be opened gives
// an empty string, which makes a missing example show up as a difference.
std::string FileBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

// The committed default example is the default data as the data object
// writes it.
TEST(LddmTool, DefaultExampleIsTheDataObjectsOwn) {
    C6DDDataMGK data;
    const std::string written = ::testing::TempDir() + "ZadeZuz_6DDM.dat";
    ASSERT_EQ(data.SaveData(written), 1);
    // Compares byte for byte, so changing a default value or the saved format also means renewing
    // the example.
    EXPECT_EQ(FileBytes(written), FileBytes(std::string(LDDM_FIXTURES) + "/lddm-default/ZadeZuz_6DDM.dat"))
        << "rewrite the example from " << written;
}

}  // namespace
}  // namespace pilehoistcases
