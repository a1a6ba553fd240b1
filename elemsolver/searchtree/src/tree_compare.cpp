// Comparison callbacks of the drivers' search trees and the small helpers
// they share.

#include "elemsolver/tree_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <calcframe/numerics/clamp_to_int.h>
#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/js_objects.h"

// Decides where a key goes in a search tree, by answering 1, 0 or -1 for nodes, points, elements
// and lines. The coordinate callbacks share a few rules: a plan rule on x and y, a space rule on
// three coordinates, and a rule on integer keys, which alone reads the two process-wide settings.
// Element ranks pack the leading part of the element comparison into one number, so a tie there
// still needs the full comparison. Independent helpers at the end insert into a sorted array,
// rotate node numbers and count segments.
int G_nNodeKeyTol = 1;
int G_nMeshDirection = 0;

namespace {

// The plan rule with an equality tolerance and the smaller x tolerance
// below which y decides.
int ComparePlan(double kx, double ky, double ix, double iy, double tol, double xTol) {
    // Argument order matters. With tol 0.01 and xTol 0.001, points (1.005, 2) and (1, 1) answer -1
    // whichever is the key, because x differs too much for y to decide but too little for x to say
    // "after".
    return ComparePlanXY(kx, ky, ix, iy, tol, xTol);
}

// Equality needs all three differences below tol. Otherwise the array order sets the axis
// priority, and an axis within tol is passed over.
int CompareSpace(const double key[3], const double item[3]) {
    constexpr double tol = 0.01;
    bool same = true;
    for (int i = 0; i < 3; ++i) same = same && std::fabs(key[i] - item[i]) < tol;
    if (same) return 0;
    for (int i = 0; i < 3; ++i) {
        if (key[i] > item[i] + tol) return 1;
        if (std::fabs(key[i] - item[i]) >= tol) return -1;
    }
    // Reached only when a NaN difference fails the equality test and no axis decides.
    return -1;
}

// Axis orders of the keyed comparisons (0 x, 1 y, 2 z) by mesh direction.
constexpr int kAxisOrder[6][3] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2}, {0, 2, 1}, {0, 1, 2}};

}  // namespace

// The tolerance applies to equality only; ordering uses the first key that differs at all. With
// tol 1 and direction 0, (10, 5, 3) against (14, 5, 2) gives 1: x rules out equality, then z
// decides although it differs by just 1.
int CompareNodeKeys(const int key[3], const int item[3], int tol) {
    if (std::abs(key[0] - item[0]) <= tol && std::abs(key[1] - item[1]) <= tol && std::abs(key[2] - item[2]) <= tol)
        return 0;
    const int* order = kAxisOrder[std::clamp(G_nMeshDirection, 0, 5)];
    for (int i = 0; i < 3; ++i) {
        const int a = order[i];
        if (key[a] != item[a]) return key[a] > item[a] ? 1 : -1;
    }
    // Identical triples get here only under a negative tolerance.
    return -1;
}

// 1.234 gives trunc(123.9) = 123 and -1.236 gives trunc(-124.1) = -124. The scaled value must fit
// an int, so coordinates have to stay within about 21 million.
int NodeKey(double v) {
    const double sign = v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
    return static_cast<int>(std::trunc(100.0 * v + 0.5 * sign));
}

int CompareFemNodeXY(CFemNode* key, CFemNode* item) {
    return ComparePlan(key->m_x, key->m_y, item->m_x, item->m_y, 0.01, 0.001);
}

int CompareTriPointXY(CTriPointN* key, CTriPointN* item) {
    return ComparePlan(key->x, key->y, item->x, item->y, 0.05, 0.005);
}

int CompareElementNumber(CFemElement* key, CFemElement* item) {
    if (key->m_nNum > item->m_nNum) return 1;
    return key->m_nNum == item->m_nNum ? 0 : -1;
}

int CompareFemElementNodes(CFemElement* key, CFemElement* item) {
    if (key->m_nodes.size() != item->m_nodes.size()) return key->m_nodes.size() > item->m_nodes.size() ? 1 : -1;
    for (std::size_t i = 0; i < key->m_nodes.size(); ++i) {
        const int a = key->m_nodes[i]->m_nNum, b = item->m_nodes[i]->m_nNum;
        if (a != b) return a > b ? 1 : -1;
    }
    // Elements on the same nodes in the same order stay distinct unless their numbers match too.
    return CompareElementNumber(key, item);
}

