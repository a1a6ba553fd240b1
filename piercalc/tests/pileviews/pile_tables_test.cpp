// The pile geometry and soil-layer tables without a window: the cells of
// each row (caption, kind, format, limits, state, tip) and what edits hand
// to the pile.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <ui/messages.h>
#include <ui/window.h>
#include <winport/message_box.h>

#include "piercalc/pile_tables.h"
#include "pile/pile_samples.h"

namespace pile_tables_test {

using pile_samples::Pile;
using Texts = std::vector<std::string>;

// One cell as a line: row, column, kind, text, format, limits, state.
std::string Line(const CETCell& c) {
    // A cell without limits prints "-", so one string comparison also tells an absent range from a
    // present one.
    const auto limits = c.Limits();
    const std::string range = limits ? calcframe::FormatTyped("%g..%g", limits->first, limits->second) : "-";
    return calcframe::FormatTyped("%d,%d,%d,%s,%s,%s,%d", c.Row(), c.Column(), static_cast<int>(c.GetType()),
                                  c.Text(), c.Format(), range, c.GetState());
}

// Holds a pile, its table and the parent window. The table works on the fixture's own copy through
// a pointer, so tests can change data and then ask the table to rebuild or to apply an edit.
// Members are destroyed in reverse order, so the table goes before the data and page it refers to.
template <class Table>
struct Fixture {
    explicit Fixture(CJsBase_Zhuang pile) : data(std::move(pile)) {
        page.Create(nullptr, {0, 0, 800, 400});
        table.Create({0, 0, 700, 400}, &page, 1500);
        // The pile must be set before ReSetCellData, which builds the cells from it.
        table.SetDataPtr(&data);
        table.ReSetCellData();
    }
    // The column's cells from the first row down, as lines.
    Texts Column(int column) {
        Texts lines;
        // Rows count from 1. The left and right blocks can differ in length, so a row may have no
        // cell in this column and is then skipped.
        for (int r = 1; r <= table.m_nHangNum; ++r)
            if (const CETCell* c = table.GetCell(r, column)) lines.push_back(Line(*c));
        return lines;
    }
    Texts Captions(int column) {
        Texts out;
        for (int r = 1; r <= table.m_nHangNum; ++r)
            if (table.GetCell(r, column)) out.push_back(table.GetHangLieString(r, column));
        return out;
    }
    int RowOf(int column, const std::string& caption) {
        for (int r = 1; r <= table.m_nHangNum; ++r)
            if (table.GetCell(r, column) && table.GetHangLieString(r, column) == caption) return r;
        // Rows start at 1, so 0 can stand for a caption that is not there; later checks rely on
        // this.
        return 0;
    }
    // The value cell sits just right of its caption. The caption must exist, because the cell
    // pointer is dereferenced without a test.
    const CETCell& ValueOf(int column, const std::string& caption) { return *table.GetCell(RowOf(column, caption), column + 1); }
    ui::Window page;
    CJsBase_Zhuang data;
    Table table;
};

// Clears the built-from-model flag, which would otherwise make the pile's cells read-only.
CJsBase_Zhuang Editable(CJsBase_Zhuang z) {
    z.m_bFromModel = 0;
    return z;
}

TEST(PcPileTables, LeftBlockOfEachPileType) {
    // The recording backend must be installed before a table is built, since building one for an
    // unknown section shows a message box.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    struct Case {
        PDQW_ZHUANG_TYPE type;
        int section;
        Texts lines;
    } cases[] = {
        {PDQW_ZHUANG_FANG, 0, {"1,2,3,500,%.0f,0.2..100000,1", "2,2,4,30.000,%.3f,0.1..100000,1"}},
        {PDQW_ZHUANG_KONGXIN_FANG, 1,
         {"1,2,3,500,%.0f,0.2..100000,1", "2,2,3,200,%.0f,0..500,1", "3,2,4,30.000,%.3f,0.1..100000,1"}},
        {PDQW_ZHUANG_GUANZHU, 2, {"1,2,3,500,%.0f,0.2..100000,1", "2,2,4,30.000,%.3f,0.1..100000,1"}},
        {PDQW_ZHUANG_PHC, 4,
         {"1,2,3,500,%.0f,0.2..100000,1", "2,2,4,20,%.0f,0..250,1", "3,2,4,30.000,%.3f,0.1..100000,1",
          "4,2,5,,%g,-,1"}},
        {PDQW_ZHUANG_GANGGUAN, 4,
         {"1,2,3,500,%.0f,0.2..100000,1", "2,2,4,20,%.0f,0..250,1", "3,2,4,30,%.0f,0.01..20,1",
          "4,2,4,30.000,%.3f,0.1..100000,1", "5,2,5,,%g,-,1"}},
    };
    for (const Case& c : cases) {
        CJsBase_Zhuang z = Editable(Pile(c.type, 500.0, 200.0));
        z.m_Zhuang.sect.TYPE = c.section;
        // With GX at 0 the rows for the core's length, weight and concrete grade are left out, so
        // the block ends where the expected lines end.
        z.m_Zhuang.GX = 0;
        Fixture<CTabJHXX> f(z);
        // Columns 1 and 2 hold the left block's captions and values, columns 3 and 4 those of the
        // right block.
        EXPECT_EQ(f.Column(2), c.lines) << c.type;
        EXPECT_EQ(f.ValueOf(1, f.Captions(1)[0]).TipText(), "此参数要求大于零。") << c.type;
        EXPECT_EQ(f.Captions(3).back(), "桩尖封口类型");
        EXPECT_EQ(f.ValueOf(3, "桩尖封口类型").ChoiceTexts().size(), 5u);
        if (c.type == PDQW_ZHUANG_PHC || c.type == PDQW_ZHUANG_GANGGUAN) {
            // The pile starts with an inner size of 200, but the table's 20 mm wall replaces it:
            // 500 - 2 * 20 = 460.
            EXPECT_DOUBLE_EQ(f.data.m_Zhuang.sect.H, 460.0);  // outer less two walls
        }
    }
    EXPECT_TRUE(boxes.Shown().empty());

