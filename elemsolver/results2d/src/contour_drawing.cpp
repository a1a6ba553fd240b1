// The contour-field pieces both 2D drivers use.

#include "elemsolver/contour_drawing.h"

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/show_dxf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "elemsolver/fem_node.h"

namespace elemsolver {

namespace {

// Three decimals, so 1.2346 becomes "1.235"; the buffer size bounds the text.
std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%5.3f", value);
    return text;
}

// Smallest and largest node value after the drawing's sign rule.
template <class Sign>
void Extremes(const CChang& field, Sign sign, float& smallest, float& largest) {
    // Starting values lie on the wrong sides on purpose so that the first ordinary node value
    // replaces both. A field without nodes keeps them, with largest below smallest.
    largest = -1e7f, smallest = 1e7f;
    for (const CChangNode& node : field.m_aNode) {
        const float v = sign(node.Value(1));
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
}

}  // namespace

bool SelectSingleCase(CFemBase& model, int loadCase) {
    if (loadCase < 1 || loadCase > model.GetLoadCaseNum()) return false;
    // One factor per load case, all zero but the chosen one: case 2 of 3 gives 0, 1, 0. The
    // combination then equals that single case.
    std::vector<double> factors(static_cast<std::size_t>(model.GetLoadCaseNum()), 0.0);
    factors[static_cast<std::size_t>(loadCase - 1)] = 1.0;
    model.Out_Disp(factors.data());
    return true;
}

void FillNodeMeans(CFemBase& model, CChang& field, const std::function<bool(const CFemElement&)>& counts,
                   const std::function<double(CFemElement&, int at)>& value) {
    // A field node is added for each model node, even one without counted elements, so positions
    // in the field's node list match those in the model's when the field starts empty.
    for (const auto& node : model.m_nodes) {
        int count = 0;
        double sum = 0.0;
        for (CFemElement* e : node->m_elements) {
            if (!counts(*e)) continue;
            const int at = e->LinkNode(node.get());
            // A node the element does not recognise has no position in it, and a negative one must
            // not reach value(), which uses it as an index.
            if (at < 0) continue;
            ++count;
            sum += value(*e, at);
        }
        // Two counted elements giving 2 and 4 at the node store 3; the test on count avoids
        // dividing by zero.
        field.m_aNode.emplace_back(static_cast<float>(node->m_x), static_cast<float>(node->m_y),
                                   static_cast<float>(count > 0 ? sum / count : 0.0));
    }
    for (const auto& e : model.m_elements)
        if (counts(*e) && e->m_nodes.size() >= 3)
            field.m_aTri.emplace_back(e->m_nodes[0]->m_nNum, e->m_nodes[1]->m_nNum, e->m_nodes[2]->m_nNum);
}

void DrawFilledContours(CBase_SGT& sgt, CChang& field, int kind, bool paint) {
    float smallest = 0, largest = 0;
    // The sign is applied before comparing, so the extremes trade places: stored values 1 and 3
    // with kind 4 give smallest -3 and largest -1.
    Extremes(field, [&](float v) { return kind == 4 ? -v : v; }, smallest, largest);
    const CFRect extent = sgt.GetFRect();
    sgt.SetCurStyle("HZ");
    sgt.SetCurColor("3");
    sgt.Draw_Text_Along_Line_Exact(extent.x1, extent.y1, extent.x2, extent.y1, 0.5f, 0, Fixed3(smallest * 1000.0),
                                   300.0f, -1500.0f);
    sgt.Draw_Text_Along_Line_Exact(extent.x1, extent.y1 - 200.0f, extent.x2, extent.y1 - 500.0f, 0.5f, 0,
                                   Fixed3(largest * 1000.0), 300.0f, -1500.0f);
    if (paint) Show_DXF1(&sgt, &field, 0, 0);
}

void DrawContourLines(CBase_SGT& sgt, CChang& field, int kind, bool nodeValues, bool trace) {
    // Shared by the node texts and the extremes so that both show the same signs. With kind 10,
    // stored -2 and 3 are shown as -2 and -3.
    auto sign = [&](float v) {
        if (kind == 4 || kind == 14) return -v;
        if (kind == 10) return -std::fabs(v);
        return v;
    };
    if (nodeValues)
        for (const CChangNode& node : field.m_aNode)
            sgt.Draw_Text(node.x() * 1000.0f, node.y() * 1000.0f, 100.0f, 0.0f, Fixed3(sign(node.Value(1))));
    float smallest = 0, largest = 0;
    Extremes(field, sign, smallest, largest);
    const CFRect extent = sgt.GetFRect();
    sgt.Draw_Text_Along_Line_Exact(extent.x1, extent.y1, extent.x2, extent.y1, 0.5f, 0, Fixed3(smallest), 2.0f,
                                   -1500.0f);
    sgt.Draw_Text_Along_Line_Exact(extent.x1, extent.y1 - 200.0f, extent.x2, extent.y1 - 200.0f, 0.5f, 0,
                                   Fixed3(largest), 2.0f, -1500.0f);
    if (trace) {
        // Extremes of -3 and 2 give a step of 0.5. The factor 1000 matches the millimetre scale
        // used for the node texts.
        field.Trace(sgt, (largest - smallest) / 10.0f, 1000.0f);
        Show_DXF(&sgt, 0, 0);
    }
}

void DrawHeldField(CChang*& held, CChang* given, const std::function<void(CChang&)>& fill,
                   const std::function<void(CChang&, bool own)>& draw) {
    std::unique_ptr<CChang> own;
    // The driver's own field is created only when none was given, and the local pointer keeps it
    // alive through both fill and draw.
    held = given ? given : (own = std::make_unique<CChang>()).get();
    fill(*held);
    draw(*held, !given);
    // Cleared before the local field is destroyed on return, so the driver's member is not left
    // pointing at it.
    held = nullptr;
}

}  // namespace elemsolver
