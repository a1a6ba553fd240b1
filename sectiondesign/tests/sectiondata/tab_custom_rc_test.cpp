// The grade-table base: rows of the three grade operations for the switch
// states and library modes, the check that refills, the library buttons.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/custom_jm_data.h>
#include <sectiondesign/tab_custom_rc.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "sd_test_support.h"
#include "support/grid_snapshot.h"

namespace {

using Rows = std::vector<std::string>;

// Concrete part 0, bar group 1 and the stirrups of a member.
class GradeTable : public CTabCustomRC {
public:
    // Called on each refill. The row counter starts at 0 and is moved on by each grade call, so
    // the order of the calls is the order of the rows. At the end it holds the last row, 6 when
    // each of the three grades takes two rows, and becomes m_nHangNum.
    int ReSetCellData() override {
        int pos[] = {0, 90, 90, 90, -1};
        LieWid2LiePos(pos);
        IniEasyTable(1, 0, pos, nullptr);
        int row = 0;
        // The switch, name and properties are passed so that edits in the cells land in custom, as
        // the toggle and commit tests rely on.
        SetConDengJi(row, "预制砼", conGrade, custom.m_bCustomCon[0], custom.m_strConName[0], &custom.m_ConProp[0], 0);
        // Index 1 appears in the three records and again as the last argument; all four have to
        // name the same bar group.
        SetZJGrade(row, "下部纵筋", barGrade, custom.m_bCustomZJ[1], custom.m_strZJName[1], &custom.m_ZJProp[1], 1);
        SetGJGrade(row, "箍筋", stirrupGrade, custom.m_bCustomGJ, custom.m_strGJName, &custom.m_GJProp);
        m_nHangNum = row;
        return 1;
    }
    // With these the code-grade cells show C30, HRB400 and HPB300.
    int conGrade = 30, barGrade = 3, stirrupGrade = 1;
    CCustomJMData custom;
};

// "row,column:kind:shown text[:tip][#button]" for every cell.
Rows Snapshot(GradeTable& t) { return sdtest::Snapshot(t); }

// Fills just the three records the table shows. The names end in a character the code grades lack,
// so the two sources can be told apart, and fy1 is 350 against fy 360 so that swapped rows are
// noticed.
void SetCustomRecords(GradeTable& t) {
    t.custom.m_bCustomCon[0] = t.custom.m_bCustomZJ[1] = t.custom.m_bCustomGJ = 1;
    t.custom.m_strConName[0] = "C30库";
    t.custom.m_ConProp[0] = sdtest::MakeCon(30, 14.3f, 14.3f, 1.43f, 20.1f, 20.1f, 2.01f, 30000, 12000);
    t.custom.m_strZJName[1] = "HRB400库";
    t.custom.m_ZJProp[1] = sdtest::MakeRein(3, 360, 350, 400, 200000);
    t.custom.m_strGJName = "HPB300库";
    t.custom.m_GJProp = sdtest::MakeRein(1, 270, 270, 300, 210000);
}

// The five steel property rows from `row` on, captions in column 2.
void AppendSteelRows(Rows& rows, int row, const std::string& n, const std::string& fyk, const std::string& fy,
                     const std::string& fy1, const std::string& es) {
    // The cells follow the display order, which is not the member order of Rein_Prop. Each gives
    // two entries: row 10 yields "10,2:" with the caption and "10,3:" with the value, and the next
    // pair is in row 11.
    const std::pair<std::string, std::string> cells[] = {
        {"text:  相当级别", "choice:" + n + ":对应的执行规范的钢筋等级"},
        {"text:  fyk", "float:" + fyk + ":强度标准值(N/mm2)"},
        {"text:  fy", "float:" + fy + ":抗拉强度设计值(N/mm2)"},
        {"text:  fy'", "float:" + fy1 + ":抗压强度设计值(N/mm2)"},
        {"text:  Es", "float:" + es + ":弹性模量(X105N/mm2)"}};
    for (const auto& [caption, value] : cells) {
        rows.push_back(std::to_string(row) + ",2:" + caption);
        rows.push_back(std::to_string(row) + ",3:" + value);
        ++row;
    }
}

TEST(SdTabCustomRC, SixIntsAllOne) {
    CTabCustomRC t;
    EXPECT_EQ(t.m_nConFromLib + t.m_nZJFromLib + t.m_nGJFromLib, 3);
    EXPECT_EQ(t.m_nConCaptionCol + t.m_nZJCaptionCol + t.m_nGJCaptionCol, 3);
}

TEST(SdTabCustomRC, SwitchOffShowsCodeGradesOnly) {
    // The tests that expect code grade names fix the edition; those whose texts come from the
    // custom records do not.
    calcframe::Scoped<int> edition(G_guifan, 2011);
    calcframe::Scoped<int> custom(G_bCustomRC, 0);
    GradeTable t;
    SetCustomRecords(t);  // use switches on, yet not offered
    t.UpdateTable();
    // With the global switch off there are no check rows, so each grade takes one row and the
    // table has three.
    EXPECT_EQ(Snapshot(t), (Rows{"1,1:text:预制砼等级", "1,2:choice:C30", "2,1:text:下部纵筋级别",
                                 "2,2:choice:HRB400", "3,1:text:箍筋级别", "3,2:choice:HPB300"}));
}

TEST(SdTabCustomRC, SwitchOnUseSwitchesOff) {
    calcframe::Scoped<int> edition(G_guifan, 2011);
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    GradeTable t;
    t.UpdateTable();
    // Each grade now takes a check row and a grade row, which doubles the table to six.
    EXPECT_EQ(Snapshot(t),
              (Rows{"1,1:text:自定义预制砼", "1,2:check:", "2,1:text:预制砼等级", "2,2:choice:C30",
                    "3,1:text:自定义下部纵筋", "3,2:check:", "4,1:text:下部纵筋级别", "4,2:choice:HRB400",
                    "5,1:text:自定义箍筋", "5,2:check:", "6,1:text:箍筋级别", "6,2:choice:HPB300"}));
    EXPECT_TRUE(t.GetCell(1, 2)->RefillsTable());
    // The check cell refills the table with the library rows.
    ASSERT_TRUE(t.Toggle(1, 2));
    EXPECT_EQ(t.custom.m_bCustomCon[0], 1);
    EXPECT_EQ(t.GetHangLieString(2, 1), "材料号");
    EXPECT_EQ(t.m_nHangNum, 6);
}

TEST(SdTabCustomRC, LibraryRows) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    GradeTable t;
    SetCustomRecords(t);
    t.UpdateTable();
    const std::string lib = "点击右侧按钮，从材料库中选取。";
    // The tip lists the properties with two decimals and the moduli scaled: 30000 shows as 3.00
    // (divided by 10000) and 200000 as 2.00 (divided by 100000). The number after # is the button
    // code.
    EXPECT_EQ(Snapshot(t),
              (Rows{"1,1:text:自定义预制砼", "1,2:check:√", "2,1:text:材料号",
                    "2,2:string:C30库:" + lib +
                        "\nfcuk = 30\nfck = 20.10\nftk = 2.01\nfc = 14.30\nft = 1.43\nEc = 3.00\nvc = 0.20#20120518",
                    "3,1:text:自定义下部纵筋", "3,2:check:√", "4,1:text:材料号",
                    "4,2:string:HRB400库:" + lib + "\nn = 3\nfyk = 400.00\nfy = 360.00\nfy' = 350.00\nEs = 2.00#20120620",
                    "5,1:text:自定义箍筋", "5,2:check:√", "6,1:text:材料号",
                    "6,2:string:HPB300库:" + lib + "\nn = 1\nfyk = 300.00\nfy = 270.00\nfy' = 270.00\nEs = 2.10#20141014"}));
}

