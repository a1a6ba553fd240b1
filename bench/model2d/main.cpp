// Goals: SetPtrByID on a generated model of 16n objects within 24x the time
// for n objects (near-linear linking); 200 000 shuffled lattice nodes
// inserted into and found in a BraidedSearchTree with CompareFemNodeXY
// within 3x a std::map keyed by the lattice indices.

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "alternating_rounds.h"
#include "goal_report.h"
#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_data_easy2d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/tree_compare.h"

namespace {

// A k x k grid of square domains: points, lines, domains, one line member
// per line and one area member per domain (about 5 k^2 objects).
void Grid(CFemDataEasy2D& model, int k) {
    auto point = [k](int i, int j) { return i * (k + 1) + j + 1; };
    for (int i = 0; i <= k; ++i)
        for (int j = 0; j <= k; ++j) {
            auto p = std::make_unique<CJsNode>();
            p->m_nID = point(i, j), p->m_fx = i, p->m_fy = j;
            model.m_cNode.push_back(std::move(p));
        }
    int lineId = 0;
    auto line = [&](int a, int b) {
        auto l = std::make_unique<CJsLine>();
        l->m_nID = ++lineId, l->m_nNodeID[0] = a, l->m_nNodeID[1] = b;
        model.m_cLine.push_back(std::move(l));
        auto m = std::make_unique<CJsLineGouJian>();
        m->m_nID = lineId, m->m_nJsLineID = lineId;
        model.m_cLineGJ.push_back(std::move(m));
        return lineId;
    };
    std::map<std::pair<int, int>, int> lines;
    auto between = [&](int a, int b) {
        const auto key = std::minmax(a, b);
        const auto found = lines.find(key);
        return found != lines.end() ? found->second : lines[key] = line(a, b);
    };
    int domainId = 0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            auto d = std::make_unique<CJsDomain>();
            d->m_nID = ++domainId;
            d->m_cLineID = {between(point(i, j), point(i + 1, j)), between(point(i + 1, j), point(i + 1, j + 1)),
                            between(point(i + 1, j + 1), point(i, j + 1)), between(point(i, j + 1), point(i, j))};
            model.m_cDomain.push_back(std::move(d));
            auto m = std::make_unique<CJsMianGouJian>();
            m->m_nID = domainId, m->m_nDomainID = domainId;
            model.m_cMianGJ.push_back(std::move(m));
        }
}

}  // namespace

int main() {
    constexpr int kSide = 447;  // about 200 000 nodes
    std::vector<std::unique_ptr<CFemNode>> nodes;
    std::vector<std::pair<int, int>> index;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            nodes.push_back(std::make_unique<CFemNode>(3));
            nodes.back()->m_x = i * 0.25;
            nodes.back()->m_y = j * 0.25;
            index.emplace_back(i, j);
        }
    std::vector<std::size_t> order(nodes.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::shuffle(order.begin(), order.end(), std::mt19937(3));

    // Each pair in alternating rounds, medians compared.
    constexpr int kRounds = 5;
    std::size_t found = 0;
    const auto [tree, map] = benchrounds::AlternatingPair(
        kRounds,
        [&] {
            // Built as the 2D drivers build their node tree: each tree node
            // keeps a copy of its item's x and y, so that a descent reads
            // the items themselves only where the copies cannot decide.
            BraidedSearchTree<CFemNode*> t(CompareFemNodeXY, RankFemNodeXY, OrderFemNodeXYRank);
            for (std::size_t k : order) t.Insert(nodes[k].get(), 0);
            for (std::size_t k : order) found += t.Find(nodes[k].get()) != nullptr;
        },
        [&] {
            std::map<std::pair<int, int>, CFemNode*> m;
            for (std::size_t k : order) m.emplace(index[k], nodes[k].get());
            for (std::size_t k : order) found += m.find(index[k]) != m.end();
        });
    const double ratio = tree / map;

    CFemDataEasy2D small, large;
    Grid(small, 40);
    Grid(large, 160);  // 16 times the objects
    double linked = 0;
    const auto [smallTime, largeTime] = benchrounds::AlternatingPair(
        kRounds, [&] { linked += small.SetPtrByID(); }, [&] { linked += large.SetPtrByID(); });
    const double growth = largeTime / smallTime;
    std::printf("bench_model2d: SetPtrByID %zu objects %.2f ms, 16x the objects %.2f ms, ratio %.1f (goal <= 24)\n",
                small.m_cNode.size() + small.m_cLine.size() + small.m_cDomain.size() + small.m_cLineGJ.size() +
                    small.m_cMianGJ.size(),
                smallTime * 1e3, largeTime * 1e3, growth);
    std::printf("bench_model2d: %zu nodes inserted and found: tree %.1f ms, std::map %.1f ms, ratio %.2f (goal <= 3)"
                "  [%zu]\n",
                nodes.size(), tree * 1e3, map * 1e3, ratio, found);
    benchrounds::GoalReport goals("bench_model2d");
    goals.AtMost("tree / std::map", ratio, 3.0);
    goals.AtMost("SetPtrByID growth", growth, 24.0);
    goals.Holds("a node inserted was not found", found == 10 * nodes.size());
    goals.Holds("SetPtrByID failed", linked == 10);
    return goals.Finish();
}