BraidedTreeRank RankFemElementNumbers(std::size_t count, int first, int second) {
    // An integer below 2^53, exact as a double. Fields from the top: the
    // node count (3 bits), then the first and the second node number (25
    // bits each). A value beyond its field's range takes the field's lowest
    // or highest code and the later fields stay 0: the rank may then tie
    // elements that the comparison tells apart, but never orders two
    // elements against it.
    std::int64_t rank = 0;
    bool exact = true;
    auto append = [&](std::int64_t value, int bits) {
        const std::int64_t top = (std::int64_t{1} << bits) - 1;
        std::int64_t code = 0;
        if (exact) {
            // Adding 1 keeps code 0 for negative values, and the top code stands for everything
            // too large. Node numbers 0 to 33554429 and counts 0 to 5 are therefore exact: count 4
            // with nodes 7 and 12 gives the codes 5, 8 and 13.
            code = value < 0 ? 0 : (value >= top - 1 ? top : value + 1);
            // Counts 6 and 7 share code 7; if node numbers were still appended, they could order
            // two elements that the count already orders the other way.
            exact = code != 0 && code != top;
        }
        rank = (rank << bits) | code;
    };
    append(static_cast<std::int64_t>(count), 3);
    append(count > 0 ? first : 0, 25);
    append(count > 1 ? second : 0, 25);
    return {static_cast<double>(rank), 0.0};
}

BraidedTreeRank RankFemElementNodes(CFemElement* element) {
    const std::size_t count = element->m_nodes.size();
    return RankFemElementNumbers(count, count > 0 ? element->m_nodes[0]->m_nNum : 0,
                                 count > 1 ? element->m_nodes[1]->m_nNum : 0);
}

int OrderFirstRank(const BraidedTreeRank& key, const BraidedTreeRank& item) {
    if (key.a == item.a) return 0;
    return key.a < item.a ? -1 : 1;
}

BraidedTreeRank RankFemNodeXY(CFemNode* node) { return {node->m_x, node->m_y}; }

// The comparison itself on the copies: every answer but "equal" is final.
int OrderFemNodeXYRank(const BraidedTreeRank& key, const BraidedTreeRank& item) {
    return ComparePlan(key.a, key.b, item.a, item.b, 0.01, 0.001);
}

int CompareFemNodeXYZ(CFemNode* key, CFemNode* item) {
    const double k[3] = {key->m_x, key->m_y, key->m_z}, i[3] = {item->m_x, item->m_y, item->m_z};
    return CompareSpace(k, i);
}

int CompareFemNodeZXY(CFemNode* key, CFemNode* item) {
    // Putting z first makes it the first axis to decide in CompareSpace.
    const double k[3] = {key->m_z, key->m_x, key->m_y}, i[3] = {item->m_z, item->m_x, item->m_y};
    return CompareSpace(k, i);
}

int CompareFemNodeKeyRounded(CFemNode* key, CFemNode* item) {
    const int k[3] = {NodeKey(key->m_x), NodeKey(key->m_y), NodeKey(key->m_z)};
    const int i[3] = {NodeKey(item->m_x), NodeKey(item->m_y), NodeKey(item->m_z)};
    // Rounding comes before the tolerance, so distance alone does not settle equality. With
    // tolerance 1, 0.006 and 0.024 have keys 1 and 2 and match, while 0.014 and 0.026 have keys 1
    // and 3 and do not.
    return CompareNodeKeys(k, i, std::clamp(G_nNodeKeyTol, 1, 5));
}

int CompareFemNodeKeyStored(CFemNode* key, CFemNode* item) {
    // The stored keys must be filled in beforehand, and the tolerance is used unclamped: 0 demands
    // identical keys.
    return CompareNodeKeys(key->m_nKey, item->m_nKey, G_nNodeKeyTol);
}

// Unlike CompareFemElementNodes, the element number plays no part, so separate elements on
// coinciding nodes compare equal.
int CompareElementNodeXY(CFemElement* key, CFemElement* item) {
    if (key->m_nodes.size() != item->m_nodes.size()) return key->m_nodes.size() > item->m_nodes.size() ? 1 : -1;
    for (std::size_t i = 0; i < key->m_nodes.size(); ++i)
        if (const int c = CompareFemNodeXY(key->m_nodes[i], item->m_nodes[i])) return c;
    return 0;
}

