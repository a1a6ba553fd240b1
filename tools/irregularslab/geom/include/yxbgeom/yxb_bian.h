#pragma once
// CYxbBian: one edge of a slab region, a straight line or a circular arc of
// one of four kinds, with the restraints of the edge and of its start
// corner.

#include <cstddef>
#include <string>

#include <calcframe/geo_region.h>
#include <calcframe/geo_types.h>

namespace calcframe {
class TextFile;
}
class CBase_SGT;
class CLdjxCurve;
class CYxbDrawSet;
class CYxbQuYu;

// Edge kinds: the drop list of the boundary grids (index = stored kind).
inline constexpr const char* kYxbBianKindTexts[5] = {"直线", "凸形大弧", "凸形小弧", "凹形小弧", "凹形大弧"};

// The lines an edge's record took in its file: its start point, its end
// point (a copy of the next edge's start) and its restraints.
struct CYxbBianLines {
    std::size_t start = 0, end = 0, restraints = 0;
};

// Restraint codes of edges and corners.
enum : int { kYxbFree = 0, kYxbSimple = 1, kYxbFixed = 2 };

class CYxbBian {
public:
    int m_nNo = -1;                 // index in the region (shown + 1)
    CYxbQuYu* m_pQuYu = nullptr;    // owner, set by relinking
    int m_nLineNo = -1;             // model slots, never saved
    int m_nStartNode = -1;
    int m_nEndNode = -1;
    CFPoint m_ptStart;
    CFPoint m_ptEnd;                // the next edge's start point
    float m_fChord = 0.0f;          // derived
    float m_fLength = 0.0f;         // derived: chord or arc length
    float m_fAngle = 0.0f;          // derived: chord direction in [0, 2π)
    int m_nArcType = 0;             // derived: kind seen in plan
    int m_nKind = 0;                // entered kind 0..4
    int m_nStartRestraint = 0;
    int m_nEndRestraint = 0;        // the next edge's start restraint
    int m_nEdgeRestraint = 0;
    int m_nDivisions = 16;
    float m_fRadius = 0.5f;

    CYxbBian();
    CYxbBian(const CYxbBian& other);
    CYxbBian& operator=(const CYxbBian& other);

    void SetDefault();
    // Derives chord, direction, arc type and length.
    void Update();
    // 1 when the arc type is set and half the chord does not exceed the radius.
    int IsArc() const;
    // Centre and the directions from it to the start and end (outputs may
    // be null): 1 for a valid arc, 0 for an arc whose radius is too small,
    // 1 with nothing filled for a straight edge.
    int GetArc(CFPoint* centre, float* startAngle, float* endAngle) const;
    // Point at parameter t (0 start, 1 end); 0 when out is null.
    int GetPoint(float t, CFPoint* out) const;
    // Direction of travel at t; 0 when out is null.
    int GetDirection(float t, float* out) const;
    // The edge as a line-or-arc shape (arcs counter-clockwise).
    void GetShape(CFShape* out) const;
    // Start point and signed start-tangent angle of a region element.
    void GetShoot(CFShoot* out) const;
    // Whether the point lies on the edge within tol (open ≠ 0: not at an end).
    int IsPointOn(const CFPoint& point, int open, float tol) const;
    // Whether the two edges meet.
    int Intersects(const CYxbBian& other) const;
    // The same edge as a line-arc segment.
    void ToCurve(CLdjxCurve& curve) const;
    // Warns of short edges; 0 (with JS_ERROR_CODE 301) for an invalid arc.
    int Check(const std::string& regionName) const;
    // The edge record; `lines`, when given, gets the lines it took.
    int LoadData(calcframe::TextFile* file, CYxbBianLines* lines = nullptr);
    int SaveData(calcframe::TextFile* file) const;

    // Sketch (drawing units: scale × (origin + model)). The edge in the
    // edge colour, its corner number and its restraint symbols outside the
    // slab; nothing for a null canvas or settings. Returns 1.
    int Draw(CBase_SGT* canvas, const CYxbDrawSet* set) const;
    // The edge as a polyline of the symbol width, then its corner number.
    int DrawThick(CBase_SGT* canvas, const CYxbDrawSet* set) const;
    // The mark of the row being edited at the start corner.
    int DrawCornerMark(CBase_SGT* canvas, const CYxbDrawSet* set) const;

private:
    void DrawCornerNumber(CBase_SGT* canvas, const CYxbDrawSet& set) const;
    void DrawStartRestraint(CBase_SGT* canvas, const CYxbDrawSet& set) const;
    void DrawLineRestraint(CBase_SGT* canvas, const CYxbDrawSet& set) const;
    void DrawArcRestraint(CBase_SGT* canvas, const CYxbDrawSet& set) const;
    // Sweep of a valid arc from its centre angles.
    float SweepOf(float startAngle, float endAngle) const;
    bool RunsClockwise() const { return m_nArcType == 1 || m_nArcType == 2; }
};
