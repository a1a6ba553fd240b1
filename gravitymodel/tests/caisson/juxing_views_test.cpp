// The rectangular caisson's views, dimensions, section marks and member
// names, read back from the drawings.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <drawpens/pen_sgt.h>

#include "gravitymodel/chenxiang_juxing.h"

namespace {

using namespace gravitymodel;

std::vector<const ACAD_LINE*> Lines(const DXF& d) {
    std::vector<const ACAD_LINE*> out;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (d.GetEntity(i)->GetType() == DXF_LINE) out.push_back(static_cast<const ACAD_LINE*>(d.GetEntity(i)));
    return out;
}

bool HasLine(const DXF& d, double x1, double y1, double x2, double y2) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    for (const ACAD_LINE* l : Lines(d))
        if ((near(l->p1.x, x1) && near(l->p1.y, y1) && near(l->p2.x, x2) && near(l->p2.y, y2)) ||
            (near(l->p1.x, x2) && near(l->p1.y, y2) && near(l->p2.x, x1) && near(l->p2.y, y1)))
            return true;
    return false;
}

std::vector<const ACAD_DIMENSION*> Dims(const DXF& d) {
    std::vector<const ACAD_DIMENSION*> out;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (d.GetEntity(i)->GetType() == DXF_DIMENSION)
            out.push_back(static_cast<const ACAD_DIMENSION*>(d.GetEntity(i)));
    return out;
}

std::vector<std::string> Texts(const DXF& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (d.GetEntity(i)->GetType() == DXF_TEXT) out.push_back(static_cast<const ACAD_TEXT*>(d.GetEntity(i))->text);
    return out;
}

// Sum of the values (mm) of the dimensions whose measured points lie on the
// line x = at (vertical) or y = at (horizontal).
double ChainSum(const std::vector<const ACAD_DIMENSION*>& dims, bool vertical, double at) {
    double sum = 0;
    for (const ACAD_DIMENSION* d : dims) {
        const double c1 = vertical ? d->ext1.x : d->ext1.y, c2 = vertical ? d->ext2.x : d->ext2.y;
        if (std::fabs(c1 - at) < 1e-2 && std::fabs(c2 - at) < 1e-2) sum += std::stod(d->text);
    }
    return sum;
}

TEST(GmRectCaissonViews, PlanCellsAndToes) {
    CGRQWChenXiang_JuXing c;
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(c.Draw_PMT(canvas.get(), 0, 0, 1, 0), 1);
    // Front face, toe (3), rear face, two ends, 15 octagons of 8 segments.
    EXPECT_EQ(Lines(*canvas).size(), 7u + 15 * 8);
    // First cell's corner cut by k = 0.2 from s_L = 0.35, t_f = 0.4.
    EXPECT_TRUE(HasLine(*canvas, 0.35, 0.6, 0.55, 0.4));

    c.m_ToeQ.m_Len = 1e-5;
    auto noToe = CBase_SGT::NewMemDxf();
    c.Draw_PMT(noToe.get(), 0, 0, 1, 0);
    EXPECT_EQ(Lines(*noToe).size(), 4u + 15 * 8);

    CGRQWChenXiang_JuXing joint;
    joint.m_bDLQLeft = 1;  // cells keep their length: every column moves by D3
    auto shifted = CBase_SGT::NewMemDxf();
    joint.Draw_PMT(shifted.get(), 0, 0, 1, 0);
    for (int i = 0; i < 5; ++i) {
        const double x = 0.35 + i * (3.7 + 0.2);
        EXPECT_TRUE(HasLine(*canvas, x, 0.6, x + 0.2, 0.4));
        EXPECT_TRUE(HasLine(*shifted, x + 0.2, 0.6, x + 0.4, 0.4)) << i;
    }
    // The end with the chamber: from the face to D1, in to (D3, D1 + D2).
    EXPECT_TRUE(HasLine(*shifted, 0, 0.4, 0.2, 0.7));

    auto haunches = CBase_SGT::NewMemDxf();
    joint.Draw_PMT(haunches.get(), 0, 0, 1, 1);
    EXPECT_EQ(Lines(*haunches).size(), Lines(*shifted).size() + 15 * 12);
}

