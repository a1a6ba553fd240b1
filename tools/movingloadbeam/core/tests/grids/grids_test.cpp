// The input grids: cells, limits, notes, states and lists; display
// factors; row commands; the messages the page receives.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/easy_table.h>
#include <calcframe/messages.h>
#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "movingloadbeam/ldjx_grids.h"
#include "movingloadbeam/ldjx_load_pictures.h"

namespace grids_test {

// Works the input grids as a user would, by committing texts, choosing list entries, toggling
// cells and running row commands, and checks the beam data, the cells and the messages sent to the
// page. The fixture owns one page and one CLdjxData, which the grids of a test share; Place binds
// a grid to that data, creates it and fills it. After a test writes to the data directly, it calls
// UpdateTable before reading the cells again. Messages pile up in `got`, so a test clears it when
// it wants only those of the next step.
struct Received {
    unsigned msg;
    ui::WPARAM w;
    ui::LPARAM l;
    bool operator==(const Received&) const = default;
};

// Member order matters: the backend is installed before the page is constructed, and since members
// are destroyed in reverse, the page goes while the backend is still in place.
class LxlGrids : public ::testing::Test {
protected:
    ui::ScriptBackend script;
    ui::ScopedBackend installed{script};
    ui::Window page;
    CLdjxData data;
    std::vector<Received> got;

    void SetUp() override {
        ASSERT_TRUE(page.Create(nullptr, {0, 0, 800, 600}));
        // `msg` is captured by value because the loop variable is gone by the time a handler runs.
        // Only these three messages are recorded.
        for (unsigned msg : {ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgRowSelected})
            page.OnMessage(msg, [this, msg](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
                got.push_back({msg, w, l});
                return 0;
            });
        data.m_nKua = 3;
        // The lengths 4, 5 and 6 all differ, so Lengths() shows which span a row command doubled,
        // moved or removed.
        for (int i = 0; i < 3; ++i) data.m_kua[static_cast<std::size_t>(i)].m_fL = 4.0f + static_cast<float>(i);
        data.Prepare();
    }

    // The grid bound to the data, created on the page and filled.
    template <class Grid>
    void Place(Grid& grid, int id, int kind = 0) {
        grid.m_pData = &data;
        // Not every grid has a kind. The requires-expression drops the assignment for those that
        // lack it, and `kind` is then ignored.
        if constexpr (requires { grid.m_nKind; }) grid.m_nKind = kind;
        // A failed assertion returns from Place only, so the calling test would run on with an
        // unfilled grid, though it is still reported as failed.
        ASSERT_TRUE(grid.Create({0, 0, 700, 300}, &page, id));
        grid.UpdateTable();
    }

    // Drops the parameters, for tests where only the kinds and order of the messages matter.
    std::vector<unsigned> Messages() const {
        std::vector<unsigned> out;
        for (const Received& r : got) out.push_back(r.msg);
        return out;
    }

