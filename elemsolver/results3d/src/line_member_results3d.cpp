// Results of the line members of a solved 3D model: their nodes'
// displacements brought up to date, internal forces just before and just
// after points, displacements at points and their diagrams; and the
// model's own element locator of a line member.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "calcframe/dxf_3d.h"
#include "calcframe/geo_arrays.h"
#include "calcframe/geo_crossing.h"
#include "calcframe/messages.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "results3d_geometry.h"

using namespace elemsolver::results3d;

namespace {

// Translates a force code into the index of that force in the six values filled by GetMidNeiLi.
// Any other code gives -1, which the caller must test before indexing.
int ForcePosition(int code) {
    switch (code) {
    case 8: return 0;
    case 17: return 1;
    case 18: return 2;
    case 6: return 3;
    case 9: return 4;
    case 16: return 5;
    default: return -1;
    }
}

// A single case of factor (almost) 0 is taken with factor 1.
void SingleCaseFactor(CFemEasy3D& driver) {
    // The span is a view, so the 1.0 is written to the storage behind it and remains after the
    // call. With a single case of factor 0, each combined value would otherwise be 0 and the
    // diagram flat.
    std::span<double> factors = driver.LoadCaseFactors();
    if (driver.GetLoadCaseNum() == 1 && std::fabs(factors[0]) < 1e-5) factors[0] = 1.0;
}

// A given member is returned even if it is virtual; only the sweep over the whole model leaves
// virtual members out. The pointers do not own the members.
std::vector<CJsLineGouJian3D*> DrawnMembers(CFemDataEasy3D* model, CJsLineGouJian3D* member) {
    std::vector<CJsLineGouJian3D*> out;
    if (member) {
        out.push_back(member);
    } else if (model) {
        for (const auto& m : model->m_cLineGJ)
            if (!m->m_bVirtual) out.push_back(m.get());
    }
    return out;
}

// Axis points and ordinates of a straight member's diagram.
struct MemberAxis {
    // f runs from 0 at the start S to 1 at the end. An ordinate leaves the axis along the cosines
    // of the direction angles, each increased by turn. For angles of 0, 90 and 90 degrees and a
    // turn of 90, value v shifts the point by 0, -v * scale and -v * scale.
    double S[3], L, angle[3], turn, scale;
    void Axis(double f, double* p) const {
        for (int i = 0; i < 3; ++i) p[i] = S[i] + f * L * std::cos(angle[i]);
    }
    void Ordinate(double f, double v, double* p) const {
        Axis(f, p);
        for (int i = 0; i < 3; ++i) p[i] += v * scale * std::cos(angle[i] + turn);
    }
};

}  // namespace

// Rebuilds the displacements of the member's nodes from the solution of each load case, weighted
// by the case factors. The member must not be null.
int CFemEasy3D::Out_DispForLgj(CJsLineGouJian3D* member) {
    // The clamp keeps the loops within local, which has kFemMaxNodeFreedoms entries.
    const int n = std::clamp(m_nNodeFreeNum, 1, kFemMaxNodeFreedoms);
    const int neq = m_nEquationNum, nc = GetLoadCaseNum();
    const std::span<double> factors = LoadCaseFactors();
    // m_loads holds one block of neq values per case. If it is too short for all cases nothing is
    // read from it, and the nodes get zeros.
    const bool solved = m_loads.size() >= static_cast<std::size_t>(nc) * static_cast<std::size_t>(neq);
    std::vector<double> T(static_cast<std::size_t>(n) * n);
    for (CFemNode* node : member->m_cFemNode) {
        double local[kFemMaxNodeFreedoms] = {};
        for (int k = 0; k < n; ++k) {
            const int e = node->m_nEq[k];
            // Equation numbers start at 1; a freedom without a valid one keeps displacement 0.
            // With neq = 100, equation 5 of the second case is at 1 * 100 + 5 - 1 = 104.
            if (e < 1 || e > neq || !solved) continue;
            for (int c = 0; c < nc; ++c)
                local[k] += m_loads[static_cast<std::size_t>(c) * neq + e - 1] * factors[static_cast<std::size_t>(c)];
        }
        // When the node has a transformation, T (n by n, row by row) is applied to the combined
        // values; otherwise they are copied unchanged. The product needs local as its source,
        // because writing into m_fDisp in place would spoil values still to be read.
        if (GetNodeT(node, T.data(), n, m_nFreedomMap)) {
            for (int i = 0; i < n; ++i) {
                double sum = 0.0;
                for (int j = 0; j < n; ++j) sum += T[static_cast<std::size_t>(i * n + j)] * local[j];
                node->m_fDisp[i] = sum;
            }
        } else {
            std::copy(local, local + n, node->m_fDisp);
        }
    }
    // Goes to all elements of the model, not just this member's.
    for (const auto& element : m_elements) element->SetCaseFactors(factors.data(), nc);
    return 1;
}

