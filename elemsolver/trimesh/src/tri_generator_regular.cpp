// CTriGeneratorRegular: the structured grid over a four-sided area and the
// oversized-mesh report.

#include <calcframe/geo_measure.h>

#include "elemsolver/fem_messages.h"
#include "elemsolver/tri_generator.h"

namespace elemsolver {

namespace {
constexpr int kMeshTooLarge = -4444;

// Points along a side of the given length.
int side_points(double length, double divLen, bool allowSingleCell) {
    // Rounds to the nearest number of cells: 10.01 over 3 gives 3 cells and 4 points. The count is
    // at least 2, which the divisions by nu - 1 and nv - 1 rely on.
    int count = length < divLen ? 2 : static_cast<int>(length / divLen + 0.5) + 1;
    // An even count is raised by one, here to 5, so that the cells split evenly about a middle
    // line. A side shorter than the division may stay a single cell if allowed.
    if (count % 2 == 0 && (!allowSingleCell || length >= divLen)) ++count;
    return count;
}
}  // namespace

CTriGeneratorRegular::~CTriGeneratorRegular() { m_cRegularTri.clear(); }

// m_nRegular records which kind of mesh was asked for last, and getpoint and gettriangle choose
// their source by it.
int CTriGeneratorRegular::GenerateMesh(int bRegular) {
    if (bRegular != 0) {
        m_nRegular = 1;
        return GenerateRegular();
    }
    m_nRegular = 0;
    const int result = Generator();
    if (result == 1 && m_nNumberOfPoints > m_nMaxPoints) {
        tell_js_msg(100, "%s", "剖分出现异常，重新剖分");
        return kMeshTooLarge;
    }
    return result;
}

int CTriGeneratorRegular::GenerateRegular() {
    // Without four corners or a division length there is no grid to lay.
    if (m_cRegion.empty() || m_cRegion[0].m_cPointIndex.size() < 4 || !(m_fDivLen > 0)) return 0;
    CTriPoint corners[4];
    for (std::size_t k = 0; k < 4; ++k) {
        const int index = m_cRegion[0].m_cPointIndex[k];
        if (index < 0 || static_cast<std::size_t>(index) >= m_cPoint.size()) return 0;
        // Copied out now because the grid is written into m_cPoint, which is cleared first.
        corners[k] = m_cPoint[static_cast<std::size_t>(index)];
    }
    const CTriPoint p0 = corners[0], p1 = corners[1], p2 = corners[2], p3 = corners[3];
    // Only these two sides set the counts; the opposite sides take the same ones. The extra 0.01
    // affects the counts alone, as the points are interpolated between the corners.
    const double d1 = get_dist(p0.x, p0.y, p1.x, p1.y) + 0.01;
    const double d2 = get_dist(p1.x, p1.y, p2.x, p2.y) + 0.01;
    const bool single = m_nAllowSingleCell != 0;
    const int nu = side_points(d1, m_fDivLen, single);
    const int nv = side_points(d2, m_fDivLen, single);

    m_cPoint.clear();
    // Row 0 runs from p0 to p1 and the last row from p3 to p2. Point c of row r gets index r * nu
    // + c, as the triangles below assume.
    for (int r = 0; r < nv; ++r) {
        const double s = static_cast<double>(r) / (nv - 1);
        const CTriPoint left{p0.x + (p3.x - p0.x) * s, p0.y + (p3.y - p0.y) * s, 0.0};
        const CTriPoint right{p1.x + (p2.x - p1.x) * s, p1.y + (p2.y - p1.y) * s, 0.0};
        for (int c = 0; c < nu; ++c) {
            const double t = static_cast<double>(c) / (nu - 1);
            m_cPoint.push_back({left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t, 0.0});
        }
    }
    m_cRegularTri.clear();
    for (int r = 0; r + 1 < nv; ++r) {
        for (int c = 0; c + 1 < nu; ++c) {
            const int a = r * nu + c;
            const int b = a + 1;
            const int d = (r + 1) * nu + c;
            const int cc = d + 1;
            // Each quarter's diagonals lean towards the grid's centre.
            const bool up = r + 1 > (nv - 1) / 2;
            // With 5 points each way, cell r = 0, c = 0 has up false and left true and is cut from
            // a to cc; cell r = 3, c = 0 has both true and is cut from b to d.
            const bool left = c < (nu - 1) / 2;
            if (up != left) {
                m_cRegularTri.push_back({a, b, cc});
                m_cRegularTri.push_back({a, cc, d});
            } else {
                m_cRegularTri.push_back({a, b, d});
                m_cRegularTri.push_back({b, cc, d});
            }
        }
    }
    m_nNumberOfPoints = nu * nv;
    m_nNumberOfTriangles = 2 * (nu - 1) * (nv - 1);
    return 1;
}

// The grid's points stay in m_cPoint, whereas a free run empties it and leaves its points in the
// core.
CTriPoint CTriGeneratorRegular::getpoint(int i) {
    if (m_nRegular != 1) return CTriGenerator::getpoint(i);
    if (i < 0 || static_cast<std::size_t>(i) >= m_cPoint.size()) return {};
    return m_cPoint[static_cast<std::size_t>(i)];
}

CTriTri CTriGeneratorRegular::gettriangle(int i) {
    if (m_nRegular != 1) return CTriGenerator::gettriangle(i);
    if (i < 0 || static_cast<std::size_t>(i) >= m_cRegularTri.size()) return {};
    return m_cRegularTri[static_cast<std::size_t>(i)];
}

}  // namespace elemsolver
