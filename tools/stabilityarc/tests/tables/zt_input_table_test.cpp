// The design-factor table and the slip-surface target table: rows by the
// switches, limits, and rebuilds on change.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/et_cell.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "stabilityarc/ztwd_input_tables.h"

namespace zt_input_table_test {

std::vector<std::string> Labels(const CEasyTableWnd& table, int rows) {
    std::vector<std::string> labels;
    for (int row = 1; row <= rows; ++row) {
        const CETCell* cell = table.GetCell(row, 1);
        labels.push_back(cell ? cell->Text() : "<none>");
    }
    return labels;
}

TEST(ZtTableInput, SeismicRowsComeAndGo) {
    CZhengTiWenDingData d;
    CZTWDCanShuTable table;
    // With no data attached there is nothing to build, and the table reports 0.
    EXPECT_EQ(table.ReSetCellData(), 0);
    table.m_pData = &d;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 6);
    // Ticking the seismic box rebuilds the table with its two rows.
    ASSERT_TRUE(table.Toggle(6, 2));
    EXPECT_EQ(d.m_bDiZhen, 1);
    EXPECT_EQ(table.m_nHangNum, 8);
    EXPECT_EQ(Labels(table, 8).back(), "综合影响系数");
    // The list counts from 0 while rows count from 1, so index 6 is row 7. Both new rows follow
    // the tick box, which stays at row 6 and can be unticked there.
    EXPECT_EQ(Labels(table, 8)[6], "水平向地震系数");
    ASSERT_TRUE(table.Toggle(6, 2));
    EXPECT_EQ(table.m_nHangNum, 6);
    // The importance factor keeps its range.
    EXPECT_FALSE(table.CommitText(1, 2, "0"));
    EXPECT_TRUE(table.CommitText(1, 2, "1.1"));
    EXPECT_DOUBLE_EQ(d.m_dGama0, 1.1);
}

TEST(ZtTableInput, TargetRowsSwapAndSliceWidthLast) {
    CZhengTiWenDingData d;
    // Index 1 is route 2, so the edits below must land in m_HuaDongMian[1] and leave entry 0 as it
    // was.
    d.m_nGongYi = 1;
    CZTWDHuaDongMianTable table;
    table.m_pData = &d;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(Labels(table, table.m_nHangNum),
              (std::vector<std::string>{"滑动面目标", "快速计算", "圆心搜索步长(m)", "半径搜索步长(m)", "指定搜索范围",
                                        "土条划分宽度(m)"}));
    // Six rows plus four corner values make ten, and the slice width moves from row 6 to row 10.
    ASSERT_TRUE(table.Toggle(5, 2));  // a range: its four corners
    EXPECT_EQ(d.m_HuaDongMian[1].bFanWei, 1);
    EXPECT_EQ(table.m_nHangNum, 10);
    EXPECT_EQ(Labels(table, 10).back(), "土条划分宽度(m)");

    // The last argument is the choice counted from 0. Taking the circle drops the search rows,
    // steps and range included, and leaves five.
    ASSERT_TRUE(table.Choose(1, 2, 1));  // the given circle of route 2
    EXPECT_EQ(d.m_HuaDongMian[1].nMuBiao, 1);
    EXPECT_EQ(d.m_HuaDongMian[0].nMuBiao, 0);
    EXPECT_EQ(Labels(table, table.m_nHangNum),
              (std::vector<std::string>{"滑动面目标", "圆心Xc(m)", "圆心Yc(m)", "半径R(m)", "土条划分宽度(m)"}));
    EXPECT_FALSE(table.CommitText(4, 2, "0.05"));  // a radius below 0.1 m is refused
    // Still the value from before the refused entry.
    EXPECT_DOUBLE_EQ(d.m_HuaDongMian[1].dR, 15.0);
    EXPECT_TRUE(table.CommitText(4, 2, "12.5"));
    EXPECT_DOUBLE_EQ(d.m_HuaDongMian[1].dR, 12.5);
    EXPECT_FALSE(table.CommitText(5, 2, "0.05"));  // nor a slice width below 0.1 m
}

