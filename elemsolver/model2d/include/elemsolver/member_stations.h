#pragma once
// A line member's elements by where they lie along its line, so that the
// element holding a point is found among a few neighbours instead of by a
// scan of the member's whole list.
//
// An element "holds" a point by a rule of its caller's; every rule in use
// asks at least that both of the element's end nodes lie within its length
// plus a tolerance of the point. The station of a point is its projection
// on the line's chord, which moves no more than the point does, so an
// element whose end stations lie further than its length (plus the
// tolerance) from the point's station cannot hold it. The result is that of
// the scan: the holding element of smallest list position.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "elemsolver_export.h"

class CFemElement;
class CJsLine;

namespace elemsolver {

class ELEMSOLVER_EXPORT MemberStations {
public:
    // The largest tolerance a rule may add to an element's length.
    static constexpr double kReach = 0.01;

    // Indexes the list's elements along the line; an element of other than
    // two nodes is tested for every point.
    void Build(const std::vector<CFemElement*>& list, const CJsLine& line);
    void Clear();
    // Whether the index was built for this list as it stands (the same
    // storage and length) and this line where it lies. A list emptied and
    // filled again to the same length must be Clear()ed by whoever refills it.
    bool BuiltFor(const std::vector<CFemElement*>& list, const CJsLine& line) const;

    // The element of smallest list position that holds (x, y) by the rule
    // holds(CFemElement&), or null.
    template <class Holds>
    CFemElement* First(const std::vector<CFemElement*>& list, double x, double y, Holds holds) const {
        std::size_t best = list.size();
        for (std::size_t k : m_always)
            if (k < best && holds(*list[k])) best = k;
        const double s = Station(x, y);
        // Only entries whose low lies in [s − widest, s] may cover s.
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), s - m_widest,
                                   [](const Entry& e, double value) { return e.low < value; });
        for (; it != m_entries.end() && it->low <= s; ++it)
            if (it->high >= s && it->position < best && holds(*list[it->position])) best = it->position;
        return best < list.size() ? list[best] : nullptr;
    }

private:
    struct Entry {
        double low, high;  // the stations of points the element may hold
        std::size_t position;
    };
    double Station(double x, double y) const { return (x - m_x0) * m_ux + (y - m_y0) * m_uy; }

    bool m_built = false;
    const void* m_listData = nullptr;
    std::size_t m_listSize = 0;
    const CJsLine* m_line = nullptr;
    double m_ends[4] = {};  // the line's end points when built
    double m_x0 = 0.0, m_y0 = 0.0, m_ux = 1.0, m_uy = 0.0;
    std::vector<Entry> m_entries;        // by low
    double m_widest = 0.0;               // largest high − low
    std::vector<std::size_t> m_always;   // positions tested for every point
};

}  // namespace elemsolver
