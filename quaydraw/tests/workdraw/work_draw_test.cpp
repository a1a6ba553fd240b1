// The work drawing: settings path, pen set-up, dimensions and marks.

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <drawpens/tb_env.h>
#include <winport/paths.h>

#include <cmath>
#include <string>

#include "scratch_folder.h"
#include "workdraw/work_probe.h"
#include "quaydraw/work_draw.h"

namespace {

using namespace quaydraw_test;
using quaydraw::CMTDrawSet;
using quaydraw::CMTWorkDraw;

// Sets the work path and the table scale for one test.
class WorkPathScope {
public:
    // Only the path is set here. The table scale is just remembered, so that a test may change
    // G_TbEnv.T freely. Declare the scope before any CMTWorkDraw that should see the path, since
    // the settings are looked up during construction.
    explicit WorkPathScope(std::string path) : saved_(G_strWorkPath), t_(G_TbEnv.T) { G_strWorkPath = std::move(path); }
    // Runs also when a failed ASSERT leaves the test early, so later tests never see the changed
    // globals.
    ~WorkPathScope() {
        G_strWorkPath = saved_;
        G_TbEnv.T = t_;
    }

private:
    std::string saved_;
    float t_;
};

// The last folder of the work path is replaced by the settings folder, and extra slashes at the
// end do not count. The root has no folder to replace, and relative paths give nothing. For the
// long name the result would have 277 characters, and it is given up instead of being cut short.
TEST(QdWorkDraw, SettingsPathOnlyFromAnAbsoluteWorkPath) {
    const struct {
        std::string work, path;
    } cases[] = {{"/tmp/A/B/", "/tmp/A/MT_DrawSet/MT_DrawSet.dat"},
                 {"/tmp/A/B", "/tmp/A/MT_DrawSet/MT_DrawSet.dat"},
                 {"/tmp/A/B///", "/tmp/A/MT_DrawSet/MT_DrawSet.dat"},
                 {"/B/", "/MT_DrawSet/MT_DrawSet.dat"},
                 {"/", ""},
                 {"", ""},
                 {"B", ""},
                 {"A/B/", ""},
                 {"/" + std::string(250, 'x') + "/B/", ""}};
    for (const auto& c : cases) EXPECT_EQ(CMTWorkDraw::SettingsPath(c.work), c.path) << c.work;
}

TEST(QdWorkDraw, ReadsTheSettingsBesideTheWorkFolder) {
    winport_test::ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    CMTDrawSet set;
    set.m_aLayer[9].m_nColor = 3;
    set.m_aLayer[9].m_fWidth = 0.5;
    ASSERT_TRUE(winport::CreateFolders(scratch.File("A/MT_DrawSet")));
    ASSERT_TRUE(winport::CreateFolders(scratch.File("A/B")));
    ASSERT_EQ(set.SaveData(scratch.File("A/MT_DrawSet/MT_DrawSet.dat")), 1);
    {
        // Limits the work path to this block, so the relative paths below start from the restored
        // one.
        WorkPathScope work(scratch.File("A/B/"));
        CMTWorkDraw wd(50);
        const DXF_LAYER* layer = wd.GetDXFPtr()->GetLayer("长筋");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->color, 3);
        // Widths read by the drawing itself are multiplied by the scale: the stored 0.5 becomes
        // 25, and the default 0.4 of layer 10 becomes 20.
        EXPECT_DOUBLE_EQ(wd.GetDrawSet().m_aLayer[9].m_fWidth, 0.5 * 50);
        EXPECT_DOUBLE_EQ(wd.GetDrawSet().m_aLayer[10].m_fWidth, 0.4 * 50);
    }
    // A relative work path reads nothing, even with a file where the
    // relative settings path would point from the current folder.
    winport::CurrentFolderGuard folder;
    ASSERT_TRUE(winport::SetCurrentFolder(scratch.File("A/")));
    // Seen from folder A, "B" would lead to the file written above and give colour 3. The default
    // colour 6 shows that the file was not read.
    for (const char* relative : {"B", "B/", "X/B/"}) {
        WorkPathScope work(relative);
        CMTWorkDraw wd(50);
        EXPECT_EQ(wd.GetDXFPtr()->GetLayer("长筋")->color, 6) << relative;
    }
}

