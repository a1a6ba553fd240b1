// The combination grids through the grid's edit protocol: what each fill
// shows, binds and locks, and what edits write.

#include <gtest/gtest.h>

#include <gravitychecks/action_tables.h>
#include <gravitymodel/mt_load_kinds.h>
#include <ui/messages.h>

namespace {

using Texts = std::vector<std::string>;

// Both the reaction kind and the message must match. A reaction of kind 5 with another message, or
// this message under another kind, does not count.
bool SendsCellMessage(const CETCell* cell) {
    for (const CETReact& r : cell->Reactions())
        if (r.kind == 5 && r.msg == ui::kMsgCellButton) return true;
    return false;
}

// One table and one combination serve all passes. The fill can write waterLevel back, so each pass
// sets type and level again before it refills.
TEST(GcActTableCombPara, FillByCombinationType) {
    CCombParaTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);  // no combination
    gravitymodel::CMTMenJiLoad crane;
    crane.S1 = 3;
    CGRQWActionCombination c;
    table.combination = &c;

    // level is stored before the fill and levelAfter is what the fill must leave. An empty
    // waveLabel means that cell (2, 3) shows no text.
    struct Case { int type; int level; int levelAfter; Texts levels; std::string row2; std::string waveLabel; };
    const Texts five{"极端高水位", "设计高水位", "设计低水位", "极端低水位", "自定义水位"};
    const Texts three{"设计高水位", "设计低水位", "自定义水位"};
    // Type 1 offers three levels only, so a stored 0 or 3 has no entry and must move to 1 or 2.
    // The rows of type 0 and 2 show that an extreme level stays where the list has it.
    const Case cases[] = {
        {0, 0, 0, five, "起重机工况", "波浪力参数"},
        {1, 0, 1, three, "墙后填料", ""},  // extreme high → design high
        {1, 3, 2, three, "墙后填料", ""},  // extreme low → design low
        {2, 3, 3, five, "起重机工况", ""},
    };
    for (const Case& k : cases) {
        // Type and level make one number, as in 13 for type 1 with level 3. It stays unique while
        // levels are below 10.
        SCOPED_TRACE(k.type * 10 + k.level);
        c.combType = k.type;
        c.waterLevel = k.level;
        table.crane = &crane;
        // A failed fill has to end the test here, because the checks below dereference the cells.
        ASSERT_EQ(table.ReSetCellData(), 1);
        EXPECT_EQ(c.waterLevel, k.levelAfter);
        EXPECT_EQ(table.m_nHangNum, 2);
        EXPECT_EQ(table.ColumnCount(), 6);
        EXPECT_EQ(table.ColumnWidth(2), 95);
        EXPECT_FALSE(table.HasTitles());
        EXPECT_EQ(table.GetHangLieString(1, 1), "组合名称");
        // An optional holding 0 is not equal to an empty one, so the colour must have been set and
        // not left unset.
        EXPECT_EQ(table.GetCell(1, 3)->TextColour(), std::optional<ui::Colour>(0));
        EXPECT_EQ(table.GetCell(1, 4)->ChoiceTexts(), (Texts{"持久组合", "短暂组合", "地震组合"}));
        EXPECT_TRUE(SendsCellMessage(table.GetCell(1, 4)));
        EXPECT_EQ(table.GetCell(1, 6)->ChoiceTexts(), k.levels);
        EXPECT_TRUE(SendsCellMessage(table.GetCell(1, 6)));
        EXPECT_EQ(table.GetHangLieString(2, 1), k.row2);
        EXPECT_EQ(table.GetHangLieString(2, 3), k.waveLabel);
        EXPECT_EQ(table.GetHangLieString(2, 6), "");
        if (k.type == 1) {
            // The address is compared, not the value: an edit in this cell has to reach the
            // combination's own member.
            EXPECT_EQ(table.GetCell(2, 2)->BoundAddress(), &c.hasBackfill);
            EXPECT_TRUE(SendsCellMessage(table.GetCell(2, 2)));
        } else {
            EXPECT_EQ(table.GetCell(2, 2)->ChoiceTexts(), (Texts{"工况1", "工况2", "工况3"}));
        }
    }

    c.combType = 1;
    // The type was changed behind the grid's back, so the cells stay those of type 2 until this
    // refill. It also moves the level 3 left by the last case to 2.
    table.ReSetCellData();
    // Choose counts entries from 0 but rows and columns from 1. Index 2 is the third text, whose
    // stored value is 4, so writing the bare index would give 2 and fail.
    EXPECT_TRUE(table.Choose(1, 6, 2));
    EXPECT_EQ(c.waterLevel, 4);  // the stored value of the third entry
    EXPECT_TRUE(table.CommitText(1, 2, "新组合"));
    EXPECT_EQ(c.name, "新组合");