    // Reads just the first m_nKua spans, so comparing the result checks the span count together
    // with the lengths.
    std::vector<float> Lengths() const {
        std::vector<float> out;
        for (int i = 0; i < data.m_nKua; ++i) out.push_back(data.m_kua[static_cast<std::size_t>(i)].m_fL);
        return out;
    }
};

TEST_F(LxlGrids, CellsOfEveryGrid) {
    CTabLdjxKua spans;
    CTabLdjxXiShu factors;
    CTabLdjxLiang beam;
    CTabLdjxPeiJin ranges;
    CTabLdjxDangQianKua current;
    CTabLdjxFem fem;
    CTabLdjxZongKua count;
    CTabLdjxJiXie machines;
    Place(spans, 1103);
    Place(factors, 1104);
    Place(beam, 1105);
    Place(ranges, 1106);
    Place(current, 1107);
    Place(fem, 1108);
    Place(count, 1109, 0);
    Place(machines, 1110, 3);

    using T = CETCell::Type;
    // Rows and columns count from 1, so row 3 of the spans grid is m_kua[2], the last span here.
    // Empty limits mean that the case does not check them, not that the cell has none.
    struct Case {
        const char* what;
        CEasyTableWnd* grid;
        int row, column;
        T type;
        std::optional<std::pair<double, double>> limits;
        const char* note;  // null: not checked
        int state;
        std::vector<std::string> choices;  // empty: not checked
    };
    const std::optional<std::pair<double, double>> none;
    const Case cases[] = {
        {"span length", &spans, 1, 2, T::Float, std::pair{0.001, 10000.0}, nullptr, 1, {"0.6", "0.9"}},
        {"width B", &spans, 1, 4, T::Float, std::pair{1.0, 10000.0}, "此参数为截面宽B, 单位(mm)\n", 1, {}},
        {"height H", &spans, 2, 5, T::Float, std::pair{1.0, 10000.0}, "此参数为截面高H, 单位(mm)\n", 1, {}},
        {"section kind", &spans, 1, 3, T::Check, none, nullptr, 1, {"宽高", "惯性矩"}},
        {"support type", &spans, 1, 6, T::Choice, none, "注意：\n此处支座类型是指本跨右端支座类型。", 1,
         {"铰支", "弹性", "悬空"}},
        {"last support type", &spans, 3, 6, T::Choice, none, nullptr, 0, {}},
        {"hinged support's stiffness", &spans, 1, 7, T::Float, std::pair{0.0, 1e8}, nullptr, 0, {}},
        {"last stiffness", &spans, 3, 7, T::Float, none, nullptr, 0, {}},
        {"load count", &spans, 2, 8, T::Int, none, nullptr, 2, {}},
        {"gamma G", &factors, 1, 2, T::Float, std::pair{-1e10, 1e10},
         "    本软件要求荷载输入标准值，程序自动\n根据此系数计算荷载的设计值。\n", 1, {}},
        {"gamma Q", &factors, 2, 2, T::Float, std::pair{0.0, 10.0}, nullptr, 1, {}},
        {"unit weight", &factors, 5, 2, T::Float, std::pair{0.0, 100000.0}, nullptr, 1, {}},
        {"seismic grade of an ordinary beam", &beam, 2, 2, T::Choice, none, nullptr, 0, {}},
        {"cover", &beam, 7, 2, T::Int, std::pair{5.0, 200.0}, "混凝土保护层厚度选择", 1, {}},
        {"reinforcement mode", &beam, 3, 2, T::Check, none, nullptr, 1, {"单筋", "双筋"}},
        {"stirrup spacing", &ranges, 3, 2, T::Int, std::pair{50.0, 400.0}, "    箍筋间距选择范围:   ", 1, {}},
        {"loads of the current span", &current, 2, 2, T::Int, std::pair{0.0, 50.0}, "注意： 每跨限制为0~50个荷载",
         1, {}},
        {"current length", &current, 3, 2, T::Float, none, nullptr, 2, {}},
        {"modulus", &fem, 2, 2, T::Float, std::pair{0.001, 1e8}, nullptr, 1, {}},
        {"span count", &count, 1, 2, T::Int, std::pair{1.0, 30.0}, "注意： 包括悬挑跨在内，限制为1~30跨", 1, {}},
        {"machine count", &machines, 1, 2, T::Choice, none, nullptr, 1, {"0", "1", "2"}},
        {"machine factor", &machines, 7, 2, T::Float, std::pair{0.0, 10.0}, nullptr, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CETCell* cell = c.grid->GetCell(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetType(), c.type);
        if (c.limits) {
            // Stops the test before the optional is dereferenced below.
            ASSERT_TRUE(cell->Limits());
            EXPECT_DOUBLE_EQ(cell->Limits()->first, c.limits->first);
            EXPECT_DOUBLE_EQ(cell->Limits()->second, c.limits->second);
        }
        if (c.note) {
            EXPECT_EQ(cell->TipText(), c.note);
        }
        EXPECT_EQ(cell->GetState(), c.state);
        if (!c.choices.empty()) {
            const auto& shown = cell->ChoiceTexts();
            // Only the leading choices are compared, so a case may list the first few of a longer
            // list. This assertion keeps `begin() + size` inside the shown list.
            ASSERT_GE(shown.size(), c.choices.size());
            EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(c.choices.size())),
                      c.choices);
        }
    }
    EXPECT_EQ(spans.m_nHangNum, 3);
    EXPECT_EQ(spans.ColumnTitle(7), "支座刚度\n(MN/m)");
    EXPECT_EQ(beam.GetHangLieString(10, 1), "支座弯矩调幅系数(%)");
}

