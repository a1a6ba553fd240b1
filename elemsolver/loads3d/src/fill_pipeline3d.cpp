// The 3D driver's pipeline: FillFemData (link, geometry, check, meshing,
// supports, groups, hinges, loads, super elements), the meshing stage
// PouFen, the meshing of all area members and their shells with loads.

#include <chrono>
#include <memory>

#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fill_run3d.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/tri_generator.h"

namespace elemsolver::loads3d::pipeline {

using Clock = std::chrono::steady_clock;

// The elapsed time is split into whole hours, minutes and seconds, so 3725 seconds come out as 1,
// 2 and 5. The format must therefore take three %d values in that order. Fractions of a second are
// dropped by the cast.
void ReportElapsed(const char* format, Clock::time_point since) {
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - since).count();
    tell_error2(100, format, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
}

}  // namespace elemsolver::loads3d::pipeline
using namespace elemsolver::loads3d::pipeline;

int CFemEasy3D::FillFemData() {
    if (!m_pFemData || !m_pNodeTree || !m_pRetainTree || !m_pEleTree) return 0;
    // Boxes raised in the loops show once per run; the searches and the
    // area loads keep their state for this fill. An empty work path needs
    // nothing here: the kernel's private work folder serves the solve.
    elemsolver::BoxRunScope boxes;
    elemsolver::FillRun3D run(*this);

    // The stores of an earlier fill are emptied before anything is added. PouFen derives node
    // numbers from the node tree's count, so the empty tree also makes the numbering start at 1
    // again.
    m_pNodeTree->RemoveAll();
    m_pRetainTree->RemoveAll();
    m_pEleTree->RemoveAll();
    m_pFoundTree->RemoveAll();
    m_retainCopies.clear();
    m_pendingNodes.clear();
    m_pFemData->FemClear();
    m_pFemData->FormMapIDAndPtr();

    tell_error(100, "进行有限元中间数据的初始化");
    if (m_pFemData->SetPtrByID() < 1) {
        tell_error(6, "  初始化中间数据时出错");
        return 0;
    }
    tell_error(100, "进行几何信息的完善");
    if (m_pFemData->CompleteGeometryInfo() < 1) {
        tell_error(6, "  完善几何信息时出错");
        return 0;
    }
    tell_error(100, "正在进行有限元数据的数据检查");
    if (m_pFemData->ShuJian(1) < 1) {
        tell_error(6, "  数检时出错");
        return 0;
    }
    tell_error(100, "有限元数据的数据检查结束");

    tell_error(100, "正在进行网格剖分");
    const auto start = Clock::now();
    // Everything below works on nodes and elements that exist only after meshing, so a result
    // below 1 ends the fill here. With the abort flag set, the code is handed back without the
    // error message, as PouFen's abort checks raise their own box.
    const int meshed = PouFen(m_pFemData->m_nDivType);
    tell_error(100, "网格剖分结束");
    if (meshed < 1) {
        if (m_nAbort) return meshed;
        tell_error2(3, "剖分错误 %d", meshed);
        return meshed;
    }
    ReportElapsed("剖分总共耗时:%d 小时 %d 分 %d 秒", start);

    // One row of the table is one step after meshing. A null run stands for DealJiaoJie, and a
    // null announcement or end prints nothing, so the hinge row reports only its error.
    struct Stage {
        int (CFemEasy3D::*run)();
        const char* announcement;
        const char* end;
        const char* error;
    };
    const Stage stages[] = {
        {&CFemEasy3D::ChuLiYueShu, "正在处理约束", "处理约束结束", "处理约束时出错, 错误号 %d"},
        {&CFemEasy3D::ChuLiZhuCong, "正在处理主从关系", "处理主从关系结束", "处理主从关系时出错, 错误号 %d"},
        {&CFemEasy3D::FreedomCheck, "正在进行自由度检查", "自由度检查结束", "自由度检验时出错, 错误号 %d"},
        {nullptr, nullptr, nullptr, "处理铰接时出错, 错误号 %d"},
        {&CFemEasy3D::FenPeiHeZai, "正在进行荷载分配", "荷载分配结束", "分配荷载时出错, 错误号 %d"},
    };
    // The rows run in table order, and the first result below 1 stops the fill and becomes its
    // return value. Loads come last, after supports, groups, freedoms and hinges have been dealt
    // with.
    for (const Stage& stage : stages) {
        if (stage.announcement) tell_error(100, stage.announcement);
        const int result = stage.run ? (this->*stage.run)() : DealJiaoJie();
        if (result < 1) {
            tell_error2(3, stage.error, result);
            return result;
        }
        if (stage.end) tell_error(100, stage.end);
    }
    // Elements of type 1 get their nodes here only while super elements are not treated as
    // ordinary ones. It follows the stages, so a failed stage leaves this undone.
    if (!m_nSuperAsOrdinary)
        for (const auto& element : m_elements)
            if (element->m_nType == 1) SetSuperEleNode(element.get());
    return 1;
}

