#pragma once
// Arrays in text records.
//
// SaveDoubleAry writes one line of "%f" values joined by ","; LoadDoubleAry
// reads one data line back (no length limit) into at most n values, keeping
// those the line does not hold. SaveMutiAry writes "<perLine>,<lines>\n" and
// then the values, perLine to a line; LoadMutiAry reads them back, dropping
// values beyond n.

#include <vector>

#include <calcframe/text_file.h>

#include "quaytables_export.h"

// 1, or 0 for a null file or n < 1 (nothing is written).
QUAYTABLES_EXPORT int SaveDoubleAry(calcframe::TextFile* f, int n, const double* values);
QUAYTABLES_EXPORT int SaveDoubleAry(calcframe::TextFile* f, const std::vector<double>& values);
// The number of values read; 0 at the end, for a null file or n < 1.
QUAYTABLES_EXPORT int LoadDoubleAry(calcframe::TextFile* f, int n, double* values);
// Resizes to n first (n < 1 reads nothing; n above the bytes left in the
// file is refused and leaves the vector as it was).
QUAYTABLES_EXPORT int LoadDoubleAry(calcframe::TextFile* f, int n, std::vector<double>& values);

// 1, or 0 for a null file.
QUAYTABLES_EXPORT int SaveMutiAry(calcframe::TextFile* f, int n, const int* values, int perLine = 10);
QUAYTABLES_EXPORT int SaveMutiAry(calcframe::TextFile* f, int n, const double* values, int perLine = 10);
// 1 when the header was read. perLine is used when the file's own is not
// valid.
QUAYTABLES_EXPORT int LoadMutiAry(calcframe::TextFile* f, int n, int* values, int perLine = 10);
QUAYTABLES_EXPORT int LoadMutiAry(calcframe::TextFile* f, int n, double* values, int perLine = 10);
