#include "slab_model.h"

#include "bench_builder.h"

namespace bench {

void BuildBenchSlab(CFemDataEasy2D& model, double d, bool loads) {
    Builder b(model);
    // Outline: bottom, right, the arc over the top (centre (30, 0), radius
    // 50), left; supports on the straight edges.
    const int c[4] = {b.Point(0, 0), b.Point(60, 0), b.Point(60, 40), b.Point(0, 40)};
    std::vector<int> outline;
    for (int k = 0; k < 4; ++k) {
        CJsLine& line = b.Line(c[k], c[(k + 1) % 4], d);
        if (k == 2) line.m_bArc = 1, line.m_fxc = 30, line.m_fyc = 0;
        else line.m_eYS[0] = 2;
        outline.push_back(line.m_nID);
    }
    const int slabDomain = b.Domain(outline);
    std::vector<int> holes;
    const double holeCorners[4][2] = {{5, 5}, {50, 5}, {5, 28}, {50, 28}};
    for (const auto& at : holeCorners) holes.push_back(b.Square(at[0], at[1], 3, d));

    // Beams: y = 20 across in three pieces, x = 20 and x = 40 below it and
    // x = 20 above it, meeting at (20, 20) and (40, 20).
    const int m1 = b.Point(20, 20), m2 = b.Point(40, 20);
    const int beamEnds[6][2] = {{b.Point(0, 20), m1}, {m1, m2},        {m2, b.Point(60, 20)},
                                {b.Point(20, 0), m1}, {b.Point(40, 0), m2}, {m1, b.Point(20, 40)}};
    for (const auto& ends : beamEnds) b.Member(b.Line(ends[0], ends[1], d).m_nID, true);

    CJsMianGouJian& slab = b.Area(slabDomain, true);
    slab.m_cHoleID = holes;

    // Load geometry, present with and without loads: points for the point
    // loads, virtual load lines, local load domains and the domains of the
    // transferring virtual members.
    std::vector<int> loadPoints;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 10; ++j) loadPoints.push_back(b.Point(11.3 + 1.7 * i, 1.9 + 3.2 * j + 0.07 * i));
    std::vector<CJsLineGouJian*> loadLines;
    for (int k = 0; k < 15; ++k) {  // across the slab
        const double y = 2.3 + 2.5 * k;
        loadLines.push_back(&b.Member(b.Line(b.Point(9.5, y), b.Point(47.5, y + 0.3), d).m_nID, false));
    }
    for (int k = 0; k < 15; ++k) {  // pieces along the bottom edge, between its points
        const double x = 1.0 + 3.8 * k;
        if (x > 58) break;
        const int a = b.Point(x, 0), e = b.Point(x + 1.5, 0);
        loadLines.push_back(&b.Member(b.Line(a, e, d).m_nID, false));
    }
    std::vector<int> localDomains;
    for (int k = 0; k < 10; ++k) localDomains.push_back(b.Square(11.1 + 3.6 * k, 35.2, 1.4, d));
    std::vector<CJsMianGouJian*> transfers;
    for (int kind = 0; kind <= 5; ++kind) {
        const int domain = b.Square(24.5 + 2.2 * kind, 25.4, 1.6, d);
        for (int line : model.m_cDomain.back()->m_cLineID) b.Member(line, false);
        transfers.push_back(&b.Area(domain, false));
    }

    // Local area loads stay without loads too (they shape the mesh), at 0.
    for (int k = 0; k < 10; ++k) b.AreaLoad(slab, 3, localDomains[static_cast<std::size_t>(k)], -1, loads ? -5.0 : 0.0);
    if (!loads) return;
    for (int id : loadPoints) b.PointLoad(id, -10, 0, 0);
    for (std::size_t k = 0; k < loadLines.size(); ++k) {
        b.LineLoad(*loadLines[k], 2 + static_cast<int>(k % 4), -3, 0.5, 0.2, 0.6);
        b.AreaLoad(slab, 2, loadLines[k]->m_nID, -1, 0);
    }
    for (int kind = 0; kind <= 5; ++kind) b.AreaLoad(*transfers[static_cast<std::size_t>(kind)], 0, 0, kind, -4);
}

}  // namespace bench
