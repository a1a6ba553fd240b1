#include "skyline_kernels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "elemsolver/fem_fun.h"
#include "calcframe/messages.h"
#include "profile_index.h"

namespace elemsolver {
namespace {

// Columns are factored in panels of kWidth. A panel is copied into two
// dense row-major buffers, the entries G(d, c) and G(d, c) / D(d), rows
// from the lowest top of the panel's columns on (zero above a column's own
// top). A row r then reduces the whole panel at once: one pass over the
// contiguous stored column of r, each of its entries multiplied into a row
// of the scaled panel. The products of a column are summed in order of d,
// each in its own lane, so the result does not depend on the vector width.
constexpr int kWidth = 16;
typedef double Pair __attribute__((vector_size(16)));
typedef double Quad __attribute__((vector_size(32)));
constexpr int kPairs = kWidth / 2, kQuads = kWidth / 4;

// The panel's rows start on cache lines, whatever the heap hands out: a
// vector load across two lines costs both, and which loads did depended on
// where the buffers happened to lie (a sixth of the factorization's time).
template <class T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};
    CacheLineAllocator() = default;
    template <class U>
    CacheLineAllocator(const CacheLineAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, kAlignment); }
    template <class U>
    bool operator==(const CacheLineAllocator<U>&) const noexcept {
        return true;
    }
};

