// The element searches of the 3D driver: the element holding a point, the
// element holding a segment on an edge or along its axis, the elements of
// a member inside a host domain; and the fill's index of all elements for
// the edge search.

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "calcframe/geo_crossing.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fill_run3d.h"
#include "elemsolver/space3d_helpers.h"
#include "element_corners.h"

namespace elemsolver::loads3d {

// The type number alone decides the cast, so it must match the element's real class. The arrays
// need room for four corners; on a return of 0 they are not written.
int ElementCorners(CFemElement& element, double* x, double* y, double* z) {
    switch (element.m_nType) {
    case kTriangle:
        static_cast<CEleShellTri3Thick&>(element).GetNodeXYZ(x, y, z);
        return 3;
    case kQuadrilateral:
        static_cast<CEleShellQua4Thick&>(element).GetNodeXYZ(x, y, z);
        return 4;
    case kBeam:
        static_cast<CEleBeam3D&>(element).GetNodeXYZ(x, y, z);
        return 2;
    default:
        return 0;
    }
}

namespace search {

struct Point3 {
    double x, y, z;
};

double Dist(double ax, double ay, double az, double bx, double by, double bz) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
}

// Turns a point by the rows of lamda without taking off an origin, so corners and points can be
// compared only after passing through the same lamda.
void Local(const double* lamda, double x, double y, double z, double* out) {
    for (int i = 0; i < 3; ++i) out[i] = lamda[3 * i] * x + lamda[3 * i + 1] * y + lamda[3 * i + 2] * z;
}

float F(double v) { return static_cast<float>(v); }

// A shell holds the point: inside its corners' convex polygon and within
// tol of its plane, all in single precision.
bool ShellHoldsPoint(int n, const double* x, const double* y, const double* z, const double* P, double tol) {
    double fx[4], fy[4], fz[4];
    for (int k = 0; k < n; ++k) fx[k] = F(x[k]), fy[k] = F(y[k]), fz[k] = F(z[k]);
    double lamda[9];
    Get3pLamda(fx[0], fy[0], fz[0], fx[1], fy[1], fz[1], fx[2], fy[2], fz[2], lamda);
    double p[3];
    // The point is turned at full precision and rounded only for the polygon test, while the
    // corners are rounded before the frame is built from them.
    Local(lamda, P[0], P[1], P[2], p);
    float lx[4], ly[4];
    float lz0 = 0.0f;
    for (int k = 0; k < n; ++k) {
        double c[3];
        Local(lamda, fx[k], fy[k], fz[k], c);
        lx[k] = F(c[0]), ly[k] = F(c[1]);
        // The first corner's height stands for the whole plane.
        if (k == 0) lz0 = F(c[2]);
    }
    return JH_TestPointIn_TuPolygon(F(p[0]), F(p[1]), n, lx, ly, tol) && std::fabs(p[2] - lz0) < tol;
}

}  // namespace search

}  // namespace elemsolver::loads3d