    c.combType = 0;
    table.ReSetCellData();
    EXPECT_EQ(table.GetCell(2, 4)->ChoiceTexts(), (Texts{"非工作状态", "工作状态"}));
    EXPECT_TRUE(table.Toggle(2, 4));
    EXPECT_EQ(c.waveParam, 1);
    // Here the index itself is stored, unlike the water level in the three-entry list.
    EXPECT_TRUE(table.Choose(2, 2, 2));
    EXPECT_EQ(c.craneCase, 2);

    // Mended: without a crane the default crane's single case.
    table.crane = nullptr;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.GetCell(2, 2)->ChoiceTexts(), (Texts{"工况1"}));
}

// A persistent combination: self-weight, an uplift before the wave force,
// the wave force (not taking part), an uplift after it, a dominant mooring
// force, a user load.
CMTActionCombination Actions() {
    // The order matters: the tests reach these actions by position, and grid row n is actions[n -
    // 1]. After the name, the first number is the action type, the fourth marks the dominant
    // action and the fifth marks taking part.
    CMTActionCombination c;
    c.AddAction("结构自重", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    // This has the same numbers after the type as the later uplift apart from taking part, so the
    // different treatment of the two comes from their place relative to the wave force.
    c.AddAction("浮托力一", 1, 21, 0, 0, 0, 0, 0.6, 0.7, 0);
    c.AddAction("波浪力", 1, 20, 0, 0, 0, 0, 0.6, 0.7, 0);
    // It starts as taking part while the wave does not, so the fill has to change 1 to 0 and the
    // test can see that it did.
    c.AddAction("浮托力二", 1, 21, 0, 0, 1, 0, 0.6, 0.7, 0);
    c.AddAction("系缆力", 1, 17, 0, 1, 1, 0, 0.6, 0.7, 0);
    c.AddAction("自定义分布荷载1", 1, 29, 0, 0, 1, 0, 0.6, 0.7, 0);
    return c;
}

// Filling this grid is not read-only: it also brings the participation of the uplift after the
// wave into line with the wave's.
TEST(GcActTableActions, ColumnsStatesAndTheUpliftFollowingTheWave) {
    CMTActionTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);
    CMTActionCombination c = Actions();
    table.combination = &c;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 6);
    Texts titles;
    for (int i = 1; i <= table.ColumnCount(); ++i) titles.push_back(table.ColumnTitle(i));
    EXPECT_EQ(titles, (Texts{"编号", "名称", "作用类型", "主导", "参与", "分项系数", "组合系数"}));
    EXPECT_EQ(table.GetCell(1, 3)->GetState(), 2);
    EXPECT_EQ(table.GetCell(1, 3)->ChoiceTexts(), (Texts{"永久作用", "可变作用", "地震作用"}));

    // 主导: permanent 0; uplift before the wave plain; idle wave 2; uplift
    // after the idle wave 2; the others refill the grid.
    EXPECT_EQ(table.GetCell(1, 4)->GetState(), 0);
    EXPECT_TRUE(table.GetCell(2, 4)->RefillsTable());
    EXPECT_EQ(table.GetCell(3, 4)->GetState(), 2);
    EXPECT_EQ(table.GetCell(4, 4)->GetState(), 2);
    EXPECT_TRUE(table.GetCell(5, 4)->RefillsTable());
    // 参与: the uplift after the wave takes its value and is greyed.
    EXPECT_TRUE(table.GetCell(2, 5)->RefillsTable());
    // This reads the model and not the cell, which shows that the fill stored the wave's value and
    // did not merely display it.
    EXPECT_EQ(c.actions[3]->participates, 0);
    EXPECT_EQ(table.GetCell(4, 5)->GetState(), 2);
    EXPECT_EQ(table.GetHangLieString(5, 7), "1.000");  // persistent, dominant
    // The 1.000 is fixed text. It is neither of the factors 0.6 and 0.7 given to AddAction.
    EXPECT_EQ(table.GetCell(5, 7)->GetType(), CETCell::Type::Text);
    EXPECT_EQ(table.GetCell(1, 7)->GetState(), 0);      // permanent
    EXPECT_EQ(table.GetCell(3, 7)->GetState(), 2);      // not taking part
    EXPECT_EQ(table.GetHangLieString(1, 6), "1.200");
    EXPECT_EQ(table.GetCell(3, 6)->GetType(), CETCell::Type::Text);

    // ReSetCellData is not called after this, so the checks below hold only if the toggle refilled
    // the grid by itself.
    EXPECT_TRUE(table.Toggle(3, 5));  // the wave takes part: refill, the uplift follows
    EXPECT_EQ(c.actions[3]->participates, 1);
    EXPECT_TRUE(table.GetCell(4, 5)->IsChecked());
    EXPECT_EQ(table.GetCell(4, 5)->GetState(), 2);
    // With the wave taking part, the dominant cell of this uplift goes from state 2 to one that
    // refills the grid.
    EXPECT_TRUE(table.GetCell(4, 4)->RefillsTable());
    EXPECT_TRUE(table.CommitText(6, 6, "1.6"));
    EXPECT_DOUBLE_EQ(c.actions[5]->partialFactor, 1.6);
}

