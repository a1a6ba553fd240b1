// The ranks of the driver's trees: a tree that ranks its items answers every
// insert and lookup as the tree that compares them only.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/tree_compare.h"
#include "support/truss_bar.h"

namespace {

std::vector<CFemElement*> Braid(const BraidedSearchTree<CFemElement*>& tree) {
    std::vector<CFemElement*> items;
    tree.ForEach([&](CFemElement* e) { items.push_back(e); });
    return items;
}

TEST(DriveH2DElementTree, RankedTreeAnswersAsTheComparingTree) {
    // Node numbers at the ends of the rank's 25-bit fields and beyond them,
    // node counts beyond its 3-bit field, few numbers so that elements
    // share leading nodes and whole node lists.
    const int numbers[] = {INT_MIN, -5, -1, 0, 1, 2, 3, 7, (1 << 25) - 3, (1 << 25) - 2, (1 << 25) - 1, 1 << 25, INT_MAX};
    std::vector<std::unique_ptr<CFemNode>> nodes;
    for (int n : numbers) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_nNum = n;
    }
    std::mt19937 random(3);
    std::uniform_int_distribution<int> count(0, 8), node(0, static_cast<int>(nodes.size()) - 1), number(0, 2);
    std::vector<std::unique_ptr<femtest::TrussBar>> elements;
    for (int i = 0; i < 800; ++i) {
        auto e = std::make_unique<femtest::TrussBar>();
        const int n = i < 400 ? count(random) % 4 + 1 : count(random);
        for (int k = 0; k < n; ++k) e->m_nodes.push_back(nodes[static_cast<std::size_t>(node(random))].get());
        e->m_nNum = number(random);
        elements.push_back(std::move(e));
    }

    // The rank never orders two elements against the comparison.
    for (const auto& a : elements)
        for (const auto& b : elements) {
            const double ra = RankFemElementNodes(a.get()).a, rb = RankFemElementNodes(b.get()).a;
            if (ra < rb) {
                ASSERT_LT(CompareFemElementNodes(a.get(), b.get()), 0);
            } else if (ra > rb) {
                ASSERT_GT(CompareFemElementNodes(a.get(), b.get()), 0);
            }
        }

    BraidedSearchTree<CFemElement*> plain(CompareFemElementNodes);
    BraidedSearchTree<CFemElement*> ranked(CompareFemElementNodes, RankFemElementNodes, OrderFirstRank);
    int refused = 0;
    for (const auto& e : elements) {
        CFemElement* kept = plain.Insert(e.get(), 0);
        ASSERT_EQ(ranked.Insert(e.get(), 0), kept);
        refused += kept ? 0 : 1;
    }
    EXPECT_GT(refused, 0);  // equal elements were met
    EXPECT_EQ(ranked.Count(), plain.Count());
    EXPECT_EQ(Braid(ranked), Braid(plain));
    for (const auto& e : elements) {
        EXPECT_EQ(ranked.Find(e.get()), plain.Find(e.get()));
        EXPECT_EQ(ranked.FindLinear(e.get()), plain.FindLinear(e.get()));
    }
    // Emptied and refilled, the ranked tree starts over.
    ranked.RemoveAll();
    EXPECT_TRUE(ranked.IsEmpty());
    EXPECT_EQ(ranked.Insert(elements[0].get(), 0), elements[0].get());
    EXPECT_EQ(Braid(ranked), std::vector<CFemElement*>{elements[0].get()});
}

TEST(DriveH2DElementTree, RankedNodeTreeAnswersAsTheComparingTree) {
    // Points on a lattice of 0.5 with jitter up to the tolerances and
    // beyond (so that the comparison's tolerance cases all occur), in a
    // random order; some repeat within 0.01.
    std::mt19937 random(9);
    std::uniform_int_distribution<int> cell(0, 12), way(0, 3);
    std::uniform_real_distribution<double> small(-0.012, 0.012), tiny(-0.0012, 0.0012);
    std::vector<std::unique_ptr<CFemNode>> points;
    for (int i = 0; i < 3000; ++i) {
        auto p = std::make_unique<CFemNode>(3);
        const int w = way(random);
        p->m_x = 0.5 * cell(random);
        p->m_x += w == 0 ? small(random) : w == 1 ? tiny(random) : 0.0;
        p->m_y = 0.5 * cell(random);
        p->m_y += w == 2 ? small(random) : w == 3 ? 0.03 * small(random) / 0.012 : 0.0;
        points.push_back(std::move(p));
    }
    BraidedSearchTree<CFemNode*> plain(CompareFemNodeXY);
    BraidedSearchTree<CFemNode*> ranked(CompareFemNodeXY, RankFemNodeXY, OrderFemNodeXYRank);
    for (const auto& p : points) {
        if (plain.Insert(p.get(), 0)) {
            ASSERT_EQ(ranked.Insert(p.get(), 0), p.get());
        } else {
            ASSERT_EQ(ranked.Insert(p.get(), 0), nullptr);
            EXPECT_EQ(ranked.Find(p.get()), plain.Find(p.get()));
        }
    }
    EXPECT_LT(plain.Count(), 3000);
    std::vector<CFemNode*> a, b;
    plain.ForEach([&](CFemNode* n) { a.push_back(n); });
    ranked.ForEach([&](CFemNode* n) { b.push_back(n); });
    EXPECT_EQ(a, b);
    for (const auto& p : points) EXPECT_EQ(ranked.Find(p.get()), plain.Find(p.get()));
}

