// Results of the 3D driver along a straight segment and along a section:
// the segment sampled at equal steps, the area members the segment lies
// in, the triangles it crosses and the point results at every sample.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcframe/geo_arrays.h"
#include "calcframe/geo_crossing.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/run_message_box.h"
#include "results3d_geometry.h"
#include "shell_row_cache.h"

using namespace elemsolver::results3d;

namespace {

// A given list wins even when it is empty; null falls back on all members of the model, and with
// no model either the result is empty. The vector is a copy of plain pointers: the members still
// belong to the model.
std::vector<CJsMianGouJian3D*> MembersOr(CFemDataEasy3D* model, std::vector<CJsMianGouJian3D*>* members) {
    if (members) return *members;
    std::vector<CJsMianGouJian3D*> all;
    if (model)
        for (const auto& m : model->m_cMianGJ) all.push_back(m.get());
    return all;
}


// The ends stay in double while the samples are float, so tests that take float convert at the
// call.
struct Segment {
    double p0[3], p1[3];
};

// n + 1 points from p0 to p1; merged (near points refused, kept in order
// along the segment) unless appended as they come.
std::vector<CFPoint> SamplePoints(const Segment& s, int n, bool merged) {
    std::vector<CFPoint> points;
    // Keeps n = 0 from dividing by zero: the loop then gives p0 alone. A negative n gives no
    // points at all.
    const int steps = std::max(n, 1);
    // Both ends are included: n = 4 gives the fractions 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= n; ++i) {
        CFPoint p;
        p.x = F(s.p0[0] + i * (s.p1[0] - s.p0[0]) / steps);
        p.y = F(s.p0[1] + i * (s.p1[1] - s.p0[1]) / steps);
        p.z = F(s.p0[2] + i * (s.p1[2] - s.p0[2]) / steps);
        // Merging can leave fewer than n + 1 points, so callers walk the points they get back and
        // do not count on n.
        if (merged)
            AddOneCFPoint2Array(points, p, 0, 1e-4f);
        else
            points.push_back(p);
    }
    return points;
}

// The shells of `list` that can answer a sample: the point search accepts a
// shell within 0.01 of its box or a centroid within 0.1, so every one it
// could answer lies within 0.2 of the samples' box. Kept in the list's
// order, they give each sample the answer of the whole list, while the
// list is walked once a line instead of once a sample.
std::vector<CFemElement*> NearSamples(const std::vector<CFemElement*>& list, const std::vector<CFPoint>& points) {
    constexpr double kMargin = 0.2;
    std::vector<CFemElement*> near;
    // The box below starts from the first point, so an empty list has to leave here.
    if (points.empty()) return near;
    double lo[3] = {points[0].x, points[0].y, points[0].z}, hi[3] = {lo[0], lo[1], lo[2]};
    for (const CFPoint& p : points) {
        const double at[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], at[k]), hi[k] = std::max(hi[k], at[k]);
    }
    double c[3][4];
    for (CFemElement* element : list) {
        const int n = ShellCorners(*element, c[0], c[1], c[2]);
        // No corners means the element is neither a triangle nor a quadrilateral shell; the point
        // search passes over it for the same reason.
        if (n == 0) continue;
        bool overlaps = true;
        for (int k = 0; k < 3 && overlaps; ++k) {
            const auto [cl, ch] = std::minmax_element(c[k], c[k] + n);
            // With samples up to x = 5, a shell starting at x = 5.15 is kept (4.95 <= 5) and one
            // starting at 5.3 is dropped (5.1 > 5). One separated axis settles it and ends the
            // loop.
            overlaps = *cl - kMargin <= hi[k] && lo[k] <= *ch + kMargin;
        }
        if (overlaps) near.push_back(element);
    }
    return near;
}

// Distance from p0 over the segment's length: from x = 0 to x = 4, a point at x = 1 gives 0.25.
// The distance has no sign, so the result cannot tell a point before p0 from one after it. A
// segment of no length gives 0 instead of a division by zero.
float Position(const Segment& s, const CFPoint& p) {
    const CFPoint a(F(s.p0[0]), F(s.p0[1]), F(s.p0[2]));
    const CFPoint b(F(s.p1[0]), F(s.p1[1]), F(s.p1[2]));
    const float whole = a.Distance(b);
    return whole > 0.0f ? a.Distance(p) / whole : 0.0f;
}

