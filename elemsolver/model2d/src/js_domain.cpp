// Geometry of the 2D model's domains: closure, boundary order, the
// rectangle test and the measures over the framework's edge records.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

#include "calcframe/geo_measure.h"
#include "calcframe/geo_region.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_sorts.h"
#include "elemsolver/js_objects.h"

namespace {

// Returns 1 when a belongs after b, the order test handed to MergeSortInts.
int Greater(int a, int b) { return a > b ? 1 : 0; }

// How near the outline a point counts as inside.
constexpr double kPointTolerance = 1e-5;

}  // namespace

int CJsDomain::_isClosed(const std::vector<CJsLine*>& lines) {
    std::vector<int> ends;
    for (const CJsLine* line : lines) {
        // Such a line would pair with itself in the sorted list and pass unnoticed.
        if (line->m_nNodeID[0] == line->m_nNodeID[1]) return 0;
        ends.push_back(line->m_nNodeID[0]);
        ends.push_back(line->m_nNodeID[1]);
    }
    MergeSortInts(ends.data(), static_cast<int>(ends.size()), Greater);
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2)
        if (ends[k] != ends[k + 1]) return 0;
    return 1;
}

int CJsDomain::isClosed() { return _isClosed(m_cLine); }

// Chains the lines end to end from the first one and appends one node per line to out. Both
// outputs are written only after the whole walk succeeds, so a failure leaves them alone. Note
// that out is extended while loop is replaced.
int CJsDomain::LineArrayToNodeArray(const std::vector<CJsLine*>& lines, std::vector<int>& out,
                                    std::vector<CJsLine*>* loop) {
    if (!_isClosed(lines)) {
        tell_error(7, "出错：设置域上线排序时，区域未封闭");
        return 0;
    }
    using Pair = std::pair<int, int>;
    const auto ends = [&lines](std::size_t k) { return Pair(lines[k]->m_nNodeID[0], lines[k]->m_nNodeID[1]); };
    const auto holds = [](const Pair& p, int id) { return p.first == id || p.second == id; };
    if (lines.empty()) return 1;
    // The chain holds positions in `lines`, in the walk's order.
    std::vector<std::size_t> left(lines.size());
    std::iota(left.begin(), left.end(), std::size_t{0});
    std::vector<std::size_t> chain{left.front()};
    left.erase(left.begin());
    const Pair first = ends(chain.front());
    int freeEnd = lines.size() > 1 && holds(ends(1), first.second) ? first.second : first.first;
    while (!left.empty()) {
        const auto next =
            std::find_if(left.begin(), left.end(), [&](std::size_t k) { return holds(ends(k), freeEnd); });
        // Reached when the ends pair up but the lines form separate loops, such as triangles 1-2-3
        // and 4-5-6.
        if (next == left.end()) {
            tell_error(4, "出错：区域内的线构不成封闭区域");
            return 0;
        }
        const Pair p = ends(*next);
        freeEnd = p.first == freeEnd ? p.second : p.first;
        chain.push_back(*next);
        left.erase(next);
    }
    std::vector<int> points;
    // The first line is listed backwards when the walk left it by its first end. For 1-2, 2-3, 3-1
    // it is not reversed: the points start as 1, 2, the loop adds 3, and the closing line is left
    // out.
    const bool reversed = chain.size() > 1 && holds(ends(chain[1]), first.first);
    points.push_back(reversed ? first.second : first.first);
    points.push_back(reversed ? first.first : first.second);
    for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
        const Pair p = ends(chain[k]);
        points.push_back(p.first == points.back() ? p.second : p.first);
    }
    // One point per line: the closing line adds none.
    points.resize(std::min(points.size(), chain.size()));
    out.insert(out.end(), points.begin(), points.end());
    if (loop) {
        loop->clear();
        for (const std::size_t k : chain) loop->push_back(lines[k]);
    }
    return 1;
}

