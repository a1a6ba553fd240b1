// Boundary geometry of a 3D domain: points on the edges, the rectangle
// test, the mesh size, closure and the boundary loop order.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

#include "calcframe/geo_crossing.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_sorts.h"
#include "elemsolver/js_objects3d.h"
#include "space_math3d.h"

using elemsolver::model3d::At;
using elemsolver::model3d::kPi;
using elemsolver::model3d::V3;
namespace m3 = elemsolver::model3d;

namespace {

constexpr double kRightAngle = std::numbers::pi / 2.0;

// A line of type 0 with m_bArc set still counts as curved here, although PointInLine branches on
// the type alone.
bool IsCurved(const CJsLine3D& line) { return line.m_bArc != 0 || line.m_nLineType != 0; }

// Gives 0 for equal ids; _isClosed needs equal ids to end up side by side, not a particular
// direction of sorting.
int GreaterId(int a, int b) { return a > b ? 1 : 0; }

using EndPair = std::pair<int, int>;

bool Holds(const EndPair& p, int id) { return p.first == id || p.second == id; }

}  // namespace

int CJsDomain3D::PointOnEdge(double x, double y, double z) {
    const V3 q{x, y, z};
    for (CJsLine3D* line : m_cLine) {
        const V3 p1 = At(line->m_pNode[0]), p2 = At(line->m_pNode[1]);
        if (!IsCurved(*line)) {
            if (JudgePointOnLine(p1, p2, q, 0.05, line->GetLength(), m3::Dist(q, p1))) return 1;
            continue;
        }
        // Curved edges: on the circle within 0.01, and for arcs within the
        // arc's angular range.
        if (line->m_nLineType == 2) {
            // The radius is measured from the centre to the start node, so m_fR need not be set
            // for this test.
            const V3 c = m3::FromArray(line->m_fCenter);
            if (std::fabs(m3::Dist(c, q) - m3::Dist(c, p1)) <= static_cast<double>(0.01f)) return 1;
            continue;
        }
        if (line->PointInLine(x, y, z)) return 1;
    }
    return 0;
}

// Needs four lines in ring order, equal division counts on opposite sides and four right angles.
// When corners is given it needs room for four points, and it may be partly filled even if the
// result is 0.
int CJsDomain3D::isRect(CFPoint* corners) {
    for (const CJsLine3D* line : m_cLine)
        if (IsCurved(*line) && m_nDomainType != 1) return 0;
    if (m_cLine.size() != 4) return 0;
    if (m_cLine[0]->m_nMeshNum != m_cLine[2]->m_nMeshNum || m_cLine[1]->m_nMeshNum != m_cLine[3]->m_nMeshNum) return 0;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const CJsLine3D& a = *m_cLine[i];
        const CJsLine3D& b = *m_cLine[(i + 1) % 4];
        const V3 da = m3::Unit(At(a.m_pNode[1]) - At(a.m_pNode[0]));
        const V3 db = m3::Unit(At(b.m_pNode[1]) - At(b.m_pNode[0]));
        // Reversing one line turns the angle into its supplement, and 90 degrees stays 90, so the
        // sense in which the sides were drawn does not matter. m_fTol is used in radians here.
        const double angle = m3::ClampedAcos(m3::Dot(da, db));
        if (std::fabs(angle - kRightAngle) <= m_fTol) {
            if (corners) {
                // If the start of a is not a node of b, its end is taken as the shared corner
                // without a further check.
                const bool startShared = a.m_nNodeID[0] == b.m_nNodeID[0] || a.m_nNodeID[0] == b.m_nNodeID[1];
                const CJsNode3D* corner = startShared ? a.m_pNode[0] : a.m_pNode[1];
                corners[count] = CFPoint(static_cast<float>(corner->m_fx), static_cast<float>(corner->m_fy),
                                         static_cast<float>(corner->m_fz));
            }
            // Nearly parallel neighbours are not rejected at once, but they leave the count below
            // four, so the final result is still 0.
            ++count;
        } else if (angle > m_fTol && angle < std::numbers::pi - m_fTol) {
            return 0;
        }
    }
    return count == 4 ? 1 : 0;
}

