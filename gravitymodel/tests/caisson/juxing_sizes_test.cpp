// Defaults, derived cell sizes and size queries of the rectangular caisson.

#include <gtest/gtest.h>

#include "gravitymodel/chenxiang_juxing.h"

using gravitymodel::CGRQWChenXiang_JuXing;
using namespace gravitymodel;

TEST(GmRectCaissonSizes, DefaultsDeriveCellSizes) {
    CGRQWChenXiang_JuXing c;
    // (13.4 − 0.4 − 0.35 − 2·0.2 − 1.0) / 3 = 3.75; (20 − 2·0.35 − 4·0.2) / 5 = 3.7.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.m_HQB[i], 3.75, 1e-12);
    // Three rows are in use; the entries past them keep 3.95 and are not touched by the
    // derivation.
    for (int i = 3; i < 8; ++i) EXPECT_DOUBLE_EQ(c.m_HQB[i], 3.95);
    EXPECT_NEAR(c.m_ZQB, 3.7, 1e-12);
    EXPECT_EQ(c.m_OpenSizes.size(), 10u);
    EXPECT_EQ(c.m_OpensQB.SegmentCount, 5);
    EXPECT_EQ(c.m_OpensHGQ[3].SegmentCount, 3);
    EXPECT_EQ(c.m_OpensZGQ[1].SegmentCount, 5);
    EXPECT_EQ(c.GetChenXiangType(), CX_JuXing);
    EXPECT_EQ(G_strGRQWJGType[2], "沉箱");
    EXPECT_EQ(G_strGRQWJGType[4], "现浇混凝土或浆砌石码头");

    c.m_HQB[0] = 3.0;
    // The last row takes what the others leave of the clear width, so row 0 can be edited alone
    // and the sum stays 11.25.
    c.CalLastHQB();  // 11.25 − 3.0 − 3.75
    EXPECT_NEAR(c.m_HQB[2], 4.5, 1e-12);
}