// Meshes in a fixed order: control points, boundary lines, area members, then line members. The
// node and element counts reported at the end rest on that order. A result of 0 means stopped or
// failed, 1 means done.
int CFemEasy3D::PouFen(int) {
    if (m_nAbort) {
        elemsolver::ShowRunBox("计算被强行终止!");
        return 0;
    }
    // The key tolerance is set before the first node is inserted, so that all insertions of this
    // run work with the same value.
    G_nNodeKeyTol = m_nNodeKeyTol;
    GetMeshDirection();
    const auto start = Clock::now();

    tell_error(100, "正在汇总基本剖分点......");
    const int n = static_cast<int>(m_pFemData->m_cNode.size());
    int repeated = 0;
    for (int i = 0; i < n; ++i) {
        const CJsNode3D* point = m_pFemData->m_cNode[static_cast<std::size_t>(i)].get();
        if (i % 100 == 0) tell_error2(100, "正在汇总第%d+/%d基本剖分点......", i, n);
        Show_JsProgress((i + 1) * 100 / n);
        if (point->m_bDoubleNode) AddRetainCopy(point->m_fx, point->m_fy, point->m_fz);
        auto node = std::make_unique<CFemNode>(6);
        node->m_x = point->m_fx;
        node->m_y = point->m_fy;
        node->m_z = point->m_fz;
        node->m_nFlag = point->m_bDoubleNode;
        // The number is the tree's count plus one. With three nodes accepted, the next point gets
        // 4; if it is rejected as a repeat the count stays at 3, and the point after it gets 4
        // again, so repeats leave no gaps.
        node->m_nNum = m_pNodeTree->Count() + 1;
        // The node belongs to this scope until the insertion succeeds, and only then is the
        // pointer released. A rejected node is freed at the end of the pass and counted as a
        // repeat.
        if (InsertNodeToFemTree(node.get())) (void)node.release();
        else ++repeated;
    }
    tell_error2(100, "汇总基本剖分点结束, 共有%d个结点因为重复被删除!", repeated);

    tell_error(100, "正在汇总剖分边界线......");
    const int lines = static_cast<int>(m_pFemData->m_cLine.size());
    std::vector<CFemNode*> division;
    for (int i = 0; i < lines; ++i) {
        if (i % 100 == 0) tell_error2(100, "正在汇总第%d+/%d条剖分边界线......", i, lines);
        Show_JsProgress((i + 1) * 100 / lines);
        division.clear();
        // The collected row is not read here and is cleared for the next line.
        // Trapezia_HeZaiLieJie later asks the same function for the nodes of a member's line when
        // it spreads a load.
        AddLineSFemNode3D(m_pFemData->m_cLine[static_cast<std::size_t>(i)].get(), division);
    }
    tell_error(100, "汇总剖分边界线结束");
    ReportElapsed("控制点汇总共耗时:%d 小时 %d 分 %d 秒 ", start);

    if (PouFenMianGouJian() < 1) return 0;

    // Only shells are in the element tree at this point, so the count must be taken before the
    // line members are meshed. With 500 here and 620 at the end, 120 are reported as bars.
    const int shells = m_pEleTree->Count();
    tell_error(100, "正在剖分线构件......");
    const int beams = PouFenLineGouJian();
    tell_error(100, "剖分线构件结束");
    // Only a negative result is an error; zero is accepted, for instance when the model has no
    // line members.
    if (beams < 0) {
        tell_error(3, "剖分杆件出错");
        return 0;
    }
    // A node that no element uses is marked isolated. This holds only once both areas and lines
    // are meshed, as a node may belong to a bar alone.
    for (const auto& node : m_nodes)
        if (node->m_elements.empty()) node->m_nIsolated = 1;
    const int elements = m_pEleTree->Count();
    tell_error2(12, "\n共有%d个结点, 共有%d个有限单元(%d个杆单元和%d个壳单元)", static_cast<int>(m_nodes.size()),
                elements, elements - shells, shells);
    return 1;
}

