// Building combinations: added actions and their factors, the factors in
// force, participating names, rebuilding from templates, deep copies.

#include <gtest/gtest.h>

#include <gravitychecks/mt_action.h>

namespace {

// Builds combinations by hand and checks what their action lists then hold. AddAction and
// AddGRQWWDJSAction append an action whose factors are worked out from the combination's fields at
// that moment, so tests that need a certain type or level set it before adding. Getters then
// choose between the combination's factors and those stored in an action. ReFormAction rebuilds
// the list from templates, and copying gives each combination actions of its own.
TEST(GcActionCombination, AddActionTakesTheFactorsOfItsCombination) {
    CMTActionCombination persistent;
    persistent.combFactor = 0.8;
    // The two 99s stand where other calls pass 0. The partial factor still comes out as 1.35, the
    // table value for load type 2, so neither argument shifts it. The combination factor is copied
    // from persistent, while 0.5, 0.4 and the tag 7 come straight from the arguments.
    persistent.AddAction("填料土压力", 0, 2, 99, 0, 1, 99, 0.5, 0.4, 7);
    const CMTAction& a = *persistent.actions[0];
    EXPECT_EQ(a.name, "填料土压力");
    EXPECT_DOUBLE_EQ(a.partialFactor, 1.35);
    EXPECT_DOUBLE_EQ(a.combFactor, 0.8);
    EXPECT_DOUBLE_EQ(a.seismicCombFactor, 1.0);
    EXPECT_DOUBLE_EQ(a.quasiPermFactor, 0.5);
    EXPECT_DOUBLE_EQ(a.frequentFactor, 0.4);
    EXPECT_EQ(a.actionTag, 7);
    EXPECT_EQ(a.participates, 1);

    CMTActionCombination transient;
    transient.combType = 1;
    transient.AddAction("填料土压力", 0, 2, 0, 0, 1, 0, 0.6, 0.7, 0);
    EXPECT_DOUBLE_EQ(transient.actions[0]->partialFactor, 1.25);  // 1.35 − 0.1

    CMTActionCombination seismic;
    seismic.combType = 2;
    seismic.AddAction("堆货荷载1", 1, 14, 0, 0, 1, 0, 0.6, 0.7, 0);
    seismic.AddAction("波浪力", 1, 20, 0, 0, 1, 0, 0.6, 0.7, 0);
    // The seismic factor follows the load type: 14 gives 0.7 and 20 gives 0, so a wave force
    // multiplied by it vanishes.
    EXPECT_DOUBLE_EQ(seismic.actions[0]->seismicCombFactor, 0.7);
    EXPECT_DOUBLE_EQ(seismic.actions[1]->seismicCombFactor, 0.0);
    // typeid on the dereferenced pointer compares the dynamic class, so this fails if AddAction
    // ever creates a derived action.
    EXPECT_EQ(typeid(*seismic.actions[0]), typeid(CMTAction));
}

TEST(GcActionCombination, StabilityActionsTakeTheGravityWharfFactors) {
    CGRQWWDJSActionCombination c;
    c.waterLevel = 0;  // extreme high: reduced
    c.AddGRQWWDJSAction("波浪力", 1, 20, 0, 1, 1, 0, 0.6, 0.7, 0);
    EXPECT_EQ(typeid(*c.actions[0]), typeid(CGRQWWDJSAction));
    // Load 20 has 1.3 in a persistent combination at level 1; level 0 takes 0.1 off.
    EXPECT_DOUBLE_EQ(c.actions[0]->partialFactor, 1.2);

    CGRQWWDJSActionCombination seismic;
    seismic.combType = 2;
    seismic.seismicMooringUnit = 1;
    seismic.AddGRQWWDJSAction("结构自重", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);  // unitPermanentFactor is 1
    seismic.AddGRQWWDJSAction("系缆力", 1, 17, 0, 0, 1, 0, 0.6, 0.7, 0);
    // Both switches are on here: self-weight gets 1.0 through unitPermanentFactor and load 17 gets
    // 1.0 through seismicMooringUnit. The combination factor of load 17 stays at 0.5 regardless.
    EXPECT_DOUBLE_EQ(seismic.actions[0]->partialFactor, 1.0);
    EXPECT_DOUBLE_EQ(seismic.actions[1]->partialFactor, 1.0);
    EXPECT_DOUBLE_EQ(seismic.actions[1]->seismicCombFactor, 0.5);
    seismic.unitPermanentFactor = 0;
    seismic.seismicMooringUnit = 0;
    seismic.AddGRQWWDJSAction("结构自重", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    seismic.AddGRQWWDJSAction("系缆力", 1, 17, 0, 0, 1, 0, 0.6, 0.7, 0);
    // The switches act at adding time, so the check needs two newly added actions, at indices 2
    // and 3. With both off the factors are 1.2 and 1.4 again.
    EXPECT_DOUBLE_EQ(seismic.actions[2]->partialFactor, 1.2);
    EXPECT_DOUBLE_EQ(seismic.actions[3]->partialFactor, 1.4);
}

TEST(GcActionCombination, FactorsInForceFollowTheUseFlags) {
    CMTActionCombination c;
    c.combFactor = 0.9;
    c.quasiPermFactor = 0.5;
    c.frequentFactor = 0.8;
    c.AddAction("堆货荷载1", 1, 14, 0, 0, 1, 0, 0.4, 0.3, 0);
    // Adding copied the combination's 0.9 into the action. Overwriting it makes all the candidate
    // values distinct, so each number returned below shows which source it came from.
    c.actions[0]->combFactor = 0.65;
    c.actions[0]->seismicCombFactor = 0.45;
    EXPECT_DOUBLE_EQ(c.GetZhXS(0), 0.9);
    EXPECT_DOUBLE_EQ(c.GetZyjzXS(0), 0.5);
    EXPECT_DOUBLE_EQ(c.GetPyzXS(0), 0.8);
    c.useCombFactor = c.useQuasiPermFactor = c.useFrequentFactor = 0;
    EXPECT_DOUBLE_EQ(c.GetZhXS(0), 0.65);
    EXPECT_DOUBLE_EQ(c.GetZyjzXS(0), 0.4);
    EXPECT_DOUBLE_EQ(c.GetPyzXS(0), 0.3);
    c.combType = 2;
    EXPECT_DOUBLE_EQ(c.GetZhXS(0), 0.45);
    c.useCombFactor = 1;
    EXPECT_DOUBLE_EQ(c.GetZhXS(0), 0.45);  // seismic: the action's seismic ψ whatever the flag
    EXPECT_DOUBLE_EQ(c.GetZhXS(5), 0.9);   // no such action: the combination's
    EXPECT_DOUBLE_EQ(c.GetZyjzXS(-1), 0.5);
}

TEST(GcActionCombination, ParticipatingNames) {
    CMTActionCombination c;
    EXPECT_EQ(c.GetActionList(), "");
    c.AddAction("A", 0, 0, 0, 0, 0, 0, 0.6, 0.7, 0);
    EXPECT_EQ(c.GetActionList(), "");
    c.AddAction("B", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    // The skipped A leaves no separator behind: the text is "B", not "+B".
    EXPECT_EQ(c.GetActionList(), "B");
    c.AddAction("C", 1, 17, 0, 0, 1, 0, 0.6, 0.7, 0);
    c.AddAction("D", 1, 17, 0, 0, 2, 0, 0.6, 0.7, 0);  // only 1 counts as taking part
    EXPECT_EQ(c.GetActionList(), "B+C");
}

TEST(GcActionCombination, ReFormKeepsEditedActionsInTemplateOrder) {
    CGRQWWDJSActionCombination stored;
    stored.AddGRQWWDJSAction("系缆力", 1, 17, 0, 0, 1, 0, 0.6, 0.7, 0);
    stored.AddGRQWWDJSAction("结构自重", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    stored.AddGRQWWDJSAction("系缆力", 1, 17, 0, 1, 0, 0, 0.6, 0.7, 0);
    stored.AddGRQWWDJSAction("旧荷载", 1, 29, 0, 0, 1, 0, 0.6, 0.7, 0);
    stored.actions[0]->partialFactor = 1.11;
    stored.actions[2]->partialFactor = 1.22;  // the second of two equal names wins

    CGRQWWDJSActionCombination fresh;
    fresh.AddGRQWWDJSAction("结构自重", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    fresh.AddGRQWWDJSAction("系缆力", 1, 17, 0, 0, 1, 0, 0.6, 0.7, 0);
    fresh.AddGRQWWDJSAction("新荷载", 1, 29, 0, 0, 1, 0, 0.6, 0.7, 0);
    // Load 29 would have 1.0 from the table, so 1.05 shows that an unmatched template brings its
    // own value along.
    fresh.actions[2]->partialFactor = 1.05;

    EXPECT_EQ(stored.ReFormAction(fresh.ActionPointers()), 3);  // 1 + 2
    ASSERT_EQ(stored.actions.size(), 3u);
    EXPECT_EQ(stored.actions[0]->name, "结构自重");
    EXPECT_EQ(stored.actions[1]->name, "系缆力");
    EXPECT_DOUBLE_EQ(stored.actions[1]->partialFactor, 1.22);
    // These flags come from the winning stored action; the template of that name had dominant 0
    // and participates 1.
    EXPECT_EQ(stored.actions[1]->dominant, 1);
    EXPECT_EQ(stored.actions[1]->participates, 0);
    EXPECT_EQ(stored.actions[2]->name, "新荷载");  // unmatched template as it is; "旧荷载" dropped
    EXPECT_DOUBLE_EQ(stored.actions[2]->partialFactor, 1.05);
    for (const auto& action : stored.actions) EXPECT_EQ(typeid(*action), typeid(CMTAction));  // kept: plain
}

TEST(GcActionCombination, CopiesOwnTheirActionsAndKeepTheirClasses) {
    auto original = std::make_unique<CGRQWWDJSActionCombination>();
    original->name = "原组合";
    original->craneCase = 2;
    original->AddGRQWWDJSAction("波浪力", 1, 20, 0, 0, 1, 0, 0.6, 0.7, 0);
    CGRQWWDJSActionCombination copy(*original);
    CGRQWWDJSActionCombination assigned;
    // The target already owns an action, which the assignment has to replace rather than add to;
    // hence the size of 1 below.
    assigned.AddAction("别的", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    assigned = *original;
    original.reset();  // the copies must not share its actions (ASan)
    for (const CGRQWWDJSActionCombination* c : {&copy, &assigned}) {
        ASSERT_EQ(c->actions.size(), 1u);
        EXPECT_EQ(c->actions[0]->name, "波浪力");
        EXPECT_EQ(typeid(*c->actions[0]), typeid(CGRQWWDJSAction));
        EXPECT_EQ(c->name, "原组合");
        EXPECT_EQ(c->craneCase, 2);
    }
    copy.actions[0]->partialFactor = 9;
    // 1.3 is the factor the wave force got when it was added. Seeing it here proves that the edit
    // to copy did not reach the other object.
    EXPECT_DOUBLE_EQ(assigned.actions[0]->partialFactor, 1.3);
    const CGRQWWDJSActionCombination& same = copy;
    // An assignment that cleared its own list before reading the source would lose the action and
    // its 9 here.
    copy = same;  // self-assignment keeps everything
    EXPECT_DOUBLE_EQ(copy.actions[0]->partialFactor, 9);
}

}  // namespace