// The member's domain frame and the level of its plane.
double DomainFrame(CJsMianGouJian3D* member, double* lamda) {
    member->GetDomainLamda(lamda);
    const auto& outline = member->m_pDomain->m_cNode;
    // The frame is already written by now, so a member without outline nodes still hands back a
    // usable lamda, with its level taken as 0.
    if (outline.empty()) return 0.0;
    double w[3];
    // One node is enough for a flat member: the third frame coordinate is the same all over its
    // plane.
    Project(lamda, outline[0]->m_fx, outline[0]->m_fy, outline[0]->m_fz, w);
    return w[2];
}

// The offsets of both ends from the member's plane.
void PlaneOffsets(CJsMianGouJian3D* member, const Segment& s, double* lamda, double& d0, double& d1) {
    // Must come first, as it fills the lamda that both projections below use.
    const double level = DomainFrame(member, lamda);
    double a[3], b[3];
    Project(lamda, s.p0[0], s.p0[1], s.p0[2], a);
    Project(lamda, s.p1[0], s.p1[1], s.p1[2], b);
    // Absolute values: callers learn how far each end is from the plane, not on which side.
    d0 = std::fabs(a[2] - level), d1 = std::fabs(b[2] - level);
}

// Appends to u and v without clearing them, so callers pass empty vectors. Both keep the order of
// the outline nodes, which the polygon tests and their point count rely on. The height is dropped;
// PlaneOffsets has to judge that separately.
void OutlineUV(CJsDomain3D* domain, const double* lamda, std::vector<float>& u, std::vector<float>& v) {
    for (const CJsNode3D* p : domain->m_cNode) {
        double w[3];
        Project(lamda, p->m_fx, p->m_fy, p->m_fz, w);
        u.push_back(F(w[0])), v.push_back(F(w[1]));
    }
}

// A plane or annulus member holds the segment: both ends within tol of its
// plane and the segment meeting its outline (or its curved outline line).
bool InFlatMember(CJsMianGouJian3D* member, const Segment& s, double tol) {
    double lamda[9], d0, d1;
    PlaneOffsets(member, s, lamda, d0, d1);
    // The outline tests below see only u and v, so a segment far above the member would pass them;
    // this check rules that out first. An offset equal to tol still counts as in the plane.
    if (d0 > tol || d1 > tol) return false;
    CJsDomain3D* domain = member->m_pDomain;
    std::vector<float> u, v;
    OutlineUV(domain, lamda, u, v);
    double a[3], b[3];
    Project(lamda, s.p0[0], s.p0[1], s.p0[2], a);
    Project(lamda, s.p1[0], s.p1[1], s.p1[2], b);
    const int n = static_cast<int>(u.size());
    // The polygon joins the outline nodes by straight chords. A hit here settles the matter, and
    // the curved line is tried only when it misses, for a segment that meets the bulge beyond the
    // chord.
    if (JH_TestCrossRegon_LineSection_TuPolygon(n, u.data(), v.data(), F(a[0]), F(a[1]), F(b[0]), F(b[1]), 0.001))
        return true;
    // Takes the first curved line of the domain; further ones are not tested.
    const auto curved = std::find_if(domain->m_cLine.begin(), domain->m_cLine.end(),
                                     [](const CJsLine3D* l) { return l->m_nLineType == 1 || l->m_nLineType == 2; });
    if (curved == domain->m_cLine.end()) return false;
    const CJsLine3D* arc = *curved;
    double c[3], ps[3], pe[3];
    Project(lamda, arc->m_fCenter[0], arc->m_fCenter[1], arc->m_fCenter[2], c);
    Project(lamda, arc->m_pNode[0]->m_fx, arc->m_pNode[0]->m_fy, arc->m_pNode[0]->m_fz, ps);
    Project(lamda, arc->m_pNode[1]->m_fx, arc->m_pNode[1]->m_fy, arc->m_pNode[1]->m_fz, pe);
    const auto& outline = domain->m_cNode;
    // Finds whether the outline runs from the arc's node 0 to its node 1. The modulo closes the
    // ring, so the pair of last and first outline node counts as well.
    bool forward = false;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (outline[i] == arc->m_pNode[0] && outline[(i + 1) % outline.size()] == arc->m_pNode[1]) forward = true;
    // From here on the arc is swept in the outline's direction, whichever way its own nodes are
    // stored.
    const double* first = forward ? ps : pe;
    const double* second = forward ? pe : ps;
    double a1 = get_line_angle(c[0], c[1], first[0], first[1]);
    double a2 = get_line_angle(c[0], c[1], second[0], second[1]);
    // A start angle just short of a full turn is taken as 0. Otherwise the next line would find it
    // greater than almost every end angle and push the end a turn further.
    if (std::fabs(a1 - 2.0 * std::numbers::pi) < 0.1 * tol) a1 = 0.0;
    // Keeps the end above the start when the arc passes angle zero: a1 = 5.5 and a2 = 0.5 become
    // 5.5 and about 6.78.
    if (a1 > a2) a2 += 2.0 * std::numbers::pi;
    return JH_TestCross_LineSection_Arc(F(a[0]), F(a[1]), F(b[0]), F(b[1]), F(c[0]), F(c[1]), arc->m_fR, a1, a2,
                                        0.001) != 0;
}

