#pragma once
// Sorts of the model drivers and the element result curves.

#include <vector>

// Sorts items[0..n-1] ascending by the comparison (nonzero: the first is
// greater); a stable merge sort when the comparison is strict.
void MergeSortInts(int* items, int n, int (*greater)(int, int));

// Inserts x into the ascending list unless an entry lies within 1e-8 of
// it: 0 when one does, 1 when x was inserted (or appended).
int InsertSortedStation(std::vector<float>& list, float x);
inline int InsertSortedUnique(std::vector<float>& list, float x) { return InsertSortedStation(list, x); }
