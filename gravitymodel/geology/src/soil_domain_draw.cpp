#include <array>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/cad_color.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/geo_measure.h>
#include <calcframe/globals.h>
#include <ui/painter.h>
#include <winport/format.h>

#include "gravitymodel/soil_domain.h"

namespace gravitymodel {

namespace {

// Region colours: distinct first, then running on past the table.
int RegionColour(int i) {
    static constexpr std::array<int, 13> kColours = {1, 2, 3, 4, 5, 6, 8, 11, 15, 17, 18, 20, 21};
    return i < static_cast<int>(kColours.size()) ? kColours[static_cast<std::size_t>(i)] : i + 7;
}

constexpr float kNodeTextWidthFactor = 0.75f;

}  // namespace

void CDMDiCeng_Node::DrawMe(CBase_SGT* canvas, float r, float x0, float y0, float scale) const {
    if (!canvas) return;
    const float cx = x0 + scale * static_cast<float>(X), cy = y0 + scale * static_cast<float>(Y);
    canvas->Draw_Circle(cx, cy, r);
    const std::string text = winport::Format("%d", No);
    const float w = canvas->GetTextWidth(text, r, kNodeTextWidthFactor, canvas->GetCurStyle().c_str());
    canvas->Draw_Text(cx - w / 2, cy - r / 2, r, 0.0f, text);
}

int CSoilLayerDomain::DrawLayer(CBase_SGT* canvas, double x0, double y0, double scale, int hatch) const {
    if (!canvas) return 1;
    auto dx = [&](double x) { return static_cast<float>(x0 + scale * x); };
    auto dy = [&](double y) { return static_cast<float>(y0 + scale * y); };
    // Draws region i's edges (those with both nodes) and returns the
    // drawing coordinates of their starts.
    auto outline = [&](int i, std::vector<float>& xs, std::vector<float>& ys) {
        xs.clear();
        ys.clear();
        const auto& nos = Layers[static_cast<std::size_t>(i)].NodeNos;
        for (std::size_t k = 0; k < nos.size(); ++k) {
            const CDMDiCeng_Node* a = GetNodePtr(nos[k]);
            const CDMDiCeng_Node* b = GetNodePtr(nos[(k + 1) % nos.size()]);
            if (!a || !b) continue;
            canvas->Draw_Line(dx(a->X), dy(a->Y), dx(b->X), dy(b->Y), 1.0f);
            xs.push_back(dx(a->X));
            ys.push_back(dy(a->Y));
        }
    };
    canvas->Push_ENV();
    std::vector<float> xs, ys;
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
        outline(i, xs, ys);
        canvas->Push_ENV();
        canvas->SetCurColor(RegionColour(i));
        if (hatch && xs.size() >= 3)
            canvas->Draw_Hatch(static_cast<int>(xs.size()), xs.data(), ys.data(), "solid", G_strExePath + "ACADMT.pat",
                               0.0f, 1.0f);
        canvas->Pop_ENV();
    }
    const float h = static_cast<float>(0.8 * scale);
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
        outline(i, xs, ys);
        if (xs.empty()) continue;
        const std::vector<double> wx(xs.begin(), xs.end()), wy(ys.begin(), ys.end());
        double cx = 0, cy = 0;
        centroid_poli(static_cast<int>(wx.size()), wx.data(), wy.data(), cx, cy);
        const std::string label = winport::Format("%d.%s", i + 1, Layers[static_cast<std::size_t>(i)].Name);
        const float w = canvas->GetTextWidth(label, h, kNodeTextWidthFactor, canvas->GetCurStyle().c_str());
        canvas->Draw_Text(static_cast<float>(cx) - w / 2, static_cast<float>(cy) - h / 2, h, 0.0f, label);
    }
    canvas->Pop_ENV();
    return 1;
}

int CSoilLayerDomain::DrawLayer(ui::Painter& painter, const CFCoor& coor, double x0, double y0, double scale) const {
    std::vector<double> xs, ys;
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
        GetLayerNode(i, xs, ys);
        if (xs.empty()) continue;
        std::vector<ui::PointF> pts;
        for (std::size_t k = 0; k < xs.size(); ++k) pts.push_back(coor.ToPixel(x0 + scale * xs[k], y0 + scale * ys[k]));
        int r = 0, g = 0, b = 0;
        Get_AcadRGB(i, r, g, b);
        ui::Brush brush;
        brush.style = ui::BrushStyle::Hatch;
        brush.colour = ui::RGB(static_cast<unsigned>(r), static_cast<unsigned>(g), static_cast<unsigned>(b));
        brush.hatch = static_cast<ui::HatchStyle>(i < 5 ? i + 1 : static_cast<int>(ui::HatchStyle::DiagonalCross));
        painter.SetBrush(brush);
        painter.Polygon(pts, ui::FillRule::Winding);
    }
    return 1;
}

int CSoilLayerDomain::DrawNodeFix(CBase_SGT* canvas, double x0, double y0, double scale) const {
    const float r = static_cast<float>(0.3 * scale);
    for (const auto& n : NodesFix)
        n.DrawMe(canvas, r, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(scale));
    return 1;
}

int CSoilLayerDomain::DrawNodeAdd(CBase_SGT* canvas, int selected, double x0, double y0, double scale) const {
    const float fx = static_cast<float>(x0), fy = static_cast<float>(y0), fs = static_cast<float>(scale);
    for (const auto& n : NodesAdd) n.DrawMe(canvas, 0.3f * fs, fx, fy, fs);
    if (canvas && selected >= 0 && selected < static_cast<int>(NodesAdd.size())) {
        canvas->Push_ENV();
        canvas->SetCurColor(6);
        NodesAdd[static_cast<std::size_t>(selected)].DrawMe(canvas, 0.6f * fs, fx, fy, fs);
        canvas->Pop_ENV();
    }
    return 1;
}

}  // namespace gravitymodel
