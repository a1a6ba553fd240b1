// CFem3D drawings: sketch with supports, loads, deformed shape, internal
// force diagrams and support reactions on a CDXF_3D.

#include <algorithm>
#include <cmath>

#include "calcframe/dxf_3d.h"
#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/typed_format.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_symbols.h"

namespace {

float F(double v) { return static_cast<float>(v); }

bool IsShell(const CFemElement& e) {
    return e.m_nType == CEleShellTri3Thick::kType || e.m_nType == CEleShellQua4Thick::kType;
}
bool IsBeam(const CFemElement& e) { return e.m_nType == CEleBeam3D::kType; }
bool IsSuper(const CFemElement& e) { return e.m_nType == FEM_TYPE_SUPER_ELEMENT; }

// For shells only: whatever is not a triangle is cast to the quadrilateral, so callers test
// IsShell first.
double ShellThickness(const CFemElement& e) {
    return e.m_nType == CEleShellTri3Thick::kType ? static_cast<const CEleShellTri3Thick&>(e).m_fThick
                                                   : static_cast<const CEleShellQua4Thick&>(e).m_fThick;
}

// Kinds without such loads give 0, which leaves the running maximum of the caller unchanged.
// MaxSpreadLoad and MaxForce follow the same rule.
double MaxPointLoad(CFemElement& e) {
    if (IsBeam(e)) return static_cast<CEleBeam3D&>(e).GetMaxJiZhongLi();
    if (e.m_nType == CEleShellTri3Thick::kType) return static_cast<CEleShellTri3Thick&>(e).GetMaxJiZhongLi();
    if (e.m_nType == CEleShellQua4Thick::kType) return static_cast<CEleShellQua4Thick&>(e).GetMaxJiZhongLi();
    return 0.0;
}

double MaxSpreadLoad(CFemElement& e) {
    if (IsBeam(e)) return static_cast<CEleBeam3D&>(e).GetMaxFenBuLi();
    if (e.m_nType == CEleShellTri3Thick::kType) return static_cast<CEleShellTri3Thick&>(e).GetMaxFenBuLi();
    if (e.m_nType == CEleShellQua4Thick::kType) return static_cast<CEleShellQua4Thick&>(e).GetMaxFenBuLi();
    return 0.0;
}

// The beam draws component kind - 4 of (N, Vy, Vz, T, My, Mz) for the
// diagram kinds 5..9; its largest value is taken of the same component.
double MaxForce(CFemElement& e, int kind) {
    // Kind 5 asks the beam for component 1 and kind 9 for component 5; other kinds pass unchanged.
    // The shells ignore the kind and give one maximum for all of them.
    if (IsBeam(e)) return static_cast<CEleBeam3D&>(e).GetMaxNeiLi(kind >= 5 && kind <= 9 ? kind - 4 : kind);
    if (e.m_nType == CEleShellTri3Thick::kType) return static_cast<CEleShellTri3Thick&>(e).GetMaxNeiLi();
    if (e.m_nType == CEleShellQua4Thick::kType) return static_cast<CEleShellQua4Thick&>(e).GetMaxNeiLi();
    return 0.0;
}

// Packs the drawing parameters into the array that DrawDXF takes. Their meaning depends on the
// mode: in mode 0 the second is the text height, while in the load, displacement and force modes
// the first is the scale factor. The array lives for this call alone.
void DrawElement(CFemElement& e, CDXF_3D& dxf, int mode, float first, float second, float third = 0.0f) {
    float values[3] = {first, second, third};
    e.DrawDXF(mode, &dxf, values);
}

}  // namespace

