#pragma once
// Geometry shared by the drawing's extents, merging and rendering.

#include <cmath>
#include <functional>
#include <vector>

#include "calcframe/dxf.h"

namespace calcframe::drawing {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeg = kPi / 180.0;
// Application name of our extended data in DXF files.
inline constexpr char kAppId[] = "QUAYBENCH";

// p' = M·p + t, M row-major.
struct Affine {
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double t[3] = {0, 0, 0};

    CFPoint Apply(const CFPoint& p) const {
        return {static_cast<float>(m[0] * p.x + m[1] * p.y + m[2] * p.z + t[0]),
                static_cast<float>(m[3] * p.x + m[4] * p.y + m[5] * p.z + t[1]),
                static_cast<float>(m[6] * p.x + m[7] * p.y + m[8] * p.z + t[2])};
    }
    // The image of a direction (no translation).
    void ApplyDir(double x, double y, double& ox, double& oy) const {
        ox = m[0] * x + m[1] * y;
        oy = m[3] * x + m[4] * y;
    }
    // this ∘ other (other applied first).
    Affine Then(const Affine& outer) const;
    double Det2() const { return m[0] * m[4] - m[1] * m[3]; }
    // True when the plane part is a rotation times a uniform scale (maybe
    // mirrored) and z stays apart from x and y.
    bool IsPlaneSimilarity() const;
    double PlaneScale() const { return std::sqrt(std::fabs(Det2())); }
    bool IsIdentity() const;

    static Affine Translate(double x, double y, double z = 0);
    // Scale (sx, sy, sz), then rotate by angle (radians) about z, then move.
    static Affine Place(double x, double y, double z, double angle, double sx, double sy, double sz);
};

struct Bounds {
    bool empty = true;
    CFPoint min, max;
    void Add(float x, float y, float z = 0.0f);
    void Add(const CFPoint& p) { Add(p.x, p.y, p.z); }
    void Add(const Bounds& b) {
        if (!b.empty) {
            Add(b.min);
            Add(b.max);
        }
    }
};

// Centre, radius and angles (radians, counter-clockwise from a0 to a1) of
// the arc from p to q with the bulge; false for a straight segment.
bool BulgeArc(const DxfVertex& p, const DxfVertex& q, double& cx, double& cy, double& r,
              double& a0, double& a1);
// Points of the arc including both ends, at most `step` radians apart.
void ArcPoints(double cx, double cy, double z, double r, double a0, double a1, double step,
               std::vector<CFPoint>& out);
// Exact extents of an arc (angles in radians, counter-clockwise).
void AddArcBounds(Bounds& b, double cx, double cy, double z, double r, double a0, double a1);
// Sweep in (0, 2π] from a0 counter-clockwise to a1.
double Sweep(double a0, double a1);
// Angle step keeping the chord error within tol·r.
double StepForTolerance(double tol);

// The polyline's points with its bulge arcs broken into segments.
std::vector<CFPoint> FlattenPolyline(const ACAD_POLYLINE& pl, double step);

// The four corners of a text's box (left-bottom, right-bottom, right-top,
// left-top) given its width and the band its glyphs occupy across the base
// line (from low to high, text units).
void TextBox(const ACAD_TEXT& text, float width, float low, float high, CFPoint corners[4]);

// One drawn entity with the transform that places it, the top-level entity
// it belongs to and the colour and line type that BYBLOCK stands for.
struct Placed {
    const ACAD_ENTITY& entity;
    const Affine& place;
    const ACAD_ENTITY& top;
    int blockColor;
    const std::string& blockLType;
};

// Visits every entity of the list, resolving inserts and dimensions into
// their blocks; depth-first, at most kMaxBlockNesting deep, never following
// a block already on the path (a cycle).
void ForEachPlaced(const DXF& dxf, const std::vector<std::unique_ptr<ACAD_ENTITY>>& entities,
                   const Affine& place, const std::function<void(const Placed&)>& visit);

void ForEachPlacedOne(const DXF& dxf, const ACAD_ENTITY& entity, const Affine& place,
                      const std::function<void(const Placed&)>& visit);

// Extents of a primitive entity (not an insert or dimension) placed by the
// transform: exact for lines, arcs, bulges and texts under a plane
// similarity, through flattened points otherwise.
void AddPrimitiveBounds(const DXF& dxf, const ACAD_ENTITY& e, const Affine& place, Bounds& b);

// Transform of an insert's block into the insert's frame.
Affine InsertTransform(const ACAD_INSERT& ins, const DXF_BLOCK& block);

}  // namespace calcframe::drawing

namespace calcframe::drawing {
// The images of one primitive entity under the map (arcs and circles become
// polylines unless the map is a plane similarity).
std::vector<std::unique_ptr<ACAD_ENTITY>> MapPrimitive(const DXF& dst, const ACAD_ENTITY& e,
                                                       const Affine& a);
// Copies src's entities into dst under the map; 1, or 0 for null src.
int InsertMapped(const DXF* src, DXF& dst, const Affine& a);
}  // namespace calcframe::drawing