TEST(SdTabCustomRC, PropertyRowsInTheirCaptionColumns) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    GradeTable t;
    SetCustomRecords(t);
    // Has to be set before the refill, since the rows are built from these flags and columns.
    // Without the library, concrete takes seven property rows and each steel five. With the three
    // check rows that makes 20 rows: bars start at row 9 and stirrups at 15.
    t.m_nConFromLib = t.m_nZJFromLib = t.m_nGJFromLib = 0;
    t.m_nZJCaptionCol = 2;
    t.m_nGJCaptionCol = 3;
    t.UpdateTable();
    Rows expected = {"1,1:text:自定义预制砼", "1,2:check:√", "2,1:text:  fcuk", "2,2:int:30:立方体抗压强度标准值(N/mm2)",
                     "3,1:text:  fck", "3,2:float:20.100:轴心抗压强度标准值(N/mm2)", "4,1:text:  ftk",
                     "4,2:float:2.010:轴心抗拉强度标准值(N/mm2)", "5,1:text:  fc",
                     "5,2:float:14.300:轴心抗压强度设计值(N/mm2)", "6,1:text:  ft",
                     "6,2:float:1.430:轴心抗拉强度设计值(N/mm2)", "7,1:text:  Ec", "7,2:float:3.000:弹性模量(X104N/mm2)",
                     "8,1:text:  vc", "8,2:float:0.200:泊松比", "9,2:text:自定义下部纵筋", "9,3:check:√"};
    AppendSteelRows(expected, 10, "3", "400.000", "360.000", "350.000", "2.000");
    expected.push_back("15,3:text:自定义箍筋");
    expected.push_back("15,4:check:√");
    // Steel property rows go in the bar caption column, also for stirrups.
    AppendSteelRows(expected, 16, "1", "300.000", "270.000", "270.000", "2.100");
    EXPECT_EQ(Snapshot(t), expected);

    // Shown × factor, stored unscaled; the choice stores the index.
    ASSERT_TRUE(t.CommitText(7, 2, "3.25"));
    // The cell shows Ec divided by 10000, so 3.25 typed in has to be stored as 32500.
    EXPECT_FLOAT_EQ(t.custom.m_ConProp[0].Ec, 32500);
    // Index 0 is the "---" entry of the list.
    ASSERT_TRUE(t.Choose(10, 3, 0));
    EXPECT_EQ(t.custom.m_ZJProp[1].n, 0);
    EXPECT_EQ(t.GetHangLieString(10, 3), "---");
}

