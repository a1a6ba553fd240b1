// Contour fields of the horizontal driver: one result quantity of the plate
// elements per node, over the plates' triangles, drawn as filled contours
// or as contour lines with the node values.

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/show_dxf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_easy_h2d.h"

namespace {

bool IsPlate(const CFemElement& e) {
    return e.m_nType == CElePlateTri3::kType || e.m_nType == CElePlateTri3thick::kType ||
           e.m_nType == CElePlateQua4thick::kType;
}

// The element's nodal value of the kind's component at its node `at`.
double NodalForce(CFemElement& e, int kind, int at) {
    double values[20] = {};
    if (e.m_nType == CElePlateQua4thick::kType) {
        auto& quad = static_cast<CElePlateQua4thick&>(e);
        quad.GetNodeNeiLi(values);
        return values[5 * at + quad.DxfType2NeiLiIndex(kind)];
    }
    auto& plate = static_cast<CElePlateTriangle&>(e);
    plate.GetNodeNeiLi(values);
    const int component = e.m_nType == CElePlateTri3::kType ? static_cast<CElePlateTri3&>(e).DxfType2NeiLiIndex(kind)
                                                            : static_cast<CElePlateTri3thick&>(e).DxfType2NeiLiIndex(kind);
    return values[plate.ValuesPerNode() * at + component];
}

std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%5.3f", value);
    return text;
}

// Smallest and largest node value after the drawing's sign rule.
template <class Sign>
void Extremes(const CChang& field, Sign sign, float& smallest, float& largest) {
    largest = -1e7f, smallest = 1e7f;
    for (const CChangNode& node : field.m_aNode) {
        const float v = sign(node.Value(1));
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
}

}  // namespace

int CFemEasyH2D::FillChang(CChang* field, int kind, int loadCase) {
    const bool known = kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 9 || kind == 10 || kind == 11;
    if (!known || !field || loadCase < 1 || loadCase > GetLoadCaseNum()) return 0;
    std::vector<double> factors(static_cast<std::size_t>(GetLoadCaseNum()), 0.0);
    factors[static_cast<std::size_t>(loadCase - 1)] = 1.0;
    Out_Disp(factors.data());
    for (const auto& node : m_nodes) {
        int count = 0;
        double sum = 0.0;
        for (CFemElement* e : node->m_elements) {
            if (!IsPlate(*e)) continue;
            const int at = e->LinkNode(node.get());
            if (at < 0) continue;
            ++count;
            sum += kind == 4 ? std::fabs(node->m_fDisp[0]) : NodalForce(*e, kind, at);
        }
        field->m_aNode.emplace_back(static_cast<float>(node->m_x), static_cast<float>(node->m_y),
                                    static_cast<float>(count > 0 ? sum / count : 0.0));
    }
    for (const auto& e : m_elements)
        if (IsPlate(*e) && e->m_nodes.size() >= 3)
            field->m_aTri.emplace_back(e->m_nodes[0]->m_nNum, e->m_nodes[1]->m_nNum, e->m_nodes[2]->m_nNum);
    return 1;
}

int CFemEasyH2D::Draw_YunTu(int kind, CBase_SGT* sgt, CChang* field, int loadCase) {
    std::unique_ptr<CChang> own;
    m_pChang = field ? field : (own = std::make_unique<CChang>()).get();
    FillChang(m_pChang, kind, loadCase);
    float smallest = 0, largest = 0;
    Extremes(*m_pChang, [&](float v) { return kind == 4 ? -v : v; }, smallest, largest);
    const CFRect extent = sgt->GetFRect();
    sgt->SetCurStyle("HZ");
    sgt->SetCurColor("3");
    sgt->Draw_Text_Along_Line_Exact(extent.x1, extent.y1, extent.x2, extent.y1, 0.5f, 0, Fixed3(smallest * 1000.0),
                                    300.0f, -1500.0f);
    sgt->Draw_Text_Along_Line_Exact(extent.x1, extent.y1 - 200.0f, extent.x2, extent.y1 - 500.0f, 0.5f, 0,
                                    Fixed3(largest * 1000.0), 300.0f, -1500.0f);
    if (!field) Show_DXF1(sgt, m_pChang, 0, 0);
    m_pChang = nullptr;
    return 1;
}

int CFemEasyH2D::DrawDengGaoXian(int kind, CBase_SGT* sgt, CChang* field, int loadCase) {
    std::unique_ptr<CChang> own;
    m_pChang = field ? field : (own = std::make_unique<CChang>()).get();
    FillChang(m_pChang, kind, loadCase);
    auto sign = [&](float v) {
        if (kind == 4 || kind == 14) return -v;
        if (kind == 10) return -std::fabs(v);
        return v;
    };
    for (const CChangNode& node : m_pChang->m_aNode)
        sgt->Draw_Text(node.x() * 1000.0f, node.y() * 1000.0f, 100.0f, 0.0f, Fixed3(sign(node.Value(1))));
    float smallest = 0, largest = 0;
    Extremes(*m_pChang, sign, smallest, largest);
    const CFRect extent = sgt->GetFRect();
    sgt->Draw_Text_Along_Line_Exact(extent.x1, extent.y1, extent.x2, extent.y1, 0.5f, 0, Fixed3(smallest), 2.0f,
                                    -1500.0f);
    sgt->Draw_Text_Along_Line_Exact(extent.x1, extent.y1 - 200.0f, extent.x2, extent.y1 - 200.0f, 0.5f, 0,
                                    Fixed3(largest), 2.0f, -1500.0f);
    if (!field) {
        m_pChang->Trace(*sgt, (largest - smallest) / 10.0f, 1000.0f);
        Show_DXF(sgt, 0, 0);
    }
    m_pChang = nullptr;
    return 1;
}
