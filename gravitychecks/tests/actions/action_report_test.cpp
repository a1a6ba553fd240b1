// The combination's document paragraphs and the calculation-item choice.

#include <gtest/gtest.h>

#include <calcframe/easy_input.h>
#include <calcframe/tab_input.h>
#include <gravitychecks/mt_action.h>
#include <ui/script_backend.h>

#include "wave/wave_test_support.h"

namespace {

using gcwave_test::Lines;
using Text = std::vector<std::string>;

// Renders a combination into a CRTF writer and compares the resulting text lines, then drives the
// dialog that selects calculation items. The report tests go through this helper or a writer of
// their own. The dialog tests share a fixture that installs a scripted backend: handlers are
// queued before DoCalItemSel runs, are used up in order, and CheckDone confirms at the end that
// none is left.
Text Report(CMTActionCombination& c, int flag = 0) {
    CRTF writer;
    c.OutJSS(&writer, flag);
    return Lines(writer);
}

TEST(GcActionReport, HeadAndParticipatingActions) {
    CMTActionCombination c;
    c.name = "组合1";
    c.combType = 2;
    c.waterLevel = 3;
    c.AddAction("A", 1, 17, 0, 1, 0, 0, 0.6, 0.7, 0);  // does not take part: not numbered
    c.AddAction("B", 1, 17, 0, 1, 1, 0, 0.6, 0.7, 0);  // variable and dominant
    c.AddAction("C", 0, 0, 0, 1, 1, 0, 0.6, 0.7, 0);   // permanent: never "主导"
    // Numbers count the participating actions, not the list positions, so B, second in the list,
    // is printed as 1).
    EXPECT_EQ(Report(c), (Text{"组合名称：组合1", "组合类型：地震组合", "设计水位：极端低水位", "参与作用：",
                               " 1) B (主导)", " 2) C"}));
    // A null writer is accepted by all three output methods, and OutJSS still reports 1.
    c.OutHeadJSS(nullptr, 0);
    c.OutLoadJSS(nullptr);
    EXPECT_EQ(c.OutJSS(nullptr, 0), 1);
}

TEST(GcActionReport, GravityWharfHeadByCombinationType) {
    struct Case { int type; int flag; Text tail; };
    // Types 0 and 2 print the wave parameter and the crane case, type 1 prints the backfill
    // instead, and type 3 the wave state alone. Flag 1 drops the crane line. The crane case is
    // stored from zero, so 2 prints as 3.
    const Case cases[] = {
        {0, 0, {"波浪力状态：波谷", "波浪力参数：工作状态", "起重机工况：3"}},
        {2, 0, {"波浪力状态：波谷", "波浪力参数：工作状态", "起重机工况：3"}},
        {1, 0, {"波浪力状态：波谷", "墙后填料：否"}},
        {3, 0, {"波浪力状态：波谷"}},
        {0, 1, {"波浪力状态：波谷", "波浪力参数：工作状态"}},
    };
    for (const Case& k : cases) {
        CGRQWActionCombination c;
        c.name = "G";
        c.combType = k.type;
        c.waveState = 1;
        c.waveParam = 1;
        c.craneCase = 2;
        c.hasBackfill = 0;
        c.AddAction("波浪力", 1, 20, 0, 0, 0, 0, 0.6, 0.7, 0);  // listed, not taking part
        c.AddAction("浮托力", 1, 20, 0, 0, 0, 0, 0.6, 0.7, 0);  // a second wave action: lines once
        Text lines = Report(c, k.flag);
        ASSERT_GE(lines.size(), 4u);
        // Cuts off the three head lines and the closing heading. The size check before it keeps
        // this range valid.
        Text tail(lines.begin() + 3, lines.end() - 1);
        EXPECT_EQ(tail, k.tail) << k.type << "/" << k.flag;
        EXPECT_EQ(lines.back(), "参与作用：");
    }
    CGRQWActionCombination dry;
    dry.combType = 0;
    // Without a wave action the wave lines disappear, but the crane line stays because it depends
    // on the type.
    EXPECT_EQ(Report(dry), (Text{"组合名称：组合xxx", "组合类型：持久组合", "设计水位：设计高水位", "起重机工况：1",
                                 "参与作用："}));
    dry.combType = 9;  // a type from a foreign file prints an empty name, nothing further
    dry.waterLevel = -1;
    EXPECT_EQ(Report(dry), (Text{"组合名称：组合xxx", "组合类型：", "设计水位：", "参与作用："}));
}

TEST(GcActionReport, NamesPrintLiterally) {
    CMTActionCombination c;
    c.name = "A^2~`x";
    // The literal is split because a hex escape takes in all the hex digits that follow; joined,
    // the 06 would become part of the escape.
    c.AddAction("B^3~\x01" "06", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    CRTF writer;
    c.OutJSS(&writer, 0);
    const Text lines = Lines(writer);
    EXPECT_EQ(lines[0], "组合名称：A^2~`x");
    EXPECT_EQ(lines[4], " 1) B^3~06");  // the control byte is dropped, not read as a colour mark
    EXPECT_EQ(gcwave_test::ColourOf(writer, "06"), gcwave_test::ColourOf(writer, "参与作用"));
}

class GcActionItemChoice : public ::testing::Test {
protected:
    // Selected flags are left at their initial 1, which the tests rely on when they toggle an item
    // off.
    GcActionItemChoice() {
        c.calcItemCount = 2;
        c.calcItems[0].name = "基床应力";
        c.calcItems[1].name = "地基承载力";
    }
    // script must be declared before installed, which is constructed from it and, being destroyed
    // first, is gone while the backend still exists.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CMTActionCombination c;
};

TEST_F(GcActionItemChoice, OkCopiesTheChoiceBack) {
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "计算内容选择");
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 1), "基床应力");
        // Column 1 shows the name and column 2 holds the tick. Clearing the first item leaves the
        // second selected, so OK is accepted at once.
        EXPECT_TRUE(table.Toggle(1, 2));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(c.DoCalItemSel(0), 1);
    EXPECT_EQ(c.calcItems[0].selected, 0);
    EXPECT_EQ(c.calcItems[1].selected, 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Kept: with every item cleared the box comes and the dialog again, on OK
// and on Cancel alike; ticking one and OK ends it.
TEST_F(GcActionItemChoice, AllClearedAsksAgain) {
    c.calcItems[0].selected = 0;
    c.calcItems[1].selected = 0;
    // The queue mirrors the loop: Cancel, message box, OK, message box, then a tick on the second
    // item and OK. A dialog too many or too few fails in strict mode or in CheckDone.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); });
    script.AnswerBox(ui::IDOK, "计算内容选择", "不能没有任何计算内容！");
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); });
    script.AnswerBox(ui::IDOK, "计算内容选择", "不能没有任何计算内容！");
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kTabInputTableId).Toggle(2, 2));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(c.DoCalItemSel(0), 1);
    EXPECT_EQ(c.calcItems[1].selected, 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_NE(script.TranscriptText().find("不能没有任何计算内容！"), std::string::npos);
}

TEST_F(GcActionItemChoice, CancelKeepsTheItemsAndNoItemsShowsNothing) {
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kTabInputTableId).Toggle(1, 2));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(c.DoCalItemSel(0), 0);
    // The tick was cleared in the dialog before Cancel, so the 1 shows that edits reach the
    // combination on OK alone.
    EXPECT_EQ(c.calcItems[0].selected, 1);

    CMTActionCombination empty;
    EXPECT_EQ(empty.DoCalItemSel(0), 0);  // no dialog: the script has none left
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
