// The continuous beam: points at the supports, one line and one line member
// per span (twenty elements), the span loads in case 1, the driver's fill
// and the kernel's solution.

#include "elemsolver/yq_lxl.h"

#include <winport/message_box.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "elemsolver/fem_node.h"

// Solves a continuous beam by turning spans and supports into a finite element model and reading
// values back from the solved driver. JiSuan empties model and driver, builds points, lines and
// members that refer to one another by 1-based numbers, then has the driver fill, solve and
// combine with factor 1. It returns 0 for a span count outside 1 to kMaxSpans and for a failed
// fill or solve. GetResult reads the same model and driver, so it needs a successful JiSuan first.
int CYqLxl::JiSuan() {
    if (m_nKuaNum < 1 || m_nKuaNum > kMaxSpans) return 0;
    // A second calculation starts from an empty model, not on top of the first.
    m_cFemData.Clear();
    m_cFemData.Init();
    m_cFemH2D.Clear();
    m_cFemH2D.Init();
    GenerateNode();
    GenerateLine();
    GenerateLineGJ();
    m_cFemH2D.m_pFemData = &m_cFemData;
    if (m_cFemH2D.FillFemData() != 1) return 0;
    m_cFemH2D.SetLoadCaseNum(1);
    if (!m_cFemH2D.Calculate(nullptr, nullptr, nullptr)) return 0;
    const double factor = 1.0;
    m_cFemH2D.Out_Disp(&factor);
    return 1;
}

// A running sum of the span lengths places the points: spans of 3 and 4 give points 1, 2 and 3 at
// x = 0, 3 and 7.
int CYqLxl::GenerateNode() {
    double x = 0.0;
    for (int k = 0; k <= m_nKuaNum; ++k) {
        auto point = std::make_unique<CJsNode>();
        point->m_nID = k + 1;
        point->m_fx = x;
        point->m_fy = 0.0;
        AddYueShu(point.get());
        m_cFemData.m_cNode.push_back(std::move(point));
        if (k < m_nKuaNum) x += m_cKua[k].m_fKuaL;
    }
    return 1;
}

// The support is looked up by point number, so m_nID must be set before the call. An unlisted
// support type leaves the point as it was constructed.
int CYqLxl::AddYueShu(CJsNode* point) {
    const CYqLxlZhiCheng& support = m_cZhiCheng[point->m_nID - 1];
    switch (support.m_nZcType) {
        case 0: point->m_eYS[0] = 0; break;
        case 1: point->m_eYS[0] = 2; break;
        case 2: point->m_eYS[0] = point->m_eYS[1] = point->m_eYS[2] = 2; break;
        case 3:
            point->m_eYS[0] = 1;
            point->m_fYSValue[0] = support.m_fZcValue;
            break;
        case 4:
            point->m_eYS[0] = 3;
            point->m_fYSValue[0] = support.m_fZcValue;
            break;
        default: break;
    }
    return 1;
}

int CYqLxl::GenerateLine() {
    for (int k = 1; k <= m_nKuaNum; ++k) {
        auto line = std::make_unique<CJsLine>();
        line->m_nID = k;
        line->m_nNodeID[0] = k;
        line->m_nNodeID[1] = k + 1;
        line->m_fDivLen = m_cKua[k - 1].m_fKuaL / 20.0;
        m_cFemData.m_cLine.push_back(std::move(line));
    }
    return 1;
}

int CYqLxl::GenerateLineGJ() {
    for (int k = 1; k <= m_nKuaNum; ++k) {
        const CYqLxlKua& span = m_cKua[k - 1];
        auto member = std::make_unique<CJsLineGouJian>();
        member->m_nID = k;
        member->m_nJsLineID = k;
        member->m_fE = span.m_fKuaE;
        member->m_fG = span.m_fKuaG;
        member->m_fFai = span.m_fKuaFai;
        member->m_fIy = span.m_fKuaI;
        // A count outside 0 to 50 is cut to that range: -3 gives no loads, 60 gives the first
        // fifty.
        const int loads = std::clamp(span.m_nKuaLoadNum, 0, 50);
        for (int j = 0; j < loads; ++j) {
            auto load = std::make_unique<CJsLineLoad>();
            load->m_nType = span.m_cKuaLoad[j].m_nKlType;
            std::copy(span.m_cKuaLoad[j].m_fKlP, span.m_cKuaLoad[j].m_fKlP + 4, load->m_fP);
            // Must be the case that JiSuan declares with SetLoadCaseNum(1).
            load->m_nGongKuangHao = 1;
            load->m_nID = 0;
            member->m_cLoad.push_back(std::move(load));
        }
        m_cFemData.m_cLineGJ.push_back(std::move(member));
    }
    return 1;
}

// Kinds 1 to 3 read span `number` at position t; any other kind reads the reaction at support
// `number`. A wrong number shows a message and gives 0.0.
double CYqLxl::GetResult(int number, int kind, double t) {
    const double factor = 1.0;
    m_cFemH2D.Out_Disp(&factor);
    if (kind >= 1 && kind <= 3) {
        // The member list is checked too, since before a calculation it can be shorter than the
        // span count.
        if (number < 1 || number > m_nKuaNum || number > static_cast<int>(m_cFemData.m_cLineGJ.size())) {
            winport::MessageBox(nullptr, "跨编号错误", "", winport::MB_OK);
            return 0.0;
        }
        CJsLineGouJian& member = *m_cFemData.m_cLineGJ[static_cast<std::size_t>(number - 1)];
        if (kind == 1) {
            double w = 0.0;
            member.GetMidWeiYi(&w, nullptr, t, 1);
            return w;
        }
        double forces[3] = {};
        member.GetMidNeiLi(forces, t);
        return kind == 2 ? forces[2] : forces[0];
    }
    if (number < 1 || number > m_nKuaNum + 1) {
        winport::MessageBox(nullptr, "支座编号错误", "", winport::MB_OK);
        return 0.0;
    }
    // Repeats the sum of GenerateNode, so the support is found in the driver by position, within
    // 0.01, and not by its model number.
    double x = 0.0;
    for (int k = 0; k < number - 1; ++k) x += m_cKua[k].m_fKuaL;
    for (const auto& node : m_cFemH2D.m_nodes) {
        if (std::fabs(node->m_x - x) >= 0.01) continue;
        double reaction[3] = {};
        m_cFemH2D.GetNodeZhiFanLi(node->m_nNum, reaction);
        return reaction[0];
    }
    return 0.0;
}
