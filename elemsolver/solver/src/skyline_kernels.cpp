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

#include <winport/wide_clones.h>

namespace elemsolver {
namespace {

// Columns are factored in panels of kWidth. A panel is copied into two
// dense row-major buffers, the entries G(d, c) and G(d, c) / D(d), rows
// from the lowest top of the panel's columns on (zero above a column's own
// top). A row r then reduces the whole panel at once: one pass over the
// contiguous stored column of r, each of its entries multiplied into a row
// of the scaled panel; a group of consecutive rows makes that pass
// together, each load of the panel serving all of them. The products of a
// column are summed in order of d, each in its own lane, so the result
// depends neither on the vector width nor on how the rows are grouped.
constexpr int kWidth = 16;
typedef double Pair __attribute__((vector_size(16)));
typedef double Quad __attribute__((vector_size(32)));
typedef double Oct __attribute__((vector_size(64)));
// The sums move between memory and registers through these, a whole vector
// at a time: a copy through the stack would store it in smaller pieces,
// which a vector load then waits for.
typedef double UnalignedQuad __attribute__((vector_size(32), aligned(8), may_alias));
typedef double UnalignedOct __attribute__((vector_size(64), aligned(8), may_alias));
constexpr int kPairs = kWidth / 2, kQuads = kWidth / 4, kOcts = kWidth / 8;
// Rows reduced at once, sharing the loads of the scaled panel.
constexpr int kGroup = 4;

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

// sum[c] += a[d] * rows[d * kWidth + c] for d < count, in order of d.
// Built twice, for AVX2 and for the baseline, chosen when the library
// loads: neither contracts a product and a sum into one rounding, so both
// give the same bits.
QB_WIDE_CLONES void AddPanelProducts(const double* a, const double* rows, int count, double* sum) {
    Quad acc[kQuads];
    for (int q = 0; q < kQuads; ++q) acc[q] = *reinterpret_cast<const UnalignedQuad*>(sum + 4 * q);
    for (int d = 0; d < count; ++d) {
        const Quad x = {a[d], a[d], a[d], a[d]};
        const double* row = rows + static_cast<std::ptrdiff_t>(d) * kWidth;
        for (int q = 0; q < kQuads; ++q) {
            Quad s;
            std::memcpy(&s, row + 4 * q, sizeof s);
            acc[q] += x * s;
        }
    }
    for (int q = 0; q < kQuads; ++q) *reinterpret_cast<UnalignedQuad*>(sum + 4 * q) = acc[q];
}

// The same for two rows over one range: each load of `rows` serves both,
// and the two rows' sums are independent chains whose additions overlap.
// Each sum keeps its order.
QB_WIDE_CLONES void AddPanelProductPairs(const double* a0, const double* a1, const double* rows, int count,
                                           double* sum0, double* sum1) {
    Quad acc0[kQuads], acc1[kQuads];
    for (int q = 0; q < kQuads; ++q) {
        acc0[q] = *reinterpret_cast<const UnalignedQuad*>(sum0 + 4 * q);
        acc1[q] = *reinterpret_cast<const UnalignedQuad*>(sum1 + 4 * q);
    }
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
    for (int q = 0; q < kQuads; ++q) {
        *reinterpret_cast<UnalignedQuad*>(sum0 + 4 * q) = acc0[q];
        *reinterpret_cast<UnalignedQuad*>(sum1 + 4 * q) = acc1[q];
    }
}

// AVX-512 includes fused multiply-add, which the compiler would otherwise
// contract `acc += x * s` into: held off here, so the sums round as in the
// kernels above.
#if defined(__clang__)
#define QB_WIDE_TARGET __attribute__((target("avx512f")))
#define QB_WIDE_NO_CONTRACTION _Pragma("clang fp contract(off)")
#else
#define QB_WIDE_TARGET __attribute__((target("avx512f"), optimize("fp-contract=off")))
#define QB_WIDE_NO_CONTRACTION
#endif

// AddPanelProducts for kGroup rows over one range, on AVX-512 machines: a
// panel row is two registers, and the group's 2 * kGroup sums keep enough
// additions in flight; each sum keeps its order of d.
QB_WIDE_TARGET void AddPanelProductGroupWide(const double* const* a, const double* rows, int count,
                                             double* const* sums) {
    QB_WIDE_NO_CONTRACTION
    Oct acc[kGroup][kOcts];
    for (int i = 0; i < kGroup; ++i)
        for (int o = 0; o < kOcts; ++o) acc[i][o] = *reinterpret_cast<const UnalignedOct*>(sums[i] + 8 * o);
    for (int d = 0; d < count; ++d) {
        Oct x[kGroup];
        for (int i = 0; i < kGroup; ++i) {
            const double v = a[i][d];
            x[i] = Oct{v, v, v, v, v, v, v, v};
        }
        const double* row = rows + static_cast<std::ptrdiff_t>(d) * kWidth;
        for (int o = 0; o < kOcts; ++o) {
            Oct s;
            std::memcpy(&s, row + 8 * o, sizeof s);
            for (int i = 0; i < kGroup; ++i) acc[i][o] += x[i] * s;
        }
    }
    for (int i = 0; i < kGroup; ++i)
        for (int o = 0; o < kOcts; ++o) *reinterpret_cast<UnalignedOct*>(sums[i] + 8 * o) = acc[i][o];
}
#undef QB_WIDE_TARGET
#undef QB_WIDE_NO_CONTRACTION

// AddPanelProducts for n <= kGroup rows over one range, as wide as the
// machine allows; the same bits whichever way.
void AddPanelProductRows(int n, const double* const* a, const double* rows, int count, double* const* sums) {
    static const bool wide = __builtin_cpu_supports("avx512f");
    if (n == kGroup && wide) {
        AddPanelProductGroupWide(a, rows, count, sums);
        return;
    }
    int i = 0;
    for (; i + 1 < n; i += 2) AddPanelProductPairs(a[i], a[i + 1], rows, count, sums[i], sums[i + 1]);
    if (i < n) AddPanelProducts(a[i], rows, count, sums[i]);
}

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
        ForEachStretch(top_, bottom_, [&](int c, int first, int last) {
            const double* column = A + At(m, tops_[c], j0 + c, base);
            for (int r = first; r <= last; ++r) Entry(r)[c] = column[r - tops_[c]];
        });
    }