// Finds the beam holding fraction t of the member and samples it just before and just after that
// point. Both results start at 0 and stay so if no beam is found or the code is unknown; the
// return value is 1 in these cases too, so it does not tell them apart.
int CFemEasy3D::GetLgjMidNeiLi(int code, CJsLineGouJian3D* member, double* before, double* after, double t, int) {
    *before = 0.0, *after = 0.0;
    const std::span<double> factors = LoadCaseFactors();
    // Cases are summed up to the last factor above 0.01: factors 1.2, 0, 1.4, 0 give 3. If none is
    // above it, the first case alone is used.
    std::size_t cases = 1;
    for (std::size_t i = 0; i < std::min<std::size_t>(factors.size(), 100); ++i)
        if (factors[i] > 0.01) cases = i + 1;
    CFemElement* found = nullptr;
    double local = 0.0;
    GetFemElement(member, found, t, local);
    if (!found || found->m_nType != kBeam) return 1;
    auto* beam = static_cast<CEleBeam3D*>(found);
    const double x = local * beam->Length();
    const CFemNode* a = beam->m_nodes[0];
    const CFemNode* b = beam->m_nodes[1];
    // The end values stay on the beam between calls, so they are zeroed before summing and must be
    // ready before GetMidNeiLi is asked. Each case weighs the member's load coefficient times its
    // factor; a node with fewer values than cases adds only those it has.
    beam->m_fEndValue[0] = beam->m_fEndValue[1] = 0.0;
    if (!a->m_caseValues.empty() && !b->m_caseValues.empty())
        for (std::size_t c = 0; c < cases; ++c) {
            const double w = member->m_fLoadCoef * factors[c];
            if (c < a->m_caseValues.size()) beam->m_fEndValue[0] += a->m_caseValues[c] * w;
            if (c < b->m_caseValues.size()) beam->m_fEndValue[1] += b->m_caseValues[c] * w;
        }
    const int k = ForcePosition(code);
    if (k < 0) return 1;
    double f[6];
    // Sampling 0.001 to each side shows a jump at the point: on a beam of length 4 with local 0.5
    // the samples lie at 1.999 and 2.001. The member's start has nothing before it and its end
    // nothing after it, so those values remain 0.
    if (t > 1e-5) {
        beam->GetMidNeiLi(f, x - 0.001);
        *before = f[k];
    }
    if (t < 0.9999) {
        beam->GetMidNeiLi(f, x + 0.001);
        *after = f[k];
    }
    return 1;
}

int CFemEasy3D::GetLgjCurveNeiLi(CJsLineGouJian3D* member, int code, int* count, double* t, double* before,
                                 double* after) {
    // Factor and node displacements are settled once, ahead of the loop, and serve all the points.
    // after may be null, before may not.
    SingleCaseFactor(*this);
    Out_DispForLgj(member);
    for (int i = 0; i < *count; ++i) {
        double b = 0.0, a = 0.0;
        GetLgjMidNeiLi(code, member, &b, &a, t[i], 0);
        before[i] = b;
        if (after) after[i] = a;
    }
    return 1;
}

