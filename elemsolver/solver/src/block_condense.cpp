// Static condensation of a blocked model onto its first nb equations (the
// boundary freedoms of a substructure): the internal matrix Kii, the
// coupling columns Kib in groups that fit a block, the condensed matrix
// Kbb - Kib^T Kii^-1 Kib with its load, elimination from the bottom in a
// widened profile, and the recovery of the internal displacements.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <winport/text_file.h>

#include "block_io.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_messages.h"
#include "profile_index.h"
#include "skyline_kernels.h"

using namespace elemsolver;

namespace {

// Read from the work folder as G blocks of S doubles, block g holding the Kib columns of group g,
// each ni long. The condensation below removes it once the matrix and the load are done.
constexpr const char* kCouplingFile = "yq_stiffKbi.dat";

using File = winport::FilePtr;

}  // namespace

// Copies the internal part of the blocked model to out as a profile of its own, renumbered so that
// model equation nb + i becomes i. The new tops, ends and block limits go back through bi and mi.
// A model with no internal equation gives 0. On return data still holds the last block written,
// which the recovery uses when Bi is 1.
int CFemFun::get_sub_struc_kii(std::FILE* model, std::FILE* out, int B, int n, SkylineAddress S, const int* b,
                               const SkylineAddress* m, const int* t, double* buf, double* data, int nb, int& Bi,
                               std::vector<int>& bi, std::vector<SkylineAddress>& mi) {
    const int ni = n - nb;
    if (ni < 1 || nb < 0) return 0;
    std::vector<int> ti(static_cast<std::size_t>(ni) + 1, 0);
    mi.assign(static_cast<std::size_t>(ni) + 1, 0);
    for (int i = 1; i <= ni; ++i) {
        // Rows above nb + 1 belong to the coupling and are cut off the column. With nb = 3, model
        // column 5 with top 2 becomes column 2 with top max(2 - 3, 1) = 1, so it keeps two
        // entries.
        ti[i] = std::max(t[i + nb] - nb, 1);
        mi[i] = mi[i - 1] + i - ti[i] + 1;
    }
    if (!divide_block(ni, S, mi.data(), Bi, bi)) return 0;
    // The reader keeps a model block in buf between calls, so buf and data must be separate
    // arrays.
    ProfileReader reader(model, B, S, b, m, buf);
    for (int k = 1; k <= Bi; ++k) {
        std::fill(data, data + S, 0.0);
        const SkylineAddress base = mi[bi[k - 1]];
        for (int i = bi[k - 1] + 1; i <= bi[k]; ++i)
            for (int r = ti[i]; r <= i; ++r)
                if (!reader.Get(r + nb, i + nb, data[At(mi.data(), r, i, base)])) return 0;
        if (!WriteFileBlock(out, data, S, k)) return 0;
    }
    return 1;
}

int CFemFun::FormKiiMatrix(std::FILE* model, std::FILE* out, int B, int n, SkylineAddress S, const int* b,
                           const SkylineAddress* m, const int* t, double* buf, double* data, int nb, int& Bi,
                           std::vector<int>& bi, std::vector<SkylineAddress>& mi) {
    return get_sub_struc_kii(model, out, B, n, S, b, m, t, buf, data, nb, Bi, bi, mi);
}

// Splits the nb coupling columns, ni values each, into runs that fit S doubles; group g is columns
// groups[g-1] + 1 .. groups[g]. With ni = 4, S = 10 and nb = 5, column 3 would need 12 places, so
// a group ends at 2, the next at 4, and groups is {0, 2, 4, 5} with G = 3.
int CFemFun::GetKibInvBlockInfo(std::vector<int>& groups, int& G, SkylineAddress S, int ni, int nb) {
    if (ni > S) return 0;  // one coupling column must fit a block
    groups.assign(1, 0);
    int start = 0;
    for (int j = 1; j <= nb; ++j)
        if (static_cast<long long>(j - start) * ni > S) {
            groups.push_back(j - 1);
            start = j - 1;
        }
    groups.push_back(nb);
    G = static_cast<int>(groups.size()) - 1;
    return 1;
}

// The condensed matrix gets a full upper triangle, because Kib^T Kii^-1 Kib can couple boundary
// freedoms that the model's profile leaves apart. Column j has j entries, so column 3 ends at 3 *
// 4 / 2 = 6.
int CFemFun::FormKbbBlockInfo(int& Bb, std::vector<int>& bb, std::vector<SkylineAddress>& mb, SkylineAddress S,
                              int nb) {
    mb.assign(static_cast<std::size_t>(nb) + 1, 0);
    for (int j = 1; j <= nb; ++j) mb[j] = static_cast<SkylineAddress>(j) * (j + 1) / 2;
    return divide_block(nb, S, mb.data(), Bb, bb);
}

