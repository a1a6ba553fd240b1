// Block-wise assembly of the symmetric skyline store, the load vectors of
// all load cases and the prescribed displacements.

#include <algorithm>
#include <new>
#include <vector>

#include <winport/message_box.h>

#include "calcframe/messages.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/element_node_lists.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/super_stiff_file.h"
#include "elements_by_block.h"

namespace {

constexpr char kDiskFullText[] = "刚度矩阵保存到文件中时出错，请检查磁盘空间是否已满 !";

bool HasSpring(const CFemNode& node, int n) {
    return std::any_of(node.m_nYueShu, node.m_nYueShu + n, [](int kind) { return kind == YUESHU_SPRING; });
}

// add(j, equations) for each element j (0-based) with an equation in
// block b of a model of one block, diagonal elements left out (they are
// added apart); stops at the first false.
template <class Add>
bool ForEachElementInCore(CFemBase& model, int b, Add&& add) {
    // One buffer serves all elements, so add must not keep a reference to it after returning.
    std::vector<int> equations;
    const int elements = static_cast<int>(model.m_elements.size());
    for (int j = 0; j < elements; ++j) {
        if (model.m_elements[static_cast<std::size_t>(j)]->IsDiagonalStiff()) continue;
        ElementNodeLists::ReadFromElement(model, j, equations);
        const int count = static_cast<int>(equations.size());
        // An element outside the block is passed over and does not end the walk; only a false from
        // add does.
        if (model.if_in_this_blk(equations.data(), count, b, model.m_blockBounds.data()) && !add(j, equations))
            return false;
    }
    return true;
}

// The assembly's progress over element numbers 1..count of a block, shown
// when the percentage changes (each show takes the display's lock).
class ProgressSteps {
public:
    explicit ProgressSteps(int count) : count_(count) {}
    void Show(int j) {
        // With 8 elements, j = 3 gives 4 * 100 / 8 = 50. With 1000, j = 9 to 18 all give 1 and
        // cause a single show. The division needs count_ above 0, which holds when an element is
        // being shown.
        const int percent = (j + 1) * 100 / count_;
        if (percent != shown_) Show_JsProgress(shown_ = percent);
    }
    // The end of the block's walk shows 100 %.
    void Finish() {
        // A block's list may end well before the model's last element, so the walk alone need not
        // reach 100. A model without elements shows nothing.
        if (count_ > 0 && shown_ != 100) Show_JsProgress(shown_ = 100);
    }

private:
    int count_;
    // Starts at -1 so that a first value of 0 % is shown too.
    int shown_ = -1;
};

}  // namespace

// Adds one element's matrix to the block in m_block and returns 0 on failure. K and work are
// scratch shared by all elements: they must hold the square of Get_Max_EleFreedomNumber_Coupled,
// since nothing here enlarges them.
int CFemBase::AddElementStiffness(CFemElement& element, int block, std::vector<int>& equations,
                                  std::vector<double>& K, std::vector<double>& work) {
    const int count = static_cast<int>(equations.size());
    // A super element goes to the store without passing through K, which is why the size of K need
    // not allow for it. With m_nSuperAsOrdinary set it takes the ordinary path below and does
    // count towards that size.
    if (element.IsSuperEle() && !m_nSuperAsOrdinary)
        return sum_symmetri_super(block, &element, count, equations.data(), m_block.data(),
                                  m_blockBounds.data(), m_address.data(), m_columnTops.data());
    const int nf = element.GetNumFreedom();
    if (!FormGlobalElementStiffness(*this, element, K.data(), work.data())) return 0;
    return sum_symmetri(block, K.data(), nf, equations.data(), m_block.data(), m_blockBounds.data(),
                        m_address.data(), m_columnTops.data());
}

