#pragma once
// The equation-solver object: skyline (profile) LDL^T in core and out of
// core in blocks, unsymmetric blocked LU, and dense and blocked static
// condensation. Every routine works on arrays the caller owns and returns
// 1 for success and 0 for failure.
//
// Profile storage (indices 1-based): column j of the upper triangle is kept
// from its top row t(j) to the diagonal; m[0] = 0, m[j] = m[j-1] + j - t(j)
// + 1, and entry (r, j) sits at m[j] - (j - r) of the packed array. Blocks
// hold whole columns b[k-1]+1 .. b[k] in S doubles; T[k] is the highest row
// block k couples to and F[k] the block that holds it. Right-hand side c of
// equation i sits at c * ld + i - 1. After factorization the profile holds
// U = D L^T and D the pivots, so K = U^T D^-1 U.
//
// Out-of-core blocks live in the numbered block files "yq_tmp%d.stf" of the
// object's private work folder, or, where a routine takes an open file, at
// byte offset (k - 1) * S * 8 of that file.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "elemsolver/work_folder.h"

#include "elemsolver_export.h"

namespace elemsolver {
// A skyline address m[j], and every count of stored entries derived from
// the addresses: block sizes, block bases and offsets, lengths of block
// files. A profile may pass 2^31 entries long before the equations do, so
// these are 64-bit while equation and block numbers stay int.
using SkylineAddress = std::int64_t;
// The largest profile addressed: with it every byte offset into the store
// or a block file ((k - 1) * S * 8, below three profiles' bytes once there
// are two blocks) fits a signed 64-bit offset. Far beyond any memory or
// disk: a profile below it that the machine cannot hold fails when its
// store is allocated or its block files are written.
inline constexpr SkylineAddress kLargestProfile =
    std::numeric_limits<SkylineAddress>::max() / (4 * static_cast<SkylineAddress>(sizeof(double)));

// Name of numbered block file k in the work folder.
ELEMSOLVER_EXPORT std::string FemBlockFileName(int k);
}  // namespace elemsolver

class ELEMSOLVER_EXPORT CFemFun {
public:
    CFemFun() = default;
    virtual ~CFemFun() = default;
    // Copies the tolerance and the abort flag; the copy gets a work folder
    // of its own (under the same recorded work path).
    CFemFun(const CFemFun& other);
    CFemFun& operator=(const CFemFun& other);

    // Called once per factorization at the first pivot below the tolerance,
    // with the 1-based equation and the pivots. The base does nothing.
    virtual int Out_ErrorU_Msg(int equation, double* pivots);

    // The scale the condensing factorization applies to small diagonals.
    double GetKey() const { return 1.0; }

    elemsolver::FemWorkFolder& WorkFolder() { return m_workFolder; }

    // ---- Layout and assembly -------------------------------------------
    // Blocks of at most S doubles: b[0] = 0, B blocks. 0 when a column is
    // higher than S or memory runs out.
    int divide_block(int n, elemsolver::SkylineAddress S, const elemsolver::SkylineAddress* m, int& B,
                     std::vector<int>& b);
    // Column tops t[0..n], block tops T[0..B] and first coupled blocks
    // F[0..B]. 0 (all three emptied) when memory runs out.
    int get_blk_free_assist_info(int B, int n, const int* b, const elemsolver::SkylineAddress* m, std::vector<int>& t,
                                 std::vector<int>& T, std::vector<int>& F);
    // 1 when any of the equations lies in block k.
    int if_in_this_blk(const int* eqs, int count, int k, const int* b);
    // Adds the upper triangle of the a x a element matrix into block k;
    // equation numbers <= 0 are skipped.
    int sum_symmetri(int k, const double* Ke, int a, const int* eqs, double* blk, const int* b,
                     const elemsolver::SkylineAddress* m, const int* t);
    // Imposes x(e) = v on block k by the zero-one method; 0 when e < 1.
    int gived_disp_symmetri(int k, int e, double v, double* blk, int ld, const int* b,
                            const elemsolver::SkylineAddress* m, const int* t, int nc, double* rhs);
    // count doubles of block file k. Reading returns 1 (0 on a short read
    // or a file that cannot be opened); writing returns the doubles written,
    // or 0 when the file cannot be written (reported with the file and the
    // reason, the file removed).
    int ReadStiffFile(double* buf, elemsolver::SkylineAddress count, int k);
    elemsolver::SkylineAddress WriteStiffFile(const double* buf, elemsolver::SkylineAddress count, int k);
    // Writes the packed profile of the B blocks of `in` to path.
    int to_one_block(std::FILE* in, const char* path, int B, elemsolver::SkylineAddress S, const int* b,
                     const elemsolver::SkylineAddress* m, double* buf);

