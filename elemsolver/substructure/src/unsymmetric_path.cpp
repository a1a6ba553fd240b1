// The unsymmetric solution: upper and lower skyline stores of one profile,
// assembled block by block into block files 2b - 1 (upper, by columns) and
// 2b (lower, by rows), prescribed displacements eliminated from both, then
// the unsymmetric blocked LU of the solver.

#include <algorithm>
#include <new>
#include <vector>

#include <winport/message_box.h>

#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/ele_super3d.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/super_stiff_file.h"

namespace {

constexpr char kDiskFullText[] = "刚度矩阵保存到文件中时出错，请检查磁盘空间是否已满 !";

// Both stores of block b go to their block files; 0 on a short write.
int WriteBothStores(CFemBase& model, int b) {
    const elemsolver::SkylineAddress S = model.m_nBlockSize;
    if (model.WriteStiffFile(model.m_block.data(), S, 2 * b - 1) < S ||
        model.WriteStiffFile(model.m_block2.data(), S, 2 * b) < S)
        return Fails(kDiskFullText);
    return 1;
}

// x(e) = v in every load case, eliminated from both stores of block b:
// the couplings of column e move to the right-hand sides, row and column e
// become zero and the diagonal one.
void EliminateGivenDisp(CFemBase& model, int b, int e, double v) {
    const int* bounds = model.m_blockBounds.data();
    const elemsolver::SkylineAddress* m = model.m_address.data();
    const int* t = model.m_columnTops.data();
    const int first = bounds[b - 1] + 1, last = bounds[b];
    const elemsolver::SkylineAddress base = m[bounds[b - 1]];
    const int neq = model.m_nEquationNum, nc = model.GetLoadCaseNum();
    double* upper = model.m_block.data();
    double* lower = model.m_block2.data();
    auto at = [&](int r, int j) { return static_cast<std::size_t>(m[j] - (j - r) - base - 1); };
    auto moveToLoads = [&](int r, double coupling) {
        for (int c = 0; c < nc; ++c) model.m_loads[static_cast<std::size_t>(c) * neq + r - 1] -= coupling * v;
    };
    if (first <= e && e <= last) {
        // Column e of the upper store: K(r, e), r < e; row e of the lower
        // store: K(e, c), c < e.
        for (int r = t[e]; r < e; ++r) {
            moveToLoads(r, upper[at(r, e)]);
            upper[at(r, e)] = 0.0;
            lower[at(r, e)] = 0.0;
        }
        upper[at(e, e)] = 1.0;
        lower[at(e, e)] = 1.0;
        for (int c = 0; c < nc; ++c) model.m_loads[static_cast<std::size_t>(c) * neq + e - 1] = v;
    }
    // Later columns of this block: K(e, j) in the upper store, K(j, e) in
    // the lower store (row j).
    for (int j = std::max(first, e + 1); j <= last; ++j) {
        if (t[j] > e) continue;
        moveToLoads(j, lower[at(e, j)]);
        lower[at(e, j)] = 0.0;
        upper[at(e, j)] = 0.0;
    }
}

}  // namespace

int CFemBase::sum_pile_stiff_super(int block, CFemElement* superElement, int count, int* equations, double* upper,
                                   double* lower, int* bounds, elemsolver::SkylineAddress* addresses, int* columnTops) {
    CEleSuper3D* super = AsSuperElement(superElement);
    if (!super || !OpenSuperStiffFile(*this, *super)) return 0;
    const int first = bounds[block - 1] + 1, last = bounds[block];
    const elemsolver::SkylineAddress base = addresses[bounds[block - 1]];
    // A symmetric store is read with the smaller index first.
    auto entry = [super](int i, int j) {
        return super->StoredSymmetric() ? super->get_ee_ij(std::min(i, j), std::max(i, j)) : super->get_ee_ij(i, j);
    };
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            const int ei = equations[i], ej = equations[j];
            if (ei < 1 || ej < 1) continue;
            if (ei <= ej && first <= ej && ej <= last && columnTops[ej] <= ei)
                upper[addresses[ej] - ej + ei - base - 1] += entry(i + 1, j + 1);
            if (ej <= ei && first <= ei && ei <= last && columnTops[ei] <= ej)
                lower[addresses[ei] - ei + ej - base - 1] += entry(i + 1, j + 1);
        }
    const bool whole = !super->ReadFailed();
    super->CloseStiffFile();
    return whole ? 1 : 0;
}

