#include "skyline_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "elemsolver/fem_fun.h"
#include "calcframe/messages.h"
#include "profile_index.h"

namespace elemsolver {
namespace {

// Four partial sums: the products pipeline and vectorise without the
// compiler having to reassociate the sum.
double Dot(const double* a, const double* b, int count) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < count; ++k) s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

// One column j of the current block, held from row lo on in `column`
// (column[d - lo] = K(d, j)). Rows rFrom .. rTo, whose columns are whole in
// `rows`, reduce it: K(r, j) -= sum over d of K(d, r) K(d, j) / D(d), d from
// max(t(r), lo) to r - 1. `scaled` keeps K(d, j) / D(d) at d - lo, so the
// inner products are contiguous and free of divisions; on entry it must
// hold the rows lo .. rFrom - 1, on return it holds them up to rTo.
void ReduceColumn(const double* rows, int rowsBase, int rFrom, int rTo, double* column, int lo, const int* m,
                  const int* t, const double* D, double* scaled) {
    for (int r = rFrom; r <= rTo; ++r) {
        const int start = std::max(t[r], lo);
        const double g = column[r - lo] - Dot(rows + At(m, start, r, rowsBase), scaled + (start - lo), r - start);
        column[r - lo] = g;
        scaled[r - lo] = g / D[r];
    }
}

void ScaleByPivots(const double* column, int lo, int from, int to, const double* D, double* scaled) {
    for (int d = from; d < to; ++d) scaled[d - lo] = column[d - lo] / D[d];
}

// The longest stretch from max(t(j), lowest) to j over the columns.
std::vector<double> ScratchFor(int jFirst, int jLast, const int* t, int lowest) {
    int height = 1;
    for (int j = std::max(jFirst, lowest); j <= jLast; ++j) height = std::max(height, j - std::max(t[j], lowest) + 1);
    return std::vector<double>(static_cast<std::size_t>(height));
}

}  // namespace

void ReduceByRows(const double* rows, int rowsBase, int rFirst, int rLast, double* current,
                  int currentBase, int jFirst, int jLast, const int* m, const int* t,
                  const double* D, int lowest, const std::function<void(int)>& onColumn) {
    std::vector<double> scaled = ScratchFor(jFirst, jLast, t, lowest);
    for (int j = std::max(jFirst, lowest); j <= jLast; ++j) {
        if (onColumn) onColumn(j);
        const int lo = std::max(t[j], lowest);
        const int rFrom = std::max(rFirst, lo);
        const int rTo = std::min(rLast, j - 1);
        if (rFrom > rTo) continue;
        double* column = current + At(m, lo, j, currentBase);
        ScaleByPivots(column, lo, lo, rFrom, D, scaled.data());
        ReduceColumn(rows, rowsBase, rFrom, rTo, column, lo, m, t, D, scaled.data());
    }
}

void FactorRows(CFemFun& fun, double* A, int base, int first, int last, const int* m,
                const int* t, double* D, int lowest, bool* reported,
                const std::function<void(int)>& onColumn) {
    std::vector<double> scaled = ScratchFor(first, last, t, lowest);
    for (int j = std::max(first, lowest); j <= last; ++j) {
        if (onColumn) onColumn(j);
        const int lo = std::max(t[j], lowest);
        const int rFrom = std::max(first, lo);
        double* column = A + At(m, lo, j, base);
        ScaleByPivots(column, lo, lo, rFrom, D, scaled.data());
        ReduceColumn(A, base, rFrom, j - 1, column, lo, m, t, D, scaled.data());
        double& diagonal = column[j - lo];
        diagonal -= Dot(column, scaled.data(), j - lo);
        D[j] = diagonal;
        if (std::fabs(D[j]) < fun.m_fTol) {
            if (reported && !*reported) {
                *reported = true;
                fun.Out_ErrorU_Msg(j, D);
            }
            D[j] = kPivotFloor;
        }
    }
}

void ForwardRows(const double* A, int base, int first, int last, const int* m, const int* t,
                 const double* D, int nc, int ld, double* rhs, int lowest,
                 const std::function<void(int)>& onRow) {
    for (int c = 0; c < nc; ++c) {
        double* x = rhs + static_cast<std::ptrdiff_t>(c) * ld - 1;  // 1-based
        for (int i = std::max(first, lowest); i <= last; ++i) {
            if (onRow) onRow(i);
            double sum = 0.0;
            for (int d = std::max(t[i], lowest); d < i; ++d) sum += A[At(m, d, i, base)] / D[d] * x[d];
            x[i] -= sum;
        }
    }
}

void BackwardRows(const double* A, int base, int first, int last, const int* m, const int* t,
                  const double* D, int nc, int ld, double* rhs, int lowest,
                  const std::function<void(int)>& onRow) {
    for (int c = 0; c < nc; ++c) {
        double* x = rhs + static_cast<std::ptrdiff_t>(c) * ld - 1;
        for (int j = last; j >= std::max(first, lowest); --j) {
            if (onRow) onRow(j);
            x[j] /= D[j];
            for (int d = j - 1; d >= std::max(t[j], lowest); --d) x[d] -= A[At(m, d, j, base)] * x[j];
        }
    }
}

void ReportProgress(double done, double total) {
    if (total > 0) Show_JsProgress(static_cast<int>(done * 100.0 / total));
}

}  // namespace elemsolver
