// Which element holds a point, and an index of cells over the element boxes
// so that a search among all elements of a model looks at a few of them.

#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>

#include "elemsolver/drive2d_common.h"

namespace elemsolver {

namespace {

// Each of these numbers is compared with m_nType, so it must equal the value that kind of element
// carries. An element of another type holds no point in ElementHoldsPoint and is passed over by
// the searches built on it.
constexpr int kBeam = 50;
constexpr int kFrameBeam = 40;
constexpr int kPlaneTriangle = 20;
constexpr int kPlaneTriangleRot = 24;
constexpr int kThinTriangle = 60;
constexpr int kThickTriangle = 64;
constexpr int kThickQuad = 134;
// Index boxes are widened by the largest search tolerance.
constexpr double kReach = 0.001;
// An element whose box covers more cells than this goes into m_large, which is looked through on
// each lookup. That bounds the entries one long element can add to the cell table.
constexpr std::size_t kMaxCellsPerElement = 4096;

bool IsPlate(int type) {
    return type == kThinTriangle || type == kThickTriangle || type == kThickQuad || type == kPlaneTriangle ||
           type == kPlaneTriangleRot;
}

struct Box {
    double x1, y1, x2, y2;
};

// The start values are inverted so that the first node replaces all four of them. The element
// needs at least one node.
Box ElementBox(const CFemElement& element) {
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const CFemNode* node : element.m_nodes) {
        box.x1 = std::min(box.x1, node->m_x), box.y1 = std::min(box.y1, node->m_y);
        box.x2 = std::max(box.x2, node->m_x), box.y2 = std::max(box.y2, node->m_y);
    }
    // A lookup reads only the cell of the point itself, so the widening also enters an element in
    // the neighbouring cell when its box ends close to a cell border.
    return {box.x1 - kReach, box.y1 - kReach, box.x2 + kReach, box.y2 + kReach};
}

}  // namespace

// A beam holds a point when the distances to its two ends add up to less than its length plus tol.
// For a beam from (0,0) to (4,0), the point (2,1) gives 2.236 + 2.236 = 4.472 and is rejected.
// With arc set, each distance is compared by itself, and 2.236 < 4 accepts it, which leaves room
// for points off the chord.
bool ElementHoldsPoint(CFemElement& element, double x, double y, double tol, int arc) {
    const std::size_t corners = element.m_nodes.size();
    if (IsPlate(element.m_nType)) {
        // The arrays below have room for four corners.
        if (corners < 3 || corners > 4) return false;
        float xs[4], ys[4];
        for (std::size_t k = 0; k < corners; ++k) {
            xs[k] = static_cast<float>(element.m_nodes[k]->m_x);
            ys[k] = static_cast<float>(element.m_nodes[k]->m_y);
        }
        return JH_TestPointIn_TuPolygon(static_cast<float>(x), static_cast<float>(y), static_cast<int>(corners), xs, ys,
                                        tol) != 0;
    }
    if ((element.m_nType != kBeam && element.m_nType != kFrameBeam) || corners != 2) return false;
    const CFemNode& a = *element.m_nodes[0];
    const CFemNode& b = *element.m_nodes[1];
    const double length = get_dist(a.m_x, a.m_y, b.m_x, b.m_y);
    const double d1 = get_dist(a.m_x, a.m_y, x, y), d2 = get_dist(b.m_x, b.m_y, x, y);
    if (arc) return d1 < length + tol && d2 < length + tol;
    return d1 + d2 < length + tol;
}

// A cell size of zero marks the index as unsized, so the next Update chooses a new one.
void FemElementIndex::Clear() {
    m_cell = 0.0;
    m_indexed = 0;
    m_cells.clear();
    m_large.clear();
}

