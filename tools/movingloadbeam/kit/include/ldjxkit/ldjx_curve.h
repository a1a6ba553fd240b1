#pragma once
// CLdjxCurve: a straight segment or a circular arc between two points, the
// arc given by its rise ratio (sagitta / chord, positive counter-clockwise),
// with its derived geometry, sub-segments, offsets and drawing.

#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_types.h>

class CLdjxCurve {
public:
    // Kinds.
    enum : int { kStraight = 0, kMajorCw = 1, kMinorCw = 2, kMinorCcw = 3, kMajorCcw = 4 };

    int m_nID = -1;
    CFPoint m_ptStart;
    CFPoint m_ptEnd;
    float m_fRise = 0.0f;
    float m_fTol = 1e-5f;        // |rise| below this is straight
    float m_fBig = 1e20f;
    float m_fLength = 0.0f;      // chord, or radius × sweep for an arc
    float m_fChord = 0.0f;
    float m_fLength2 = 0.0f;     // kept equal to m_fLength
    float m_fChordAngle = 0.0f;
    float m_fStartAngle = 0.0f;  // arc: centre to start; straight: the normal
    float m_fEndAngle = 0.0f;
    float m_fSweep = 0.0f;
    CFPoint m_ptCentre;
    int m_nClockwise = 0;
    float m_fRadius = 0.0f;
    int m_nKind = kStraight;

    CLdjxCurve() { Update(); }

    void Set(const CFPoint& start, const CFPoint& end, float rise, float tol);
    // Derives the geometry from the end points and the rise ratio.
    void Update();
    // The arc of `kind` and radius through the end points; straight for kind
    // 0 (or a kind outside 1..4), a radius below half the chord or a zero
    // chord.
    void SetByRadius(const CFPoint& start, const CFPoint& end, int kind, float radius);
    // Point at fraction t with the normal (arc: the polar angle) and tangent
    // directions; outputs may be null.
    void PointAt(float t, CFPoint* point, float* normalAngle, float* tangentAngle) const;
    // The point at fraction t alone (PointAt's construction); 0 for a null
    // output, else 1.
    int PointAtFraction(float t, CFPoint* out) const;
    // Plane distance from the point to its nearest point on the segment,
    // whose position and fraction are written when not null: the foot of
    // the perpendicular on a straight segment, the arc point towards the
    // point when that lies in the sweep, else the nearer end; the middle of
    // a segment whose radius or length is below the tolerance.
    float DistanceTo(const CFPoint& point, CFPoint* nearest, float* fraction) const;
    // The part between fractions t0 and t1 on the same line or circle.
    void SubCurve(float t0, float t1, CLdjxCurve& result) const;
    // OffsetPointPolar (mode, a, b) of start, end and centre.
    void Translate(int mode, float a, float b);
    // Parallel offset by x (times the radius when relative is 1).
    void Offset(int relative, float x);

    bool IsArc() const { return m_nKind >= kMajorCw && m_nKind <= kMajorCcw; }

    // Drawing at ((x, y) + (dx, dy)) × scale; nothing on a null canvas.
    void Draw(CBase_SGT* canvas, float dx, float dy, float scale) const;
    // Wide polyline (bulge 2 × rise) from startWidth to endWidth × scale.
    void DrawBand(CBase_SGT* canvas, float startWidth, float endWidth, float dx, float dy, float scale) const;
    // Text along the tangent at fraction t, with the canvas's alignment
    // code; not drawn when longer than 299 GBK bytes. The canvas takes its
    // width factor from the text style, so `width` has no effect on it.
    void DrawText(CBase_SGT* canvas, float t, int align, const std::string& text, float height, float width, float dx,
                  float dy, float scale) const;

private:
    void SetStraight();
    void SetArcAnglesFromCentre();
};

// Draws the segment with an arrow head at its end (endFlag 0) or start
// (endFlag 1). The arrow length is absolute or, with absolute 0, relative
// to the segment length, and at most 0.8 of the segment. Returns 1.
int DrawArrowHead(CBase_SGT* canvas, const CFPoint& start, const CFPoint& end, float rise, int endFlag, int absolute,
                  float arrowLength, float arrowWidth, float dx, float dy, float scale);
// Splits the segment at the split length (absolute or relative) measured
// from the start (endFlag 0) or the end (endFlag 1): that part is a line of
// width 0, the rest a band of bandWidth. Returns 1.
int DrawSplitSegment(CBase_SGT* canvas, const CFPoint& start, const CFPoint& end, float rise, int endFlag,
                     int absolute, float splitLength, float bandWidth, float dx, float dy, float scale);
