// GenData: the checked description turned into what the core reads: the
// outline divided when asked, every polygon edge and free segment as a
// segment (an inner edge that the outline already holds only once), and
// the seed edge of every hole and area region.

#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include <calcframe/numerics/clamp_to_int.h>
#include "spacekernel/tri_generator.h"

namespace SpaceCore {

namespace {
std::uint64_t edge_key(int from, int to) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
}
}  // namespace

int CTriGenerator::GenData() {
    if (!m_aRegions[0].m_aPointIndex.empty() && !IsValidEdge()) return 0;
    if (m_nRegions > 1 && !IsValidRegion()) return 0;

    const std::vector<int>& outline = m_aRegions[0].m_aPointIndex;
    const std::size_t n = outline.size();
    // The outline as a chain of points: with division, each edge's new
    // points between its two ends.
    std::vector<int> chain;
    if (m_nDiv == 1) {
        int added = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const int from = outline[k];
            const CTriPoint a = m_aPoints[static_cast<std::size_t>(from)];
            const CTriPoint b = m_aPoints[static_cast<std::size_t>(outline[(k + 1) % n])];
            chain.push_back(from);
            const double length = get_dist(a.x, a.y, b.x, b.y);
            const int pieces = calcframe::ClampToInt(std::ceil(length / m_fDivLen), 1, std::numeric_limits<int>::max());
            for (int j = 1; j < pieces; ++j) {
                const double t = static_cast<double>(j) / pieces;
                m_aPoints.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0});
                chain.push_back(m_nNumberOfPoints + added++);
            }
        }
        m_nNumberOfPoints += added;
    } else {
        chain = outline;
    }

    m_aSegments.clear();
    for (std::size_t k = 0; k < chain.size(); ++k) m_aSegments.push_back({chain[k], chain[(k + 1) % chain.size()]});

    std::unordered_set<std::uint64_t> outlineEdges;
    for (std::size_t k = 0; k < n; ++k) outlineEdges.insert(edge_key(outline[k], outline[(k + 1) % n]));
    std::unordered_map<int, std::size_t> chainPosition;
    for (std::size_t k = 0; k < chain.size(); ++k) chainPosition.emplace(chain[k], k);

    m_aHoles.clear();
    m_aAreaRegions.clear();
    const int regions = std::min(m_nRegions, static_cast<int>(m_aRegions.size()));
    for (int i = 1; i < regions; ++i) {
        const CRegion& region = m_aRegions[static_cast<std::size_t>(i)];
        const std::vector<int>& polygon = region.m_aPointIndex;
        // With division: the polygon's boundary including the outline's
        // new points on the edges it shares with the outline.
        std::vector<int> boundary;
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const int p = polygon[k];
            const int q = polygon[(k + 1) % polygon.size()];
            const bool onOutline = outlineEdges.count(edge_key(p, q)) > 0;
            if (m_nDiv == 1 && onOutline) {
                for (std::size_t at = chainPosition.at(p); chain[at] != q; at = (at + 1) % chain.size()) {
                    boundary.push_back(chain[at]);
                }
                continue;
            }
            if (m_nDiv == 1) boundary.push_back(p);
            if (!onOutline) m_aSegments.push_back({p, q});
        }
        const std::vector<int>& seedSide = m_nDiv == 1 ? boundary : polygon;
        if (region.m_nflag == 1) {
            m_aAreaRegions.push_back({seedSide[0], seedSide[1], region.m_fAreaConstraint});
        } else if (region.m_nflag == 0) {
            m_aHoles.push_back({seedSide[0], seedSide[1]});
        }
    }

    const int inner = std::min(m_nNumberOfInnerSegments, static_cast<int>(m_aInnerSegments.size()));
    m_aSegments.insert(m_aSegments.end(), m_aInnerSegments.begin(), m_aInnerSegments.begin() + inner);
    m_nNumberOfSegments = static_cast<int>(m_aSegments.size());
    m_nNumberOfHoles = static_cast<int>(m_aHoles.size());
    m_nNumberOfAreaRegions = static_cast<int>(m_aAreaRegions.size());
    return 1;
}

}  // namespace SpaceCore