namespace elemsolver {

using namespace loads3d::search;
using loads3d::ElementCorners;

// A beam holds the segment if both ends lie on its line. A shell must first meet the segment's
// box, then pass a corner or area test for both ends. The ends may lie inside the element as well
// as on its boundary, so a segment across the interior also passes.
bool ElementHoldsEdge3D(CFemElement& element, const double* P, const double* Q, double tol) {
    double x[4], y[4], z[4];
    const int n = ElementCorners(element, x, y, z);
    if (n == 2) {
        const Point3 a{x[0], y[0], z[0]}, b{x[1], y[1], z[1]};
        const Point3 p{P[0], P[1], P[2]}, q{Q[0], Q[1], Q[2]};
        const double L = Dist(a.x, a.y, a.z, b.x, b.y, b.z);
        return JudgePointOnLine(a, b, p, tol, L, Dist(a.x, a.y, a.z, p.x, p.y, p.z)) &&
               JudgePointOnLine(a, b, q, tol, L, Dist(a.x, a.y, a.z, q.x, q.y, q.z));
    }
    if (n != 3 && n != 4) return false;
    const double* c[3] = {x, y, z};
    // An element from 0 to 1 and a segment from 1.05 to 2 still meet on an axis, as 1.05 <= 1.1.
    // EdgeGrid widens its boxes to cover this margin, so the two must change together.
    for (int axis = 0; axis < 3; ++axis) {
        const double lo = std::min(P[axis], Q[axis]), hi = std::max(P[axis], Q[axis]);
        const double emin = *std::min_element(c[axis], c[axis] + n), emax = *std::max_element(c[axis], c[axis] + n);
        if (!(emin - 0.1 <= hi && lo <= emax + 0.1)) return false;
    }
    double lamda[9];
    Get3pLamda(x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], lamda);
    double lx[4], ly[4], p[3], q[3];
    for (int k = 0; k < n; ++k) {
        double l[3];
        Local(lamda, x[k], y[k], z[k], l);
        lx[k] = l[0], ly[k] = l[1];
    }
    Local(lamda, P[0], P[1], P[2], p);
    Local(lamda, Q[0], Q[1], Q[2], q);
    double A;
    if (n == 3) {
        A = area_tri(lx[0], ly[0], lx[1], ly[1], lx[2], ly[2]);
        bool atP = false, atQ = false;
        for (int k = 0; k < 3; ++k) {
            atP = atP || Dist(x[k], y[k], z[k], P[0], P[1], P[2]) < tol;
            atQ = atQ || Dist(x[k], y[k], z[k], Q[0], Q[1], Q[2]) < tol;
        }
        // Ends that fall on corners settle the matter by distance in space, without the area test.
        if (atP && atQ) return true;
    } else {
        // The quadrilateral is split along the diagonal from corner 0 to corner 2.
        A = std::fabs(area_tri(lx[0], ly[0], lx[1], ly[1], lx[2], ly[2])) +
            std::fabs(area_tri(lx[0], ly[0], lx[2], ly[2], lx[3], ly[3]));
    }
    // Adds up the triangles the point forms with each side. The sum equals the element's area for
    // a point inside or on the boundary and exceeds it outside: corners (0,0), (1,0), (0,1) have
    // area 0.5, where (0.5,0) gives 0 + 0.25 + 0.25 = 0.5 and (1,1) gives 1.5.
    const auto sum = [&](const double* s) {
        double total = 0.0;
        for (int k = 0; k < n; ++k) {
            const int k1 = (k + 1) % n;
            total += std::fabs(area_tri(s[0], s[1], lx[k], ly[k], lx[k1], ly[k1]));
        }
        return total;
    };
    // Here tol is compared with a difference of areas, not with a length. Height off the plane
    // does not enter; the box test above bounds it.
    return std::fabs(sum(p) - A) < tol && std::fabs(sum(q) - A) < tol;
}

}  // namespace elemsolver
using namespace elemsolver::loads3d;
using namespace elemsolver::loads3d::search;
using elemsolver::ElementHoldsEdge3D;

// The first element in list order that holds the point wins, and failing that the one with the
// nearest centre. A null list stands for all elements of the driver, while an empty list finds
// nothing.
int CFemEasy3D::FindFemElementByPoint(std::vector<CFemElement*>* elements, double x, double y, double z,
                                      CFemElement*& found, int curved) {
    const double tol = m_pFemData->m_fTol;
    const double P[3] = {x, y, z};
    std::vector<CFemElement*> all;
    if (!elements) {
        all.reserve(m_elements.size());
        for (const auto& e : m_elements) all.push_back(e.get());
        elements = &all;
    }
    found = nullptr;
    for (CFemElement* element : *elements) {
        double cx[4], cy[4], cz[4];
        const int n = ElementCorners(*element, cx, cy, cz);
        if (n == 3 || n == 4) {
            if (ShellHoldsPoint(n, cx, cy, cz, P, tol)) {
                found = element;
                return 1;
            }
        } else if (n == 2) {
            const double d1 = Dist(cx[0], cy[0], cz[0], x, y, z), d2 = Dist(cx[1], cy[1], cz[1], x, y, z);
            const double L = Dist(cx[0], cy[0], cz[0], cx[1], cy[1], cz[1]);
            // For a straight beam the two distances together must stay below L + tol: with L = 10,
            // tol = 0.01 and a point 1 beside the middle, 5.099 + 5.099 = 10.198 fails. A curved
            // one needs only each distance below 10.01, so the same point passes.
            if (curved ? (d1 < L + tol && d2 < L + tol) : (d1 + d2 < L + tol)) {
                found = element;
                return 1;
            }
        }
    }
    // The nearest triangle centroid or beam mid-point within 10: beyond
    // that nothing holds the point.
    double best = 10.0;
    // Quadrilaterals take no part in this pass. Only a strictly smaller distance counts, so a
    // centre exactly 10 away is not taken and the earlier of two equal ones stays.
    for (CFemElement* element : *elements) {
        double cx[4], cy[4], cz[4];
        const int n = ElementCorners(*element, cx, cy, cz);
        if (n != 3 && n != 2) continue;
        double m[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < n; ++k) {
            m[0] += n == 3 ? F(cx[k]) : cx[k];
            m[1] += n == 3 ? F(cy[k]) : cy[k];
            m[2] += n == 3 ? F(cz[k]) : cz[k];
        }
        const double d = Dist(m[0] / n, m[1] / n, m[2] / n, x, y, z);
        if (d < best) {
            best = d;
            found = element;
        }
    }
    return found ? 1 : 0;
}