// Half the square of the largest division length: lengths 0.5 and 2.0 give 2.0 * 2.0 / 2 = 2.0.
// Without lines the result is 0.
double CJsDomain3D::GetAreaConstraint() {
    double largest = 0.0;
    for (const CJsLine3D* line : m_cLine) largest = std::max(largest, line->m_fDivLen);
    return largest * largest / 2.0;
}

int CJsDomain3D::isClosed() { return _isClosed(m_cLine); }

int CJsDomain3D::_isClosed(const std::vector<CJsLine3D*>& lines) {
    // No lines close no loop.
    if (lines.empty()) return 0;
    // This runs before the type 5 shortcut, so an edge with the same node at both ends fails for
    // that type too.
    for (const CJsLine3D* line : lines)
        if (line->m_nNodeID[0] == line->m_nNodeID[1]) return 0;
    if (m_nDomainType == 5) return 1;
    std::vector<int> ends;
    for (const CJsLine3D* line : lines) ends.insert(ends.end(), {line->m_nNodeID[0], line->m_nNodeID[1]});
    // Sorting brings equal ids together, so each must occur an even number of times: edges 1-2,
    // 2-3, 3-1 give 1,1,2,2,3,3. Two separate triangles also pass; LineArrayToNodeArray finds
    // those while walking.
    MergeSortInts(ends.data(), static_cast<int>(ends.size()), GreaterId);
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2)
        if (ends[k] != ends[k + 1]) return 0;
    return 1;
}

// Ids are appended to out, while loop is replaced. On failure both stay untouched, and type 5
// leaves loop as it was.
int CJsDomain3D::LineArrayToNodeArray(const std::vector<CJsLine3D*>& lines, std::vector<int>& out,
                                      std::vector<CJsLine3D*>* loop) {
    if (!_isClosed(lines)) {
        tell_error1(7, "%s", "出错：设置域上线排序时，区域未封闭");
        return 0;
    }
    const auto ends = [&lines](std::size_t k) { return EndPair(lines[k]->m_nNodeID[0], lines[k]->m_nNodeID[1]); };
    if (m_nDomainType == 5) {
        out.insert(out.end(), {ends(0).first, ends(0).second});
        return 1;
    }
    // The chain holds positions in `lines`, in the walk's order.
    std::vector<std::size_t> rest(lines.size());
    std::iota(rest.begin(), rest.end(), std::size_t{0});
    std::vector<std::size_t> chain{rest[0]};
    rest.erase(rest.begin());
    const EndPair first = ends(chain[0]);
    // The walk leaves the first line towards the second line in the list where they touch, which
    // keeps the caller's order where possible; otherwise it goes the other way round.
    int open = !rest.empty() && Holds(ends(rest[0]), first.second) ? first.second : first.first;
    while (!rest.empty()) {
        const auto next =
            std::find_if(rest.begin(), rest.end(), [&](std::size_t k) { return Holds(ends(k), open); });
        // Reached when the ids pair up but the lines form several loops: the first loop is back at
        // its start and no remaining line touches it.
        if (next == rest.end()) {
            tell_error1(4, "%s", "出错：区域内的线构不成封闭区域");
            return 0;
        }
        const EndPair p = ends(*next);
        open = p.first == open ? p.second : p.first;
        chain.push_back(*next);
        rest.erase(next);
    }
    std::vector<int> ids;
    if (chain.size() > 1 && Holds(ends(chain[1]), first.first))
        ids = {first.second, first.first};
    else
        ids = {first.first, first.second};
    // The last line is left out because it leads back to the first id, so there are as many ids as
    // lines.
    for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
        const EndPair p = ends(chain[k]);
        ids.push_back(p.first == ids.back() ? p.second : p.first);
    }
    out.insert(out.end(), ids.begin(), ids.end());
    if (loop) {
        // lines is read again after this clear, so loop must not be the same vector. It receives
        // the caller's pointers, not copies.
        loop->clear();
        for (const std::size_t k : chain) loop->push_back(lines[k]);
    }
    return 1;
}