TEST(QdWorkDraw, PenSetUpFromTheSettings) {
    WorkPathScope work("");
    CMTDrawSet set;
    set.m_aLayer[11].m_nColor = 2;
    // Settings passed in take the place of the file. Their layer widths stay unscaled, 0.6 and not
    // 30, while the sizes copied to the pen are still multiplied by 50.
    CMTWorkDraw wd(50, &set);
    const CPenSGT2& pen = *wd.GetDXFPtr();
    EXPECT_EQ(wd.GetScale(0), 1.0);
    EXPECT_EQ(wd.GetScale(1), 1.0);
    EXPECT_EQ(wd.GetScale(7), 100.0);
    // 3.5 × 50 = 175, and the gap between text and line is a sixth of it.
    EXPECT_FLOAT_EQ(pen.m_fTextHight, 175.0f);
    EXPECT_DOUBLE_EQ(wd.GetGap(), 175.0 / 6);
    EXPECT_FLOAT_EQ(pen.SectTxtHight, 3.5f * 50);
    EXPECT_FLOAT_EQ(pen.DimLimitLen, 566.0f * 50);
    EXPECT_FLOAT_EQ(pen.DotSteelDia, 0.6f * 50);
    EXPECT_EQ(pen.m_strSteelStyle, "YQ_GJWZ");
    EXPECT_FLOAT_EQ(pen.m_fLeaderDotDia, 2.8f * pen.GetTextHight("YQ_GJWZ") * 50);
    EXPECT_DOUBLE_EQ(wd.GetDrawSet().m_aLayer[9].m_fWidth, 0.6) << "given settings are copied as they are";
    // The dot-bar layer environment and the table environment.
    ASSERT_NE(G_TbEnv.FindLayer("点筋"), nullptr);
    // The table environment keeps colours as text, so the 2 set above is compared as a string.
    EXPECT_EQ(G_TbEnv.FindLayer("点筋")->color, "2");
    for (const char* name : {"点筋", "文字", "标注", "长筋", "短筋", "名称下划线", "对称线"})
        EXPECT_NE(pen.GetLayer(name), nullptr) << name;
    // Not every layer of the settings is created in the pen; these three are left out.
    for (const char* name : {"图框", "图签", "沉箱轮廓-尺寸图"}) EXPECT_EQ(pen.GetLayer(name), nullptr) << name;
    EXPECT_EQ(pen.GetLayer("对称线")->ltype, "DASHDOT");
    for (const DXF_STYLE& s : pen.m_aStyle) {
        // The title style is 5 × 50 = 250 high, the others 3.5 × 50 = 175.
        EXPECT_FLOAT_EQ(s.height, s.name == "YQ_TITLE" ? 250.0f : 175.0f) << s.name;
        EXPECT_FLOAT_EQ(s.widthFactor, 0.7f) << s.name;
    }
    // A fresh pen carries the pen library's defaults, not the settings.
    for (int mode : {-1, 2}) {
        CMTWorkDraw fresh(50, &set);
        if (mode == 2) fresh.Clear(2);
        else fresh.NewDxf();
        EXPECT_EQ(fresh.GetDXFPtr()->GetLayer("长筋"), nullptr);
        EXPECT_FLOAT_EQ(fresh.GetDXFPtr()->m_fTextHight, CPenSGT2().m_fTextHight);
    }
}

TEST(QdWorkDraw, DimensionStyleOfTheScale) {
    WorkPathScope work("");
    // The name leaves out the table scale when it is 100 within a small tolerance: 100.005 still
    // counts as 100. 99.98 does not, and since the number is rounded for the name, it appears as
    // YQ100.
    const struct {
        float t;
        const char* name;
    } cases[] = {{100.0f, "YQ_50_1"}, {100.005f, "YQ_50_1"}, {20.0f, "YQ20_50_1"}, {99.98f, "YQ100_50_1"}};
    for (const auto& c : cases) {
        // Building the style may switch the pen's JT state, so both starting states are tried and
        // each must be found again afterwards.
        for (int state : {0, 1}) {
            G_TbEnv.T = c.t;
            CMTWorkDraw wd(50);
            wd.SetCurScale(50);
            wd.GetDXFPtr()->SetJTState(state);
            EXPECT_EQ(wd.GetDimStyle(), c.name);
            // Asked twice on purpose: the second call has to find the style made by the first. The
            // count of one below fails if it adds a duplicate.
            EXPECT_EQ(wd.GetDimStyle(), c.name);
            EXPECT_EQ(wd.GetDXFPtr()->GetJTState(), state);
            int count = 0;
            for (const DXF_DIMSTYLE& s : wd.GetDXFPtr()->m_aDimStyle) count += s.name == c.name;
            EXPECT_EQ(count, 1) << c.name;
            EXPECT_GT(wd.GetDimTextHeight(c.name), 0.0);
            // The style stores the height on paper, and the drawing returns it times the scale of
            // 50. An unknown style name gives 0 instead of an error.
            EXPECT_DOUBLE_EQ(wd.GetDimTextHeight(c.name),
                             wd.GetDXFPtr()->FindDimStyle(c.name)->textHeight * 50.0);
            EXPECT_EQ(wd.GetDimTextHeight("NOSUCH"), 0.0);
            EXPECT_EQ(wd.GetDimBotOutLen("NOSUCH"), 0.0);
        }
    }
}