// Gives a block to start from even when e lies in none: e = 0, meaning that no equation is kept,
// yields block 1.
int CFemFun::Get_ini_block(int e, const int* b, int B) {
    const int k = BlockOf(e, b, B);
    return k == 0 ? 1 : k;
}

// Lays out group g of Kib as dense columns of ni values in data, the form of a set of right-hand
// sides for Kii. Entries outside the model's profile stay zero. With nb = 3, ni = 4 and first = 1,
// entry (2, 5) goes to 1 * 4 + 2 - 1 = 5.
int CFemFun::FormAssumedLoad(std::FILE* model, double* buf, double* data, int B, SkylineAddress S, const int* b,
                             const int* groups, const SkylineAddress* m, const int* t, int g, int nb, int n) {
    std::fill(data, data + S, 0.0);
    const int first = groups[g - 1] + 1, last = groups[g], ni = n - nb;
    ProfileReader reader(model, B, S, b, m, buf);
    for (int i = nb + 1; i <= n; ++i) {
        // This column starts below the boundary rows, so it holds no coupling entry.
        if (t[i] > nb) continue;
        for (int j = std::max(first, t[i]); j <= last; ++j)
            if (!reader.Get(j, i, data[static_cast<std::ptrdiff_t>(j - first) * ni + (i - nb) - 1])) return 0;
    }
    return 1;
}