TEST(GmRectCaissonViews, ElevationCutLevels) {
    CGRQWChenXiang_JuXing c;
    c.m_bNT_HGQ = 1;
    auto full = CBase_SGT::NewMemDxf();
    c.Draw_LMT(full.get(), 0, 0, 1, 0);
    EXPECT_FALSE(HasLine(*full, 0, 18.7, 20, 18.7));  // no top line at d = 0
    EXPECT_TRUE(HasLine(*full, 0.35, 18.7 - 0.5, 0.6, 18.7 - 0.25));  // the corbel under the top
    auto whole = CBase_SGT::NewMemDxf();
    c.Draw_LMT(whole.get(), 0, 0, 1, -1);
    EXPECT_TRUE(HasLine(*whole, 0, 18.7, 20, 18.7));
    auto cut = CBase_SGT::NewMemDxf();
    c.Draw_LMT(cut.get(), 0, 0, 1, 5);
    for (const ACAD_LINE* l : Lines(*cut)) {
        EXPECT_LE(l->p1.y, 5.0f + 2.0f);  // break marks stand out a little
        EXPECT_LE(l->p2.y, 5.0f + 2.0f);
    }
    EXPECT_TRUE(HasLine(*cut, 0.35, 1.1, 0.35, 5));
    EXPECT_FALSE(HasLine(*cut, 0.35, 1.1, 0.35, 18.2));
}

TEST(GmRectCaissonViews, SideElevationToesAndCorbels) {
    CGRQWChenXiang_JuXing c;
    c.m_bNT_QB = 1;
    auto canvas = CBase_SGT::NewMemDxf();
    c.Draw_CMT(canvas.get(), 0, 0, 1, 0);
    EXPECT_TRUE(HasLine(*canvas, -1, 0, 12.4, 0));
    EXPECT_TRUE(HasLine(*canvas, -1, 0.4, 0, 0.8));            // toe top
    EXPECT_TRUE(HasLine(*canvas, 0, 18.2, -0.25, 18.45));      // outer corbel
    EXPECT_TRUE(HasLine(*canvas, -0.25, 18.7, 12.4, 18.7));    // top line
}

TEST(GmRectCaissonViews, InsertedBlockClippedToTheFrontRow) {
    CGRQWChenXiang_JuXing c;
    auto canvas = CBase_SGT::NewMemDxf();
    c.Draw_Insert(canvas.get(), -1, 2, 10, 0, 0, 1);
    ASSERT_EQ(Lines(*canvas).size(), 1u);  // no edge lines
    EXPECT_TRUE(HasLine(*canvas, 0.4, -2, 4.15, -2));
    // Inside the row: both edges, up to the top.
    auto inside = CBase_SGT::NewMemDxf();
    c.Draw_Insert(inside.get(), 1, 2, 2, 0, 0, 1);
    EXPECT_EQ(Lines(*inside).size(), 3u);
    EXPECT_TRUE(HasLine(*inside, 1, -2, 1, 0));
    // Deep in the haunch: z = 0.2 above the slab, offset 0.6 − 1.5·0.2 = 0.3.
    auto deep = CBase_SGT::NewMemDxf();
    c.Draw_Insert(deep.get(), 0, 17.8, 10, 0, 0, 1);
    EXPECT_TRUE(HasLine(*deep, 0.7, -17.8, 3.85, -17.8));
}

TEST(GmRectCaissonViews, MemberSketchOfAMirroredSideWall) {
    CGRQWChenXiang_JuXing c;
    auto canvas = CBase_SGT::NewMemDxf();
    c.DrawMe(canvas.get(), CX_CeBi, 1, 0, 0, 1, 0);
    EXPECT_TRUE(HasLine(*canvas, 0, 0, 0.35 + 2.0, 0));
    EXPECT_TRUE(HasLine(*canvas, 0, 18.7, 0.35, 18.7));
    auto plain = CBase_SGT::NewMemDxf();
    c.DrawMe(plain.get(), CX_CeBi, 0, 0, 0, 1, 0);
    EXPECT_TRUE(HasLine(*plain, -2.0, 0, 0.35, 0));  // cell side left, outer side right
}

TEST(GmRectCaissonViews, InnerWater) {
    CGRQWChenXiang_JuXing c;
    auto canvas = CBase_SGT::NewMemDxf();
    const double levels[3] = {5, -1, 2};
    c.DrawInnerWater(canvas.get(), levels, nullptr, 0, 99, 1);
    EXPECT_TRUE(HasLine(*canvas, 0.4, 5.7, 4.15, 5.7));
    EXPECT_TRUE(HasLine(*canvas, 8.3, 2.7, 12.05, 2.7));
    int labels = 0;
    for (const ACAD_DIMENSION* d : Dims(*canvas)) labels += d->text == "5.00" || d->text == "2.00";
    EXPECT_EQ(labels, 2);
    c.DrawInnerWater(canvas.get(), nullptr, nullptr, 0, 0, 1);
}

