// The skyline solution with its block size chosen from the physical memory
// available: in core when the profile fits, else in blocks of a quarter of
// that memory.

#include <algorithm>
#include <limits>
#include <new>

#include "elemsolver/available_memory.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"

namespace {

constexpr int kCutBlockDoubles = 0xC80000;
constexpr long long kMegabyte = 1048576;

}  // namespace

// Numbers the model, measures the profile, fixes the block size from it and then cuts the blocks a
// second time before solving. A useInCore of 0 forces the blocked size even where the profile
// would fit.
int CFemBase::Calculate_New_Test(int useInCore, int, int, int) {
    // The profile that decides the real size is not known yet, so the first Form_col works without
    // a limit.
    m_nBlockSize = std::numeric_limits<elemsolver::SkylineAddress>::max();
    tell_js_msg(7, "正在进行计算前的数据检查");
    if (!CheckData()) return 0;
    tell_js_msg(7, "计算前的数据检查结束");
    tell_js_msg(7, "正在进行计算准备工作");
    for (std::size_t k = 0; k < m_nodes.size(); ++k) m_nodes[k]->m_nNum = static_cast<int>(k) + 1;
    for (std::size_t k = 0; k < m_elements.size(); ++k) m_elements[k]->m_nNum = static_cast<int>(k) + 1;
    if (!Form_Freedom_ID()) return Fails("形成自由度编号时出错 !");
    if (!Form_m()) return Fails("形成对角元存储位置时出错 !");
    if (!Form_col()) return Fails("形成刚度阵分块信息时出错 !");
    if (m_nBlockSize < m_nEquationNum) return Fails("刚度块尺寸太小，分析结果有可能出错 !");
    tell_js_msg(7, "计算准备工作结束");

    // The in-core profile is the block that one-block solution would need.
    const long long neq = m_nEquationNum, nc = GetLoadCaseNum();
    const long long profile = std::max<long long>(m_address.back(), 1);
    const long long available = elemsolver::AvailablePhysicalMemory() - elemsolver::kReservedMemoryBytes;
    const long long need = elemsolver::InCoreBytes(profile, neq, nc, m_nBlockNum);
    tell_js_msg(7, "预测分块大小%lldK", profile * 8 / 1024);
    if (!useInCore || !elemsolver::FitsInCore(profile, neq, nc, m_nBlockNum)) {
        tell_js_msg(7, "系统可用内存%lldM,计算需要内存%lldM,内存不足或分块过大，采用分块法", available / kMegabyte,
                    need / kMegabyte);
        // A quarter of the memory, in doubles: 400000000 bytes give 12500000. From 800000000 the
        // block would take 200000000 bytes, above the limit, and is cut to 13107200 doubles. A
        // negative budget counts as 0.
        long long blockDoubles = static_cast<long long>(std::max(available, 0LL) * 0.25 / 8);
        if (blockDoubles * 8 > elemsolver::kLargestBlockBytes) blockDoubles = kCutBlockDoubles;
        // A column can be up to neq entries long, and a block has to hold at least one.
        if (blockDoubles < neq) blockDoubles = neq + 1;
        m_nBlockSize = blockDoubles;
        tell_js_msg(7, "分块大小%lldK", blockDoubles * 8 / 1024);
    } else {
        m_nBlockSize = std::max(profile, neq);
    }

    m_blockBounds.clear();
    // The column tops and first blocks computed next depend on this second cut.
    if (!Form_col()) return Fails("形成刚度阵分块信息时出错 !");
    if (!get_blk_free_assist_info(m_nBlockNum, m_nEquationNum, m_blockBounds.data(), m_address.data(), m_columnTops,
                                  m_blockTops, m_firstBlocks))
        return Fails("计算分块与自由度辅助信息时出错 !");
    try {
        // An unsymmetric matrix goes through files even when it is a single block.
        const bool inCore = m_nBlockNum < 2 && m_nSymmetry;
        const auto blockDoubles = static_cast<std::size_t>(inCore ? profile : m_nBlockSize);
        MakeStore(blockDoubles, !inCore);
        m_loads.assign(static_cast<std::size_t>(neq * nc), 0.0);
    } catch (const std::bad_alloc&) {
        return Fails("为刚度阵、荷载向量申请内存时出错 !");
    }
    int solved;
    if (m_nSymmetry)
        solved = m_nBlockNum < 2 ? Solve_One_Block(nullptr) : Solve_Muti_Block(nullptr);
    else
        solved = Solve_not_symmetry_multifile();
    // The store is released whether or not the solution succeeded.
    FreeStore();
    return solved ? 1 : 0;
}