TEST(GmRectCaissonSizes, QueryTable) {
    // Lambdas without captures convert to these plain function pointers, which keeps the table
    // constant.
    struct Case {
        const char* what;
        void (*edit)(CGRQWChenXiang_JuXing&);
        double (*query)(CGRQWChenXiang_JuXing&);
        double expected;
    };
    // Queries read the stored cell sizes, so an edit to the number of rows or columns calls CalHQB
    // or CalZQB itself. Spans run between wall centres: one column gives 20 − 2·0.35 = 19.3 plus
    // two half walls, 0.35; one row gives 11.65 plus (0.4 + 0.35)/2. With zero toe heights GetLBX
    // and GetHQBAll ignore the toe's length of 1.0, giving 5.0 and 12.25, while GetBTop still
    // subtracts it: 13.4 − 1.0 = 12.4.
    const Case cases[] = {
        {"seaward edge less the toe", [](CGRQWChenXiang_JuXing& c) { c.FrontX = 5; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetLBX(); }, 4.0},
        {"toe of zero heights not at the edge",
         [](CGRQWChenXiang_JuXing& c) { c.FrontX = 5, c.m_ToeQ.m_HRoot = c.m_ToeQ.m_HEnd = 0; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetLBX(); }, 5.0},
        {"top width takes a zero-height toe's length off",
         [](CGRQWChenXiang_JuXing& c) { c.m_ToeQ.m_HRoot = c.m_ToeQ.m_HEnd = 0; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetBTop(); }, 12.4},
        {"zero-height toe leaves the clear width",
         [](CGRQWChenXiang_JuXing& c) { c.m_ToeQ.m_HRoot = c.m_ToeQ.m_HEnd = 0; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetHQBAll(); }, 12.25},
        {"top width with both outer corbels", [](CGRQWChenXiang_JuXing& c) { c.m_bNT_QB = c.m_bNT_HB = 1; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetBTop(); }, 12.9},
        {"first column wall without chamber", [](CGRQWChenXiang_JuXing&) {},
         [](CGRQWChenXiang_JuXing& c) { return c.GetWallXPos(1, 0); }, 0.0},
        {"first column wall behind a left chamber", [](CGRQWChenXiang_JuXing& c) { c.m_bDLQLeft = 1; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetWallXPos(1, 0); }, 0.2},
        {"far face of column 2", [](CGRQWChenXiang_JuXing&) {},
         [](CGRQWChenXiang_JuXing& c) { return c.GetWallXPos(1, 2); }, 0.35 + 3.7 + 0.2 + 3.7},
        {"landward face of row 2", [](CGRQWChenXiang_JuXing&) {},
         [](CGRQWChenXiang_JuXing& c) { return c.GetWallXPos(0, 2); }, 0.4 + 3.75 + 0.2 + 3.75},
        {"both chambers shorten the clear length",
         [](CGRQWChenXiang_JuXing& c) { c.m_bDLQLeft = c.m_bDLQRight = 1; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetZQLAll(); }, 18.5 - 0.4},
        {"front wall span, one column", [](CGRQWChenXiang_JuXing& c) { c.m_nZQ = 1, c.CalZQB(); },
         [](CGRQWChenXiang_JuXing& c) { return c.GetLmin(CX_QianBi); }, 19.3 + 0.35},
        {"front wall span, five columns", [](CGRQWChenXiang_JuXing&) {},
         [](CGRQWChenXiang_JuXing& c) { return c.GetLmin(CX_QianBi); }, 3.7 + 0.2},
        {"slab span, one row", [](CGRQWChenXiang_JuXing& c) { c.m_nHQ = 1, c.CalHQB(); },
         [](CGRQWChenXiang_JuXing& c) { return c.GetLmin(CX_DiBan); }, 11.65 + 0.375},
        {"slab span, narrow middle row",
         [](CGRQWChenXiang_JuXing& c) { c.m_HQB[1] = 3.0, c.CalLastHQB(); },
         [](CGRQWChenXiang_JuXing& c) { return c.GetLmin(CX_DiBan); }, 3.2},
        {"varying partition", [](CGRQWChenXiang_JuXing& c) { c.m_bZGBVary = 1, c.m_ZGB_T[1] = 0.5; },
         [](CGRQWChenXiang_JuXing& c) { return c.GetT_ZGB(1); }, 0.5},
        {"rear face from the corners less the rear toe",
         [](CGRQWChenXiang_JuXing& c) { c.Corners[1].x = 13.0, c.Corners[3].x = 14.4, c.m_ToeH.m_Len = 1.0; },
         [](CGRQWChenXiang_JuXing& c) { return c.Get_RBX_NoBack(); }, 13.4},
    };
    for (const Case& k : cases) {
        // A new caisson for each row keeps one edit from leaking into the next query.
        CGRQWChenXiang_JuXing c;
        k.edit(c);
        EXPECT_NEAR(k.query(c), k.expected, 1e-9) << k.what;
    }
}

// The second argument is a depth below the wall top. The front wall gets its outer corbel from
// m_bNT_QB and its inner one from m_bNT_ZGQ.
TEST(GmRectCaissonSizes, ThicknessThroughCorbels) {
    CGRQWChenXiang_JuXing c;
    c.m_bNT_QB = 1;
    c.m_bNT_ZGQ = 1;
    // Corbels 0.25 wide, 0.5 deep at the wall, 0.25 at the tip, on both faces.
    const double atTip = 0.25, halfway = 0.375, below = 1.0, outside = -1.0;
    EXPECT_NEAR(c.GetThickness(CX_QianBi, &atTip, 0), 0.4 + 0.5, 1e-6);
    // Between 0.25 and 0.5 the corbel tapers linearly: at 0.375 half of its 0.25 width is left,
    // 0.125 on each face.
    EXPECT_NEAR(c.GetThickness(CX_QianBi, &halfway, 0), 0.4 + 2 * 0.125, 1e-6);
    EXPECT_NEAR(c.GetThickness(CX_QianBi, &below, 0), 0.4, 1e-6);
    // A depth above the top, like a null pointer, gives the bare wall thickness.
    EXPECT_NEAR(c.GetThickness(CX_QianBi, &outside, 0), 0.4, 1e-12);
    EXPECT_NEAR(c.GetThickness(CX_QianBi, nullptr, 0), 0.4, 1e-12);
    // The slab has no corbels, so the depth does not change its 0.7.
    EXPECT_NEAR(c.GetThickness(CX_DiBan, &atTip, 0), 0.7, 1e-12);
    // Side walls follow the across flag, which is off: no corbel.
    EXPECT_NEAR(c.GetThickness(CX_CeBi, &atTip, 0), 0.35, 1e-6);
}

