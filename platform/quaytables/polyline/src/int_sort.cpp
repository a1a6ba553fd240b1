/*
 * Sorts integers in place, descending for order 0 and ascending for any other value.
 */
#include <algorithm>
#include <functional>

#include "quaytables/point_sort.h"

void SortIntAry(std::vector<int>& values, int order) {
    if (order == 0)
        std::sort(values.begin(), values.end(), std::greater<int>());
    else
        std::sort(values.begin(), values.end());
}
