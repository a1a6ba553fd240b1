// Drawings of the flat shells on a 3D canvas: face and number, point-load
// values, line loads, area-load labels, the displaced shape and the
// averaged results per node. Model metres times 1000.
#include <algorithm>
#include <cmath>
#include <string>

#include "calcframe/dxf_3d.h"
#include "calcframe/geo_measure.h"
#include "calcframe/typed_format.h"
#include "elemsolver/drawing_millimetres.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_xian_load.h"

using elemsolver::F;
using elemsolver::kMm;

namespace {

// Draws one shell element on a 3D canvas, with the drawing kind choosing between geometry, loads,
// displaced shape and averaged results. Both DrawDXF methods first check the canvas, then read the
// node positions and take their scales from sizes; the helpers here handle labels and moved nodes
// for both classes. Kind numbers are not shared throughout: 2 is the line load on the triangle but
// the area load on the quadrilateral. Result kinds pass through this filter before
// DxfType2NeiLiIndex turns them into an offset, so the two lists must be kept in step.
bool IsResultKind(int kind) {
    switch (kind) {
        case 7: case 9: case 6: case 19: case 20: case 12: case 13: case 14: return true;
        default: return false;
    }
}

void Label(CDXF_3D& canvas, double x, double y, double z, float height, const std::string& text) {
    // Only the position is converted from metres, so x = 1.25 lands at 1250. The height is passed
    // on as it is and must already be in drawing units.
    canvas.Draw_Text(F(x) * kMm, F(y) * kMm, F(z) * kMm, height, 0.0f, text);
}

// The six components of every point load of the tag as labels at its point.
void PointLoadValues(const CFemElement& element, int tag, CDXF_3D& canvas, float height) {
    for (const auto& load : element.m_loads) {
        // The tag selects one load class, while the cast goes to the record base that the point
        // loads of both shell classes share; that lets one function serve both.
        if (load->m_nType != tag) continue;
        auto* p = dynamic_cast<const CShellPointLoadRecord*>(load.get());
        if (!p) continue;
        for (double v : p->m_fF) Label(canvas, p->m_fX, p->m_fY, p->m_fZ, height, calcframe::FormatTyped("%.2f", v));
    }
}

// The intensity every area load of class Load carries, along the element
// normal or global Z, as a label at (x, y, z).
template <class Load>
void AreaLoadLabels(const CFemElement& element, CDXF_3D& canvas, double x, double y, double z, float height) {
    for (const auto& load : element.m_loads)
        if (load->m_nType == Load::kType)
            if (auto* q = dynamic_cast<const Load*>(load.get()))
                Label(canvas, x, y, z, height, calcframe::FormatTyped("%.2f", q->CarriedIntensity()));
}

// Node i moved by s times its translations.
void Moved(const CFemElement& element, std::size_t i, float s, double p[3]) {
    const CFemNode* node = element.m_nodes[i];
    // The scale applies to the displacement alone: a node at 2.0 that moved 0.004 is drawn at 2.2
    // when s is 50.
    p[0] = node->m_x + s * node->m_fDisp[0];
    p[1] = node->m_y + s * node->m_fDisp[1];
    p[2] = node->m_z + s * node->m_fDisp[2];
}

// Component index of each node's averaged values at the node at rest.
void ResultLabels(const CFemElement& element, const double* values, int index, CDXF_3D& canvas, float height) {
    for (std::size_t i = 0; i < element.m_nodes.size(); ++i) {
        const CFemNode* node = element.m_nodes[i];
        // Values lie eight to a node, so index 5 of node 2 is entry 21. The index is used
        // unchecked and must be from 0 to 7.
        Label(canvas, node->m_x, node->m_y, node->m_z, height,
              calcframe::FormatTyped("%.4f", values[8 * i + static_cast<std::size_t>(index)]));
    }
}

}  // namespace

