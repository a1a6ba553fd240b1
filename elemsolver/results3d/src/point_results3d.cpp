// Results of the 3D driver at a point: the shell that holds a point of an
// area member, the beam that holds a fraction of a line member, shell
// forces averaged at the nodes and interpolated inside the element, the
// reaction interpolated from the nodes' per-case values, and the
// displacements from the shell's own interpolation.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "calcframe/geo_crossing.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_qua4_rot_area.h"
#include "elemsolver/plan_tri3.h"
#include "elemsolver/space3d_helpers.h"
#include "results3d_geometry.h"
#include "shell_row_cache.h"

namespace elemsolver::results3d {

// Gives the number of corners written, or 0 with the arrays untouched for other element types. The
// arrays need room for four values. Callers use the 0 to pass over elements that are not shells.
int ShellCorners(CFemElement& element, double* x, double* y, double* z) {
    if (element.m_nType == kTriangle) {
        static_cast<CEleShellTri3Thick&>(element).GetNodeXYZ(x, y, z);
        return 3;
    }
    if (element.m_nType == kQuadrilateral) {
        static_cast<CEleShellQua4Thick&>(element).GetNodeXYZ(x, y, z);
        return 4;
    }
    return 0;
}

// The rows of lamda are the frame's axes, so out[0] and out[1] lie in the plane and out[2] is the
// height along its normal. No origin is subtracted: a height means something only as a difference
// from another height in the same frame.
void Project(const double* lamda, double x, double y, double z, double* out) {
    for (int i = 0; i < 3; ++i) out[i] = lamda[3 * i] * x + lamda[3 * i + 1] * y + lamda[3 * i + 2] * z;
}

}  // namespace elemsolver::results3d

using namespace elemsolver::results3d;

namespace {

// The shell holds the point: inside its outline (0.001) in the float frame
// of its first three corners and within 0.01 of its plane.
bool HoldsPoint(int n, const double* x, const double* y, const double* z, double px, double py, double pz) {
    double lamda[9];
    elemsolver::Get3pLamda(F(x[0]), F(y[0]), F(z[0]), F(x[1]), F(y[1]), F(z[1]), F(x[2]), F(y[2]), F(z[2]), lamda);
    float u[4], v[4], w0 = 0.0f;
    for (int k = 0; k < n; ++k) {
        double c[3];
        Project(lamda, F(x[k]), F(y[k]), F(z[k]), c);
        u[k] = F(c[0]), v[k] = F(c[1]);
        // The first corner sets the level of the plane; the fourth corner of a warped
        // quadrilateral has no say in it.
        if (k == 0) w0 = F(c[2]);
    }
    double p[3];
    Project(lamda, px, py, pz, p);
    return JH_TestPointIn_TuPolygon(F(p[0]), F(p[1]), n, u, v, 0.001) && std::fabs(F(p[2]) - w0) < 0.01;
}

}  // namespace

// Searches in two passes: first for a shell that really holds the point, then for the nearest
// centroid. A given element list replaces the member's own, and member may then be null. Returns 0
// with found null when both passes fail.
int CFemEasy3D::GetFemElement(std::vector<CFemElement*>* elements, CJsMianGouJian3D* member, CFemElement*& found,
                              double x, double y, double z) {
    found = nullptr;
    const std::vector<CFemElement*>& list = elements ? *elements : member->m_cFemEle;
    double cx[4], cy[4], cz[4];
    for (CFemElement* element : list) {
        const int n = ShellCorners(*element, cx, cy, cz);
        if (n == 0) continue;
        const auto [xl, xh] = std::minmax_element(cx, cx + n);
        const auto [yl, yh] = std::minmax_element(cy, cy + n);
        const auto [zl, zh] = std::minmax_element(cz, cz + n);
        // A cheap rejection by the box, widened by 0.01, before the frame is built. A shell
        // parallel to an axis plane has no depth of its own, so without the margin rounding would
        // lose it.
        if (x < *xl - 0.01 || x > *xh + 0.01 || y < *yl - 0.01 || y > *yh + 0.01 || z < *zl - 0.01 || z > *zh + 0.01)
            continue;
        // The first match wins, so on an edge shared by two shells the order of the list decides.
        // Filtered lists must keep that order to give the same answer.
        if (HoldsPoint(n, cx, cy, cz, x, y, z)) {
            found = element;
            return 1;
        }
    }
    // Off the mesh by a little (a curved member's chords): the nearest centroid.
    double best = 0.1;
    for (CFemElement* element : list) {
        const int n = ShellCorners(*element, cx, cy, cz);
        if (n == 0) continue;
        float mx = 0.0f, my = 0.0f, mz = 0.0f;
        for (int k = 0; k < n; ++k) mx += F(cx[k]), my += F(cy[k]), mz += F(cz[k]);
        mx /= F(n), my /= F(n), mz /= F(n);
        const double d = std::sqrt((mx - x) * (mx - x) + (my - y) * (my - y) + (mz - z) * (mz - z));
        // Starting from 0.1, centroids at 0.08 and then 0.05 leave the second one found. An equal
        // distance does not replace an earlier shell.
        if (d < best) best = d, found = element;
    }
    return found ? 1 : 0;
}