TEST(ZtTableInput, LoadsInForceOfTheRoute) {
    CZhengTiWenDingData d;
    // The row count comes from the selected route's own number of loads: two here, so row 2 shows
    // m_FenBu[1][1].
    d.m_nFenBuNum[1] = 2;
    d.m_FenBu[1][1].q2 = 7.0;
    d.m_nJiZhongNumT = 3;
    CZTWDHeZaiTable table;
    table.m_pData = &d;
    table.m_nGongYi = 1;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 2);
    EXPECT_EQ(table.ColumnTitle(4), "q1\n(kPa/m)");
    EXPECT_EQ(table.GetCell(2, 5)->Text(), "7.000");
    EXPECT_FALSE(table.CommitText(1, 3, "0"));  // a length of no size
    EXPECT_TRUE(table.CommitText(1, 3, "4.5"));
    EXPECT_DOUBLE_EQ(d.m_FenBu[1][0].Length, 4.5);

    // Before the load switch time the calculation-time loads are edited.
    d.m_dHeZaiT = 10.0;
    // Kind 1 lists the concentrated loads, so the three rows now come from m_nJiZhongNumT and row
    // 3 edits m_JiZhongT[2].
    table.m_nKind = 1;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 3);
    EXPECT_FALSE(table.CommitText(3, 4, "400"));
    EXPECT_TRUE(table.CommitText(3, 4, "180"));
    EXPECT_DOUBLE_EQ(d.m_JiZhongT[2].Angle, 180.0);
}

TEST(ZtTableInput, CalculationTimeStandAlone) {
    CZhengTiWenDingData d;
    CZTWDShiJianTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);
    table.m_pData = &d;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(Labels(table, table.m_nHangNum), (std::vector<std::string>{"计算时间(天)", "滑动力矩(kN.m/m)"}));
    // A value of -1 marks a row that the table does not have at present.
    EXPECT_EQ(table.m_nShuiWeiRow, -1);
    EXPECT_FALSE(table.CommitText(1, 2, "-1"));
    EXPECT_TRUE(table.CommitText(1, 2, "30"));
    EXPECT_EQ(table.GetCell(1, 2)->Text(), "30.0");
    EXPECT_TRUE(table.CommitText(2, 2, "120"));
    EXPECT_DOUBLE_EQ(d.m_dQiTaM[0], 120.0);
}

// The input page holding a tab holding the table's page; the input page
// records the calculation-time messages.
struct HostInputPage {
    // Windows are created from the outside in, because each takes its parent's address. The table
    // sits on the innermost page, so its message has to reach the input page two levels further
    // up.
    HostInputPage() {
        input.Create(nullptr, {0, 0, 600, 400});
        tab.Create(&input, {0, 0, 500, 300});
        page.Create(&tab, {0, 0, 400, 300});
        input.OnMessage(ui::kMsgTimeTableChanged, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
            sent.push_back(static_cast<int>(w));
            EXPECT_EQ(l, 0);
            return 0;
        });
        // Two rails give one route and three give two, which decides whether the route row
        // appears.
        project.BaseInfo.RailCount = 2;
        scheme.CreateData();
        d.m_bStandAlone = 0;
        d.m_pGongCheng = &project;
        d.m_pFangAn = &scheme;
        table.m_pData = &d;
        EXPECT_TRUE(table.Create({0, 0, 300, 200}, &page, 26024));
    }
    gravitymodel::CMTMenJiLoad& Crane(int route) { return scheme.DuanMian->HeZai.Crane[static_cast<std::size_t>(route)]; }

    // Members are destroyed in reverse order, so the table goes before the data it points at and
    // the windows around it.
    ui::Window input, tab, page;
    std::vector<int> sent;
    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;
    CZhengTiWenDingData d;
    CZTWDShiJianTable table;
};