// An empty list, like a null one, means all elements of the driver here, unlike in
// FindFemElementByPoint. An open run answers from its grid, and without one a plain scan does;
// both look for the first holder in list order.
int CFemEasy3D::FindFemElementByEdge(std::vector<CFemElement*>* elements, double x1, double y1, double z1,
                                     double x2, double y2, double z2, CFemElement*& found) {
    const double tol = m_pFemData->m_fTol;
    const double P[3] = {x1, y1, z1}, Q[3] = {x2, y2, z2};
    found = nullptr;
    if (!elements || elements->empty()) {
        if (elemsolver::FillRun3D* run = elemsolver::FillRun3D::Of(*this)) {
            found = run->FirstOnEdge(P, Q, tol);
            return found ? 1 : 0;
        }
        for (const auto& element : m_elements)
            if (ElementHoldsEdge3D(*element, P, Q, tol)) {
                found = element.get();
                return 1;
            }
        return 0;
    }
    if (elemsolver::FillRun3D* run = elemsolver::FillRun3D::Of(*this)) {
        found = run->FirstOnEdge(*elements, P, Q, tol);
        return found ? 1 : 0;
    }
    for (CFemElement* element : *elements)
        if (ElementHoldsEdge3D(*element, P, Q, tol)) {
            found = element;
            return 1;
        }
    return 0;
}

// Appends the elements that lie in the host to out, in list order and without clearing it. With a
// load given, each shell element taken also gets the load's value at its centroid in m_fWork. The
// return is 1 on every path, so it does not tell whether anything was found.
int CFemEasy3D::FindFemElementByDomain(CJsMianGouJian3D* member, std::vector<CFemElement*>* elements,
                                       CJsDomain3D* host, std::vector<CFemElement*>& out, double* unroll,
                                       CJsMianLoad3D* load) {
    if (!elements || !host || !member->m_pDomain) return 1;
    double lamda[9];
    member->GetDomainLamda(lamda);
    // The bilinear value at a local point over the host's first four points.
    const auto trapValue = [&](const double* c) {
        double qx[4] = {}, qy[4] = {}, qz[4] = {};
        for (int k = 0; k < 4 && k < static_cast<int>(host->m_cNode.size()); ++k) {
            const CJsNode3D* p = host->m_cNode[static_cast<std::size_t>(k)];
            double l[3];
            // The host's points go through the member's frame, so c must be given in that frame
            // too.
            Local(lamda, p->m_fx, p->m_fy, p->m_fz, l);
            qx[k] = l[0], qy[k] = l[1], qz[k] = l[2];
        }
        double value = 0.0;
        GetEleLoadonLocalTrap(load, c[0], c[1], c[2], qx, qy, qz, value);
        return value;
    };
    // The host's own frame decides, the point taken in global axes.
    const auto inHost = [&](const double* c) {
        int project = 1;
        return host->PointInDomain(c[0], c[1], c[2], &project) == 1;
    };
    for (CFemElement* element : *elements) {
        double cx[4], cy[4], cz[4];
        const int n = ElementCorners(*element, cx, cy, cz);
        if (n == 2) {
            const double a[3] = {cx[0], cy[0], cz[0]}, b[3] = {cx[1], cy[1], cz[1]};
            // A beam is taken only if both ends are in the host, and its m_fWork is left alone.
            if (inHost(a) && inHost(b)) out.push_back(element);
            continue;
        }
        if (n != 3 && n != 4) continue;
        double c[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < n; ++k) c[0] += F(cx[k]), c[1] += F(cy[k]), c[2] += F(cz[k]);
        for (double& v : c) v /= n;
        const int type = member->m_pDomain->m_nDomainType;
        // For triangles in a domain of type 1, PointInColumnDomain both decides and supplies the
        // value.
        if (n == 3 && type == 1) {
            double value = 0.0;
            if (PointInColumnDomain(member, host, load, c[0], c[1], c[2], unroll, value) == 1) {
                if (load) element->m_fWork = value;
                out.push_back(element);
            }
            continue;
        }
        // Triangles go on only in domains of type 0, while quadrilaterals reach the general test
        // whatever the type.
        if (n == 3 && type != 0) continue;
        if (!inHost(c)) continue;
        double l[3];
        // inHost took the centroid in global axes; trapValue needs the same point in the member's
        // frame.
        Local(lamda, c[0], c[1], c[2], l);
        if (load) element->m_fWork = trapValue(l);
        out.push_back(element);
    }
    return 1;
}

