#include "slab_model.h"

#include <memory>
#include <vector>

namespace bench {

namespace {

class Builder {
public:
    explicit Builder(CFemDataEasy2D& model) : m(model) {}

    int Point(double x, double y) {
        auto p = std::make_unique<CJsNode>();
        p->m_nID = static_cast<int>(m.m_cNode.size()) + 1;
        p->m_fx = x, p->m_fy = y;
        m.m_cNode.push_back(std::move(p));
        return m.m_cNode.back()->m_nID;
    }
    CJsLine& Line(int a, int b, double divLen) {
        auto l = std::make_unique<CJsLine>();
        l->m_nID = static_cast<int>(m.m_cLine.size()) + 1;
        l->m_nNodeID[0] = a, l->m_nNodeID[1] = b;
        l->m_fDivLen = divLen;
        m.m_cLine.push_back(std::move(l));
        return *m.m_cLine.back();
    }
    int Domain(const std::vector<int>& lines) {
        auto d = std::make_unique<CJsDomain>();
        d->m_nID = static_cast<int>(m.m_cDomain.size()) + 1;
        d->m_cLineID = lines;
        m.m_cDomain.push_back(std::move(d));
        return m.m_cDomain.back()->m_nID;
    }
    int Square(double x, double y, double a, double divLen) {
        const int p[4] = {Point(x, y), Point(x + a, y), Point(x + a, y + a), Point(x, y + a)};
        std::vector<int> lines;
        for (int k = 0; k < 4; ++k) lines.push_back(Line(p[k], p[(k + 1) % 4], divLen).m_nID);
        return Domain(lines);
    }
    CJsLineGouJian& Member(int line, bool real) {
        auto g = std::make_unique<CJsLineGouJian>();
        g->m_nID = static_cast<int>(m.m_cLineGJ.size()) + 1;
        g->m_nJsLineID = line;
        g->m_bVirtual = real ? 0 : 1;
        g->m_fE = 3e7, g->m_fIy = 0.02, g->m_fIt = 0.01, g->m_fG = 1.2e7, g->m_fA = 0.4, g->m_fGama = 25;
        m.m_cLineGJ.push_back(std::move(g));
        return *m.m_cLineGJ.back();
    }
    CJsMianGouJian& Area(int domain, bool real) {
        auto a = std::make_unique<CJsMianGouJian>();
        a->m_nID = 1000 + static_cast<int>(m.m_cMianGJ.size()) + 1;
        a->m_nDomainID = domain;
        a->m_bVirtual = real ? 0 : 1;
        a->m_fE = 3e7, a->m_fMju = 0.2, a->m_fThick = 0.3, a->m_fGama = real ? 25 : 0;
        m.m_cMianGJ.push_back(std::move(a));
        return *m.m_cMianGJ.back();
    }
    void AreaLoad(CJsMianGouJian& member, int kind, int host, int transfer, double q) {
        auto load = std::make_unique<CJsMianLoad>();
        load->m_nID = ++loadId;
        load->m_nGongKuangHao = 1;
        load->m_nLoadType = kind, load->m_nHostID = host, load->m_nDaoHeType = transfer, load->m_fQ = q;
        member.m_cLoad.push_back(std::move(load));
    }
    void LineLoad(CJsLineGouJian& member, int type, double p0, double p1, double p2, double p3) {
        auto load = std::make_unique<CJsLineLoad>();
        load->m_nID = ++loadId;
        load->m_nGongKuangHao = 1;
        load->m_nType = type;
        load->m_fP[0] = p0, load->m_fP[1] = p1, load->m_fP[2] = p2, load->m_fP[3] = p3;
        member.m_cLoad.push_back(std::move(load));
    }

    CFemDataEasy2D& m;
    int loadId = 0;
};

}  // namespace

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
    for (int id : loadPoints) {
        auto load = std::make_unique<CJsNodeLoad>();
        load->m_nID = ++b.loadId;
        load->m_nGongKuangHao = 1;
        load->m_fP[0] = -10;
        model.m_cNode[static_cast<std::size_t>(id - 1)]->m_cLoad.push_back(std::move(load));
    }
    for (std::size_t k = 0; k < loadLines.size(); ++k) {
        b.LineLoad(*loadLines[k], 2 + static_cast<int>(k % 4), -3, 0.5, 0.2, 0.6);
        b.AreaLoad(slab, 2, loadLines[k]->m_nID, -1, 0);
    }
    for (int kind = 0; kind <= 5; ++kind) b.AreaLoad(*transfers[static_cast<std::size_t>(kind)], 0, 0, kind, -4);
}

}  // namespace bench