// The sign of the text gap tells the side: positive puts the text above the dimension line.
bool TextAbove(const ACAD_DIMENSION& d) { return d.textGap > 0; }

TEST(QdWorkDraw, ChainedAndAlignedDimensions) {
    WorkPathScope work("");
    CMTWorkDraw wd(1);
    const double lengths[] = {1, 1, 1, 1};
    // These texts are far wider than their lengths of 1, so neighbours would run into each other
    // on one side. They alternate between below and above, starting below.
    const std::string wide[] = {"一二三四", "一二三四", "一二三四", ""};
    wd.DrawContinueDim(0, 0, 0, 4, 0, lengths, wide);
    auto dims = All<ACAD_DIMENSION>(*wd.GetDXFPtr(), DXF_DIMENSION);
    ASSERT_EQ(dims.size(), 4u);
    const bool above[] = {false, true, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(TextAbove(*dims[i]), above[i]) << i;
        EXPECT_NEAR(dims[i]->ext1.x, static_cast<double>(i), 1e-5);
        EXPECT_NEAR(dims[i]->defPoint.y, -400, 1e-3) << "offset -400";
    }
    EXPECT_EQ(dims[0]->text, "一二三四");
    EXPECT_EQ(dims[3]->text, "") << "an empty text writes the length";

    CMTWorkDraw upright(1);
    // Starts at (10, 20) and runs 300 along 90°, so it ends at (10, 320). The dimension line is
    // moved sideways by the offset, to x = 10 + 50 = 60.
    upright.DrawAlignedDim(7, 10, 20, 300, 90, "TC", "300", 50);
    const auto* d = All<ACAD_DIMENSION>(*upright.GetDXFPtr(), DXF_DIMENSION).at(0);
    EXPECT_NEAR(d->ext2.x, 10, 1e-4);
    EXPECT_NEAR(d->ext2.y, 320, 1e-4);
    EXPECT_NEAR(d->defPoint.x, 60, 1e-4) << "the line through x + offset";
}

