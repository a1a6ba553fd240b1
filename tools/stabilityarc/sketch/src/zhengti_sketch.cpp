// The stability tool's input sketch: axes, slip-surface target, water,
// interlayer, fill regions and nodes, excavation line, loads, original
// soil and ground line.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_measure.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/section_soil.h>
#include <quaydraw/marks.h>

#include "stabilityarc/zhengti_data.h"

namespace {

// Draws the tool's input data as a sketch, mapping a model point (X, Y) to (x0 + s * X, y0 + s *
// Y). DrawInput puts in the axes when stand-alone and the target circle or search range, then
// hands over to DrawInputBody for lines, layers, loads and ground. Colours are set between
// Push_ENV and Pop_ENV, while the scale ratio is saved and put back by hand. Drawing also writes
// to the data object, which keeps the reversed ground line and the formed slip surface.
constexpr int kColourBlack = 0;
constexpr int kColourRed = 1;
constexpr int kColourGreen = 3;
constexpr int kColourCyan = 4;
constexpr int kColourBlue = 5;
constexpr int kColourMagenta = 6;
constexpr int kColourWhite = 7;
constexpr int kColourGrey = 8;
constexpr float kLineWidth = 1.0f;
constexpr float kTextWidthFactor = 0.75f;
// The marks and labels of lines are drawn at this scale ratio.
constexpr float kLineMarkRatio = 0.2f;
constexpr double kLineExtension = 5.0;

float F(double v) { return static_cast<float>(v); }

// Text centred horizontally on x with its base line at y.
void CentredText(CBase_SGT& canvas, double x, double y, double h, const std::string& text) {
    const float width = canvas.GetTextWidth(text, F(h), kTextWidthFactor, canvas.GetCurStyle().c_str());
    canvas.Draw_Text(F(x) - width / 2, F(y), F(h), 0.0f, text);
}

}  // namespace

// r must be a valid index of m_HuaDongMian. The result is 1 in every case, also for a null canvas.
int CZhengTiWenDingData::DrawInput(CBase_SGT* canvas, int r, double x0, double y0, double s) {
    if (canvas == nullptr) return 1;
    if (!IsHostMode()) {
        // Refreshed from the current ground line at each stand-alone drawing; the copy is
        // reversed, so m_DiMianXian keeps its own order.
        m_DiMianXianFan = m_DiMianXian;
        m_DiMianXianFan.Reverse();
        // The arrow sizes stay in force for the load arrows drawn later.
        canvas->m_fArrowK1 = F(0.5 * s);
        canvas->m_fArrowK2 = F(0.16 * s);
        canvas->Push_ENV();
        canvas->SetCurColor(kColourMagenta);
        canvas->Draw_Rect_C(F(0.4 * s), F(0.4 * s), F(x0), F(y0), 0.0f);
        canvas->DrawLineArrow(F(x0), F(y0), F(x0), F(y0 + 2 * s));
        canvas->Draw_Text(F(x0), F(y0 + 2 * s), F(0.5 * s), 0.0f, "Y");
        canvas->DrawLineArrow(F(x0), F(y0), F(x0 + 2 * s), F(y0));
        canvas->Draw_Text(F(x0 + 2 * s), F(y0), F(0.5 * s), 0.0f, "X");
        canvas->Pop_ENV();
    }
    const CZTWDHuaDongMian& target = m_HuaDongMian[static_cast<std::size_t>(r)];
    if (target.nMuBiao == 1) {
        DrawGivenCircle(canvas, r, x0, y0, s);
    } else if (target.bFanWei) {
        canvas->Push_ENV();
        canvas->SetCurColor(kColourMagenta);
        const float dashes[2] = {1.0f, -1.0f};
        canvas->Add_LType("ZTWDDASHED", "------", 2, 1.0f, dashes, F(0.2 * s));
        canvas->SetCurLType("ZTWDDASHED");
        // Width and height keep their sign, so corners in either order give the right centre: dX1
        // = 8 and dX2 = 2 at s = 1 give width -6 and centre 8 - 3 = 5.
        const double width = s * (target.dX2 - target.dX1), height = s * (target.dY2 - target.dY1);
        canvas->Draw_Rect_C(F(width), F(height), F(x0 + s * target.dX1 + width / 2),
                            F(y0 + s * target.dY1 + height / 2), 0.0f);
        canvas->Pop_ENV();
    }
    DrawInputBody(canvas, r, x0, y0, s);
    return 1;
}

