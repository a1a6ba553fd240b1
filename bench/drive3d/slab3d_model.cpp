/*
 * Generates two shell models, a flat slab of eight squares and an open cylinder of four curved
 * quarters, and readies a model for meshing. A local builder appends points, lines, domains and
 * members to the model and returns raw pointers to objects the model owns. Its lookup maps make
 * neighbouring members use the same corner points and straight edges, which is what joins them.
 * Prepare comes after a build, since it works on the finished lists.
 */
#include "slab3d_model.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

namespace bench3d {
namespace {

class Builder {
public:
    explicit Builder(CFemDataEasy3D& model) : m_(model) {}
    // Points are matched on coordinates rounded to 1/1000, and the first caller's exact values are
    // kept. The cylinder relies on this: 5 * cos(pi / 2) is a tiny non-zero number, yet its key is
    // 0, so neighbouring quarters meet in one point.
    CJsNode3D* Point(double x, double y, double z) {
        const auto key = std::make_tuple(std::lround(x * 1000), std::lround(y * 1000), std::lround(z * 1000));
        if (auto it = points_.find(key); it != points_.end()) return it->second;
        auto p = std::make_unique<CJsNode3D>();
        // IDs are list position plus one, here and for lines, domains and members; BuildSlab
        // indexes the line list with ID - 1.
        p->m_nID = static_cast<int>(m_.m_cNode.size()) + 1;
        p->m_fx = x;
        p->m_fy = y;
        p->m_fz = z;
        m_.m_cNode.push_back(std::move(p));
        return points_[key] = m_.m_cNode.back().get();
    }
    // One line per pair of points, shared by the members on both sides.
    CJsLine3D* Line(CJsNode3D* a, CJsNode3D* b, double division, int type = 0, const double* third = nullptr) {
        // Ordering the two IDs makes the key independent of direction. A reused line keeps the
        // node order and division of its first call.
        const auto key = std::make_pair(std::min(a->m_nID, b->m_nID), std::max(a->m_nID, b->m_nID));
        // Curved lines bypass the map in both directions, because two end points don't tell an arc
        // from the straight line between them.
        if (type == 0)
            if (auto it = lines_.find(key); it != lines_.end()) return it->second;
        auto l = std::make_unique<CJsLine3D>();
        l->m_nID = static_cast<int>(m_.m_cLine.size()) + 1;
        l->m_nNodeID[0] = a->m_nID;
        l->m_nNodeID[1] = b->m_nID;
        l->m_nLineType = type;
        l->m_bArc = type == 1;
        if (third)
            for (int k = 0; k < 3; ++k) l->m_fThirdPt[k] = third[k];
        l->m_fDivLen = division;
        m_.m_cLine.push_back(std::move(l));
        CJsLine3D* made = m_.m_cLine.back().get();
        if (type == 0) lines_[key] = made;
        return made;
    }
    CJsDomain3D* Domain(int type, const std::vector<CJsLine3D*>& lines) {
        auto d = std::make_unique<CJsDomain3D>();
        d->m_nID = static_cast<int>(m_.m_cDomain.size()) + 1;
        d->m_nDomainType = type;
        for (const CJsLine3D* l : lines) d->m_cLineID.push_back(l->m_nID);
        m_.m_cDomain.push_back(std::move(d));
        return m_.m_cDomain.back().get();
    }
    CJsDomain3D* Square(double x, double y, double w, double division) {
        CJsNode3D* a = Point(x, y, 0);
        CJsNode3D* b = Point(x + w, y, 0);
        CJsNode3D* c = Point(x + w, y + w, 0);
        CJsNode3D* d = Point(x, y + w, 0);
        return Domain(0, {Line(a, b, division), Line(b, c, division), Line(c, d, division), Line(d, a, division)});
    }
    CJsMianGouJian3D* Shell(CJsDomain3D* domain) {
        auto m = std::make_unique<CJsMianGouJian3D>();
        m->m_nID = static_cast<int>(m_.m_cMianGJ.size()) + 1;
        m->m_nDomainID = domain->m_nID;
        m->m_fE = 3e10;
        m->m_fMju = 0.2;
        m->m_fThick = 0.3;
        m->m_fGama = 25000.0;
        m->m_fAxisRef[0] = 1.0;
        m_.m_cMianGJ.push_back(std::move(m));
        return m_.m_cMianGJ.back().get();
    }

private:
    // The model must outlive the builder; the maps below hold non-owning pointers into it.
    CFemDataEasy3D& m_;
    std::map<std::tuple<long, long, long>, CJsNode3D*> points_;
    std::map<std::pair<int, int>, CJsLine3D*> lines_;
};

}  // namespace

void BuildSlab(CFemDataEasy3D& model, double division) {
    Builder b(model);
    std::vector<CJsMianGouJian3D*> members;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) members.push_back(b.Shell(b.Square(10.0 * i, 10.0 * j, 10.0, division)));
    // Openings in four members, a thickness region in a fifth; the other
    // three get a slightly longer division on one side, so that every
    // member is triangulated (a plain square would get the structured grid).
    for (int k = 0; k < 4; ++k) {
        // Odd k moves the opening to the upper row: k = 1 gives corner (13, 13), inside the square
        // that starts at (10, 10).
        CJsDomain3D* hole = b.Square(10.0 * k + 3.0, 3.0 + (k % 2) * 10.0, 2.5, division);
        // Members are numbered row by row, four to a row, so k = 0, 1, 2, 3 picks members 0, 5, 2
        // and 7.
        members[static_cast<std::size_t>(k % 2 ? k + 4 : k)]->m_cHoleID.push_back(hole->m_nID);
    }
    CJsDomain3D* region = b.Square(24.0, 14.0, 3.0, division);
    region->m_fRegionThick = 0.5;
    // Member 6 spans x 20 to 30 and y 10 to 20, which encloses the region. It goes into the same
    // list as the openings, and its thickness is set on the domain.
    members[6]->m_cHoleID.push_back(region->m_nID);
    for (int id : {1, 3, 4}) {
        // The eight member squares were the first domains made, so domain index equals member
        // index here.
        CJsDomain3D& d = *model.m_cDomain[static_cast<std::size_t>(id)];
        model.m_cLine[static_cast<std::size_t>(d.m_cLineID[0] - 1)]->m_fDivLen = division * 1.1;
    }
}