// ---- the fill's run ----------------------------------------------------------------

namespace elemsolver {

namespace {

// A cell grid over the boxes of a list's elements widened by the search
// margin; the elements of a box are among those of its cells. Elements
// appended to the list since the last search are taken in first.
class EdgeGrid {
public:
    using Get = std::function<CFemElement*(std::size_t)>;

    // The first element in list order holding the segment, or null.
    CFemElement* First(std::size_t count, const Get& get, const double* p, const double* q, double tol) {
        // Slightly wider than the margin of the edge rule, so that rounding does not drop an
        // element the rule would accept; tol = 0.01 gives 0.10001. Elements already in the grid
        // keep the margin they came in with, so tol should not rise above 0.1 between searches.
        const double margin = std::max(0.1, tol) * 1.0001;
        // A shorter list no longer matches the stored positions, so the grid starts over. Other
        // changes go unnoticed: during a run elements may be appended, but not swapped or
        // reordered.
        if (m_indexed > count) *this = EdgeGrid{};
        Update(count, get, margin);
        m_candidates.assign(m_large.begin(), m_large.end());
        const double lo[3] = {std::min(p[0], q[0]), std::min(p[1], q[1]), std::min(p[2], q[2])};
        const double hi[3] = {std::max(p[0], q[0]), std::max(p[1], q[1]), std::max(p[2], q[2])};
        const std::int64_t i0 = Cell(lo[0]), i1 = Cell(hi[0]), j0 = Cell(lo[1]), j1 = Cell(hi[1]), k0 = Cell(lo[2]),
                           k1 = Cell(hi[2]);
        // A segment whose box covers more than 4096 cells is answered by a plain scan, with no
        // cell lookups.
        if ((i1 - i0 + 1) * (j1 - j0 + 1) * (k1 - k0 + 1) > 4096) {
            for (std::size_t at = 0; at < count; ++at)
                if (ElementHoldsEdge3D(*get(at), p, q, tol)) return get(at);
            return nullptr;
        }
        for (std::int64_t i = i0; i <= i1; ++i)
            for (std::int64_t j = j0; j <= j1; ++j)
                for (std::int64_t k = k0; k <= k1; ++k)
                    if (auto it = m_cells.find(Key(i, j, k)); it != m_cells.end())
                        m_candidates.insert(m_candidates.end(), it->second.begin(), it->second.end());
        // The cells give positions out of order and repeat an element that spans several of them.
        // Sorting restores list order, so the first match is the one a scan would find.
        std::sort(m_candidates.begin(), m_candidates.end());
        m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()), m_candidates.end());
        for (std::size_t at : m_candidates)
            if (ElementHoldsEdge3D(*get(at), p, q, tol)) return get(at);
        return nullptr;
    }

private:
    // floor keeps the cells equal across zero: with cells of 1, -0.5 goes to cell -1, where
    // truncation would put it in cell 0 beside 0.5.
    std::int64_t Cell(double v) const { return static_cast<std::int64_t>(std::floor(v / m_cell)); }
    static std::uint64_t Key(std::int64_t i, std::int64_t j, std::int64_t k) {
        // Three fields of 21 bits; cell -1 becomes 0x1fffff. Cells 2^21 apart on an axis share a
        // key, which only adds candidates, as each one is tested in full afterwards.
        return (static_cast<std::uint64_t>(i & 0x1fffff) << 42) | (static_cast<std::uint64_t>(j & 0x1fffff) << 21) |
               static_cast<std::uint64_t>(k & 0x1fffff);
    }
    static int Box(CFemElement& e, double margin, double* lo, double* hi) {
        double x[4], y[4], z[4];
        const int n = loads3d::ElementCorners(e, x, y, z);
        if (n < 2) return 0;
        const double* c[3] = {x, y, z};
        for (int a = 0; a < 3; ++a) {
            lo[a] = *std::min_element(c[a], c[a] + n) - margin;
            hi[a] = *std::max_element(c[a], c[a] + n) + margin;
        }
        return n;
    }
    void Update(std::size_t count, const Get& get, double margin) {
        double lo[3], hi[3];
        // The cell size is set once and then kept, because the keys already stored depend on it.
        if (m_cell <= 0.0) {
            // Cells about twice the mean element.
            double extent = 0.0;
            std::size_t counted = 0;
            for (std::size_t at = 0; at < count; ++at)
                if (Box(*get(at), 0.0, lo, hi)) {
                    extent += std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
                    ++counted;
                }
            // A mean extent of 0.5 with margin 0.10001 gives max(1.0, 0.40004) = 1.0. The lower
            // bound of four margins keeps very small elements from spreading over many cells once
            // their boxes are widened.
            m_cell = std::max(counted ? 2.0 * extent / static_cast<double>(counted) : 1.0, 4.0 * margin);
        }
        for (; m_indexed < count; ++m_indexed) {
            // An element without corners is passed over but still counted, so m_indexed remains a
            // position in the list.
            if (!Box(*get(m_indexed), margin, lo, hi)) continue;
            const std::int64_t i0 = Cell(lo[0]), i1 = Cell(hi[0]), j0 = Cell(lo[1]), j1 = Cell(hi[1]),
                               k0 = Cell(lo[2]), k1 = Cell(hi[2]);
            // An element over more than 64 cells is kept apart, and First adds it to the
            // candidates of each search instead.
            if ((i1 - i0 + 1) * (j1 - j0 + 1) * (k1 - k0 + 1) > 64) {
                m_large.push_back(m_indexed);
                continue;
            }
            for (std::int64_t i = i0; i <= i1; ++i)
                for (std::int64_t j = j0; j <= j1; ++j)
                    for (std::int64_t k = k0; k <= k1; ++k) m_cells[Key(i, j, k)].push_back(m_indexed);
        }
    }