int CFemBase::Form_Stiff_UnSymmetry() {
    const int n = m_nNodeFreeNum;
    const int matrixSize = Get_Max_EleFreedomNumber_Coupled();
    std::vector<int> equations;
    std::vector<double> K, work;
    std::vector<CFemElement*> diagonal;
    try {
        equations.resize(static_cast<std::size_t>(Get_Max_EleFreedomNumber()));
        K.resize(static_cast<std::size_t>(std::max(matrixSize, n)) * std::max(matrixSize, n));
        work.resize(K.size());
        diagonal = DiagonalElements();
    } catch (const std::bad_alloc&) {
        return 0;
    }
    tell_js_msg(-2, "正在集成刚度矩阵....");
    const int count = static_cast<int>(m_elements.size());
    for (int b = 1; b <= m_nBlockNum; ++b) {
        if (m_nAbort) {
            winport::MessageBox(nullptr, "在集成总刚时计算被强行终止!", "提示", winport::MB_OK);
            return 0;
        }
        tell_js_msg(0, "正在集成第: %d/%d 块", b, m_nBlockNum);
        std::fill(m_block.begin(), m_block.end(), 0.0);
        std::fill(m_block2.begin(), m_block2.end(), 0.0);
        for (int j = 0; j < count; ++j) {
            Show_JsProgress((j + 1) * 100 / count);
            CFemElement& element = *m_elements[static_cast<std::size_t>(j)];
            if (element.IsDiagonalStiff()) continue;  // added with the springs
            const int used = element.Get_ijk_fr(equations.data(), m_nNodeFreeNum, m_nFreedomMap);
            if (!if_in_this_blk(equations.data(), used, b, m_blockBounds.data())) continue;
            if (element.IsSuperEle() && !m_nSuperAsOrdinary) {
                if (!sum_pile_stiff_super(b, &element, used, equations.data(), m_block.data(), m_block2.data(),
                                          m_blockBounds.data(), m_address.data(), m_columnTops.data()))
                    return 0;
                continue;
            }
            if (!FormGlobalElementStiffness(*this, element, K.data(), work.data())) return 0;
            sum_not_symmetri(b, K.data(), element.GetNumFreedom(), equations.data(), m_block.data(),
                             m_block2.data(), m_blockBounds.data(), m_address.data(), m_columnTops.data());
        }
        // Springs act along the node's axes: its whole transformation turns them.
        for (const auto& node : m_nodes) {
            if (!std::any_of(node->m_nYueShu, node->m_nYueShu + n, [](int kind) { return kind == YUESHU_SPRING; }) ||
                !if_in_this_blk(node->m_nEq, n, b, m_blockBounds.data()))
                continue;
            std::fill_n(K.begin(), n * n, 0.0);
            for (int p = 0; p < n; ++p)
                if (node->m_nYueShu[p] == YUESHU_SPRING) K[static_cast<std::size_t>(p * n + p)] = node->m_fYueShu[p];
            if (GetNodeT(node.get(), work.data(), n, m_nFreedomMap))
                mut_matrix_lr_1(K.data(), work.data(), K.data(), work.data(), n, n, n, n);
            sum_not_symmetri(b, K.data(), n, node->m_nEq, m_block.data(), m_block2.data(), m_blockBounds.data(),
                             m_address.data(), m_columnTops.data());
        }
        AddDiagonalElements(b, diagonal, false);
        if (!WriteBothStores(*this, b)) return 0;
    }
    tell_js_msg(-2, "集成刚度矩阵结束");
    return 1;
}

namespace {

int DealGivenDispUnsymmetric(CFemBase& model) {
    tell_js_msg(-2, "正在处理节点给定位移....");
    const elemsolver::SkylineAddress S = model.m_nBlockSize;
    for (int b = 1; b <= model.m_nBlockNum; ++b) {
        if (!model.IfBlock_Have_Gived_Disp(b)) continue;
        tell_js_msg(0, "正在处理第 %d 刚度块给定位移", b);
        if (!model.ReadStiffFile(model.m_block.data(), S, 2 * b - 1) ||
            !model.ReadStiffFile(model.m_block2.data(), S, 2 * b))
            return 0;
        for (const auto& node : model.m_nodes)
            for (int p = 0; p < model.m_nNodeFreeNum; ++p)
                if (node->m_nYueShu[p] == YUESHU_GIVEN_DISP && node->m_nEq[p] >= 1)
                    EliminateGivenDisp(model, b, node->m_nEq[p], node->m_fYueShu[p]);
        if (!WriteBothStores(model, b)) return 0;
    }
    tell_js_msg(-2, "处理节点给定位移结束");
    return 1;
}

}  // namespace

int CFemBase::Solve_not_symmetry_multifile() {
    std::fill(m_diagonal.begin(), m_diagonal.end(), 0.0);
    if (!Form_Stiff_UnSymmetry()) return Fails("形成刚度阵时出错 !");
    if (!Form_Load()) return Fails("形成荷载向量时出错 !");
    if (!DealGivenDispUnsymmetric(*this)) return Fails("处理节点已知位移时出错 !");
    tell_js_msg(-2, "正在做三角阵分解....");
    // The solver refuses to start over an earlier failure's code.
    JS_ERROR_CODE = 0;
    const int neq = m_nEquationNum, B = m_nBlockNum;
    const elemsolver::SkylineAddress S = m_nBlockSize;
    if (!tri_not_symmetri(nullptr, nullptr, B, neq, S, m_blockBounds.data(), m_address.data(), m_diagonal.data()) ||
        JS_ERROR_CODE)
        return Fails("三角分解时出错 !");
    tell_js_msg(-2, "三角阵分解结束");
    tell_js_msg(100, "正在做向量回代......");
    if (!back_not_symmetri(nullptr, nullptr, B, neq, S, m_blockBounds.data(), m_address.data(), m_diagonal.data(),
                           m_nLoadCaseNum, m_loads.data()) ||
        JS_ERROR_CODE)
        return Fails("回代时出错 !");
    tell_js_msg(-2, "向量回代结束");
    return 1;
}