// Chooses the test by the domain's type. Flat types use the frame and outline test with tol; types
// 1 to 4 ask the domain itself, and tol plays no part there.
bool SegmentInMember(CJsMianGouJian3D* member, const Segment& s, double tol) {
    CJsDomain3D* d = member->m_pDomain;
    const double* a = s.p0;
    const double* b = s.p1;
    switch (d->m_nDomainType) {
    case 0:
    case 5:
        return InFlatMember(member, s, tol);
    case 1:
        return d->LineInColumn(a[0], a[1], a[2], b[0], b[1], b[2]) != 0;
    case 2:
    case 3:
        return d->LineInYuantai(a[0], a[1], a[2], b[0], b[1], b[2]) != 0;
    case 4:
        return d->LineInSpiral(a[0], a[1], a[2], b[0], b[1], b[2]) != 0;
    default:
        // A type without a test is accepted, which leaves it to the later search among its shells
        // to find out whether anything is met.
        return true;
    }
}

// The shear factor of a shell of thickness h on its transverse shears.
double ShearFactor(double h) {
    // The cubic below also gives 1.05 at h = 0.5, so the factor has no jump at this limit.
    if (h > 0.5) return 1.05;
    // Falls from 1.35 at h = 0 towards 1.05; h = 0.2 gives 0.0610 - 0.2286 + 0.0705 + 1.35, about
    // 1.253.
    return 7.619047619 * h * h * h - 5.714285714 * h * h + 0.3523809524 * h + 1.35;
}

// Turns a result code into an index in the row of eight forces that MidForces fills. The codes do
// not follow the row's order, and an unknown code reads entry 0, just as 7 does.
int ForceComponent(int kind) {
    switch (kind) {
    case 7: return 0;
    case 9: return 1;
    case 6: return 2;
    case 19: return 3;
    case 20: return 4;
    case 12: return 5;
    case 13: return 6;
    case 14: return 7;
    default: return 0;
    }
}

// Codes 21 to 26 become 0 to 5, so 24 reads entry 3 of the six displacements. Other codes fall
// back on entry 0, which keeps the index inside the array.
int DispComponent(int kind) { return kind >= 21 && kind <= 26 ? kind - 21 : 0; }

// Gives the first member whose domain has the id, or null when there is no model or no match.
// Members without a domain are passed over.
CJsMianGouJian3D* MemberOfDomain(CFemDataEasy3D* model, int domainId) {
    if (!model) return nullptr;
    for (const auto& m : model->m_cMianGJ)
        if (m->m_pDomain && m->m_pDomain->m_nID == domainId) return m.get();
    return nullptr;
}

}  // namespace

