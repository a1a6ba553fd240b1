// The horizontal driver's lifecycle and pipeline, the nodes of points and
// lines, the grillage beams along line members and the supports.

#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>
#include <calcframe/random_order.h>

#include <cmath>
#include <new>
#include <numbers>

#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/fem_easy_h2d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/tree_compare.h"

CFemEasyH2D::CFemEasyH2D() { Init(); }

CFemEasyH2D::~CFemEasyH2D() { Clear(); }

int CFemEasyH2D::Init() {
    try {
        m_treeNodes = std::make_unique<elemsolver::DriverNodes>(3);
        m_pNodeTree = &m_treeNodes->Tree();
        m_pEleTree = std::make_unique<BraidedSearchTree<CFemElement*>>(CompareFemElementNodes, RankFemElementNodes, OrderFirstRank);
    } catch (const std::bad_alloc&) {
        Clear();
        tell_error(6, "有限类初始化时分配内存出错");
        return 0;
    }
    return 1;
}

int CFemEasyH2D::Clear() {
    m_pNodeTree = nullptr;
    m_treeNodes.reset();
    m_pEleTree.reset();
    m_pChang = nullptr;
    m_elementIndex.Clear();
    m_nodeIndex.Clear();
    m_appliedHosts.clear();
    CFemBase::Clear();
    return 1;
}

int CFemEasyH2D::FillFemData() {
    if (!m_pFemData || !m_treeNodes || !m_pEleTree) return 0;
    m_treeNodes->Clear();
    m_pEleTree->RemoveAll();
    m_elementIndex.Clear();
    m_nodeIndex.Clear();
    m_appliedHosts.clear();
    m_pFemData->FemClear();
    if (m_pFemData->ShuJian(1) <= 0) {
        tell_error(6, "  数检时出错");
        return 0;
    }
    if (m_pFemData->SetPtrByID() <= 0) {
        tell_error(6, "  初始化中间数据时出错");
        return 0;
    }
    struct Stage {
        int (*run)(CFemEasyH2D&);
        const char* message;
    };
    const Stage stages[] = {
        {[](CFemEasyH2D& d) { return d.PouFen(0); }, "剖分出错, 错误号 %d"},
        {[](CFemEasyH2D& d) { return d.ChuLiYueShu(); }, "处理约束时出错, 错误号 %d"},
        {[](CFemEasyH2D& d) { return d.FreedomCheck(); }, "自由度检验时出错, 错误号 %d"},
        {[](CFemEasyH2D& d) { return d.DealJiaoJie(); }, "处理铰接时出错, 错误号 %d"},
        {[](CFemEasyH2D& d) { return d.FenPeiHeZai(); }, "分配荷载时出错, 错误号 %d"},
    };
    for (const Stage& stage : stages) {
        const int result = stage.run(*this);
        if (result <= 0) {
            tell_js_msg(3, stage.message, result);
            return result;
        }
    }
    return 1;
}

int CFemEasyH2D::PouFen(int) {
    // Points in a random order, which keeps the position tree shallow.
    const auto points = static_cast<int>(m_pFemData->m_cNode.size());
    std::vector<int> order(static_cast<std::size_t>(points));
    if (points > 0) RandomArray(points, order.data());
    for (int k : order) {
        const CJsNode& point = *m_pFemData->m_cNode[static_cast<std::size_t>(k)];
        m_treeNodes->Insert(point.m_fx, point.m_fy, 0);
    }
    std::vector<CFemNode*> division;
    for (const auto& line : m_pFemData->m_cLine) {
        division.clear();
        AddLineSFemNode(line.get(), division);
    }
    const int areas = PouFenMianGouJian();
    // Without members meshing numbers no node: number the tree's nodes so
    // that supports can address them.
    if (m_nodes.empty()) NumberNodes();
    const int lines = PouFenLineGouJian();
    if (lines < 0) tell_error(3, "剖分杆件出错");
    return areas + lines;
}

int CFemEasyH2D::NumberNodes() { return m_treeNodes->NumberInto(m_nodes); }

