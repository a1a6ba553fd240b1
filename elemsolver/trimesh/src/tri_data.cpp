// GenData: the checked description turned into what the core reads: the
// outline divided when asked, the constrained segments (an inner edge that
// the outline already holds only once), and the seed edges of holes and
// area-constrained regions.

#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include <calcframe/numerics/clamp_to_int.h>
#include "elemsolver/tri_generator.h"

namespace elemsolver {

namespace {
// Packs an edge into one key with its direction kept, so 3 to 7 and 7 to 3 differ. Going through
// uint32_t keeps the low half from sign-extending into the high half.
std::uint64_t directed_key(int from, int to) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
}
}  // namespace

// Both checks come before anything is changed, and a 0 makes HandOver drop the input. m_cRegion[0]
// is the outline and must exist here.
int CTriGenerator::GenData() {
    if (!m_cRegion[0].m_cPointIndex.empty() && !IsValidEdge()) return 0;
    if (m_nRegions > 1 && !IsValidRegion()) return 0;

    const std::vector<int>& outline = m_cRegion[0].m_cPointIndex;
    const std::size_t n = outline.size();
    // S: the outline with the points dividing its edges.
    std::vector<int> chain;
    if (m_nDiv == 1) {
        // New points go after the counted ones.
        m_cPoint.resize(static_cast<std::size_t>(m_nNumberOfPoints));
        // added counts on from the old total: with m_nNumberOfPoints at 4 the first new point is
        // m_cPoint[4] and has index 4 in the chain, which the resize above ensures.
        int added = 0;
        for (std::size_t k = 0; k < n; ++k) {
            // Copies, since the push_back below can reallocate m_cPoint.
            const CTriPoint a = m_cPoint[static_cast<std::size_t>(outline[k])];
            const CTriPoint b = m_cPoint[static_cast<std::size_t>(outline[(k + 1) % n])];
            if (k == 0) chain.push_back(outline[0]);
            const double length = get_dist(a.x, a.y, b.x, b.y);
            const int pieces = calcframe::ClampToInt((length + 0.001f) / m_fDivLen, 1, std::numeric_limits<int>::max());
            // Four pieces give three points at 0.25, 0.5 and 0.75 of the edge; one piece adds
            // none.
            for (int t = 1; t < pieces; ++t) {
                const double s = static_cast<double>(t) / pieces;
                m_cPoint.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), 0.0});
                chain.push_back(m_nNumberOfPoints + added++);
            }
            // The last edge ends at outline[0], which opened the chain; pushing it again would
            // make a zero-length segment.
            if (k + 1 < n) chain.push_back(outline[k + 1]);
        }
        m_nNumberOfPoints += added;
    } else {
        chain = outline;
    }

    m_cBoundSegment.clear();
    for (std::size_t k = 0; k < chain.size(); ++k) m_cBoundSegment.push_back({chain[k], chain[(k + 1) % chain.size()]});

    std::unordered_set<std::uint64_t> outlineEdges;
    // Taken from the undivided outline, because a shared edge is looked up by its original
    // corners.
    for (std::size_t k = 0; k < n; ++k) outlineEdges.insert(directed_key(outline[k], outline[(k + 1) % n]));
    std::unordered_map<int, std::size_t> positionInChain;
    for (std::size_t k = 0; k < chain.size(); ++k) positionInChain.emplace(chain[k], k);

    m_cHoleSeed.clear();
    m_cRegionSeed.clear();
    m_nNumberOfHoles = m_nNumberOfAreaRegions = 0;
    for (int i = 1; i < m_nRegions; ++i) {
        const CRegion& region = m_cRegion[static_cast<std::size_t>(i)];
        const std::vector<int>& polygon = region.m_cPointIndex;
        std::vector<int> boundary;  // Q: with division, the polygon's points including S's on shared edges
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const int d = polygon[k];
            const int e = polygon[(k + 1) % polygon.size()];
            const bool onOutline = outlineEdges.count(directed_key(d, e)) > 0;
            if (m_nDiv == 1 && onOutline) {
                // Walks the divided outline from d up to but not including e, which the polygon's
                // next edge adds. With the chain 0, 4, 1, 5, 2, 6, 3, 7 the edge 1 to 2
                // contributes 1 and 5.
                for (std::size_t at = positionInChain.at(d); chain[at] != e; at = (at + 1) % chain.size()) {
                    boundary.push_back(chain[at]);
                }
                continue;
            }
            if (m_nDiv == 1) boundary.push_back(d);
            if (!onOutline) m_cBoundSegment.push_back({d, e});
        }
        // The seed side has to be a segment the core receives; a divided shared edge is present
        // only as its pieces, so the first piece is taken.
        const std::vector<int>& seedSide = m_nDiv == 1 ? boundary : polygon;
        if (region.m_nflag == 1) {
            m_cRegionSeed.push_back({seedSide[0], seedSide[1], region.m_fAreaConstraint});
        } else if (region.m_nflag == 0) {
            m_cHoleSeed.push_back({seedSide[0], seedSide[1]});
        }
    }
    m_cBoundSegment.insert(m_cBoundSegment.end(), m_cSegment.begin(), m_cSegment.begin() + m_nNumberOfInnerSegments);
    m_nNumberOfBoundSegments = static_cast<int>(m_cBoundSegment.size());
    m_nNumberOfHoles = static_cast<int>(m_cHoleSeed.size());
    m_nNumberOfAreaRegions = static_cast<int>(m_cRegionSeed.size());
    return 1;
}

}  // namespace elemsolver
