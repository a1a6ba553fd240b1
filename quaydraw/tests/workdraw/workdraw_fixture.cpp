/*
 * Draws one fixed sample sheet into the caller's drawing, working from the top band through the
 * wall outline, bars, leaders and dimensions to the tables. The dimension style is prepared first,
 * because its name is made current on the pen and passed again to the aligned dimension near the
 * end. All coordinates are literals in drawing units, so the blocks fit together only by their
 * numbers.
 */
#include "workdraw/workdraw_fixture.h"

#include <string>
#include <vector>

#include "quaydraw/leader_dims.h"
#include "quaydraw/work_draw.h"

void DrawWorkDrawFixture(quaydraw::CMTWorkDraw& wd) {
    // Dimensions in the style of the drawing scale (its sizes × 50).
    wd.SetCurScale(50);
    // Must run between the two scale changes: the style is made for the current scale, and going
    // back to 1 keeps later pen sizes in drawing units.
    const std::string dimStyle = wd.GetDimStyle();
    wd.SetCurScale(1);
    wd.GetDXFPtr()->SetCurDimStyle(dimStyle);

    // Top band: the drawing name, a symmetry line and a section line.
    const double scale = 50;
    wd.DrawingName(6000, 17500, "沉箱配筋图", 1, &scale);
    const std::string sides[] = {"左侧", "右侧"};
    wd.DrawSymmeLine_x(13000, 12500, 13000, 16500, sides);
    wd.DrawSectionLine(15500, 12500, 15500, 16500, "A", 0, 0);

    // A caisson wall outline with its bars.
    wd.DrawRectangle(0, 10000, 12000, 16000, 0);
    wd.DrawLine(0, 10000, 12000, 10000, "沉箱轮廓-配筋图");
    // Three points make two segments and one inner point, so two length marks and one angle mark
    // are needed; other counts would be ignored.
    const std::vector<CDPoint> bar = {{500, 15000, 0}, {9000, 15000, 0}, {9000, 11000, 0}};
    const std::vector<int> lengthMarks = {2, 2}, angleMarks = {1};
    wd.DrawPLineSteel(1, bar, &lengthMarks, &angleMarks);
    wd.DrawPLineSteel(0, 500, 10500, 4000, 10500);
    wd.DrawPLineSteel(0, CDPoint(500, 11500, 0), CDPoint(500, 13500, 0));
    // Both ends share x = 10000, so the steps run at 0°, at cumulative offsets 400, 800 and 1200.
    wd.DrawPLineSteels(0, CDPoint(10000, 11000, 0), CDPoint(10000, 14000, 0), {400, 400, 400});
    wd.DrawDotSteel(1000, 14000);
    wd.DrawDotSteel(CDPoint(1600, 14000, 0));
    wd.DrawDotSteels({CDPoint(2200, 14000, 0), CDPoint(2800, 14000, 0)});
    wd.DrawDotSteels(CDPoint(1000, 13000, 0), {600, 600, 600}, 0);
    wd.DrawDotSteelsByXSpace(CDPoint(1000, 12000, 0), {600, 600}, 10);

    // The leaders.
    quaydraw::CMTDrawLineLeaderDim line;
    line.SetStartPt(CDPoint(4500, 10500, 0), 1);
    // The spacings add up to 900 along x, which puts the label point at (5400, 10500).
    line.m_aSpacing = {300, 300, 300};
    line.m_nDirection = 0;
    line.m_strAlign = "BR";
    line.m_fLabelY = -1500;
    line.m_strText1 = "1";
    line.m_strText2 = "4Φ16";
    line.Draw(wd);
    quaydraw::CMTDrawDotLeaderDim dots;
    dots.SetStartPt(CDPoint(3400, 14000, 0));
    dots.m_aDots = {CDPoint(2800, 14000, 0)};
    dots.m_fRunX = 500;
    dots.m_fRiseY = 600;
    dots.m_fLabelY = 700;
    dots.m_fLabelX = 1800;
    dots.m_strText1 = "5Φ20";
    dots.m_strText2 = "2";
    // With a text given, k is 2, so the mirror axis lies one whole leader dot diameter above the
    // label end.
    dots.Draw_Mirror(wd, "3");
    const double yLengths[] = {-1500, 300, 0, 0};
    wd.DrawYLeaderSteelDim(12000, 11000, 15000, yLengths, 0, "8Φ12", "4");
    wd.DrawLeaderDim(6500, 12800, 600, 700, 1800, 0, "C30混凝土", "TL", 0, "标注", "");
    wd.DrawLeaderDim(7000, 11800, 1000, -1200, 2600, 0, {6500.0f, 6000.0f}, {11800.0f, 11800.0f}, "垫块", "TL",
                     0, "标注", "");

    // Dimensions along the foot and the left side.
    const double lengths[] = {3000, 300, 8700};
    const std::string texts[] = {"", "300", ""};
    wd.DrawContinueDim(0, 0, 10000, 3, 0, lengths, texts);
    wd.DrawAlignedDim(0, 0, 10000, 6000, 90, dimStyle, "", 1200);
    wd.DrawCircle(10800, 15400, 250, "");
    wd.DrawCommonText(10800, 15900, 0, "吊孔", "BC", "文字");
    wd.DrawSteelText(6000, 8800, 0, "钢筋表", "BC", "文字");

    // The bar table, its second column circled.
    const std::vector<std::vector<std::string>> cells = {
        {"编号", "根数", "长度\n(mm)"}, {"1", "4", "12500"}, {"2", "12", "6800"}, {"3", "", "900"}};
    const std::vector<double> widths = wd.GetAutoColw(cells, 2);
    const std::vector<int> circled = {1};
    // Four heights for four rows; with unequal counts nothing is drawn.
    wd.DrawTable(2500, 8400, {900, 600, 600, 600}, widths, cells, &circled);
    const std::vector<std::vector<std::string>> notes = {{"说明"}, {"钢筋保护层 50"}};
    wd.DrawTable(9000, 8400, 700, notes);
}