int CFemEasyH2D::GetLineSNode(double x1, double y1, double x2, double y2, double xc, double yc, int arc,
                              std::vector<CFemNode*>& out) {
    return m_nodeIndex.Collect(m_nodes, x1, y1, x2, y2, xc, yc, arc, out);
}

int CFemEasyH2D::AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    if (!line || !line->m_pNode[0] || !line->m_pNode[1]) return 0;
    return line->m_bArc ? _AddArcSFemNode(line, out) : _AddLineSFemNode(line, out);
}

int CFemEasyH2D::_AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    return elemsolver::DivideStraightLine(*m_treeNodes, *line, out);
}

int CFemEasyH2D::_AddArcSFemNode(CJsLine* line, std::vector<CFemNode*>& out) {
    return elemsolver::DivideArcLine(*m_treeNodes, *line, out);
}

int CFemEasyH2D::PouFenLineGouJian() {
    int number = m_pEleTree->Count() + 1;
    std::vector<CFemNode*> division;
    for (const auto& member : m_pFemData->m_cLineGJ) {
        if (member->m_bVirtual) continue;
        member->m_cFemEle.clear();
        division.clear();
        AddLineSFemNode(member->m_pJsLine, division);
        for (std::size_t k = 1; k < division.size(); ++k) {
            const double x[2] = {division[k - 1]->m_x, division[k]->m_x};
            const double y[2] = {division[k - 1]->m_y, division[k]->m_y};
            CEleBeamH2D* beam = nullptr;
            if (AddEleBeamH2D(x, y, member.get(), &beam) && beam) beam->m_nNum = number++;
        }
        AddLineLoad(member.get());
    }
    return 1;
}

int CFemEasyH2D::AddEleBeamH2D(const double* x, const double* y, CJsLineGouJian* member, CEleBeamH2D** out) {
    if (out) *out = nullptr;
    CFemNode* first = m_treeNodes->Find(x[0], y[0]);
    CFemNode* second = m_treeNodes->Find(x[1], y[1]);
    if (!first || !second) return 0;
    return AddEleBeamH2D(first, second, member, out);
}

void CFemEasyH2D::AddElementToModel(std::unique_ptr<CFemElement> element, std::vector<CFemElement*>& memberList) {
    CFemElement* raw = element.get();
    m_elements.push_back(std::move(element));
    memberList.push_back(raw);
    for (CFemNode* node : raw->m_nodes) node->m_elements.push_back(raw);
}

int CFemEasyH2D::AddEleBeamH2D(CFemNode* first, CFemNode* second, CJsLineGouJian* member, CEleBeamH2D** out) {
    if (out) *out = nullptr;
    const int nodeCount = static_cast<int>(m_nodes.size());
    const int numbers[2] = {first->m_nNum, second->m_nNum};
    for (int number : numbers)
        if (number < 1 || number > nodeCount) return 0;  // not a numbered node
    auto beam = std::make_unique<CEleBeamH2D>();
    beam->m_nodes.reserve(2);
    for (int k = 0; k < 2; ++k) {
        beam->m_nNodeNum[k] = numbers[k];
        beam->m_nodes.push_back(m_nodes[static_cast<std::size_t>(numbers[k] - 1)].get());
    }
    beam->m_fModulus = member->m_fE;
    beam->m_fInertia = member->m_fIy;
    beam->m_fTorsion = member->m_fIt;
    beam->m_fShearModulus = member->m_fG;
    beam->m_fShearFactor = member->m_fFai;
    beam->m_fFoundWidth = member->m_fB;
    beam->m_fFoundModulus = member->m_fK;
    beam->m_fPoisson = member->m_fMju;
    beam->m_fArea = member->m_fA;
    if (const CJsLine* line = member->m_pJsLine) {
        const CJsNode* ends[2] = {line->m_pNode[0], line->m_pNode[1]};
        const CFemNode* at[2] = {beam->m_nodes[0], beam->m_nodes[1]};
        for (int k = 0; k < 2; ++k)
            if (member->m_bJiao[k] && ends[k] && get_dist(at[k]->m_x, at[k]->m_y, ends[k]->m_fx, ends[k]->m_fy) < 1e-6)
                beam->m_nRelease[k] = member->m_bJiao[k];
    }
    beam->m_nID = member->m_nID;
    if (!m_pEleTree->Insert(beam.get(), 0)) return 0;
    CEleBeamH2D* raw = beam.get();
    if (std::fabs(member->m_fGama) > 1e-5) {
        auto weight = std::make_unique<CBeamH2D_FenBuLoad>();
        weight->m_fQ1 = weight->m_fQ2 = -member->m_fGama * member->m_fA;
        weight->m_fX1 = 0.0;
        weight->m_fLength = raw->Length();
        weight->m_nCase = 1;
        weight->m_nID = 0;
        raw->m_loads.push_back(std::move(weight));
    }
    AddElementToModel(std::move(beam), member->m_cFemEle);
    if (out) *out = raw;
    return 1;
}