TEST(GcActTableActions, LockedFactorsAndColumnSwitches) {
    CMTActionCombination c = Actions();
    c.combType = 2;
    CMTActionTable table;
    table.combination = &c;
    table.factorsEditable = 0;
    // A hidden column moves the later ones left: without 主导 the partial factor is column 5 and the
    // combination factor column 6, against 6 and 7 in the test above.
    table.showDominant = 0;
    table.showQuasiPerm = true;
    ASSERT_EQ(table.ReSetCellData(), 1);
    Texts titles;
    for (int i = 1; i <= table.ColumnCount(); ++i) titles.push_back(table.ColumnTitle(i));
    EXPECT_EQ(titles, (Texts{"编号", "名称", "作用类型", "参与", "分项系数", "组合系数", "准永久值系数"}));
    // Only the participating user load keeps editable factors.
    EXPECT_EQ(table.GetCell(5, 5)->GetType(), CETCell::Type::Text);
    EXPECT_EQ(table.GetCell(6, 5)->GetType(), CETCell::Type::Double);
    // The seismic combination binds a different member in this column, so the address tells which
    // factor an edit would write.
    EXPECT_EQ(table.GetCell(5, 6)->BoundAddress(), &c.actions[4]->seismicCombFactor);  // seismic ψ
    EXPECT_EQ(table.GetCell(5, 6)->GetState(), 2);
    EXPECT_EQ(table.GetCell(6, 6)->GetState(), 1);
    EXPECT_TRUE(table.IsCellEditable(6, 6));
    EXPECT_EQ(table.GetCell(6, 7)->GetState(), 0);  // ψq outside a persistent combination
    EXPECT_EQ(table.GetCell(5, 7)->GetState(), 2);

    // The switches set earlier still hold: 主导 stays hidden and 准永久值系数 stays shown. With two more
    // columns off, five remain and the quasi-permanent factor is column 5.
    c.combType = 0;
    table.factorsEditable = 1;
    table.showCombFactor = 0;
    table.showPartial = 0;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.ColumnCount(), 5);
    EXPECT_EQ(table.GetCell(6, 5)->BoundAddress(), &c.actions[5]->quasiPermFactor);
    EXPECT_EQ(table.GetCell(6, 5)->GetState(), 1);
    EXPECT_EQ(table.GetCell(1, 5)->GetState(), 0);  // permanent
}

TEST(GcActTableList, DisplayOnlyRows) {
    CMTActionCombinationTable table;
    EXPECT_EQ(table.m_strHangUnit, "个组合");
    EXPECT_TRUE(table.m_bHangMenu);
    EXPECT_EQ(table.m_nCountFlag, 1);
    EXPECT_EQ(table.ReSetCellData(), 0);
    CMTActionCombination persistent;
    persistent.name = "甲";
    persistent.waterLevel = 0;
    CGRQWActionCombination transient;
    transient.name = "乙";
    transient.combType = 1;
    transient.waterLevel = 0;  // shown as it is: no remap here
    // The list holds addresses of the locals above, so they must live as long as the grid is
    // filled from them. Plain and gravity-wharf combinations can be mixed.
    table.combinations = {&persistent, &transient};
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 2);
    EXPECT_EQ(table.ColumnTitle(4), "设计水位");
    EXPECT_EQ(table.ColumnWidth(1), 88);
    EXPECT_EQ(table.GetHangLieString(2, 2), "乙");
    // The list length follows each row's own type, 3 entries for type 1 and 5 for type 0, even
    // though the stored level 0 is not among the three.
    EXPECT_EQ(table.GetCell(2, 4)->ChoiceTexts().size(), 3u);
    EXPECT_EQ(table.GetCell(1, 4)->ChoiceTexts().size(), 5u);
    EXPECT_EQ(transient.waterLevel, 0);
    EXPECT_FALSE(table.IsCellEditable(1, 3));
    EXPECT_FALSE(table.IsCellEditable(2, 4));
}

