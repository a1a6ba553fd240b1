// The data check: one broken model per check gives its exact first error.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcframe/messages.h"
#include "support/model_builders.h"

namespace {

using namespace femtest;

// Three truss nodes with two bars, a coordinate system and a relation that
// ties node 3's Ux to node 1; it passes the check.
void BuildValid(TestModel& model) {
    MakePlaneTruss(model);
    // The only coordinate system, which is why the messages about it give 1 as the upper limit.
    model.AddOneCoordinate(0.5, 0.0, 0.0);
    Fix(AddNode(model, 0, 0), {0, 1});
    AddNodeLoad(AddNode(model, 1, 0), 1, {1, 0});
    AddNode(model, 2, 0);
    // This load and the nodal one above give the load case checks an entry to break.
    AddBar(model, 1, 2, 100).m_loads.push_back(std::make_unique<TrussAxialLoad>());
    AddBar(model, 2, 3, 100);
    auto relation = std::make_unique<CFemZhuCongGuanXi>();
    relation->m_nMaster = 1;
    relation->m_slaves = {3};
    relation->m_nFreeNum = 1;
    // Freedoms count from 0, so this is Ux, while the node numbers above count from 1.
    relation->m_nFree[0] = 0;
    model.m_relations.push_back(std::move(relation));
    model.SetNodeInElement();
}

// what labels the failure output, breakIt spoils one thing in a fresh valid model, and error is
// the complete line expected, compared character by character.
struct BrokenCase {
    const char* what;
    std::function<void(TestModel&)> breakIt;
    std::string error;
};

TEST(FemCheckTest, EachCheckGivesItsFirstError) {
    // The reference return type matters: a deduced one would return a copy, and the changes made
    // through it would never reach the model.
    auto relation = [](TestModel& m) -> CFemZhuCongGuanXi& { return *m.m_relations[0]; };
    // The lambdas index from 0 and the messages count from 1, so breaking m_nodes[1] is reported
    // for node 2. The spin angle 6.2832 lies just above 2π = 6.283185..., which tests the limit
    // closely; the other two angles fall outside on the negative and the positive side.
    const std::vector<BrokenCase> cases = {
        {"dof count", [](TestModel& m) { m.m_nNodeFreeNum = 7; },
         "错误：一个节点的自由度数必需在1~6之间，您设置为 7 !"},
        {"dof map", [](TestModel& m) { m.m_nFreedomMap[1] = 6; },
         "错误：节点自由度的对应关系必需在0~5之间，您设置为 6 !"},
        {"precession", [](TestModel& m) { m.m_coordinates[0]->m_fPrecession = -6.3; },
         "错误：第1个相对坐标系的进动角 = -6.30000，不在-2π~2π之间"},
        {"nutation", [](TestModel& m) { m.m_coordinates[0]->m_fNutation = 7.0; },
         "错误：第1个相对坐标系的章动角 = 7.00000，不在-2π~2π之间"},
        {"spin", [](TestModel& m) { m.m_coordinates[0]->m_fSpin = 6.2832; },
         "错误：第1个相对坐标系的自转角 = 6.28320，不在-2π~2π之间"},
        {"no nodes",
         [](TestModel& m) {
             // The elements point to the nodes, so they go first. With both lists empty the
             // message is still the one about nodes, which fixes the order of these two checks.
             m.m_elements.clear();
             m.m_nodes.clear();
         },
         "错误：节点个数为零，不能计算"},
        {"node dof count", [](TestModel& m) { m.m_nodes[1]->m_nFreeNum = 3; },
         "错误：第2个节点的自由度个数 = 3，与总体要求的2不等"},
        {"node coordinate system", [](TestModel& m) { m.m_nodes[0]->m_nCoord = 2; },
         "错误：第1个节点的相对坐标系编号 = 2，超出给定范围 1"},
        {"support kind", [](TestModel& m) { m.m_nodes[2]->m_nYueShu[1] = 4; }, "错误：第3个节点第2个约束错误"},
        {"nodal load case", [](TestModel& m) { m.m_nodes[1]->m_loads[0]->m_nCase = 2; },
         "错误：第2个节点的第1个荷载工况号=2，超出给定范围 1"},
        {"no elements", [](TestModel& m) { m.m_elements.clear(); }, "错误：单元个数为零，不能计算"},
        {"element without nodes", [](TestModel& m) { m.m_elements[1]->m_nodes.clear(); },
         "错误：第2个单元中节点数据指针未赋值"},
        {"element load case", [](TestModel& m) { m.m_elements[0]->m_loads[0]->m_nCase = 0; },
         "错误：第1个单元的第1个荷载工况号=0，超出给定范围 1"},
        {"master", [&](TestModel& m) { relation(m).m_nMaster = 9; }, "错误：第1个主从关系主节点=9，超出给定范围 3"},
        {"slave", [&](TestModel& m) { relation(m).m_slaves = {0}; }, "错误：第1个主从关系从节点=0，超出给定范围 3"},
        {"tied count", [&](TestModel& m) { relation(m).m_nFreeNum = 7; },
         "错误：第1个主从关系相关自由度数= 7 超出给定范围1~6"},
        {"tied freedom", [&](TestModel& m) { relation(m).m_nFree[0] = 2; },
         "错误：第1个主从关系第1个自由度=2，不在给定自由度范围内"},
        {"master is own slave", [&](TestModel& m) { relation(m).m_slaves = {3, 1}; },
         "错误：第1个主从关系的主结点1同时也是从结点，软件不能处理"},
        {"slave of two masters",
         [](TestModel& m) {
             auto second = std::make_unique<CFemZhuCongGuanXi>();
             second->m_nMaster = 2;
             second->m_slaves = {3};
             second->m_nFreeNum = 1;
             // The first relation ties freedom 0 of node 3 and this one freedom 1. Having the same
             // slave node under two masters is refused even though the tied freedoms differ.
             second->m_nFree[0] = 1;
             m.m_relations.push_back(std::move(second));
         },
         "错误：第1个主从关系的从自由度3存在一仆两主关系，软件不能处理"},
    };
    {
        // The unbroken model has to pass without a message; otherwise an error below could come
        // from the base model and not from the change.
        TestModel valid;
        BuildValid(valid);
        calcframe::ResetMessageState();
        EXPECT_EQ(valid.CheckData(), 1);
        EXPECT_TRUE(InfoLines().empty());
    }
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        TestModel model;
        BuildValid(model);
        broken.breakIt(model);
        // Reset after building and breaking, so that only lines written by CheckData are compared.
        calcframe::ResetMessageState();
        EXPECT_EQ(model.CheckData(), 0);
        // Comparing the whole list also proves that no second message follows the first.
        EXPECT_EQ(InfoLines(), std::vector<std::string>{broken.error});
    }
}

TEST(FemCheckTest, TwoErrorsReportTheFirstOnly) {
    TestModel model;
    BuildValid(model);
    // Below the valid range, where the table above tries a number beyond it. The nodes are checked
    // before the element count, so the missing elements go unreported.
    model.m_nodes[2]->m_nCoord = -1;
    model.m_elements.clear();
    calcframe::ResetMessageState();
    EXPECT_EQ(model.CheckData(), 0);
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"错误：第3个节点的相对坐标系编号 = -1，超出给定范围 1"});
}

}  // namespace