TEST_F(LxlGrids, StiffnessAndInertiaAreShownAtTheirFactors) {
    CLdjxKua& first = data.m_kua[0];
    // Support kind 1 opens the stiffness cell, which is in state 0 for the hinged support the span
    // starts with.
    first.m_nRightSupport = 1;
    first.m_fK = 10000.0f;
    CTabLdjxKua spans;
    Place(spans, 1103);
    EXPECT_EQ(spans.GetCell(1, 7)->GetState(), 1);
    // The cell shows the stored value divided by 1000, and a commit multiplies it back: 10000
    // reads as 10.000, and an entry of 20 is stored as 20000.
    EXPECT_EQ(spans.GetHangLieString(1, 7), "10.000");
    ASSERT_TRUE(spans.CommitText(1, 7, "20")) << spans.LastRefusal();
    EXPECT_FLOAT_EQ(first.m_fK, 20000.0f);

    // Kind 1 shows A and I (in 10⁴ cm⁴) and keeps B and H.
    first.m_fI = 11100.0f;
    ASSERT_TRUE(spans.Toggle(1, 3));
    EXPECT_EQ(first.m_nSection, 1);
    // The toggle binds the same two columns to other fields instead of converting values, so B and
    // H must still hold 300 and 600 afterwards.
    EXPECT_EQ(spans.GetCell(1, 4)->BoundAddress(), &first.m_fA);
    EXPECT_EQ(spans.GetCell(1, 5)->BoundAddress(), &first.m_fI);
    EXPECT_EQ(spans.GetHangLieString(1, 5), "1.110e+00");
    EXPECT_EQ(spans.GetCell(1, 5)->TipText(), "此参数为截面惯性矩I, 单位(X104cm4)\n");
    EXPECT_FLOAT_EQ(first.m_fB, 300.0f);
    EXPECT_FLOAT_EQ(first.m_fH, 600.0f);

    // A locked input forces sizes, and a flagged lock hides the stiffness.
    data.m_nInputLocked = 1;
    data.m_nFlag[1] = 1;
    // Filling the grid also writes to the data here: the section kind goes back from 1 to 0
    // because the input is locked.
    spans.UpdateTable();
    EXPECT_EQ(first.m_nSection, 0);
    EXPECT_EQ(spans.GetCell(1, 3)->GetState(), 2);
    EXPECT_EQ(spans.GetCell(1, 7)->GetState(), 0);
}

TEST_F(LxlGrids, RefusedLengthIsSaid) {
    CTabLdjxKua spans;
    Place(spans, 1103);
    // Clears earlier messages so that the last one found below comes from this commit.
    calcframe::ResetMessageState();
    // Zero lies below the lower limit of 0.001, so the commit fails, the old length stays and the
    // page hears nothing.
    EXPECT_FALSE(spans.CommitText(1, 2, "0"));
    ASSERT_FALSE(calcframe::Messages().empty());
    EXPECT_EQ(calcframe::Messages().back().code, 101);
    EXPECT_FLOAT_EQ(data.m_kua[0].m_fL, 4.0f);
    EXPECT_TRUE(got.empty());
}

TEST_F(LxlGrids, SpanRowCommands) {
    CTabLdjxKua spans;
    Place(spans, 1103);
    data.m_kua[1].m_nLoads = 2;

    // Insert at row 2 of three doubles row 2.
    EXPECT_EQ(spans.DealMenuCmdIns(2), 1);
    // The doubled row carries its loads along, not just its length, as the load count of the new
    // third span shows.
    EXPECT_EQ(Lengths(), (std::vector<float>{4, 5, 5, 6}));
    EXPECT_EQ(data.m_kua[2].m_nLoads, 2);
    // Position 4 is the right end of the fourth span: 4 + 5 + 5 + 6 = 20.
    EXPECT_FLOAT_EQ(data.m_fZhiZuoX[4], 20.0f);  // positions rebuilt

    // Copy row 4, paste it at row 1.
    EXPECT_EQ(spans.DealMenuCmdCopy(4), 1);
    EXPECT_EQ(spans.DealMenuCmdPaste(1), 1);
    // Paste puts the copied span before the given row, so the 6 lands in front of the 4.
    EXPECT_EQ(Lengths(), (std::vector<float>{6, 4, 5, 5, 6}));
    // Row 6 lies past the five spans. The command returns 0 and the lengths stay as they were, as
    // the next comparison shows after the deletion.
    EXPECT_EQ(spans.DealMenuCmdCopy(6), 0);
    EXPECT_EQ(spans.DealMenuCmdDel(2), 1);
    EXPECT_EQ(Lengths(), (std::vector<float>{6, 5, 5, 6}));
    EXPECT_EQ(spans.DealMenuCmdAdd(), 1);
    EXPECT_EQ(Lengths(), (std::vector<float>{6, 5, 5, 6, 6}));
    EXPECT_EQ(spans.DealMenuCmdIns(7), 0);

    // Thirty spans: no more; one span: no fewer.
    data.m_nKua = kLdjxMaxSpans;
    EXPECT_EQ(spans.DealMenuCmdAdd(), 0);
    EXPECT_EQ(spans.DealMenuCmdIns(1), 0);
    EXPECT_EQ(spans.DealMenuCmdPaste(1), 0);
    EXPECT_EQ(data.m_nKua, kLdjxMaxSpans);
    data.m_nKua = 1;
    EXPECT_EQ(spans.DealMenuCmdDel(1), 0);
    EXPECT_EQ(data.m_nKua, 1);

    // Through the row menu the page re-reads after the command.
    data.m_nKua = 3;
    spans.UpdateTable();
    got.clear();
    // Unlike the direct DealMenuCmd calls above, the row menu also refills the grid and notifies
    // the page.
    ASSERT_TRUE(spans.RowMenu(1, CMTTable::kCmdAdd)) << spans.LastRefusal();
    EXPECT_EQ(data.m_nKua, 4);
    EXPECT_EQ(spans.m_nHangNum, 4);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front().msg, ui::kMsgRefresh);
    // The search starts after the first message, so the data-changed message has to follow the
    // refresh, with both parameters zero.
    EXPECT_NE(std::find(got.begin() + 1, got.end(), Received{ui::kMsgDataChanged, 0, 0}), got.end());
}

