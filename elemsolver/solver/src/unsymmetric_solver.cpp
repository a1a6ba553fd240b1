// Blocked LU of a matrix whose profile is symmetric in shape but not in
// value: U by columns, L (unit diagonal) by rows, pivots D = diag(U).

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <winport/text_file.h>

#include "block_io.h"
#include "calcframe/globals.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_messages.h"
#include "profile_index.h"
#include "skyline_kernels.h"

using namespace elemsolver;

namespace {

constexpr const char* kPivotFile = "DIAG_STF.FB";

using File = winport::FilePtr;

// A failed file step: the framework's error code is set and the routine
// gives 0.
int FileFailure() {
    // The code outlasts this call: tri_not_symmetri and back_not_symmetri return 0 at once while
    // it is set, so a failed factorization also stops the substitution.
    JS_ERROR_CODE = 1;
    return 0;
}

// Block k of the upper (part 0) or lower (part 1) store.
bool ReadPart(CFemFun& fun, std::FILE* file, int part, double* buf, SkylineAddress S, int k) {
    // Both parts share one numbering of blocks, upper on odd and lower on even numbers: block 3 is
    // 5 for the upper part and 6 for the lower.
    return ReadBlock(fun, file, 2 * k - 1 + part, buf, S, k);
}
bool WritePart(CFemFun& fun, std::FILE* file, int part, const double* buf, SkylineAddress S, int k) {
    return WriteBlock(fun, file, 2 * k - 1 + part, buf, S, k);
}

}  // namespace

// Adds to block k only the element entries that belong there, so an element reaching into several
// blocks has to be offered to each of them. An entry belongs to the block of its larger equation
// number. Ke is stored by rows, a to a row.
int CFemFun::sum_not_symmetri(int k, const double* Ke, int a, const int* eqs, double* upper, double* lower,
                              const int* b, const SkylineAddress* m, const int* t) {
    const SkylineAddress base = m[b[k - 1]];
    auto inBlock = [&](int e) { return b[k - 1] < e && e <= b[k]; };
    for (int p = 0; p < a; ++p)
        for (int q = 0; q < a; ++q) {
            const int r = eqs[p], j = eqs[q];
            // Numbers of zero or less stand for no equation, and their rows and columns are left
            // out.
            if (r <= 0 || j <= 0) continue;
            // A diagonal entry passes both tests and goes into both parts. Row 3, column 7 lands
            // in upper, and row 7, column 3 in lower at the same address, since row r of the lower
            // part is laid out like column r of the upper.
            if (j >= r && inBlock(j) && r >= t[j]) upper[At(m, r, j, base)] += Ke[p * a + q];
            if (r >= j && inBlock(r) && j >= t[r]) lower[At(m, j, r, base)] += Ke[p * a + q];
        }
    return 1;
}

