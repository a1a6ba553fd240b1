// Aids of the area meshing: the isoparametric mapping of three- and
// four-sided domains (quadratic sides, an arc side through its third
// point) and the disturbances that help a failing triangulation: one extra
// division point on a boundary line, one inner line across the domain.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "calcframe/random_order.h"
#include "elemsolver/js_objects3d.h"

namespace elemsolver::drive3d::aids {

// Corner k and the middle of side k (line k) in the member's plane.
void MappingNodes(const CJsDomain3D& domain, int n, double* x, double* y) {
    // Corners fill the first n places and side middles the next n, so both arrays need room for 2n
    // values. The shape functions below rely on this order.
    for (int k = 0; k < n; ++k) {
        x[k] = domain.m_cNode[static_cast<std::size_t>(k)]->m_fLocalPt[0];
        y[k] = domain.m_cNode[static_cast<std::size_t>(k)]->m_fLocalPt[1];
    }
    for (int k = 0; k < n; ++k) {
        // Line k is taken as the side from corner k to corner k + 1. A side without a line counts
        // as straight.
        const CJsLine3D* line = static_cast<std::size_t>(k) < domain.m_cLine.size() ? domain.m_cLine[static_cast<std::size_t>(k)] : nullptr;
        if (line && line->m_nLineType == 1) {
            x[n + k] = line->m_fLocalThirdPt[0];
            y[n + k] = line->m_fLocalThirdPt[1];
        } else {
            x[n + k] = (x[k] + x[(k + 1) % n]) / 2.0;
            y[n + k] = (y[k] + y[(k + 1) % n]) / 2.0;
        }
    }
}

// Coinciding points give a zero vector instead of a division by zero; its dot product with
// anything is then 0.
void Unit(const double* from, const double* to, double* out) {
    double len = 0.0;
    for (int k = 0; k < 3; ++k) {
        out[k] = to[k] - from[k];
        len += out[k] * out[k];
    }
    len = std::sqrt(len);
    for (int k = 0; k < 3; ++k) out[k] = len > 0.0 ? out[k] / len : 0.0;
}

double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace elemsolver::drive3d::aids
using namespace elemsolver::drive3d::aids;

// The first two arguments go in as parameters and come back as local coordinates; the third is
// left alone. Domains with other corner counts leave all three unchanged and also return 1.
int CJsDomain3D::IsoparametricTranform(double& a, double& b, double& c) {
    if (m_cNode.size() == 3) return TriangleIsoparametricTranform(a, b, c);
    if (m_cNode.size() == 4) return QuadrilateralIsoparametricTranform(a, b, c);
    return 1;
}

int CJsDomain3D::TriangleIsoparametricTranform(double& a, double& b, double&) {
    if (m_cNode.size() < 3) return 1;
    double x[6], y[6];
    MappingNodes(*this, 3, x, y);
    const double l1 = a, l2 = b, l3 = 1.0 - a - b;
    // Quadratic shape functions in area coordinates, corners first and then sides 0, 1 and 2. For
    // a = b = 0.5 only the fourth is 1, which gives the middle of side 0.
    const double n[6] = {l1 * (2 * l1 - 1), l2 * (2 * l2 - 1), l3 * (2 * l3 - 1), 4 * l1 * l2, 4 * l2 * l3, 4 * l3 * l1};
    double u = 0.0, v = 0.0;
    for (int k = 0; k < 6; ++k) {
        u += n[k] * x[k];
        v += n[k] * y[k];
    }
    a = u;
    b = v;
    return 1;
}

int CJsDomain3D::QuadrilateralIsoparametricTranform(double& a, double& b, double&) {
    if (m_cNode.size() < 4) return 1;
    double x[8], y[8];
    MappingNodes(*this, 4, x, y);
    const double s = a, t = b;
    // Eight-node shape functions for s and t from -1 to 1, with corner 0 at (-1, -1) and the
    // others following round. At (0, -1) only the fifth is 1, the middle of side 0.
    const double n[8] = {(1 - s) * (1 - t) * (-s - t - 1) / 4, (1 + s) * (1 - t) * (s - t - 1) / 4,
                         (1 + s) * (1 + t) * (s + t - 1) / 4,  (1 - s) * (1 + t) * (-s + t - 1) / 4,
                         (1 - s * s) * (1 - t) / 2,            (1 + s) * (1 - t * t) / 2,
                         (1 - s * s) * (1 + t) / 2,            (1 - s) * (1 - t * t) / 2};
    double u = 0.0, v = 0.0;
    for (int k = 0; k < 8; ++k) {
        u += n[k] * x[k];
        v += n[k] * y[k];
    }
    a = u;
    b = v;
    return 1;
}

int CJsMianGouJian3D::AddDisturbNode(int) {
    if (!m_pDomain || m_pDomain->m_cLine.empty()) return 1;
    auto& lines = m_pDomain->m_cLine;
    // Clearing all lines first leaves at most one extra point on the boundary, however often this
    // is called.
    for (CJsLine3D* line : lines) line->m_fExtraDivPoint = 0.0;
    const int n = static_cast<int>(lines.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    RandomArray(n, order.data());
    // Stands in when no line passes the length test below.
    CJsLine3D* chosen = lines[static_cast<std::size_t>(order.back())];
    for (const int k : order) {
        CJsLine3D* line = lines[static_cast<std::size_t>(k)];
        if (line->m_fDivLen / 2.0 <= line->m_fLength) {
            chosen = line;
            break;
        }
    }
    int digits[10];
    RandomArray(10, digits);
    for (int k = 0; k < 10; ++k)
        if (digits[k] > 2 && digits[k] < 8) {
            // Position 9 has no follower; its digit alone is the fraction.
            const int next = k + 1 < 10 ? digits[k + 1] : 0;
            // The first digit from 3 to 7 gives the tenths and its follower the hundredths: 9, 1,
            // 4, 6 gives 0.46. The point thus stays between 0.3 and 0.8, away from the ends.
            chosen->m_fExtraDivPoint = digits[k] / 10.0 + next / 100.0;
            break;
        }
    return 1;
}

int CJsMianGouJian3D::AddDisturbLine(int) {
    // A triangle has no two corners that are not neighbours, so there is no line to draw. An
    // earlier disturbing line is left in place on this return.
    if (!m_pDomain || m_pDomain->m_cNode.size() == 3 || m_pDomain->m_cNode.size() < 3) return 1;
    const auto& points = m_pDomain->m_cNode;
    const int n = static_cast<int>(points.size());
    m_pDisturbLine = std::make_unique<CJsLine3D>();
    const auto at = [&points, n](int k) {
        // The double remainder wraps both ways, so -1 reaches the last corner. The point is
        // returned by value, and the temporary lives until the Unit call that reads it has ended.
        const CJsNode3D* p = points[static_cast<std::size_t>((k % n + n) % n)];
        return std::array<double, 3>{p->m_fx, p->m_fy, p->m_fz};
    };
    std::vector<double> corner(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        double e1[3], e2[3];
        Unit(at(k).data(), at(k - 1).data(), e1);
        Unit(at(k).data(), at(k + 1).data(), e2);
        corner[static_cast<std::size_t>(k)] = std::acos(std::clamp(Dot(e1, e2), -1.0, 1.0));
    }
    std::vector<int> order(static_cast<std::size_t>(n));
    RandomArray(n, order.data());
    int start = order.back();
    // Prefers a corner between 1 radian and 120 degrees; without one, the last of the random order
    // stays.
    for (const int k : order)
        if (corner[static_cast<std::size_t>(k)] > 1.0 && corner[static_cast<std::size_t>(k)] < 2.0943951023931953) {
            start = k;
            break;
        }
    double e1[3], e2[3];
    Unit(at(start).data(), at(start - 1).data(), e1);
    Unit(at(start).data(), at(start + 1).data(), e2);
    // The cosine of 25 degrees. A direction closer than that to either side at the start corner is
    // refused, which also rules out the neighbouring corners. The diagonal of a square, at 45
    // degrees, passes with 0.707 against 0.906.
    const double limit = std::cos(0.4363323129985824);
    int end = -1;
    for (const int k : order) {
        if (k == start) continue;
        double d[3];
        Unit(at(start).data(), at(k).data(), d);
        if (std::fabs(Dot(e1, d)) < limit && std::fabs(Dot(e2, d)) < limit) {
            end = k;
            break;
        }
    }
    if (end < 0) {
        // No suitable corner leaves the pointer empty while the result is still 1, so callers have
        // to look at m_pDisturbLine itself.
        m_pDisturbLine.reset();
        return 1;
    }
    CJsNode3D* a = points[static_cast<std::size_t>(start)];
    CJsNode3D* b = points[static_cast<std::size_t>(end)];
    // The ends are the domain's own corner nodes, not copies.
    m_pDisturbLine->m_pNode[0] = a;
    m_pDisturbLine->m_pNode[1] = b;
    m_pDisturbLine->m_nNodeID[0] = a->m_nID;
    m_pDisturbLine->m_nNodeID[1] = b->m_nID;
    m_pDisturbLine->m_nLineType = 0;
    if (!m_pDomain->m_cLine.empty()) m_pDisturbLine->m_fDivLen = m_pDomain->m_cLine[0]->m_fDivLen;
    return 1;
}
