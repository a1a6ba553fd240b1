// Profile-reducing node order on small graphs with known answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory_resource>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calcframe/messages.h"
#include "winport/large_memory.h"
#include "elemsolver/node_renumber.h"
#include "support/dense_element.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// n truss nodes on a line and bars given by 1-based node numbers.
void BuildGraph(TestModel& model, int n, const std::vector<std::pair<int, int>>& bars) {
    MakePlaneTruss(model);
    for (int i = 0; i < n; ++i) AddNode(model, i, 0);
    for (const auto& [a, b] : bars) AddBar(model, a, b, 1.0);
    model.SetNodeInElement();
}

std::string Printed(void (CNodeRenumber::*print)(std::FILE*) const, const CNodeRenumber& renumber) {
    std::FILE* file = std::tmpfile();
    (renumber.*print)(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

TEST(FemRenumberTest, ScrambledChainIsNumberedFromAnEnd) {
    // Chain positions along the line, listed in a scrambled node order.
    const std::vector<int> chain = {5, 2, 8, 0, 7, 3, 1, 6, 4};
    const int n = static_cast<int>(chain.size());
    std::vector<std::pair<int, int>> bars;
    for (int i = 0; i + 1 < n; ++i) bars.emplace_back(chain[i] + 1, chain[i + 1] + 1);
    TestModel model;
    BuildGraph(model, n, bars);
    CNodeRenumber renumber(&model);
    renumber.BuildGraph();
    renumber.Run(0, 0);
    EXPECT_GT(renumber.GetProfile(), 2 * n - 1);
    renumber.Run(16, 1);
    EXPECT_EQ(renumber.GetProfile(), 2 * n - 1);
    const std::vector<int>& order = renumber.GetOrder();
    ASSERT_EQ(order.size(), chain.size());
    EXPECT_EQ(renumber.Node(order[0]).m_nDegree, 1);
    // Consecutive numbers are neighbours along the chain.
    auto position = [&](int node) { return std::find(chain.begin(), chain.end(), node) - chain.begin(); };
    for (int i = 0; i + 1 < n; ++i) EXPECT_EQ(std::abs(position(order[i]) - position(order[i + 1])), 1);
}

TEST(RenumberLargeProfile, CountedWholePastTwoToThe31) {
    // A chain that zigzags between the lowest and highest node numbers:
    // in the model's order nearly every row reaches back half the nodes,
    // a profile past 2^31 that a 32-bit count wrapped to a negative one,
    // which then won over the chain order.
    const int n = 100000;
    std::vector<int> chain;
    for (int low = 0, high = n - 1; low <= high; ++low, --high) {
        chain.push_back(low);
        if (low != high) chain.push_back(high);
    }
    std::vector<std::pair<int, int>> bars;
    for (int p = 0; p + 1 < n; ++p) bars.emplace_back(chain[p] + 1, chain[p + 1] + 1);
    std::int64_t modelOrderProfile = 0;
    for (int p = 0; p < n; ++p) {
        int lowest = chain[p];
        if (p > 0) lowest = std::min(lowest, chain[p - 1]);
        if (p + 1 < n) lowest = std::min(lowest, chain[p + 1]);
        modelOrderProfile += chain[p] - lowest + 1;
    }
    ASSERT_GT(modelOrderProfile, std::int64_t{INT_MAX});
    TestModel model;
    BuildGraph(model, n, bars);
    CNodeRenumber renumber(&model);
    renumber.BuildGraph();
    renumber.Run(0, 0);
    EXPECT_EQ(renumber.GetProfile(), modelOrderProfile);
    renumber.Run(16, 1);
    EXPECT_EQ(renumber.GetProfile(), 2 * n - 1);
    // The order kept runs along the chain from one end.
    const std::vector<int>& order = renumber.GetOrder();
    ASSERT_EQ(order.size(), chain.size());
    std::vector<int> position(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) position[static_cast<std::size_t>(chain[p])] = p;
    int steps = 0;
    for (int i = 0; i + 1 < n; ++i)
        steps += std::abs(position[static_cast<std::size_t>(order[i])] - position[static_cast<std::size_t>(order[i + 1])]) == 1;
    EXPECT_EQ(steps, n - 1);
}

TEST(FemRenumberTest, HandWorkedGraphWithTies) {
    // A square 1-2-4-3 with a tail 4-5 (1-based numbers). The search starts
    // at the tail's end, node index 4; after it, indices 1 and 2 have equal
    // priority and 1, queued last, is taken first.
    TestModel model;
    BuildGraph(model, 5, {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}});
    CNodeRenumber renumber(&model);
    renumber.BuildGraph();
    const std::span<const int> neighbours = renumber.Neighbours(3);
    EXPECT_EQ(std::vector<int>(neighbours.begin(), neighbours.end()), (std::vector<int>{4, 2, 1}));
    renumber.Run(16, 1);
    EXPECT_EQ(renumber.StartNode(), 4);
    EXPECT_EQ(renumber.EndNode(), 0);
    EXPECT_EQ(renumber.GetOrder(), (std::vector<int>{4, 1, 2, 0, 3}));
    EXPECT_EQ(renumber.GetProfile(), 11);
    // The model's own order measures the same profile, so it is not kept.
    renumber.Run(0, 0);
    EXPECT_EQ(renumber.GetOrder(), (std::vector<int>{4, 1, 2, 0, 3}));
    EXPECT_EQ(Printed(&CNodeRenumber::PrintOrder, renumber),
              "       0        4\n       1        1\n       2        2\n       3        0\n       4        3\n");
    EXPECT_EQ(Printed(&CNodeRenumber::PrintParameters, renumber),
              "\nCurrent parameter values:\n  1) weight of degree    = 0\n  2) weight of distance  = 0\n"
              "  3) diameter quality    = 0\n");
    EXPECT_DOUBLE_EQ(renumber.ProfilePercent(), 11 * 100.0 / 30);
    EXPECT_EQ(renumber.DeepestDepth(), 4);
}

TEST(FemRenumberTest, IsolatedNodesFirstThenOnePartAfterTheOther) {
    TestModel model;
    BuildGraph(model, 8, {{1, 5}, {5, 2}, {3, 6}, {6, 8}});
    CNodeRenumber renumber(&model);
    renumber.BuildGraph();
    renumber.Run(16, 1);
    const std::vector<int>& order = renumber.GetOrder();
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 2), (std::vector<int>{3, 6}));
    EXPECT_EQ(std::set<int>(order.begin() + 2, order.begin() + 5), (std::set<int>{0, 4, 1}));
    EXPECT_EQ(std::set<int>(order.begin() + 5, order.end()), (std::set<int>{2, 5, 7}));
}