// Adds the elements that supply only a diagonal. Each value goes in as a 1 by 1 matrix with its
// own equation, so no full element matrix is formed.
int CFemBase::AddDiagonalElements(int block, const std::vector<CFemElement*>& diagonal, bool symmetric) {
    std::vector<int> equations;
    std::vector<double> d;
    for (CFemElement* element : diagonal) {
        equations.resize(static_cast<std::size_t>(std::max(element->GetNumFreedom(), 1)));
        // The buffer is reused, so it is zeroed for each element as well as resized.
        d.assign(equations.size(), 0.0);
        const int used = element->Get_ijk_fr(equations.data(), m_nNodeFreeNum, m_nFreedomMap);
        if (!if_in_this_blk(equations.data(), used, block, m_blockBounds.data())) continue;
        element->GetEleStiffDiagonal(d.data());
        for (int i = 0; i < used; ++i) {
            const int e = equations[static_cast<std::size_t>(i)];
            // The element passed the test above if one of its equations belongs here. The others
            // may lie in another block, so each is tested again alone.
            if (!if_in_this_blk(&e, 1, block, m_blockBounds.data())) continue;
            // The unsymmetric sum takes the second buffer m_block2 as well, so that buffer must
            // exist before this is called with symmetric false.
            if (symmetric)
                sum_symmetri(block, &d[static_cast<std::size_t>(i)], 1, &e, m_block.data(), m_blockBounds.data(),
                             m_address.data(), m_columnTops.data());
            else
                sum_not_symmetri(block, &d[static_cast<std::size_t>(i)], 1, &e, m_block.data(), m_block2.data(),
                                 m_blockBounds.data(), m_address.data(), m_columnTops.data());
        }
    }
    return 1;
}

// The pointers do not own the elements and hold only while m_elements keeps them.
std::vector<CFemElement*> CFemBase::DiagonalElements() {
    std::vector<CFemElement*> diagonal;
    for (const auto& element : m_elements)
        if (element->IsDiagonalStiff()) diagonal.push_back(element.get());
    return diagonal;
}

// The largest element matrix that AddElementStiffness forms in K. The condition has to agree with
// the branch there: an element type sent through K but not counted here would overrun the buffer.
// Gives 0 when no element qualifies.
int CFemBase::Get_Max_EleFreedomNumber_Coupled() {
    int largest = 0;
    for (const auto& element : m_elements)
        if ((m_nSuperAsOrdinary || !element->IsSuperEle()) && !element->IsDiagonalStiff())
            largest = std::max(largest, element->GetNumFreedom());
    return largest;
}

int CFemBase::AddNodeSprings(int block, const std::vector<CFemNode*>& springNodes) {
    const int n = m_nNodeFreeNum;
    // Fixed arrays, so n must not exceed kFemMaxNodeFreedoms.
    double spring[kFemMaxNodeFreedoms * kFemMaxNodeFreedoms];
    double link[kFemMaxNodeFreedoms * kFemMaxNodeFreedoms];
    for (CFemNode* node : springNodes) {
        if (!if_in_this_blk(node->m_nEq, n, block, m_blockBounds.data())) continue;
        // The whole matrix is cleared for each node, because the rigid link's product may have
        // filled entries off the diagonal for the node before.
        std::fill_n(spring, n * n, 0.0);
        for (int p = 0; p < n; ++p)
            if (node->m_nYueShu[p] == YUESHU_SPRING) spring[p * n + p] = node->m_fYueShu[p];
        // The spring acts along the node's own axes: only a rigid link turns it.
        if (GetNodeQ(node, link, n, m_nFreedomMap)) mut_matrix_lr_1(spring, link, spring, link, n, n, n, n);
        sum_symmetri(block, spring, n, node->m_nEq, m_block.data(), m_blockBounds.data(), m_address.data(),
                     m_columnTops.data());
    }
    return 1;
}