TEST(QdWorkDraw, SymmetryLineDrawingNameAndBiasLine) {
    WorkPathScope work("");
    CMTWorkDraw wd(50);
    CPenSGT2& pen = *wd.GetDXFPtr();
    // Values unlike the usual ones, so that it shows if the symmetry line, which needs its own
    // line type, fails to restore them.
    pen.m_fScale3 = 2.0f;
    pen.SetCurLType("DASHED");
    const std::string labels[] = {"左", "右"};
    wd.DrawSymmeLine_x(100, 0, 100, 1000, labels);
    EXPECT_FLOAT_EQ(pen.m_fScale3, 2.0f) << "remembered × present";
    EXPECT_EQ(pen.GetCurLType(), "DASHED");
    // Half the symbol's width to the side, and half its height plus the gap beyond the line's end.
    // Labels at the two ends therefore stand at y = -g and 1000 + g.
    const double f = pen.m_fSymmeSize[0] / 2, g = pen.m_fSymmeSize[1] / 2 + pen.m_fSymmeSize[2];
    std::vector<Anchor> left, right;
    for (const ACAD_TEXT* t : All<ACAD_TEXT>(pen, DXF_TEXT)) {
        EXPECT_EQ(t->m_strLayer, "文字");
        (t->text == "左" ? left : right).push_back(AnchorOf(pen, *t, t->text == "左" ? "MR" : "ML"));
    }
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(left[i].x, 100 - f, 1e-3);
        EXPECT_NEAR(right[i].x, 100 + f, 1e-3);
        EXPECT_NEAR(left[i].y, i == 0 ? -g : 1000 + g, 1e-3);
        EXPECT_NEAR(right[i].y, i == 0 ? -g : 1000 + g, 1e-3);
    }

    CMTWorkDraw named(50);
    const double scale = 50;
    named.DrawingName(1000, 500, "断面图", 1, &scale);
    CPenSGT2& np = *named.GetDXFPtr();
    const ACAD_TEXT* s = FindText(np, "1:50");
    ASSERT_NE(s, nullptr);
    const float r = np.GetTextRadio("YQ_TITLE"), h = np.DrawNameTxtHight;
    const double w1 = np.GetTextWidth("断面图", h, -r), w2 = np.GetTextWidth("图名", h, -r);
    const Anchor a = AnchorOf(np, *s, "BL");
    // The name is centred on x = 1000. The scale text starts past half the name's width, half the
    // width of 图名 as extra room, and the gap.
    EXPECT_NEAR(a.x, 1000 + (w1 + w2) / 2 + np.GapTextToLine, 1e-2);
    EXPECT_NEAR(a.y, 500, 1e-3);
    EXPECT_EQ(s->m_strLayer, "名称下划线");

    // The start tick of a leader is the short bias line.
    CMTWorkDraw ticked(50);
    const double lengths[] = {0, 0, 500};
    ticked.DrawLeaderSteelDimEx(0, 0, {}, lengths, nullptr, "1", 0, 1, 0);
    const auto* tick = All<ACAD_LINE>(*ticked.GetDXFPtr(), DXF_LINE).at(0);
    // The bias line is 100 long at 45° and centred on the start point, so its ends lie 50 × cos
    // 45° ≈ 35.355 away on each axis. The drawing scale of 50 does not enter.
    EXPECT_NEAR(tick->p1.x, -35.355, 1e-3);
    EXPECT_NEAR(tick->p1.y, -35.355, 1e-3);
    EXPECT_NEAR(tick->p2.x, 35.355, 1e-3);
    EXPECT_EQ(tick->m_strLayer, "标注");
}

TEST(QdWorkDraw, TextsInsertionAndExtent) {
    WorkPathScope work("");
    // Set before drawing, because the text calls must leave the table scale as they found it.
    G_TbEnv.T = 20;
    CMTWorkDraw wd(1);
    wd.DrawCommonText(0, 0, 0, "甲", "BL", "");
    wd.DrawSteelText(0, 0, 0, "乙", "BL", "标注");
    EXPECT_FLOAT_EQ(G_TbEnv.T, 20.0f);
    EXPECT_EQ(FindText(*wd.GetDXFPtr(), "甲")->m_strLayer, wd.GetDXFPtr()->GetCurLayer());
    EXPECT_EQ(FindText(*wd.GetDXFPtr(), "乙")->style, "YQ_GJWZ");

    CMTWorkDraw piece(1);
    piece.DrawLine(0, 0, 10, 0, "标注");
    CMTWorkDraw row(1);
    // Spacings add up from the insertion point and, unlike in a row of bars, no copy stands at 0:
    // {100, 200} along 90° gives copies at y = 100 and 300.
    EXPECT_EQ(row.InsertDxf(piece, 90, {100, 200}), 1);
    auto lines = All<ACAD_LINE>(*row.GetDXFPtr(), DXF_LINE);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0]->p1.y, 100, 1e-3);
    EXPECT_NEAR(lines[1]->p1.y, 300, 1e-3);
    EXPECT_NEAR(lines[1]->p1.x, 0, 1e-3);
    // The cast chooses the overload that takes a pointer. A null drawing inserts nothing and
    // returns 0.
    EXPECT_EQ(row.InsertDxf(static_cast<const DXF*>(nullptr), 0, 0, 0, 1, 1), 0);
    EXPECT_EQ(row.InsertDxf(piece, 0, {5, static_cast<double>(0)}) , 1);

    // The extent grows by the current scale over the one given at construction, 2 / 1. The highest
    // line at 300 gives 600, and the piece of length 10 shifted by 5 reaches 15, which gives 30.
    row.SetCurScale(2);
    const CFRect rect = row.GetFRect();
    EXPECT_NEAR(rect.y2, 2 * 300, 1e-3) << "extent × current / base scale";
    EXPECT_NEAR(rect.x2, 2 * 15, 1e-3);
}

}  // namespace