// A negative domainId gathers the crossed triangles of all listed members and samples them
// together; any other id samples that one member and ignores the list. It returns 1 on either
// path, even for an id that is not found, so the return value does not tell whether there are
// results.
int CFemEasy3D::GetCurveNeiLi(int domainId, int n, double x0, double y0, double z0, double x1, double y1, double z1,
                              std::vector<float>& positions, std::vector<float>& c0, std::vector<float>& c1,
                              std::vector<float>& c2, std::vector<float>& c3, std::vector<float>& c4,
                              std::vector<float>& c5, std::vector<float>& c6, std::vector<float>& c7,
                              std::vector<float>& reaction, std::vector<CJsMianGouJian3D*>* members) {
    const Segment s{{x0, y0, z0}, {x1, y1, z1}};
    // The first eight entries stand in the order of the force row, so out[k] goes to arrays[k].
    // The last two are listed just to be cleared with the others.
    std::vector<float>* arrays[10] = {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7, &reaction, &positions};
    const double tol = m_pFemData ? m_pFemData->m_fTol : 0.01;
    if (domainId < 0) {
        const std::vector<CFPoint> points = SamplePoints(s, n, true);
        const std::vector<CJsMianGouJian3D*> list = MembersOr(m_pFemData, members);
        // Shared by all members, since the search appends to it. Each sample is then looked up
        // among the triangles of every member the segment lies in.
        std::vector<CFemElement*> crossed;
        for (CJsMianGouJian3D* member : list)
            if (SegmentInMember(member, s, tol))
                FindLineSectionCrossedTriangles(member, &member->m_cFemEle, &crossed, x0, y0, z0, x1, y1, z1);
        for (auto* a : arrays) a->clear();
        // The member against which neighbouring shells are told apart in the averaging. It is null
        // for an empty list, but then crossed is empty too, and MidForces gives zeros before it
        // needs a member.
        CJsMianGouJian3D* first = list.empty() ? nullptr : list.front();
        ShellRowCache shellRows(0);
        for (const CFPoint& p : points) {
            positions.push_back(Position(s, p));
            double out[8], r = 0.0;
            MidForces(*this, &crossed, first, out, p.x, p.y, p.z, &r, shellRows);
            for (int k = 0; k < 8; ++k) arrays[k]->push_back(F(out[k]));
            reaction.push_back(F(r));
        }
        return 1;
    }
    CJsMianGouJian3D* member = MemberOfDomain(m_pFemData, domainId);
    // Leaves before the arrays are cleared, so an unknown id keeps whatever they held.
    if (!member) return 1;
    const std::vector<CFPoint> points = SamplePoints(s, n, true);
    for (auto* a : arrays) a->clear();
    // The factor depends on the thickness of one member, which this branch knows; the branch above
    // mixes triangles of several members and leaves the forces unscaled.
    const double shear = ShearFactor(member->m_fThick);
    ShellRowCache shellRows(0);
    std::vector<CFemElement*> near = NearSamples(member->m_cFemEle, points);
    for (const CFPoint& p : points) {
        positions.push_back(Position(s, p));
        double out[8], r = 0.0;
        MidForces(*this, &near, member, out, p.x, p.y, p.z, &r, shellRows);
        // Entries 3 and 4 are the transverse shears. They are scaled after the averaging, on the
        // way out, so the cached rows keep their plain values.
        out[3] *= shear, out[4] *= shear;
        for (int k = 0; k < 8; ++k) arrays[k]->push_back(F(out[k]));
        reaction.push_back(F(r));
    }
    return 1;
}