inline Pair LoadPair(const double* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void StorePair(double* p, Pair v) { std::memcpy(p, &v, sizeof v); }

// The clones below are chosen by a resolver that runs while the library is
// being relocated. The fuzz build instruments every function for coverage,
// that resolver too, and its hooks cannot be called yet: there the
// baseline alone is built.
#define QB_PANEL_TARGETS __attribute__((target_clones("avx2", "default")))
#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#undef QB_PANEL_TARGETS
#define QB_PANEL_TARGETS
#endif
#endif

// sum[c] += a[d] * rows[d * kWidth + c] for d < count, in order of d.
// Built twice, for AVX2 and for the baseline, chosen when the library
// loads: neither contracts a product and a sum into one rounding, so both
// give the same bits.
QB_PANEL_TARGETS void AddPanelProducts(const double* a, const double* rows, int count, double* sum) {
    Quad acc[kQuads];
    std::memcpy(acc, sum, sizeof acc);
    for (int d = 0; d < count; ++d) {
        const Quad x = {a[d], a[d], a[d], a[d]};
        const double* row = rows + static_cast<std::ptrdiff_t>(d) * kWidth;
        for (int q = 0; q < kQuads; ++q) {
            Quad s;
            std::memcpy(&s, row + 4 * q, sizeof s);
            acc[q] += x * s;
        }
    }
    std::memcpy(sum, acc, sizeof acc);
}

// The same for two rows over one range: each load of `rows` serves both,
// and the two rows' sums are independent chains, so the additions overlap
// instead of waiting on each other's latency. Each sum keeps its order.
QB_PANEL_TARGETS void AddPanelProductPairs(const double* a0, const double* a1, const double* rows, int count,
                                           double* sum0, double* sum1) {
    Quad acc0[kQuads], acc1[kQuads];
    std::memcpy(acc0, sum0, sizeof acc0);
    std::memcpy(acc1, sum1, sizeof acc1);
    for (int d = 0; d < count; ++d) {
        const Quad x0 = {a0[d], a0[d], a0[d], a0[d]};
        const Quad x1 = {a1[d], a1[d], a1[d], a1[d]};
        const double* row = rows + static_cast<std::ptrdiff_t>(d) * kWidth;
        for (int q = 0; q < kQuads; ++q) {
            Quad s;
            std::memcpy(&s, row + 4 * q, sizeof s);
            acc0[q] += x0 * s;
            acc1[q] += x1 * s;
        }
    }
    std::memcpy(sum0, acc0, sizeof acc0);
    std::memcpy(sum1, acc1, sizeof acc1);
}
#undef QB_PANEL_TARGETS

class Panel {
public:
    // Columns j0 .. j0 + width - 1 of the store (address base `base`),
    // each from max(t(j), lowest) down to row `bottom` (or its diagonal if
    // that comes first).
    void Load(const double* A, SkylineAddress base, const SkylineAddress* m, const int* t, int lowest, int j0,
              int width, int bottom) {
        j0_ = j0;
        width_ = width;
        top_ = INT_MAX;
        lowestTop_ = 0;
        for (int c = 0; c < kWidth; ++c) {
            tops_[c] = c < width ? std::max(t[j0 + c], lowest) : INT_MAX;
            top_ = std::min(top_, tops_[c]);
            lowestTop_ = std::max(lowestTop_, tops_[c]);
        }
        bottom_ = std::min(bottom, j0 + width - 1);
        const std::size_t size = static_cast<std::size_t>(std::max(0, bottom_ - top_ + 1)) * kWidth;
        entries_.assign(size, 0.0);
        scaled_.assign(size, 0.0);
        for (int c = 0; c < width; ++c) {
            const int j = j0 + c, last = std::min(bottom_, j);
            const double* column = A + At(m, tops_[c], j, base);
            for (int r = tops_[c]; r <= last; ++r) Entry(r)[c] = column[r - tops_[c]];
        }
    }

    void Store(double* A, SkylineAddress base, const SkylineAddress* m) const {
        for (int c = 0; c < width_; ++c) {
            const int j = j0_ + c, last = std::min(bottom_, j);
            double* column = A + At(m, tops_[c], j, base);
            for (int r = tops_[c]; r <= last; ++r) column[r - tops_[c]] = Entry(r)[c];
        }
    }

    int Top() const { return top_; }

    // Rows top .. to - 1 are final: their scaled copies.
    void Scale(int to, const double* D) {
        for (int r = top_; r < to; ++r) {
            const double* g = Entry(r);
            double* s = Scaled(r);
            for (int c = 0; c < kWidth; ++c) s[c] = g[c] / D[r];
            ClearAboveTops(r);
        }
    }

    // products[c] = sum over d in [from, to) of a[d - from] * scaled(d, c).
    void Products(const double* a, int from, int to, double* products) const {
        std::fill_n(products, kWidth, 0.0);
        AddPanelProducts(a, Scaled(from), to - from, products);
    }

    // Row r (from the panel's top to just above its first column) reduces
    // every column: G(r, c) -= products, and its scaled copy. `a` holds the
    // stored column of r from row `from` on.
    void ReduceRow(int r, const double* a, int from, const double* D) {
        double products[kWidth];
        Products(a, from, r, products);
        FinishRow(r, products, D[r]);
    }

    // Rows r and r + 1 as ReduceRow, their shared range of d summed at
    // once. Row r + 1 needs row r's scaled entries: its term d = r is added
    // once row r is final, after all its others, so each sum keeps the
    // order of ReduceRow and the same bits.
    void ReduceRowPair(int r, const double* a0, int from0, const double* a1, int from1, const double* D) {
        double products0[kWidth] = {}, products1[kWidth] = {};
        const int shared = std::max(from0, from1), alone = std::min(shared, r);
        AddPanelProducts(a0, Scaled(from0), alone - from0, products0);
        AddPanelProducts(a1, Scaled(from1), alone - from1, products1);
        if (shared < r)
            AddPanelProductPairs(a0 + (shared - from0), a1 + (shared - from1), Scaled(shared), r - shared, products0,
                                 products1);
        FinishRow(r, products0, D[r]);
        if (from1 <= r) AddPanelProducts(a1 + (r - from1), Scaled(r), 1, products1);
        FinishRow(r + 1, products1, D[r + 1]);
    }

    // Row r = j0 + k inside the panel reduces column k's diagonal, which is
    // returned; FinishInsideRow then reduces the columns after k with the
    // same products, once the pivot is known.
    double ReduceInsideRow(int k, std::vector<double>& column, double* products) {
        const int r = j0_ + k, from = tops_[k];
        column.resize(static_cast<std::size_t>(r - from));
        for (int d = from; d < r; ++d) column[static_cast<std::size_t>(d - from)] = Entry(d)[k];
        Products(column.data(), from, r, products);
        double* g = Entry(r);
        g[k] -= products[k];
        return g[k];
    }

    void FinishInsideRow(int k, const double* products, double pivot) {
        const int r = j0_ + k;
        double* g = Entry(r);
        double* s = Scaled(r);
        for (int c = k + 1; c < width_; ++c) {
            g[c] -= products[c];
            s[c] = g[c] / pivot;
        }
        ClearAboveTops(r);
    }

private:
    // G(r, c) -= products[c] for every column, and the scaled copy.
    void FinishRow(int r, const double* products, double pivotValue) {
        double* g = Entry(r);
        double* s = Scaled(r);
        const Pair pivot = {pivotValue, pivotValue};
        for (int p = 0; p < kPairs; ++p) {
            const Pair reduced = LoadPair(g + 2 * p) - LoadPair(products + 2 * p);
            StorePair(g + 2 * p, reduced);
            StorePair(s + 2 * p, reduced / pivot);
        }
        ClearAboveTops(r);
    }

    // Entries above a column's top stay zero whatever the pivot (a zero
    // pivot would make them NaN).
    void ClearAboveTops(int r) {
        if (r >= lowestTop_) return;
        for (int c = 0; c < kWidth; ++c)
            if (r < tops_[c]) Entry(r)[c] = Scaled(r)[c] = 0.0;
    }

    double* Entry(int r) { return entries_.data() + static_cast<std::size_t>(r - top_) * kWidth; }
    const double* Entry(int r) const { return entries_.data() + static_cast<std::size_t>(r - top_) * kWidth; }
    double* Scaled(int r) { return scaled_.data() + static_cast<std::size_t>(r - top_) * kWidth; }
    const double* Scaled(int r) const { return scaled_.data() + static_cast<std::size_t>(r - top_) * kWidth; }

    int j0_ = 0, width_ = 0, top_ = 0, bottom_ = 0;
    int lowestTop_ = 0;  // rows from it on are inside every column
    int tops_[kWidth] = {};
    std::vector<double, CacheLineAllocator<double>> entries_, scaled_;
};

// Rows rFrom .. rTo, whose whole columns are in `rows`, reduce the panel.
void ReducePanel(Panel& panel, const double* rows, SkylineAddress rowsBase, int rFrom, int rTo, const SkylineAddress* m,
                 const int* t, const double* D) {
    int r = rFrom;
    for (; r < rTo; r += 2) {
        const int from0 = std::max(t[r], panel.Top()), from1 = std::max(t[r + 1], panel.Top());
        panel.ReduceRowPair(r, rows + At(m, from0, r, rowsBase), from0, rows + At(m, from1, r + 1, rowsBase), from1,
                            D);
    }
    if (r == rTo) {
        const int from = std::max(t[r], panel.Top());
        panel.ReduceRow(r, rows + At(m, from, r, rowsBase), from, D);
    }
}

}  // namespace

