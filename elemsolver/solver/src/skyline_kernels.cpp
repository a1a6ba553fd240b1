#include "skyline_kernels.h"

#include <algorithm>
#include <cmath>

#include "elemsolver/fem_fun.h"
#include "calcframe/messages.h"
#include "profile_index.h"

namespace elemsolver {
namespace {

// sum over d = lo .. r-1 of K(d, r) K(d, j) / D(d).
double RowDot(const double* colR, int baseR, const double* colJ, int baseJ, const int* m, int r,
              int j, int lo, const double* D) {
    double sum = 0.0;
    for (int d = lo; d < r; ++d) sum += colR[At(m, d, r, baseR)] * colJ[At(m, d, j, baseJ)] / D[d];
    return sum;
}

}  // namespace

void ReduceByRows(const double* rows, int rowsBase, int rFirst, int rLast, double* current,
                  int currentBase, int jFirst, int jLast, const int* m, const int* t,
                  const double* D, int lowest, const std::function<void(int)>& onRow) {
    for (int r = std::max(rFirst, lowest); r <= rLast; ++r) {
        if (onRow) onRow(r);
        for (int j = std::max(jFirst, lowest); j <= jLast; ++j) {
            if (t[j] > r) continue;
            const int lo = std::max({t[r], t[j], lowest});
            current[At(m, r, j, currentBase)] -= RowDot(rows, rowsBase, current, currentBase, m, r, j, lo, D);
        }
    }
}

void FactorRows(CFemFun& fun, double* A, int base, int first, int last, const int* m,
                const int* t, double* D, int lowest, bool* reported,
                const std::function<void(int)>& onRow) {
    for (int i = std::max(first, lowest); i <= last; ++i) {
        if (onRow) onRow(i);
        for (int j = i; j <= last; ++j) {
            if (t[j] > i) continue;
            const int lo = std::max({t[i], t[j], lowest});
            A[At(m, i, j, base)] -= RowDot(A, base, A, base, m, i, j, lo, D);
        }
        D[i] = A[At(m, i, i, base)];
        if (std::fabs(D[i]) < fun.m_fTol) {
            if (reported && !*reported) {
                *reported = true;
                fun.Out_ErrorU_Msg(i, D);
            }
            D[i] = kPivotFloor;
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
