// Closed lofts and checked booleans for the caisson's 3D solid.

#include "juxing_solid_parts.h"

#include <map>
#include <utility>

#include <spacekernel/solid_boolean.h>

namespace gravitymodel::solid {

namespace {

struct Tri {
    CGeoVertex a, b, c;
};

double SignedVolume(const std::vector<Tri>& tris) {
    double v = 0;
    for (const Tri& t : tris)
        v += t.a.x * (t.b.y * t.c.z - t.b.z * t.c.y) - t.a.y * (t.b.x * t.c.z - t.b.z * t.c.x) +
             t.a.z * (t.b.x * t.c.y - t.b.y * t.c.x);
    return v / 6;
}

}  // namespace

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

void AddLoft(CYQSBObject3D& solid, const std::vector<Ring>& rings) {
    if (rings.size() < 2 || rings[0].size() < 3) return;
    const std::size_t n = rings[0].size();
    std::vector<Tri> tris;
    for (std::size_t k = 1; k + 1 < n; ++k) {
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
    const bool flip = SignedVolume(tris) < 0;
    for (const Tri& t : tris) {
        if (flip)
            solid.AddFace(t.a, t.c, t.b);
        else
            solid.AddFace(t.a, t.b, t.c);
    }
}

int IsClosed(const CYQSBObject3D& solid) {
    std::map<std::pair<const void*, const void*>, int> edges;
    for (const auto& f : solid.faces) {
        const CYQSBVertex* v[3] = {f->V1, f->V2, f->V3};
        for (int i = 0; i < 3; ++i) ++edges[{v[i], v[(i + 1) % 3]}];
    }
    if (edges.empty()) return 0;
    for (const auto& [edge, count] : edges) {
        if (count != 1) return 0;
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != 1) return 0;
    }
    return 1;
}

bool Combine(std::unique_ptr<CYQSBObject3D>& a, CYQSBObject3D& b, bool subtract) {
    if (!a) return false;
    auto out = std::make_unique<CYQSBObject3D>();
    {
        CYqSolidBoolean op(a.get(), &b);
        const int rc = subtract ? op.Diference_A_And_B() : op.Union_A_And_B();
        if (rc != 1 || !op.result || !op.result->IsValid()) return false;
        *out = *op.result;  // copied out before the boolean goes
    }
    if (!IsClosed(*out)) return false;
    a = std::move(out);
    return true;
}

}  // namespace gravitymodel::solid