// One force component along the segment, taken from a single member. With a negative domainId that
// is the first member in model order that holds the segment. Without a member it returns 1 and
// leaves the arrays as they were.
int CFemEasy3D::GetCurveNeiLi(int domainId, int kind, int n, double x0, double y0, double z0, double x1, double y1,
                              double z1, std::vector<float>& positions, std::vector<float>& values,
                              std::vector<float>& third) {
    const Segment s{{x0, y0, z0}, {x1, y1, z1}};
    const int c = ForceComponent(kind);
    CJsMianGouJian3D* member = nullptr;
    std::vector<CFPoint> points;
    if (domainId < 0) {
        const double tol = m_pFemData ? m_pFemData->m_fTol : 0.01;
        for (CJsMianGouJian3D* m : MembersOr(m_pFemData, nullptr))
            if (SegmentInMember(m, s, tol)) {
                member = m;
                // Later members that also hold the segment are not looked at, so the model's order
                // decides on a shared edge.
                break;
            }
        if (!member) return 1;
        points = SamplePoints(s, n, true);
    } else {
        member = MemberOfDomain(m_pFemData, domainId);
        if (!member) return 1;
        // Not merged here: the caller gets exactly n + 1 values for n >= 0, even when neighbouring
        // samples fall together.
        points = SamplePoints(s, n, false);
        third.clear();
    }
    positions.clear();
    values.clear();
    ShellRowCache shellRows(0);
    std::vector<CFemElement*> near = NearSamples(member->m_cFemEle, points);
    for (const CFPoint& p : points) {
        double out[8], r = 0.0;
        MidForces(*this, &near, member, out, p.x, p.y, p.z, &r, shellRows);
        positions.push_back(Position(s, p));
        values.push_back(F(out[c]));
    }
    return 1;
}

// Collects the crossed triangles of all fitting members first and samples the segment once over
// the whole set, so each sample gives one value. Results are appended: positions and values are
// not cleared here.
int CFemEasy3D::GetCurveWeiYiNew(int kind, int n, double x0, double y0, double z0, double x1, double y1, double z1,
                                 std::vector<float>& positions, std::vector<float>& values,
                                 std::vector<CJsMianGouJian3D*>* members) {
    const Segment s{{x0, y0, z0}, {x1, y1, z1}};
    const int c = DispComponent(kind);
    const double tol = m_pFemData ? m_pFemData->m_fTol : 0.01;
    const std::vector<CFPoint> points = SamplePoints(s, n, true);
    std::vector<CFemElement*> crossed;
    for (CJsMianGouJian3D* member : MembersOr(m_pFemData, members)) {
        double lamda[9], d0, d1;
        PlaneOffsets(member, s, lamda, d0, d1);
        // Both ends must be nearer than tol to the member's plane; an offset equal to tol is out,
        // unlike in InFlatMember. Virtual members give no displacements.
        if (!(d0 < tol && d1 < tol) || member->m_bVirtual) continue;
        FindLineSectionCrossedTriangles(member, &member->m_cFemEle, &crossed, x0, y0, z0, x1, y1, z1);
        // The set grows from member to member, so it can be empty here only while no member has
        // added a triangle. In that case nothing has been written to the output yet.
        if (crossed.empty()) return 0;
    }
    for (const CFPoint& p : points) {
        double out[6];
        // The member may be null because the search uses the given list instead. A sample that no
        // triangle answers gets zeros.
        GetMidWeiYi(nullptr, out, p.x, p.y, p.z, 0, &crossed);
        positions.push_back(Position(s, p));
        values.push_back(F(out[c]));
    }
    return 1;
}

