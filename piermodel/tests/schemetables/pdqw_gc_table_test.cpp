// The project table without a window of its own: groups, rows and the
// values it fills from its tables after a change.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/typed_format.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "piermodel/pdqw_gc_table.h"

namespace gc_table_test {

// A window without a parent, used here only as the parent that Create() asks for.
struct Page : ui::Window {
    Page() { Create(nullptr, {0, 0, 600, 400}); }
};

// Scans the 1-based rows for an exact match in column 1. Zero can mean "no such row" because no
// row has that number. Captions inside a group start with two spaces, which the caller must pass
// too.
int RowOf(CPDQWGCTable& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetHangLieString(r, 1) == caption) return r;
    return 0;
}

// The project is attached before ReSetCellData() builds the rows, and Create() comes last. The
// table is declared after the page and the project, so it is destroyed first, while both still
// exist.
struct Fixture {
    Fixture() {
        t.m_pGC = &gc;
        t.ReSetCellData();
        EXPECT_TRUE(t.Create({0, 0, 500, 600}, &page, 1600));
    }
    // Expands the group by its header cell.
    void Expand(const std::string& header) { EXPECT_TRUE(t.Toggle(RowOf(t, header), 2)) << header; }
    // The row is looked up anew on each call, since expanding a group or making a choice can move
    // rows. ASSERT_GT leaves only this helper, so the calling test runs on after a missing
    // caption.
    void Choose(const std::string& caption, int index) {
        const int row = RowOf(t, caption);
        ASSERT_GT(row, 0) << caption;
        EXPECT_TRUE(t.Choose(row, 2, index)) << caption << " " << t.LastRefusal();
    }
    Page page;
    CPDQWGongCheng gc;
    CPDQWGCTable t;
};

TEST(PmProjectTable, CollapsedGroupsLeaveNineRows) {
    Fixture f;
    EXPECT_EQ(f.t.m_nHangNum, 9);
    EXPECT_EQ(f.t.GetHangLieString(1, 1), "工程名称");
    EXPECT_EQ(f.t.GetHangLieString(2, 2), "+");
    EXPECT_EQ(f.t.GetHangLieString(8, 1), "岸边起重机信息");
    EXPECT_EQ(f.t.GetHangLieString(9, 1), "工程概况");
    EXPECT_EQ(f.t.ColumnWidth(1), 180);
    EXPECT_EQ(f.t.ColumnWidth(2), 300);
    f.Expand("岸边起重机信息");
    EXPECT_EQ(f.t.m_nHangNum, 11);
    const int crane1 = RowOf(f.t, "  岸边起重机1轨距(m)");
    ASSERT_GT(crane1, 0);
    EXPECT_EQ(f.t.GetCell(crane1, 2)->ButtonCode(), CPDQWGCTable::kCrane1Button);
    EXPECT_EQ(f.t.GetHangLieString(RowOf(f.t, "岸边起重机信息"), 2), "-");
    f.Expand("水位(波浪)信息");
    // The third row below the group header has button code + 2, because the codes count from zero.
    const CETCell* level = f.t.GetCell(RowOf(f.t, "水位(波浪)信息") + 3, 2);
    EXPECT_EQ(level->ButtonCode(), CPDQWGCTable::kWaterLevelButton + 2);
    EXPECT_NE(level->TipText().find("波浪重现期(年)：50"), std::string::npos) << level->TipText();
    // A tip line that broke off after its unit, with no value behind it, would contain this text.
    EXPECT_EQ(level->TipText().find("(m)\n"), std::string::npos) << level->TipText();
}

TEST(PmProjectTable, SeismicValuesFollowTheChoices) {
    Fixture f;
    f.Expand("地震信息");
    ASSERT_GT(RowOf(f.t, "  设计基本地震加速度值(g)"), 0);
    // A value the choices do not produce, so the check below can tell "left alone" from "filled
    // again" once the row is gone.
    f.gc.DiZhen.JiaSuDu = 0.123;
    f.Choose("  抗震设防烈度", 0);
    EXPECT_EQ(RowOf(f.t, "  设计基本地震加速度值(g)"), 0);
    EXPECT_EQ(f.gc.DiZhen.JiaSuDu, 0.123);
    // 7 and 8 degrees take 0.15g and 0.3g.
    f.Choose("  抗震设防烈度", 2);
    EXPECT_EQ(f.gc.DiZhen.JiaSuDu, 0.15);
    EXPECT_EQ(f.t.GetCell(RowOf(f.t, "  设计基本地震加速度值(g)"), 2)->ChoiceTexts(),
              (std::vector<std::string>{"0.1", "0.15"}));
    f.Choose("  抗震设防烈度", 3);
    EXPECT_EQ(f.gc.DiZhen.JiaSuDu, 0.3);
    struct Case {
        int site, group;
        double period;
    };
    // Each pair of choices must give one period, for example site index 4 with group index 2 gives
    // 0.9, shown as "0.900".
    for (const Case c : {Case{4, 2, 0.9}, Case{3, 1, 0.55}, Case{0, 0, 0.2}}) {
        f.Choose("  场地类别", c.site);
        f.Choose("  设计地震分组", c.group);
        EXPECT_EQ(f.gc.DiZhen.TeZhengZhouQi, c.period) << c.site << "," << c.group;
        EXPECT_EQ(f.t.GetHangLieString(RowOf(f.t, "  场地特征周期Tg(s)"), 2), calcframe::FormatTyped("%.3f", c.period));
    }
}

TEST(PmProjectTable, SafetyWindAndWaterFillTheirValues) {
    Fixture f;
    f.Expand("基本信息");
    f.Choose("  码头结构安全等级", 0);
    EXPECT_EQ(f.gc.ZhongYaoXingXiShu, 1.1);
    f.Choose("  码头结构安全等级", 2);
    EXPECT_EQ(f.gc.ZhongYaoXingXiShu, 0.9);
    f.Expand("风信息");
    f.Choose("  设计风级", 9);
    EXPECT_EQ(f.gc.Wind.FengSu, 22.7);
    f.Expand("水信息");
    EXPECT_EQ(f.t.GetHangLieString(RowOf(f.t, "  水重度(kN/m3)"), 2), "10.250");
    const int temperature = RowOf(f.t, "  设计水温(℃)");
    // Typed text takes the same path as a choice: the new temperature refills NianDu in the
    // project.
    EXPECT_TRUE(f.t.CommitText(temperature, 2, "12.5"));
    EXPECT_NEAR(f.gc.Water.NianDu, 1.225, 1e-5);
}

}  // namespace gc_table_test
