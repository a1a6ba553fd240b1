// The bars and their annotation of a rectangular or I-shaped column
// section, the row labels, and the bar positions the drawings read.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <drawpens/gang_jin.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>

#include "support/pen_probe.h"

namespace zhujm_bars_test {

using pen_probe::Probe;

// The insertion point is the middle of the section's bottom edge: a 600 × 800 section reaches from
// kX - 300 to kX + 300 and from kY to kY + 800. As it is not the origin, a coordinate drawn
// without the offset misses its place.
constexpr float kX = 1000, kY = 2000;

struct Column {
    CZhuJMData data;
    CZhuJMResult result;
    // A short name bound to this object's own result. A copied Column would keep a reference to
    // the old one, which is why copying is deleted below.
    CZhuXuanJinRes& s = result.XuanJin;

    explicit Column(int flag) {
        data.nJMType = 0;
        data.fB = 600;
        data.fH = 800;
        data.nPJFangXiang = flag;
        // The result and its bar selection each hold a pointer to the data, and both have to be
        // set before drawing.
        result.pData = &data;
        s.pData = &data;
        s.GJ1.m_nD = 10;
        s.GJ1.m_nS = 100;
        s.GJ1.m_nMark = -1;
    }
    Column(const Column&) = delete;
    void Row(CZongJinOneEdge& face, int k, const std::string& first, const std::string& second = "", int mark1 = -1,
             int mark2 = -1) {
        // Fills one row the way a finished selection leaves it, but without bar positions; these
        // come from FillBarPositions, to be called after the last Row.
        CZongJinPai& row = face.m_Pai[k];
        row.m_szPJ1 = first;
        row.m_szPJ2 = second;
        row.m_nMark1 = mark1;
        row.m_nMark2 = mark2;
        face.m_szPJ[k] = second.empty() ? first : first + "+" + second;
        // The number of rows follows the highest index used, so rows may be entered in any order
        // as long as none is left out.
        face.m_nPaiNum = std::max(face.m_nPaiNum, k + 1);
        face.m_szOneEdgePJ = face.m_szPJ[0];
        // Any value above 0 will do: an area of 0 makes the drawing skip the face, which
        // CornerBarsByDirectionFlag uses.
        face.m_dArea = 1000;
    }
    // The label text of count bars of diameter d, as the rows write them.
    static std::string Text(int count, int d) {
        // The expected label is produced by the bar class itself, so the tests do not depend on
        // how a diameter sign is written.
        CGangJin g;
        g.FromString(std::to_string(count) + "D" + std::to_string(d));
        return g.ToString(1);
    }
};

bool Near(pen_probe::Point p, float x, float y, float tol = 0.05f) { return std::hypot(p.x - x, p.y - y) < tol; }

bool HasDot(const Probe& pr, float x, float y) {
    return std::any_of(pr.dots.begin(), pr.dots.end(), [&](pen_probe::Point p) { return Near(p, x, y); });
}

// The direction counts: the line has to run from the first point to the second, as it was drawn.
bool HasLine(const Probe& pr, float x1, float y1, float x2, float y2) {
    return std::any_of(pr.lines.begin(), pr.lines.end(),
                       [&](const pen_probe::Segment& s) { return Near(s.a, x1, y1) && Near(s.b, x2, y2); });
}

// ---- bars ----

TEST(SdColumnDrawBars, CornerBarsByDirectionFlag) {
    const struct {
        int flag;
        bool crossFaces, sideFaces;
        std::size_t dots;
        bool corner;  // the bottom-left corner bar
    } cases[] = {
        {1, true, false, 10, true},   // top and bottom own their corners
        {0, true, false, 6, false},   // the side faces own them
        {1, false, true, 4, false},   // side rows skip their ends
        {0, false, true, 8, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << k.flag << (k.crossFaces ? " top/bottom" : " sides"));
        Column c(k.flag);
        // Five bars at top and bottom, four at each side. Faces that own the corners draw complete
        // rows, 2 × 5 = 10 or 2 × 4 = 8; the others drop both ends, leaving 2 × 3 = 6 or 2 × 2 =
        // 4.
        for (CZongJinOneEdge* f : {&c.s.ZJShang, &c.s.ZJXia}) c.Row(*f, 0, "5D20");
        for (CZongJinOneEdge* f : {&c.s.ZJZuo, &c.s.ZJYou}) c.Row(*f, 0, "4D20");
        c.result.FillBarPositions();
        // Clearing the area of one face takes its opposite out as well: the dot counts leave no
        // room for bars of the bottom or right face.
        if (!k.crossFaces) c.s.ZJShang.m_dArea = 0;
        if (!k.sideFaces) c.s.ZJZuo.m_dArea = 0;
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_GangJin(kX, kY, &pen, 1), 1);
        const Probe pr = pen_probe::Read(pen);
        EXPECT_EQ(pr.dots.size(), k.dots);
        EXPECT_EQ(HasDot(pr, kX - 280, kY + 20), k.corner);
    }
}