int CFemEasy3D::DrawLgjNeiLi(int code, CDXF_3D* dxf, float* options, CJsLineGouJian3D* member) {
    SingleCaseFactor(*this);
    const std::span<double> factors = LoadCaseFactors();
    // m_fLastFactor remembers the factors of the last Out_Disp, which is repeated only when one
    // has moved by more than 0.001: going from 1.0 to 1.0005 keeps the old results. A changed
    // number of cases resets the memory to zeros.
    if (m_fLastFactor.size() != factors.size()) m_fLastFactor.assign(factors.size(), 0.0);
    for (std::size_t k = 0; k < factors.size(); ++k)
        if (std::fabs(factors[k] - m_fLastFactor[k]) > 0.001) {
            Out_Disp(factors.data());
            std::copy(factors.begin(), factors.end(), m_fLastFactor.begin());
            break;
        }
    for (CJsLineGouJian3D* m : DrawnMembers(m_pFemData, member)) {
        CJsLine3D* line = m->m_pJsLine;
        const double L = line->GetLength();
        // The stations are both ends, the inner joints between beams and the points of single
        // loads. Segments join neighbouring entries and the last entry is taken as the member's
        // end, so the order along the member matters.
        std::vector<float> fractions;
        AddOneX2Array(fractions, 0.0f, 0, 1e-5f);
        AddOneX2Array(fractions, 1.0f, 0, 1e-5f);
        double total = 0.0;
        std::vector<double> lengths;
        for (CFemElement* e : m->m_cFemEle)
            if (e->m_nType == kBeam) lengths.push_back(static_cast<CEleBeam3D*>(e)->Length()), total += lengths.back();
        double run = 0.0;
        // Beam lengths 2, 3 and 5 give stations 0.2 and 0.5; the last beam is left out because its
        // end is the 1.0 already present. This relies on m_cFemEle running from the member's start
        // to its end.
        for (std::size_t i = 0; i + 1 < lengths.size() && total > 0.0; ++i) {
            run += lengths[i];
            AddOneX2Array(fractions, static_cast<float>(run / total), 0, 1e-5f);
        }
        // The load's distance becomes a fraction of the length: 1.5 on a member of 6 gives 0.25. A
        // station there lets before and after differ at the load.
        for (const auto& load : m->m_cLoad)
            if (load->m_nLoadType == 1 && L > 0.0) AddOneX2Array(fractions, static_cast<float>(load->m_fDist / L), 0, 1e-5f);
        int count = static_cast<int>(fractions.size());
        std::vector<double> t(fractions.begin(), fractions.end()), before(t.size()), after(t.size());
        GetLgjCurveNeiLi(m, code, &count, t.data(), before.data(), after.data());
        double largest = 0.0;
        for (double v : before) largest = std::max(largest, std::fabs(v));
        // The largest value is drawn with length options[0]; below 1 the scale stays 1, so
        // near-zero forces are not blown up and nothing is divided by 0.
        const double scale = largest >= 1.0 ? options[0] / largest : 1.0;
        const double height = options[1] * 100.0;
        if (m->m_nGJType == 1) {
            DrawBeamNeiLi(dxf, m, t.data(), before.data(), after.data(), scale, height, count);
            continue;
        }
        if (m->m_nGJType == 2) {
            DrawColumnNeiLi(dxf, m, t.data(), before.data(), after.data(), scale, height, count);
            continue;
        }
        const CJsNode3D* s = line->m_pNode[0];
        const CJsNode3D* e = line->m_pNode[1];
        const double S[3] = {s->m_fx, s->m_fy, s->m_fz}, E[3] = {e->m_fx, e->m_fy, e->m_fz};
        dxf->SetCurColor("2");
        Line(dxf, S, E);
        // A curved member gets only the straight line between its ends: the ordinates below are
        // set off from a straight axis.
        if (line->m_nLineType != 0) continue;
        MemberAxis g{{S[0], S[1], S[2]}, L, {}, std::numbers::pi / 2, scale};
        Get_Line_Angle3D(g.angle, S[0], S[1], S[2], E[0], E[1], E[2]);
        for (int i = 0; i + 1 < count; ++i) {
            double p[3], q[3], r[3];
            if (i == 0) {
                dxf->SetCurColor("1");
                g.Ordinate(t[0], after[0], q), g.Axis(t[0], p);
                Line(dxf, q, p);
            }
            if (i == count - 2 && i != 0) {
                dxf->SetCurColor("1");
                g.Ordinate(t[i], before[i], q), g.Axis(t[i], p);
                Line(dxf, q, p);
            }
            // Each segment runs from the value after station i to the value before station i + 1.
            // Both values at i + 1 are then joined to the axis, so a jump appears as two ordinates
            // of different length at one place.
            dxf->SetCurColor("1");
            g.Ordinate(t[i], after[i], q), g.Ordinate(t[i + 1], before[i + 1], r);
            Line(dxf, q, r);
            g.Axis(t[i + 1], p), g.Ordinate(t[i + 1], after[i + 1], q);
            Line(dxf, p, q);
            Line(dxf, p, r);
            if (height > 1) {
                // Labels stand at the start, the middle station and the end: with five stations,
                // at 0, 2 and 4. The printed values are divided by 1000.
                if (i == 0 || i == (count - 1) / 2) {
                    g.Axis(t[i], p);
                    dxf->Draw_Text(D(p[0]), D(p[1]), D(p[2]), static_cast<float>(height), 0.0f,
                                   Format("%.2f", after[i] / 1000.0));
                }
                if (i == count - 2)
                    dxf->Draw_Text(D(E[0]), D(E[1]), D(E[2]), static_cast<float>(height), 0.0f,
                                   Format("%.1f", before[count - 1] / 1000.0));
            }
        }
    }
    return 1;
}

