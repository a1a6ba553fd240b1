// The slab table's rows and corrections and the reinforcement table's
// cells.

#include <gtest/gtest.h>

#include "hollowslab/kxb_tables.h"

namespace kxb_tables_test {

CKXBData Slab(int b, int h, int n, int D, int h1, int b1) {
    CKXBData d;
    d.b = b;
    d.h = h;
    d.n = n;
    d.D = D;
    d.h1 = h1;
    d.b1 = b1;
    return d;
}

// Rows: 2 b, 3 h, 4 n, 5 D, 6 h1, 7 b1.
TEST(KxbTable, EditsKeepTheHolesInsideTheSlab) {
    CKXBData count = Slab(1000, 500, 4, 300, 100, 100);
    kxbtable::KeepHolesInside(count, 4);
    EXPECT_EQ(count.D, 225);
    EXPECT_EQ(count.b1, 50);

    CKXBData width = Slab(1000, 500, 4, 300, 100, 100);
    kxbtable::KeepHolesInside(width, 2);
    EXPECT_EQ(width.D, 200);
    EXPECT_EQ(width.b1, 100);

    // The height's row keeps D; the next edit of D shrinks it.
    CKXBData height = Slab(2000, 300, 4, 300, 100, 100);
    kxbtable::KeepHolesInside(height, 3);
    EXPECT_EQ(height.D, 300);
    kxbtable::KeepHolesInside(height, 5);
    EXPECT_EQ(height.D, 150);

    // The general rules of every edit.
    CKXBData edges = Slab(1000, 500, 2, 100, 480, 600);
    kxbtable::KeepHolesInside(edges, 3);
    EXPECT_EQ(edges.b1, 500);
    EXPECT_EQ(edges.h1, 450);
}

TEST(KxbTable, HoleRowsOnlyWithHoles) {
    CKXBData d;
    CTabKXBJBCS table;
    table.m_pData = &d;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 17);
    d.n = 0;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 14);
    d.bCheckShear = 1;
    d.loadCase = 1;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 17);
    // With n = 0 the fifth row is the dead-load moment: no hole rule runs.
    d.D = 9000;
    kxbtable::KeepHolesInside(d, 5);
    EXPECT_EQ(d.D, 9000);
}

// A fill shows the data and changes none of it, not even the diameters of
// the steel the slab has not.
TEST(KxbTable, ReinforcementFillLeavesTheData) {
    CKXBData d;
    d.fPCDia = 21.6f;
    d.nSTDia = -1;
    CTabKXBPJCS table;
    table.m_pData = &d;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 9);
    EXPECT_FLOAT_EQ(d.fPCDia, 21.6f);
    EXPECT_EQ(d.nSTDia, -1);
    EXPECT_FLOAT_EQ(d.fPTDia, 15.2f);
}

}  // namespace kxb_tables_test
