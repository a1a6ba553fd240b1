/*
 * Fills the model in one pass: outline and edge beams first, then the wall member and its opening
 * domains, then all load geometry, and last the loads. Points, lines and domains refer to each
 * other by the IDs the builder hands back, so each must exist before what uses it. The loads flag
 * is read after the geometry is complete, so both variants are built from identical shapes.
 */
#include "bench_builder.h"
#include "slab_model.h"

namespace bench {

void BuildBenchWall(CFemDataEasy2D& model, double d, bool loads) {
    Builder b(model);
    model.m_eEleType3 = 24;
    const int c[4] = {b.Point(0, 0), b.Point(40, 0), b.Point(40, 20), b.Point(0, 20)};
    std::vector<int> outline;
    for (int k = 0; k < 4; ++k) {
        CJsLine& line = b.Line(c[k], c[(k + 1) % 4], d);
        // Side 0 runs from (0, 0) to (40, 0), so all three entries are set along the bottom and
        // the other sides stay unsupported.
        if (k == 0) line.m_eYS[0] = line.m_eYS[1] = line.m_eYS[2] = 2;
        outline.push_back(line.m_nID);
        b.Member(line.m_nID, true);  // edge beams
    }
    CJsMianGouJian& wall = b.Area(b.Domain(outline), true);
    // Two openings of 6 x 5 between y = 8 and 13.
    for (double x : {8.0, 26.0}) {
        const int p[4] = {b.Point(x, 8), b.Point(x + 6, 8), b.Point(x + 6, 13), b.Point(x, 13)};
        std::vector<int> lines;
        for (int k = 0; k < 4; ++k) lines.push_back(b.Line(p[k], p[(k + 1) % 4], d).m_nID);
        wall.m_cHoleID.push_back(b.Domain(lines));
    }

    // Load geometry: points in the band below the openings, virtual lines
    // across the wall above them and up the wall below them, local domains
    // beside the openings.
    std::vector<int> loadPoints;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) loadPoints.push_back(b.Point(1.3 + 3.9 * i, 0.7 + 0.6 * j));
    std::vector<CJsLineGouJian*> loadLines;
    for (int k = 0; k < 15; ++k) {
        // From 14.1 to 19.42, between the opening tops at 13 and the top edge at 20.
        const double y = 14.1 + 0.38 * k;
        loadLines.push_back(&b.Member(b.Line(b.Point(0.6, y), b.Point(39.4, y), d).m_nID, false));
    }
    for (int k = 0; k < 15; ++k) {
        const double x = 2.4 + 2.6 * k;
        loadLines.push_back(&b.Member(b.Line(b.Point(x, 0.3), b.Point(x, 7.5), d).m_nID, false));
    }
    // Left corners of squares 1.2 wide: 6.2 ends at 7.4, before the opening at 8, and 22.5 ends at
    // 23.7, before the one at 26.
    const double domainCorners[10] = {0.8, 2.6, 4.4, 6.2, 15.0, 17.5, 20.0, 22.5, 33.5, 36.5};
    std::vector<int> localDomains;
    for (double x : domainCorners) localDomains.push_back(b.Square(x, 9.5, 1.2, d));

    // Added in both variants, with value 0 when unloaded, so this must stay above the early
    // return.
    for (int domain : localDomains) b.AreaLoad(wall, 3, domain, -1, loads ? -5.0 : 0.0);
    if (!loads) return;
    for (int id : loadPoints) b.PointLoad(id, 2, -5, 0);
    for (std::size_t k = 0; k < loadLines.size(); ++k) {
        // The remainder cycles through types 2 to 10; with 30 lines, types 2, 3 and 4 occur four
        // times and the others three.
        b.LineLoad(*loadLines[k], 2 + static_cast<int>(k % 9), -3, -2, 0.5, 3.0);
        b.AreaLoad(wall, 2, loadLines[k]->m_nID, -1, 0);
    }
}

}  // namespace bench