// Returns 0 with zeroed results when no beam holds the point, otherwise the beam's own return
// value. value2 may be null; if given, it receives the same number as value.
int CFemEasy3D::GetLgjMidWeiYi(int code, CJsLineGouJian3D* member, double* value, double* value2, double t, int) {
    *value = 0.0;
    if (value2) *value2 = 0.0;
    CFemElement* found = nullptr;
    double local = 0.0;
    GetFemElement(member, found, t, local);
    if (!found || found->m_nType != kBeam) return 0;
    auto* beam = static_cast<CEleBeam3D*>(found);
    double d[6] = {};
    const int result = beam->GetMidWeiYi(d, local * beam->Length());
    // Only the three translations are served; other codes read zeros.
    if (code >= 21 && code <= 23) {
        *value = d[code - 21];
        if (value2) *value2 = d[code - 21];
    }
    return result;
}

int CFemEasy3D::GetLgjCurveWeiYi(int code, CJsLineGouJian3D* member, int count, double* t, double* value,
                                 double* value2, double*) {
    // The single results are dropped, so a point without a beam simply reads 0 in the arrays.
    for (int i = 0; i < count; ++i) GetLgjMidWeiYi(code, member, &value[i], value2 ? &value2[i] : nullptr, t[i], 0);
    return 1;
}

