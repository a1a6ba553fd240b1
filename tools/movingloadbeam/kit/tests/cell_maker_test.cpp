// The shared grid cells: kind, range, note and drop list of each maker.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <calcframe/messages.h>
#include <ldjxkit/ldjx_cell_maker.h>

namespace {

// A grid of one cell, built by whatever callback the test supplies. UpdateTable leads to
// ReSetCellData, which clears the table, runs the callback on a maker bound to this grid and keeps
// the resulting cell for inspection.
class OneCellGrid : public CEasyTableWnd {
public:
    // Must be set before the table is built, since calling an empty std::function throws.
    std::function<CETCell*(CLdjxCellMaker&)> add;
    CETCell* added = nullptr;
    int ReSetCellData() override {
        ClearEasyTable();
        int pos[] = {0, 80, -1};
        IniEasyTable(0, 0, pos, nullptr);
        // The maker lives only during this call, while the cell it adds is examined and edited
        // afterwards.
        CLdjxCellMaker maker;
        maker.m_pGrid = this;
        added = add(maker);
        m_nHangNum = 1;
        return 1;
    }
};

// One row per check. Each maker lambda receives both a float and an int pointer and binds the one
// its cell edits; the texts in inside and outside are committed as if typed.
struct Case {
    const char* name;
    std::function<CETCell*(CLdjxCellMaker&, float*, int*)> make;
    CETCell::Type type;
    const char* inside;    // accepted
    const char* outside;   // refused by the range
    const char* note;
    std::vector<std::string> list;
};

// Each row builds its own grid, compares the cell's type, note and choices exactly, then commits a
// refused and an accepted text and reads the bound variable back.
TEST(LdjxCellMaker, EveryCellKindRangeNoteAndList) {
    using M = CLdjxCellMaker;
    // Shared by the dead and live load rows, whose ranges are checked with different values.
    const std::vector<std::string> factors = {"0.0", "0.5", "0.8", "0.9", "1.0", "1.1",
                                              "1.2", "1.3", "1.4", "1.5", "2.0", "10.0"};
    // Many rows pair an accepted value with one slightly beyond it, such as 10 and 10.5 for dead,
    // which pins the bound between them. Cover has two rows because one row probes a single end: 5
    // against 4, then 200 against 201. The choice list is not the range: draw accepts 1000
    // although its list ends at 10.0.
    const Case cases[] = {
        {"dead", [](M& m, float* f, int*) { return m.AddDeadLoadFactorCell(1, 1, f, "%.2f"); }, CETCell::Type::Float,
         "10", "10.5", "               \n", factors},
        {"live", [](M& m, float* f, int*) { return m.AddLiveLoadFactorCell(1, 1, f, "%.2f"); }, CETCell::Type::Float,
         "0", "-0.1", "              \n", factors},
        {"quasi", [](M& m, float* f, int*) { return m.AddQuasiPermanentCell(1, 1, f, "%.2f"); },
         CETCell::Type::Float, "1", "1.01", "注意：\n    活载准永久值系数只影响挠度的计算结果。",
         {"0.0", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "1.0"}},
        {"adjust", [](M& m, float* f, int*) { return m.AddRebarAdjustCell(1, 1, f, "%.2f"); }, CETCell::Type::Float,
         "0.5", "0.4", "将计算配筋面积（包括纵筋和箍筋）\n乘以此系数进行选筋!",
         {"0.5", "0.6", "0.8", "0.9", "1.0", "1.1", "1.3", "1.5", "1.8", "2.0", "2.5"}},
        {"redistribution", [](M& m, float* f, int*) { return m.AddRedistributionCell(1, 1, f, "%.0f"); },
         CETCell::Type::Float, "100", "101",
         "注意：\n    支座弯矩调幅系数是为了考虑塑性而设，\n在降低支座负弯矩的同时，按照力学规则增大\n正弯矩。\n    "
         "如果不调幅，请填100。另外，悬臂跨弯矩\n不调幅。",
         {"0", "50", "75", "80", "85", "90", "95", "100"}},
        {"merge", [](M& m, float* f, int*) { return m.AddAreaMergeCell(1, 1, f, "%.0f"); }, CETCell::Type::Float,
         "0", "100.5", "                      ",
         {"0", "10", "20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "90", "100"}},
        {"draw", [](M& m, float* f, int*) { return m.AddDrawFactorCell(1, 1, f, "%.1f"); }, CETCell::Type::Float,
         "1000", "1001", "                      ",
         {"0.0", "0.1", "0.2", "0.4", "0.5", "0.8", "1.0", "1.2", "1.5", "2.0", "2.5", "3.0", "5.0", "6.0", "7.5",
          "10.0"}},
        {"weight", [](M& m, float* f, int*) { return m.AddUnitWeightCell(1, 1, f, "%.1f"); }, CETCell::Type::Float,
         "25", "100.1", "            \n",
         {"0", "20", "21", "22", "23", "24", "25", "26", "27", "28", "30", "100"}},
        {"load", [](M& m, float* f, int*) { return m.AddUniformLoadCell(1, 1, f, "%.2f"); }, CETCell::Type::Float,
         "-5000", "5001", "", {}},
        {"cover low", [](M& m, float*, int* i) { return m.AddCoverCell(1, 1, i); }, CETCell::Type::Int, "5", "4",
         "混凝土保护层厚度选择",
         {"5", "8", "10", "12", "15", "20", "25", "30", "35", "40", "50", "60", "70", "80", "90", "200"}},
        {"cover high", [](M& m, float*, int* i) { return m.AddCoverCell(1, 1, i); }, CETCell::Type::Int, "200", "201",
         "混凝土保护层厚度选择",
         {"5", "8", "10", "12", "15", "20", "25", "30", "35", "40", "50", "60", "70", "80", "90", "200"}},
        {"height", [](M& m, float* f, int*) { return m.AddHeightCell(1, 1, f, "%.0f"); }, CETCell::Type::Float, "4000",
         "4001", "              ",
         {"50", "100", "120", "150", "180", "200", "250", "300", "350", "400", "450", "500", "600", "700", "800", "900",
          "1000", "4000"}},
        {"width", [](M& m, float* f, int*) { return m.AddWidthCell(1, 1, f, "%.0f"); }, CETCell::Type::Float, "40",
         "39", "                ",
         {"40", "50", "60", "100", "120", "150", "180", "200", "240", "250", "300", "350", "360", "370", "400", "500",
          "600", "700", "800", "900", "1000", "2000", "3000"}},
        {"stirrup", [](M& m, float*, int* i) { return m.AddStirrupSpacingCell(1, 1, i); }, CETCell::Type::Int, "400",
         "401", "   箍筋间距范围     ",
         {"50", "60", "70", "80", "90", "100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200",
          "250", "300", "350", "400"}},
        {"large", [](M& m, float* f, int*) { return m.AddLargeFloatCell(1, 1, f, "%.0f"); }, CETCell::Type::Float,
         "1000000", "-1", "", {}},
        {"spacing", [](M& m, float*, int* i) { return m.AddSpacingCell(1, 1, i); }, CETCell::Type::Int, "50", "49",
         "               ", {"50", "100", "120", "150", "180", "200", "250", "300", "350", "400", "450", "500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row so that no value carries over. They are declared before the grid and
        // therefore outlive it, which matters because the cell is given their addresses.
        float f = 1.0f;
        int i = 100;
        OneCellGrid grid;
        grid.add = [&](CLdjxCellMaker& m) { return c.make(m, &f, &i); };
        // Builds the table, so the callback has to be in place by now.
        grid.UpdateTable();
        // Stops the whole test, remaining rows included, because the next checks dereference the
        // cell.
        ASSERT_NE(grid.added, nullptr);
        EXPECT_EQ(grid.added->GetType(), c.type);
        // The comparison is exact, so the spaces and line breaks of the blank-looking notes count
        // too.
        EXPECT_EQ(grid.added->TipText(), c.note);
        EXPECT_EQ(grid.added->ChoiceTexts(), c.list);
        // The refused text goes first, so the commit after it also shows that the cell still takes
        // input after a refusal.
        EXPECT_FALSE(grid.CommitText(1, 1, c.outside));
        EXPECT_TRUE(grid.CommitText(1, 1, c.inside)) << grid.LastRefusal();
        // The cell type tells which of the two variables the maker was given.
        const double stored = c.type == CETCell::Type::Int ? i : f;
        // Holds because the accepted values are exact in float, such as 0.5 or 25. A new row with
        // 0.1 would fail here, as float 0.1 differs from the double that std::stod returns.
        EXPECT_DOUBLE_EQ(stored, std::stod(c.inside));
    }
}

// With m_pGrid left unset the makers must answer null rather than use the grid; both int and float
// cells are tried.
TEST(LdjxCellMaker, NoGridNoCell) {
    CLdjxCellMaker maker;
    float f = 0;
    int i = 0;
    EXPECT_EQ(maker.AddCoverCell(1, 1, &i), nullptr);
    EXPECT_EQ(maker.AddUniformLoadCell(1, 1, &f, "%.2f"), nullptr);
    EXPECT_EQ(maker.AddSpacingCell(1, 1, &i), nullptr);
}

}  // namespace