TEST(FemRenumberTest, SuperElementsAddNoEdges) {
    class StandInSuperElement : public TrussBar {
    public:
        int IsSuperEle() override { return 1; }
    };
    TestModel model;
    BuildGraph(model, 3, {{1, 2}});
    auto super = std::make_unique<StandInSuperElement>();
    super->m_nodes = {model.m_nodes[1].get(), model.m_nodes[2].get()};
    model.m_elements.push_back(std::move(super));
    CNodeRenumber renumber(&model);
    renumber.BuildGraph();
    EXPECT_EQ(renumber.Node(2).m_nDegree, 0);
    EXPECT_EQ(renumber.Node(1).m_nDegree, 1);
}

TEST(FemRenumberTest, OptimalOrderIsKeptAndNoted) {
    ScratchWork work;
    TestModel model;
    const int n = 6;
    std::vector<std::pair<int, int>> bars;
    for (int i = 1; i < n; ++i) bars.emplace_back(i, i + 1);
    BuildGraph(model, n, bars);
    Fix(*model.m_nodes[0], {0, 1});
    for (int i = 1; i < n; ++i) Fix(*model.m_nodes[static_cast<std::size_t>(i)], {1});
    AddNodeLoad(*model.m_nodes.back(), 1, {1, 0});
    model.m_nRenumber = 1;
    calcframe::ResetMessageState();
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    EXPECT_TRUE(HasInfo("优化节点编号不需要优化...(11)->(11)"));
    for (int i = 1; i < n; ++i) EXPECT_EQ(model.m_nodes[static_cast<std::size_t>(i)]->m_nEq[0], i);
}