// Forms the store block by block: clear the buffer, add elements, springs and diagonal elements,
// then write it out if there are several blocks. A single block stays in m_block, while with
// several the buffer ends up holding only the last one. Returns 0 on abort, lack of memory or a
// failed write.
int CFemBase::Form_Stiff(std::FILE*) {
    // Diagonal elements take no element matrix: they are added apart.
    const int matrixSize = Get_Max_EleFreedomNumber_Coupled();
    std::vector<double> K, work;
    std::vector<CFemNode*> springNodes;
    std::vector<CFemElement*> diagonal;
    try {
        K.resize(static_cast<std::size_t>(matrixSize) * matrixSize);
        work.resize(K.size());
        diagonal = DiagonalElements();
        // The lists are kept between calls and built only when absent. They depend on the
        // numbering and the block bounds, so after a change of either they must be dropped, as
        // ReleaseWorkArrays does.
        if (m_nBlockNum > 1 && !m_blockElements) {
            ElementNodeLists lists(*this);
            lists.ReadEquations(*this);
            m_blockElements = std::make_unique<elemsolver::ElementsByBlock>(*this, lists);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    tell_js_msg(100, "正在集成刚度矩阵....");
    const int count = static_cast<int>(m_elements.size());
    // Entries that may be nonzero from the front of the buffer: none when
    // the store is as Prepare left it; after a block, the block's own span.
    std::size_t dirty = m_storeZeroed ? 0 : m_block.size();
    // Cleared before anything is added, so that a later call, even after an early return from this
    // one, zeroes the whole buffer.
    m_storeZeroed = false;
    for (int b = 1; b <= m_nBlockNum; ++b) {
        if (m_nAbort) {
            winport::MessageBox(nullptr, "在形成总刚时计算被强行终止!", "提示", winport::MB_OK);
            return 0;
        }
        tell_js_msg(0, "正在集成第: %d/%d 块", b, m_nBlockNum);
        std::fill_n(m_block.begin(), std::min(dirty, m_block.size()), 0.0);
        ProgressSteps progress(count);
        const auto add = [&](int j, std::vector<int>& equations) {
            progress.Show(j);
            return AddElementStiffness(*m_elements[static_cast<std::size_t>(j)], b, equations, K, work) != 0;
        };
        // Several blocks use the prepared lists; a single block asks each element for its
        // equations and needs no lists.
        const bool added = m_nBlockNum > 1 ? m_blockElements->ForEachOf(*this, b, add) : ForEachElementInCore(*this, b, add);
        if (!added) return 0;
        progress.Finish();
        // The nodes with a spring are listed once, after the first walk over
        // the elements has brought most nodes near.
        if (b == 1) {
            try {
                // Later blocks reuse this list, so the constraints of all nodes are scanned only
                // once.
                for (const auto& node : m_nodes)
                    if (HasSpring(*node, m_nNodeFreeNum)) springNodes.push_back(node.get());
            } catch (const std::bad_alloc&) {
                return 0;
            }
        }
        AddNodeSprings(b, springNodes);
        AddDiagonalElements(b, diagonal, true);
        const int* bounds = m_blockBounds.data();
        // If bounds are {0, 40, 100} and m_address holds 0, 3000 and 9000 at those places, block 1
        // leaves 3000 entries to clear before block 2, and block 2 used 6000. Anything written
        // beyond this span would survive into the next block.
        dirty = static_cast<std::size_t>(m_address[static_cast<std::size_t>(bounds[b])] -
                                         m_address[static_cast<std::size_t>(bounds[b - 1])]);
        // Writing comes after the springs and diagonal elements, since the buffer is cleared for
        // the next block. The full m_nBlockSize is written whatever the span, and a smaller count
        // returned means failure.
        if (m_nBlockNum > 1 && WriteStiffFile(m_block.data(), m_nBlockSize, b) < m_nBlockSize) {
            tell_js_msg(201, "%s", kDiskFullText);
            return 0;
        }
    }
    tell_js_msg(-2, "集成刚度矩阵结束");
    return 1;
}

// Sums node and element loads into m_loads, one vector of neq values per load case. It starts from
// zero, so it can be repeated, but a return of 0 midway leaves the vectors partly summed.
int CFemBase::Form_Load() {
    const int n = m_nNodeFreeNum, neq = m_nEquationNum, nc = m_nLoadCaseNum;
    const int matrixSize = Get_Max_EleFreedomNumber_NoSuperEle();
    std::vector<int> equations;
    std::vector<double> f, transformed, matrix;
    try {
        m_loads.assign(static_cast<std::size_t>(nc) * static_cast<std::size_t>(neq), 0.0);
        // Super elements carry loads too, so they count for the vectors. They are never
        // transformed here, so matrix is sized without them, but for at least n freedoms because
        // node loads use it as well.
        const auto vectorSize = static_cast<std::size_t>(std::max(Get_Max_EleFreedomNumber(), n));
        equations.resize(vectorSize);
        f.resize(vectorSize);
        transformed.resize(vectorSize);
        matrix.resize(static_cast<std::size_t>(std::max(matrixSize, n)) * std::max(matrixSize, n));
    } catch (const std::bad_alloc&) {
        tell_js_msg(201, "形成荷载向量时出错 !");
        return 0;
    }
    auto add = [&](int c, int e, double value) {
        // Case c, equation e lies at (c - 1) * neq + e - 1: with 100 equations, case 2 and
        // equation 5 give entry 104. A number below 1 stands for no equation, and its share of the
        // load is dropped.
        if (e >= 1) m_loads[static_cast<std::size_t>(c - 1) * neq + e - 1] += value;
    };
    for (const auto& node : m_nodes)
        for (const auto& load : node->m_loads) {
            if (load->m_nCase < 1 || load->m_nCase > nc) return 0;
            const double* values = load->m_fValue;
            // The load's own values are left as they are. The product goes to transformed, and
            // without a matrix the values are used directly.
            if (GetNodeT(node.get(), matrix.data(), n, m_nFreedomMap)) {
                mut_matrix_1(transformed.data(), matrix.data(), load->m_fValue, n, n, 1);
                values = transformed.data();
            }
            for (int k = 0; k < n; ++k) add(load->m_nCase, node->m_nEq[k], values[k]);
        }
    for (const auto& element : m_elements) {
        const int nf = element->GetNumFreedom();
        const bool super = element->IsSuperEle() != 0;
        for (const auto& load : element->m_loads) {
            if (load->m_nCase < 1 || load->m_nCase > nc) return 0;
            // f serves all loads in turn, so it is cleared over its full length before the next
            // one is added up.
            std::fill(f.begin(), f.end(), 0.0);
            if (!load->GetEquLoad(element.get(), f.data())) {
                tell_js_msg(201, "形成荷载向量时出错 !");
                return 0;
            }
            // The two products are applied in this order, GetEleT's matrix to the result of
            // GetEleLamda's. Each goes through transformed, because f is still being read while
            // the product is formed.
            if (!super && element->GetEleLamda(matrix.data())) {
                mut_matrix_1(transformed.data(), matrix.data(), f.data(), nf, nf, 1);
                std::copy_n(transformed.begin(), nf, f.begin());
            }
            if (!super && GetEleT(element.get(), matrix.data())) {
                mut_matrix_1(transformed.data(), matrix.data(), f.data(), nf, nf, 1);
                std::copy_n(transformed.begin(), nf, f.begin());
            }
            const int used = element->Get_ijk_fr(equations.data(), n, m_nFreedomMap);
            for (int i = 0; i < used; ++i) add(load->m_nCase, equations[static_cast<std::size_t>(i)], f[static_cast<std::size_t>(i)]);
        }
    }
    return 1;
}

// Tells whether a prescribed displacement touches the block, so that Deal_Gived_Disp can leave the
// others unread.
int CFemBase::IfBlock_Have_Gived_Disp(int block) {
    const int first = m_blockBounds[static_cast<std::size_t>(block - 1)] + 1;
    const int last = m_blockBounds[static_cast<std::size_t>(block)];
    const int top = m_blockTops[static_cast<std::size_t>(block)];
    for (const auto& node : m_nodes)
        for (int p = 0; p < m_nNodeFreeNum; ++p) {
            if (node->m_nYueShu[p] != YUESHU_GIVEN_DISP) continue;
            const int e = node->m_nEq[p];
            // The second range takes in equations of earlier blocks that this block's columns
            // reach up to. With bounds {0, 40, 100} and a top of 31, block 2 owns 41 to 100, yet a
            // prescribed equation 35 counts for it as well as for block 1.
            if ((first <= e && e <= last) || (top <= e && e <= last)) return 1;
        }
    return 0;
}

// Works the prescribed displacements into the store and the load vectors. Both must be complete,
// so it belongs after Form_Stiff and Form_Load; run earlier, its changes would be overwritten by
// their zeroing.
int CFemBase::Deal_Gived_Disp(std::FILE*) {
    tell_js_msg(-2, "正在处理节点给定位移....");
    const bool blocked = m_nBlockNum > 1;
    for (int b = 1; b <= m_nBlockNum; ++b) {
        if (!IfBlock_Have_Gived_Disp(b)) continue;
        tell_js_msg(0, "正在处理第 %d 刚度块给定位移", b);
        // After Form_Stiff the buffer holds the last block, so each block is read back, changed
        // and written again. A single block is changed in place.
        if (blocked && !ReadStiffFile(m_block.data(), m_nBlockSize, b)) return 0;
        // All prescribed freedoms are offered to each block handled, not just those numbered in
        // it, because an equation may reach into a later block.
        for (const auto& node : m_nodes)
            for (int p = 0; p < m_nNodeFreeNum; ++p)
                if (node->m_nYueShu[p] == YUESHU_GIVEN_DISP && node->m_nEq[p] >= 1)
                    gived_disp_symmetri(b, node->m_nEq[p], node->m_fYueShu[p], m_block.data(), m_nEquationNum,
                                        m_blockBounds.data(), m_address.data(), m_columnTops.data(),
                                        m_nLoadCaseNum, m_loads.data());
        if (blocked && WriteStiffFile(m_block.data(), m_nBlockSize, b) < m_nBlockSize) {
            tell_js_msg(201, "%s", kDiskFullText);
            return 0;
        }
    }
    tell_js_msg(-2, "处理节点给定位移结束");
    return 1;
}