// Samples member by member, and adds the places where the segment enters and leaves each triangle
// to the equal steps. Each fitting member appends a full run of positions and values, so with two
// such members the positions start again in the middle of the arrays.
int CFemEasy3D::GetCurveWeiYi(int kind, int n, double x0, double y0, double z0, double x1, double y1, double z1,
                              std::vector<float>& positions, std::vector<float>& values,
                              std::vector<CJsMianGouJian3D*>* members) {
    const Segment s{{x0, y0, z0}, {x1, y1, z1}};
    const int c = DispComponent(kind);
    const double tol = m_pFemData ? m_pFemData->m_fTol : 0.01;
    std::vector<CFPoint> points = SamplePoints(s, n, true);
    std::vector<CFemElement*> crossed;
    for (CJsMianGouJian3D* member : MembersOr(m_pFemData, members)) {
        double lamda[9], d0, d1;
        PlaneOffsets(member, s, lamda, d0, d1);
        if (!(d0 < tol && d1 < tol) || member->m_bVirtual) continue;
        FindLineSectionCrossedTriangles(member, &member->m_cFemEle, &crossed, x0, y0, z0, x1, y1, z1);
        if (crossed.empty()) return 0;
        // Triangles of earlier members are still in the set, and their crossing points come up
        // again; the merging insert refuses those that are already there.
        for (CFemElement* triangle : crossed) {
            double X[3], Y[3], Z[3];
            // The cast holds because FindLineSectionCrossedTriangles puts in nothing but
            // triangles.
            static_cast<CEleShellTri3Thick*>(triangle)->GetNodeXYZ(X, Y, Z);
            // Unset ends stay at the segment's ends, which are samples already.
            double a[3] = {x0, y0, z0}, b[3] = {x1, y1, z1};
            FindInterPoint_LineSection_Tri(member, X, Y, Z, x0, y0, z0, x1, y1, z1, a[0], a[1], a[2], b[0], b[1],
                                           b[2]);
            AddOneCFPoint2Array(points, CFPoint(F(a[0]), F(a[1]), F(a[2])), 0, 1e-4f);
            AddOneCFPoint2Array(points, CFPoint(F(b[0]), F(b[1]), F(b[2])), 0, 1e-4f);
        }
        // Built after the crossing points have joined the samples, as the box has to cover every
        // point asked for below.
        std::vector<CFemElement*> near = NearSamples(member->m_cFemEle, points);
        for (const CFPoint& p : points) {
            double out[6];
            GetMidWeiYi(member, out, p.x, p.y, p.z, 0, &near);
            positions.push_back(Position(s, p));
            values.push_back(F(out[c]));
        }
    }
    return 1;
}

// Appends the triangles that the segment meets and never clears the list, so callers can gather
// several members in one. The return value is always 1; whether anything was met shows in the
// list.
int CFemEasy3D::FindLineSectionCrossedTriangles(CJsMianGouJian3D*, std::vector<CFemElement*>* elements,
                                                std::vector<CFemElement*>* crossed, double x0, double y0, double z0,
                                                double x1, double y1, double z1) {
    const double tol = m_pFemData ? m_pFemData->m_fTol : 0.01;
    const double lo[3] = {std::min(x0, x1), std::min(y0, y1), std::min(z0, z1)};
    const double hi[3] = {std::max(x0, x1), std::max(y0, y1), std::max(z0, z1)};
    for (CFemElement* element : *elements) {
        if (element->m_nType != kTriangle) continue;
        double c[3][3];
        static_cast<CEleShellTri3Thick*>(element)->GetNodeXYZ(c[0], c[1], c[2]);
        // The outline test further down ignores height, so this box test is what drops a segment
        // far off the triangle's plane: with a triangle at z = 0 and a segment at z = 3, the lower
        // bound 3 exceeds 0 + tol.
        bool overlaps = true;
        for (int axis = 0; axis < 3 && overlaps; ++axis) {
            const double tmin = std::min({c[axis][0], c[axis][1], c[axis][2]});
            const double tmax = std::max({c[axis][0], c[axis][1], c[axis][2]});
            overlaps = lo[axis] <= tmax + tol && tmin - tol <= hi[axis];
        }
        if (!overlaps) continue;
        double lamda[9];
        // Each triangle gets its own frame, since the shells of a curved member do not share a
        // plane. The coordinates are stored axis first, so one corner is read down a column.
        Get3pLamda(c[0][0], c[1][0], c[2][0], c[0][1], c[1][1], c[2][1], c[0][2], c[1][2], c[2][2], lamda);
        float u[3], v[3];
        double w[3];
        for (int k = 0; k < 3; ++k) {
            Project(lamda, c[0][k], c[1][k], c[2][k], w);
            u[k] = F(w[0]), v[k] = F(w[1]);
        }
        double a[3], b[3];
        Project(lamda, x0, y0, z0, a);
        Project(lamda, x1, y1, z1, b);
        if (JH_TestCrossRegon_LineSection_TuPolygon(3, u, v, F(a[0]), F(a[1]), F(b[0]), F(b[1]), tol))
            crossed->push_back(element);
    }
    return 1;
}