TEST(GmRectCaissonSizes, UniformCellsAndWallSectionData) {
    CGRQWChenXiang_JuXing c;
    EXPECT_FALSE(c.ZGBSame());  // front 0.4, rear 0.35
    c.m_tHB = 0.4;
    // The thicker rear wall takes 0.05 from the clear width, so the rows have to be derived again:
    // 11.2 / 3.
    c.CalHQB();
    EXPECT_TRUE(c.ZGBSame());
    // Clearing this flag alone makes the cells count as different, even with equal walls.
    c.m_bTLSame = 0;
    EXPECT_FALSE(c.ZGBSame());

    c.m_bNT_QB = 1;
    c.m_bNT_ZGQ = 1;
    // The array starts uninitialised, so ToJieMianData has to write both entries, with null for a
    // corbel that is switched off.
    CGRQWNiuTui* corbels[2];
    CGRQWToe* toe = nullptr;
    int side = -1;
    c.ToJieMianData(CX_QianBi, 1, corbels, toe, side);
    EXPECT_EQ(corbels[0], &c.m_NT_QB);
    EXPECT_EQ(corbels[1], &c.m_NTInner);
    EXPECT_EQ(toe, &c.m_ToeQ);
    EXPECT_EQ(side, 1);
    // The other value of the flag mirrors the section: the corbels swap places and the side
    // changes from 1 to 2.
    c.ToJieMianData(CX_QianBi, 0, corbels, toe, side);
    EXPECT_EQ(corbels[0], &c.m_NTInner);
    EXPECT_EQ(corbels[1], &c.m_NT_QB);
    EXPECT_EQ(side, 2);
    // The rear wall faces the other way, so flag 0 gives side 1 here. Its outer corbel is off,
    // hence the null first entry.
    c.ToJieMianData(CX_HouBi, 0, corbels, toe, side);
    EXPECT_EQ(corbels[0], nullptr);
    EXPECT_EQ(corbels[1], &c.m_NTInner);
    EXPECT_EQ(side, 1);
    c.ToJieMianData(CX_CeBi, 0, corbels, toe, side);
    // The pointer was set by the front wall calls, so null here shows that the call writes it for
    // a wall without a toe.
    EXPECT_EQ(toe, nullptr);
    EXPECT_EQ(side, 1);
}

TEST(GmRectCaissonSizes, CopyTakesEverything) {
    CGRQWChenXiang_JuXing c;
    c.m_nZQ = 4;
    // The sizes chosen differ from the defaults, 10 openings for one, so a member left out of the
    // copy would show.
    c.m_OpenSizes.resize(3);
    c.m_ResCells.V = 7.5;
    c.m_CellRes.resize(2);
    CGRQWChenXiang_JuXing copy(c);
    EXPECT_EQ(copy.m_nZQ, 4);
    EXPECT_EQ(copy.m_OpenSizes.size(), 3u);
    EXPECT_EQ(copy.m_ResCells.V, 7.5);
    EXPECT_EQ(copy.m_CellRes.size(), 2u);
    // The target already holds its own default opening sizes, so assignment has to replace them
    // and not append.
    CGRQWChenXiang_JuXing assigned;
    assigned = c;
    EXPECT_EQ(assigned.m_OpenSizes.size(), 3u);
}