// Finds the beam at fraction t of the line and the fraction local within that beam. Straight lines
// are matched by distances and arcs by angles about the centre. Returns 0 with local unset when no
// beam fits.
int CFemEasy3D::GetFemElement(CJsLineGouJian3D* member, CFemElement*& found, double t, double& local) {
    found = nullptr;
    const CJsLine3D* line = member->m_pJsLine;
    const double tol = m_pFemData ? m_pFemData->m_fTol : 0.01;
    const CJsNode3D* s = line->m_pNode[0];
    const CJsNode3D* e = line->m_pNode[1];
    const bool straight = line->m_nLineType == 0 || !line->m_bArc;
    double a = 0.0, a1 = 0.0;
    if (!straight) {
        a1 = get_line_angle(line->m_fCenter[0], line->m_fCenter[1], s->m_fx, s->m_fy);
        double a2 = get_line_angle(line->m_fCenter[0], line->m_fCenter[1], e->m_fx, e->m_fy);
        // The end angle must lie above the start: 5.5 and 0.7 become 5.5 and about 6.98, so t =
        // 0.5 gives about 6.24. Ends that coincide count as a full turn.
        if (a2 < a1 + 0.001) a2 += 2.0 * std::numbers::pi;
        a = a1 + t * (a2 - a1);
    }
    const double P[3] = {s->m_fx + t * (e->m_fx - s->m_fx), s->m_fy + t * (e->m_fy - s->m_fy),
                         s->m_fz + t * (e->m_fz - s->m_fz)};
    for (CFemElement* element : member->m_cFemEle) {
        if (element->m_nType != kBeam || element->m_nodes.size() < 2) continue;
        const CFemNode* n1 = element->m_nodes[0];
        const CFemNode* n2 = element->m_nodes[1];
        if (straight) {
            const double d1 = std::hypot(P[0] - n1->m_x, P[1] - n1->m_y, P[2] - n1->m_z);
            const double d2 = std::hypot(P[0] - n2->m_x, P[1] - n2->m_y, P[2] - n2->m_z);
            const double d12 = std::hypot(n1->m_x - n2->m_x, n1->m_y - n2->m_y, n1->m_z - n2->m_z);
            // The two distances add up to the beam's length just when the point lies on it. For a
            // beam of length 2 and a point 0.5 from the first node, 0.5 + 1.5 - 2 = 0 and local is
            // 0.25.
            if (std::fabs(d1 + d2 - d12) < tol) {
                local = d1 / d12;
                found = element;
                return 1;
            }
            continue;
        }
        double e1 = get_line_angle(line->m_fCenter[0], line->m_fCenter[1], n1->m_x, n1->m_y);
        double e2 = get_line_angle(line->m_fCenter[0], line->m_fCenter[1], n2->m_x, n2->m_y);
        // Brings the beam's ends into the same turn as a, which is counted upwards from a1.
        if (e1 < a1 - tol) e1 += 2.0 * std::numbers::pi;
        if (e2 < a1 - tol) e2 += 2.0 * std::numbers::pi;
        // A beam may run with or against the arc. Either way local counts from the end with the
        // lower angle, and tol lets it fall slightly outside 0 to 1.
        if (e1 - tol < a && a < e2 + tol) {
            local = (a - e1) / (e2 - e1);
        } else if (e2 - tol < a && a < e1 + tol) {
            local = (a - e2) / (e1 - e2);
        } else {
            continue;
        }
        found = element;
        return 1;
    }
    return 0;
}

