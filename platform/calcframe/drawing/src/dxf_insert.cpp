// Merging one drawing into another under an affine map.
#include <algorithm>
#include <cmath>

#include "dxf_geometry.h"

namespace calcframe::drawing {

namespace {

// Largest and smallest stretch of the plane part.
void PlaneStretch(const Affine& a, double& smax, double& smin) {
    // The entries p, q and r form the plane part times its transpose, whose eigenvalues are the
    // squared stretches. Scaling by 2 in x and 1 in y gives p 4, q 1, r 0, so mean 2.5, diff 1.5
    // and stretches 2 and 1.
    const double p = a.m[0] * a.m[0] + a.m[3] * a.m[3];
    const double q = a.m[1] * a.m[1] + a.m[4] * a.m[4];
    const double r = a.m[0] * a.m[1] + a.m[3] * a.m[4];
    const double mean = (p + q) / 2, diff = std::sqrt(std::max(0.0, (p - q) * (p - q) / 4 + r * r));
    smax = std::sqrt(mean + diff);
    // For a map that squashes the plane to a line, rounding can push the difference just below
    // zero; the clamp keeps the root from becoming NaN.
    smin = std::sqrt(std::max(0.0, mean - diff));
}

// Curves are flattened before they are mapped, so the tolerance shrinks with the ratio of the
// stretches: scales of 4 and 1 give 2.5e-4 instead of 1e-3. The lower limit keeps the step from
// vanishing when one stretch is near zero, and a zero map skips the division.
double StepFor(const Affine& a) {
    double smax, smin;
    PlaneStretch(a, smax, smin);
    if (smax <= 0) return StepForTolerance(1e-3);
    return StepForTolerance(std::clamp(1e-3 * smin / smax, 1e-7, 1e-3));
}

// Sends the unit vector of the angle through the map and reads its angle back, which covers
// rotation, mirroring and uneven scales alike. The result is in radians from -π to π.
double MappedAngle(const Affine& a, double angle) {
    double ox, oy;
    a.ApplyDir(std::cos(angle), std::sin(angle), ox, oy);
    return std::atan2(oy, ox);
}

float Deg(double radians) { return static_cast<float>(radians / kDeg); }

// The pick index is not copied here; InsertMapped sets it on the entities it adds itself.
void CopyStyle(const ACAD_ENTITY& from, ACAD_ENTITY& to) {
    to.m_strLayer = from.m_strLayer;
    to.m_nColor = from.m_nColor;
    to.m_strLType = from.m_strLType;
    to.m_bHighlight = from.m_bHighlight;
}

// A closed outline must arrive with its first point repeated at the end. That point is dropped
// because the closed flag already draws the last side. One vertex off z = 0 is enough to mark the
// polyline as 3D.
std::unique_ptr<ACAD_ENTITY> PolylineOf(const ACAD_ENTITY& style, const std::vector<CFPoint>& pts,
                                        bool closed) {
    auto pl = std::make_unique<ACAD_POLYLINE>();
    CopyStyle(style, *pl);
    std::size_t n = pts.size();
    if (closed && n > 1) --n;  // the repeated first point
    for (std::size_t i = 0; i < n; ++i) {
        pl->vertices.push_back({pts[i].x, pts[i].y, pts[i].z});
        if (pts[i].z != 0.0f) pl->flags |= ACAD_POLYLINE::k3D;
    }
    if (closed) pl->flags |= ACAD_POLYLINE::kClosed;
    return pl;
}

std::vector<CFPoint> MapAll(const Affine& a, std::vector<CFPoint> pts) {
    for (auto& p : pts) p = a.Apply(p);
    return pts;
}

// The vertices of a polyline or hatch loop under the map; bulges survive a
// similarity (mirrors flip their sign), otherwise arcs are flattened.
std::vector<DxfVertex> MapVertices(const std::vector<DxfVertex>& in, bool closed, const Affine& a) {
    std::vector<DxfVertex> out;
    const bool similar = a.IsPlaneSimilarity();
    // Widths need one factor even under an uneven map, so the geometric mean of the stretches is
    // used: scales of 4 and 1 widen by 2.
    const double s = similar ? a.PlaneScale() : std::sqrt(std::fabs(a.Det2()));
    const bool hasBulge = std::any_of(in.begin(), in.end(), [](const DxfVertex& v) { return v.bulge != 0.0f; });
    // Straight sides stay straight under any affine map, so without bulges mapping the vertices is
    // exact and nothing has to be flattened.
    if (similar || !hasBulge) {
        for (const auto& v : in) {
            const CFPoint p = a.Apply({v.x, v.y, v.z});
            out.push_back({p.x, p.y, p.z, a.Det2() < 0 ? -v.bulge : v.bulge,
                           static_cast<float>(v.startWidth * s), static_cast<float>(v.endWidth * s)});
        }
        return out;
    }
    ACAD_POLYLINE pl;
    pl.vertices = in;
    pl.flags = closed ? ACAD_POLYLINE::kClosed : 0;
    auto pts = MapAll(a, FlattenPolyline(pl, StepFor(a)));
    // Vertex lists close implicitly, so the repeated first point of a closed outline must go or it
    // would add a side of zero length.
    if (closed && pts.size() > 1) pts.pop_back();
    for (const auto& p : pts) out.push_back({p.x, p.y, p.z});
    return out;
}

// Texts stay readable: a mirrored text is placed on the mirrored box and
// turned half round when it would read upside down.
std::unique_ptr<ACAD_TEXT> MapText(const DXF& dst, const ACAD_TEXT& t, const Affine& a) {
    auto out = std::make_unique<ACAD_TEXT>(t);
    const double ang = t.angle * kDeg;
    double dx, dy, ux, uy;
    // The images of the base-line direction and of the up direction give the new width and height
    // separately.
    a.ApplyDir(std::cos(ang), std::sin(ang), dx, dy);
    a.ApplyDir(-std::sin(ang), std::cos(ang), ux, uy);
    const double dlen = std::hypot(dx, dy);
    const CFPoint base = a.Apply(t.pt);
    out->pt = base;
    // With the base line squashed to a point there is no direction to divide by; the text is moved
    // but keeps its size and angle.
    if (dlen <= 0) return out;
    const double ex = dx / dlen, ey = dy / dlen;
    const double nx = -ey, ny = ex;
    // Text cannot be sheared, so only the part of the mapped up vector at right angles to the base
    // line counts as height. A negative sign means the map mirrors.
    const double upSigned = nx * ux + ny * uy;
    const double up = std::fabs(upSigned);
    out->height = static_cast<float>(t.height * up);
    // The width factor takes up what the height does not: stretching x by 2 and leaving y keeps
    // the height and doubles the factor.
    if (up > 0) out->widthFactor = static_cast<float>(t.widthFactor * dlen / up);
    double angle = std::atan2(ey, ex);
    double px = base.x, py = base.y;
    if (upSigned < 0) {
        // Moves the anchor to the image of the text's top left corner, which is the bottom left of
        // the mirrored box. Flipping y on a text of height 2 at (0, 0) puts it at (0, -2).
        px += ux * t.height;
        py += uy * t.height;
        const double deg = std::fmod(angle / kDeg + 720.0, 360.0);
        // The margin leaves a text at exactly 90° alone despite rounding, while one at 270° is
        // turned to 90°.
        if (deg > 90.0 + 1e-6 && deg <= 270.0 + 1e-6) {
            const double w = dst.GetTextWidth(out->text, out->height, out->widthFactor, out->style.c_str());
            // Goes to the opposite corner of the box before the half turn. Flipping x on a text 10
            // wide and 2 high at (0, 0) gives (0, 2) at 180°, then (-10, 0) at 0°. The width is
            // measured in dst, so its style must have been merged before.
            px += ex * w + nx * out->height;
            py += ey * w + ny * out->height;
            angle += kPi;
        }
    }
    out->pt = {static_cast<float>(px), static_cast<float>(py), base.z};
    out->angle = Deg(std::remainder(angle, 2 * kPi));
    return out;
}

}  // namespace

// The images of one primitive entity (not an insert or dimension).
std::vector<std::unique_ptr<ACAD_ENTITY>> MapPrimitive(const DXF& dst, const ACAD_ENTITY& e,
                                                       const Affine& a) {
    std::vector<std::unique_ptr<ACAD_ENTITY>> out;
    const bool similar = a.IsPlaneSimilarity();
    switch (e.GetType()) {
    case DXF_POINT: {
        auto c = std::make_unique<ACAD_POINT>(static_cast<const ACAD_POINT&>(e));
        c->pt = a.Apply(c->pt);
        out.push_back(std::move(c));
        break;
    }
    case DXF_LINE: {
        auto c = std::make_unique<ACAD_LINE>(static_cast<const ACAD_LINE&>(e));
        c->p1 = a.Apply(c->p1);
        c->p2 = a.Apply(c->p2);
        out.push_back(std::move(c));
        break;
    }
    case DXF_SOLID: {
        auto c = std::make_unique<ACAD_SOLID>(static_cast<const ACAD_SOLID&>(e));
        for (auto& p : c->pts) p = a.Apply(p);
        out.push_back(std::move(c));
        break;
    }
    case DXF_3DFACE: {
        auto c = std::make_unique<ACAD_3DFACE>(static_cast<const ACAD_3DFACE&>(e));
        for (auto& p : c->pts) p = a.Apply(p);
        out.push_back(std::move(c));
        break;
    }
    case DXF_TEXT: out.push_back(MapText(dst, static_cast<const ACAD_TEXT&>(e), a)); break;
    case DXF_CIRCLE: {
        const auto& c = static_cast<const ACAD_CIRCLE&>(e);
        // A similarity keeps a circle a circle; any other map makes it an ellipse, which is stored
        // as a closed polyline.
        if (similar) {
            auto m = std::make_unique<ACAD_CIRCLE>(c);
            m->center = a.Apply(c.center);
            m->radius = static_cast<float>(c.radius * a.PlaneScale());
            out.push_back(std::move(m));
        } else {
            std::vector<CFPoint> pts;
            ArcPoints(c.center.x, c.center.y, c.center.z, c.radius, 0, 2 * kPi, StepFor(a), pts);
            out.push_back(PolylineOf(e, MapAll(a, pts), true));
        }
        break;
    }
    case DXF_ARC: {
        const auto& c = static_cast<const ACAD_ARC&>(e);
        const double a0 = c.startAngle * kDeg, a1 = c.endAngle * kDeg;
        if (similar) {
            auto m = std::make_unique<ACAD_ARC>(c);
            m->center = a.Apply(c.center);
            m->radius = static_cast<float>(c.radius * a.PlaneScale());
            double n0 = MappedAngle(a, a0), n1 = MappedAngle(a, a0 + Sweep(a0, a1));
            // Arcs run counterclockwise from start to end and a mirror reverses that, so the ends
            // swap: 0° to 90° flipped in y becomes -90° to 0°.
            if (a.Det2() < 0) std::swap(n0, n1);
            m->startAngle = Deg(n0);
            m->endAngle = Deg(n1);
            out.push_back(std::move(m));
        } else {
            std::vector<CFPoint> pts;
            ArcPoints(c.center.x, c.center.y, c.center.z, c.radius, a0, a1, StepFor(a), pts);
            out.push_back(PolylineOf(e, MapAll(a, pts), false));
        }
        break;
    }
    case DXF_POLYLINE: {
        auto c = std::make_unique<ACAD_POLYLINE>(static_cast<const ACAD_POLYLINE&>(e));
        c->vertices = MapVertices(c->vertices, c->IsClosed(), a);
        // The 3D flag is added but not cleared, so a 3D polyline mapped down to z = 0 keeps it.
        for (const auto& v : c->vertices)
            if (v.z != 0.0f) c->flags |= ACAD_POLYLINE::k3D;
        out.push_back(std::move(c));
        break;
    }
    case DXF_HATCH: {
        auto c = std::make_unique<ACAD_HATCH>(static_cast<const ACAD_HATCH&>(e));
        for (auto& loop : c->loops) loop = MapVertices(loop, true, a);
        c->patternAngle = Deg(MappedAngle(a, c->patternAngle * kDeg));
        c->patternScale = static_cast<float>(c->patternScale * std::sqrt(std::fabs(a.Det2())));
        out.push_back(std::move(c));
        break;
    }
    // Other types give an empty list, so callers add nothing for them.
    default: break;
    }
    return out;
}

namespace {

// On equal names the definition in dst wins, and source entities using that name take on its look.
// Blocks are not merged, because inserts are resolved into their parts.
void MergeTables(const DXF& src, DXF& dst) {
    for (const auto& l : src.m_aLayer)
        if (!dst.GetLayer(l.name)) dst.m_aLayer.push_back(l);
    for (const auto& l : src.m_aLType)
        if (!dst.GetLTypeDef(l.name)) dst.m_aLType.push_back(l);
    for (const auto& s : src.m_aStyle)
        if (!dst.GetStyle(s.name)) dst.m_aStyle.push_back(s);
    for (const auto& d : src.m_aDimStyle)
        if (!dst.GetDimStyle(d.name)) dst.m_aDimStyle.push_back(d);
}

// A dimension stays a dimension instead of being broken into parts. It gets its own block under a
// fresh name, so it cannot clash with a block in dst.
void MapDimension(const DXF& src, DXF& dst, const ACAD_DIMENSION& d, const Affine& a) {
    auto c = std::make_unique<ACAD_DIMENSION>(d);
    c->defPoint = a.Apply(d.defPoint);
    c->textPoint = a.Apply(d.textPoint);
    c->ext1 = a.Apply(d.ext1);
    c->ext2 = a.Apply(d.ext2);
    c->vertex = a.Apply(d.vertex);
    c->angle = Deg(MappedAngle(a, d.angle * kDeg));
    const float s = static_cast<float>(std::sqrt(std::fabs(a.Det2())));
    for (float* v : {&c->arrowSize, &c->textHeight, &c->extBeyond, &c->extGap, &c->textGap}) *v *= s;
    const DXF_BLOCK* block = src.GetBlock(d.block);
    c->block = dst.NewAnonymousBlockName("*D");
    // The base point stays at the origin because the parts are mapped straight to their final
    // place.
    DXF_BLOCK* copy = dst.AddBlock(c->block, {}, 1);
    if (block) {
        ForEachPlaced(src, block->entities, a, [&](const Placed& p) {
            for (auto& m : MapPrimitive(dst, p.entity, p.place)) copy->entities.push_back(std::move(m));
        });
    }
    ACAD_DIMENSION* added = dst.Add(std::move(c));
    // With no source block to map, the picture is built from the mapped points, once dst owns the
    // dimension.
    if (!block) dst.SetVirtDimInsert(*added);
}

}  // namespace

// Returns 0 for a null source and 1 otherwise. Tables are merged first, since measuring a mirrored
// text looks up its style in dst.
int InsertMapped(const DXF* srcIn, DXF& dst, const Affine& a) {
    if (!srcIn) return 0;
    // Inserting a drawing into itself works on a snapshot, so the copies
    // are not copied again.
    DXF snapshot;
    const DXF* src = srcIn;
    if (srcIn == &dst) {
        snapshot.CopyFrom(*srcIn);
        src = &snapshot;
    }
    MergeTables(*src, dst);
    for (const auto& e : src->m_aEntity) {
        if (e->GetType() == DXF_DIMENSION) {
            MapDimension(*src, dst, static_cast<const ACAD_DIMENSION&>(*e), a);
            continue;
        }
        ForEachPlacedOne(*src, *e, a, [&](const Placed& p) {
            auto mapped = MapPrimitive(dst, p.entity, p.place);
            for (auto& m : mapped) {
                // Parts of a resolved insert take its place in the pick order
                // and stand in for its BYBLOCK colour.
                m->m_nGJIndex = p.top.m_nGJIndex;
                if (m->m_nColor == kColorByBlock && &p.entity != &p.top) m->m_nColor = p.blockColor;
                // The current entity id is lent to the pick index for this one call and then put
                // back, so the caller's id is unchanged.
                const int id = dst.GetCurEntityID();
                dst.SetCurEntityID(m->m_nGJIndex);
                dst.AddEntity(std::move(m));
                dst.SetCurEntityID(id);
            }
        });
    }
    return 1;
}

}  // namespace calcframe::drawing