void BuildCylinder(CFemDataEasy3D& model, double division) {
    Builder b(model);
    constexpr double R = 5.0, H = 10.0, kPi = std::numbers::pi;
    for (int q = 0; q < 4; ++q) {
        // The middle angle supplies the third point that fixes each arc, for example 45 degrees in
        // the first quarter.
        const double a0 = q * kPi / 2, a1 = (q + 1) * kPi / 2, am = (a0 + a1) / 2;
        CJsNode3D* p0 = b.Point(R * std::cos(a0), R * std::sin(a0), 0);
        CJsNode3D* p1 = b.Point(R * std::cos(a1), R * std::sin(a1), 0);
        CJsNode3D* p2 = b.Point(R * std::cos(a1), R * std::sin(a1), H);
        CJsNode3D* p3 = b.Point(R * std::cos(a0), R * std::sin(a0), H);
        const double low[3] = {R * std::cos(am), R * std::sin(am), 0}, high[3] = {R * std::cos(am), R * std::sin(am), H};
        // The upright p1-p2 is found again as p3-p0 of the next quarter, and the last quarter
        // closes onto the first, leaving no seam.
        b.Shell(b.Domain(1, {b.Line(p0, p1, division, 1, low), b.Line(p1, p2, division), b.Line(p2, p3, division, 1, high),
                             b.Line(p3, p0, division)}));
    }
}

// Returns 1 on success and 0 if either checked step fails. The ID map is formed first because the
// pointers are then set from IDs.
int Prepare(CFemDataEasy3D& model) {
    model.FormMapIDAndPtr();
    if (model.SetPtrByID() != 1) return 0;
    model.CompleteGeometryInfo();
    return model.ShuJian(1) == 1 ? 1 : 0;
}

}  // namespace bench3d
