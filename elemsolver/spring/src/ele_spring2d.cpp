/*
 * Describes a one-node ground spring to the solver and the drawing code. The stiffness is formed
 * in the spring's own axes, and the matrix from GetEleLamda relates those axes to the global ones;
 * DrawDXF turns its symbol by the same angle. A static registration object at the end supplies the
 * registry with a factory for tag 80 and access to the single node number.
 */
#include "elemsolver/ele_spring2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcframe/base_sgt.h"
#include "calcframe/typed_format.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/plane_element_registry.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

int CEleSpring2D::LoadData(std::FILE* file) {
    double values[3];
    // The read order mirrors SaveData, so the two must change together or saved records no longer
    // load. The three doubles reach the members only after the whole record has been read.
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 3) || !ReadInt32(file, m_nNodeNum))
        return 0;
    m_fK = values[0], m_fAngle = values[1], m_fKr = values[2];
    return 1;
}

int CEleSpring2D::SaveData(std::FILE* file) {
    const double values[3] = {m_fK, m_fAngle, m_fKr};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 3) && WriteInt32(file, m_nNodeNum)
               ? 1
               : 0;
}

int CEleSpring2D::GetNodeFreeMap(int* map) {
    // Local rows 0, 1 and 2 belong to nodal freedoms 0 (X), 1 (Y) and 5 (Rz) of the six.
    map[0] = 0;
    map[1] = 1;
    map[2] = 5;
    return 1;
}

int CEleSpring2D::GetEleStiff(double* K) {
    std::fill(K, K + 9, 0.0);
    // Entries are stored row by row; K[4] stays zero because the spring does not resist movement
    // across its direction.
    K[0] = m_fK;
    K[8] = m_fKr;
    return 1;
}

int CEleSpring2D::GetEleLamda(double* T) {
    const double c = std::cos(m_fAngle), s = std::sin(m_fAngle);
    const double R[9] = {c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0};
    std::copy(R, R + 9, T);
    return 1;
}

int CEleSpring2D::GetNodeXY(double& x, double& y) {
    x = m_nodes[0]->m_x;
    y = m_nodes[0]->m_y;
    return 1;
}

int CEleSpring2D::DrawDXF(int kind, DXF* dxf, float* param) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    if (kind != 0) return 1;
    // The symbol is drawn unturned at its own origin; position and rotation come only with
    // InsertDxf.
    auto symbol = CBase_SGT::NewMemDxf();
    symbol->SetCurColor(sgt->GetCurColor());
    symbol->SetCurLType(sgt->GetCurLType());
    DrawSping(symbol.get(), param[1], 0.0f);
    const float h = param[0] * 1000.0f;
    if (h > 1.0f)
        symbol->Draw_Text(3.0f / 14.0f * param[1] * 1000.0f, 3.0f / (14.0f * 1.9f) * param[1] * 1000.0f, h, 0.0f,
                          calcframe::FormatTyped("%.1f", m_fK));
    double x, y;
    GetNodeXY(x, y);
    // Coordinates are scaled by 1000 and the angle becomes degrees: x = 1.5 gives 1500, pi / 2
    // gives 90.
    sgt->InsertDxf(symbol.get(), static_cast<float>(x * 1000.0), static_cast<float>(y * 1000.0),
                   static_cast<float>(m_fAngle * 180.0 / std::numbers::pi), 1.0f, 1.0f);
    return 1;
}

namespace {

// The spring in the vertical plane model: it holds no rotation of its node
// for the hinge treatment and has no loads or internal forces to scale.
const PlaneElementRegistration kSpring(
    PlaneModelKind::Vertical, CEleSpring2D::kType,
    PlaneElementFamily{[]() -> std::unique_ptr<CFemElement> { return std::make_unique<CEleSpring2D>(); },
                       [](CFemElement& e) { return std::span<int>(&static_cast<CEleSpring2D&>(e).m_nNodeNum, 1); },
                       [](CFemElement&, int) { return false; }});

}  // namespace