void CFem3D::DrawSupports(CDXF_3D& dxf, float size) {
    // The first element decides the freedom family for the whole model. A model without elements
    // is drawn as family 2, with six freedoms.
    const int family = m_elements.empty() ? 2 : m_elements.front()->m_nDofFamily;
    for (const auto& nodePtr : m_nodes) {
        CFemNode& node = *nodePtr;
        if (IfGuLiDian(&node)) continue;
        const float x = F(node.m_x), y = F(node.m_y), z = F(node.m_z);
        const int* kind = node.m_nYueShu;
        auto value = [&](int slot) { return F(node.m_fYueShu[slot]); };
        // Draws the symbol of one support slot along or about the given axis; rotation is 1 for a
        // moment support and 0 for a translation.
        auto draw = [&](int slot, int rotation, const double* axis) {
            Draw3DYueShu(kind[slot], rotation, &dxf, x, y, z, size, F(axis[0]), F(axis[1]), F(axis[2]), value(slot));
        };
        constexpr double X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};
        if (family == 0) {
            draw(0, 0, Z), draw(2, 0, X), draw(4, 1, Y);
        } else if (family == 1) {
            draw(2, 0, Z), draw(3, 1, X), draw(4, 1, Y);
        } else {
            double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
            // The coordinate number is one-based. Zero or a number beyond the list leaves the
            // identity in axes, so the supports are drawn along the global axes.
            if (node.m_nCoord > 0 && node.m_nCoord <= static_cast<int>(m_coordinates.size())) {
                const CFemCoordinate& c = *m_coordinates[static_cast<std::size_t>(node.m_nCoord - 1)];
                form_euler_lamda(c.m_fPrecession, c.m_fNutation, c.m_fSpin, axes);
            }
            // Slots 0 to 2 are translations along the three rows of axes, slots 3 to 5 rotations
            // about the same rows. Slot 4, for instance, uses axes[3] to axes[5].
            for (int k = 0; k < 6; ++k) draw(k, k < 3 ? 0 : 1, axes + 3 * (k % 3));
        }
    }
}

int CFem3D::Draw_JianTu(CDXF_3D* dxf, std::vector<CFemElement*>* elements) {
    dxf->Push_ENV();
    dxf->SetCurColor("4");
    // This return has no Pop_ENV of its own, because Draw_PartJianTu pops the state pushed above.
    // Popping here too would unbalance the stack.
    if (elements) return Draw_PartJianTu(dxf, *elements);
    if (!m_nodes.empty()) {
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        for (const auto& node : m_nodes) {
            const double p[3] = {node->m_x, node->m_y, node->m_z};
            for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
        }
        // The support symbols are sized to 1/500 of the model's longest side: an extent of 50
        // gives symbols of 0.1.
        const double extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
        DrawSupports(*dxf, F(extent / 500.0));
    }
    for (const auto& element : m_elements) {
        dxf->SetCurColor("4");
        if (IsSuper(*element)) {
            dxf->SetCurColor("1");
            continue;
        }
        // Triangles keep colour 4; quadrilaterals and beams are switched to 1.
        if (!IsShell(*element) || element->m_nType == CEleShellQua4Thick::kType) dxf->SetCurColor("1");
        DrawElement(*element, *dxf, 0, 0.3f, dxf->m_fTextH);
        dxf->SetCurColor("1");
    }
    dxf->Pop_ENV();
    return 1;
}

int CFem3D::Draw_PartJianTu(CDXF_3D* dxf, std::vector<CFemElement*>& elements) {
    for (CFemElement* element : elements) {
        if (IsSuper(*element)) {
            dxf->SetCurColor("1");
            continue;
        }
        // The cast drops the fraction, so shells are grouped in steps of 0.5: a thickness of 1.2
        // gives colour 2, and anything below 0.5 gives colour 0.
        if (IsShell(*element))
            dxf->SetCurColor(static_cast<int>(ShellThickness(*element) / 0.5));
        else
            dxf->SetCurColor("1");
        DrawElement(*element, *dxf, 0, 0.3f, dxf->m_fTextH);
        dxf->SetCurColor("1");
    }
    dxf->Pop_ENV();
    return 1;
}

int CFem3D::Draw_HeZai(CDXF_3D* dxf) {
    dxf->Push_ENV();
    // The small start value keeps the scale finite when no load exists. Only the first three
    // components of a load enter the maximum, though all six are drawn with the resulting scale.
    double largest = 1e-7;
    for (const auto& node : m_nodes)
        for (const auto& load : node->m_loads)
            for (int k = 0; k < 3; ++k) largest = std::max(largest, std::fabs(load->m_fValue[k]));
    dxf->SetCurColor("1");
    for (const auto& node : m_nodes)
        for (const auto& load : node->m_loads) {
            float P[6];
            for (int k = 0; k < 6; ++k) P[k] = F(load->m_fValue[k]);
            // The factor turns the largest force into 1.2 drawing units: with a largest force of
            // 30 it is 0.04, and a force of 15 comes out at 0.6.
            DrawSix3DJiZhongLi(P, dxf, F(1.2 / largest), dxf->m_fTextH / 4, 0.4f, F(node->m_x), F(node->m_y),
                               F(node->m_z), nullptr);
        }
    // Point and spread loads of the elements get separate maxima, apart from the nodal one,
    // because their magnitudes are not comparable and one kind could shrink the other out of
    // sight.
    double point = 1e-7, spread = 1e-7;
    for (const auto& element : m_elements) {
        point = std::max(point, MaxPointLoad(*element));
        spread = std::max(spread, MaxSpreadLoad(*element));
    }
    dxf->SetCurColor("8");
    // Mode 1 draws the point loads with their own scale; modes 2 and 3 below both use the
    // spread-load scale, and mode 3 leaves out the beams.
    for (const auto& element : m_elements)
        if (!IsSuper(*element)) DrawElement(*element, *dxf, 1, F(1.2 / point), 0.25f, 0.4f);
    dxf->SetCurColor("8");
    for (const auto& element : m_elements)
        if (!IsSuper(*element)) DrawElement(*element, *dxf, 2, F(1.0 / spread), dxf->m_fTextH / 4, 0.25f);
    dxf->SetCurColor("8");
    for (const auto& element : m_elements)
        if (!IsBeam(*element)) DrawElement(*element, *dxf, 3, F(1.0 / spread), 0.25f, 0.25f);
    dxf->Pop_ENV();
    return 1;
}