int CompareObjectId(CFemObject* key, CFemObject* item) {
    if (key->m_nID > item->m_nID) return 1;
    return key->m_nID == item->m_nID ? 0 : -1;
}

int CompareJsNodeXY(CJsNode* key, CJsNode* item) {
    return ComparePlan(key->m_fx, key->m_fy, item->m_fx, item->m_fy, 0.01, 0.001);
}

namespace {

int CompareIdPair(int k0, int k1, int i0, int i1) {
    if (k0 != i0) return k0 > i0 ? 1 : -1;
    if (k1 != i1) return k1 > i1 ? 1 : -1;
    return 0;
}

}  // namespace

int CompareJsLineNodes(CJsLine* key, CJsLine* item) {
    return CompareIdPair(key->m_nNodeID[0], key->m_nNodeID[1], item->m_nNodeID[0], item->m_nNodeID[1]);
}

int CompareLineNodePair(CJsLine* key, CJsLine* item) {
    // Sorting each pair makes (9, 4) and (4, 9) the same key.
    const auto [k0, k1] = std::minmax(key->m_nNodeID[0], key->m_nNodeID[1]);
    const auto [i0, i1] = std::minmax(item->m_nNodeID[0], item->m_nNodeID[1]);
    return CompareIdPair(k0, k1, i0, i1);
}

CJsLine* FindJsLineByNodes(const std::vector<CJsLine*>& lines, int a, int b) {
    for (CJsLine* line : lines)
        if ((line->m_nNodeID[0] == a && line->m_nNodeID[1] == b) || (line->m_nNodeID[0] == b && line->m_nNodeID[1] == a))
            return line;
    return nullptr;
}

// The array must already be sorted in the direction passed, since both the bisection and the
// insertion point rely on it. An empty array skips every loop and takes the value at the end.
int AddOneDouble2SortedArray(std::vector<double>& array, double value, int descending) {
    auto near = [&](std::size_t i) { return std::fabs(array[i] - value) < 1e-5; };
    auto beyond = [&](std::size_t i) { return descending ? array[i] < value : array[i] > value; };
    int lo = 0, hi = static_cast<int>(array.size()) - 1;
    // Bisection starts at six elements and leaves a bracket for the scans below. For 2.5 in 0, 1,
    // 2, 3, 4, 5 it ends with lo 2 and hi 3, and the value goes in at index 3.
    if (hi > 4) {
        int mid = hi / 2;
        for (int step = 0; step < 100 && hi - lo > 1; ++step) {
            if (near(static_cast<std::size_t>(mid))) return 0;
            if (beyond(static_cast<std::size_t>(mid)))
                hi = mid;
            else
                lo = mid;
            mid = (lo + hi) / 2;
        }
    }
    for (int i = lo; i <= hi; ++i)
        if (near(static_cast<std::size_t>(i))) return 0;
    for (int i = lo; i <= hi; ++i)
        if (beyond(static_cast<std::size_t>(i))) {
            array.insert(array.begin() + i, value);
            return 1;
        }
    // No element in the bracket lies beyond the value, which means hi never moved from the last
    // index, so the end is the right place.
    array.push_back(value);
    return 1;
}

double get_line_angle_f(float x1, float y1, float x2, float y2) {
    // Radians from -π to π; coincident points give 0.
    return std::atan2(static_cast<double>(y2 - y1), static_cast<double>(x2 - x1));
}

void RotateMinFirst3(int* n) {
    auto left = [n] { std::rotate(n, n + 1, n + 3); };
    auto right = [n] { std::rotate(n, n + 2, n + 3); };
    if (n[0] > n[1]) left();
    if (n[0] > n[2]) right();
    // Needed when the first left turn brings the middle value to the front: 3, 2, 1 becomes 2, 1,
    // 3 and only this turn gives 1, 3, 2. Rotating instead of swapping keeps the cyclic order of
    // the nodes.
    if (n[0] > n[1]) left();
}

void RotateMinFirst4(int*) {}

int SegmentCount(float length, float division) {
    // The 0.005 lets a length just short of a whole multiple count as reaching it: 2.996 over 1
    // gives 3. A length of 0.3 over 1 truncates to 0 and is raised to 1.
    return calcframe::ClampToInt(std::trunc((length + 0.005f) / division), 1, std::numeric_limits<int>::max());
}