int CFemEasyH2D::ChuLiYueShu() {
    // The node at a point; a missing one is reported and made.
    auto nodeAt = [&](double x, double y) {
        CFemNode* node = m_treeNodes->Find(x, y);
        if (node) return node;
        tell_js_msg(3, "警告：处理约束时出错，结点未找到(%4.2f,%4.2f,%4.2f),请检查约束是否加在了构件上。", x, y, 0.0);
        node = m_treeNodes->Insert(x, y, 0);
        m_treeNodes->MoveToArray(node, m_nodes);
        return node;
    };
    for (const auto& point : m_pFemData->m_cNode) {
        CFemNode* node = nodeAt(point->m_fx, point->m_fy);
        for (int dof = 0; dof < 3; ++dof)
            AddDianYueShu(node->m_nNum, point->m_eYS[dof], dof, point->m_fAngle * std::numbers::pi / 180.0,
                          point->m_fYSValue[dof], 0);
    }
    std::vector<CFemNode*> found;
    for (const auto& line : m_pFemData->m_cLine) {
        if (!line->m_eYS[0] && !line->m_eYS[1] && !line->m_eYS[2]) continue;
        if (!line->m_pNode[0] || !line->m_pNode[1]) continue;
        found.clear();
        GetLineSNode(line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy,
                     line->m_fxc, line->m_fyc, line->m_bArc, found);
        if (found.empty()) {
            tell_error(201, "内部错误:无点在该线约束上");
            continue;
        }
        for (CFemNode* on : found) {
            CFemNode* node = nodeAt(on->m_x, on->m_y);
            for (int dof = 0; dof < 3; ++dof)
                AddDianYueShu(node->m_nNum, line->m_eYS[dof], dof, 0.0, line->m_fYSValue[dof], 0);
        }
    }
    return 1;
}

int CFemEasyH2D::AddDianYueShu(int nodeNumber, int kind, int dof, double angle, double value, int) {
    if (kind == 0) return 0;
    if (nodeNumber < 1 || nodeNumber > static_cast<int>(m_nodes.size())) return 0;
    CFemNode& node = *m_nodes[static_cast<std::size_t>(nodeNumber - 1)];
    switch (kind) {
        case YUESHU_SPRING:
            if (std::fabs(value) >= 1e-10) {
                node.AddYueShu(dof, YUESHU_SPRING, value);
                if (std::fabs(angle) > 1e-6) node.m_nCoord = AddOneCoordinate(angle, 0, 0);
            }
            break;
        case YUESHU_FIXED:
            node.AddYueShu(dof, YUESHU_FIXED, 0.0);
            break;
        case YUESHU_GIVEN_DISP:
            if (std::fabs(angle) > 1e-6) node.m_nCoord = AddOneCoordinate(angle, 0, 0);
            node.AddYueShu(dof, YUESHU_GIVEN_DISP, value);
            break;
        default:
            break;
    }
    return 1;
}

int CFemEasyH2D::FreedomCheck() { return 1; }

int CFemEasyH2D::DanYuanZiZhong() { return 1; }

int CFemEasyH2D::CheckData() {
    if (!m_pFemData || m_pFemData->ShuJian(1) == 0) return 0;
    return CFemBase::CheckData();
}

int CFemEasyH2D::IfGuLiDian(CFemNode* node) {
    if (node) return node->m_elements.empty() ? 1 : 0;
    for (const auto& each : m_nodes)
        if (each->m_elements.empty()) return 0;
    return 1;
}
