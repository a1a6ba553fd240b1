// The data check before a calculation: the first error is reported and
// stops the check. Objects are counted from 1 in the messages.

#include <cmath>

#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"

namespace {

// Validates the model in an order where later checks rely on earlier ones: the freedoms per node
// and their map, the coordinate systems, the nodes, the elements, then the master-slave relations.
// Counts found in range at one step bound the loops and comparisons of the next. The model itself
// is not changed; the result is 1, or 0 after one message. CheckAndPrepare calls this before
// Prepare, whose numbering uses the node numbers in the relations as indices without testing them
// again.
constexpr double kTwoPi = 6.283185317179586;

}  // namespace

int CFemBase::CheckData() {
    const int n = m_nNodeFreeNum;
    if (n < 1 || n > kFemMaxNodeFreedoms) {
        tell_js_msg(201, "错误：一个节点的自由度数必需在1~6之间，您设置为 %d !", n);
        return 0;
    }
    // n limits this loop and the later ones over a node's freedoms, so its own range has to be
    // settled first.
    for (int p = 0; p < n; ++p)
        if (m_nFreedomMap[p] < 0 || m_nFreedomMap[p] > 5) {
            tell_js_msg(201, "错误：节点自由度的对应关系必需在0~5之间，您设置为 %d !", m_nFreedomMap[p]);
            return 0;
        }

    const int coordinateCount = static_cast<int>(m_coordinates.size());
    for (int k = 1; k <= coordinateCount; ++k) {
        const CFemCoordinate& system = *m_coordinates[static_cast<std::size_t>(k - 1)];
        const struct {
            double angle;
            const char* text;
        } angles[] = {
            {system.m_fPrecession, "错误：第%d个相对坐标系的进动角 = %.5f，不在-2π~2π之间"},
            {system.m_fNutation, "错误：第%d个相对坐标系的章动角 = %.5f，不在-2π~2π之间"},
            {system.m_fSpin, "错误：第%d个相对坐标系的自转角 = %.5f，不在-2π~2π之间"},
        };
        // The three texts take the system number and then the angle, so one call serves them all.
        // An angle of exactly 2π in either direction passes.
        for (const auto& [angle, text] : angles)
            if (std::fabs(angle) > kTwoPi) {
                tell_js_msg(201, text, k, angle);
                return 0;
            }
    }

    const int nodeCount = static_cast<int>(m_nodes.size());
    if (nodeCount == 0) {
        tell_js_msg(201, "错误：节点个数为零，不能计算");
        return 0;
    }
    for (int k = 1; k <= nodeCount; ++k) {
        const CFemNode& node = *m_nodes[static_cast<std::size_t>(k - 1)];
        if (node.m_nFreeNum != n) {
            tell_js_msg(201, "错误：第%d个节点的自由度个数 = %d，与总体要求的%d不等", k,
                        static_cast<int>(node.m_nFreeNum), n);
            return 0;
        }
        // 0 is accepted and refers to none of the systems. With 3 systems, 0 to 3 pass and 4 is
        // refused; without systems only 0 passes.
        if (node.m_nCoord < 0 || node.m_nCoord > coordinateCount) {
            tell_js_msg(201, "错误：第%d个节点的相对坐标系编号 = %d，超出给定范围 %d", k, node.m_nCoord,
                        coordinateCount);
            return 0;
        }
        for (int j = 0; j < n; ++j)
            if (node.m_nYueShu[j] < YUESHU_FREE || node.m_nYueShu[j] > YUESHU_GIVEN_DISP) {
                tell_js_msg(201, "错误：第%d个节点第%d个约束错误", k, j + 1);
                return 0;
            }
        for (std::size_t j = 0; j < node.m_loads.size(); ++j) {
            const int c = node.m_loads[j]->m_nCase;
            // When m_nLoadCaseNum is 0 no number meets both bounds, so a node that carries a load
            // is refused.
            if (c < 1 || c > m_nLoadCaseNum) {
                tell_js_msg(201, "错误：第%d个节点的第%d个荷载工况号=%d，超出给定范围 %d", k,
                            static_cast<int>(j) + 1, c, m_nLoadCaseNum);
                return 0;
            }
        }
    }

    const int elementCount = static_cast<int>(m_elements.size());
    if (elementCount == 0) {
        tell_js_msg(201, "错误：单元个数为零，不能计算");
        return 0;
    }
    for (int k = 1; k <= elementCount; ++k) {
        const CFemElement& element = *m_elements[static_cast<std::size_t>(k - 1)];
        if (element.m_nodes.empty()) {
            tell_js_msg(201, "错误：第%d个单元中节点数据指针未赋值", k);
            return 0;
        }
        for (std::size_t j = 0; j < element.m_loads.size(); ++j) {
            const int c = element.m_loads[j]->m_nCase;
            if (c < 1 || c > m_nLoadCaseNum) {
                tell_js_msg(201, "错误：第%d个单元的第%d个荷载工况号=%d，超出给定范围 %d", k,
                            static_cast<int>(j) + 1, c, m_nLoadCaseNum);
                return 0;
            }
        }
    }

    const int relationCount = static_cast<int>(m_relations.size());
    for (int k = 1; k <= relationCount; ++k) {
        const CFemZhuCongGuanXi& relation = *m_relations[static_cast<std::size_t>(k - 1)];
        if (relation.m_nMaster < 1 || relation.m_nMaster > nodeCount) {
            tell_js_msg(201, "错误：第%d个主从关系主节点=%d，超出给定范围 %d", k, relation.m_nMaster,
                        nodeCount);
            return 0;
        }
        for (int slave : relation.m_slaves)
            if (slave < 1 || slave > nodeCount) {
                tell_js_msg(201, "错误：第%d个主从关系从节点=%d，超出给定范围 %d", k, slave, nodeCount);
                return 0;
            }
        // The count must be proven before it limits the loop over m_nFree below.
        if (relation.m_nFreeNum < 1 || relation.m_nFreeNum > 6) {
            tell_js_msg(201, "错误：第%d个主从关系相关自由度数= %d 超出给定范围1~6", k,
                        relation.m_nFreeNum);
            return 0;
        }
        // The entries are positions among a node's n freedoms, counted from 0: with n = 3, 0 to 2
        // pass and 3 is refused.
        for (int j = 0; j < relation.m_nFreeNum; ++j)
            if (relation.m_nFree[j] < 0 || relation.m_nFree[j] > n - 1) {
                tell_js_msg(201, "错误：第%d个主从关系第%d个自由度=%d，不在给定自由度范围内", k, j + 1,
                            relation.m_nFree[j]);
                return 0;
            }
    }
    // NumberFreedoms copies the master's equation numbers to its slaves in list order, so a chain
    // would depend on that order. If relation 1 ties node 1 to master 2 and relation 2 ties node 2
    // to master 3, node 1 would take node 2's -1 before node 2 gets its number. The inner loop
    // includes relation k itself, which also rules out a master among its own slaves.
    for (int k = 1; k <= relationCount; ++k) {
        const int master = m_relations[static_cast<std::size_t>(k - 1)]->m_nMaster;
        for (const auto& other : m_relations)
            if (other->HasSlave(master)) {
                tell_js_msg(201, "错误：第%d个主从关系的主结点%d同时也是从结点，软件不能处理", k, master);
                return 0;
            }
    }
    for (int k = 1; k <= relationCount; ++k) {
        const CFemZhuCongGuanXi& relation = *m_relations[static_cast<std::size_t>(k - 1)];
        // With two masters, the relation handled last would overwrite the equation numbers from
        // the first. The test is by node, so it refuses the slave even when the two relations tie
        // different freedoms. Comparing addresses skips the relation under test, which naturally
        // holds its own slave.
        for (int slave : relation.m_slaves)
            for (const auto& other : m_relations)
                if (other.get() != &relation && other->HasSlave(slave)) {
                    tell_js_msg(201, "错误：第%d个主从关系的从自由度%d存在一仆两主关系，软件不能处理", k,
                                slave);
                    return 0;
                }
    }
    return 1;
}
