// The fixture models as a design program builds them: a space frame of
// beams, and one model with every line kind, a domain of each kind with an
// area member, holes, loads of every host and transfer kind and a
// substructure; and the models the solve command meets closed forms and
// equilibrium on: shell strips, a clamped plate, line-member cantilevers
// and loads of every kind.

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "elemsolver/fem_data_easy3d.h"
#include "femharness3d/harness3d.h"

namespace femharness3d {
namespace {

class Builder {
public:
    explicit Builder(CFemDataEasy3D& model) : m_(model) {}

    int Point(double x, double y, double z) {
        auto p = std::make_unique<CJsNode3D>();
        p->m_nID = static_cast<int>(m_.m_cNode.size()) + 1;
        p->m_fx = x;
        p->m_fy = y;
        p->m_fz = z;
        m_.m_cNode.push_back(std::move(p));
        return m_.m_cNode.back()->m_nID;
    }
    CJsNode3D& PointAt(int id) { return *m_.m_cNode[id - 1]; }

    int Straight(int a, int b) { return Line(a, b, 0).m_nID; }
    int Through(int a, int b, double tx, double ty, double tz, int type = 1) {
        CJsLine3D& l = Line(a, b, type);
        l.m_fThirdPt[0] = tx;
        l.m_fThirdPt[1] = ty;
        l.m_fThirdPt[2] = tz;
        return l.m_nID;
    }
    int About(int a, int b, double cx, double cy, double cz) {
        CJsLine3D& l = Line(a, b, 1);
        l.m_bByCenter = 1;
        l.m_fCenter[0] = cx;
        l.m_fCenter[1] = cy;
        l.m_fCenter[2] = cz;
        return l.m_nID;
    }
    CJsLine3D& LineAt(int id) { return *m_.m_cLine[id - 1]; }

    int Domain(int type, std::vector<int> lines) {
        auto d = std::make_unique<CJsDomain3D>();
        d->m_nID = static_cast<int>(m_.m_cDomain.size()) + 1;
        d->m_nDomainType = type;
        d->m_cLineID.assign(lines.begin(), lines.end());
        m_.m_cDomain.push_back(std::move(d));
        return m_.m_cDomain.back()->m_nID;
    }

    CJsLineGouJian3D& Beam(int line, double e, double area, double inertia) {
        auto b = std::make_unique<CJsLineGouJian3D>();
        b->m_nID = 100 + static_cast<int>(m_.m_cLineGJ.size()) + 1;
        b->m_nJsLineID = line;
        b->m_fE = e;
        b->m_fG = e / 2.4;
        b->m_fA[0] = b->m_fA[1] = area;
        b->m_fSec1[0] = b->m_fSec1[1] = 2 * inertia;
        b->m_fSec2[0] = b->m_fSec2[1] = inertia;
        b->m_fSec3[0] = b->m_fSec3[1] = inertia;
        b->m_fGama = 25000.0;
        m_.m_cLineGJ.push_back(std::move(b));
        return *m_.m_cLineGJ.back();
    }

    CJsMianGouJian3D& Shell(int domain, double thick) {
        auto a = std::make_unique<CJsMianGouJian3D>();
        a->m_nID = 200 + static_cast<int>(m_.m_cMianGJ.size()) + 1;
        a->m_nDomainID = domain;
        a->m_fE = 3e10;
        a->m_fMju = 0.2;
        a->m_fThick = thick;
        a->m_fGama = 25000.0;
        m_.m_cMianGJ.push_back(std::move(a));
        return *m_.m_cMianGJ.back();
    }

    static CJsLineLoad3D& LineLoad(CJsLineGouJian3D& beam, int type, double value) {
        auto l = std::make_unique<CJsLineLoad3D>();
        l->m_nID = static_cast<int>(beam.m_cLoad.size()) + 1;
        l->m_nGongKuangHao = 2;
        l->m_nLoadType = type;
        l->m_fStartP[2] = l->m_fEndP[2] = l->m_fConcP[2] = value;
        beam.m_cLoad.push_back(std::move(l));
        return *beam.m_cLoad.back();
    }

    static CJsMianLoad3D& AreaLoad(CJsMianGouJian3D& member, int host, int hostID, int transfer, double q) {
        auto l = std::make_unique<CJsMianLoad3D>();
        l->m_nID = static_cast<int>(member.m_cLoad.size()) + 1;
        l->m_nGongKuangHao = 2;
        l->m_nLoadType = 1;
        l->m_nHostType = host;
        l->m_nHostID = hostID;
        l->m_nDaoHeType = transfer;
        l->m_fQ = q;
        member.m_cLoad.push_back(std::move(l));
        return *member.m_cLoad.back();
    }