TEST(ZtTableInput, CalculationTimeHostRowsAndMessages) {
    HostInputPage host;
    CZTWDShiJianTable& table = host.table;
    host.Crane(0).Count = 0;
    host.d.m_bMenJi = 1;
    table.UpdateTable();
    // One route: no route row; the crane considered without cases in the
    // section: no crane-case row.
    EXPECT_EQ(Labels(table, table.m_nHangNum),
              (std::vector<std::string>{"考虑波浪力", "计算水位", "考虑门机"}));
    EXPECT_EQ(table.m_nShuiWeiRow, 2);
    EXPECT_EQ(table.m_nMenJiRow, -1);

    ASSERT_TRUE(table.Choose(2, 2, 1));
    EXPECT_EQ(host.d.m_nShuiWei, 1);
    ASSERT_TRUE(table.Toggle(1, 2));
    EXPECT_EQ(host.d.m_bBoLang, 0);
    EXPECT_EQ(host.sent, (std::vector<int>{2, 1}));

    // Two routes, crane cases in route 2 only.
    host.project.BaseInfo.RailCount = 3;
    host.Crane(1).Count = 3;
    // The selected route is still the first, which has no crane cases, so route 2's three cases
    // add no row until that route is chosen.
    table.UpdateTable();
    EXPECT_EQ(Labels(table, table.m_nHangNum), (std::vector<std::string>{"工艺条件", "考虑波浪力", "计算水位", "考虑门机"}));
    host.sent.clear();
    ASSERT_TRUE(table.Choose(1, 2, 1));
    EXPECT_EQ(host.d.m_nGongYi, 1);
    table.UpdateTable();
    EXPECT_EQ(Labels(table, table.m_nHangNum),
              (std::vector<std::string>{"工艺条件", "考虑波浪力", "计算水位", "考虑门机", "门机工况"}));
    // The route row on top pushes the water level from row 2 to row 3.
    EXPECT_EQ(table.m_nShuiWeiRow, 3);
    EXPECT_EQ(table.m_nMenJiRow, 5);
    // Choices count from 0, so three cases allow 0 to 2 and 3 is refused.
    EXPECT_FALSE(table.Choose(5, 2, 3));  // three cases
    ASSERT_TRUE(table.Choose(5, 2, 2));
    EXPECT_EQ(host.d.m_nMenJiGK[1], 2);
    EXPECT_EQ(host.d.m_nMenJiGK[0], 0);
    ASSERT_TRUE(table.Choose(3, 2, 4));
    // The numbers tell the kind of change, not the row: the water level sends 2 from row 2 earlier
    // and from row 3 here, and the crane case sends 3 from row 5.
    EXPECT_EQ(host.sent, (std::vector<int>{1, 3, 2}));

    // Without the crane the case row goes.
    ASSERT_TRUE(table.Toggle(4, 2));
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 4);
    EXPECT_EQ(table.m_nMenJiRow, -1);
}

TEST(ZtTableInput, SoilLayersInFourColumnSets) {
    gravitymodel::CMTBZZK hole;
    CZTWDTuCengTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);
    // The table works on the hole's own layers, so commits show up directly in hole.Layers, with
    // row 2 at index 1.
    table.m_pLayers = hole.Layers.data();
    table.m_nCount = 2;
    // Each case pairs a column set with the column numbers it must show, in order.
    const struct {
        int set;
        std::vector<int> shown;
    } cases[] = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                 {2, {3, 4, 5, 6, 7, 8, 9, 10, 14, 15}},
                 {3, {7, 8, 9, 10}},
                 {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}};
    for (const auto& c : cases) {
        table.m_nColumnSet = c.set;
        ASSERT_EQ(table.ReSetCellData(), 1);
        EXPECT_EQ(table.GetLieXu(), c.shown) << c.set;
        EXPECT_EQ(table.m_nHangNum, 2);
    }
    // Number and name only when editable; values never below 0.
    EXPECT_FALSE(table.IsCellEditable(1, 3));
    // The loop ends on set 4, the one set that includes column 12, which is edited below.
    table.m_bEditable = 1;
    table.ReSetCellData();
    EXPECT_TRUE(table.CommitText(2, 3, "粉砂"));
    EXPECT_EQ(hole.Layers[1].Name, "粉砂");
    EXPECT_FALSE(table.CommitText(1, 7, "-1"));
    EXPECT_TRUE(table.CommitText(1, 12, "0.002"));
    EXPECT_DOUBLE_EQ(hole.Layers[0].Cv, 0.002);
}

}  // namespace zt_input_table_test