TEST(RenumberOrderTest, ShuffledGridWithRepeatedBarsKeepsItsOrder) {
    // A 6 x 5 truss grid listed in a shuffled order, an isolated node and
    // bars repeated (also reversed) after the grid's. Every tie rule shows
    // in the result: adjacency in reverse order of first insertion (node
    // index 2 meets 16 last, through the repeated bars), levels in adjacency
    // order, the queue's front. The expected values are those of the
    // numbering before its records moved to flat arrays.
    TestModel model;
    BuildGrid(model, 6, 5, 7u);
    AddNode(model, 9, 9);
    AddBar(model, 3, 17, 1.0);
    AddBar(model, 17, 3, 1.0);
    AddBar(model, 12, 25, 1.0);
    model.SetNodeInElement();
    for (std::size_t k = 0; k < model.m_nodes.size(); ++k) model.m_nodes[k]->m_nNum = static_cast<int>(k) + 1;
    CNodeRenumber renumber(&model);
    renumber.BuildGraph();
    auto neighbours = [&renumber](int i) {
        const std::span<const int> list = renumber.Neighbours(i);
        return std::vector<int>(list.begin(), list.end());
    };
    EXPECT_EQ(neighbours(2), (std::vector<int>{16, 22, 23, 18}));
    EXPECT_EQ(neighbours(16), (std::vector<int>{2, 21, 19, 14, 5, 20, 10}));
    renumber.Run(0, 0);
    EXPECT_EQ(renumber.GetProfile(), 354);
    renumber.Run(16, 1);
    EXPECT_EQ(renumber.GetProfile(), 156);
    EXPECT_EQ(renumber.StartNode(), 1);
    EXPECT_EQ(renumber.EndNode(), 15);
    EXPECT_EQ(renumber.GetOrder(), (std::vector<int>{30, 1,  27, 3,  4,  8,  29, 0, 25, 9,  23, 22, 24, 13, 11, 28,
                                                     7,  18, 20, 19, 2,  26, 21, 10, 16, 5, 14, 12, 17, 6,  15}));
    EXPECT_EQ(renumber.DeepestDepth(), 9);
}

TEST(RenumberOrderQueue, TakesTheHighestPriorityLatestToJoinFirst) {
    // Random pushes, raises and takes against a plain list in joining order
    // scanned from its latest end (the first strictly higher priority wins),
    // with a floor that some priorities do not exceed.
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        const int nodes = 60, floor = round % 2 ? -5 : INT_MIN + 1;
        RenumberQueue queue;
        queue.Reset(nodes);
        std::vector<std::pair<int, int>> plain;  // (node, priority), in joining order
        std::vector<int> waiting(nodes);
        for (int i = 0; i < nodes; ++i) waiting[static_cast<std::size_t>(i)] = i;
        std::shuffle(waiting.begin(), waiting.end(), random);
        while (!waiting.empty() || !plain.empty()) {
            const unsigned step = random() % 4;
            if (step == 0 && !waiting.empty()) {
                const int node = waiting.back(), priority = static_cast<int>(random() % 12) - 8;
                waiting.pop_back();
                queue.Push(node, priority);
                plain.emplace_back(node, priority);
            } else if (step == 1 && !plain.empty()) {
                auto& [node, priority] = plain[random() % plain.size()];
                const int amount = static_cast<int>(random() % 3);
                queue.Raise(node, amount);
                priority += amount;
            } else if (!plain.empty()) {
                std::size_t best = plain.size() - 1;
                int highest = floor;
                for (std::size_t k = plain.size(); k-- > 0;)
                    if (plain[k].second > highest) {
                        highest = plain[k].second;
                        best = k;
                    }
                ASSERT_FALSE(queue.Empty());
                ASSERT_EQ(queue.TakeHighest(floor), plain[best].first) << "round " << round;
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(best));
            }
            EXPECT_EQ(queue.Empty(), plain.empty());
        }
    }
}