// Writes Kbb - Kib^T X to out in the full triangle of mb, where x holds X = Kii^-1 Kib in the same
// groups as the coupling file. Then it takes X^T times the internal load from the boundary load.
// The four work arrays have separate jobs: buf gathers the output block, buf2 holds a group of X,
// kib a group of Kib and modelBuf the reader's model block.
int CFemFun::stiff_load_condense_muti_block_new(std::FILE* model, std::FILE* x, std::FILE* out, int B, int G, int n,
                                                SkylineAddress S, const int* b, const SkylineAddress* m, const int* t,
                                                const int*, const int*, const int* groups, double* buf, double* buf2,
                                                int, double* rhs, int nb, int Bb, const int* bb,
                                                const SkylineAddress* mb) {
    const int ni = n - nb;
    const std::string couplingPath = WorkFolder().FilePath(kCouplingFile);
    if (couplingPath.empty()) return 0;
    std::vector<double> kib, modelBuf;
    std::vector<int> bound;
    try {
        kib.resize(static_cast<std::size_t>(S));
        modelBuf.resize(static_cast<std::size_t>(S));
        bound.assign(static_cast<std::size_t>(nb) + 1, 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    {
        // The inner scope closes this handle before the file is removed at the end.
        const File coupling(std::fopen(couplingPath.c_str(), "rb"));
        if (!coupling) {
            tell_js_msg(201, "不能打开文件 %s !", couplingPath.c_str());
            return 0;
        }
        // Row q of Kib^T meets the internal equations 1 .. bound[q] only.
        for (int q = 1; q <= nb; ++q)
            for (int r = ni; r >= 1; --r)
                if (q >= t[nb + r]) {
                    bound[q] = r;
                    break;
                }

        ProfileReader reader(model, B, S, b, m, modelBuf.data());
        for (int blk = 1; blk <= Bb; ++blk) {
            const int j1 = bb[blk - 1] + 1, j2 = bb[blk];
            const SkylineAddress base = mb[bb[blk - 1]];
            std::fill(buf, buf + S, 0.0);
            for (int gx = 1; gx <= G; ++gx) {
                const int xFirst = groups[gx - 1] + 1, xLast = std::min(groups[gx], j2);
                const int jFrom = std::max(j1, xFirst);
                // This group of X has no column in the output block, so its read is saved.
                if (jFrom > xLast) continue;
                if (!ReadFileBlock(x, buf2, S, gx)) return 0;
                for (int gk = 1; gk <= G; ++gk) {
                    // Rows p run no further than xLast because the result is symmetric and only p
                    // <= j is stored.
                    const int kFirst = groups[gk - 1] + 1, kLast = std::min(groups[gk], xLast);
                    if (kFirst > kLast) continue;
                    if (!ReadFileBlock(coupling.get(), kib.data(), S, gk)) return 0;
                    for (int p = kFirst; p <= kLast; ++p) {
                        const double* kibColumn = kib.data() + static_cast<std::ptrdiff_t>(p - kFirst) * ni;
                        for (int j = std::max(jFrom, p); j <= xLast; ++j) {
                            const double* xColumn = buf2 + static_cast<std::ptrdiff_t>(j - xFirst) * ni;
                            double sum = 0.0;
                            for (int r = 0; r < bound[p]; ++r) sum += kibColumn[r] * xColumn[r];
                            buf[At(mb, p, j, base)] -= sum;
                        }
                    }
                }
            }
            // The model's own entries come on top of the products. The loop starts at t[j], as
            // rows above it are not in the model's profile; there the block keeps the coupling
            // term alone.
            for (int j = j1; j <= j2; ++j)
                for (int p = t[j]; p <= j; ++p) {
                    double value;
                    if (!reader.Get(p, j, value)) return 0;
                    buf[At(mb, p, j, base)] += value;
                }
            if (!WriteFileBlock(out, buf, S, blk)) return 0;
        }

        // Kii is symmetric, so X^T f equals Kib^T Kii^-1 f and no further solve is needed. The
        // internal part of rhs must still hold the loads as applied, not a solution. One load
        // vector is handled.
        for (int gx = 1; gx <= G; ++gx) {
            if (!ReadFileBlock(x, buf2, S, gx)) return 0;
            for (int j = groups[gx - 1] + 1; j <= groups[gx]; ++j) {
                const double* xColumn = buf2 + static_cast<std::ptrdiff_t>(j - groups[gx - 1] - 1) * ni;
                double sum = 0.0;
                for (int r = 1; r <= ni; ++r) sum += xColumn[r - 1] * rhs[nb + r - 1];
                rhs[j - 1] -= sum;
            }
        }
    }
    std::remove(couplingPath.c_str());
    return 1;
}

// Rewrites the model to out in a profile with room for the fill that elimination from the bottom
// makes, and returns that profile's tops, ends and blocks. The condensation that follows works in
// place, so it must be given these and not the model's own arrays.
int CFemFun::stiff_condense_muti_block_prepare(std::FILE* model, std::FILE* out, int B, int n, SkylineAddress S,
                                               const int* b, const SkylineAddress* m, const int* t, double* buf,
                                               double* data, int& Bc, std::vector<int>& bc,
                                               std::vector<SkylineAddress>& mc, std::vector<int>& tc) {
    tc.assign(t, t + n + 1);
    // Eliminating equation i fills rows tc(i) .. i - 1 of the columns
    // between; their tops come up to make room.
    for (int i = n; i >= 1; --i)
        for (int j = tc[i]; j < i; ++j) tc[j] = std::min(tc[j], tc[i]);
    mc.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) mc[j] = mc[j - 1] + j - tc[j] + 1;
    if (!divide_block(n, S, mc.data(), Bc, bc)) return 0;
    ProfileReader reader(model, B, S, b, m, buf);
    for (int k = 1; k <= Bc; ++k) {
        std::fill(data, data + S, 0.0);
        const SkylineAddress base = mc[bc[k - 1]];
        for (int j = bc[k - 1] + 1; j <= bc[k]; ++j)
            for (int r = t[j]; r <= j; ++r)
                if (!reader.Get(r, j, data[At(mc.data(), r, j, base)])) return 0;
        if (!WriteFileBlock(out, data, S, k)) return 0;
    }
    return 1;
}

// Eliminates equations n down to nr + 1 in the file itself, leaving the condensed matrix and loads
// in equations 1 .. nr. Blocks go from last to first, so when block k is worked on the blocks
// after it are final on file and can be applied to it one at a time through buf2. With nr >= n
// there is nothing to eliminate.
int CFemFun::stiff_load_condense_muti_block(std::FILE* file, int B, int n, SkylineAddress S, const int* b,
                                            const SkylineAddress* m, const int* t, const int*, const int* F,
                                            double* buf, double* buf2, int nc, double* rhs, int nr) {
    tell_js_msg(-2, "正在做刚度阵与荷载凝聚....");
    if (nr >= n) return 1;
    // F[p] serves as the first block that the columns of block p reach. In the widened profile no
    // later column reaches above the block of nr, so blocks before this one get no change.
    const int firstBlock = F[Get_ini_block(nr, b, B)];
    auto pivotOf = [&](double value) { return std::fabs(value) < m_fTol ? kPivotFloor : value; };
    for (int k = B; k >= firstBlock; --k) {
        tell_js_msg(0, "正在凝聚 %d /(%d->%d)块", k, B, firstBlock);
        if (!ReadFileBlock(file, buf, S, k)) return 0;
        const int kFirst = b[k - 1] + 1, kLast = b[k];
        const SkylineAddress kBase = m[b[k - 1]];
        auto K = [&](int r, int j) -> double& { return buf[At(m, r, j, kBase)]; };

        // Pivots of later blocks come first: they must act on block k before its own columns serve
        // as pivots.
        for (int p = B; p > k; --p) {
            if (F[p] > k) continue;
            if (!ReadFileBlock(file, buf2, S, p)) return 0;
            const int pFirst = b[p - 1] + 1, pLast = b[p];
            // Entries of a block are counted from the end of the column before it, so each block
            // needs its own base.
            const SkylineAddress pBase = m[b[p - 1]];
            auto P = [&](int r, int j) { return buf2[At(m, r, j, pBase)]; };
            for (int v = kLast; v >= kFirst; --v)
                for (int l = t[v]; l <= v; ++l)
                    for (int e = pLast; e >= pFirst && e > nr; --e)
                        if (t[e] <= l) K(l, v) -= P(l, e) * P(v, e) / pivotOf(P(e, e));
        }

        // Columns are finished from the right, so column e already carries the effect of all later
        // pivots when column v uses it. Equations up to nr are kept and never act as pivots.
        for (int v = kLast; v >= kFirst; --v)
            for (int l = t[v]; l <= v; ++l)
                for (int e = kLast; e > v && e > nr; --e) {
                    if (t[e] > l) continue;
                    double& pivot = K(e, e);
                    if (std::fabs(pivot) < m_fTol) {
                        tell_js_msg(1, "警告：子结构凝聚时发现第 %d 个对角元 = %.5f太小，子结构不稳定。",
                                    e, pivot);
                        // The floor is stored in the block and so reaches the file. A small pivot
                        // that no earlier column of its block uses does not pass here, which is
                        // why the other places read pivots through pivotOf.
                        pivot = kPivotFloor;
                    }
                    K(l, v) -= K(l, e) * K(v, e) / pivot;
                }

        for (int e = kLast; e >= kFirst && e > nr; --e) {
            const double pivot = pivotOf(K(e, e));
            // Row l = e has to come last, because the rows above it need f[e] unchanged. For a
            // pivot that is not floored that last step brings f[e] to zero. The - 1 in f makes it
            // count from 1 like the equations.
            for (int l = t[e]; l <= e; ++l)
                for (int c = 0; c < nc; ++c) {
                    double* f = rhs + static_cast<std::ptrdiff_t>(c) * n - 1;
                    f[l] -= K(l, e) * f[e] / pivot;
                }
        }
        if (!WriteFileBlock(file, buf, S, k)) return 0;
    }
    return 1;
}

// Solves Kii ui = fi - Kib^T ub for nc load cases. The model must be the one before condensation,
// and u must already hold the boundary displacements in its first nb places of each case. The kii
// file is scratch: it receives Kii, and the factorization works on it when there is more than one
// block.
int CFemFun::get_sub_struc_ui_muti_block(std::FILE* model, std::FILE* kii, int B, int n, SkylineAddress S, const int* b,
                                         const SkylineAddress* m, const int* t, const int*, const int*, double* buf,
                                         double* data, int nc, const double* rhs, double* u, int nb) {
    const int ni = n - nb;
    if (ni < 1) return 1;
    int Bi = 0;
    std::vector<int> bi, ti, Ti, Fi;
    std::vector<SkylineAddress> mi;
    std::vector<double> r, D;
    if (!get_sub_struc_kii(model, kii, B, n, S, b, m, t, buf, data, nb, Bi, bi, mi)) return 0;
    if (!get_blk_free_assist_info(Bi, ni, bi.data(), mi.data(), ti, Ti, Fi)) return 0;
    try {
        r.resize(static_cast<std::size_t>(ni) * nc);
        D.resize(static_cast<std::size_t>(ni) + 1);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    ProfileReader reader(model, B, S, b, m, buf);
    for (int i = 1; i <= ni; ++i) {
        const int j = nb + i;
        for (int c = 0; c < nc; ++c) r[c * ni + i - 1] = rhs[c * n + j - 1];
        // Column j of the upper profile gives the boundary entries of internal row i. The loop is
        // empty when the column starts below nb.
        for (int p = t[j]; p <= nb; ++p) {
            double kpj;
            if (!reader.Get(p, j, kpj)) return 0;
            for (int c = 0; c < nc; ++c) r[c * ni + i - 1] -= kpj * u[c * n + p - 1];
        }
    }
    // This needs data untouched since the extraction; the loop above reads the model through buf
    // for that reason.
    if (Bi == 1) {  // data still holds the one Kii block
        tri_symmetri_one_block(data, ni, bi.data(), mi.data(), ti.data(), D.data());
        back_symmetri_one_block(data, ni, bi.data(), mi.data(), ti.data(), D.data(), nc, r.data());
    } else if (!tri_symmetri(kii, Bi, ni, S, bi.data(), mi.data(), ti.data(), Ti.data(), Fi.data(),
                             D.data(), buf, data) ||
               !back_symmetri(kii, Bi, ni, S, bi.data(), mi.data(), ti.data(), Ti.data(),
                              Fi.data(), D.data(), nc, r.data(), buf)) {
        return 0;
    }
    for (int i = 1; i <= ni; ++i)
        for (int c = 0; c < nc; ++c) u[c * n + nb + i - 1] = r[c * ni + i - 1];
    return 1;
}