    void NodeLoad(int point, int axis, double value) {
        auto l = std::make_unique<CJsNodeLoad3D>();
        CJsNode3D& p = PointAt(point);
        l->m_nID = static_cast<int>(p.m_cLoad.size()) + 1;
        l->m_nGongKuangHao = 2;
        l->m_fP[axis] = value;
        p.m_cLoad.push_back(std::move(l));
    }

    void Fix(int point) {
        for (std::int32_t& kind : PointAt(point).m_eYS) kind = 2;
    }

    // A rectangle from the corner along u then v (counter-clockwise when
    // u x v points up): its domain; its four lines in order from lines.
    int Rect(const double* corner, const double* u, const double* v, double divLen, int* lines = nullptr) {
        int p[4];
        for (int k = 0; k < 4; ++k) {
            const double a = (k == 1 || k == 2) ? 1.0 : 0.0, b = k >= 2 ? 1.0 : 0.0;
            p[k] = Point(corner[0] + a * u[0] + b * v[0], corner[1] + a * u[1] + b * v[1],
                         corner[2] + a * u[2] + b * v[2]);
        }
        std::vector<int> ids;
        for (int k = 0; k < 4; ++k) {
            ids.push_back(Straight(p[k], p[(k + 1) % 4]));
            LineAt(ids.back()).m_fDivLen = divLen;
            if (lines) lines[k] = ids.back();
        }
        return Domain(0, ids);
    }
    void FixLine(int line) {
        for (std::int32_t& kind : LineAt(line).m_eYS) kind = 2;
    }

private:
    CJsLine3D& Line(int a, int b, int type) {
        auto l = std::make_unique<CJsLine3D>();
        l->m_nID = static_cast<int>(m_.m_cLine.size()) + 1;
        l->m_nNodeID[0] = a;
        l->m_nNodeID[1] = b;
        l->m_nLineType = type;
        m_.m_cLine.push_back(std::move(l));
        return *m_.m_cLine.back();
    }