// The surface is formed in the route's own entry of m_HuaMian, not in a copy. The radius line runs
// from its first point to the centre; a surface without points gets neither this line nor the
// labels.
void CZhengTiWenDingData::DrawGivenCircle(CBase_SGT* canvas, int r, double x0, double y0, double s) {
    if (canvas == nullptr) return;
    const auto route = static_cast<std::size_t>(r);
    const CZTWDHuaDongMian& target = m_HuaDongMian[route];
    CZTWDHuaMian& surface = m_HuaMian[route];
    FormHuaMian(target.dXc, target.dYc, target.dR, surface);
    canvas->Push_ENV();
    canvas->SetCurColor(kColourRed);
    surface.Draw(canvas, x0 + s * surface.m_dXc, y0 + s * surface.m_dYc, s);
    if (surface.m_Pts.GetSize() > 0) {
        const double cx = x0 + s * target.dXc, cy = y0 + s * target.dYc;
        const double px = x0 + s * surface.m_Pts[0].x, py = y0 + s * surface.m_Pts[0].y;
        canvas->Draw_Line(F(px), F(py), F(cx), F(cy), kLineWidth);
        CentredText(*canvas, cx, cy - 0.5 * s, s, calcframe::FormatTyped("(%.3f,%.3f)", target.dXc, target.dYc));
        canvas->Draw_Text_Along_Line(F(px), F(py), F(cx), F(cy), 2, 1, calcframe::FormatTyped("%.3f", target.dR),
                                     F(s), F(0.05 * s));
    }
    canvas->Pop_ENV();
}

// The load is given by start and length in x. It is cut at the ground points, and each piece is
// drawn as a load of its own along that segment. The ground must run in ascending x, as the loop
// stops at the first segment that reaches the load's end.
void CZhengTiWenDingData::DrawFenBuLoad(CBase_SGT* canvas, const gravitymodel::CMTLoadFenBuShuXiang& load,
                                        double x0, double y0, double s) const {
    if (canvas == nullptr) return;
    const double a = load.StartX, l = load.Length, end = a + l;
    // The ground line with a level piece before its first and after its last point.
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= m_DiMianXian.SegCount; ++i) points.emplace_back(m_DiMianXian.Get_Xi(i), m_DiMianXian.Get_Yi(i));
    // Long enough to put the whole load on the extended line. Ground from 0 to 20 and a load from
    // -10 to 5 give 5 + 10 + 0 + 20 + 1 = 36, so the line starts at -36 and the part from -10 to 0
    // lies on the level piece.
    const double reach = std::fabs(end) + std::fabs(a) + std::fabs(points.front().first) + std::fabs(points.back().first) + 1.0;
    points.insert(points.begin(), {points.front().first - reach, points.front().second});
    points.emplace_back(points.back().first + reach, points.back().second);
    // Linear between q1 and q2: with 10 and 30 over a length of 10, a piece from 0 to 4 carries 10
    // to 18. A zero length gives q1 instead of a division by zero.
    const auto intensity = [&](double x) { return std::fabs(l) > 0 ? load.q1 + (load.q2 - load.q1) * (x - a) / l : load.q1; };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double xl = points[i].first, yl = points[i].second;
        const double xr = points[i + 1].first, yr = points[i + 1].second;
        const double xa = std::max(xl, a), xb = std::min(xr, end);
        // Drops segments outside the load, where xb - xa is negative, and vertical steps, where it
        // is 0.
        if (xb - xa > 1e-5) {
            const auto height = [&](double x) { return xr - xl > 0 ? yl + (yr - yl) * (x - xl) / (xr - xl) : yl; };
            gravitymodel::CMTLoadFenBu part = load.AsFenBu();
            part.x1 = xa;
            part.y1 = height(xa);
            part.x2 = xb;
            part.y2 = height(xb);
            part.q1 = intensity(xa);
            part.q2 = intensity(xb);
            part.Angle = 270.0;
            part.AutoArrowLength = 0;
            // Follows the larger end intensity, so a piece from 10 to 18 gets a length of 0.18.
            part.FixedArrowLength = 0.01 * std::max(std::fabs(part.q1), std::fabs(part.q2));
            part.DrawMe(canvas, x0, y0, s);
        }
        if (xr >= end) break;
    }
}

