// Drawings of the plane problem models: sketch with supports, loads,
// displacements, internal forces and reactions. Model metres are drawn as
// millimetres; every drawing leaves the canvas state as it found it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "calcframe/base_sgt.h"
#include "calcframe/typed_format.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_plane_models.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/drawing_millimetres.h"

namespace {

using elemsolver::kMm;
// A quarter turn in radians, the unit of the symbol angles here. InsertDxf is given degrees
// instead.
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// The scales each model draws with.
struct PlaneDrawing {
    // In model metres. Draw_JianTu also derives the height of the node numbers from it: 0.2 / 20 =
    // 0.01 m.
    float symbolSize;
    float nodeLoadSize;
    float pointLoadText;
    float lineLoadText, lineLoadSpacing;
    float resultText;
    float dispScale;  // times 1 / largest displacement
    float forceScale;  // times 1 / largest internal force
    // Handed to Draw_Text without the kMm factor, so unlike symbolSize it is already in drawing
    // units.
    float reactionText;
};

// The nine values are matched to the fields by position. Reordering or inserting a field in
// PlaneDrawing silently shifts both tables unless they are changed with it.
constexpr PlaneDrawing kHorizontal{0.2f, 0.05f, 0.1f, 0.1f, 0.1f, 0.05f, 1.8f, 1.0f, 100.0f};
constexpr PlaneDrawing kVertical{1.0f, 0.25f, 0.25f, 0.3f, 0.25f, 0.3f, 1.8f, 1.8f, 250.0f};

const PlaneDrawing& Sizes(PlaneModelKind kind) { return kind == PlaneModelKind::Horizontal ? kHorizontal : kVertical; }

using elemsolver::F;

}  // namespace

// Chooses one of three pictures per node: a single fixed symbol when all three freedoms are fixed,
// a guided support for one fixed direction plus fixed rotation in the vertical model, or otherwise
// one symbol per freedom. The colour and line type are the caller's.
void CFemPlane2D::DrawNodeSupports(CBase_SGT& sgt, float size) {
    for (const auto& nodePtr : m_nodes) {
        CFemNode& node = *nodePtr;
        if (IfGuLiDian(&node)) continue;
        const float x = F(node.m_x), y = F(node.m_y);
        const int* kind = node.m_nYueShu;
        const double* value = node.m_fYueShu;
        if (kind[0] == YUESHU_FIXED && kind[1] == YUESHU_FIXED && kind[2] == YUESHU_FIXED) {
            // The symbol is drawn around the origin of its own drawing, because InsertDxf then
            // turns it by 270 degrees and moves it to the node. It is given the canvas's colour
            // and line type first so that it matches the other supports.
            auto symbol = CBase_SGT::NewMemDxf();
            symbol->SetCurColor(sgt.GetCurColor());
            symbol->SetCurLType(sgt.GetCurLType());
            DrawFix(symbol.get(), 0.0f, 0.0f, 0.8f * size);
            sgt.InsertDxf(symbol.get(), x * kMm, y * kMm, 270.0f, 1.0f, 1.0f);
            continue;
        }
        // In this model only the first freedom is a translation; the other two are rotations and
        // use the second symbol type. The angle 4.712389 is three quarter turns.
        if (m_kind == PlaneModelKind::Horizontal) {
            DrawYueShu(kind[0], 0, &sgt, x, y, size, 4.712389f, F(value[0]));
            DrawYueShu(kind[1], 1, &sgt, x, y, size, 0.0f, F(value[1]));
            DrawYueShu(kind[2], 1, &sgt, x, y, size, 0.0f, F(value[2]));
            continue;
        }
        // m_nCoord counts from 1, so 1 selects m_coordinates[0]. With 0 or a number beyond the
        // list the support stays on the global axes.
        float a = 0.0f;
        if (node.m_nCoord > 0 && node.m_nCoord <= static_cast<int>(m_coordinates.size()))
            a = F(m_coordinates[static_cast<std::size_t>(node.m_nCoord - 1)]->m_fPrecession);
        const bool rotationFixed = kind[2] == YUESHU_FIXED;
        const bool onlyX = kind[0] == YUESHU_FIXED && kind[1] == YUESHU_FREE;
        const bool onlyY = kind[1] == YUESHU_FIXED && kind[0] == YUESHU_FREE;
        // Both directions must be decided: the other translation has to be entirely free,
        // otherwise the node falls through to the separate symbols below.
        if (rotationFixed && (onlyX || onlyY)) {
            // Two symbols either side of the node, across the free direction,
            // joined by a bar.
            const int k = onlyX ? kind[0] : kind[1];
            const float angle = onlyX ? a : a + 3.0f * kHalfPi;
            // The offset runs at right angles to the symbol. With size 1, onlyX and a = 0, across
            // is a quarter turn and d is 0.125, so the symbols sit at y + 0.125 and y - 0.125.
            const float across = angle + kHalfPi, d = size / 8.0f;
            const float x1 = x + d * std::cos(across), y1 = y + d * std::sin(across);
            const float x2 = x - d * std::cos(across), y2 = y - d * std::sin(across);
            DrawYueShu(k, 0, &sgt, x1, y1, size, angle, 0.0f);
            DrawYueShu(k, 0, &sgt, x2, y2, size, angle, 0.0f);
            sgt.Draw_Pline(x1 * kMm, y1 * kMm, x2 * kMm, y2 * kMm, size / 20.0f * kMm, size / 20.0f * kMm, 1.0f);
            continue;
        }
        // The two translations follow the node's own axes, a quarter turn apart. The rotation
        // symbol is not turned with them.
        DrawYueShu(kind[0], 0, &sgt, x, y, size, a, F(value[0]));
        DrawYueShu(kind[1], 0, &sgt, x, y, size, a + kHalfPi, F(value[1]));
        DrawYueShu(kind[2], 1, &sgt, x, y, size, 0.0f, F(value[2]));
    }
}