    // Rows from .. to of the panel back into the store.
    void Store(double* A, SkylineAddress base, const SkylineAddress* m, int from, int to) const {
        ForEachStretch(from, to, [&](int c, int first, int last) {
            double* column = A + At(m, tops_[c], j0_ + c, base);
            for (int r = first; r <= last; ++r) column[r - tops_[c]] = Entry(r)[c];
        });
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

    // Rows r .. r + n - 1 (n <= kGroup, from the panel's top to just above
    // its first column) reduce every column: G(r, c) -= products, and its
    // scaled copy. a[i] holds the stored column of row r + i from row
    // from[i] on.
    void ReduceRows(int r, int n, const double* const* a, const int* from, const double* D) {
        double products[kGroup][kWidth];
        AddSharedProducts(r, n, a, from, products);
        for (int i = 0; i < n; ++i) {
            AddTailProducts(r, i, a[i], from[i], products[i]);
            FinishRow(r + i, products[i], D[r + i]);
        }
    }

    // Rows j0 + k .. j0 + k + n - 1 inside the panel reduce the diagonal of
    // their columns and the columns after: BeginInsideRows sums their terms
    // on the rows above the group, EndInsideRow the rest of row j0 + k + i
    // once the rows before it are final, and returns its column's reduced
    // diagonal; FinishInsideRow then reduces the columns after it with the
    // same products, once the pivot is known. A row's terms come from its
    // column in the store A, which holds the panel's rows above it.
    void BeginInsideRows(int k, int n, const double* A, SkylineAddress base, const SkylineAddress* m,
                         double (*products)[kWidth]) const {
        const double* a[kGroup];
        int from[kGroup];
        for (int i = 0; i < n; ++i) {
            from[i] = tops_[k + i];
            a[i] = A + At(m, from[i], j0_ + k + i, base);
        }
        AddSharedProducts(j0_ + k, n, a, from, products);
    }

    double EndInsideRow(int k, int i, const double* A, SkylineAddress base, const SkylineAddress* m,
                        double* products) {
        const int r = j0_ + k, from = tops_[k + i];
        AddTailProducts(r, i, A + At(m, from, r + i, base), from, products);
        double* g = Entry(r + i);
        g[k + i] -= products[k + i];
        return g[k + i];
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
    // f(c, first, last) for the stored rows first .. last of each column c
    // within rows from .. to, a few rows of the panel at a time: the copy
    // between the columns and the panel's rows then finds those rows in the
    // first-level cache for every column.
    template <class F>
    void ForEachStretch(int from, int to, F f) const {
        constexpr int kRows = 64;
        from = std::max(from, top_);
        to = std::min(to, bottom_);
        for (int r0 = from; r0 <= to; r0 += kRows) {
            const int r1 = std::min(to, r0 + kRows - 1);
            for (int c = 0; c < width_; ++c) {
                const int first = std::max(r0, tops_[c]), last = std::min(r1, j0_ + c);
                if (first <= last) f(c, first, last);
            }
        }
    }

    // Of a group of rows r .. r + n - 1 (n <= kGroup), row r + i summing
    // a[i][d - from[i]] * scaled(d, c) over d from from[i] to r + i - 1:
    // products[i] = the terms on the rows above the group, the range all the
    // rows share summed at once. AddTailProducts adds the terms on the rows
    // of the group before r + i, once those are final, so each sum keeps its
    // order of d.
    void AddSharedProducts(int r, int n, const double* const* a, const int* from, double (*products)[kWidth]) const {
        double* sums[kGroup];
        int first = from[0];
        for (int i = 0; i < n; ++i) {
            sums[i] = products[i];
            std::fill_n(sums[i], kWidth, 0.0);
            first = std::max(first, from[i]);
        }
        for (int i = 0; i < n; ++i) {
            const int alone = std::min(first, r) - from[i];
            if (alone > 0) AddPanelProducts(a[i], Scaled(from[i]), alone, sums[i]);
        }
        if (first < r) {
            const double* shared[kGroup];
            for (int i = 0; i < n; ++i) shared[i] = a[i] + (first - from[i]);
            AddPanelProductRows(n, shared, Scaled(first), r - first, sums);
        }
    }

    void AddTailProducts(int r, int i, const double* a, int from, double* products) const {
        const int tail = std::max(from, r);
        if (tail < r + i) AddPanelProducts(a + (tail - from), Scaled(tail), r + i - tail, products);
    }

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
// Meanwhile the stretch [ahead, aheadEnd) of the store, which the next
// panel loads, is fetched into the cache a little at each group of rows:
// the loading would otherwise wait for memory.
void ReducePanel(Panel& panel, const double* rows, SkylineAddress rowsBase, int rFrom, int rTo, const SkylineAddress* m,
                 const int* t, const double* D, const double* ahead, const double* aheadEnd) {
    constexpr std::ptrdiff_t kLine = 64 / sizeof(double);
    const std::ptrdiff_t groups = (rTo - rFrom + kGroup) / kGroup;
    const std::ptrdiff_t perGroup = groups > 0 ? ((aheadEnd - ahead) / kLine + groups) / groups : 0;
    const double* a[kGroup];
    int from[kGroup];
    for (int r = rFrom; r <= rTo; r += kGroup) {
        for (std::ptrdiff_t l = 0; l < perGroup && ahead < aheadEnd; ++l, ahead += kLine) __builtin_prefetch(ahead);
        const int n = std::min(kGroup, rTo - r + 1);
        for (int i = 0; i < n; ++i) {
            from[i] = std::max(t[r + i], panel.Top());
            a[i] = rows + At(m, from[i], r + i, rowsBase);
        }
        panel.ReduceRows(r, n, a, from, D);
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
        ReducePanel(panel, rows, rowsBase, rFrom, rLast, m, t, D, nullptr, nullptr);
        panel.Store(current, currentBase, m, panel.Top(), rLast);
    }
}

void FactorRows(CFemFun& fun, double* A, SkylineAddress base, int first, int last, const SkylineAddress* m,
                const int* t, double* D, int lowest, bool* reported, const std::function<void(int)>& onColumn) {
    Panel panel;
    double products[kGroup][kWidth];
    for (int j0 = std::max(first, lowest); j0 <= last; j0 += kWidth) {
        const int width = std::min(kWidth, last - j0 + 1);
        panel.Load(A, base, m, t, lowest, j0, width, last);
        const int rFrom = std::max(first, panel.Top());
        panel.Scale(rFrom, D);
        const int next = std::min(j0 + kWidth, last + 1), nextLast = std::min(j0 + 2 * kWidth, last + 1) - 1;
        ReducePanel(panel, A, base, rFrom, j0 - 1, m, t, D, A + (m[next - 1] - base), A + (m[nextLast] - base));
        panel.Store(A, base, m, panel.Top(), j0 - 1);
        for (int k = 0; k < width; k += kGroup) {
            const int n = std::min(kGroup, width - k);
            panel.BeginInsideRows(k, n, A, base, m, products);
            for (int i = 0; i < n; ++i) {
                const int j = j0 + k + i;
                if (onColumn) onColumn(j);
                D[j] = panel.EndInsideRow(k, i, A, base, m, products[i]);
                if (std::fabs(D[j]) < fun.m_fTol) {
                    if (reported && !*reported) {
                        *reported = true;
                        fun.Out_ErrorU_Msg(j, D);
                    }
                    D[j] = kPivotFloor;
                }
                panel.FinishInsideRow(k + i, products[i], D[j]);
                panel.Store(A, base, m, j, j);
            }
        }
    }
}

void ForwardRows(const double* A, SkylineAddress base, int first, int last, const SkylineAddress* m, const int* t,
                 const double* D, int nc, int ld, double* rhs, int lowest, const std::function<void(int)>& onRow) {
    const int from = std::max(first, lowest);
    // Row by row for every right-hand side at once: each case keeps its own
    // order of operations, and a row's multipliers A(d, i) / D(d) are
    // formed once for all of them.
    std::vector<double> multipliers;
    if (nc > 1) {
        int tallest = 0;
        for (int i = from; i <= last; ++i) tallest = std::max(tallest, i - std::max(t[i], lowest));
        multipliers.resize(static_cast<std::size_t>(std::max(tallest, 0)));
    }
    for (int i = from; i <= last; ++i) {
        if (onRow) onRow(i);
        const int top = std::max(t[i], lowest);
        if (nc == 1) {
            double* x = rhs - 1;  // 1-based
            double sum = 0.0;
            for (int d = top; d < i; ++d) sum += A[At(m, d, i, base)] / D[d] * x[d];
            x[i] -= sum;
            continue;
        }
        double* l = multipliers.data() - top;
        for (int d = top; d < i; ++d) l[d] = A[At(m, d, i, base)] / D[d];
        for (int c = 0; c < nc; ++c) {
            double* x = rhs + static_cast<std::ptrdiff_t>(c) * ld - 1;
            double sum = 0.0;
            for (int d = top; d < i; ++d) sum += l[d] * x[d];
            x[i] -= sum;
        }
    }
}

void BackwardRows(const double* A, SkylineAddress base, int first, int last, const SkylineAddress* m, const int* t,
                  const double* D, int nc, int ld, double* rhs, int lowest, const std::function<void(int)>& onRow) {
    // Row by row for every right-hand side at once, each in its own order.
    for (int j = last; j >= std::max(first, lowest); --j) {
        if (onRow) onRow(j);
        const int top = std::max(t[j], lowest);
        for (int c = 0; c < nc; ++c) {
            double* x = rhs + static_cast<std::ptrdiff_t>(c) * ld - 1;
            x[j] /= D[j];
            for (int d = j - 1; d >= top; --d) x[d] -= A[At(m, d, j, base)] * x[j];
        }
    }
}

void ReportProgress(double done, double total) {
    if (total > 0) Show_JsProgress(static_cast<int>(done * 100.0 / total));
}

}  // namespace elemsolver