void ReduceByRows(const double* rows, SkylineAddress rowsBase, int rFirst, int rLast, double* current,
                  SkylineAddress currentBase, int jFirst, int jLast, const SkylineAddress* m, const int* t,
                  const double* D, int lowest, const std::function<void(int)>& onColumn) {
    Panel panel;
    for (int j0 = std::max(jFirst, lowest); j0 <= jLast; j0 += kWidth) {
        const int width = std::min(kWidth, jLast - j0 + 1);
        if (onColumn)
            for (int c = 0; c < width; ++c) onColumn(j0 + c);
        panel.Load(current, currentBase, m, t, lowest, j0, width, rLast);
        const int rFrom = std::max(rFirst, panel.Top());
        if (rFrom > rLast) continue;
        panel.Scale(rFrom, D);
        ReducePanel(panel, rows, rowsBase, rFrom, rLast, m, t, D);
        panel.Store(current, currentBase, m);
    }
}

void FactorRows(CFemFun& fun, double* A, SkylineAddress base, int first, int last, const SkylineAddress* m,
                const int* t, double* D, int lowest, bool* reported, const std::function<void(int)>& onColumn) {
    Panel panel;
    std::vector<double> column;
    double products[kWidth];
    for (int j0 = std::max(first, lowest); j0 <= last; j0 += kWidth) {
        const int width = std::min(kWidth, last - j0 + 1);
        panel.Load(A, base, m, t, lowest, j0, width, last);
        const int rFrom = std::max(first, panel.Top());
        panel.Scale(rFrom, D);
        ReducePanel(panel, A, base, rFrom, j0 - 1, m, t, D);
        for (int k = 0; k < width; ++k) {
            const int j = j0 + k;
            if (onColumn) onColumn(j);
            D[j] = panel.ReduceInsideRow(k, column, products);
            if (std::fabs(D[j]) < fun.m_fTol) {
                if (reported && !*reported) {
                    *reported = true;
                    fun.Out_ErrorU_Msg(j, D);
                }
                D[j] = kPivotFloor;
            }
            panel.FinishInsideRow(k, products, D[j]);
        }
        panel.Store(A, base, m);
    }
}

void ForwardRows(const double* A, SkylineAddress base, int first, int last, const SkylineAddress* m, const int* t,
                 const double* D, int nc, int ld, double* rhs, int lowest, const std::function<void(int)>& onRow) {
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

void BackwardRows(const double* A, SkylineAddress base, int first, int last, const SkylineAddress* m, const int* t,
                  const double* D, int nc, int ld, double* rhs, int lowest, const std::function<void(int)>& onRow) {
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
