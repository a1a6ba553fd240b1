// Closed lofts and checked booleans for the caisson's 3D solid.

#include "juxing_solid_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include <spacekernel/solid_bool_model.h>

namespace gravitymodel::solid {

namespace {

// Faces narrower than this are needles, points this close are one point
// and points this close to an edge lie on it.
constexpr double kSliver = 1e-6;

// Turns polygons, profiles and rings into triangles for the 3D solid. Loose faces are cut up by
// AddPolygon, gathered in a list and passed to SolidOf, which welds their corners and splits their
// edges through Conforming so that IsClosed can pair the edges. AddLoft and AddPrismXZ instead
// build a whole shell at once, turn it outward by its signed volume and add it to an existing
// solid without that welding step.
struct Tri {
    CGeoVertex a, b, c;
};

// Sums the signed tetrahedra between the origin and each triangle. The sign tells the winding only
// if the shell is closed and its triangles agree with one another: a unit cube gives 1 when wound
// outward and -1 when wound inward.
double SignedVolume(const std::vector<Tri>& tris) {
    double v = 0;
    for (const Tri& t : tris)
        v += t.a.x * (t.b.y * t.c.z - t.b.z * t.c.y) - t.a.y * (t.b.x * t.c.z - t.b.z * t.c.x) +
             t.a.z * (t.b.x * t.c.y - t.b.y * t.c.x);
    return v / 6;
}

// The points of `sorted` (by x) strictly inside the segment p-q, ordered
// from p.
std::vector<CGeoVertex> PointsOn(const std::vector<CGeoVertex>& sorted, const CGeoVertex& p, const CGeoVertex& q) {
    constexpr double tol = kSliver;
    const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    const double len2 = dx * dx + dy * dy + dz * dz;
    std::vector<std::pair<double, CGeoVertex>> found;
    if (len2 <= 0) return {};
    const double lo = std::min(p.x, q.x) - tol, hi = std::max(p.x, q.x) + tol;
    // The binary search relies on the ascending x order and skips points that cannot lie near the
    // segment.
    auto it = std::lower_bound(sorted.begin(), sorted.end(), lo, [](const CGeoVertex& v, double x) { return v.x < x; });
    for (; it != sorted.end() && it->x <= hi; ++it) {
        const CGeoVertex& r = *it;
        // The position along the segment, 0 at p and 1 at q, by projecting r onto it.
        const double t = ((r.x - p.x) * dx + (r.y - p.y) * dy + (r.z - p.z) * dz) / len2;
        if (t <= 0 || t >= 1) continue;
        const double ex = p.x + t * dx - r.x, ey = p.y + t * dy - r.y, ez = p.z + t * dz - r.z;
        if (ex * ex + ey * ey + ez * ez > tol * tol) continue;
        const double along = std::sqrt(len2) * std::min(t, 1 - t);
        // On a segment of length 10, a point at t = 0.0000005 is 0.000005 from p and is skipped;
        // keeping it would make a tiny extra edge.
        if (along <= 1e-5) continue;  // the corner itself, within the merge distance
        found.emplace_back(t, r);
    }
    // The scan ran by x, which need not be the direction from p to q, so the points are put in
    // order along the segment.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CGeoVertex> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

// Adds the closed shell's triangles, all turned outward.
void AddOutward(CYQSBObject3D& solid, const std::vector<Tri>& tris) {
    // Either all triangles are flipped or none, so the caller must wind them consistently among
    // themselves.
    const bool flip = SignedVolume(tris) < 0;
    for (const Tri& t : tris) {
        if (flip)
            solid.AddFace(t.a, t.c, t.b);
        else
            solid.AddFace(t.a, t.b, t.c);
    }
}

}  // namespace

// The octree bounds are set before any face goes in, so the caller has to know the extent of the
// whole body beforehand.
std::unique_ptr<CYQSBObject3D> NewSolid(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax) {
    auto s = std::make_unique<CYQSBObject3D>();
    s->SetOctaTreeBound(xmin, ymin, zmin, xmax, ymax, zmax);
    return s;
}

Ring Moved(const Ring& loop, double dx, double dy, double dz) {
    Ring out = loop;
    for (CGeoVertex& p : out) p.Set(p.x + dx, p.y + dy, p.z + dz);
    return out;
}

// Joins successive rings with side walls and caps the first and last. Every ring needs at least as
// many points as the first, in matching order, since point i is joined to point i of the next
// ring. Fewer than two rings or three points add nothing. Two rings of four points give 4 cap and
// 8 side triangles.
void AddLoft(CYQSBObject3D& solid, const std::vector<Ring>& rings) {
    if (rings.size() < 2 || rings[0].size() < 3) return;
    const std::size_t n = rings[0].size();
    std::vector<Tri> tris;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        // The caps are fans from point 0, which suits convex end rings. The first cap runs
        // backwards so that its edges oppose those of the side walls.
        tris.push_back({rings.front()[0], rings.front()[k + 1], rings.front()[k]});
        tris.push_back({rings.back()[0], rings.back()[k], rings.back()[k + 1]});
    }
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const Ring& p = rings[r];
        const Ring& q = rings[r + 1];
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            tris.push_back({p[i], p[j], q[j]});
            tris.push_back({p[i], q[j], q[i]});
        }
    }
    AddOutward(solid, tris);
}