void CFem3D::CombineDisplacements() {
    const std::span<double> factors = LoadCaseFactors();
    // The count is tested before the first factor is read. The 1.0 is written through the span, so
    // it changes the factor in the storage behind it, not a local copy.
    if (GetLoadCaseNum() == 1 && std::fabs(factors[0]) < 1e-5) factors[0] = 1.0;
    Out_Disp(factors.data());
}

int CFem3D::Draw_Disp(CDXF_3D* dxf, int, float scale, std::vector<CFemElement*>* elements) {
    // The displacements are combined before the maximum is taken, so that the scale belongs to the
    // result being drawn.
    CombineDisplacements();
    // Declared outside the branch because elements may point to it until the end of the method.
    std::vector<CFemElement*> all;
    if (!elements) {
        for (const auto& e : m_elements) all.push_back(e.get());
        elements = &all;
    }
    double largest = 1e-30;
    for (CFemElement* e : *elements)
        if (IsBeam(*e) || IsShell(*e)) largest = std::max(largest, e->GetMaxDisp());
    dxf->SetCurColor("1");
    for (CFemElement* e : *elements)
        if (!IsSuper(*e)) DrawElement(*e, *dxf, 4, F(scale / largest), dxf->m_fTextH / 4);
    return 1;
}

int CFem3D::Draw_NeiLi(int component, CDXF_3D* dxf, int) {
    CombineDisplacements();
    double largest = 1e-30;
    // One maximum over the whole model gives all diagrams a common scale, so they can be compared
    // between elements. A largest force of 90 gives the factor 0.02 and a diagram height of 1.8.
    for (const auto& e : m_elements) largest = std::max(largest, MaxForce(*e, component));
    dxf->SetCurColor("1");
    for (const auto& e : m_elements) DrawElement(*e, *dxf, component, F(1.8 / largest), 0.2f * dxf->m_fTextH);
    return 1;
}

int CFem3D::Draw_ZhiFanLi(CDXF_3D* dxf, int) {
    CombineDisplacements();
    for (const auto& nodePtr : m_nodes) {
        CFemNode& node = *nodePtr;
        if (IfGuLiDian(&node) || !node.IsZhiZuo()) continue;
        double r[6] = {};
        // The one-based node number comes from the position of the pointer in m_nodes, so nodePtr
        // must remain a reference into that vector. The third entry has offset 2 and number 3.
        GetNodeZhiFanLi(static_cast<int>(&nodePtr - m_nodes.data()) + 1, r);
        dxf->Draw_Text(F(node.m_x * 1000), F(node.m_y * 1000), F(node.m_z * 1000), 100.0f, 0.0f,
                       calcframe::FormatTyped("%.1f,%.1f,%.1f,%.1f,%.1f,%.1f", r[0], r[1], r[2], r[3], r[4], r[5]));
    }
    return 1;
}

int CFem3D::Get_ZhiFanLi(CDXF_3D*, int, std::vector<CFemNode*>& nodes) {
    CombineDisplacements();
    nodes.clear();
    for (const auto& nodePtr : m_nodes) {
        CFemNode& node = *nodePtr;
        if (IfGuLiDian(&node) || !node.IsZhiZuo()) continue;
        // The reactions are written straight into the node, replacing those of an earlier call.
        // The list receives plain pointers, and the model keeps ownership, so they are valid only
        // as long as its nodes are.
        GetNodeZhiFanLi(static_cast<int>(&nodePtr - m_nodes.data()) + 1, node.m_fReaction);
        nodes.push_back(&node);
    }
    return 1;
}