    // ---- Symmetric factorization and substitution ----------------------
    int tri_symmetri_one_block(double* A, int n, const int* b, const elemsolver::SkylineAddress* m, const int* t,
                               double* D);
    int back_symmetri_one_block(const double* A, int ld, const int* b, const elemsolver::SkylineAddress* m,
                                const int* t, const double* D, int nc, double* rhs, int* unused = nullptr);
    // Blocked forms; file null means the numbered block files. other and
    // current (buf) are buffers of S doubles.
    // With `forward`, tri_symmetri also makes the forward steps of the
    // substitution on those right-hand sides, block by block as soon as a
    // block is factored (the same arithmetic as back_symmetri's, without
    // reading the blocks again), and leaves block B in current. Then
    // back_symmetri, given forwardDone and that buffer, makes only the
    // backward steps; its messages stay the same.
    struct ForwardSteps {
        int nc;
        int ld;
        double* rhs;
    };
    int tri_symmetri(std::FILE* file, int B, int n, elemsolver::SkylineAddress S, const int* b,
                     const elemsolver::SkylineAddress* m, const int* t, const int* T, const int* F, double* D,
                     double* other, double* current, const ForwardSteps* forward = nullptr);
    int back_symmetri(std::FILE* file, int B, int ld, elemsolver::SkylineAddress S, const int* b,
                      const elemsolver::SkylineAddress* m, const int* t, const int* T, const int* F, const double* D,
                      int nc, double* rhs, double* buf, const int* group = nullptr, const int* groups = nullptr,
                      bool forwardDone = false);
    // Active-column variant: normalised L^T with the pivots on the diagonal
    // (t and D are not used; the tops come from m).
    int tri_symmetri_one_block_ldlt(double* A, int n, const int* b, const elemsolver::SkylineAddress* m,
                                    const int* t = nullptr, double* D = nullptr);
    int back_symmetri_one_block_ldlt(const double* A, int ld, const int* b, const elemsolver::SkylineAddress* m,
                                     const int* t, const double* D, int nc, double* rhs, int* unused = nullptr);

    // ---- Unsymmetric solver (symmetric profile) ------------------------
    // Upper part by columns, lower part by rows, same shape. Without open
    // files block k lives in block files 2k-1 (upper) and 2k (lower); the
    // pivots D[0..n] go to "DIAG_STF.FB" of the work folder.
    int sum_not_symmetri(int k, const double* Ke, int a, const int* eqs, double* upper, double* lower, const int* b,
                         const elemsolver::SkylineAddress* m, const int* t);
    int tri_not_symmetri(std::FILE* upperFile, std::FILE* lowerFile, int B, int n, elemsolver::SkylineAddress S,
                         const int* b, const elemsolver::SkylineAddress* m, double* D);
    int back_not_symmetri(std::FILE* upperFile, std::FILE* lowerFile, int B, int n, elemsolver::SkylineAddress S,
                          const int* b, const elemsolver::SkylineAddress* m, double* D, int nc, double* rhs);

    // ---- Dense condensation (row-major n x n, load c at F + c * n) -----
    int stiff_load_condense_nxn(int n, double* K, int nc, double* F, int count, const int* list);
    int get_sub_struc_ui_nxn(int n, const double* K, int nc, const double* F, int count,
                             const int* list, double* u);

