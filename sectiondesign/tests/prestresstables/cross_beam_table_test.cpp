// The cross-beam section of a composite beam and the bent-up bar table.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/prestress_tables.h>

#include "support/grid_snapshot.h"

namespace cross_beam_table_test {

using Rows = std::vector<std::string>;

Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1)) out.push_back(c->Text());
    return out;
}

// The fixture is built anew for each test, so both global settings are in force before any table
// is filled.
class SdPrestressTableCrossBeam : public ::testing::Test {
protected:
    calcframe::Scoped<int> edition{G_guifan, 2011};
    calcframe::Scoped<int> custom{G_bCustomRC, 0};
};

TEST_F(SdPrestressTableCrossBeam, RowsWidthAndLists) {
    CLiangJMData d;
    d.m_nKind = 1;
    d.m_fbf2 = 950;
    // 123 is there to be overwritten: the fill must replace it with the 950 of m_fbf2.
    d.m_dLayerB[1] = 123;
    CTabBotCrossBeam t;
    t.m_pLiangData = &d;
    EXPECT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Captions(t), (Rows{"自重产生M`1G~值(kN.m)", "    └V`1G~值(kN)", "现浇砼等级", "顶部纵筋级别", "顶部纵筋直径(mm)",
                                 "截面宽(mm)", "截面高(mm)", "砼保护层厚度(mm)", "a`s~(mm)"}));
    EXPECT_EQ(d.m_dLayerB[1], 950);
    EXPECT_EQ(t.GetCell(6, 2)->Text(), "950");
    // The width is plain text taken from m_fbf2, while the height in the next row is bound to the
    // layer's own field.
    EXPECT_EQ(t.GetCell(6, 2)->GetType(), CETCell::Type::Text);
    EXPECT_EQ(t.GetCell(7, 2)->BoundAddress(), &d.m_dLayerH[1]);

    // The last row for kind 0 is bound into this record, so it is attached before the fill.
    CBeamYYLData record;
    d.m_pYYLData = &record;
    // Kind 0 drops the shear row, which moves the concrete grade up to row 2.
    d.m_nKind = 0;
    t.UpdateTable();
    const Rows captions = Captions(t);
    EXPECT_EQ(captions.front(), "自重产生M`1G~值(kN.m)");
    EXPECT_EQ(captions[1], "现浇砼等级");
    EXPECT_EQ(captions.back(), "非预应力钢筋(mm^2~)");
    EXPECT_EQ(t.GetCell(t.m_nHangNum, 2)->BoundAddress(), &record.m_dAs[3]);
}

TEST_F(SdPrestressTableCrossBeam, BentUpBars) {
    CTabBeamAsb t;
    // Without a bar record this table reports 0, unlike the column settings table, which reports 1
    // with no rows.
    EXPECT_EQ(t.ReSetCellData(), 0);
    CAsbSteel bars;
    t.m_pAsb = &bars;
    EXPECT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Captions(t), (Rows{"弯起钢筋等级", "弯起钢筋根数", "弯起钢筋直径(mm)", "弯起钢筋弯角(°)"}));
    ASSERT_TRUE(t.GetCell(2, 2)->Limits().has_value());
    EXPECT_EQ(t.GetCell(2, 2)->Limits()->second, 100);
    EXPECT_EQ(t.GetCell(4, 2)->Limits()->second, 180);
    // The composite switch adds a fifth row, and its value has no limits.
    t.m_bComposite = 1;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangNum, 5);
    EXPECT_FALSE(t.GetCell(5, 2)->Limits().has_value());
    // The table is left as it was without its record.
    t.m_pAsb = nullptr;
    EXPECT_EQ(t.ReSetCellData(), 0);
    EXPECT_EQ(t.m_nHangNum, 5);
}

}  // namespace cross_beam_table_test