TEST_F(LxlGrids, EditsReachThePage) {
    CTabLdjxKua spans;
    Place(spans, 1103);
    ASSERT_TRUE(spans.CommitText(2, 2, "7.5"));
    // The whole list is compared, so this fixes the order as well, and shows that placing the grid
    // sends none of the recorded messages.
    EXPECT_EQ(Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgRowSelected}));
    EXPECT_FLOAT_EQ(data.m_fZhiZuoX[3], 17.5f);
    // The sketch's text height follows the mean span length: 0.025 * 17.5 / 3 is about 0.146.
    EXPECT_NEAR(data.m_drawSketch.m_fTextHeight, 0.025f * 17.5f / 3.0f, 1e-6f);

    // A load-type change: the sketch and the type picture.
    data.m_nCurKua = 2;
    data.m_kua[1].m_nLoads = 1;
    CTabLdjxHeZai loads;
    Place(loads, 1104);
    got.clear();
    ASSERT_TRUE(loads.Choose(1, 2, 0));
    EXPECT_EQ(data.m_kua[1].m_loads[0].m_nType, 0);
    // The message carries the row and the sending grid. The cast to ui::Window* comes before the
    // integer cast because a base pointer need not equal the address of the derived object.
    EXPECT_EQ(got, (std::vector<Received>{{ui::kMsgDataChanged, 0, 0},
                                          {ui::kMsgRowSelected, 1, reinterpret_cast<ui::LPARAM>(
                                                                       static_cast<ui::Window*>(&loads))}}));

    // A beam-type change asks for a re-read naming the grid.
    CTabLdjxLiang beam;
    Place(beam, 1105);
    got.clear();
    ASSERT_TRUE(beam.Choose(1, 2, 1));
    EXPECT_EQ(got, (std::vector<Received>{
                       {ui::kMsgRefresh, 0x20001, reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&beam))}}));
    // With the initial beam type this cell is in state 0; choosing entry 1 brings it to state 1.
    EXPECT_EQ(beam.GetCell(2, 2)->GetState(), 1);  // the grade of a frame main beam
}

TEST_F(LxlGrids, LoadNotesByType) {
    data.m_kua[0].m_nLoads = 2;
    data.m_kua[0].m_loads[0].m_nType = 2;
    data.m_kua[0].m_loads[1].m_nType = 5;
    data.m_nCurKua = 0;  // brought to 1
    CTabLdjxHeZai loads;
    Place(loads, 1104);
    EXPECT_EQ(data.m_nCurKua, 1);
    ASSERT_EQ(loads.m_nHangNum, 2);
    const std::string q = "此参数为 q(kN/m)，请输入标准值。\n";
    struct Case {
        int row, column, state;
        std::string note;
    };
    // An inactive cell keeps the note of the cell before it.
    const Case cases[] = {
        {1, 4, 1, q},
        {1, 5, 0, q},
        {1, 6, 0, q},
        {1, 7, 0, q},
        {2, 4, 1, "此参数为 q1(kN/m)，请输入标准值。\n"},
        {2, 5, 1, "此参数为 q2(kN/m)，请输入标准值。\n"},
        {2, 6, 1, "此参数为 a(m)，注意不能大于跨长。\n"},
        {2, 7, 1, "    此参数为 c(m)，注意不能大于跨长。\n且a+c不能大于跨长。\n"},
    };
    for (const Case& c : cases) {
        // The trace packs both numbers into one: 25 is row 2, column 5.
        SCOPED_TRACE(c.row * 10 + c.column);
        EXPECT_EQ(loads.GetCell(c.row, c.column)->GetState(), c.state);
        EXPECT_EQ(loads.GetCell(c.row, c.column)->TipText(), c.note);
    }
    EXPECT_EQ(loads.GetCell(1, 2)->ChoiceBitmaps(), std::vector<int>(kLdjxLoadPictureIds, kLdjxLoadPictureIds + 6));
    EXPECT_EQ(loads.GetCell(2, 3)->ChoiceTexts(), (std::vector<std::string>{"活载", "恒载"}));
}

