/*
 * Orders a member's two-node elements by the stretch of the line's chord that each can touch,
 * measured from the first end. Build sorts these stretches, sets aside the elements it cannot
 * order, and records which list and line it worked from. BuiltFor compares that record with the
 * current state, so it is asked before the result is reused. Entries are positions in the element
 * list and mean nothing for another list.
 */
#include "elemsolver/member_stations.h"

#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/js_objects.h"

namespace elemsolver {

namespace {

// A missing node counts as (0, 0), so an unlinked line can still be recorded and compared.
void LineEnds(const CJsLine& line, double ends[4]) {
    for (int k = 0; k < 2; ++k) {
        ends[2 * k] = line.m_pNode[k] ? line.m_pNode[k]->m_fx : 0.0;
        ends[2 * k + 1] = line.m_pNode[k] ? line.m_pNode[k]->m_fy : 0.0;
    }
}

}  // namespace

void MemberStations::Clear() {
    m_built = false;
    m_listData = nullptr;
    m_listSize = 0;
    m_line = nullptr;
    m_entries.clear();
    m_always.clear();
    m_widest = 0.0;
}

void MemberStations::Build(const std::vector<CFemElement*>& list, const CJsLine& line) {
    Clear();
    m_listData = list.data();
    m_listSize = list.size();
    m_line = &line;
    LineEnds(line, m_ends);
    m_built = true;
    // The chord's direction; a line of no length orders nothing, so every
    // element is tested.
    double dx = 1.0, dy = 0.0;
    bool ordered = false;
    if (line.m_pNode[0] && line.m_pNode[1]) {
        m_x0 = line.m_pNode[0]->m_fx;
        m_y0 = line.m_pNode[0]->m_fy;
        dx = line.m_pNode[1]->m_fx - m_x0;
        dy = line.m_pNode[1]->m_fy - m_y0;
        const double chord = std::hypot(dx, dy);
        ordered = chord > 1e-9;
        if (ordered) dx /= chord, dy /= chord;
    }
    m_ux = dx;
    m_uy = dy;
    m_entries.reserve(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        const CFemElement& e = *list[k];
        if (!ordered || e.m_nodes.size() != 2) {
            m_always.push_back(k);
            continue;
        }
        const CFemNode& a = *e.m_nodes[0];
        const CFemNode& b = *e.m_nodes[1];
        const double sa = Station(a.m_x, a.m_y), sb = Station(b.m_x, b.m_y);
        // The slack on the reach covers the rounding of the stations.
        const double reach = get_dist(a.m_x, a.m_y, b.m_x, b.m_y) + kReach * 1.5;
        // The stretch covers stations within reach of both nodes. Nodes at stations 2 and 3, one
        // apart, give 2 to 3 plus slack; an element square to the chord at station 2 with length 1
        // gives 1 to 3.
        const double low = std::max(sa, sb) - reach, high = std::min(sa, sb) + reach;
        m_entries.push_back({low, high, k});
        // No stretch is longer than this, so one that holds station s cannot start before s -
        // m_widest.
        m_widest = std::max(m_widest, high - low);
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& p, const Entry& q) { return p.low < q.low || (p.low == q.low && p.position < q.position); });
}


bool MemberStations::BuiltFor(const std::vector<CFemElement*>& list, const CJsLine& line) const {
    if (!m_built || m_listData != list.data() || m_listSize != list.size() || m_line != &line) return false;
    double ends[4];
    LineEnds(line, ends);
    // The comparison is exact: the slightest move of an end makes the stations stale.
    return std::equal(ends, ends + 4, m_ends);
}

}  // namespace elemsolver
