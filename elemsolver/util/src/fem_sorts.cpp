/*
 * Sorts an int array through a caller's comparison and keeps a list of floats ascending without
 * near-duplicates. The sort halves a range, sorts both halves and merges them through a temporary
 * vector back into the caller's array. The insertion narrows longer lists by bisection and
 * finishes with a linear scan, so the list has to be ascending beforehand.
 */
#include "elemsolver/fem_sorts.h"

#include <algorithm>
#include <cmath>

namespace {

void MergeRuns(int* items, int lo, int mid, int hi, int (*greater)(int, int)) {
    std::vector<int> merged;
    merged.reserve(static_cast<std::size_t>(hi - lo + 1));
    int left = lo, right = mid + 1;
    // Equal items come from the left run first, which keeps their order.
    while (left <= mid && right <= hi)
        merged.push_back(greater(items[left], items[right]) ? items[right++] : items[left++]);
    merged.insert(merged.end(), items + left, items + mid + 1);
    merged.insert(merged.end(), items + right, items + hi + 1);
    std::copy(merged.begin(), merged.end(), items + lo);
}

void SortRange(int* items, int lo, int hi, int (*greater)(int, int)) {
    if (lo >= hi) return;
    const int mid = (lo + hi) / 2;
    SortRange(items, lo, mid, greater);
    SortRange(items, mid + 1, hi, greater);
    MergeRuns(items, lo, mid, hi, greater);
}

constexpr float kSameStation = 1e-8f;

}  // namespace

void MergeSortInts(int* items, int n, int (*greater)(int, int)) {
    if (items && n > 1) SortRange(items, 0, n - 1, greater);
}

int InsertSortedStation(std::vector<float>& list, float x) {
    const int count = static_cast<int>(list.size());
    int i = 0, end = count - 1;
    // Apart from an early hit, the bisection only narrows the range from i to end; the scans below
    // include both ends.
    if (count > 5) {
        int probe = end / 2;
        for (int step = 0; step < 100 && end - i > 1; ++step) {
            const float value = list[static_cast<std::size_t>(probe)];
            if (std::fabs(value - x) < kSameStation) return 0;
            if (value > x)
                end = probe;
            else
                i = probe;
            probe = (i + end) / 2;
        }
    }
    for (int k = i; k <= end; ++k)
        if (std::fabs(list[static_cast<std::size_t>(k)] - x) < kSameStation) return 0;
    for (int k = i; k <= end; ++k)
        if (list[static_cast<std::size_t>(k)] > x) {
            list.insert(list.begin() + k, x);
            return 1;
        }
    // Reached when nothing in the range is greater than x, which includes an empty list.
    list.push_back(x);
    return 1;
}
