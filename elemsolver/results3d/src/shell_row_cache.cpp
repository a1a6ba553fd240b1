/*
 * Computes a shell's force rows by its type number on the first request, then answers from the
 * map.
 */
#include "shell_row_cache.h"

#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "results3d_geometry.h"

namespace elemsolver::results3d {

const double* ShellRowCache::Rows(CFemElement& shell) {
    const auto [at, added] = rows_.try_emplace(&shell);
    // Rehashing moves no stored array, so pointers handed out earlier survive later insertions.
    double* rows = at->second.data();
    if (!added) return rows;
    at->second.fill(0.0);
    // An element of another type keeps zero rows.
    if (shell.m_nType == kTriangle)
        static_cast<CEleShellTri3Thick&>(shell).GetNodeNeiLi(rows, analysis_);
    else if (shell.m_nType == kQuadrilateral)
        static_cast<CEleShellQua4Thick&>(shell).GetNodeNeiLi(rows, analysis_);
    return rows;
}

}  // namespace elemsolver::results3d