namespace {

// Twice the signed area of triangle o-a-b, positive when counter-clockwise. With o at the origin,
// summing over a loop's edges gives twice the loop's area.
double Cross(const std::pair<double, double>& o, const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// Triangles (index triples, counter-clockwise) of a simple polygon given
// counter-clockwise, by clipping ears.
std::vector<std::array<std::size_t, 3>> Ears(const std::vector<std::pair<double, double>>& p) {
    std::vector<std::size_t> idx(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) idx[i] = i;
    std::vector<std::array<std::size_t, 3>> out;
    // Each pass cuts off one corner, so n points end as n - 2 triangles; fewer than three points
    // give none.
    while (idx.size() > 3) {
        bool clipped = false;
        for (std::size_t k = 0; k < idx.size(); ++k) {
            const std::size_t a = idx[(k + idx.size() - 1) % idx.size()], b = idx[k], c = idx[(k + 1) % idx.size()];
            // Relies on counter-clockwise input; both callers reverse a loop of negative area
            // first.
            if (Cross(p[a], p[b], p[c]) <= 0) continue;  // reflex or flat
            bool inside = false;
            for (std::size_t m : idx) {
                if (m == a || m == b || m == c) continue;
                if (Cross(p[a], p[b], p[m]) > 1e-12 && Cross(p[b], p[c], p[m]) > 1e-12 && Cross(p[c], p[a], p[m]) > 1e-12) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;  // strict: a vertex on a diagonal does not block
            out.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
            break;
        }
        // Stops rather than looping forever when no corner can be cut; the triangles found so far
        // are returned.
        if (!clipped) break;  // not a simple polygon
    }
    if (idx.size() == 3) out.push_back({idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace

// The profile may be concave, because the end faces go through Ears, and may run either way round.
// y0 and y1 may come in either order too, since AddOutward settles the final direction.
void AddPrismXZ(CYQSBObject3D& solid, const std::vector<std::pair<double, double>>& xz, double y0, double y1) {
    std::vector<std::pair<double, double>> p = xz;
    double area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) area += Cross({0, 0}, p[i], p[(i + 1) % p.size()]);
    if (area < 0) std::reverse(p.begin(), p.end());
    std::vector<Tri> tris;
    // In the x-z plane counter-clockwise means a normal along −y: the face
    // at y0 as it is, the face at y1 reversed.
    for (const auto& t : Ears(p)) {
        tris.push_back({{p[t[0]].first, y0, p[t[0]].second}, {p[t[1]].first, y0, p[t[1]].second},
                        {p[t[2]].first, y0, p[t[2]].second}});
        tris.push_back({{p[t[0]].first, y1, p[t[0]].second}, {p[t[2]].first, y1, p[t[2]].second},
                        {p[t[1]].first, y1, p[t[1]].second}});
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const CGeoVertex a0(a.first, y0, a.second), b0(b.first, y0, b.second), a1(a.first, y1, a.second),
            b1(b.first, y1, b.second);
        // Each side runs its shared edge opposite to the end face, from b0 to a0 where the cap has
        // a0 to b0, as SignedVolume needs.
        tris.push_back({a0, b1, b0});
        tris.push_back({a0, a1, b1});
    }
    AddOutward(solid, tris);
}

// Expects a flat loop. Its own direction does not matter, because each triangle is turned to agree
// with `normal`, which need not have unit length.
void AddPolygon(Faces& out, const Ring& loop, const CGeoVertex& normal) {
    // Project along the normal's largest component.
    const double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    // Dropping the largest component keeps the projected loop from collapsing to a line.
    const int drop = ax >= ay && ax >= az ? 0 : (ay >= az ? 1 : 2);
    auto uv = [&](const CGeoVertex& v) {
        return drop == 0 ? std::pair{v.y, v.z} : drop == 1 ? std::pair{v.z, v.x} : std::pair{v.x, v.y};
    };
    Ring distinct;
    // Repeated neighbours are removed by exact comparison, so a ring that names its corners twice,
    // like the cells' floor inset, becomes a plain rectangle.
    for (const CGeoVertex& v : loop)
        if (distinct.empty() || v.x != distinct.back().x || v.y != distinct.back().y || v.z != distinct.back().z)
            distinct.push_back(v);
    while (distinct.size() > 1 && distinct.front().x == distinct.back().x && distinct.front().y == distinct.back().y &&
           distinct.front().z == distinct.back().z)
        distinct.pop_back();
    std::vector<CGeoVertex> pts;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        const CGeoVertex& prev = distinct[(i + distinct.size() - 1) % distinct.size()];
        const CGeoVertex& next = distinct[(i + 1) % distinct.size()];
        const auto a = uv(prev), b = uv(distinct[i]), c = uv(next);
        const double len = std::hypot(c.first - a.first, c.second - a.second);
        // The cross product over the length is the distance of the point from the line through its
        // neighbours. Flat points would give no ear; where another face has a corner there,
        // Conforming splits the edge again.
        if (len > 0 && std::fabs(Cross(a, b, c)) / len <= 1e-9) continue;  // in line
        pts.push_back(distinct[i]);
    }
    std::vector<std::pair<double, double>> p;
    for (const CGeoVertex& v : pts) p.push_back(uv(v));
    double area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) area += Cross({0, 0}, p[i], p[(i + 1) % p.size()]);
    // Both lists are reversed together because the indices from Ears are used on the 3D points as
    // well.
    if (area < 0) {
        std::reverse(p.begin(), p.end());
        std::reverse(pts.begin(), pts.end());
    }
    for (const auto& t : Ears(p)) {
        Face3 f{pts[t[0]], pts[t[1]], pts[t[2]]};
        const double ux = f.b.x - f.a.x, uy = f.b.y - f.a.y, uz = f.b.z - f.a.z;
        const double vx = f.c.x - f.a.x, vy = f.c.y - f.a.y, vz = f.c.z - f.a.z;
        // Dot product of the triangle's normal with the wanted one; a negative value means it
        // faces the wrong way, and swapping two corners turns it.
        const double d = (uy * vz - uz * vy) * normal.x + (uz * vx - ux * vz) * normal.y + (ux * vy - uy * vx) * normal.z;
        if (d < 0) std::swap(f.b, f.c);
        out.push_back(f);
    }
}

// The faces may meet with corners in the middle of each other's edges; Conforming resolves that
// before the solid is returned.
std::unique_ptr<CYQSBObject3D> SolidOf(const Faces& faces, double xmin, double ymin, double zmin, double xmax,
                                       double ymax, double zmax) {
    auto raw = NewSolid(xmin, ymin, zmin, xmax, ymax, zmax);
    for (const Face3& f : faces) raw->AddFace(f.a, f.b, f.c);
    return Conforming(*raw);
}

// Returns 1 if every directed edge occurs once and its reverse once, as on a tetrahedron with 12
// directed edges in 6 pairs. Vertices are compared by address, so faces must share vertex objects,
// not merely coordinates. Form3DData calls it before the corbel shells are added.
int IsClosed(const CYQSBObject3D& solid) {
    std::map<std::pair<const void*, const void*>, int> edges;
    for (const auto& f : solid.faces) {
        const CYQSBVertex* v[3] = {f->V1, f->V2, f->V3};
        for (int i = 0; i < 3; ++i) ++edges[{v[i], v[(i + 1) % 3]}];
    }
    if (edges.empty()) return 0;
    for (const auto& [edge, count] : edges) {
        // A second use in the same direction means a doubled face or a neighbour wound the wrong
        // way.
        if (count != 1) return 0;
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != 1) return 0;
    }
    return 1;
}

// The solid with every face split at the vertices that lie on its edges,
// so that neighbouring faces share whole edges: a face with such points
// becomes a fan about its centroid.
std::unique_ptr<CYQSBObject3D> Conforming(const CYQSBObject3D& in) {
    using Key = std::tuple<double, double, double>;
    auto key = [](const CGeoVertex& v) { return Key(v.x, v.y, v.z); };
    std::vector<CGeoVertex> all;
    for (const auto& f : in.faces)
        for (const CYQSBVertex* v : {f->V1, f->V2, f->V3}) all.push_back(v->GetPosition());
    std::sort(all.begin(), all.end(), [&](const CGeoVertex& a, const CGeoVertex& b) { return key(a) < key(b); });
    // Weld points closer than the needle width.
    std::map<Key, CGeoVertex> weld;
    std::vector<CGeoVertex> reps;
    for (const CGeoVertex& v : all) {
        if (weld.count(key(v))) continue;
        const CGeoVertex* found = nullptr;
        // `reps` grows in ascending x, so the backward search can stop once x lies more than
        // kSliver behind. Comparing with the kept point and not the previous one prevents drift: x
        // = 0, 0.0000008 and 0.0000016 leave 0 and 0.0000016.
        for (auto it = reps.rbegin(); it != reps.rend() && it->x >= v.x - kSliver; ++it)
            if (std::fabs(it->y - v.y) <= kSliver && std::fabs(it->z - v.z) <= kSliver && std::fabs(it->x - v.x) <= kSliver) {
                found = &*it;
                break;
            }
        if (!found) reps.push_back(v);
        weld[key(v)] = found ? *found : v;
    }
    // PointsOn searches this list by x.
    std::sort(reps.begin(), reps.end(), [&](const CGeoVertex& a, const CGeoVertex& b) { return key(a) < key(b); });
    const CYQSBBound& b = in.bound;
    auto out = NewSolid(b.xmin - 1, b.ymin - 1, b.zmin - 1, b.xmax + 1, b.ymax + 1, b.zmax + 1);
    for (const auto& f : in.faces) {
        // Every corner was entered in `weld` above, so these lookups find an entry and do not
        // insert a default one.
        const CGeoVertex c[3] = {weld[key(f->V1->GetPosition())], weld[key(f->V2->GetPosition())],
                                 weld[key(f->V3->GetPosition())]};
        double longest = 0;
        for (int i = 0; i < 3; ++i)
            longest = std::max(longest, std::hypot(c[i].x - c[(i + 1) % 3].x, c[i].y - c[(i + 1) % 3].y,
                                                   c[i].z - c[(i + 1) % 3].z));
        const double ux = c[1].x - c[0].x, uy = c[1].y - c[0].y, uz = c[1].z - c[0].z;
        const double vx = c[2].x - c[0].x, vy = c[2].y - c[0].y, vz = c[2].z - c[0].z;
        const double area2 = std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
        // Twice the area over the longest side is the triangle's height: a side of 4 with a height
        // of 0.0000005 is dropped. The zero-length test comes first to avoid dividing by zero.
        if (longest <= 0 || area2 / longest < kSliver) continue;  // a needle
        std::vector<CGeoVertex> loop;
        for (int i = 0; i < 3; ++i) {
            loop.push_back(c[i]);
            // Two faces on the same edge search the same points and find them in opposite order,
            // so their pieces pair up.
            for (const CGeoVertex& r : PointsOn(reps, c[i], c[(i + 1) % 3])) loop.push_back(r);
        }
        if (loop.size() == 3) {
            out->AddFace(c[0], c[1], c[2]);
            continue;
        }
        // A fan from a corner would make flat triangles with the points on that corner's own
        // edges. The centroid lies inside the face, so it adds nothing to the shared edges.
        const CGeoVertex m((c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3, (c[0].z + c[1].z + c[2].z) / 3);
        // Keeps the face's winding and makes one triangle for each loop point: two extra points on
        // the edges give five.
        for (std::size_t i = 0; i < loop.size(); ++i) out->AddFace(loop[i], loop[(i + 1) % loop.size()], m);
    }
    return out;
}

}  // namespace gravitymodel::solid