int CEleShellTri3Thick::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* canvas = dynamic_cast<CDXF_3D*>(dxf);
    // A canvas of another type, or a null one, draws nothing and returns 0. Past this point the
    // method returns 1 in every case, even for a kind it does not draw.
    if (!canvas) return 0;
    double x[3], y[3], z[3];
    GetNodeXYZ(x, y, z);
    // The meaning of sizes[0] depends on the kind: it multiplies the translations in kind 4 and is
    // handed to the line-load drawing in kind 2. Kind 2 also reads sizes[2], so the caller needs
    // three entries there.
    const float s = sizes[0], h = sizes[1];
    switch (kind) {
        case 0: {
            // The face call takes four corners, so the triangle repeats its third one.
            canvas->Draw_3DFace(F(x[0]) * kMm, F(y[0]) * kMm, F(z[0]) * kMm, F(x[1]) * kMm, F(y[1]) * kMm,
                                F(z[1]) * kMm, F(x[2]) * kMm, F(y[2]) * kMm, F(z[2]) * kMm, F(x[2]) * kMm,
                                F(y[2]) * kMm, F(z[2]) * kMm);
            const float H = h * 50.0f;
            // The number is left out once its height is 1 or less, that is for h up to 0.02.
            // Otherwise it is shifted back by its height along each axis: with h = 0.1 the shift
            // is 5, and a centroid at 1000 gives 995.
            if (H > 1.0f)
                canvas->Draw_Text(F((x[0] + x[1] + x[2]) / 3) * kMm - H, F((y[0] + y[1] + y[2]) / 3) * kMm - H,
                                  F((z[0] + z[1] + z[2]) / 3) * kMm - H, H, 0.0f,
                                  calcframe::FormatTyped("(%d)", m_nNum));
            return 1;
        }
        case 1:
            PointLoadValues(*this, CShellTri3Thick_DianLoad::kType, *canvas, h * 100.0f);
            return 1;
        case 2:
            for (const auto& load : m_loads) {
                if (load->m_nType != CShellTri3Thick_XianLoad::kType) continue;
                auto* q = dynamic_cast<CShellTri3Thick_XianLoad*>(load.get());
                if (!q) continue;
                // These coordinates stay in metres, unlike those given to the canvas directly, and
                // L below is in metres as well.
                float xs[2] = {F(q->m_fX[0]), F(q->m_fX[1])}, ys[2] = {F(q->m_fY[0]), F(q->m_fY[1])},
                      zs[2] = {F(q->m_fZ[0]), F(q->m_fZ[1])};
                float q1[3] = {F(q->m_fStart[0]), F(q->m_fStart[1]), F(q->m_fStart[2])};
                float q2[3] = {F(q->m_fEnd[0]), F(q->m_fEnd[1]), F(q->m_fEnd[2])};
                // This is the length in space, not in plan: a line from (0, 0, 0) to (3, 0, 4)
                // gives 5. The sum is formed in double and narrowed to float only for the call.
                const double L = std::sqrt((q->m_fX[1] - q->m_fX[0]) * (q->m_fX[1] - q->m_fX[0]) +
                                           (q->m_fY[1] - q->m_fY[0]) * (q->m_fY[1] - q->m_fY[0]) +
                                           (q->m_fZ[1] - q->m_fZ[0]) * (q->m_fZ[1] - q->m_fZ[0]));
                DrawThree3DXianLoad(xs, ys, zs, 0.0f, q1, q2, 0.0f, F(L), canvas, s, sizes[2], h);
            }
            return 1;
        case 3:
            AreaLoadLabels<CShellTri3Thick_MianLoad>(*this, *canvas, (x[0] + x[1] + x[2]) / 3,
                                                     (y[0] + y[1] + y[2]) / 3, (z[0] + z[1] + z[2]) / 3, h * 100.0f);
            return 1;
        case 4: {
            double p[3][3];
            // The moved positions are kept because the face and the labels below both use them.
            for (std::size_t i = 0; i < 3; ++i) Moved(*this, i, s, p[i]);
            canvas->Draw_3DFace(F(p[0][0]) * kMm, F(p[0][1]) * kMm, F(p[0][2]) * kMm, F(p[1][0]) * kMm,
                                F(p[1][1]) * kMm, F(p[1][2]) * kMm, F(p[2][0]) * kMm, F(p[2][1]) * kMm,
                                F(p[2][2]) * kMm, F(p[2][0]) * kMm, F(p[2][1]) * kMm, F(p[2][2]) * kMm);
            // The shape is already drawn here, so a tiny text height drops only the labels. The
            // negated comparison also drops them when h is NaN.
            if (!(h * 100.0f > 0.01f)) return 1;
            for (std::size_t i = 0; i < 3; ++i) {
                // The labels give the true translations, without the factor s that moved the
                // shape.
                const double* u = m_nodes[i]->m_fDisp;
                Label(*canvas, p[i][0], p[i][1], p[i][2], h * 100.0f,
                      calcframe::FormatTyped("%.4f,%.4f,%.6f", u[0], u[1], u[2]));
            }
            return 1;
        }
        default:
            // The text height is tested before any results are computed, so an unreadably small
            // label, h up to 0.01, does not cost the averaging over neighbouring elements.
            if (IsResultKind(kind) && h * 100.0f > 1.0f) {
                double values[24];
                GetNodeNeiLiEven(values);
                ResultLabels(*this, values, DxfType2NeiLiIndex(kind), *canvas, h * 100.0f);
            }
            return 1;
    }
}