void CZhengTiWenDingData::DrawInputBody(CBase_SGT* canvas, int r, double x0, double y0, double s) {
    if (canvas == nullptr) return;
    canvas->Push_ENV();
    canvas->SetCurColor(kColourBlue);
    if (!IsHostMode()) m_ShuiWeiXian.DrawMe(canvas, x0, y0, s, 1, kLineExtension);
    // The mark is drawn at the canvas ratio set for it: its sign and label
    // at 0.2 of the scale, the size of the sketch's other labels.
    const float ratio = canvas->GetBiLiChi();
    canvas->SetBiLiChi(kLineMarkRatio);
    // The size argument reads back the ratio just set, so this call must stay between the two
    // SetBiLiChi calls; with s = 10 it is 2. The mark appears in host mode too, where the water
    // line itself is not drawn.
    quaydraw::Draw_ShuiWei(canvas, x0 + s * m_ShuiWeiXian.X0, y0 + s * m_ShuiWeiXian.Y0, m_ShuiWeiXian.Y0,
                           s * canvas->GetBiLiChi(), "");
    canvas->SetBiLiChi(ratio);

    if (m_nJiSuanFa == 1 && m_bJiaCeng) {
        canvas->SetCurColor(kColourRed);
        m_JiaCengXian.DrawMe(canvas, x0, y0, s, 0, 0.0);
    }

    canvas->SetCurColor(kColourBlack);
    if (m_pDomain != nullptr) {
        int number = 1;
        for (const gravitymodel::CDomainTuCeng& layer : m_pDomain->Layers) {
            const std::size_t n = layer.NodeNos.size();
            std::vector<double> xs, ys;
            for (std::size_t i = 0; i < n; ++i) {
                const gravitymodel::CDMDiCeng_Node* a = m_pDomain->GetNodePtr(layer.NodeNos[i]);
                // The remainder closes the outline: with four nodes, the last one joins the first.
                // A side with a node that is not found is dropped, and its starting point does not
                // count for the centroid.
                const gravitymodel::CDMDiCeng_Node* b = m_pDomain->GetNodePtr(layer.NodeNos[(i + 1) % n]);
                if (a == nullptr || b == nullptr) continue;
                xs.push_back(x0 + s * a->X);
                ys.push_back(y0 + s * a->Y);
                canvas->Draw_Line(F(xs.back()), F(ys.back()), F(x0 + s * b->X), F(y0 + s * b->Y), kLineWidth);
            }
            if (!xs.empty()) {
                double cx = 0.0, cy = 0.0;
                centroid_poli(static_cast<int>(xs.size()), xs.data(), ys.data(), cx, cy);
                CentredText(*canvas, cx, cy - 0.4 * s, 0.8 * s, calcframe::FormatTyped("%d.%s", number, layer.Name));
            }
            // Counts layers without an outline too, so the number stays the layer's place in
            // Layers.
            ++number;
        }
        gravitymodel::CDMDiCeng nodes;
        // Draw_JieDian is called on a CDMDiCeng, so a temporary one gets a copy of the domain and
        // the selected node.
        nodes.SoilDomain = *m_pDomain;
        nodes.SelNodeAdd = m_nSelNode;
        nodes.Draw_JieDian(canvas, F(x0), F(y0), s, 0);
    }

    canvas->SetCurColor(kColourWhite);
    // An unnamed excavation line is drawn under its kind's name, and stays unnamed.
    gravitymodel::CMTGeoTerrain excavation = m_KaiWaXian;
    if (excavation.GeoName.empty()) excavation.GeoName = "开挖线";
    canvas->SetBiLiChi(kLineMarkRatio);
    excavation.DrawMe(canvas, x0, y0, s, 1, kLineExtension);
    canvas->SetBiLiChi(ratio);

    canvas->SetCurColor(kColourCyan);
    const gravitymodel::CMTLoadFenBuShuXiang* fenBu = nullptr;
    const int fenBuCount = GetFenBuLoads(r, fenBu);
    for (int i = 0; i < fenBuCount; ++i) DrawFenBuLoad(canvas, fenBu[i], x0, y0, s);
    const gravitymodel::CMTLoadJiZhong* jiZhong = nullptr;
    const int jiZhongCount = GetJiZhongLoads(r, jiZhong);
    for (int i = 0; i < jiZhongCount; ++i) {
        // Changed on a copy, so the fixed arrow length, 0.5 for a load of 50, does not reach the
        // stored load.
        gravitymodel::CMTLoadJiZhong load = jiZhong[i];
        load.AutoArrowLength = 0;
        load.FixedArrowLength = 0.01 * load.Value;
        load.DrawMe(canvas, x0, y0, s);
    }

    canvas->SetCurColor(kColourGrey);
    // Read once, after the lines, layers and loads; the same left and right then serve the
    // original ground, the labels and the level ends of the ground line.
    const CFRect extents = canvas->GetFRect();
    const double left = extents.x1, right = extents.x2;
    m_DiZhi.DrawMe(canvas, 1, left / s, right / s, x0, y0, s);
    // Keeps the index in range: a HoleCount of 0 still reads Holes[0].
    const int holes = std::clamp(m_DiZhi.HoleCount, 1, gravitymodel::CMTDiZhi::kMaxHoles);
    const gravitymodel::CMTBZZK& last = m_DiZhi.Holes[static_cast<std::size_t>(holes - 1)];
    canvas->Draw_Text(F(std::max(x0 + s * last.Position, right)), F(y0 + s * last.TopElev), F(s), 0.0f,
                      "原始地面线");

    canvas->SetCurColor(kColourGreen);
    // The label is written separately at the right end, so the line is drawn without its name.
    // This is the stored line, not a copy, and the name must be put back.
    const std::string name = m_DiMianXian.GeoName;
    m_DiMianXian.GeoName.clear();
    m_DiMianXian.DrawMe(canvas, x0, y0, s, 1, kLineExtension);
    m_DiMianXian.GeoName = name;
    const double firstY = y0 + s * m_DiMianXian.Get_Yi(0);
    const double endX = x0 + s * m_DiMianXian.Get_Xi(m_DiMianXian.SegCount);
    const double endY = y0 + s * m_DiMianXian.Get_Yi(m_DiMianXian.SegCount);
    canvas->Draw_Line(F(x0 + s * m_DiMianXian.Get_Xi(0)), F(firstY), F(left), F(firstY), kLineWidth);
    canvas->Draw_Line(F(endX), F(endY), F(right), F(endY), kLineWidth);
    canvas->Draw_Text(F(right), F(endY), F(s), 0.0f, "地面线");
    canvas->Pop_ENV();
}