TEST_F(LxlGrids, CurrentSpanIsBroughtIntoTheSpans) {
    CTabLdjxDangQianKua current;
    Place(current, 1107);
    // Both sides are covered: 0 is raised to 1, 99 is lowered to the last span, 3, and 2 is within
    // range and stays.
    for (const auto& [stored, shown] : {std::pair{0, "1"}, std::pair{99, "3"}, std::pair{2, "2"}}) {
        data.m_nCurKua = stored;
        current.UpdateTable();
        EXPECT_EQ(current.GetHangLieString(1, 2), shown);
    }
    // The loop ended with span 2 current, whose length is 5.
    EXPECT_EQ(current.GetHangLieString(3, 2), "5.000");
}

TEST_F(LxlGrids, MachineCountSetsTheMachineCells) {
    CTabLdjxJiXie machines;
    // Set before Place, so the cells are first filled for one machine: rows 2 and 3 are open, rows
    // 4 to 6 are not.
    data.m_jiXie.m_nCount = 1;
    Place(machines, 1103, 3);
    struct Case {
        int row, state;
    };
    for (const Case& c : {Case{2, 1}, Case{3, 1}, Case{4, 0}, Case{5, 0}, Case{6, 0}, Case{7, 1}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(machines.GetCell(c.row, 2)->GetState(), c.state);
    }
    ASSERT_TRUE(machines.CommitText(2, 2, "100 2*150 200"));
    ASSERT_TRUE(machines.CommitText(3, 2, "2*1.5 1"));
    ASSERT_EQ(data.m_jiXie.m_zu.m_machines.size(), 1u);
    // A factor with a star repeats a value: the loads are 100, 150, 150, 200 and the distances
    // 1.5, 1.5, 1. Four loads with three distances between them make four wheels.
    EXPECT_EQ(data.m_jiXie.m_zu.m_machines[0].m_nLun, 4);
    EXPECT_EQ(Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgDataChanged,
                                                 ui::kMsgRefresh}));

    // The limits: distances follow their switches.
    CTabLdjxJiXie limits;
    // Only the left switch is on, so the distance in row 1 is open and the one in row 2 stays in
    // state 0.
    data.m_jiXie.m_bLeft = 1;
    Place(limits, 1104, 4);
    EXPECT_EQ(limits.GetCell(1, 4)->GetState(), 1);
    EXPECT_EQ(limits.GetCell(2, 4)->GetState(), 0);
    EXPECT_EQ(limits.GetHangLieString(3, 2), "0.500");
    ASSERT_TRUE(limits.CommitText(1, 4, "1.5"));
    EXPECT_FLOAT_EQ(data.m_jiXie.m_zu.m_fLeft, 1.5f);
    // With no machines the limits have nothing to act on, and even the left switch goes to state
    // 0.
    data.m_jiXie.m_nCount = 0;
    limits.UpdateTable();
    EXPECT_EQ(limits.GetCell(1, 2)->GetState(), 0);
    EXPECT_EQ(limits.GetCell(3, 4)->GetState(), 0);
}

TEST_F(LxlGrids, SpanCountAndEndGrids) {
    CTabLdjxZongKua left;
    Place(left, 1104, -1);
    EXPECT_EQ(left.GetHangLieString(1, 1), "左端");
    ASSERT_TRUE(left.Choose(1, 2, 2));
    EXPECT_EQ(data.m_nLeftEnd, 2);
    EXPECT_EQ(data.GetZhiZuoCode(0), 2);  // the derived support codes follow

    CTabLdjxZongKua drawing;
    Place(drawing, 1105, 2);
    EXPECT_EQ(drawing.GetCell(1, 2)->TipText(), "是否经过配筋归并和绘施工图\n仅供测试时使用!");
    CTabLdjxZongKua unknown;
    Place(unknown, 1106, 7);
    // An unknown kind is no error: the grid is still created, but with no rows.
    EXPECT_EQ(unknown.m_nHangNum, 0);
}

}  // namespace grids_test
