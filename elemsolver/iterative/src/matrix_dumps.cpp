// Vector and matrix dumps: MATLAB files in the work path and a dense
// matrix through the message routine.

#include <cstdio>
#include <memory>
#include <string>

#include <winport/text_file.h>

#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/iterative_driver.h"

namespace {

using File = winport::FilePtr;

// The named file in the work path, never in the current folder.
File OpenInWorkPath(const char* name) {
    // The file name is appended directly, so the work path must end with its separator. A null
    // result stands for an empty path as well as a failed open, and only the empty path gives a
    // message here.
    if (G_strWorkPath.empty()) {
        tell_js_msg(201, "工作路径为空，不能创建临时文件 !");
        return nullptr;
    }
    return File(std::fopen((G_strWorkPath + name).c_str(), "w"));
}

// Closing writes out what is still buffered, so a full disk may show up only here. release hands
// over the pointer first, otherwise the owner would close the file a second time.
int Finish(File file) { return std::fclose(file.release()) == 0 ? 1 : 0; }

}  // namespace

void PrintVector(const Eigen::VectorXd& v) {
    for (Eigen::Index i = 0; i < v.size(); ++i) std::printf("%.16e\n", v[i]);
}

int WriteVectorM(const Eigen::VectorXd& v) {
    File file = OpenInWorkPath("vector.m");
    if (!file) return 0;
    std::fprintf(file.get(), "Vec_s = [\n");
    for (Eigen::Index i = 0; i < v.size(); ++i) std::fprintf(file.get(), "%.16e\n", v[i]);
    std::fprintf(file.get(), "];\n");
    return Finish(std::move(file));
}

int WriteMatrixM(const elemsolver::SparseSystem& A, int symmetric) {
    File file = OpenInWorkPath("matrix.m");
    if (!file) return 0;
    const elemsolver::IterativeMatrix& m = A.matrix;
    std::fprintf(file.get(), "%% Size = %d %d\n", static_cast<int>(m.rows()), static_cast<int>(m.cols()));
    std::fprintf(file.get(), "%% Nonzeros = %d\n", static_cast<int>(m.nonZeros()));
    std::fprintf(file.get(), "zzz = zeros(%d,3);\n", static_cast<int>(m.nonZeros()));
    std::fprintf(file.get(), "zzz = [\n");
    // MATLAB counts from 1, hence the shift of both indices. The triplets written here are what
    // spconvert turns into a sparse matrix.
    for (Eigen::Index i = 0; i < m.outerSize(); ++i)
        for (elemsolver::IterativeMatrix::InnerIterator it(m, i); it; ++it)
            std::fprintf(file.get(), "%d %d  %.16e\n", static_cast<int>(it.row()) + 1, static_cast<int>(it.col()) + 1,
                         it.value());
    std::fprintf(file.get(), "];\n");
    std::fprintf(file.get(), "Mat_s = spconvert(zzz);\n");
    // The strict upper part is joined with the transposed lower part including the diagonal, so
    // diagonal values are not doubled: a 4 at (2,2) stays 4, while a 5 at (1,3) also appears at
    // (3,1). A matrix stored in full is left as it is, whatever symmetric says.
    if (symmetric && A.upperOnly) std::fprintf(file.get(), "Mat_s = triu(Mat_s, 1)+tril(Mat_s', 0);\n");
    return Finish(std::move(file));
}

void DumpMatrix(const double* K, int n) {
    tell_js_msg(0, "\n");
    tell_error(-8889, "FALSE");  // quiet while the rows go out
    for (int i = 0; i < n; ++i) {
        std::string row;
        char value[32];
        for (int j = 0; j < n; ++j) {
            // The index is computed in size_t, as i * n would overflow an int for large matrices.
            // The 32 characters hold the widest value, which fits the field of 15.
            std::snprintf(value, sizeof value, "%15.5e", K[static_cast<std::size_t>(i) * n + j]);
            row += value;
        }
        tell_js_msg(0, "%s\n", row.c_str());
    }
    // Ends the quiet mode set before the loop, so a return added in between would leave it
    // switched on.
    tell_error(-8889, "TRUE");
}