// Compares each line with the next, wrapping at the end, so m_cLine must be in boundary order.
// Sides may consist of several lines in a row. The corners can be partly filled even when the
// result is 0.
int CJsDomain::isRect(CFPoint* corners) {
    if (std::any_of(m_cLine.begin(), m_cLine.end(), [](const CJsLine* l) { return l->m_bArc != 0; })) return 0;
    const std::size_t n = m_cLine.size();
    int count = 0;
    constexpr double pi = std::numbers::pi;
    for (std::size_t k = 0; k < n; ++k) {
        const CJsLine& a = *m_cLine[k];
        const CJsLine& b = *m_cLine[(k + 1) % n];
        auto direction = [](const CJsLine& l) {
            return get_line_angle(l.m_pNode[0]->m_fx, l.m_pNode[0]->m_fy, l.m_pNode[1]->m_fx, l.m_pNode[1]->m_fy);
        };
        // Directions follow the stored node order, not the walk, so a right angle may appear as a
        // quarter or three quarters of a turn.
        const double h = JH_Set2PI(static_cast<float>(direction(b) - direction(a)));
        if (std::fabs(h - pi / 2) < 0.001 || std::fabs(h - 3 * pi / 2) < 0.001) {
            const bool atFirst = a.m_nNodeID[0] == b.m_nNodeID[0] || a.m_nNodeID[0] == b.m_nNodeID[1];
            const CJsNode& corner = *a.m_pNode[atFirst ? 0 : 1];
            // Counting goes on past four without storing, so a shape with six corners fails the
            // final test and never writes beyond the array.
            if (corners && count < 4)
                corners[count] = CFPoint(static_cast<float>(corner.m_fx), static_cast<float>(corner.m_fy), 0.0f);
            ++count;
            continue;
        }
        // Accepts 0, a half turn and a full turn within 0.001. The half turn arises when two lines
        // of one side are stored in opposite directions.
        const bool straight = h <= 0.001 || (h >= 3.1405926535897932 && h <= 3.142592653589793) || h >= 6.282185307179586;
        if (!straight) return 0;
    }
    return count == 4 ? 1 : 0;
}

// Relies on m_cNode[i] being the node where the walk enters m_cLine[i]. If the lists differ in
// length, the shorter one decides.
std::vector<CDomainEdge> CJsDomain::Edges() const {
    std::vector<CDomainEdge> edges;
    for (std::size_t i = 0; i < m_cNode.size() && i < m_cLine.size(); ++i) {
        const CJsLine& line = *m_cLine[i];
        CDomainEdge edge;
        edge.kind = 1;
        edge.arc = line.m_bArc;
        edge.cx = static_cast<float>(line.m_fxc);
        edge.cy = static_cast<float>(line.m_fyc);
        edge.x = static_cast<float>(m_cNode[i]->m_fx);
        edge.y = static_cast<float>(m_cNode[i]->m_fy);
        // 1 when the line is walked from its first node to its second, 0 when it is walked
        // backwards.
        edge.dir = m_cNode[i] == line.m_pNode[0] ? 1 : 0;
        edges.push_back(edge);
    }
    return edges;
}

// Only the measures whose pointers are given are computed, and the centroid needs both of its
// pointers. px and py are inputs: with both given, the result is the point test, otherwise it is
// 1.
int CJsDomain::GetInfo(double* area, double* perimeter, double* cx, double* cy, double* px, double* py) {
    const std::vector<CDomainEdge> edges = Edges();
    const int n = static_cast<int>(edges.size());
    if (area) *area = CPointInDomain::Get_Area(n, edges.data());
    if (perimeter) {
        *perimeter = CPointInDomain::Get_ZhouChang(n, edges.data());
        tell_error1(9, "domain[%d] zhouchang = %f", m_nID, *perimeter);
    }
    if (cx && cy) CPointInDomain::Get_Centroid(n, edges.data(), *cx, *cy);
    if (px && py) return CPointInDomain::Point_In_Domain(n, edges.data(), *px, *py, kPointTolerance);
    return 1;
}

// Tests against an outline supplied by the caller instead of building the edges again. It uses the
// same tolerance as GetInfo.
int CJsDomain::PointInEdges(const CDomainProbe& outline, double x, double y) {
    return outline.Contains(x, y, kPointTolerance);
}

double CJsDomain::GetArea() {
    double area = 0.0;
    GetInfo(&area, nullptr, nullptr, nullptr, nullptr, nullptr);
    return area;
}

double CJsDomain::GetPerimeter() {
    double perimeter = 0.0;
    GetInfo(nullptr, &perimeter, nullptr, nullptr, nullptr, nullptr);
    return perimeter;
}

int CJsDomain::GetCentroid(double* x, double* y) {
    GetInfo(nullptr, nullptr, x, y, nullptr, nullptr);
    return 1;
}

// The addresses of the parameters only carry the point in; the answer is GetInfo's return value.
int CJsDomain::PointInDomain(double x, double y) { return GetInfo(nullptr, nullptr, nullptr, nullptr, &x, &y); }

// Half the square of the largest division length, the area of a right triangle with two such legs:
// 0.5 gives 0.125. With no lines, or no positive length, the result is 0.
double CJsDomain::GetAreaConstraint() {
    double largest = 0.0;
    for (const CJsLine* line : m_cLine) largest = std::max(largest, line->m_fDivLen);
    return largest * largest / 2.0;
}
