/*
 * Supplies the affine maps, bounding boxes, arc arithmetic and block walking that other drawing
 * code builds on. Arcs are handled as a start angle and a counter-clockwise sweep: BulgeArc turns
 * a polyline segment into that form, and ArcPoints and AddArcBounds both rely on Sweep to read it.
 * The walk goes down through inserts and dimensions, composing transforms with Then and passing on
 * the inherited colour and line type, and gives the visitor each drawn entity it reaches. Angles
 * here are in radians, while entities store degrees.
 */
#include "dxf_geometry.h"

#include <algorithm>
#include <string>
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe::drawing {

// The result applies this map first and outer second. A shift by (1,0) followed by a doubling
// about the origin sends (0,0) to (2,0); the other order would give (1,0).
Affine Affine::Then(const Affine& outer) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i * 3 + j] = outer.m[i * 3] * m[j] + outer.m[i * 3 + 1] * m[3 + j] + outer.m[i * 3 + 2] * m[6 + j];
        }
        r.t[i] = outer.m[i * 3] * t[0] + outer.m[i * 3 + 1] * t[1] + outer.m[i * 3 + 2] * t[2] + outer.t[i];
    }
    return r;
}

// The images of the x and y axes must be equally long and perpendicular. Scales 2 and -2 pass, as
// a mirror changes neither, while 2 and 3 fail. Tolerances grow with the matrix entries, so the
// size of the scale does not affect the outcome.
bool Affine::IsPlaneSimilarity() const {
    const double eps = 1e-9 * (std::fabs(m[0]) + std::fabs(m[1]) + std::fabs(m[3]) + std::fabs(m[4]) + 1e-30);
    if (std::fabs(m[2]) > eps || std::fabs(m[5]) > eps || std::fabs(m[6]) > eps || std::fabs(m[7]) > eps)
        return false;
    const double lx = std::hypot(m[0], m[3]), ly = std::hypot(m[1], m[4]);
    const double dot = m[0] * m[1] + m[3] * m[4];
    return std::fabs(lx - ly) <= 1e-6 * std::max(lx, ly) && std::fabs(dot) <= 1e-6 * lx * ly + 1e-30;
}

bool Affine::IsIdentity() const {
    static const Affine id;
    return std::equal(m, m + 9, id.m) && t[0] == 0 && t[1] == 0 && t[2] == 0;
}

Affine Affine::Translate(double x, double y, double z) {
    Affine a;
    a.t[0] = x;
    a.t[1] = y;
    a.t[2] = z;
    return a;
}

// sx scales the first column and sy the second, so scaling happens before the turn: with sx = 2
// and 90°, (1,0) goes to (0,2) plus the shift.
Affine Affine::Place(double x, double y, double z, double angle, double sx, double sy, double sz) {
    Affine a;
    const double c = std::cos(angle), s = std::sin(angle);
    a.m[0] = c * sx;
    a.m[1] = -s * sy;
    a.m[3] = s * sx;
    a.m[4] = c * sy;
    a.m[8] = sz;
    a.t[0] = x;
    a.t[1] = y;
    a.t[2] = z;
    return a;
}

// Points with an infinite or NaN coordinate are dropped, since one would spoil the box for good.
// The first point accepted sets both corners.
void Bounds::Add(float x, float y, float z) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
    if (empty) {
        min = max = {x, y, z};
        empty = false;
        return;
    }
    min = {std::min(min.x, x), std::min(min.y, y), std::min(min.z, z)};
    max = {std::max(max.x, x), std::max(max.y, y), std::max(max.z, z)};
}

// From 350° to 10° the remainder is -340° and the result 20°. Equal angles give a full turn, not
// zero, so an arc that ends where it starts is a whole circle.
double Sweep(double a0, double a1) {
    double s = std::fmod(a1 - a0, 2 * kPi);
    if (s <= 1e-12) s += 2 * kPi;
    return s;
}

// A chord over the angle s lies r(1 - cos(s/2)) inside the arc at its middle; setting that equal
// to tol·r gives this step.
double StepForTolerance(double tol) { return 2.0 * std::acos(1.0 - tol); }