int CFemEasy3D::PouFenMianGouJian() {
    const int nA = static_cast<int>(m_pFemData->m_cMianGJ.size());
    const int nL = static_cast<int>(m_pFemData->m_cLineGJ.size());
    // A model with neither area nor line members cannot be meshed. One with line members only goes
    // on: the member loop runs zero times and AddTriAngle returns 1 at once.
    if (nA < 1 && nL < 1) return 0;
    Generators generators;
    // Generator k belongs to area member k, and one more is added at the end with its default
    // settings. With three members, 0 to 2 get the mesh limits and 3 does not. The later steps use
    // the same list, so its order must not change.
    for (int k = 0; k <= nA; ++k) {
        auto generator = std::make_unique<elemsolver::CTriGeneratorRegular>();
        if (k < nA) {
            generator->m_fAngleConstraint = 27.0;
            generator->m_nMaxRecursion = 5000;
            generator->m_nAllowSingleCell = m_pFemData->m_bOneDivAllowed;
        }
        generators.push_back(std::move(generator));
    }
    tell_error(100, "正在剖分面构件......");
    for (int i = 0; i < nA; ++i) {
        if (m_nAbort) {
            elemsolver::ShowRunBox("计算被强行终止!");
            return 0;
        }
        if (i % 100 == 0) {
            tell_error2(100, "正在剖分第%d+/%d个面构件", i, nA);
            Show_JsProgress((i + 1) * 100 / nA);
        }
        const int result =
            MeshAreaMember(generators[static_cast<std::size_t>(i)].get(), m_pFemData->m_cMianGJ[static_cast<std::size_t>(i)].get());
        if (result < 1) return result;
    }
    tell_error(100, "剖分面构件结束");
    if (m_nAbort) {
        elemsolver::ShowRunBox("在剖分时计算被强行终止!");
        return 0;
    }
    tell_error(100, "正在汇总剖分得到的结点......");
    // The points of the area meshes come first, then AddGanJianPoint, then the renumbering, and
    // the shells are built last. Shells made earlier would be built before the node set and its
    // numbers are final.
    if (const int r = AddTriAnglePoint(generators); r < 1) return r;
    tell_error(100, "汇总剖分得到的结点结束");
    AddGanJianPoint();
    tell_error(100, "正在对剖分得到的结点重新编号......");
    if (const int r = ArrangeFemNode(generators); r < 1) return r;
    tell_error(100, "对剖分得到的结点重新编号结束");
    if (m_nAbort) {
        elemsolver::ShowRunBox("在剖分时计算被强行终止!");
        return 0;
    }
    tell_error(100, "正在汇总剖分得到的壳单元......");
    const int shells = AddTriAngle(generators);
    tell_error(100, "汇总剖分得到的壳单元结束");
    return shells < 1 ? shells : 1;
}

int CFemEasy3D::AddTriAngle(Generators& generators) {
    const int n = static_cast<int>(m_pFemData->m_cMianGJ.size());
    if (n < 1) return 1;
    std::vector<int> order(static_cast<std::size_t>(n));
    // The members are visited in a shuffled order. The entries serve directly as indexes into the
    // member list and the generators, so they must lie between 0 and n - 1.
    RandomArray(n, order.data());
    for (int p = 0; p < n; ++p) {
        if (m_nAbort) {
            elemsolver::ShowRunBox("在汇总单元时计算被强行终止!");
            return 0;
        }
        if (p % 100 == 0) tell_error2(100, "正在汇总第：%d+/%d个面构件上的壳单元", p, n);
        Show_JsProgress((p + 1) * 100 / n);
        const std::size_t k = static_cast<std::size_t>(order[static_cast<std::size_t>(p)]);
        CJsMianGouJian3D* member = m_pFemData->m_cMianGJ[k].get();
        // Members of plate type 2 and virtual ones get neither shells nor area loads from this
        // loop.
        if (member->m_nPlateType == 2 || member->m_bVirtual) continue;
        // A member meshed with quadrilaterals builds its shells without a generator; the others
        // take the generator with their own index k, not the loop position p.
        if (member->m_bQuadMeshed) AddQuaShellElement(member);
        else if (k < generators.size()) MakeMemberShells(generators[k].get(), member);
        // The area loads follow directly after the member's own shells, so the elements they act
        // on are already there.
        AddMianLoad(member);
    }
    return 1;
}