// For each block k, the upper part is first reduced by the lower parts of earlier blocks, then the
// lower part by their upper parts, and last both are factored together within the block. Three
// buffers of S doubles suffice: the two parts of block k and one part of an earlier block. The
// pivots end up in D and in a file of their own for back_not_symmetri.
int CFemFun::tri_not_symmetri(std::FILE* upperFile, std::FILE* lowerFile, int B, int n, SkylineAddress S, const int* b,
                              const SkylineAddress* m, double* D) {
    if (JS_ERROR_CODE) return 0;
    std::vector<int> t, T, F;
    std::vector<double> upperBuf, lowerBuf, otherBuf;
    try {
        upperBuf.resize(static_cast<std::size_t>(S));
        lowerBuf.resize(static_cast<std::size_t>(S));
        otherBuf.resize(static_cast<std::size_t>(S));
    } catch (const std::bad_alloc&) {
        tell_js_msg(301, "Out of memery in tri_not_symmetri");
        return FileFailure();
    }
    if (!get_blk_free_assist_info(B, n, b, m, t, T, F)) {
        tell_js_msg(301, "Out of memery in tri_not_symmetri");
        return FileFailure();
    }
    double* Ub = upperBuf.data();
    double* Lb = lowerBuf.data();
    double* other = otherBuf.data();
    bool reported = false;
    for (int k = 1; k <= B; ++k) {
        tell_js_msg(0, "正在分解第: %d/%d 块", k, B);
        const int first = b[k - 1] + 1, last = b[k];
        const SkylineAddress base = m[b[k - 1]];
        const int span = k - F[k];
        auto earlierProgress = [&](int p, int row, int pFirst, int pLast, double half) {
            const double within = pLast > pFirst ? double(row - pFirst) / (pLast - pFirst) : 0.0;
            // Each of the two passes over the earlier blocks fills half of the range. With F[k] =
            // 1 and k = 3, span is 2: the upper pass runs from 0 to 1 and the lower from 1 to 2.
            ReportProgress(half + 0.5 * (p - F[k] + within), span);
        };
        auto U = [&](const double* buf, SkylineAddress bs, int r, int j) { return buf[At(m, r, j, bs)]; };
        // The arguments change places: L(i, c) sits where U(c, i) would.
        auto Lo = [&](const double* buf, SkylineAddress bs, int i, int c) { return buf[At(m, c, i, bs)]; };

        // Rows of earlier blocks in the upper part of block k.
        if (!ReadPart(*this, upperFile, 0, Ub, S, k)) return FileFailure();
        for (int p = F[k]; p < k; ++p) {
            if (!ReadPart(*this, lowerFile, 1, other, S, p)) return FileFailure();
            const int pFirst = b[p - 1] + 1, pLast = b[p];
            const SkylineAddress pBase = m[b[p - 1]];
            // Rows must rise, because the sum for row r takes U(g, j) of the rows above it in
            // their final form. No division follows, as L has a unit diagonal.
            for (int r = pFirst; r <= pLast; ++r) {
                earlierProgress(p, r, pFirst, pLast, 0.0);
                for (int j = first; j <= last; ++j) {
                    if (t[j] > r) continue;
                    double sum = 0.0;
                    // Starting at the later of the two tops keeps both factors inside the profile.
                    for (int g = std::max(t[r], t[j]); g < r; ++g)
                        sum += Lo(other, pBase, r, g) * U(Ub, base, g, j);
                    Ub[At(m, r, j, base)] -= sum;
                }
            }
        }
        if (!WritePart(*this, upperFile, 0, Ub, S, k)) return FileFailure();

        // Columns of earlier blocks in the lower part of block k.
        if (!ReadPart(*this, lowerFile, 1, Lb, S, k)) return FileFailure();
        for (int p = F[k]; p < k; ++p) {
            if (!ReadPart(*this, upperFile, 0, other, S, p)) return FileFailure();
            const int pFirst = b[p - 1] + 1, pLast = b[p];
            const SkylineAddress pBase = m[b[p - 1]];
            for (int v = pFirst; v <= pLast; ++v) {
                earlierProgress(p, v, pFirst, pLast, 0.5 * span);
                for (int i = first; i <= last; ++i) {
                    if (t[i] > v) continue;
                    double sum = 0.0;
                    for (int g = std::max(t[i], t[v]); g < v; ++g)
                        sum += Lo(Lb, base, i, g) * U(other, pBase, g, v);
                    // Column v belongs to an earlier block, so D[v] is already final, floor
                    // included.
                    Lb[At(m, v, i, base)] = (Lb[At(m, v, i, base)] - sum) / D[v];
                }
            }
        }
        if (!WritePart(*this, lowerFile, 1, Lb, S, k)) return FileFailure();
        // These reads bring back the reduced parts, so they depend on the two writes above.
        if (!ReadPart(*this, upperFile, 0, Ub, S, k) || !ReadPart(*this, lowerFile, 1, Lb, S, k))
            return FileFailure();

        // Inside block k.
        for (int h = first; h <= last; ++h) {
            if (last > first) ReportProgress(h - first, last - first);
            for (int j = h; j <= last; ++j) {
                if (t[j] > h) continue;
                double sum = 0.0;
                for (int g = std::max(t[h], t[j]); g < h; ++g)
                    sum += Lo(Lb, base, h, g) * U(Ub, base, g, j);
                Ub[At(m, h, j, base)] -= sum;
            }
            D[h] = Ub[At(m, h, h, base)];
            if (std::fabs(D[h]) < m_fTol) {
                if (!reported) {
                    reported = true;
                    // Called while D[h] still has the value found; after the first such pivot the
                    // others are raised without a report.
                    Out_ErrorU_Msg(h, D);
                }
                // The floor goes into D only and the diagonal of U keeps its value, so solving has
                // to divide by D.
                D[h] = kPivotFloor;
            }
            // Replaces the diagonal entry that assembly put into the lower part as well.
            Lb[At(m, h, h, base)] = 1.0;
            for (int i = h + 1; i <= last; ++i) {
                if (t[i] > h) continue;
                double sum = 0.0;
                for (int g = std::max(t[i], t[h]); g < h; ++g)
                    sum += Lo(Lb, base, i, g) * U(Ub, base, g, h);
                Lb[At(m, h, i, base)] = (Lb[At(m, h, i, base)] - sum) / D[h];
            }
        }
        if (!WritePart(*this, upperFile, 0, Ub, S, k) || !WritePart(*this, lowerFile, 1, Lb, S, k))
            return FileFailure();
    }

    const std::string path = WorkFolder().FilePath(kPivotFile);
    if (path.empty()) return FileFailure();
    const File pivots(std::fopen(path.c_str(), "wb"));
    if (!pivots) {
        tell_js_msg(201, "不能创建文件 %s !", path.c_str());
        return FileFailure();
    }
    // D is indexed from 1, so n pivots take n + 1 doubles with the unused D[0]; back_not_symmetri
    // reads the same count.
    const auto count = static_cast<std::size_t>(n) + 1;
    // The flush is part of the test because a full disk may show only when the buffered data goes
    // out.
    if (std::fwrite(D, sizeof(double), count, pivots.get()) != count ||
        std::fflush(pivots.get()) != 0) {
        tell_js_msg(201, "写文件 %s 时出错 !", path.c_str());
        return FileFailure();
    }
    return 1;
}