int DXF::InsertDxf(const DXF* src, float x, float y) { return InsertDxf(src, x, y, 0.0f, 1.0f, 1.0f); }
int DXF::InsertDxf(const DXF* src, float x, float y, float angleDeg) {
    return InsertDxf(src, x, y, angleDeg, 1.0f, 1.0f);
}
int DXF::InsertDxf(const DXF* src, float x, float y, float angleDeg, float scale) {
    return InsertDxf(src, x, y, angleDeg, scale, scale);
}

// The shorter overloads end here with angle 0 and scale 1 filled in. Heights are neither moved nor
// scaled.
int DXF::InsertDxf(const DXF* src, float x, float y, float angleDeg, float sx, float sy) {
    using namespace calcframe::drawing;
    return InsertMapped(src, *this, Affine::Place(x, y, 0, angleDeg * kDeg, sx, sy, 1));
}

// lambda is a 3 × 3 matrix by rows. Scale multiplies its columns and so acts before the rotation:
// a quarter turn with scale (2, 1, 1) takes (1, 0, 0) to (0, 2, 0). Null arguments stand for
// origin 0, the identity and scale 1.
int DXF::InsertDxf(const DXF* src, const float origin[3], const float lambda[9], const float* scale) {
    using namespace calcframe::drawing;
    Affine a;
    const double s[3] = {scale ? scale[0] : 1.0, scale ? scale[1] : 1.0, scale ? scale[2] : 1.0};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a.m[i * 3 + j] = (lambda ? lambda[i * 3 + j] : (i == j ? 1.0 : 0.0)) * s[j];
        a.t[i] = origin ? origin[i] : 0.0;
    }
    return InsertMapped(src, *this, a);
}