    Fixture<CTabJHXX> steel(Editable(Pile(PDQW_ZHUANG_GANGGUAN, 1000.0, 960.0)));
    EXPECT_EQ(steel.ValueOf(1, "壁厚(mm)").TipText(), "此参数要求大于零，且钢桩径厚比不宜超过70。");
    EXPECT_EQ(steel.ValueOf(1, "计算壁厚(mm)").TipText(),
              "吊运期和施工期计算采用实际壁厚，使用期计算采用计算壁厚。\n");
    steel.data.m_bPaiJiaZhuang = 0;
    steel.data.m_Zhuang.BJM = 1;
    // The two flags were changed directly in the pile, so the table must be rebuilt before the
    // added note and the construction-stage wall row appear.
    steel.table.ReSetCellData();
    EXPECT_NE(steel.ValueOf(1, "计算壁厚(mm)").TipText().find("注意：该计算壁厚要与排架模块中"), std::string::npos);
    EXPECT_EQ(steel.ValueOf(1, "施工期计算壁厚(mm)").TipText(),
              "注意：1 该参数用于变截面钢管桩施工期计算；\n      2 桩自重产生的内力不受此参数影响。\n");

    CJsBase_Zhuang unknown = Editable(Pile(PDQW_ZHUANG_FANG, 500.0, 0.0));
    unknown.m_Zhuang.ZX = 8;
    Fixture<CTabJHXX> none(unknown);
    // The earlier check that no box was shown makes this count belong to the unknown section
    // alone. The table is still built, with the pile length as the left block's sole row.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "该截面不存在！");
    EXPECT_EQ(none.Captions(1), Texts{"桩长(m)"});
}