int elemsolver::results3d::NodeAveragedForces(CFemEasy3D& driver, CFemElement* element, CJsMianGouJian3D* member,
                                              double* out, double x, double y, double z, ShellRowCache& shellRows) {
    const int n = element->m_nType == kQuadrilateral ? 4 : 3;
    double ref[3];
    // The normal of the shell that holds the point is the reference for the signs below.
    driver.GetElementVn(element, ref);
    double rows[4][8] = {};
    for (int i = 0; i < n; ++i) {
        const CFemNode* node = element->m_nodes[static_cast<std::size_t>(i)];
        int count = 0;
        for (CFemElement* other : node->m_elements) {
            if (other->m_nType != kTriangle && other->m_nType != kQuadrilateral) continue;
            ++count;
            const double* neighbour = shellRows.Rows(*other);
            // Another member's shell enters by how far its normal agrees
            // with this one's: reversed counts negative, square counts 0.
            double sign = 1.0;
            if (other->m_nOwnerID != member->m_nID) {
                double vn[3];
                driver.GetElementVn(other, vn);
                sign = Get_vector_dot_vector(ref, vn);
            }
            // Finds which corner of the neighbour this node is, by node number. Its rows hold
            // eight values per corner, so corner 2 and component 3 are entry 19.
            std::size_t at = 0;
            for (std::size_t k = 0; k < other->m_nodes.size(); ++k)
                if (other->m_nodes[k]->m_nNum == node->m_nNum) {
                    at = k;
                    break;
                }
            for (int c = 0; c < 8; ++c) rows[i][c] += sign * neighbour[8 * at + static_cast<std::size_t>(c)];
        }
        // Divides by the number of shells and not by the sum of the signs: a value of 10 averaged
        // with a square shell of another member gives (10 + 0) / 2 = 5.
        if (count > 0)
            for (double& v : rows[i]) v /= count;
    }
    double lamda[9];
    const CFemNode* const* nodes = element->m_nodes.data();
    Get3pLamda(nodes[0]->m_x, nodes[0]->m_y, nodes[0]->m_z, nodes[1]->m_x, nodes[1]->m_y, nodes[1]->m_z,
               nodes[2]->m_x, nodes[2]->m_y, nodes[2]->m_z, lamda);
    double u[4], v[4], p[3];
    for (int i = 0; i < n; ++i) {
        Project(lamda, nodes[i]->m_x, nodes[i]->m_y, nodes[i]->m_z, p);
        u[i] = p[0], v[i] = p[1];
    }
    Project(lamda, x, y, z, p);
    double N[4];
    if (n == 3) {
        CPlanTri3().cal_N(N, u, v, p[0], p[1]);
    } else {
        double rowsN[2][12];
        CPlanQua4RotArea().cal_N(rowsN, u, v, p[0], p[1]);
        // The quadrilateral's row has three entries per corner; the first of each three is used as
        // that corner's weight.
        for (int i = 0; i < 4; ++i) N[i] = rowsN[0][3 * i];
    }
    for (int c = 0; c < 8; ++c) out[c] = 0.0;
    for (int i = 0; i < n; ++i) {
        // A point slightly off the shell gives weights outside 0 to 1, which are cut and not
        // rescaled: -0.02, 0.5 and 0.52 become 0, 0.5 and 0.52, with a sum of 1.02.
        const double w = std::clamp(N[i], 0.0, 1.0);
        for (int c = 0; c < 8; ++c) out[c] += w * rows[i][c];
    }
    return 1;
}

// For a single point, with a cache that lives for this call; sampling along a line goes through
// MidForces with one shared cache.
int CFemEasy3D::GetNodeNeiLiEven(CFemElement* element, CJsMianGouJian3D* member, double* out, double x, double y,
                                 double z) {
    ShellRowCache shellRows(0);
    return NodeAveragedForces(*this, element, member, out, x, y, z, shellRows);
}

