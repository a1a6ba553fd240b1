/*
 * Appends geometry, members and loads to a CFemDataEasy2D that the caller owns. Work goes from the
 * bottom up: points give ids for lines, lines for domains, and lines and domains for the members
 * that carry the loads. Each id comes from the size of its list before the append, so the model
 * should start empty and be filled through one builder. Calls return either the new id or a
 * reference to the new object for further settings.
 */
#pragma once
// Builds the benchmark models of the 2D drivers in code: points, lines,
// domains, members and loads with ids counting from 1 per kind.

#include <memory>
#include <vector>

#include "elemsolver/fem_data_easy2d.h"

namespace bench {

class Builder {
public:
    explicit Builder(CFemDataEasy2D& model) : m(model) {}

    // The id is the position in the list plus one, so the first point gets 1. PointLoad depends on
    // this to find the point again.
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
    // Makes four new corners, counter-clockwise from (x, y) for a positive side a; the modulo
    // closes the ring with a line from the fourth corner to the first. Neighbouring squares do not
    // share points or lines.
    int Square(double x, double y, double a, double divLen) {
        const int p[4] = {Point(x, y), Point(x + a, y), Point(x + a, y + a), Point(x, y + a)};
        std::vector<int> lines;
        for (int k = 0; k < 4; ++k) lines.push_back(Line(p[k], p[(k + 1) % 4], divLen).m_nID);
        return Domain(lines);
    }
    // `real` only clears the virtual flag here; a virtual member gets the same stiffness and
    // m_fGama, whereas Area sets m_fGama to 0 for a virtual one.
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
        // Area members count from 1001, which keeps their ids apart from those of up to 1000 line
        // members.
        a->m_nID = 1000 + static_cast<int>(m.m_cMianGJ.size()) + 1;
        a->m_nDomainID = domain;
        a->m_bVirtual = real ? 0 : 1;
        a->m_fE = 3e7, a->m_fMju = 0.2, a->m_fThick = 0.3, a->m_fGama = real ? 25 : 0;
        m.m_cMianGJ.push_back(std::move(a));
        return *m.m_cMianGJ.back();
    }
    void AreaLoad(CJsMianGouJian& member, int kind, int host, int transfer, double q) {
        auto load = std::make_unique<CJsMianLoad>();
        // One counter serves area, line and point loads, so no two loads from the same builder
        // share an id.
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

    // `point` must be an id returned by Point: id 3 reads index 2, and 0 would wrap to a huge
    // index.
    void PointLoad(int point, double p0, double p1, double p2) {
        auto load = std::make_unique<CJsNodeLoad>();
        load->m_nID = ++loadId;
        load->m_nGongKuangHao = 1;
        load->m_fP[0] = p0, load->m_fP[1] = p1, load->m_fP[2] = p2;
        m.m_cNode[static_cast<std::size_t>(point - 1)]->m_cLoad.push_back(std::move(load));
    }

    CFemDataEasy2D& m;
    int loadId = 0;
};

}  // namespace bench