TEST(PcPileTables, BuiltFromTheModelEveryModelCellIsReadOnlyWithoutLimits) {
    CJsBase_Zhuang z = Pile(PDQW_ZHUANG_GANGGUAN, 1000.0, 960.0);
    z.m_Zhuang.sect.TYPE = 4;
    z.m_Zhuang.GX = 1;
    z.m_Zhuang.ZZ = 0;
    z.m_Zhuang.BJM = 1;
    z.m_Zhuang.BJMNUM = 1;
    // The read-only checks below would prove nothing for an editable pile, so the sample's default
    // is confirmed first.
    ASSERT_EQ(z.m_bFromModel, 1);
    Fixture<CTabJHXX> f(z);
    const Texts model = {"桩外径(mm)", "壁厚(mm)", "桩长(m)", "是否灌芯", "灌芯长度(m)", "灌芯重度(kN/m3)", "灌芯砼等级"};
    for (const std::string& caption : model) {
        const CETCell& cell = f.ValueOf(1, caption);
        EXPECT_EQ(cell.GetState(), 2) << caption;
        // The pile length is the one caption in this list that keeps its limits while being
        // read-only (state 2).
        EXPECT_EQ(cell.Limits().has_value(), caption == "桩长(m)") << caption;
    }
    for (const std::string& caption : {"是否直桩", "是否变截面", "截面数", "  截面1长度(m)", "桩尖封口类型"}) {
        const CETCell& cell = f.ValueOf(3, caption);
        EXPECT_EQ(cell.GetState(), 2) << caption;
        EXPECT_FALSE(cell.Limits().has_value()) << caption;
    }
    // A read-only section count offers no choices, whereas the editable table lists them.
    EXPECT_TRUE(f.ValueOf(3, "截面数").ChoiceTexts().empty());
    EXPECT_EQ(f.ValueOf(1, "坡比").GetState(), 2);
    EXPECT_TRUE(f.ValueOf(1, "坡比").Limits().has_value());  // the slope is always limited
    // The calculation wall stays editable (state 1) even for a pile from the model, as it is an
    // input of this calculation.
    EXPECT_EQ(f.ValueOf(1, "计算壁厚(mm)").GetState(), 1);
    EXPECT_DOUBLE_EQ(f.data.m_Zhuang.sect.H, 960.0);  // the wall value does not reach the pile
}

TEST(PcPileTables, SlopeNearZeroIsPushedToATenthAfterTheRebuild) {
    for (const double slope : {0.05, -0.05, 0.3}) {
        CJsBase_Zhuang z = Editable(Pile(PDQW_ZHUANG_FANG, 500.0, 0.0));
        z.m_Zhuang.ZZ = 0;
        z.m_Zhuang.PB = slope;
        Fixture<CTabJHXX> f(z);
        const auto limits = f.ValueOf(1, "坡比").Limits();
        ASSERT_TRUE(limits.has_value());
        // The lower limit depends on the sign: 0.05 gives 0.1 and -0.05 gives -1000. The slope
        // itself moves to 0.1 or -0.1 with its sign kept, and 0.3 is far enough from zero to stay.
        EXPECT_EQ(limits->first, slope > 0 ? 0.1 : -1000.0);
        EXPECT_DOUBLE_EQ(f.data.m_Zhuang.PB, slope == 0.3 ? 0.3 : (slope > 0 ? 0.1 : -0.1));
    }
}

