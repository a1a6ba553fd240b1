// The actions a combination lists for each kind and the items the
// evaluation makes of loads on the structure, the crane and the mooring.

#include <gtest/gtest.h>

#include "host/cj_host_fixture.h"
#include "subsidence/bed_actions.h"
#include "subsidence/bed_host_reads.h"

namespace bed_actions_test {

using namespace subsidence;

const CMTAction* Find(const CGRQWWDJSActionCombination& c, const std::string& name) {
    for (const auto& a : c.actions)
        if (a->name == name) return a.get();
    return nullptr;
}

double Sum(const std::vector<CWenDingResLoad>& items, const std::string& name) {
    double sum = 0;
    for (const CWenDingResLoad& item : items)
        if (item.name == name) sum += item.value;
    return sum;
}

class CjBedActions : public ::testing::Test {
protected:
    cj_host::HostFixture host;
    CGRQWWDJSActionCombination combination;
    CBedActionEvaluator Evaluator() {
        return CBedActionEvaluator(host.project, host.Section(), host.scheme.StructureType);
    }
};

TEST_F(CjBedActions, PersistentAssembly) {
    combination.waterLevel = 2;
    ASSERT_EQ(AssembleChenJiangActions(0, &host.project, &host.Section(), &combination), 1);
    const CMTAction* earth = Find(combination, "堆货1土压力");
    const CMTAction* onTop = Find(combination, "堆货荷载1");
    ASSERT_TRUE(earth && onTop);
    EXPECT_EQ(earth->loadType, 9);
    EXPECT_EQ(onTop->loadType, 14);
    EXPECT_EQ(onTop->actionTag, 0);
    ASSERT_NE(Find(combination, "自定义集中荷载1"), nullptr);  // on the plane
    EXPECT_EQ(Find(combination, "自定义集中荷载1")->loadType, 29);
    EXPECT_EQ(Find(combination, "自定义集中荷载2土压力")->actionTag, 2);  // after the one strip
    EXPECT_NE(Find(combination, "自定义分布荷载1"), nullptr);
    EXPECT_EQ(Find(combination, "自定义分布荷载1土压力"), nullptr);
    // The rear rail at the plane + 2 reaches beyond it: on the fill.
    EXPECT_NE(Find(combination, "起重机后轨土压力"), nullptr);
    EXPECT_NE(Find(combination, "起重机前轨轮压"), nullptr);
    ASSERT_NE(Find(combination, "剩余水压力"), nullptr);
    // The final pass: permanent γ 1.0, variable ψq 0.6.
    EXPECT_EQ(Find(combination, "填料土压力")->partialFactor, 1.0);
    EXPECT_EQ(Find(combination, "系缆力")->quasiPermFactor, 0.6);
    EXPECT_EQ(Find(combination, "系缆力")->participates, 1);

    for (int level : {0, 1}) {
        combination.waterLevel = level;
        AssembleChenJiangActions(0, &host.project, &host.Section(), &combination);
        EXPECT_EQ(Find(combination, "剩余水压力"), nullptr) << level;
    }
    host.project.BaseInfo.WharfType = 1;
    AssembleChenJiangActions(0, &host.project, &host.Section(), &combination);
    EXPECT_TRUE(combination.actions.empty());
}

TEST_F(CjBedActions, TransientAndSeismicAssembly) {
    combination.combType = mtcomb::kTransient;
    combination.hasBackfill = 1;
    AssembleChenJiangActions(0, &host.project, &host.Section(), &combination);
    EXPECT_NE(Find(combination, "施工期填料土压力"), nullptr);
    EXPECT_NE(Find(combination, "系缆力"), nullptr);
    EXPECT_NE(Find(combination, "施工期堆载1土压力"), nullptr);
    EXPECT_EQ(Find(combination, "施工期集中荷载1土压力")->actionTag, 1);
    EXPECT_EQ(Find(combination, "结构上部填料自重"), nullptr);
    // The bearing tool's form: no mooring, factors as added.
    AssembleChenJiangActions(0, &host.project, &host.Section(), &combination, {false, false});
    EXPECT_EQ(Find(combination, "系缆力"), nullptr);
    EXPECT_EQ(Find(combination, "波浪力")->quasiPermFactor, 1.0);
    combination.hasBackfill = 0;
    AssembleChenJiangActions(0, &host.project, &host.Section(), &combination);
    EXPECT_EQ(Find(combination, "施工期填料土压力"), nullptr);
    EXPECT_EQ(Find(combination, "系缆力"), nullptr);

    combination.combType = mtcomb::kSeismic;
    AssembleChenJiangActions(0, &host.project, &host.Section(), &combination);
    ASSERT_NE(Find(combination, "系缆力"), nullptr);
    EXPECT_EQ(Find(combination, "系缆力")->participates, 0);
    EXPECT_EQ(Find(combination, "堆货1地震土压力")->loadType, 12);
    EXPECT_EQ(Find(combination, "堆货1荷载")->actionType, mtaction::kSeismic);
    EXPECT_EQ(Find(combination, "起重机后轨地震土压力")->loadType, 13);
    EXPECT_EQ(Find(combination, "结构竖向地震惯性力")->quasiPermFactor, 1.0);
}

TEST_F(CjBedActions, LoadsOnTheStructure) {
    AssembleChenJiangActions(0, &host.project, &host.Section(), &combination);
    combination.craneCase = 1;
    const double xToe = 0.5, base = -17.0, length = 15.0;
    CDiJiYingLiResultOne lists;
    CBedActionEvaluator evaluator = Evaluator();
    // The plane of the evaluation is taken at the base level.
    const double plane = host.Section().GetTYLX(base);
    ASSERT_EQ(evaluator.EvaluateBedActions(0, combination, xToe, base, length, lists), 1);

    const double x = host.plane - 3.0;
    const double w = std::min(6.0, plane - x);
    EXPECT_NEAR(Sum(lists.verticalLoads, "堆货荷载1"), cj_host::HostFixture::kYardQ * w, 1e-9);
    EXPECT_NEAR(Sum(lists.resistingMoments, "堆货荷载1"), cj_host::HostFixture::kYardQ * w * (x + w / 2 - xToe), 1e-9);
    // A line load on the plane adds nothing; the strip before it all of itself.
    EXPECT_EQ(Sum(lists.verticalLoads, "自定义集中荷载1"), 0.0);
    EXPECT_NEAR(Sum(lists.verticalLoads, "自定义分布荷载1"), 40.0, 1e-9);
    EXPECT_NEAR(Sum(lists.resistingMoments, "自定义分布荷载1"), 40.0 * (host.plane - 3.0 - xToe), 1e-9);
    // Crane case 2: front rail at R1 = 2 m, rail top R3 = 6.3 m.
    EXPECT_EQ(Sum(lists.verticalLoads, "起重机前轨竖向轮压"), 300.0);
    EXPECT_EQ(Sum(lists.horizontalLoads, "起重机前轨水平轮压"), 12.0);
    EXPECT_NEAR(Sum(lists.resistingMoments, "起重机前轨竖向轮压力矩"), 300.0 * (2.0 - xToe), 1e-9);
    EXPECT_NEAR(Sum(lists.overturningMoments, "起重机前轨水平轮压力矩"), 12.0 * (6.3 - base), 1e-9);
    // Mooring per metre of the calculation length.
    const double xArm = 1.0 - xToe, yArm = host.project.BaseInfo.WharfTop + 0.3 - base;
    EXPECT_NEAR(Sum(lists.horizontalLoads, "系缆力水平分力"), 20.0, 1e-12);
    EXPECT_NEAR(Sum(lists.verticalLoads, "系缆力竖向分力"), 4.0, 1e-12);
    EXPECT_NEAR(Sum(lists.overturningMoments, "系缆力"), (xArm * 60.0 + yArm * 300.0) / length, 1e-9);
}

// A transient combination with backfill lists the mooring force and now
// also adds it; a passive earth pressure is taken and adds nothing.
TEST_F(CjBedActions, TransientMooringAndPassiveEarth) {
    combination.combType = mtcomb::kTransient;
    combination.hasBackfill = 1;
    AssembleChenJiangActions(0, &host.project, &host.Section(), &combination);
    CDiJiYingLiResultOne lists;
    CBedActionEvaluator evaluator = Evaluator();
    evaluator.EvaluateBedActions(0, combination, 0.5, -17.0, 10.0, lists);
    EXPECT_NEAR(Sum(lists.horizontalLoads, "系缆力水平分力"), 30.0, 1e-12);

    CMTAction passive;
    passive.loadType = 4;
    CWenDingResLoad item;
    CDiJiYingLiResultOne none;
    EXPECT_EQ(evaluator.AddEarthPressureAction(0, combination, passive, item, none), 1);
    EXPECT_TRUE(none.horizontalLoads.empty() && none.verticalLoads.empty());
    passive.loadType = 17;
    EXPECT_EQ(evaluator.AddEarthPressureAction(0, combination, passive, item, none), 0);
    EXPECT_TRUE(CBedActionEvaluator::MomentAboutHeel([] {
        CGRQWWDJSActionCombination c;
        c.combType = mtcomb::kTransient;
        c.hasBackfill = 0;
        return c;
    }()));
}

}  // namespace bed_actions_test