// The items a descent compares, in order: a tree's shape seen through the
// path to each item.
std::vector<CFemElement*> g_path;
int RecordingCompare(CFemElement* key, CFemElement* item) {
    g_path.push_back(item);
    return CompareFemElementNodes(key, item);
}

std::vector<CFemElement*> PathTo(BraidedSearchTree<CFemElement*>& tree, CFemElement* key) {
    g_path.clear();
    EXPECT_EQ(tree.Find(key), key);
    return g_path;
}

TEST(DriveH2DElementTree, RunBuildsTheTreeOfInsertsOneByOne) {
    // Elements of 2 or 3 nodes out of 40 with distinct numbers: many share
    // leading nodes or whole node lists (then the number decides).
    std::vector<std::unique_ptr<CFemNode>> nodes;
    for (int n = 1; n <= 40; ++n) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_nNum = n;
    }
    std::mt19937 random(5);
    std::uniform_int_distribution<int> count(2, 3), node(0, 39);
    std::vector<std::unique_ptr<femtest::TrussBar>> elements;
    for (int i = 0; i < 1500; ++i) {
        auto e = std::make_unique<femtest::TrussBar>();
        for (int k = count(random); k > 0; --k) e->m_nodes.push_back(nodes[static_cast<std::size_t>(node(random))].get());
        e->m_nNum = i % 2 ? i : -i;
        elements.push_back(std::move(e));
    }
    auto items = [&](std::size_t from, std::size_t to) {
        std::vector<CFemElement*> out;
        for (std::size_t i = from; i < to; ++i) out.push_back(elements[i].get());
        return out;
    };

    // Runs into an empty tree and into one that holds items, against the
    // same items inserted one by one: same count, braid and the same
    // path to every item, so the same shape.
    // A rank that falls as the order rises and never decides (allowed, and
    // useless) leaves the sort to the comparison.
    const BraidedSearchTree<CFemElement*>::Rank falling = [](CFemElement* e) {
        return BraidedTreeRank{-static_cast<double>(e->m_nodes[0]->m_nNum), 0.0};
    };
    const BraidedSearchTree<CFemElement*>::RankOrder open = [](const BraidedTreeRank&, const BraidedTreeRank&) {
        return 0;
    };
    for (const int ranked : {0, 1, 2}) {
        auto tree = [&] {
            if (ranked == 1)
                return std::make_unique<BraidedSearchTree<CFemElement*>>(RecordingCompare, RankFemElementNodes,
                                                                          OrderFirstRank);
            if (ranked == 2) return std::make_unique<BraidedSearchTree<CFemElement*>>(RecordingCompare, falling, open);
            return std::make_unique<BraidedSearchTree<CFemElement*>>(RecordingCompare);
        };
        auto single = tree(), run = tree();
        for (auto [from, to] : {std::pair<std::size_t, std::size_t>{0, 600}, {600, 610}, {610, 1500}}) {
            for (CFemElement* e : items(from, to)) ASSERT_EQ(single->Insert(e, 0), e);
            ASSERT_TRUE(run->InsertRun(items(from, to)));
            EXPECT_EQ(run->Count(), single->Count());
            EXPECT_EQ(Braid(*run), Braid(*single));
            run->Reset(), single->Reset();
        }
        if (ranked != 1) {  // every step compares
            for (const auto& e : elements) ASSERT_EQ(PathTo(*run, e.get()), PathTo(*single, e.get()));
        }
        for (const auto& e : elements) ASSERT_EQ(run->Find(e.get()), e.get());
    }

    // An item equal to one of the tree, or two equal items, refuse the
    // whole run and leave the tree as it was.
    BraidedSearchTree<CFemElement*> tree(CompareFemElementNodes, RankFemElementNodes, OrderFirstRank);
    ASSERT_TRUE(tree.InsertRun(items(0, 100)));
    const std::vector<CFemElement*> before = Braid(tree);
    std::vector<CFemElement*> again = items(100, 200);
    again.push_back(elements[50].get());
    EXPECT_FALSE(tree.InsertRun(again));
    std::vector<CFemElement*> twice = items(100, 200);
    twice.push_back(elements[150].get());
    EXPECT_FALSE(tree.InsertRun(twice));
    EXPECT_EQ(Braid(tree), before);
    EXPECT_EQ(tree.Count(), 100);
    EXPECT_TRUE(tree.InsertRun({}));
    EXPECT_EQ(tree.Count(), 100);
}

}  // namespace