TEST(SdTabCustomRC, LibraryButtonSendsItsCodeToTheOwner) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    ui::Window page;
    page.Create(nullptr, {0, 0, 400, 300});
    std::vector<ui::LPARAM> codes;
    // Collects the codes in the order they arrive, so the final comparison checks the order as
    // well as the values.
    page.OnMessage(ui::kMsgCellButton, [&codes](ui::WPARAM, ui::LPARAM code) -> ui::LRESULT {
        codes.push_back(code);
        return 0;
    });
    GradeTable t;
    SetCustomRecords(t);
    // The other tests fill the table without a window; here it needs one, with the page as parent,
    // so that the button message has somewhere to go.
    ASSERT_TRUE(t.Create({0, 0, 300, 200}, &page, 1001));
    t.UpdateTable();
    // Makes sure the library rows are there before their buttons are pressed. They are rows 2, 4
    // and 6; the odd rows hold the checks.
    ASSERT_EQ(t.GetHangLieString(2, 1), "材料号");
    EXPECT_TRUE(t.PressButton(2, 2));
    EXPECT_TRUE(t.PressButton(4, 2));
    EXPECT_TRUE(t.PressButton(6, 2));
    EXPECT_EQ(codes, (std::vector<ui::LPARAM>{20120518, 20120620, 20141014}));
}

}  // namespace