TEST(GcActTableList, CopyAndPasteTheCombinationMembers) {
    CGRQWActionCombination source, target;
    source.name = "源";
    source.combType = 2;
    // craneCase and hasBackfill differ between source and target, so a paste that carried them
    // over would show.
    source.craneCase = 4;
    source.hasBackfill = 0;
    source.AddAction("系缆力", 1, 17, 0, 0, 1, 0, 0.6, 0.7, 0);
    target.name = "目标";
    target.craneCase = 1;
    target.hasBackfill = 1;
    // This old action must be gone after a paste; if the lists were joined, the size check below
    // would find more than one.
    target.AddAction("旧", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);

    CMTActionCombinationTable table;
    table.combinations = {&source, &target};
    table.ReSetCellData();
    // Rows count from 1 and there are two, so 0 and 3 lie just outside. The refused copies must
    // also leave the clipboard alone, since the next paste still expects the default.
    for (int row : {0, 3, -1}) {
        EXPECT_EQ(table.DealMenuCmdCopy(row), 0);
        EXPECT_EQ(table.DealMenuCmdPaste(row), 0);
    }
    // Paste before any copy: the default combination.
    EXPECT_TRUE(table.RowMenu(2, CMTTable::kCmdPaste));
    EXPECT_EQ(target.name, "组合xxx");
    EXPECT_TRUE(target.actions.empty());
    EXPECT_EQ(target.craneCase, 1);

    EXPECT_TRUE(table.RowMenu(1, CMTTable::kCmdCopy));
    EXPECT_TRUE(table.RowMenu(2, CMTTable::kCmdPaste));
    EXPECT_EQ(target.name, "源");
    EXPECT_EQ(target.combType, 2);
    ASSERT_EQ(target.actions.size(), 1u);
    // The actions are held by pointer, so the paste has to make new objects. Sharing them with the
    // source or the clipboard would let an edit in one combination change another.
    EXPECT_NE(target.actions[0].get(), source.actions[0].get());
    EXPECT_NE(target.actions[0].get(), table.clipboard.actions[0].get());
    EXPECT_EQ(target.craneCase, 1);  // the gravity-wharf members stay the target's
    EXPECT_EQ(target.hasBackfill, 1);
    EXPECT_EQ(table.GetHangLieString(2, 2), "源");  // the grid was refilled
}

TEST(GcActTableLoads, LastColumnByActionType) {
    std::vector<CWenDingResLoad> loads(3);
    loads[0].SetName("结构自重");
    loads[0].actionType = 0;
    loads[0].value = 250;
    loads[1].SetName("系缆力");
    loads[1].actionType = 1;
    loads[1].combFactor = 0.7;
    loads[2].SetName("地震惯性力");
    loads[2].actionType = 2;
    CWDResLoadTable table;
    // Without loads this grid still reports success with zero rows, whereas the combination grids
    // return 0 when they have no combination.
    EXPECT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 0);
    table.loads = &loads;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 3);
    EXPECT_EQ(table.ColumnTitle(2), "作用项目");
    EXPECT_EQ(table.GetHangLieString(1, 3), "250.000");
    EXPECT_EQ(table.GetHangLieString(1, 5), "---");
    EXPECT_EQ(table.GetHangLieString(2, 5), "0.700");
    EXPECT_TRUE(table.CommitText(2, 5, "0.5"));
    EXPECT_DOUBLE_EQ(loads[1].combFactor, 0.5);
    EXPECT_TRUE(table.CommitText(1, 4, "1.2"));
    EXPECT_DOUBLE_EQ(loads[0].partialFactor, 1.2);
    // The switch changes what is shown after a refill: row 2 reads 1.000 although 0.5 was just
    // stored. The permanent load keeps its dashes.
    table.unitCombFactor = 1;
    table.ReSetCellData();
    EXPECT_EQ(table.GetHangLieString(2, 5), "1.000");
    EXPECT_EQ(table.GetHangLieString(3, 5), "1.000");
    EXPECT_EQ(table.GetHangLieString(1, 5), "---");
}

}  // namespace
