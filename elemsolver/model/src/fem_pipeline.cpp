// The calculation: check, preparation, assembly, solution of every load
// case, the iterative re-solution, the small-pivot warning and the
// temporary files.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include <winport/large_memory.h>
#include <winport/message_box.h>

#include "elemsolver/element_node_lists.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"
#include "elements_by_block.h"
#include "work_arena.h"

namespace {

void ShowAbort(const char* text) { winport::MessageBox(nullptr, text, "提示", winport::MB_OK); }

// The bytes of the preparation's work arrays, about (node records,
// adjacency and queue; element node lists).
constexpr std::size_t kWorkBytesPerNode = 96;
constexpr std::size_t kWorkBytesPerElement = 32;

}  // namespace

int CFemBase::Calculate(CFemElement* superElement, CFemEleLoad* superLoad, int* iteration) {
    if (superElement) {
        const auto start = std::chrono::steady_clock::now();
        const int condensed = CondenseNew(static_cast<int>(m_boundaryNodes.size()) * 6, superElement, superLoad);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
        tell_js_msg(100, "凝聚分解耗时%d分%d秒", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
        return condensed;
    }
    if (iteration || m_nSolveMode == 2) return IterCalculate(iteration);
    if (!CheckAndPrepare()) return 0;
    int solved;
    if (m_nSymmetry)
        solved = m_nBlockNum < 2 ? Solve_One_Block(nullptr) : Solve_Muti_Block(nullptr);
    else
        solved = Solve_not_symmetry_multifile();
    if (!solved) {
        // A failed solve leaves none of its block files behind.
        RemoveBlockFiles();
        return 0;
    }
    ReleaseWorkArrays();
    m_savedLoads.clear();
    return 1;
}

int CFemBase::CheckAndPrepare() {
    tell_js_msg(7, "正在进行计算前的数据检查");
    if (!CheckData()) return 0;
    tell_js_msg(7, "计算前的数据检查结束");
    tell_js_msg(7, "正在进行计算准备工作");
    if (!Prepare()) return 0;
    tell_js_msg(7, "计算准备工作结束");
    return 1;
}

int CFemBase::IterCalculate(int* iteration) {
    const int current = iteration ? *iteration : 1;
    if (current == 1) {
        if (!CheckAndPrepare()) return 0;
    } else {
        const std::size_t values = static_cast<std::size_t>(m_nLoadCaseNum) * static_cast<std::size_t>(m_nEquationNum);
        const bool prepared = current > 1 && !m_block.empty() &&
                              m_diagonal.size() == static_cast<std::size_t>(m_nEquationNum) + 1 &&
                              m_loads.size() == values && (m_nSolveMode != 2 || m_savedLoads.size() == values);
        if (!prepared) return Fails("迭代求解必须从第1次开始 !");
    }
    int step = current;
    return (m_nBlockNum < 2 ? Solve_One_Block(&step) : Solve_Muti_Block(&step)) ? 1 : 0;
}

int CFemBase::Prepare() {
    for (std::size_t k = 0; k < m_nodes.size(); ++k) m_nodes[k]->m_nNum = static_cast<int>(k) + 1;
    for (std::size_t k = 0; k < m_elements.size(); ++k) m_elements[k]->m_nNum = static_cast<int>(k) + 1;
    {
        // One walk over the elements serves the numbering, the addresses
        // and, blocked, the assembly's lists of elements by block.
        // Their work arrays share one large page when they fill a good part
        // of it: in memory the C heap has given back to the system each
        // 4 KiB page costs a fault on its first touch (tens of them cost
        // more than clearing a large page). Larger ones stay on the heap,
        // whose memory is then mostly held already, where several large
        // pages would each cost their clearing.
        elemsolver::WorkArena arena(kWorkBytesPerNode * m_nodes.size() + kWorkBytesPerElement * m_elements.size(),
                                    winport::kLargeBlockBytes);
        std::optional<ElementNodeLists> lists;
        try {
            lists.emplace(*this, arena.Memory());
        } catch (const std::bad_alloc&) {
            return Fails("形成自由度编号时出错 !");
        }
        if (!NumberFreedoms(&*lists)) return Fails("形成自由度编号时出错 !");
        if (!FormAddresses(*lists)) return Fails("形成对角元存储位置时出错 !");
        if (!Form_col()) return Fails("形成刚度阵分块信息时出错 !");
        if (m_nBlockSize < m_nEquationNum) return Fails("刚度块尺寸太小，分析结果有可能出错 !");
        if (!get_blk_free_assist_info(m_nBlockNum, m_nEquationNum, m_blockBounds.data(), m_address.data(),
                                      m_columnTops, m_blockTops, m_firstBlocks))
            return Fails("计算分块与自由度辅助信息时出错 !");
        // The blocked assembly's lists, from the equations just read; should
        // memory fail here, Form_Stiff tries again and reports it.
        if (m_nBlockNum > 1 && m_nSymmetry) {
            try {
                m_blockElements = std::make_unique<elemsolver::ElementsByBlock>(*this, *lists);
            } catch (const std::bad_alloc&) {
            }
        }
    }
    try {
        // In core the buffer holds the profile alone; blocks in files take
        // the full block size, as do the two stores of the unsymmetric path.
        const bool inCore = m_nBlockNum < 2 && m_nSymmetry;
        const std::size_t blockDoubles =
            inCore ? static_cast<std::size_t>(std::max<elemsolver::SkylineAddress>(m_address.back(), 1))
                   : static_cast<std::size_t>(m_nBlockSize);
        const std::size_t values = static_cast<std::size_t>(m_nLoadCaseNum) * static_cast<std::size_t>(m_nEquationNum);
        MakeStore(blockDoubles, !inCore);
        m_loads.assign(values, 0.0);
        if (m_nSolveMode == 2)
            m_savedLoads.assign(values, 0.0);
        else
            m_savedLoads.clear();
        m_storeZeroed = true;
    } catch (const std::bad_alloc&) {
        ReleaseWorkArrays();
        return Fails("为刚度阵、荷载向量申请内存时出错 !");
    }
    return 1;
}

int CFemBase::Solve_One_Block(int* iteration) { return SolveBlocks(iteration, true); }

int CFemBase::Solve_Muti_Block(int* iteration) { return SolveBlocks(iteration, false); }

int CFemBase::SolveBlocks(int* iteration, bool inCore) {
    const int current = iteration ? *iteration : 1;
    const int neq = m_nEquationNum, nc = m_nLoadCaseNum, B = m_nBlockNum;
    const elemsolver::SkylineAddress S = m_nBlockSize;
    const int* b = m_blockBounds.data();
    const elemsolver::SkylineAddress* m = m_address.data();
    const int* t = m_columnTops.data();
    const int* T = m_blockTops.data();
    const int* F = m_firstBlocks.data();
    double* D = m_diagonal.data();
    // Blocked, the forward steps run with the factorization, on each block
    // while it is in memory; not in solve mode 2, which keeps the loads as
    // they are before the substitution.
    bool forwardDone = false;
    if (m_nSolveMode == 1 || current == 1) {
        if (m_nAbort) {
            ShowAbort(inCore ? "在求解方程时计算被强行终止!" : "在求地基刚度阵时计算被强行终止!");
            return 0;
        }
        if (!Form_Stiff(nullptr)) return Fails("形成刚度阵时出错 !");
        if (!Form_Load()) return Fails("形成荷载向量时出错 !");
        if (!Deal_Gived_Disp(nullptr)) return Fails("处理节点已知位移时出错 !");
        if (m_nAbort) {
            ShowAbort("在求解方程时计算被强行终止!");
            return 0;
        }
        const ForwardSteps forward{nc, neq, m_loads.data()};
        forwardDone = !inCore && m_nSolveMode != 2;
        const int factored = inCore ? tri_symmetri_one_block(m_block.data(), neq, b, m, t, D)
                                    : tri_symmetri(nullptr, B, neq, S, b, m, t, T, F, D, m_block2.data(),
                                                   m_block.data(), forwardDone ? &forward : nullptr);
        if (!factored) return Fails("三角分解时出错 !");
    }
    if (m_nSolveMode == 2) {
        if (current >= 2) m_loads = m_savedLoads;
        m_savedLoads = m_loads;
    }
    const int substituted = inCore ? back_symmetri_one_block(m_block.data(), neq, b, m, t, D, nc, m_loads.data())
                                   : back_symmetri(nullptr, B, neq, S, b, m, t, T, F, D, nc, m_loads.data(),
                                                   m_block.data(), nullptr, nullptr, forwardDone);
    if (!substituted) return Fails("回代时出错 !");
    return 1;
}

int CFemBase::Out_ErrorU_Msg(int equation, double* diagonal) {
    static const char* const kFreedomNames[] = {"Ux", "Uy", "Uz", "θx", "θy", "θz"};
    for (const auto& node : m_nodes)
        for (int p = 0; p < m_nNodeFreeNum; ++p) {
            if (node->m_nEq[p] != equation) continue;
            const int global = m_nFreedomMap[p];
            tell_js_msg(201,
                        "\n\n警告：\n\n"
                        "    三角分解时，结构总刚矩阵对角元U[%d]=%e，原因是约束\n"
                        "施加不足或结构不稳定，计算将继续进行，但结果有可能出现误差。\n\n"
                        "    请按下列步骤检查：\n\n"
                        "    1.请仔细阅读“技术条件”中有关约束与可动体系的章节。\n"
                        "    2.请检查节点(%.3f %.3f %.3f)的第%d个自由度(%s)是否未被约束。\n"
                        "    3.请检查结构是否为可动体系。\n",
                        equation, diagonal[equation], node->m_x, node->m_y, node->m_z, p + 1,
                        global >= 0 && global < 6 ? kFreedomNames[global] : "?");
            return 1;
        }
    return 0;
}

std::string CFemBase::TempFilePath(const std::string& name) { return WorkFolder().FilePath(name); }

void CFemBase::RemoveBlockFiles() {
    const std::string& folder = WorkFolder().Path();
    if (folder.empty()) return;
    for (int k = 1; k <= 2 * m_nBlockNum; ++k) std::remove((folder + elemsolver::FemBlockFileName(k)).c_str());
}

int CFemBase::DeleteTempFile() {
    const std::string& folder = WorkFolder().Path();
    if (folder.empty()) return 1;  // nothing was ever written
    auto remove = [&folder](const std::string& name) { std::remove((folder + name).c_str()); };
    remove("yq_temp.stf");
    RemoveBlockFiles();
    remove(kFemSoilStiffFileName);
    if (!m_nSuperAsOrdinary)
        for (int k = 1; k <= 99; ++k) remove("yq_tempsub" + std::to_string(k) + ".stf");
    return 1;
}