// Draws the elements first and the supports over them. In the horizontal model the node numbers
// are drawn before both.
int CFemPlane2D::Draw_JianTu(CBase_SGT* sgt) {
    const PlaneDrawing& s = Sizes(m_kind);
    sgt->Push_ENV();
    sgt->SetCurColor("4");
    if (m_kind == PlaneModelKind::Horizontal) {
        const float h = s.symbolSize / 20.0f * kMm;
        for (const auto& node : m_nodes) {
            const std::string label = calcframe::FormatTyped("%d", node->m_nNum);
            const float w = sgt->GetTextWidth(label, h, 0.75f, nullptr);
            // Moved back by half the measured width and half the height so that the number is
            // centred on the node.
            sgt->Draw_Text(F(node->m_x) * kMm - w / 2, F(node->m_y) * kMm - h / 2, h, 0.0f, label);
        }
    }
    float param[3] = {0.02f, 1.0f, 0.0f};
    // The first argument of DrawDXF selects what an element draws. Here it is 0; the load drawing
    // uses 1 to 3, the displacement drawing 4, and Draw_NeiLi passes its own kind.
    for (const auto& element : m_elements) element->DrawDXF(0, sgt, param);
    DrawNodeSupports(*sgt, s.symbolSize);
    sgt->Pop_ENV();
    return 1;
}

// Each group of loads is measured first and then drawn relative to its largest value, so arrow
// lengths compare within a group but not between groups.
int CFemPlane2D::Draw_HeZai(CBase_SGT* sgt) {
    const PlaneDrawing& s = Sizes(m_kind);
    const bool horizontal = m_kind == PlaneModelKind::Horizontal;
    sgt->Push_ENV();
    sgt->SetCurColor("1");
    // The small floor keeps the divisions below defined when there are no loads or all are zero.
    double largest = 1e-7;
    for (const auto& node : m_nodes)
        for (const auto& load : node->m_loads) {
            largest = std::max(largest, std::fabs(load->m_fValue[0]));
            // The second value is a force only in the vertical model, where both forces share one
            // scale. In the horizontal model it is drawn as a moment with a fixed size and must
            // not affect the scale.
            if (!horizontal) largest = std::max(largest, std::fabs(load->m_fValue[1]));
        }
    for (const auto& node : m_nodes)
        for (const auto& load : node->m_loads) {
            const float x = F(node->m_x), y = F(node->m_y);
            const double* v = load->m_fValue;
            if (horizontal) {
                DrawOne2DJiZhongLi(sgt, x, y, 0, F(v[0]), F(1.2 * v[0] / largest), s.nodeLoadSize, kHalfPi);
                DrawOne2DJiZhongLi(sgt, x, y, 1, F(v[1]), 0.4f, s.nodeLoadSize, 0.0f);
                DrawOne2DJiZhongLi(sgt, x, y, 1, F(v[2]), 0.4f, s.nodeLoadSize, 0.0f);
            } else {
                // The sign survives the scaling: with a largest value of 50, a load of -25 gets
                // the length 1.2 * -25 / 50 = -0.6.
                DrawOne2DJiZhongLi(sgt, x, y, 0, F(v[0]), F(1.2 * v[0] / largest), s.nodeLoadSize, 0.0f);
                DrawOne2DJiZhongLi(sgt, x, y, 0, F(v[1]), F(1.2 * v[1] / largest), s.nodeLoadSize, kHalfPi);
                DrawOne2DJiZhongLi(sgt, x, y, 1, F(v[2]), 0.4f, s.nodeLoadSize, 0.0f);
            }
        }
    double largestPoint = 1e-7, largestLine = 1e-7;
    for (const auto& element : m_elements) {
        const PlaneElementFamily* family = Family(*element);
        // An element type may have no family, or a family without this measure. Such an element
        // does not influence the scale but is still asked to draw.
        if (family && family->largestPointLoad) largestPoint = std::max(largestPoint, family->largestPointLoad(*element));
        if (family && family->largestLineLoad) largestLine = std::max(largestLine, family->largestLineLoad(*element));
    }
    sgt->SetCurColor("8");
    float point[3] = {F(0.8 / largestPoint), s.pointLoadText, 0.4f};
    for (const auto& element : m_elements) element->DrawDXF(1, sgt, point);
    // The inner pair confines the halved arrow factors to the line loads. Each Push_ENV needs its
    // own Pop_ENV, hence the two at the end.
    sgt->Push_ENV();
    sgt->m_fArrowK1 /= 2.0f;
    sgt->m_fArrowK2 /= 2.0f;
    float line[3] = {F(0.4 / largestLine), s.lineLoadText, s.lineLoadSpacing};
    for (const auto& element : m_elements) {
        element->DrawDXF(2, sgt, line);
        if (horizontal) element->DrawDXF(3, sgt, line);
    }
    sgt->Pop_ENV();
    sgt->Pop_ENV();
    return 1;
}

