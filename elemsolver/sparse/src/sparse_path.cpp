// The sparse path: the upper triangle held column by column in ordered
// maps (entries above 1e-10 only), assembled, constrained and factorised
// column by column in core (an incomplete LDL^T at that drop tolerance).

#include <winport/message_box.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "calcframe/messages.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/available_memory.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/super_stiff_file.h"

namespace {

// Serves both as the limit below which an entry is not stored and as the smallest pivot.
constexpr double kDropTolerance = 1e-10;

void ShowBox(const std::string& text) { winport::MessageBox(nullptr, text, "提示", winport::MB_OK); }

// Adds value to entry (r, c); an entry that comes to 1e-10 or less goes.
void AddEntry(_StiffOneColumn& column, int row, double value) {
    const auto found = column.find(row);
    if (found == column.end()) {
        if (std::fabs(value) > kDropTolerance) column.emplace(row, value);
        return;
    }
    // The test is on the sum, so 2.0 followed by -2.0 removes the entry, and small additions to a
    // large entry are kept.
    const double sum = found->second + value;
    if (std::fabs(sum) > kDropTolerance)
        found->second = sum;
    else
        column.erase(found);
}

}  // namespace

int CFemBase::PrePare_New() {
    for (std::size_t k = 0; k < m_nodes.size(); ++k) m_nodes[k]->m_nNum = static_cast<int>(k) + 1;
    for (std::size_t k = 0; k < m_elements.size(); ++k) m_elements[k]->m_nNum = static_cast<int>(k) + 1;
    if (!Form_Freedom_ID()) return Fails("形成自由度编号时出错 !");
    return 1;
}

// Keeps the upper triangle only: the pair with ei < ej is passed over because its mirror image
// brings the same value. Equations count from 1 and the store from 0, so equations 5 and 2 go to
// column 4, row 1. Since ei >= ej >= 1, the test also drops a column without an equation.
int CFemBase::sum_symmetri_New(double* K, int count, int* equations, _StiffOneColumn* columns) {
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            const int ei = equations[i], ej = equations[j];
            if (ej < 1 || ei < ej) continue;
            AddEntry(columns[ei - 1], ej - 1, K[static_cast<std::size_t>(i) * count + j]);
        }
    return 1;
}