// Loads D from the pivot file, overwriting what the caller passed, then solves L y = f block by
// block upward and U x = y downward. The solutions replace the loads in rhs, whose columns lie n
// apart.
int CFemFun::back_not_symmetri(std::FILE* upperFile, std::FILE* lowerFile, int B, int n, SkylineAddress S, const int* b,
                               const SkylineAddress* m, double* D, int nc, double* rhs) {
    if (JS_ERROR_CODE) return 0;
    std::vector<double> blockBuf;
    try {
        blockBuf.resize(static_cast<std::size_t>(S));
    } catch (const std::bad_alloc&) {
        tell_js_msg(301, "Out of memery in Back_not_symmetri");
        return FileFailure();
    }
    double* buf = blockBuf.data();

    const std::string path = WorkFolder().FilePath(kPivotFile);
    if (path.empty()) return FileFailure();
    const File pivots(std::fopen(path.c_str(), "rb"));
    const auto count = static_cast<std::size_t>(n) + 1;
    // A file that cannot be opened and one that is too short are treated alike.
    if (!pivots || std::fread(D, sizeof(double), count, pivots.get()) != count) {
        tell_js_msg(201, "读文件 %s 时出错 !", path.c_str());
        return FileFailure();
    }

    for (int k = 1; k <= B; ++k) {
        tell_js_msg(0, "正在向前回代 -> : %d/%d块", k, B);
        if (!ReadPart(*this, lowerFile, 1, buf, S, k)) return FileFailure();
        const SkylineAddress base = m[b[k - 1]];
        for (int c = 0; c < nc; ++c) {
            double* x = rhs + static_cast<std::ptrdiff_t>(c) * n - 1;
            for (int i = b[k - 1] + 1; i <= b[k]; ++i) {
                double sum = 0.0;
                // Row i of L is read as a stored column; with its unit diagonal, x[i] needs no
                // division.
                for (int g = TopOf(m, i); g < i; ++g) sum += buf[At(m, g, i, base)] * x[g];
                x[i] -= sum;
            }
        }
    }
    for (int k = B; k >= 1; --k) {
        tell_js_msg(0, "正在向后回代 <- : %d/%d块", k, B);
        if (!ReadPart(*this, upperFile, 0, buf, S, k)) return FileFailure();
        const SkylineAddress base = m[b[k - 1]];
        for (int c = 0; c < nc; ++c) {
            double* x = rhs + static_cast<std::ptrdiff_t>(c) * n - 1;
            for (int j = b[k]; j > b[k - 1]; --j) {
                // x[j] has to be final before its share is taken from the rows above, hence the
                // falling order of blocks and columns.
                x[j] /= D[j];
                for (int g = j - 1; g >= TopOf(m, j); --g) x[g] -= buf[At(m, g, j, base)] * x[j];
            }
        }
    }
    return 1;
}