    CFemDataEasy3D& m_;
};

const double kRoot2 = std::sqrt(2.0);
const double kHalfRoot2 = std::sqrt(0.5);

}  // namespace

void BuildFrameModel(CFemDataEasy3D& model) {
    Builder b(model);
    const double corners[4][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    int base[4], top[4];
    for (int i = 0; i < 4; ++i) {
        base[i] = b.Point(corners[i][0], corners[i][1], 0.0);
        b.Fix(base[i]);
    }
    for (int i = 0; i < 4; ++i) top[i] = b.Point(corners[i][0], corners[i][1], 3.5);
    for (int i = 0; i < 4; ++i) {
        CJsLineGouJian3D& column = b.Beam(b.Straight(base[i], top[i]), 3e10, 0.16, 2.1e-3);
        column.m_nGJType = 2;
    }
    for (int i = 0; i < 4; ++i) {
        CJsLineGouJian3D& beam = b.Beam(b.Straight(top[i], top[(i + 1) % 4]), 3e10, 0.12, 1.6e-3);
        beam.m_nGJType = 1;
        Builder::LineLoad(beam, 2, -10000.0);
    }
    b.LineAt(5).m_fDivLen = 0.25;
    b.LineAt(5).m_cFixedDivPoint = {0.5};
    b.NodeLoad(top[0], 0, 20000.0);
    b.NodeLoad(top[2], 1, -5000.0);
    model.m_fBaseZ = 0.0;
}

void BuildShapesModel(CFemDataEasy3D& model) {
    constexpr double kPi = std::numbers::pi;
    Builder b(model);
    model.m_nDivType = 2;
    model.m_nGauss = 2;
    model.m_nHammer = 3;
    model.m_fBaseZ = -1.0;

    // A plane plate with a square hole, beams on two of its sides.
    const int p1 = b.Point(0, 0, 0), p2 = b.Point(6, 0, 0), p3 = b.Point(6, 4, 0), p4 = b.Point(0, 4, 0);
    for (int p : {p1, p2, p3, p4}) b.Fix(p);
    const int e1 = b.Straight(p1, p2), e2 = b.Straight(p2, p3), e3 = b.Straight(p3, p4), e4 = b.Straight(p4, p1);
    const int plate = b.Domain(0, {e1, e2, e3, e4});
    const int h1 = b.Point(2, 1, 0), h2 = b.Point(3, 1, 0), h3 = b.Point(3, 2, 0), h4 = b.Point(2, 2, 0);
    const int hole = b.Domain(0, {b.Straight(h1, h2), b.Straight(h2, h3), b.Straight(h3, h4), b.Straight(h4, h1)});
    b.LineAt(e1).m_fDivLen = 0.3;
    b.LineAt(e2).m_eYS[2] = 2;
    b.LineAt(e2).m_cFixedDivPoint = {0.25, 0.75};

    // A quarter cylinder of radius 2 and height 3 about (10, 0).
    const int c1 = b.Point(12, 0, 0), c2 = b.Point(10, 2, 0), c3 = b.Point(10, 2, 3), c4 = b.Point(12, 0, 3);
    const int cylinder =
        b.Domain(1, {b.Through(c1, c2, 10 + kRoot2, kRoot2, 0), b.Straight(c2, c3),
                     b.Through(c3, c4, 10 + kRoot2, kRoot2, 3), b.Straight(c4, c1)});

    // A quarter frustum about (20, 0): radius 3 at z = 0, 1 at z = 2.
    const int f1 = b.Point(23, 0, 0), f2 = b.Point(20, 3, 0), f3 = b.Point(20, 1, 2), f4 = b.Point(21, 0, 2);
    const int frustum = b.Domain(2, {b.Through(f1, f2, 20 + 3 * kHalfRoot2, 3 * kHalfRoot2, 0), b.Straight(f2, f3),
                                     b.Through(f3, f4, 20 + kHalfRoot2, kHalfRoot2, 2), b.Straight(f4, f1)});

    // A quarter cone about (30, 0), apex 3 above; its arc given by its centre.
    const int k1 = b.Point(32, 0, 0), k2 = b.Point(30, 2, 0), apex = b.Point(30, 0, 3);
    const int cone = b.Domain(3, {b.About(k1, k2, 30, 0, 0), b.Straight(k2, apex), b.Straight(apex, k1)});

    // A quarter turn of a spiral surface of pitch 4 between radii 1 and 2.
    const int s1 = b.Point(41, 0, 0), s2 = b.Point(42, 0, 0), s3 = b.Point(40, 2, 1), s4 = b.Point(40, 1, 1);
    const int outer = b.Through(s2, s3, 40 + kRoot2, kRoot2, 0.5, 3);
    const int inner = b.Through(s4, s1, 40 + kHalfRoot2, kHalfRoot2, 0.5, 3);
    for (int l : {outer, inner}) {
        b.LineAt(l).m_fPitch = 4.0;
        b.LineAt(l).m_fDivLen = 0.2;
    }
    b.LineAt(inner).m_bSpiralUp = 0;
    const int spiral = b.Domain(4, {b.Straight(s1, s2), outer, b.Straight(s3, s4), inner});

    // An annulus between two full circles about (50, 0).
    const int a1 = b.Point(52, 0, 0), a2 = b.Point(48, 0, 0), a3 = b.Point(51, 0, 0), a4 = b.Point(49, 0, 0);
    const int ring = b.Domain(5, {b.Through(a1, a2, 50, 2, 0, 2), b.Through(a3, a4, 50, 1, 0, 2)});

    // A flat annular sector about (60, 0).
    const int r1 = b.Point(62, 0, 0), r2 = b.Point(60, 2, 0), r3 = b.Point(60, 1, 0), r4 = b.Point(61, 0, 0);
    const int sector = b.Domain(0, {b.Through(r1, r2, 60 + kRoot2, kRoot2, 0), b.Through(r3, r4, 60 + kHalfRoot2,
                                                                                             kHalfRoot2, 0),
                                    b.Straight(r2, r3), b.Straight(r4, r1)});

    // Beams: a real one with every kind of line load and a hinge, a virtual one.
    CJsLineGouJian3D& edge = b.Beam(e1, 3e10, 0.09, 6.75e-4);
    edge.m_bJiao[1] = 1;
    edge.m_fRollAngle = kPi / 2;
    for (int type : {1, 2, 3, 4, 5, 6, 101}) Builder::LineLoad(edge, type, -1000.0 * type).m_fDist = 1.5;
    edge.m_cLoad[4]->m_fLoadLen = 2.0;
    edge.m_cLoad[5]->m_fConcP[0] = 20.0;
    edge.m_cLoad[0]->m_bLocalCoor = 1;
    CJsLineGouJian3D& virtualBeam = b.Beam(e3, 0.0, 0.0, 0.0);
    virtualBeam.m_bVirtual = 1;

    // Area members: the plate with its hole and a load of every host kind,
    // one member on each curved domain, the ring and the sector, and a
    // virtual member carrying a load of every transfer kind.
    CJsMianGouJian3D& slab = b.Shell(plate, 0.3);
    slab.m_cHoleID = {hole};
    slab.m_fAxisRef[0] = 1.0;
    slab.m_eYS[2] = 1;
    slab.m_fYSValue[2] = 1e7;
    Builder::AreaLoad(slab, 0, 0, -1, -5000.0);
    Builder::AreaLoad(slab, 1, p3, -1, -20000.0);
    Builder::AreaLoad(slab, 2, edge.m_nID, -1, -3000.0);
    Builder::AreaLoad(slab, 3, hole, -1, -8000.0);
    CJsMianLoad3D& bilinear = Builder::AreaLoad(slab, 4, plate, -1, 0.0);
    for (int k = 0; k < 4; ++k) bilinear.m_fQCoef[k] = -1000.0 * (k + 1);
    Builder::AreaLoad(slab, 5, 0, -1, -2000.0);
    CJsMianLoad3D& water = Builder::AreaLoad(slab, 6, 0, -1, 0.0);
    water.m_fQValue = 5.0;
    water.m_nQFlag = 0;
    for (int domain : {cylinder, frustum, cone, spiral, ring, sector}) b.Shell(domain, 0.2);
    CJsMianGouJian3D& deck = b.Shell(plate, 0.0);
    deck.m_bVirtual = 1;
    for (int transfer = 0; transfer <= 4; ++transfer) Builder::AreaLoad(deck, 0, 0, transfer, -1000.0 * (transfer + 1));

    b.NodeLoad(p3, 2, -50000.0);
    b.NodeLoad(p3, 3, 1000.0);
    b.NodeLoad(apex, 0, 5000.0);

    auto sub = std::make_unique<CJsSubStructure3D>();
    sub->m_nID = 1;
    model.m_cSubStruct.push_back(std::move(sub));
}

namespace {

// A line load of the case on a member; values (x, y, z) at start and end.
CJsLineLoad3D& SolveLineLoad(CJsLineGouJian3D& member, int loadCase, int type, std::array<double, 3> start,
                             std::array<double, 3> end, bool local = false) {
    CJsLineLoad3D& load = Builder::LineLoad(member, type, 0.0);
    load.m_nGongKuangHao = loadCase;
    load.m_bLocalCoor = local ? 1 : 0;
    for (int k = 0; k < 3; ++k) load.m_fStartP[k] = start[k], load.m_fEndP[k] = end[k];
    return load;
}

CJsLineGouJian3D& VirtualOn(Builder& b, int line) {
    CJsLineGouJian3D& member = b.Beam(line, 3e10, 0.1, 1e-3);
    member.m_bVirtual = 1;
    member.m_fGama = 0.0;
    return member;
}

void Carry(CJsMianGouJian3D& area, const CJsLineGouJian3D& host, int loadCase) {
    Builder::AreaLoad(area, 2, host.m_nID, -1, 0.0).m_nGongKuangHao = loadCase;
}

}  // namespace

void BuildStripModel(CFemDataEasy3D& model) {
    // Three cantilever strips 10 x 1 x 0.1, E 3e10, v 0, clamped at x = 0,
    // each loaded at its tip in its own case by 1000 in all: triangles with
    // a line load, quadrilaterals with two point loads, and triangles on a
    // strip turned 30 degrees about its axis with a line load normal to it.
    Builder b(model);
    model.m_nDivType = 2;
    const double c = std::cos(std::numbers::pi / 6.0), s = std::sin(std::numbers::pi / 6.0);
    struct Strip {
        double y0;
        double v[3];
    };
    const Strip strips[3] = {{0.0, {0, 1, 0}}, {3.0, {0, 1, 0}}, {6.0, {0, c, s}}};
    for (int k = 0; k < 3; ++k) {
        const double corner[3] = {0, strips[k].y0, 0}, u[3] = {10, 0, 0};
        int lines[4];
        CJsMianGouJian3D& strip = b.Shell(b.Rect(corner, u, strips[k].v, 0.25, lines), 0.1);
        strip.m_fMju = 0.0;
        strip.m_fGama = 0.0;
        b.FixLine(lines[3]);
        if (k == 1) {
            strip.m_bQuadAllowed = 1;
            for (int point : {b.LineAt(lines[1]).m_nNodeID[0], b.LineAt(lines[1]).m_nNodeID[1]}) {
                b.NodeLoad(point, 2, -500.0);
                b.PointAt(point).m_cLoad.back()->m_nGongKuangHao = 2;
            }
            continue;
        }
        CJsLineGouJian3D& tip = VirtualOn(b, lines[1]);
        SolveLineLoad(tip, k + 1, 2, {0, 0, -1000.0}, {}, k == 2);
        Carry(strip, tip, k + 1);
    }
}

void BuildPlateModel(CFemDataEasy3D& model) {
    // A square plate 4 x 4 x 0.04, E 3e10, v 0.3, clamped on all edges,
    // under -1000 on a 0.1 mesh.
    Builder b(model);
    const double corner[3] = {0, 0, 0}, u[3] = {4, 0, 0}, v[3] = {0, 4, 0};
    int lines[4];
    CJsMianGouJian3D& plate = b.Shell(b.Rect(corner, u, v, 0.1, lines), 0.04);
    plate.m_fMju = 0.3;
    plate.m_fGama = 0.0;
    for (int line : lines) b.FixLine(line);
    Builder::AreaLoad(plate, 0, 0, -1, -1000.0).m_nGongKuangHao = 1;
    plate.m_cLoad.back()->m_nLoadType = 0;
}

void BuildLFrameSolveModel(CFemDataEasy3D& model) {
    // Case 1: the L-shaped cantilever (legs 3 along x and 2 along y) with
    // -1000 at its tip; case 2: a cantilever 4 long whose first and last
    // quarters are rigid, -1000 at its tip. Sections: A 100 (no shear
    // deformation to speak of), I = J = 1e-3; E 3e10, G 1.2e10.
    Builder b(model);
    const auto slender = [](CJsLineGouJian3D& m) {
        m.m_fA[0] = m.m_fA[1] = 100.0;
        m.m_fSec1[0] = m.m_fSec1[1] = 1e-3;
        m.m_fG = 1.2e10;
        m.m_fGama = 0.0;
    };
    const int root = b.Point(0, 0, 0), corner = b.Point(3, 0, 0), tip = b.Point(3, 2, 0);
    b.Fix(root);
    for (auto [from, to] : {std::pair{root, corner}, std::pair{corner, tip}}) {
        const int line = b.Straight(from, to);
        slender(b.Beam(line, 3e10, 100.0, 1e-3));
    }
    b.NodeLoad(tip, 2, -1000.0);
    b.PointAt(tip).m_cLoad.back()->m_nGongKuangHao = 1;
    const int base = b.Point(0, 10, 0), end = b.Point(4, 10, 0);
    b.Fix(base);
    const int line = b.Straight(base, end);
    b.LineAt(line).m_fDivLen = 2.0;  // two beams, each half rigid
    CJsLineGouJian3D& member = b.Beam(line, 3e10, 100.0, 1e-3);
    slender(member);
    member.m_fPos[0] = 0.25;
    member.m_fPos[1] = 0.5;
    b.NodeLoad(end, 2, -1000.0);
    b.PointAt(end).m_cLoad.back()->m_nGongKuangHao = 2;
}

void BuildLoadsModel(CFemDataEasy3D& model) {
    // Case 1: self weight of a cantilever and a slab, and every line load
    // kind on the cantilever; case 2: area loads on the slab; cases 3 to
    // 6: a virtual bay 4 x 6 over edge beams passing -10 on in X, in X
    // and Y, over its perimeter and to its corners.
    Builder b(model);
    const int root = b.Point(0, -5, 0), tip = b.Point(4, -5, 0);
    b.Fix(root);
    const int arm = b.Straight(root, tip);
    CJsLineGouJian3D& beam = b.Beam(arm, 3e10, 0.1, 1e-3);
    SolveLineLoad(beam, 1, 1, {}, {}).m_fConcP[2] = -7.0;
    beam.m_cLoad.back()->m_fDist = 1.5;
    SolveLineLoad(beam, 1, 2, {0, 0.5, -3}, {});
    SolveLineLoad(beam, 1, 3, {0, 0, -2}, {0, 0, -6});
    SolveLineLoad(beam, 1, 4, {0, 0, 10}, {0, 0, 10});
    SolveLineLoad(beam, 1, 5, {0, 0, -4}, {0, 0, -2}).m_fDist = 1.0;
    beam.m_cLoad.back()->m_fLoadLen = 2.0;
    SolveLineLoad(beam, 1, 2, {0, 2, -3}, {}, true);
    SolveLineLoad(beam, 1, 6, {}, {}).m_fConcP[0] = 20.0;
    SolveLineLoad(beam, 1, 101, {0, 0, -50}, {0, 0, -50});
    b.NodeLoad(tip, 2, -11.0);
    b.PointAt(tip).m_cLoad.back()->m_nGongKuangHao = 1;

    const double corner[3] = {10, 0, 0}, u[3] = {4, 0, 0}, v[3] = {0, 2, 0};
    int lines[4];
    CJsMianGouJian3D& slab = b.Shell(b.Rect(corner, u, v, 0.5, lines), 0.2);
    b.FixLine(lines[1]);
    b.FixLine(lines[3]);
    Builder::AreaLoad(slab, 0, 0, -1, -2.0).m_nLoadType = 0;
    const double inner[3] = {10.5, 0.5, 0}, one[3] = {1, 0, 0}, up[3] = {0, 1, 0};
    const int host = b.Rect(inner, one, up, 0.5);
    Builder::AreaLoad(slab, 3, host, -1, -3.0).m_nLoadType = 0;

    const double bayCorner[3] = {20, 0, 0}, across[3] = {4, 0, 0}, along[3] = {0, 6, 0};
    int edges[4];
    const int domain = b.Rect(bayCorner, across, along, 0.5, edges);
    for (int edge : edges) b.Beam(edge, 3e10, 0.1, 1e-3).m_fGama = 0.0;
    for (int k = 0; k < 4; ++k) b.Fix(b.LineAt(edges[k]).m_nNodeID[0]);
    CJsMianGouJian3D& bay = b.Shell(domain, 0.2);
    bay.m_bVirtual = 1;
    const int transfers[4] = {0, 2, 3, 4};
    for (int k = 0; k < 4; ++k) Builder::AreaLoad(bay, 0, 0, transfers[k], -10.0).m_nGongKuangHao = 3 + k;
}

void BuildCylinderModel(CFemDataEasy3D& model, double divLen) {
    // An open cylinder about the z axis, R 5 and H 10, of two half-cylinder
    // members on the generators at x = ±5: Uz held on the bottom ring, Uy at
    // the two generators' feet and Ux at (0, 5, 0), each along the ring's
    // tangent, so the free radial expansion of membrane theory is left.
    // The pressure is an area load along the element normals: each loop
    // runs anticlockwise seen from outside, so the normals point outwards.
    constexpr double R = 5.0, H = 10.0;
    Builder b(model);
    const int a0 = b.Point(R, 0, 0), b0 = b.Point(-R, 0, 0), a1 = b.Point(R, 0, H), b1 = b.Point(-R, 0, H);
    const int front = b.Point(0, R, 0);
    const int genA = b.Straight(a1, a0), genB = b.Straight(b0, b1);
    const int bottomFront = b.Through(a0, b0, 0, R, 0), topFront = b.Through(b1, a1, 0, R, H);
    const int bottomBack = b.Through(b0, a0, 0, -R, 0), topBack = b.Through(a1, b1, 0, -R, H);
    for (int line : {genA, genB, bottomFront, topFront, bottomBack, topBack}) b.LineAt(line).m_fDivLen = divLen;
    b.LineAt(bottomFront).m_cFixedDivPoint = {0.5};  // a node at the Ux restraint
    for (int ring : {bottomFront, bottomBack}) b.LineAt(ring).m_eYS[2] = 2;
    b.PointAt(a0).m_eYS[1] = 2;
    b.PointAt(b0).m_eYS[1] = 2;
    b.PointAt(front).m_eYS[0] = 2;
    const int domains[2] = {b.Domain(1, {bottomFront, genB, topFront, genA}),
                            b.Domain(1, {bottomBack, genA, topBack, genB})};
    for (int domain : domains) {
        CJsMianGouJian3D& shell = b.Shell(domain, 0.1);
        shell.m_fE = 3e7;
        shell.m_fMju = 0.3;
        shell.m_fGama = 0.0;
        Builder::AreaLoad(shell, 0, 0, -1, 10.0).m_nGongKuangHao = 1;
    }
}

}  // namespace femharness3d
