#pragma once
// Array records: a count line "%d", then the elements five to a line, each
// followed by a comma.

#include <vector>

namespace calcframe {
class TextFile;
}

int SaveIntArray(const std::vector<int>& array, calcframe::TextFile* file);
int SaveFloatArray(const std::vector<float>& array, calcframe::TextFile* file);
// Grows the array to the count (never shrinks it) and reads the elements;
// a line with fewer items leaves the rest of its elements as they were.
// 0 (array unchanged) for a null file, a negative count, a count the bytes
// left cannot hold, or missing lines.
int LoadIntArray(std::vector<int>& array, calcframe::TextFile* file);
int LoadFloatArray(std::vector<float>& array, calcframe::TextFile* file);
void FillInts(std::vector<int>& array, int value);
void FillFloats(std::vector<float>& array, float value);