    // ---- Blocked condensation onto equations 1..nb ---------------------
    int get_sub_struc_kii(std::FILE* model, std::FILE* out, int B, int n, elemsolver::SkylineAddress S, const int* b,
                          const elemsolver::SkylineAddress* m, const int* t, double* buf, double* data, int nb, int& Bi,
                          std::vector<int>& bi, std::vector<elemsolver::SkylineAddress>& mi);
    int FormKiiMatrix(std::FILE* model, std::FILE* out, int B, int n, elemsolver::SkylineAddress S, const int* b,
                      const elemsolver::SkylineAddress* m, const int* t, double* buf, double* data, int nb, int& Bi,
                      std::vector<int>& bi, std::vector<elemsolver::SkylineAddress>& mi);
    int GetKibInvBlockInfo(std::vector<int>& groups, int& G, elemsolver::SkylineAddress S, int ni, int nb);
    int FormKbbBlockInfo(int& Bb, std::vector<int>& bb, std::vector<elemsolver::SkylineAddress>& mb,
                         elemsolver::SkylineAddress S, int nb);
    int Get_ini_block(int e, const int* b, int B);
    int FormAssumedLoad(std::FILE* model, double* buf, double* data, int B, elemsolver::SkylineAddress S, const int* b,
                        const int* groups, const elemsolver::SkylineAddress* m, const int* t, int g, int nb, int n);
    // Kbb - Kib^T X into out (X = Kii^-1 Kib by groups in x; Kib by groups
    // in the work folder's "yq_stiffKbi.dat", removed afterwards) and
    // rhs_b - X^T rhs_i for one load case.
    int stiff_load_condense_muti_block_new(std::FILE* model, std::FILE* x, std::FILE* out, int B, int G, int n,
                                           elemsolver::SkylineAddress S, const int* b,
                                           const elemsolver::SkylineAddress* m, const int* t, const int* T,
                                           const int* F, const int* groups, double* buf, double* buf2, int unused,
                                           double* rhs, int nb, int Bb, const int* bb,
                                           const elemsolver::SkylineAddress* mb);
    // Widens the profile for elimination from the bottom and writes it to
    // out in its new blocks.
    int stiff_condense_muti_block_prepare(std::FILE* model, std::FILE* out, int B, int n, elemsolver::SkylineAddress S,
                                          const int* b, const elemsolver::SkylineAddress* m, const int* t, double* buf,
                                          double* data, int& Bc, std::vector<int>& bc,
                                          std::vector<elemsolver::SkylineAddress>& mc, std::vector<int>& tc);
    // Eliminates equations nr+1..n from the bottom in the widened profile.
    int stiff_load_condense_muti_block(std::FILE* file, int B, int n, elemsolver::SkylineAddress S, const int* b,
                                       const elemsolver::SkylineAddress* m, const int* t, const int* T, const int* F,
                                       double* buf, double* buf2, int nc, double* rhs, int nr);
    // Blocked factorization and substitution of equations nb+1..n only.
    int tri_symmetri_condense(std::FILE* file, int B, int n, elemsolver::SkylineAddress S, const int* b,
                              const elemsolver::SkylineAddress* m, const int* t, const int* T, const int* F, double* D,
                              double* buf, double* buf2, int nb);
    int back_symmetri_condense(std::FILE* file, int B, int ld, elemsolver::SkylineAddress S, const int* b,
                               const elemsolver::SkylineAddress* m, const int* t, const int* T, const int* F,
                               const double* D, int nc, double* rhs, double* buf, int nb);
    // u_i = Kii^-1 (rhs_i - Kib u_b) for every case (stride n).
    int get_sub_struc_ui_muti_block(std::FILE* model, std::FILE* kii, int B, int n, elemsolver::SkylineAddress S,
                                    const int* b, const elemsolver::SkylineAddress* m, const int* t, const int* T,
                                    const int* F, double* buf, double* data, int nc, const double* rhs, double* u,
                                    int nb);

    double m_fTol = 1e-10;          // pivot tolerance
    std::atomic<int> m_nAbort{0};  // nonzero stops the blocked routines

private:
    elemsolver::FemWorkFolder m_workFolder;
};