// Cuts the segment down to its piece on the triangle and gives that piece's ends in a and b. An
// end that is not found is not written, so the caller has to set both beforehand. All tests run in
// the u, v plane of the member's frame, or of the triangle's own frame when member is null.
int CFemEasy3D::FindInterPoint_LineSection_Tri(CJsMianGouJian3D* member, double* X, double* Y, double* Z, double x0,
                                               double y0, double z0, double x1, double y1, double z1, double& ax,
                                               double& ay, double& az, double& bx, double& by, double& bz) {
    double lamda[9];
    if (member)
        member->GetDomainLamda(lamda);
    else
        Get3pLamda(X[0], Y[0], Z[0], X[1], Y[1], Z[1], X[2], Y[2], Z[2], lamda);
    float u[3], v[3];
    double w[3];
    for (int k = 0; k < 3; ++k) {
        Project(lamda, X[k], Y[k], Z[k], w);
        u[k] = F(w[0]), v[k] = F(w[1]);
    }
    double a[3], b[3];
    Project(lamda, x0, y0, z0, a);
    Project(lamda, x1, y1, z1, b);
    const float au = F(a[0]), av = F(a[1]), bu = F(b[0]), bv = F(b[1]);
    auto setA = [&](double x, double y, double z) { ax = x, ay = y, az = z; };
    auto setB = [&](double x, double y, double z) { bx = x, by = y, bz = z; };
    int status = -1;
    bool haveA = false;
    // An end inside the triangle is itself an end of the piece: p0 becomes a and p1 becomes b.
    // haveA then makes the edge crossing go to b.
    if (JH_TestPointIn_TuPolygon(au, av, 3, u, v, 0.001)) setA(x0, y0, z0), haveA = true, status = 3;
    if (JH_TestPointIn_TuPolygon(bu, bv, 3, u, v, 0.001)) setB(x1, y1, z1), status = 4;
    for (int k = 0; k < 3; ++k) {
        const int e = (k + 1) % 3;
        float iu = 0.0f, iv = 0.0f;
        const int r = JH_GetInterPoint_LineSection_LineSection(au, av, bu, bv, u[k], v[k], u[e], v[e], iu, iv, 0.001);
        if (r == 0) {
            status = 0;
        } else if (r == 1) {
            status = 1;
            double p[3];
            // Back to space: the rows of lamda are unit axes at right angles, so the point is the
            // sum of each axis times its coordinate. The height is that of p0, as the crossing was
            // found in the plane alone.
            for (int i = 0; i < 3; ++i) p[i] = iu * lamda[i] + iv * lamda[3 + i] + a[2] * lamda[6 + i];
            // With both ends outside, the first edge hit fills a and the next fills b. That is the
            // order of the edges, so a need not be the end nearer to p0.
            if (!haveA)
                setA(p[0], p[1], p[2]), haveA = true;
            else
                setB(p[0], p[1], p[2]);
        } else {
            // The remaining case is a segment that runs along the edge, where the shared piece is
            // wanted instead of a point.
            status = 2;
            const bool startOnSegment = JH_TestPointIn_LineSection(u[k], v[k], au, av, bu, bv, 1e-5) != 0;
            const bool p0OnEdge = JH_TestPointIn_LineSection(au, av, u[k], v[k], u[e], v[e], 1e-5) != 0;
            const double end[3] = {p0OnEdge ? x0 : x1, p0OnEdge ? y0 : y1, p0OnEdge ? z0 : z1};
            // For an edge from 0 to 4 and a segment from 1 to 6 on the same line, corner k is not
            // on the segment and p0 is on the edge: the piece is p0 to corner e, 1 to 4. For a
            // segment from -1 to 2, corner k is on it and the piece is 0 to 2.
            if (!startOnSegment) {
                setA(end[0], end[1], end[2]);
                setB(X[e], Y[e], Z[e]);
            } else {
                setA(X[k], Y[k], Z[k]);
                setB(end[0], end[1], end[2]);
            }
            haveA = true;
        }
    }
    return status;
}