// Interpolates the nodes' values of one load case, the first among the first 100 whose factor is
// above 0.01: factors 0, 0, 1.2 select index 2. When none qualifies, index 0 is used. The result
// is not multiplied by the factor.
double CFemEasy3D::GetZhiFanLi(CFemElement* element, double x, double y, double z) {
    const std::span<double> factors = LoadCaseFactors();
    std::size_t used = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(factors.size(), 100); ++i)
        if (factors[i] > 0.01) {
            used = i;
            break;
        }
    const CFemNode* const* nodes = element->m_nodes.data();
    double lamda[9];
    Get3pLamda(nodes[0]->m_x, nodes[0]->m_y, nodes[0]->m_z, nodes[1]->m_x, nodes[1]->m_y, nodes[1]->m_z,
               nodes[2]->m_x, nodes[2]->m_y, nodes[2]->m_z, lamda);
    double u[3], v[3], r[3], p[3];
    // Works on the first three nodes, also for a quadrilateral.
    for (int i = 0; i < 3; ++i) {
        Project(lamda, nodes[i]->m_x, nodes[i]->m_y, nodes[i]->m_z, p);
        u[i] = p[0], v[i] = p[1];
        // A node that has no value for this case counts as 0.
        r[i] = used < nodes[i]->m_caseValues.size() ? nodes[i]->m_caseValues[used] : 0.0;
    }
    Project(lamda, x, y, z, p);
    // Signed sub-areas: their sum is the whole triangle's, inside or out.
    const double a1 = area_tri(u[1], v[1], u[2], v[2], p[0], p[1]);
    const double a2 = area_tri(u[2], v[2], u[0], v[0], p[0], p[1]);
    const double a3 = area_tri(u[0], v[0], u[1], v[1], p[0], p[1]);
    const double whole = a1 + a2 + a3;
    // Corners on one line give no area to divide by.
    if (whole == 0.0) return 0.0;
    // Each node is weighted by the area opposite to it: areas 1, 1, 2 with values 4, 8, 6 give (4
    // + 8 + 12) / 4 = 6.
    return (a1 * r[0] + a2 * r[1] + a3 * r[2]) / whole;
}

// Joins the search, the averaged forces and the reaction for one point. The return value is 1 even
// when no shell is found, so a miss looks the same as zero forces.
int elemsolver::results3d::MidForces(CFemEasy3D& driver, std::vector<CFemElement*>* elements,
                                     CJsMianGouJian3D* member, double* out, double x, double y, double z,
                                     double* reaction, ShellRowCache& shellRows) {
    CFemElement* found = nullptr;
    driver.GetFemElement(elements, member, found, x, y, z);
    if (!found) {
        for (int c = 0; c < 8; ++c) out[c] = 0.0;
        *reaction = 0.0;
        return 1;
    }
    NodeAveragedForces(driver, found, member, out, x, y, z, shellRows);
    *reaction = driver.GetZhiFanLi(found, x, y, z);
    return 1;
}

// The single-point form of MidForces, with its own cache. With elements null the member's own
// shells are searched, so one of the two has to be given.
int CFemEasy3D::GetMidNeiLi(std::vector<CFemElement*>* elements, CJsMianGouJian3D* member, double* out, double x,
                            double y, double z, double* reaction) {
    ShellRowCache shellRows(0);
    return MidForces(*this, elements, member, out, x, y, z, reaction, shellRows);
}

// Finds the shell as the forces do, but leaves the interpolation to the shell itself and returns
// its status. The unnamed argument has no effect.
int CFemEasy3D::GetMidWeiYi(CJsMianGouJian3D* member, double* out, double x, double y, double z, int,
                            std::vector<CFemElement*>* elements) {
    CFemElement* found = nullptr;
    GetFemElement(elements, member, found, x, y, z);
    if (found && found->m_nType == kTriangle) return static_cast<CEleShellTri3Thick*>(found)->GetMidWeiYi(out, x, y, z);
    if (found && found->m_nType == kQuadrilateral)
        return static_cast<CEleShellQua4Thick*>(found)->GetMidWeiYi(out, x, y, z);
    // No shell found: all six values are set to zero so that the caller does not read an unset
    // array.
    for (int c = 0; c < 6; ++c) out[c] = 0.0;
    return 1;
}