// Sums the element matrices into the columns, then the spring supports of the nodes. Given
// displacements are left to Deal_Gived_Disp_New, which needs the loads as well.
int CFemBase::Form_Stiff_New() {
    const long long neq = m_nEquationNum, nc = GetLoadCaseNum();
    const long long available = elemsolver::AvailablePhysicalMemory() - elemsolver::kReservedMemoryBytes;
    const long long need = neq * 16;
    if (available < need) {
        char text[160];
        std::snprintf(text, sizeof text, "系统可用%lldM内存，计算需要%lldM内存，内存不足!",
                      available / 1000000, need / 1000000);
        ShowBox(text);
        return 0;
    }
    const int n = m_nNodeFreeNum;
    // K and work serve the elements first and the n by n spring matrices of the nodes afterwards,
    // so they are sized for the larger of the two.
    const int matrixSize = std::max(Get_Max_EleFreedomNumber(), n);
    std::vector<int> equations;
    std::vector<double> K, work;
    try {
        // Resizing alone would keep the entries of an earlier run.
        m_sparseColumns.clear();
        m_sparseColumns.resize(static_cast<std::size_t>(neq));
        equations.resize(static_cast<std::size_t>(matrixSize));
        K.resize(static_cast<std::size_t>(matrixSize) * matrixSize);
        work.resize(K.size());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const long long blockSize = static_cast<long long>((available - (neq * nc * 8 + neq * 16)) * 0.25 / 8);
    // The quarter can come out as zero or negative when memory is short, hence the lower bound.
    m_nBlockSize = std::max<elemsolver::SkylineAddress>(blockSize, 1);

    const int count = static_cast<int>(m_elements.size());
    for (int i = 0; i < count; ++i) {
        Show_JsProgress((i + 1) * 100 / count);
        CFemElement& element = *m_elements[static_cast<std::size_t>(i)];
        const int used = element.Get_ijk_fr(equations.data(), n, m_nFreedomMap);
        if (!FormGlobalElementStiffness(*this, element, K.data(), work.data())) return 0;
        // used is also the row length by which K is read.
        sum_symmetri_New(K.data(), used, equations.data(), m_sparseColumns.data());
    }
    const int nodes = static_cast<int>(m_nodes.size());
    for (int i = 0; i < nodes; ++i) {
        Show_JsProgress((i + 1) * 100 / nodes);
        CFemNode& node = *m_nodes[static_cast<std::size_t>(i)];
        if (std::none_of(node.m_nYueShu, node.m_nYueShu + n, [](int kind) { return kind == YUESHU_SPRING; })) continue;
        // K still holds the last matrix summed, so the part used here is zeroed first.
        std::fill_n(K.begin(), n * n, 0.0);
        for (int p = 0; p < n; ++p)
            if (node.m_nYueShu[p] == YUESHU_SPRING) K[static_cast<std::size_t>(p * n + p)] = node.m_fYueShu[p];
        if (GetNodeQ(&node, work.data(), n, m_nFreedomMap))
            mut_matrix_lr_1(K.data(), work.data(), K.data(), work.data(), n, n, n, n);
        sum_symmetri_New(K.data(), n, node.m_nEq, m_sparseColumns.data());
    }
    tell_js_msg(-2, "集成刚度矩阵结束");
    return 1;
}

// Fixes one unknown without changing the size or symmetry of the system: its couplings times the
// value move to the loads, its row and column are cleared, and what remains reads x = value. With
// rows (4, 2) and (2, 3) and the second unknown fixed at 0.5, the first load drops by 2 * 0.5 = 1.
// An equation outside 1 to neq gives 0 and changes nothing.
int CFemBase::gived_disp_symmetri_New(int equation, double value, int neq, _StiffOneColumn* columns,
                                      int loadCases, double* loads) {
    if (equation < 1 || equation > neq) return 0;
    const int e = equation - 1;
    auto moveToLoads = [&](int k, double coupling) {
        for (int c = 0; c < loadCases; ++c) loads[static_cast<std::size_t>(c) * neq + k] -= coupling * value;
    };
    _StiffOneColumn& own = columns[e];
    // Couplings to lower equations lie in the column itself. erase returns the next entry, so the
    // loop has no step of its own.
    for (auto entry = own.begin(); entry != own.end() && entry->first < e;) {
        moveToLoads(entry->first, entry->second);
        entry = own.erase(entry);
    }
    // Couplings to higher equations lie in row e of the later columns, and each of those has to be
    // searched.
    for (int c = e + 1; c < neq; ++c) {
        const auto found = columns[c].find(e);
        if (found == columns[c].end()) continue;
        moveToLoads(c, found->second);
        columns[c].erase(found);
    }
    own[e] = 1.0;
    // Later calls for other equations find no coupling to e any more, so this load keeps its
    // value.
    for (int c = 0; c < loadCases; ++c) loads[static_cast<std::size_t>(c) * neq + e] = value;
    return 1;
}

// Applies each given displacement to all load cases alike. Stiffness and loads must both be
// complete, since a stiffness entry added later would couple a fixed equation again.
int CFemBase::Deal_Gived_Disp_New() {
    tell_js_msg(-2, "正在处理节点给定位移....");
    for (const auto& node : m_nodes)
        for (int p = 0; p < m_nNodeFreeNum; ++p)
            if (node->m_nYueShu[p] == YUESHU_GIVEN_DISP && node->m_nEq[p] >= 1)
                gived_disp_symmetri_New(node->m_nEq[p], node->m_fYueShu[p], m_nEquationNum, m_sparseColumns.data(),
                                        GetLoadCaseNum(), m_loads.data());
    tell_js_msg(-2, "处理节点给定位移结束");
    return 1;
}

namespace {

// Column-by-column LDL^T in the store: afterwards column c holds the
// pivot at row c and L(c, k) at the rows k < c. A pivot of 1e-10 or less
// becomes 1e-10; the first is reported.
void FactorColumns(CFemBase& model, std::vector<_StiffOneColumn>& columns) {
    const int neq = static_cast<int>(columns.size());
    std::vector<double> pivots(static_cast<std::size_t>(neq) + 1, 0.0);  // 1-based, for the report
    std::vector<double> w(static_cast<std::size_t>(neq), 0.0);
    bool reported = false;
    auto settlePivot = [&](int c, double value) {
        // The report gets the value found, while the store gets the raised one. The size alone is
        // tested: -1e-12 becomes +1e-10, but a large negative pivot stays.
        pivots[static_cast<std::size_t>(c) + 1] = value;
        if (std::fabs(value) <= kDropTolerance) {
            if (!reported) {
                reported = true;
                model.Out_ErrorU_Msg(c + 1, pivots.data());
            }
            value = kDropTolerance;
        }
        columns[static_cast<std::size_t>(c)][c] = value;
        return value;
    };
    // at() finds the diagonal of each earlier column because settlePivot has written it there,
    // even where assembly left none.
    auto pivotOf = [&](int l) { return columns[static_cast<std::size_t>(l)].at(l); };
    if (neq > 0) {
        // Nothing lies above the diagonal of the first column, so it only needs its pivot settled.
        const auto found = columns[0].find(0);
        settlePivot(0, found == columns[0].end() ? 0.0 : found->second);
    }
    tell_js_msg(-2, "正在做因子化分解....");
    for (int c = 1; c < neq; ++c) {
        Show_JsProgress(static_cast<int>(static_cast<long long>(c) * 100 / neq));
        _StiffOneColumn& column = columns[static_cast<std::size_t>(c)];
        // f is the first row in use, and nothing above it can fill in. An empty column gives f =
        // c: both loops stay idle and the pivot 0 is raised.
        const int f = column.empty() ? c : std::min(column.begin()->first, c);
        // w is shared by all columns, so the range used is cleared of the values of earlier ones.
        std::fill(w.begin() + f, w.begin() + c + 1, 0.0);
        for (const auto& [row, value] : column) w[static_cast<std::size_t>(row)] = value;
        column.clear();
        // Works on the dense copy, where rows without an entry can fill in. Rows must rise, since
        // w(l) needs the reduced but still undivided w(k) above it.
        for (int l = f; l < c; ++l) {
            double sum = 0.0;
            for (const auto& [k, u] : columns[static_cast<std::size_t>(l)]) {
                // The map is ordered by row, so this stops ahead of the pivot, which is no factor
                // of L.
                if (k >= l) break;
                if (k >= f) sum += w[static_cast<std::size_t>(k)] * u;
            }
            w[static_cast<std::size_t>(l)] -= sum;
        }
        // Divides only after the sums are done. With pivot 2, w(l) = 6 and diagonal 20, t is 3 and
        // the diagonal becomes 20 - 6 * 3 = 2.
        for (int l = f; l < c; ++l) {
            const double t = w[static_cast<std::size_t>(l)] / pivotOf(l);
            w[static_cast<std::size_t>(c)] -= w[static_cast<std::size_t>(l)] * t;
            w[static_cast<std::size_t>(l)] = t;
        }
        // An entry dropped here has already lowered the pivot; it is missing only from the later
        // columns and the substitution.
        for (int l = f; l < c; ++l)
            if (std::fabs(w[static_cast<std::size_t>(l)]) > kDropTolerance) column.emplace(l, w[static_cast<std::size_t>(l)]);
        settlePivot(c, w[static_cast<std::size_t>(c)]);
    }
}

// Solves for one load case in place: forward with L, division by the pivots, then backward with
// the transposed L. The test k < c leaves out the pivot stored in the same column.
void SubstituteColumns(const std::vector<_StiffOneColumn>& columns, double* y) {
    const int neq = static_cast<int>(columns.size());
    for (int c = 1; c < neq; ++c) {
        Show_JsProgress(static_cast<int>(static_cast<long long>(c) * 100 / neq));
        for (const auto& [k, u] : columns[static_cast<std::size_t>(c)])
            if (k < c) y[c] -= u * y[k];
    }
    for (int c = 0; c < neq; ++c) y[c] /= columns[static_cast<std::size_t>(c)].at(c);
    // y[c] is final when its column is reached, so its share can be taken from the rows above.
    for (int c = neq - 1; c >= 1; --c) {
        Show_JsProgress(static_cast<int>(static_cast<long long>(neq - c) * 100 / neq));
        for (const auto& [k, u] : columns[static_cast<std::size_t>(c)])
            if (k < c) y[k] -= u * y[c];
    }
}

}  // namespace

// Runs the whole sparse solution, from the data check to the substitution. On success m_loads
// holds the displacements in place of the loads, neq to a load case.
int CFemBase::Calculate_New() {
    tell_js_msg(7, "正在进行计算前的数据检查");
    if (!CheckData()) return 0;
    tell_js_msg(7, "计算前的数据检查结束");
    tell_js_msg(7, "正在进行计算准备工作");
    if (!PrePare_New()) return 0;
    tell_js_msg(7, "计算准备工作结束");
    tell_js_msg(7, "正在集成刚度矩阵");
    if (!Form_Stiff_New()) {
        m_sparseColumns.clear();
        return Fails("形成刚度阵时出错 !");
    }
    const int neq = m_nEquationNum, nc = GetLoadCaseNum();
    try {
        m_loads.assign(static_cast<std::size_t>(neq) * static_cast<std::size_t>(nc), 0.0);
    } catch (const std::bad_alloc&) {
        m_sparseColumns.clear();
        return Fails("形成荷载向量时出错 !");
    }
    // clear alone keeps the capacity of the vector; shrink_to_fit asks for it to be given back.
    auto release = [this] {
        m_sparseColumns.clear();
        m_sparseColumns.shrink_to_fit();
    };
    if (!Form_Load()) {
        release();
        return Fails("形成荷载向量时出错 !");
    }
    // Has to follow Form_Load, because it subtracts from the loads and overwrites those of the
    // fixed equations.
    if (!Deal_Gived_Disp_New()) {
        release();
        return Fails("处理节点已知位移时出错 !");
    }
    // The last look at the flag: the factorization and substitution below do not check it.
    if (m_nAbort) {
        release();
        ShowBox("在求解方程时计算被强行终止!");
        return 0;
    }
    FactorColumns(*this, m_sparseColumns);
    // One factorization serves all load cases, each needing only its own substitution.
    for (int c = 0; c < nc; ++c) {
        tell_js_msg(0, "开始回代求解...");
        SubstituteColumns(m_sparseColumns, m_loads.data() + static_cast<std::size_t>(c) * neq);
    }
    release();
    return 1;
}