// Adds every member of the model whose plane is within 0.01 of both line ends and whose outline
// the line meets. The line counts as the straight chord between its nodes. A member met by two
// lines is added twice when both calls share one list.
int CFemEasy3D::SumMianGJCrossedByLine(CJsLine3D* line, std::vector<CJsMianGouJian3D*>* found) {
    const Segment s{{line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[0]->m_fz},
                    {line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy, line->m_pNode[1]->m_fz}};
    for (CJsMianGouJian3D* member : MembersOr(m_pFemData, nullptr)) {
        double lamda[9], d0, d1;
        PlaneOffsets(member, s, lamda, d0, d1);
        if (d0 > 0.01 || d1 > 0.01) continue;
        std::vector<float> u, v;
        OutlineUV(member->m_pDomain, lamda, u, v);
        double a[3], b[3];
        Project(lamda, s.p0[0], s.p0[1], s.p0[2], a);
        Project(lamda, s.p1[0], s.p1[1], s.p1[2], b);
        if (JH_TestCrossRegon_LineSection_TuPolygon(static_cast<int>(u.size()), u.data(), v.data(), F(a[0]), F(a[1]),
                                                    F(b[0]), F(b[1]), 0.001))
            found->push_back(member);
    }
    return 1;
}

// Gathers the members met by the section's lines, and shows the given message when there are none.
// Callers take the empty result as their sign to stop.
std::vector<CJsMianGouJian3D*> elemsolver::results3d::SectionMembers(CFemEasy3D& driver, std::vector<CJsLine3D*>* lines,
                                                                   const char* none) {
    std::vector<CJsMianGouJian3D*> found;
    if (lines)
        for (CJsLine3D* line : *lines) {
            driver.SumMianGJCrossedByLine(line, &found);
            // Since the list only grows, this stops the search when the first line meets nothing;
            // a later line without members does not end it.
            if (found.empty()) break;
        }
    if (found.empty()) elemsolver::ShowRunBox(none);
    return found;
}

int CFemEasy3D::Get_SectionForce(std::vector<CJsLine3D*>* lines, int n, std::vector<float>& positions,
                                 std::vector<float>& c0, std::vector<float>& c1, std::vector<float>& c2,
                                 std::vector<float>& c3, std::vector<float>& c4, std::vector<float>& c5,
                                 std::vector<float>& c6, std::vector<float>& c7, std::vector<float>& reaction) {
    // Has to come before any force is read, so that the sampling works on the refreshed results.
    RefreshCombinedResults();
    std::vector<CJsMianGouJian3D*> found = SectionMembers(*this, lines, kNoForceMember);
    if (found.empty()) return 0;
    // A non-empty result proves that lines is not null and has an entry. All lines help to choose
    // the members, but the samples lie on the first one.
    const CJsLine3D* first = lines->front();
    const CJsNode3D* a = first->m_pNode[0];
    const CJsNode3D* b = first->m_pNode[1];
    // The negative id selects the branch that works from the member list, which also clears all
    // ten arrays.
    GetCurveNeiLi(-1, n, a->m_fx, a->m_fy, a->m_fz, b->m_fx, b->m_fy, b->m_fz, positions, c0, c1, c2, c3, c4, c5, c6, c7,
                  reaction, &found);
    return 1;
}

int CFemEasy3D::Get_SectionDisp(int kind, std::vector<CJsLine3D*>* lines, int n, std::vector<float>& positions,
                                std::vector<float>& values) {
    std::vector<CJsMianGouJian3D*> found = SectionMembers(*this, lines, kNoDispMember);
    if (found.empty()) return 0;
    const CJsLine3D* first = lines->front();
    const CJsNode3D* a = first->m_pNode[0];
    const CJsNode3D* b = first->m_pNode[1];
    // The status is not passed on, so a result of 1 means that members were found, not that values
    // were added. The values are appended to what the arrays already hold.
    GetCurveWeiYiNew(kind, n, a->m_fx, a->m_fy, a->m_fz, b->m_fx, b->m_fy, b->m_fz, positions, values, &found);
    return 1;
}
