// Goal: 200 000 shuffled lattice nodes inserted into and found in a
// BraidedSearchTree with CompareFemNodeXY within 3x a std::map keyed by the
// lattice indices.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/tree_compare.h"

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

    using Clock = std::chrono::steady_clock;
    auto fastest = [](auto work) {
        double best = 1e30;
        for (int run = 0; run < 5; ++run) {
            const auto start = Clock::now();
            work();
            best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return best;
    };
    std::size_t found = 0;
    const double tree = fastest([&] {
        BraidedSearchTree<CFemNode*> t(CompareFemNodeXY);
        for (std::size_t k : order) t.Insert(nodes[k].get(), 0);
        for (std::size_t k : order) found += t.Find(nodes[k].get()) != nullptr;
    });
    const double map = fastest([&] {
        std::map<std::pair<int, int>, CFemNode*> m;
        for (std::size_t k : order) m.emplace(index[k], nodes[k].get());
        for (std::size_t k : order) found += m.find(index[k]) != m.end();
    });
    const double ratio = tree / map;
    std::printf("bench_model2d: %zu nodes inserted and found: tree %.1f ms, std::map %.1f ms, ratio %.2f (goal <= 3)"
                "  [%zu]\n",
                nodes.size(), tree * 1e3, map * 1e3, ratio, found);
    return ratio <= 3.0 && found == 10 * nodes.size() ? 0 : 1;
}