TEST(PcPileTables, ChangingWallSectionsReachThePileAndBack) {
    CJsBase_Zhuang z = Editable(Pile(PDQW_ZHUANG_GANGGUAN, 1000.0, 960.0));
    z.m_Zhuang.BJM = 1;
    z.m_Zhuang.BJMNUM = 2;
    Fixture<CTabJHXX> f(z);
    // The table works with section lengths, the pile with change points, which are one fewer. Two
    // lengths suffice for three sections, because the last takes what remains of the pile.
    f.table.m_nJieMianShu = 3;
    f.table.m_fJieMianLen[0] = 5.0f;
    f.table.m_fJieMianLen[1] = 7.0f;
    f.table.ReSetCellData();
    EXPECT_EQ(f.Captions(3), (Texts{"是否直桩", "是否变截面", "截面数", "  截面1壁厚(mm)", "  截面1长度(m)",
                                    "  截面2壁厚(mm)", "  截面2长度(m)", "  截面3壁厚(mm)", "  截面3长度(m)",
                                    "桩尖封口类型"}));
    EXPECT_EQ(f.ValueOf(3, "  截面3长度(m)").Text(), "  由总长度推算");
    EXPECT_EQ(f.ValueOf(3, "截面数").ChoiceTexts(), (Texts{"1", "2", "3"}));
    EXPECT_EQ(*f.table.GetCell(f.RowOf(3, "  截面2壁厚(mm)"), 3)->TextColour(), 0u);
    // Applying the edit turns lengths into depths from the top: 5 stays 5, and the second change
    // lies at 5 + 7 = 12.
    f.table.AfterDataChange(f.RowOf(3, "截面数"), 4);
    EXPECT_EQ(f.data.m_Zhuang.BJMNUM, 2);
    EXPECT_DOUBLE_EQ(f.data.m_Zhuang.s[0], 5.0);
    EXPECT_DOUBLE_EQ(f.data.m_Zhuang.s[1], 12.0);
    CTabJHXX back;
    // The way back takes differences, so depths 5 and 12 give lengths 5 and 7, and 2 change points
    // give 3 sections.
    back.Set_BJM(&f.data);
    EXPECT_EQ(back.m_nJieMianShu, 3);
    EXPECT_FLOAT_EQ(back.m_fJieMianLen[0], 5.0f);
    EXPECT_FLOAT_EQ(back.m_fJieMianLen[1], 7.0f);
    // A null pile leaves the table's sections as they were.
    back.Set_BJM(nullptr);
    EXPECT_EQ(back.m_nJieMianShu, 3);

    // A length edit moves the tip; a file with more change points than the
    // pile holds shows and reads no more than it holds.
    f.data.m_fL = 40.0f;
    f.table.AfterDataChange(f.RowOf(1, "桩长(m)"), 2);
    // The top stays at 4, so a length of 40 puts the tip at -36.
    EXPECT_FLOAT_EQ(f.data.GetZhuangDiBG(), 4.0f - 40.0f);
    f.data.m_Zhuang.BJMNUM = 12;
    CTabJHXX many;
    many.Set_BJM(&f.data);
    // The count of 12 is cut to what the pile can hold, and sections are one more than changes.
    EXPECT_EQ(many.m_nJieMianShu, CPDQWZhuang::kMaxWallChanges + 1);
    f.table.m_nJieMianShu = 12;
    f.table.ReSetCellData();
    // Section kMaxWallChanges + 2 is the first that must not get a row; the next check makes sure
    // the one before it does.
    EXPECT_EQ(f.RowOf(3, calcframe::FormatTyped("  截面%d壁厚(mm)", CPDQWZhuang::kMaxWallChanges + 2)), 0);
    EXPECT_NE(f.RowOf(3, calcframe::FormatTyped("  截面%d壁厚(mm)", CPDQWZhuang::kMaxWallChanges + 1)), 0);
    f.table.AfterDataChange(f.RowOf(3, "截面数"), 4);
    EXPECT_EQ(f.data.m_Zhuang.BJMNUM, CPDQWZhuang::kMaxWallChanges);
    EXPECT_FALSE(f.table.GetCell(f.RowOf(3, "是否直桩"), 3)->TextColour().has_value());
}