// Draws each straight, non-virtual member with 21 evenly spaced stations, 0.05 apart. Unlike
// DrawLgjNeiLi it neither adjusts the factors nor calls Out_Disp itself.
int CFemEasy3D::DrawLgjWeiYi(int code, CDXF_3D* dxf, double* options) {
    for (CJsLineGouJian3D* m : DrawnMembers(m_pFemData, nullptr)) {
        CJsLine3D* line = m->m_pJsLine;
        if (line->m_nLineType != 0) continue;
        double t[21], v[21];
        for (int i = 0; i <= 20; ++i) t[i] = i / 20.0;
        GetLgjCurveWeiYi(code, m, 21, t, v, nullptr, nullptr);
        const double height = options[1] * 1000.0;
        const CJsNode3D* s = line->m_pNode[0];
        const CJsNode3D* e = line->m_pNode[1];
        const double S[3] = {s->m_fx, s->m_fy, s->m_fz}, E[3] = {e->m_fx, e->m_fy, e->m_fz};
        // options[0] multiplies the displacements directly, with no scaling to the largest value,
        // and the ordinates are turned by 45 degrees instead of 90.
        MemberAxis g{{S[0], S[1], S[2]}, line->GetLength(), {}, std::numbers::pi / 4, options[0]};
        Get_Line_Angle3D(g.angle, S[0], S[1], S[2], E[0], E[1], E[2]);
        for (int i = 0; i < 20; ++i) {
            double p[3], q[3], r[3];
            if (i == 0) {
                dxf->SetCurColor("1");
                g.Ordinate(t[0], v[0], q), g.Axis(t[0], p);
                Line(dxf, q, p);
            }
            g.Axis(t[i + 1], p), g.Ordinate(t[i], v[i], q), g.Ordinate(t[i + 1], v[i + 1], r);
            tell_error2(7, "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", p[0], p[1], p[2], q[0], q[1], q[2],
                        r[0], r[1], r[2]);
            if (i == 19) {
                dxf->SetCurColor("1");
                Line(dxf, r, p);
            }
            dxf->SetCurColor("1");
            Line(dxf, q, r);
            Line(dxf, p, r);
            if (height > 1) {
                // Values are labelled at the start, at station 10 in the middle and at the end,
                // multiplied by 1000.
                if (i == 0 || i == 10) {
                    double a[3];
                    g.Axis(t[i], a);
                    dxf->Draw_Text(D(a[0]), D(a[1]), D(a[2]), static_cast<float>(height), 0.0f,
                                   Format("%.2f", v[i] * 1000.0));
                }
                if (i == 19)
                    dxf->Draw_Text(D(E[0]), D(E[1]), D(E[2]), static_cast<float>(height), 0.0f,
                                   Format("%.1f", v[20] * 1000.0));
            }
        }
    }
    return 1;
}

// t goes in as a fraction of the member and comes out as a fraction of the element found. On a
// straight member of length 10, t = 0.45 is point 4.5; in an element from 4 to 6 it becomes 0.5 /
// 2 = 0.25. When nothing matches, 0 is returned and both arguments keep their values.
int CJsLineGouJian3D::GetFemElement(CFemElement*& element, double& t) {
    struct Point {
        double x, y, z;
    };
    Point P{};
    m_pJsLine->GetXYZ(t, &P.x, &P.y, &P.z);
    const double tol = m_pJsLine->m_fTol;
    const bool curved = m_pJsLine->m_nLineType != 0;
    for (CFemElement* e : m_cFemEle) {
        if (e->m_nType != kBeam || e->m_nodes.size() < 2) continue;
        const Point a{e->m_nodes[0]->m_x, e->m_nodes[0]->m_y, e->m_nodes[0]->m_z};
        const Point b{e->m_nodes[1]->m_x, e->m_nodes[1]->m_y, e->m_nodes[1]->m_z};
        const double d0 = std::hypot(P.x - a.x, P.y - a.y, P.z - a.z);
        const double d1 = std::hypot(P.x - b.x, P.y - b.y, P.z - b.z);
        double Le = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
        // On a curved member the nodes span a chord and the point may lie beside it, so it is
        // enough that neither end is farther away than the chord length plus tolerance. A straight
        // member asks for the point on the line itself.
        const bool holds = curved ? (Le + tol > d0 && Le + tol > d1) : JudgePointOnLine(a, b, P, tol, Le, d0) != 0;
        if (!holds) continue;
        // Raising a tiny length to the tolerance keeps the division below away from 0; the element
        // is still used, with a message.
        if (Le < tol) {
            Le = tol;
            tell_error1(7, "注意：有限单元[id=%d]的长度过小，可能有错", e->m_nNum);
        }
        // The first match wins, so a point on a shared node goes to the element listed earlier.
        element = e;
        t = d0 / Le;
        return 1;
    }
    return 0;
}