namespace {

int CompareInts(int* key, int* item) { return *key == *item ? 0 : (*key < *item ? -1 : 1); }

}  // namespace

TEST(DriveH2DElementTree, TreeNodesServeTheNextTreeAsNew) {
    // Trees of 30 000 items fill chunks of the largest size, which go on to
    // the next tree (after RemoveAll and after the tree's end): each tree
    // must still hold exactly its own items, in order, each found where it
    // is and nothing else.
    std::mt19937 random(5);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::vector<int> values(30000);
        for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<int>(2 * k + round % 2);
        std::shuffle(values.begin(), values.end(), random);
        auto tree = std::make_unique<BraidedSearchTree<int*>>(CompareInts);
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                tree->RemoveAll();
                EXPECT_TRUE(tree->IsEmpty());
                std::vector<int*> none{nullptr};
                tree->Items(none);
                EXPECT_TRUE(none.empty());
                values.resize(values.size() / 3);
            }
            for (int& v : values) ASSERT_EQ(tree->Insert(&v, 0), &v);
            EXPECT_EQ(tree->Count(), static_cast<int>(values.size()));
            std::vector<int> braid;
            tree->ForEach([&](int* v) { braid.push_back(*v); });
            std::vector<int> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(braid, sorted);
            // The braid read through the nodes in memory order.
            std::vector<int*> items;
            tree->Items(items);
            ASSERT_EQ(items.size(), sorted.size());
            for (std::size_t k = 0; k < items.size(); ++k) ASSERT_EQ(*items[k], sorted[k]);
            for (int& v : values) ASSERT_EQ(tree->Find(&v), &v);
            int absent = 1 << 20;
            EXPECT_EQ(tree->Find(&absent), nullptr);
            int between = sorted[sorted.size() / 2] + 1;
            if (std::binary_search(sorted.begin(), sorted.end(), between)) continue;
            EXPECT_EQ(tree->Find(&between), nullptr);
        }
    }
}

TEST(ElementTreeOrdered, InsertOrderedBuildsTheTreeOfInserts) {
    // A run of elements in rising order (as a member's beams arrive), then
    // elements anywhere and repeats of the run's: the same answers, braid
    // and path to every item as Insert gives.
    std::vector<std::unique_ptr<CFemNode>> nodes;
    for (int n = 1; n <= 300; ++n) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_nNum = n;
    }
    std::mt19937 random(11);
    std::uniform_int_distribution<int> node(0, 298);
    std::vector<std::unique_ptr<femtest::TrussBar>> elements;
    for (int i = 0; i < 900; ++i) {
        const bool repeat = i >= 299 && i % 7 == 0;
        const int first = i < 299 ? i : repeat ? i % 299 : node(random);
        auto e = std::make_unique<femtest::TrussBar>();
        e->m_nodes = {nodes[static_cast<std::size_t>(first)].get(), nodes[static_cast<std::size_t>(first) + 1].get()};
        e->m_nNum = i < 299 || repeat ? 1 : i;
        elements.push_back(std::move(e));
    }
    for (const bool ranked : {false, true}) {
        auto tree = [&] {
            return ranked ? std::make_unique<BraidedSearchTree<CFemElement*>>(RecordingCompare, RankFemElementNodes,
                                                                               OrderFirstRank)
                          : std::make_unique<BraidedSearchTree<CFemElement*>>(RecordingCompare);
        };
        auto plain = tree(), ordered = tree();
        std::vector<CFemElement*> kept;
        for (const auto& e : elements) {
            CFemElement* taken = plain->Insert(e.get(), 0);
            ASSERT_EQ(ordered->InsertOrdered(e.get()), taken);
            if (taken) kept.push_back(taken);
        }
        EXPECT_GT(elements.size() - kept.size(), 50u);
        EXPECT_EQ(Braid(*ordered), Braid(*plain));
        if (!ranked)  // every step compares
            for (CFemElement* e : kept) ASSERT_EQ(PathTo(*ordered, e), PathTo(*plain, e));
    }
}
