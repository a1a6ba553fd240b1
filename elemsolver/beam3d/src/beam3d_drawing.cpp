// Drawings of the space beam on a 3D canvas: sketch, loads, deformed shape
// and internal-force diagrams (drawn flat, then inserted along the member).

#include <cmath>
#include <numbers>
#include <vector>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/typed_format.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/drawing_millimetres.h"

namespace {

using elemsolver::kMm;

using elemsolver::F;

}  // namespace

// What param holds depends on kind: kind 0 reads one value, kinds 1 and 2 read three, kinds 4 to 9
// read two. Positions are worked out in model units and take the factor kMm on their way to the
// canvas.
int CEleBeam3D::DrawDXF(int kind, DXF* dxf, float* param) {
    auto* canvas = dynamic_cast<CDXF_3D*>(dxf);
    if (!canvas) return 0;
    double x[2], y[2], z[2];
    GetNodeXYZ(x, y, z);
    float xs[2] = {F(x[0]), F(x[1])}, ys[2] = {F(y[0]), F(y[1])}, zs[2] = {F(z[0]), F(z[1])};
    const double L = Length();
    switch (kind) {
        case 0: {
            canvas->Draw_Pline(xs[0] * kMm, ys[0] * kMm, zs[0] * kMm, xs[1] * kMm, ys[1] * kMm, zs[1] * kMm, 50.0f, 50.0f,
                               1.0f);
            const float h = param[0] * kMm;
            // A label height of 1 or less leaves the element number out.
            if (h > 1.0f)
                canvas->Draw_Text((xs[0] + xs[1]) / 2 * kMm, (ys[0] + ys[1]) / 2 * kMm, (zs[0] + zs[1]) / 2 * kMm, h, 0.0f,
                                  calcframe::FormatTyped("(%d)", m_nNum));
            canvas->Push_ENV();
            canvas->SetCurColor("1");
            for (int end = 0; end < 2; ++end) {
                // The length test also guards the division by L below.
                if (!m_nRelease[end] || L <= 0.0) continue;
                // t is the circle's place as a fraction of the member, 0.075 in from the released
                // end: with L = 3 it is 0.025 at the first end and 0.975 at the second.
                const double t = (end == 0 ? 0.075 : L - 0.075) / L;
                canvas->Draw_Circle(F(x[0] + t * (x[1] - x[0])) * kMm, F(y[0] + t * (y[1] - y[0])) * kMm,
                                    F(z[0] + t * (z[1] - z[0])) * kMm, 75.0f, 1.0f);
            }
            canvas->Pop_ENV();
            return 1;
        }
        case 1: {
            float lambda[9];
            form_zhigan_lamda(xs, ys, zs, F(m_fBeta), lambda);
            canvas->SetCurColor("1");
            for (const auto& load : m_loads)
                if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load.get())) {
                    float components[6];
                    for (int i = 0; i < 6; ++i) components[i] = F(p->m_fF[i]);
                    // A load at 1 on a member of length 4 gives t = 0.25; a member of zero length
                    // puts it at the first node.
                    const double t = L > 0.0 ? p->m_fPos / L : 0.0;
                    DrawSix3DJiZhongLi(components, canvas, param[0], param[1], param[2], F(x[0] + t * (x[1] - x[0])),
                                       F(y[0] + t * (y[1] - y[0])), F(z[0] + t * (z[1] - z[0])), lambda);
                }
            return 1;
        }
        case 2:
            for (const auto& load : m_loads)
                if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load.get())) {
                    float q1[3] = {F(q->m_fQ1[0]), F(q->m_fQ1[1]), F(q->m_fQ1[2])};
                    float q2[3] = {F(q->m_fQ2[0]), F(q->m_fQ2[1]), F(q->m_fQ2[2])};
                    // The symbol routine takes the end of the stretch, not its length, and
                    // param[2] comes before param[1] here, unlike in the point load call.
                    DrawThree3DXianLoad(xs, ys, zs, F(m_fBeta), q1, q2, F(q->m_fX1), F(q->m_fX1 + q->m_fLength), canvas,
                                        param[0], param[2], param[1]);
                }
            return 1;
        case 4: {
            double s[11], dx[11], dy[11], dz[11];
            // Ten intervals give 11 stations, so the arrays need 11 places. If the load factors
            // are not ready, the displacements come back as 0 and the shape falls on the
            // undeformed axis.
            GetCurveWeiYi(10, s, dx, dy, dz);
            float px[11], py[11], pz[11];
            for (int i = 0; i <= 10; ++i) {
                const double t = L > 0.0 ? s[i] / L : 0.0;
                // param[0] magnifies the displacement in the drawn shape, while the labels below
                // print the unmagnified values times 1000.
                px[i] = F(x[0] + t * (x[1] - x[0]) + param[0] * dx[i]) * kMm;
                py[i] = F(y[0] + t * (y[1] - y[0]) + param[0] * dy[i]) * kMm;
                pz[i] = F(z[0] + t * (z[1] - z[0]) + param[0] * dz[i]) * kMm;
            }
            for (int i = 0; i < 10; ++i) canvas->Draw_Line(px[i], py[i], pz[i], px[i + 1], py[i + 1], pz[i + 1], 1.0f);
            // Labels appear when param[1] is above 0.002, at both ends and mid-length.
            const float h = param[1] * 500.0f;
            if (h > 1.0f)
                for (int i : {0, 5, 10})
                    canvas->Draw_Text(px[i], py[i], pz[i], h, 0.0f,
                                      calcframe::FormatTyped("%.1f,%.1f,%.1f", dx[i] * 1000, dy[i] * 1000, dz[i] * 1000));
            return 1;
        }
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            std::vector<float> stations, before, after;
            // Kind 5 maps to component 1 (Vy) and kind 9 to 5 (Mz); component 0, the axial force,
            // has no kind. On failure the three vectors stay empty.
            GetCurveNeiLi(kind - 4, 10, stations, before, after);
            auto flat = CBase_SGT::NewMemDxf();
            flat->SetCurColor(canvas->GetCurColor());
            flat->SetCurLType(canvas->GetCurLType());
            double lx[2] = {0.0, L}, ly[2] = {0.0, 0.0};
            DrawOne2DNeiLi(lx, ly, param[0], flat.get(), stations, before, after, kind >= 8 ? -1.0f : 1.0f, param[1]);
            // The flat diagram lies in the plane of local x and y. For Vz and My a quarter turn
            // about the member moves it into the plane of x and z.
            const float beta = F(m_fBeta) - (kind == 6 || kind == 8 ? std::numbers::pi_v<float> / 2 : 0.0f);
            float lambda[9];
            form_zhigan_lamda(xs, ys, zs, beta, lambda);
            // The flat drawing starts at x = 0, so the first node is its insertion point and
            // lambda turns its x axis onto the member.
            const float origin[3] = {xs[0] * kMm, ys[0] * kMm, zs[0] * kMm};
            canvas->InsertDxf(flat.get(), origin, lambda, nullptr);
            return 1;
        }
        default: return 1;
    }
}