// Elements are expected to be appended only: those below m_indexed are not read again, so a moved
// node or an element exchanged in place goes unnoticed until Clear.
void FemElementIndex::Update(const FemElementList& elements) {
    if (elements.size() < m_indexed) Clear();  // the model was emptied
    if (elements.size() == m_indexed) return;
    if (m_cell <= 0.0) {
        // Cells about twice the mean box of the first elements.
        double sum = 0.0;
        for (std::size_t i = m_indexed; i < elements.size(); ++i) {
            const Box b = ElementBox(*elements[i]);
            sum += std::max(b.x2 - b.x1, b.y2 - b.y1);
        }
        // Sides of 1, 2 and 3 give a cell of 2 * 6 / 3 = 4. The size then stays for elements added
        // later, because the keys already stored depend on it.
        m_cell = std::max(2.0 * sum / static_cast<double>(elements.size() - m_indexed), 1e-3);
    }
    for (std::size_t i = m_indexed; i < elements.size(); ++i) {
        const Box b = ElementBox(*elements[i]);
        const auto i1 = static_cast<std::int64_t>(std::floor(b.x1 / m_cell));
        const auto i2 = static_cast<std::int64_t>(std::floor(b.x2 / m_cell));
        const auto j1 = static_cast<std::int64_t>(std::floor(b.y1 / m_cell));
        const auto j2 = static_cast<std::int64_t>(std::floor(b.y2 / m_cell));
        // The product is formed in double so that huge spans cannot overflow an integer. A box
        // covering 100 by 100 cells gives 10000 and goes to m_large.
        if (static_cast<double>(i2 - i1 + 1) * static_cast<double>(j2 - j1 + 1) > kMaxCellsPerElement) {
            m_large.push_back(i);
            continue;
        }
        for (std::int64_t ci = i1; ci <= i2; ++ci)
            for (std::int64_t cj = j1; cj <= j2; ++cj) m_cells[Key(ci, cj)].push_back(i);
    }
    m_indexed = elements.size();
}

template <class Holds>
CFemElement* FemElementIndex::First(const FemElementList& elements, double x, double y, Holds holds) {
    Update(elements);
    // The cell size is still zero when no element has been indexed, and the divisions below need
    // it positive.
    if (m_cell <= 0.0) return nullptr;
    static const std::vector<std::size_t> none;
    const auto at = m_cells.find(
        Key(static_cast<std::int64_t>(std::floor(x / m_cell)), static_cast<std::int64_t>(std::floor(y / m_cell))));
    const std::vector<std::size_t>& cell = at == m_cells.end() ? none : at->second;
    // Both lists are ascending: take positions in array order.
    std::size_t a = 0, b = 0;
    // Merges the two lists by position, so the earliest candidate that passes wins. Cell positions
    // {2, 7} and large positions {5} are tried as 2, 5, 7.
    while (a < cell.size() || b < m_large.size()) {
        std::size_t position;
        if (b >= m_large.size() || (a < cell.size() && cell[a] < m_large[b])) {
            position = cell[a++];
        } else {
            position = m_large[b++];
        }
        if (holds(*elements[position])) return elements[position].get();
    }
    return nullptr;
}

CFemElement* FemElementIndex::FindByPoint(const FemElementList& elements, double x, double y, double tol, int arc) {
    // A beam along an arc holds points off its chord: those searches scan.
    if (arc) {
        for (const auto& element : elements)
            if (ElementHoldsPoint(*element, x, y, tol, arc)) return element.get();
        return nullptr;
    }
    return First(elements, x, y, [&](CFemElement& e) { return ElementHoldsPoint(e, x, y, tol, 0); });
}

CFemElement* FemElementIndex::FindByEdge(const FemElementList& elements, double x1, double y1, double x2, double y2,
                                         double tol) {
    // An element holding both ends must hold the first one, so the cell of (x1, y1) alone supplies
    // the candidates.
    return First(elements, x1, y1, [&](CFemElement& e) {
        return ElementHoldsPoint(e, x1, y1, tol, 0) && ElementHoldsPoint(e, x2, y2, tol, 0);
    });
}

}  // namespace elemsolver