int CEleShellQua4Thick::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* canvas = dynamic_cast<CDXF_3D*>(dxf);
    if (!canvas) return 0;
    double x[4], y[4], z[4];
    GetNodeXYZ(x, y, z);
    const float s = sizes[0], h = sizes[1];
    // The mean of the corners places the element number, and its z also places the area-load
    // label.
    const double cx = (x[0] + x[1] + x[2] + x[3]) / 4, cy = (y[0] + y[1] + y[2] + y[3]) / 4,
                 cz = (z[0] + z[1] + z[2] + z[3]) / 4;
    switch (kind) {
        case 0: {
            canvas->Draw_3DFace(F(x[0]) * kMm, F(y[0]) * kMm, F(z[0]) * kMm, F(x[1]) * kMm, F(y[1]) * kMm,
                                F(z[1]) * kMm, F(x[2]) * kMm, F(y[2]) * kMm, F(z[2]) * kMm, F(x[3]) * kMm,
                                F(y[3]) * kMm, F(z[3]) * kMm);
            const double m = std::max({std::fabs(x[2] - x[0]), std::fabs(y[2] - y[0]), std::fabs(z[2] - z[0])});
            // The number grows with the element: m is the largest coordinate difference along the
            // diagonal from node 0 to node 2, and h = 0.1 with m = 4 gives a height of 40. The
            // triangle uses a fixed multiple of h instead.
            const float H = h * 1000.0f * F(m) / 10.0f;
            if (H > 1.0f) Label(*canvas, cx, cy, cz, H, calcframe::FormatTyped("(%d)", m_nNum));
            return 1;
        }
        case 1:
            PointLoadValues(*this, CShellQua4Thick_DianLoad::kType, *canvas, h * 1000.0f);
            return 1;
        case 2: {
            double gx, gy;
            // Only x and y go into this centroid; the label takes its height from the corner mean
            // cz.
            centroid_poli(4, x, y, gx, gy);
            AreaLoadLabels<CShellQua4Thick_MianLoad>(*this, *canvas, gx, gy, cz, h * 1000.0f);
            return 1;
        }
        case 4: {
            double p[4][3];
            for (std::size_t i = 0; i < 4; ++i) Moved(*this, i, s, p[i]);
            for (int i = 0; i < 4; ++i) {
                const double* a = p[i];
                // The remainder closes the outline: for i = 3 the line runs from the last node
                // back to node 0.
                const double* b = p[(i + 1) % 4];
                canvas->Draw_Line(F(a[0]) * kMm, F(a[1]) * kMm, F(a[2]) * kMm, F(b[0]) * kMm, F(b[1]) * kMm,
                                  F(b[2]) * kMm, 1.0f);
            }
            // Labels here use 100 times h, not the 1000 times of the load labels, and h up to
            // 0.0001 leaves the outline without text.
            if (!(h * 100.0f > 0.01f)) return 1;
            for (std::size_t i = 0; i < 4; ++i) {
                const double* u = m_nodes[i]->m_fDisp;
                // All six components are written as stored, translations first and rotations after
                // them, unaffected by the drawing scale s.
                Label(*canvas, p[i][0], p[i][1], p[i][2], h * 100.0f,
                      calcframe::FormatTyped("%.6f,%.6f,%.6f,%.4f,%.4f,%.4f", u[0], u[1], u[2], u[3], u[4], u[5]));
            }
            return 1;
        }
        default:
            // The limit falls at h = 0.002 here, because the text is 500 times h against the
            // triangle's 100. Kind 3, the triangle's area load, ends up in this branch and draws
            // nothing.
            if (IsResultKind(kind) && h * 500.0f > 1.0f) {
                // Room for eight values at each of the four nodes, the layout that ResultLabels
                // steps through.
                double values[32];
                GetNodeNeiLiEven(values);
                ResultLabels(*this, values, DxfType2NeiLiIndex(kind), *canvas, h * 500.0f);
            }
            return 1;
    }
}