// The sweep is four times the arctangent of the bulge, positive for counter-clockwise. From (1,0)
// to (0,1) with bulge 0.4142 it is 90°, the chord 1.414, the radius 1 and the centre (0,0).
// Near-zero bulges and coincident ends return false with the outputs unset, so callers must test
// the result first.
bool BulgeArc(const DxfVertex& p, const DxfVertex& q, double& cx, double& cy, double& r,
              double& a0, double& a1) {
    const double b = p.bulge;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double chord = std::hypot(dx, dy);
    if (std::fabs(b) < 1e-9 || chord < 1e-12) return false;
    const double theta = 4.0 * std::atan(b);  // signed sweep
    r = chord / (2.0 * std::sin(std::fabs(theta) / 2.0));
    // Centre: from the chord midpoint along its normal.
    const double h = chord / 2.0 / std::tan(theta / 2.0);
    const double mx = (p.x + q.x) / 2.0, my = (p.y + q.y) / 2.0;
    cx = mx - h * dy / chord;
    cy = my + h * dx / chord;
    const double sa = std::atan2(p.y - cy, p.x - cx), ea = std::atan2(q.y - cy, q.x - cx);
    // The result always runs counter-clockwise, so a negative bulge gives an arc from q to p; code
    // that needs the drawing order has to reverse it.
    if (theta > 0) {
        a0 = sa;
        a1 = ea;
    } else {  // clockwise: the same arc counter-clockwise from q to p
        a0 = ea;
        a1 = sa;
    }
    return true;
}

// Bounds an arc whose sweep or step is not finite.
constexpr int kMaxArcSegments = 1'000'000;

void ArcPoints(double cx, double cy, double z, double r, double a0, double a1, double step,
               std::vector<CFPoint>& out) {
    const double sweep = Sweep(a0, a1);
    // Rounding up keeps the spacing within the step: a 90° arc at 0.1 rad needs 15.7, so 16
    // segments and 17 points. The floor of 1e-4 keeps a zero step from dividing by zero.
    const int n = calcframe::ClampToInt(std::ceil(sweep / std::max(step, 1e-4)), 1, kMaxArcSegments);
    for (int k = 0; k <= n; ++k) {
        const double a = a0 + sweep * k / n;
        out.push_back({static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a)),
                       static_cast<float>(z)});
    }
}

void AddArcBounds(Bounds& b, double cx, double cy, double z, double r, double a0, double a1) {
    const double sweep = Sweep(a0, a1);
    // Bringing a0 into one turn from zero keeps the quadrant search below to a few steps. The
    // sweep is taken first and is not affected.
    a0 = std::fmod(a0, 2 * kPi);
    if (a0 < 0) a0 += 2 * kPi;
    auto at = [&](double a) {
        b.Add(static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a)),
              static_cast<float>(z));
    };
    at(a0);
    at(a0 + sweep);
    // Quadrant points the sweep passes.
    const double first = std::ceil(a0 / (kPi / 2)) * (kPi / 2);
    // Beyond its ends an arc can reach an extreme only at multiples of 90°. From 30° to 120° only
    // 90° is added, so for radius 1 the top is 1, not the 0.866 of the higher end.
    for (double a = first; a < a0 + sweep; a += kPi / 2) at(a);
}

// A closed polyline repeats its first point at the end, so consecutive pairs of the result cover
// the closing side too. Arc points take the z of the segment's start vertex.
std::vector<CFPoint> FlattenPolyline(const ACAD_POLYLINE& pl, double step) {
    std::vector<CFPoint> out;
    const auto& v = pl.vertices;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back({v[i].x, v[i].y, v[i].z});
        const bool last = i + 1 == n;
        if (last && !pl.IsClosed()) break;
        const DxfVertex& q = v[last ? 0 : i + 1];
        double cx, cy, r, a0, a1;
        if (!BulgeArc(v[i], q, cx, cy, r, a0, a1)) continue;
        std::vector<CFPoint> arc;
        ArcPoints(cx, cy, v[i].z, r, a0, a1, step, arc);
        // BulgeArc returned this arc from q to p; reversing restores the drawing direction.
        if (v[i].bulge < 0) std::reverse(arc.begin(), arc.end());
        // Interior points only; the ends are the vertices.
        for (std::size_t k = 1; k + 1 < arc.size(); ++k) out.push_back(arc[k]);
    }
    if (pl.IsClosed() && !out.empty()) out.push_back(out.front());
    return out;
}

