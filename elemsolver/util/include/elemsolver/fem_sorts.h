#pragma once
// Sorts of the model drivers and the element result curves.

#include <vector>

#include "elemsolver_export.h"

// Sorts items[0..n-1] ascending by the comparison (nonzero: the first is
// greater); a stable merge sort when the comparison is strict.
ELEMSOLVER_EXPORT void MergeSortInts(int* items, int n, int (*greater)(int, int));

// Inserts x into the ascending list unless an entry lies within 1e-8 of
// it: 0 when one does, 1 when x was inserted (or appended).
ELEMSOLVER_EXPORT int InsertSortedStation(std::vector<float>& list, float x);
ELEMSOLVER_EXPORT inline int InsertSortedUnique(std::vector<float>& list, float x) { return InsertSortedStation(list, x); }