// Three layers 2, 3 and 4 thick below a top at -2, so their bottoms lie at -4, -7 and -11. The
// bottoms are stored values, so they must be computed after the thicknesses are set.
CJsBase_Zhuang Layered(PDQW_ZHUANG_TYPE type) {
    CJsBase_Zhuang z = Editable(Pile(type, 1200.0, 0.0));
    z.m_ZK_HuiTian.DingGaoCheng = -2.0;
    z.m_ZK_HuiTian.CengShu = 3;
    for (int i = 0; i < 3; ++i) z.m_ZK_HuiTian.DiCeng[static_cast<std::size_t>(i)].HouDu = 2.0 + i;
    z.JsTuCengDiBG_HuiTian();
    return z;
}

TEST(PcPileTables, SoilLayersByPileAndThicknessEditsMoveTheBottomsBelow) {
    Fixture<CTabTUCENG> plain(Layered(PDQW_ZHUANG_FANG));
    EXPECT_EQ(plain.table.m_nHangNum, 3);
    EXPECT_EQ(plain.table.ColumnCount(), 8);
    EXPECT_EQ(plain.table.ColumnTitle(1), "层号");
    EXPECT_EQ(plain.table.ColumnWidth(4), 60);
    EXPECT_EQ(Line(*plain.table.GetCell(2, 3)), "2,3,3,3.000,%.3f,0..100000,1");
    // The bottom level is derived from the thicknesses, so its cell is read-only and has no
    // limits.
    EXPECT_EQ(Line(*plain.table.GetCell(2, 4)), "2,4,4,-7.000,%.3f,-,2");
    EXPECT_EQ(plain.table.GetCell(2, 7)->TipText().rfind("    依据《港口工程桩基规范》JTS 167-4-2012 条文4.2.6，\n", 0), 0u);

    plain.data.m_ZK_HuiTian.DiCeng[1].HouDu = 5.0;
    // The edit is reported for row 2, column 3. Layer 1 keeps -4, layer 2 moves to -4 - 5 = -9,
    // and layer 3 follows to -9 - 4 = -13.
    plain.table.AfterDataChange(2, 3);
    EXPECT_FLOAT_EQ(plain.data.m_fDiBG_HuiTian[0], -4.0f);
    EXPECT_FLOAT_EQ(plain.data.m_fDiBG_HuiTian[1], -9.0f);
    EXPECT_FLOAT_EQ(plain.data.m_fDiBG_HuiTian[2], -13.0f);

    CJsBase_Zhuang grouted = Layered(PDQW_ZHUANG_GUANZHU);
    grouted.m_bZhuJiang = 1;
    Fixture<CTabTUCENG> g(grouted);
    // With the grouting flag set there are three more columns than for the plain pile, among them
    // the enhancement factors, which are picked from lists.
    EXPECT_EQ(g.table.ColumnCount(), 11);
    EXPECT_EQ(g.table.ColumnTitle(7), "侧阻力\n增强系数");
    EXPECT_EQ(g.table.ColumnWidth(5), 80);
    EXPECT_EQ(g.table.GetCell(1, 5)->ChoiceTexts(), (Texts{"黏性土、粉土", "砂土、碎石类土"}));
    EXPECT_EQ(g.table.GetCell(1, 7)->ChoiceTexts(), (Texts{"1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2.0"}));
    EXPECT_EQ(g.table.GetCell(1, 9)->ChoiceTexts().size(), 11u);
    EXPECT_NE(g.table.GetCell(1, 9)->TipText().find("      碎石土    2.2~2.5\n"), std::string::npos);

    CJsBase_Zhuang model = Layered(PDQW_ZHUANG_GUANZHU);
    model.m_bFromModel = 1;
    Fixture<CTabTUCENG> m(model);
    EXPECT_EQ(m.table.ColumnCount(), 9);
    // For a pile from the model the thickness loses its limits and becomes read-only, unlike the
    // same cell of the editable pile.
    EXPECT_EQ(Line(*m.table.GetCell(1, 3)), "1,3,3,2.000,%.3f,-,2");
}

}  // namespace pile_tables_test