// The box is turned about the insertion point. At 90° the right-bottom corner lies width above
// that point and low to the left of it.
void TextBox(const ACAD_TEXT& text, float width, float low, float high, CFPoint corners[4]) {
    const double a = text.angle * kDeg;
    const double c = std::cos(a), s = std::sin(a);
    const double w = width;
    const double xs[4] = {0, w, w, 0}, ys[4] = {low, low, high, high};
    for (int k = 0; k < 4; ++k)
        corners[k] = {static_cast<float>(text.pt.x + xs[k] * c - ys[k] * s),
                      static_cast<float>(text.pt.y + xs[k] * s + ys[k] * c), text.pt.z};
}

// The block's base point is moved to the origin first, so it lands exactly on the insertion point
// whatever the scale and angle.
Affine InsertTransform(const ACAD_INSERT& ins, const DXF_BLOCK& block) {
    const Affine toBase = Affine::Translate(-block.base.x, -block.base.y, -block.base.z);
    return toBase.Then(Affine::Place(ins.pt.x, ins.pt.y, ins.pt.z, ins.angle * kDeg, ins.sx, ins.sy, ins.sz));
}

namespace {

// Entities visited by one walk at most: nested inserts multiply, so a
// small file could otherwise ask for an astronomical amount of work.
constexpr long kWalkBudget = 2'000'000;

// State of one walk. path holds the blocks now open, from outermost to innermost, and serves both
// the depth limit and the cycle test.
struct Walker {
    const DXF& dxf;
    const std::function<void(const Placed&)>& visit;
    std::vector<const DXF_BLOCK*> path;
    long budget = kWalkBudget;

    void List(const std::vector<std::unique_ptr<ACAD_ENTITY>>& entities, const Affine& place,
              const ACAD_ENTITY* top, int blockColor, const std::string& blockLType) {
        for (const auto& e : entities) One(*e, place, top, blockColor, blockLType);
    }

    void One(const ACAD_ENTITY& e, const Affine& place, const ACAD_ENTITY* top, int blockColor,
             const std::string& blockLType) {
        // Inserts use up the budget as well as drawn entities. Once it is spent, the remaining
        // entities are skipped without notice to the caller.
        if (--budget < 0) return;
        const ACAD_ENTITY& owner = top ? *top : e;
        const std::string* blockName = nullptr;
        if (e.GetType() == DXF_INSERT) {
            blockName = &static_cast<const ACAD_INSERT&>(e).block;
        } else if (e.GetType() == DXF_DIMENSION) {
            blockName = &static_cast<const ACAD_DIMENSION&>(e).block;
        } else {
            // Placed holds references, some to locals of this recursion, so a visitor must copy
            // what it wants to keep after the call.
            visit(Placed{e, place, owner, blockColor, blockLType});
            return;
        }
        const DXF_BLOCK* block = dxf.GetBlock(*blockName);
        if (!block || path.size() >= static_cast<std::size_t>(kMaxBlockNesting) ||
            std::find(path.begin(), path.end(), block) != path.end())
            return;
        // Only an insert adds a transform; a dimension's block is already drawn in the dimension's
        // frame. The block map comes first and the outer placement after it.
        Affine inner = place;
        if (e.GetType() == DXF_INSERT)
            inner = InsertTransform(static_cast<const ACAD_INSERT&>(e), *block).Then(place);
        // An insert that is itself BYBLOCK hands on the colour it inherited; another value
        // replaces it for the block's contents. Line types follow the same rule.
        const int color = e.m_nColor == kColorByBlock ? blockColor : e.m_nColor;
        const std::string& ltype = SameName(e.m_strLType, "BYBLOCK") ? blockLType : e.m_strLType;
        // Popped after the list, so a block may appear many times side by side and is refused only
        // inside itself.
        path.push_back(block);
        List(block->entities, inner, &owner, color, ltype);
        path.pop_back();
    }
};

const std::string kContinuousName = "CONTINUOUS";

}  // namespace

void ForEachPlaced(const DXF& dxf, const std::vector<std::unique_ptr<ACAD_ENTITY>>& entities,
                   const Affine& place, const std::function<void(const Placed&)>& visit) {
    // At the top level no block encloses the entities, so BYBLOCK resolves to these starting
    // values. Each call starts with a full budget.
    Walker w{dxf, visit, {}};
    w.List(entities, place, nullptr, 7, kContinuousName);
}

void ForEachPlacedOne(const DXF& dxf, const ACAD_ENTITY& entity, const Affine& place,
                      const std::function<void(const Placed&)>& visit) {
    Walker w{dxf, visit, {}};
    w.One(entity, place, nullptr, 7, kContinuousName);
}

}  // namespace calcframe::drawing