TEST(RenumberOrderAddresses, EveryElementKindGivesTheColumnHeightsOfItsOwnEquations) {
    // A renumbered frame (three freedoms per node: Ux, Uy, θz) of beams, truss
    // bars (two of the three), six-freedom elements of two to four nodes
    // (three of their freedoms have no place, one lists a node twice) and a
    // bar on a node that is not the model's although its number names one.
    // The skyline addresses must be those that each element's own equation
    // list gives through Find_Half_Band.
    TestModel model;
    MakePlaneFrame(model);
    const int side = 7;
    for (int i = 0; i < side * side; ++i) AddNode(model, i % side, i / side);
    for (int i = 0; i < side * side; ++i) {
        if (i % side + 1 < side) AddBeam(model, i + 1, i + 2, 1.0, 1.0);
        if (i + side < side * side) AddBar(model, i + 1, i + side + 1, 1.0);
    }
    for (int p = 0; p < 3; ++p) Fix(*model.m_nodes[0], {p});
    Fix(*model.m_nodes[5], {1});
    model.SetNodeInElement();
    auto addDense = [&model](std::vector<int> numbers) {
        auto element = std::make_unique<DenseElement>();
        for (int k : numbers) element->m_nodes.push_back(model.m_nodes[static_cast<std::size_t>(k - 1)].get());
        element->m_matrix.assign(numbers.size() * numbers.size() * 36, 0.0);
        model.m_elements.push_back(std::move(element));
    };
    addDense({3, 40, 17});
    addDense({9, 30, 9, 44});
    addDense({48, 2});
    CFemNode foreign(3);
    foreign.m_nNum = 20;  // names model node 20, which it is not
    foreign.m_nEq[0] = 1;
    auto bar = std::make_unique<TrussBar>();
    bar->m_nodes = {model.m_nodes[45].get(), &foreign};
    model.m_elements.push_back(std::move(bar));
    model.m_nRenumber = 1;
    ASSERT_EQ(model.Prepare(), 1);

    std::vector<int> heights(static_cast<std::size_t>(model.m_nEquationNum) + 1, 1);
    for (const auto& element : model.m_elements) {
        std::vector<int> equations(static_cast<std::size_t>(element->GetNumFreedom()));
        const int count = element->Get_ijk_fr(equations.data(), model.m_nNodeFreeNum, model.m_nFreedomMap);
        for (int i = 0; i < count; ++i) {
            const int e = equations[static_cast<std::size_t>(i)];
            if (e >= 1)
                heights[static_cast<std::size_t>(e)] =
                    std::max(heights[static_cast<std::size_t>(e)], model.Find_Half_Band(count, equations.data(), i));
        }
    }
    std::vector<elemsolver::SkylineAddress> addresses(heights.size(), 0);
    for (std::size_t e = 1; e < heights.size(); ++e) addresses[e] = addresses[e - 1] + heights[e];
    EXPECT_EQ(model.m_address, addresses);
    // The foreign node's equation is not that of the node its number names,
    // so reading that node's would have shown.
    EXPECT_NE(model.m_nodes[19]->m_nEq[0], foreign.m_nEq[0]);
}

TEST(RenumberOrderArena, PreparationInAnArenaNumbersAsOnTheHeap) {
    // A 50 x 50 shuffled truss grid: the preparation's work arrays (about
    // half a megabyte) take an arena on a large page. Its equation numbers
    // must follow the order that the renumbering gives on the heap, and the
    // renumbering in an arena over large pages must give that order too.
    TestModel model;
    BuildGrid(model, 50, 50, 11u);
    model.m_nRenumber = 1;
    ASSERT_EQ(model.Prepare(), 1);

    CNodeRenumber onHeap(&model);
    onHeap.BuildGraph();
    onHeap.Run(0, 0);
    onHeap.Run(16, 1);
    std::pmr::monotonic_buffer_resource arena(winport::LargePageResource());
    CNodeRenumber inArena(&model, &arena);
    inArena.BuildGraph();
    inArena.Run(0, 0);
    inArena.Run(16, 1);
    EXPECT_EQ(inArena.GetOrder(), onHeap.GetOrder());
    EXPECT_EQ(inArena.GetProfile(), onHeap.GetProfile());

    int next = 1, mismatches = 0;
    for (const int index : onHeap.GetOrder())
        for (int k = 0; k < model.m_nNodeFreeNum; ++k) {
            const int e = model.m_nodes[static_cast<std::size_t>(index)]->m_nEq[k];
            if (e != -1) mismatches += e != next++;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(next - 1, model.m_nEquationNum);
}

TEST(FemRenumberTest, EmptyModelKeepsNoOrder) {
    TestModel model;
    CNodeRenumber renumber(&model);
    renumber.BuildGraph();
    renumber.Run(0, 0);
    renumber.Run(16, 1);
    EXPECT_EQ(renumber.GetProfile(), 0);
    EXPECT_TRUE(renumber.GetOrder().empty());
    EXPECT_EQ(renumber.ProfilePercent(), 0.0);
}

}  // namespace