TEST(SdColumnDrawBars, FlangeBarsDrawnAboveTheirLabelThreshold) {
    // Two thicknesses on either side of the limit for the label. The bars themselves are drawn for
    // both.
    for (float hf : {99.995f, 100.0f}) {
        SCOPED_TRACE(hf);
        Column c(1);
        c.data.nJMType = 4;
        c.data.fB = 300;
        c.data.fH = 1000;
        c.data.fBfB = c.data.fBfT = 600;
        c.data.fHfB = hf;
        c.data.fHfT = 80;
        c.s.YYXia.m_szPJ1 = "2D16";
        c.s.YYXia.m_nMark1 = -1;
        for (CZongJinOneEdge* f : {&c.s.ZJShang, &c.s.ZJXia}) c.Row(*f, 0, "4D20");
        c.result.FillBarPositions();
        CPenSGT pen;
        c.result.Draw_GangJin(kX, kY, &pen, 1);
        c.result.Draw_GangJin_BiaoZhu(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        // The flange bars stand 20 inside the flange's edges: x is 300 - 20 from the middle and y
        // is 20 below the upper side of the flange.
        EXPECT_TRUE(HasDot(pr, kX - 280, kY + hf - 20));
        EXPECT_TRUE(HasDot(pr, kX + 280, kY + hf - 20));
        EXPECT_EQ(pr.TextCount(c.Text(2, 16)), hf > 99.999f ? 1 : 0);
    }
}

// ---- annotation ----

TEST(SdColumnDrawAnnotation, StirrupLabelOnTheRightLegWithoutSideBars) {
    Column c(1);
    for (CZongJinOneEdge* f : {&c.s.ZJShang, &c.s.ZJXia}) c.Row(*f, 0, "4D20");
    c.result.FillBarPositions();
    CPenSGT pen;
    c.result.Draw_GangJin_BiaoZhu(kX, kY, &pen, 1);
    const Probe pr = pen_probe::Read(pen);
    // Single form, offset 0: the shelf starts at the anchor, e + c − t/2 long.
    EXPECT_TRUE(HasLine(pr, kX + 295, kY + 800 / 2.1f, kX + 295 + 14 + 5, kY + 800 / 2.1f));
}

TEST(SdColumnDrawAnnotation, WidthDimensionsByTheYAxis) {
    // The dimension rows are u apart, and the extension lines start at yd, 120 below the section.
    const float u = 100, yd = kY - 1.2f * u;
    struct Want {
        float x1, x2, lineY;
    };
    const struct {
        const char* label;
        // Distance of the axis from the left edge, so 200 puts it at kX - 100. That gives parts of
        // 200 and 400 in the first row and the overall 600 in the second. An axis outside leaves
        // one row with the overall width and the part beyond the edge.
        float b1;
        std::vector<Want> dims;
        bool axis;
    } cases[] = {
        {"", 200, {{kX - 300, kX + 300, yd - u}}, false},
        {"A", -100, {{kX - 400, kX - 300, yd - u}, {kX - 300, kX + 300, yd - u}}, true},
        {"A", 200, {{kX - 300, kX - 100, yd - u}, {kX - 100, kX + 300, yd - u}, {kX - 300, kX + 300, yd - 2 * u}}, true},
        {"A", 700, {{kX - 300, kX + 300, yd - u}, {kX + 300, kX + 400, yd - u}}, true},
        {"A", 0, {}, true},  // on the edge: the axis only
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "'" << k.label << "' b1 " << k.b1);
        Column c(1);
        c.data.szAxisY = k.label;
        // The other axis gets no label, which keeps this test to the parts made by the Y axis.
        c.data.szAxisX = "";
        c.data.fAxisYPos = k.b1;
        CPenSGT pen;
        c.result.Draw_GangJin_BiaoZhu(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        // Width dimensions are recognised by both extension points lying at yd; height dimensions
        // have points at different heights and drop out.
        std::vector<pen_probe::Dim> below;
        for (const auto& d : pr.dims)
            if (std::fabs(d.ext1.y - yd) < 0.05f && std::fabs(d.ext2.y - yd) < 0.05f) below.push_back(d);
        ASSERT_EQ(below.size(), k.dims.size());
        for (std::size_t i = 0; i < below.size(); ++i) {
            EXPECT_NEAR(below[i].ext1.x, k.dims[i].x1, 0.05f) << i;
            EXPECT_NEAR(below[i].ext2.x, k.dims[i].x2, 0.05f) << i;
            EXPECT_NEAR(below[i].line.y, k.dims[i].lineY, 0.05f) << i;
        }
        const float ax = kX - 300 + k.b1;
        // The axis runs upward from three rows below yd, at kY - 420, over a length of 1270 to kY
        // + 850, 50 above the section. The comparison with k.axis also proves that it is absent
        // without a label.
        EXPECT_EQ(HasLine(pr, ax, yd - 3 * u, ax, yd - 3 * u + 1.2f * u + 800 + 3.5f * u), k.axis);
    }
}

// The row labels run in the dispatch order, each leader's knee at its row
// plus the offset of its kind.
TEST(SdColumnDrawAnnotation, DispatchOrderAndOffsets) {
    const float u = 100;
    const auto marksInOrder = [](const Probe& pr) {
        std::vector<std::string> out;
        for (const auto& t : pr.texts)
            if (t.text.size() == 2 && std::isdigit(static_cast<unsigned char>(t.text[0]))) out.push_back(t.text);
        return out;
    };
    {
        SCOPED_TRACE("flag 1");
        Column c(1);
        c.Row(c.s.ZJXia, 0, "4D20", "", 11);
        c.Row(c.s.ZJXia, 1, "4D20", "", 12);
        c.Row(c.s.ZJShang, 0, "4D20", "", 21);
        for (CZongJinOneEdge* f : {&c.s.ZJZuo, &c.s.ZJYou}) c.Row(*f, 0, "6D20", "", 31);
        c.result.FillBarPositions();
        CPenSGT pen;
        c.result.Draw_GangJin_BiaoZhu(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        // With flag 1 the bottom rows come first, then the top, then the sides. Both side faces
        // carry mark 31, yet it appears once, because they share a label.
        EXPECT_EQ(marksInOrder(pr), (std::vector<std::string>{"11", "12", "21", "31"}));
        EXPECT_TRUE(HasLine(pr, kX - 280, kY + 20, kX - 280, kY + 20 - u));           // bottom row 1: offsetB −u
        EXPECT_TRUE(HasLine(pr, kX - 280, kY + 70, kX - 280, kY + 70 + u / 4));       // row 2 of 2: u/4
        EXPECT_TRUE(HasLine(pr, kX - 280, kY + 780, kX - 280, kY + 780 + u));         // top row 1: u
    }
    {
        SCOPED_TRACE("flag 0");
        Column c(0);
        c.Row(c.s.ZJZuo, 0, "4D20", "", 31);
        c.Row(c.s.ZJZuo, 1, "4D20", "", 32);
        c.Row(c.s.ZJYou, 0, "4D20", "", 41);
        for (CZongJinOneEdge* f : {&c.s.ZJShang, &c.s.ZJXia}) c.Row(*f, 0, "6D20", "", 11);
        c.result.FillBarPositions();
        CPenSGT pen;
        c.result.Draw_GangJin_BiaoZhu(kX, kY, &pen, 1);
        const Probe pr = pen_probe::Read(pen);
        // With flag 0 the order turns round: the left rows, the right one, and a single shared
        // label for top and bottom.
        EXPECT_EQ(marksInOrder(pr), (std::vector<std::string>{"31", "32", "41", "11"}));
        EXPECT_TRUE(HasLine(pr, kX - 280, kY + 20, kX - 280 - u, kY + 20));           // left row 1: −u
        // The second row lies 50 further in, and its short leader of u/4 points into the section,
        // away from the first row's label.
        EXPECT_TRUE(HasLine(pr, kX - 230, kY + 20, kX - 230 + u / 4, kY + 20));       // row 2 of 2: u/4
        EXPECT_TRUE(HasLine(pr, kX + 280, kY + 20, kX + 280 + u, kY + 20));           // right row 1: u
    }
}

// ---- row labels ----

struct Call {
    // Both values are passed by reference and changed by the label methods, so each call under
    // test starts with its own pair at 0.
    int counter = 0, leftLabelDrawn = 0;
};

TEST(SdColumnDrawRowLabels, CombinedSideLabelAcrossBothFaces) {
    // Flag 1, one left row of 6 positions, q1 4: one horizontal label
    // through the first and last interior bars of both faces.
    Column c(1);
    for (CZongJinOneEdge* f : {&c.s.ZJZuo, &c.s.ZJYou}) c.Row(*f, 0, "4D20", "", 9);
    for (CZongJinOneEdge* f : {&c.s.ZJShang, &c.s.ZJXia}) c.Row(*f, 0, "4D20");
    c.s.ZJShang.m_nPaiNum = 2;  // not the few-bars case
    c.result.FillBarPositions();
    // The corner bars of the cross faces stand in the side row's list.
    for (CZongJinOneEdge* f : {&c.s.ZJZuo, &c.s.ZJYou}) {
        f->m_Pai[0].m_Bars.clear();
        // Six evenly spaced positions from -380 to 380 about the middle of the height. The first
        // and last are the corner bars, which leaves four interior bars on each side.
        for (int i = 0; i < 6; ++i) f->m_Pai[0].m_Bars.push_back({20, -380 + 152.0f * i});
    }
    const auto& L = c.s.ZJZuo.m_Pai[0].m_Bars;
    ASSERT_EQ(L.size(), 6u);
    // The interior bars nearest the corners are at -228 and 228, so ya is kY + 172, yb is kY + 628
    // and dy is -50 + 456 = 406. Each of the four leaders has this same length.
    const float ya = kY + 400 + L[1].m_fX, yb = kY + 400 + L[4].m_fX, dy = -50 + (yb - ya);
    Call k;
    CPenSGT pen;
    EXPECT_EQ(c.result.Draw_GangJin_BiaoZhu_2_2(kX, kY, &pen, 1, k.counter, -220, -100, c.s.ZJZuo, 0, -280,
                                                k.leftLabelDrawn, 0),
              1);
    const Probe pr = pen_probe::Read(pen);
    // The label counts the interior bars of both faces: 2 × 4 = 8.
    EXPECT_EQ(pr.TextCount(c.Text(8, 20)), 1);
    EXPECT_TRUE(HasLine(pr, kX - 280, ya, kX - 280, ya + dy));  // anchor to knee
    for (auto [x, y] : {std::pair{kX + 280, ya}, std::pair{kX - 280, yb}, std::pair{kX + 280, yb}})
        EXPECT_TRUE(HasLine(pr, x, y, x, y + dy));
    EXPECT_EQ(pr.lines.size(), 3u + 1 + 1);  // further bars, knee, shelf
}

TEST(SdColumnDrawRowLabels, CombinedCrossLabelByBottomRows) {
    for (int rows : {1, 2, 3}) {
        SCOPED_TRACE(rows);
        Column c(0);
        for (int k = 0; k < rows; ++k) c.Row(c.s.ZJXia, k, "3D20");
        c.Row(c.s.ZJZuo, 0, "4D20");
        c.Row(c.s.ZJZuo, 1, "4D20");
        c.Row(c.s.ZJShang, 0, "3D20");
        c.result.FillBarPositions();
        Call k;
        CPenSGT pen;
        c.result.Draw_GangJin_BiaoZhu_1_1(kX, kY, &pen, 1, k.counter, -220, -100, c.s.ZJXia, 0, 20,
                                          k.leftLabelDrawn, 0);
        const Probe pr = pen_probe::Read(pen);
        // With three bottom rows there is no combined label at all, so the canvas has to stay
        // empty.
        if (rows == 3) {
            EXPECT_EQ(pen.GetEntityCount(), 0);
            continue;
        }
        // Two columns of 2 (one row) or 4 (two rows) bars.
        EXPECT_EQ(pr.lines.size(), static_cast<std::size_t>(rows * 4 - 1 + 2));
        // The number on the label is three bars for each bottom row, doubled for the opposite
        // face: 6 for one row and 12 for two.
        EXPECT_EQ(pr.TextCount(c.Text(rows == 2 ? 12 : 6, 20)), 1);
    }
}

TEST(SdColumnDrawRowLabels, SecondKindOfALaterRowRunsLeftward) {
    Column c(1);
    c.Row(c.s.ZJShang, 0, "4D25");
    c.Row(c.s.ZJShang, 1, "2D25", "2D20", 5, 6);
    c.result.FillBarPositions();
    const auto& row = c.s.ZJShang.m_Pai[1].m_Bars;
    std::vector<float> second;
    for (const auto& b : row)
        if (b.m_nD == 20) second.push_back(kX + b.m_fX);
    ASSERT_EQ(second.size(), 2u);
    Call k;
    CPenSGT pen;
    c.result.Draw_GangJin_BiaoZhu_1_1(kX, kY, &pen, 1, k.counter, 50, -50, c.s.ZJShang, 1, 730, k.leftLabelDrawn, 1);
    // The method reports through this argument that the left side is now taken, so that a later
    // label can take it into account.
    EXPECT_EQ(k.leftLabelDrawn, 1);
    const Probe pr = pen_probe::Read(pen);
    // The row's first bar is of the first kind: the second kind takes
    // offsetA; the shelf runs left from its last bar to e past the edge.
    const float x0 = second.back(), ky = kY + 730 + 50;
    EXPECT_TRUE(HasLine(pr, x0, kY + 730, x0, ky));
    EXPECT_TRUE(HasLine(pr, x0, ky, kX - 300 - 14, ky));
    EXPECT_TRUE(HasLine(pr, x0, kY + 730, second.front(), kY + 730));  // the spacing joined
}

TEST(SdColumnDrawRowLabels, EqualDiametersFoundUnderTheVirtualOne) {
    Column c(1);
    c.Row(c.s.ZJXia, 0, "2D20", "2D20", 5, 6);
    c.result.FillBarPositions();
    int virtualD = 0;
    // Two kinds of the same diameter could not be told apart in the bar list, so the second kind
    // is stored under a substitute diameter; for 20 it is 18, as the bar position cases show.
    CZhuXuanJinRes::SetVirtualD(20, virtualD);
    const auto& bars = c.s.ZJXia.m_Pai[0].m_Bars;
    ASSERT_EQ(std::count_if(bars.begin(), bars.end(), [&](const CDianGanJin& b) { return b.m_nD == virtualD; }), 2);
    Call k;
    CPenSGT pen;
    c.result.Draw_GangJin_BiaoZhu_1_1(kX, kY, &pen, 1, k.counter, -220, -100, c.s.ZJXia, 0, 20, k.leftLabelDrawn, 0);
    const Probe pr = pen_probe::Read(pen);
    EXPECT_EQ(pr.TextCount("5"), 1);
    EXPECT_EQ(pr.TextCount("6"), 1);
    // Both labels have to name the real diameter 20, not the substitute used for the search.
    EXPECT_EQ(pr.TextCount(c.Text(2, 20)), 2);
}

TEST(SdColumnDrawRowLabels, CounterVariantNumbersItsLabels) {
    Column c(0);
    c.Row(c.s.ZJZuo, 0, "3D20", "2D16");
    c.result.FillBarPositions();
    Call k;
    k.counter = 50;
    CPenSGT pen;
    EXPECT_EQ(c.result.Draw_GangJin_BiaoZhu_2(kX, kY, &pen, 1, k.counter, -220, -100, c.s.ZJZuo, 0, -280,
                                              k.leftLabelDrawn, 0),
              1);
    // One number is used up for each of the two kinds, so the counter ends on the next free one.
    // The labels carry these numbers instead of the rows' own marks.
    EXPECT_EQ(k.counter, 52);
    const Probe pr = pen_probe::Read(pen);
    EXPECT_EQ(pr.TextCount("50"), 1);
    EXPECT_EQ(pr.TextCount("51"), 1);
    // e is 18 here: the first kind's shelf ends 18 above the section.
    bool reaches = false;
    // Takes the higher end of each line, so it does not matter in which direction the shelf was
    // drawn.
    for (const auto& s : pr.lines) reaches |= std::fabs(std::max(s.a.y, s.b.y) - (kY + 800 + 18)) < 0.05f;
    EXPECT_TRUE(reaches);
}

TEST(SdColumnDrawRowLabels, RowsWithoutBarsOrPairs) {
    {
        SCOPED_TRACE("a first row of no bars draws nothing");
        Column c(1);
        // FillBarPositions is left out here, so the row has a text but no bars. The method answers
        // this with 0.
        c.Row(c.s.ZJXia, 0, "4D20");
        Call k;
        CPenSGT pen;
        EXPECT_EQ(c.result.Draw_GangJin_BiaoZhu_1_1(kX, kY, &pen, 1, k.counter, -220, -100, c.s.ZJXia, 0, 20,
                                                    k.leftLabelDrawn, 0),
                  0);
        EXPECT_EQ(pen.GetEntityCount(), 0);
    }
    {
        SCOPED_TRACE("a combined label needs two pairs on the first row");
        Column c(0);
        c.Row(c.s.ZJXia, 0, "1D20");
        c.Row(c.s.ZJZuo, 0, "4D20");
        c.result.FillBarPositions();
        ASSERT_EQ(c.s.ZJXia.m_Pai[0].m_Bars.size(), 1u);
        Call k;
        CPenSGT pen;
        // Unlike the row without bars above, this returns 1: a row with too few pairs is skipped
        // but is not a failure.
        EXPECT_EQ(c.result.Draw_GangJin_BiaoZhu_1_1(kX, kY, &pen, 1, k.counter, -220, -100, c.s.ZJXia, 0, 20,
                                                    k.leftLabelDrawn, 0),
                  1);
        EXPECT_EQ(pen.GetEntityCount(), 0);
    }
    {
        SCOPED_TRACE("a row of 12 bars: every bar labelled");
        Column c(1);
        c.Row(c.s.ZJXia, 0, "12D20", "", 4);
        c.result.FillBarPositions();
        Call k;
        CPenSGT pen;
        c.result.Draw_GangJin_BiaoZhu_1_1(kX, kY, &pen, 1, k.counter, -220, -100, c.s.ZJXia, 0, 20,
                                          k.leftLabelDrawn, 0);
        const Probe pr = pen_probe::Read(pen);
        // Eleven further bars, the knee and the shelf make 13 lines.
        EXPECT_EQ(pr.lines.size(), 11u + 2);
        // The last bar's leader drops from kY + 20 by the offset of 100 to kY - 80.
        EXPECT_TRUE(HasLine(pr, kX + 280, kY + 20, kX + 280, kY - 80));
    }
}

// ---- bar positions ----

TEST(SdColumnDrawBarPositions, KindsSpacingSymmetryAndVirtualDiameters) {
    const struct {
        const char* first;
        const char* second;
        // The expected order along the row. Both kinds are spread in mirrored pairs with the first
        // kind at the ends. In "2D20" with "2D20" the second kind appears as 18, its substitute
        // diameter.
        std::vector<int> diameters;
    } cases[] = {
        {"4D20", "", {20, 20, 20, 20}},
        {"4D25", "2D20", {25, 20, 25, 25, 20, 25}},
        {"2D25", "3D20", {25, 20, 20, 20, 25}},
        {"3D25", "2D20", {25, 20, 25, 20, 25}},
        {"2D20", "2D20", {20, 18, 18, 20}},
        {"2D25", "", {25, 25}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << "+" << k.second);
        Column c(1);
        c.Row(c.s.ZJXia, 0, k.first, k.second);
        c.Row(c.s.ZJZuo, 0, k.first, k.second);
        const int n = static_cast<int>(k.diameters.size());
        // The method returns the number of bars it placed on the two filled faces together.
        EXPECT_EQ(c.result.FillBarPositions(), 2 * n);
        // The outer bars stand 20 from the edge, so the half length is 600/2 - 20 for the bottom
        // row and 800/2 - 20 for the left one.
        for (const auto& [face, half] : {std::pair{&c.s.ZJXia, 280.0f}, std::pair{&c.s.ZJZuo, 380.0f}}) {
            const auto& bars = face->m_Pai[0].m_Bars;
            ASSERT_EQ(bars.size(), k.diameters.size());
            EXPECT_EQ(face->m_Pai[0].m_nNum, n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(bars[i].m_nD, k.diameters[i]) << i;
                // The spacing is even whatever the diameters are: four bars in the bottom row lie
                // at -280, -93.3, 93.3 and 280. Dividing by n - 1 needs at least two bars, which
                // the shortest case has.
                EXPECT_NEAR(bars[i].m_fX, -half + 2 * half * i / (n - 1), 1e-3) << i;
                EXPECT_EQ(bars[i].m_nD, bars[n - 1 - i].m_nD) << "symmetric " << i;
            }
        }
        // A face that was given no row must not receive any bars.
        EXPECT_TRUE(c.s.ZJShang.m_Pai[0].m_Bars.empty());
    }
}

}  // namespace zhujm_bars_test