TEST(GmRectCaissonDims, ChainsAddUp) {
    CGRQWChenXiang_JuXing c;
    c.m_bNT_QB = c.m_bNT_HB = 1;
    const double s = 1000;
    CPenSGT plan;
    c.Draw_PMT_Dim(&plan, 0, 0, s);
    const auto dims = Dims(plan);
    // Chain left of the plan from the toe tip; the overall one 400 further.
    EXPECT_NEAR(ChainSum(dims, true, -1.5 * s), 13400, 1e-6);
    EXPECT_NEAR(ChainSum(dims, true, -1.5 * s - 400), 13400, 1e-6);
    const double below = -s * 1.0 - 1.5 * s;
    EXPECT_NEAR(ChainSum(dims, false, below), 20000, 1e-6);
    EXPECT_NEAR(ChainSum(dims, false, below - 400), 20000, 1e-6);

    CPenSGT side;
    c.Draw_CMT_Dim(&side, 10, nullptr, 0, 0, s);
    const auto sd = Dims(side);
    // Body 12.4 plus both corbels of 0.25.
    EXPECT_NEAR(ChainSum(sd, false, -1.5 * s), 12900, 1e-6);
    EXPECT_NEAR(ChainSum(sd, false, -1.5 * s - 400), 12900, 1e-6);
    EXPECT_NEAR(ChainSum(sd, true, -1.5 * s - 400), 18700, 1e-6);

    CPenSGT front;
    c.Draw_LMT_Dim(&front, 2.275, nullptr, 0, 0, s);
    const auto fd = Dims(front);
    EXPECT_NEAR(ChainSum(fd, true, -1.5 * s), 18700, 1e-6);
    EXPECT_NEAR(ChainSum(fd, false, -1.5 * s), 20000, 1e-6);
}

TEST(GmRectCaissonDims, WideWallIsOneDimension) {
    CGRQWChenXiang_JuXing c;
    c.m_tQB = 2.5;
    c.CalHQB();
    CPenSGT pen;
    c.Draw_PMT_Dim_V(&pen, 1, 0, 0, 1000);
    int n = 0;
    for (const ACAD_DIMENSION* d : Dims(pen)) n += d->text == "2500";
    EXPECT_EQ(n, 1);
}

TEST(GmRectCaissonDims, CutPositionsAndCutCells) {
    CGRQWChenXiang_JuXing c;
    double cut[3];
    c.Get_Cut_Position(nullptr, cut);
    EXPECT_NEAR(cut[0], 0.4 + 3.75 / 2, 1e-12);
    EXPECT_NEAR(cut[1], 10, 1e-12);
    EXPECT_NEAR(cut[2], 18.7 / 2, 1e-12);
    const double given[3] = {1, 2, 3};
    c.Get_Cut_Position(given, cut);
    EXPECT_EQ(cut[2], 3);

    struct Row {
        int across;
        double pos;
        int cell;
    };
    const Row rows[] = {
        {0, 0.2, 0},            // in the front wall
        {0, 0.4, 0},            // on its face
        {0, 0.41, 1},           // first row
        {0, 4.35, 2},           // on the far face of the first partition
        {0, 12.39, 3},          // in the rear wall
        {0, 13, 0},             // beyond the last row
        {1, 0.1, 0},            // in the left side wall
        {1, 4.05, 1},           // on the far face of column 0
        {1, 10, 2},             // the middle column
        {1, 25, 0},             // beyond the last column
    };
    for (const Row& r : rows) EXPECT_EQ(c.Get_XG_Cutted(r.across, r.pos), r.cell) << r.across << " " << r.pos;
}

TEST(GmRectCaissonDims, MemberNames) {
    CGRQWChenXiang_JuXing c;
    CPenSGT pen;
    pen.SetJTState(1);
    c.Draw_GouJianName_On_PMT(&pen, 0, 0, 1000);
    EXPECT_EQ(pen.GetJTState(), 1);
    const std::vector<std::string> all = {"左侧壁", "右侧壁", "前壁", "后壁", "前趾", "纵隔墙", "横隔墙"};
    EXPECT_EQ(Texts(pen), all);

    CGRQWChenXiang_JuXing one;
    one.m_nZQ = one.m_nHQ = 1;
    one.m_ToeQ.m_Len = 0;
    one.m_ToeH.m_Len = 1e-5;
    CPenSGT small;
    one.Draw_GouJianName_On_PMT(&small, 0, 0, 1000);
    const std::vector<std::string> four = {"左侧壁", "右侧壁", "前壁", "后壁"};
    EXPECT_EQ(Texts(small), four);
}