    double m_cell = 0.0;
    std::size_t m_indexed = 0;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
    std::vector<std::size_t> m_large;  // elements over too many cells
    // Refilled by each search; a member only so that its storage is reused.
    std::vector<std::size_t> m_candidates;
};

// Each thread sees only the runs it opened, so a run must be closed on the thread that opened it
// for its entry to be removed.
thread_local std::vector<FillRun3D*> g_runs;

}  // namespace

struct FillRun3D::State {
    EdgeGrid all;
    // The members' lists by the list searched: a list is a member's field,
    // in place for the run.
    std::unordered_map<const std::vector<CFemElement*>*, EdgeGrid> lists;
    std::vector<const CJsLineGouJian3D*> applied;
};

FillRun3D::FillRun3D(CFemEasy3D& driver) : m_driver(driver), m_state(std::make_unique<State>()) {
    g_runs.push_back(this);
}

FillRun3D::~FillRun3D() { std::erase(g_runs, this); }

FillRun3D* FillRun3D::Of(const CFemEasy3D& driver) {
    // Newest first, so that a run opened inside another for the same driver is the one found.
    for (auto it = g_runs.rbegin(); it != g_runs.rend(); ++it)
        if (&(*it)->m_driver == &driver) return *it;
    return nullptr;
}

CFemElement* FillRun3D::FirstOnEdge(const double* p, const double* q, double tol) {
    const FemElementList& elements = m_driver.m_elements;
    return m_state->all.First(elements.size(), [&](std::size_t at) { return elements[at].get(); }, p, q, tol);
}

CFemElement* FillRun3D::FirstOnEdge(const std::vector<CFemElement*>& list, const double* p, const double* q,
                                    double tol) {
    // The grid is made empty at the first search of a list and belongs to the list's address.
    // Another list placed at that address during the run would be answered from the old grid.
    return m_state->lists[&list].First(list.size(), [&](std::size_t at) { return list[at]; }, p, q, tol);
}

bool FillRun3D::FirstApplication(const CJsLineGouJian3D* host) {
    auto& applied = m_state->applied;
    // Hosts are compared by address and stay listed until the run ends, so each later call for the
    // same host gives false.
    if (std::find(applied.begin(), applied.end(), host) != applied.end()) return false;
    applied.push_back(host);
    return true;
}

}  // namespace elemsolver