// The case is selected before anything is drawn, so an invalid case returns 0 with the canvas
// untouched.
int CFemPlane2D::Draw_Disp(CBase_SGT* sgt, int loadCase) {
    if (!SelectCase(loadCase)) return 0;
    double largest = 1e-30;
    for (const auto& element : m_elements) {
        const PlaneElementFamily* family = Family(*element);
        // In the vertical model only families marked for it set the scale. The others are drawn
        // with a scale they did not influence.
        if (m_kind == PlaneModelKind::Horizontal || (family && family->countsInDisplacement))
            largest = std::max(largest, element->GetMaxDisp());
    }
    const PlaneDrawing& s = Sizes(m_kind);
    sgt->Push_ENV();
    sgt->SetCurColor("2");
    // With a largest displacement of 0.002 and dispScale 1.8 the factor is 900.
    float param[3] = {F(s.dispScale / largest), s.resultText, 0.0f};
    for (const auto& element : m_elements) element->DrawDXF(4, sgt, param);
    sgt->Pop_ENV();
    return 1;
}

// The same kind chooses the force measured for the scale and the DrawDXF mode that draws it, so
// both must use one numbering.
int CFemPlane2D::Draw_NeiLi(int kind, CBase_SGT* sgt, int loadCase) {
    if (!SelectCase(loadCase)) return 0;
    double largest = 1e-30;
    for (const auto& element : m_elements) {
        const PlaneElementFamily* family = Family(*element);
        if (family && family->largestForce) largest = std::max(largest, family->largestForce(*element, kind));
    }
    const PlaneDrawing& s = Sizes(m_kind);
    sgt->Push_ENV();
    sgt->SetCurColor("2");
    float param[3] = {F(s.forceScale / largest), s.resultText, 0.0f};
    for (const auto& element : m_elements) element->DrawDXF(kind, sgt, param);
    sgt->Pop_ENV();
    return 1;
}

// Needs SelectCase first so that the reactions belong to the requested case. Colour and other
// canvas state are not changed, so there is no Push_ENV here.
int CFemPlane2D::Draw_ZhiFanLi(CBase_SGT* sgt, int loadCase) {
    if (!SelectCase(loadCase)) return 0;
    const PlaneDrawing& s = Sizes(m_kind);
    for (const auto& node : m_nodes) {
        if (IfGuLiDian(node.get()) || !node->IsZhiZuo()) continue;
        double r[3] = {};
        GetNodeZhiFanLi(node->m_nNum, r);
        sgt->Draw_Text(F(node->m_x) * kMm, F(node->m_y) * kMm, s.reactionText, 0.0f,
                       calcframe::FormatTyped("%.2f,%.2f,%.2f", r[0], r[1], r[2]));
    }
    return 1;
}
