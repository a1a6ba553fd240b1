#pragma once
// Library-internal arithmetic shared by the in-core, blocked and condensing
// forms of the symmetric profile solver. Equations below `lowest` take no
// part (the condensing forms leave the boundary equations alone).

#include <functional>

#include "elemsolver/fem_fun.h"

namespace elemsolver {

inline constexpr double kPivotFloor = 1e-10;

// Rows r of an earlier block (its whole columns in `rows`, address base
// rowsBase) reduce the entries (r, j) of the columns j of the current block
// (whole in `current`): K(r, j) -= sum K(d, r) K(d, j) / D(d).
// onColumn(j) is called before each column.
void ReduceByRows(const double* rows, SkylineAddress rowsBase, int rFirst, int rLast, double* current,
                  SkylineAddress currentBase, int jFirst, int jLast, const SkylineAddress* m, const int* t,
                  const double* D, int lowest, const std::function<void(int)>& onColumn);

// Factors the columns of the block held in A, column by column (each one
// reduced by the rows above it within its profile), and sets their pivots.
// The entries above the diagonal become those of D L^T (each row of L^T
// times its pivot), the diagonal keeps the pivot. A pivot below the solver's
// tolerance becomes 1e-10; the first one is reported through
// Out_ErrorU_Msg when `reported` points to a false flag. onColumn as above.
void FactorRows(CFemFun& fun, double* A, SkylineAddress base, int first, int last, const SkylineAddress* m,
                const int* t, double* D, int lowest, bool* reported, const std::function<void(int)>& onColumn);

// Forward and backward steps of the substitution over the equations of
// one block, for nc right-hand sides of stride ld, row by row for all of
// them (each with the arithmetic of its own substitution); onRow(i) is
// called once before each row.
void ForwardRows(const double* A, SkylineAddress base, int first, int last, const SkylineAddress* m, const int* t,
                 const double* D, int nc, int ld, double* rhs, int lowest, const std::function<void(int)>& onRow);
void BackwardRows(const double* A, SkylineAddress base, int first, int last, const SkylineAddress* m, const int* t,
                  const double* D, int nc, int ld, double* rhs, int lowest, const std::function<void(int)>& onRow);

// Percentage of `done` out of `total` to the progress display; nothing
// when total <= 0.
void ReportProgress(double done, double total);

}  // namespace elemsolver