TEST(GmRectCaissonDims, SideCorbelRowStaysAmongTheRows) {
    // Five columns, two rows: a cut in column 4 names row 4, kept to row 1.
    CGRQWChenXiang_JuXing c;
    c.m_nHQ = 2;
    c.CalHQB();
    c.m_bNT_ZGQ = 1;
    ASSERT_EQ(c.Get_XG_Cutted(1, 19), 4);
    CPenSGT pen;
    const double s = 1000;
    c.Draw_CMT_Dim(&pen, 19, nullptr, 0, 0, s);
    const double rowLeft = s * (0.4 + c.m_HQB[0] + 0.2);
    bool found = false;
    for (const ACAD_DIMENSION* d : Dims(pen))
        found = found || (d->text == "250" && std::fabs(d->ext1.x - rowLeft) < 1e-2 &&
                          std::fabs(d->ext1.y - s * (18.7 - 0.5)) < 1e-2);
    EXPECT_TRUE(found);
}

TEST(GmRectCaissonDims, SectionMarksAndDrawingNames) {
    CGRQWChenXiang_JuXing c;
    CPenSGT pen;
    c.Draw_Dim(&pen, nullptr, nullptr, 0, 0, 1000);
    const auto texts = Texts(pen);
    for (const char* name : {"1-1", "2-2", "3-3"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    int ones = 0;
    for (const std::string& t : texts) ones += t == "1";
    EXPECT_GE(ones, 2);  // the plan section on both elevations
}

}  // namespace

namespace {

using namespace gravitymodel;

// Openings in the first longitudinal partition, one per column.
CGRQWChenXiang_JuXing WithPartitionOpenings() {
    CGRQWChenXiang_JuXing c;
    c.m_bOpens = 1;
    c.m_OpensZGQ[0].HasOpens = 1;
    c.m_OpensZGQ[0].Lists[0].HasOpens = 1;
    return c;
}

TEST(GmRectCaissonDims, OpeningsSetThePlanSectionAndTheirChains) {
    CGRQWChenXiang_JuXing c = WithPartitionOpenings();
    double cut[3];
    c.Get_Cut_Position(nullptr, cut);
    EXPECT_NEAR(cut[2], 0.5 + 1.0 / 2, 1e-12);  // top offset plus half the opening
    CPenSGT pen;
    c.Draw_LMT_Dim_V(&pen, 1, 1, cut[0], nullptr, 0, 0, 1000);
    const auto dims = Dims(pen);
    ASSERT_FALSE(dims.empty());
    EXPECT_EQ(dims[0]->text, "1000");  // from the top to the opening's centre
    EXPECT_NEAR(ChainSum(dims, true, -1500), 18700, 1e-6);
    // One row: the wall behind is the front wall, and no opening chain.
    CGRQWChenXiang_JuXing one = WithPartitionOpenings();
    one.m_nHQ = 1;
    CPenSGT single;
    one.Draw_LMT_Dim_V(&single, 1, 1, cut[0], nullptr, 0, 0, 1000);
    EXPECT_EQ(Dims(single)[0]->text, "18000");  // straight to the slab top
}

TEST(GmRectCaissonDims, OpeningsOnTheViews) {
    CGRQWChenXiang_JuXing c = WithPartitionOpenings();
    auto canvas = CBase_SGT::NewMemDxf();
    c.Draw_Opens(canvas.get(), nullptr, nullptr, 0, 0, 1);
    EXPECT_GT(canvas->GetEntityCount(), 0);
    EXPECT_NEAR(c.m_OpenSizes[0].Length, 0.2, 1e-12);  // given the partition's thickness
    c.m_bOpens = 0;
    auto none = CBase_SGT::NewMemDxf();
    c.Draw_Opens(none.get(), nullptr, nullptr, 0, 0, 1);
    EXPECT_EQ(none->GetEntityCount(), 0);
    // A side section in the first column sees no transverse partition.
    CGRQWChenXiang_JuXing side;
    side.m_bOpens = 1;
    side.m_OpensHGQ[0].HasOpens = 1;
    side.m_OpensHGQ[0].Lists[0].HasOpens = 1;
    auto first = CBase_SGT::NewMemDxf();
    side.Draw_Opens_On_CMT(first.get(), 1.0, nullptr, 0, 0, 1);
    EXPECT_EQ(first->GetEntityCount(), 0);
    auto second = CBase_SGT::NewMemDxf();
    side.Draw_Opens_On_CMT(second.get(), 5.0, nullptr, 0, 0, 1);
    EXPECT_GT(second->GetEntityCount(), 0);
}

}  // namespace
