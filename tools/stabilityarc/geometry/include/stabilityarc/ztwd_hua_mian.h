#pragma once
// The slip surface of one trial circle: its points from the exit point (sea
// side, smaller x) to the entry point, each segment an arc of the circle or
// a straight line, and each point's direction from the centre in degrees.

#include <vector>

#include <spacekernel/dpt_array.h>

class CBase_SGT;

class CZTWDHuaMian {
public:
    // What AddPoint appends: a plain line point, the end of an arc, the
    // first point of an arc, the end of a line whose angle is kept.
    enum PointKind { kLinePoint = 0, kArcEnd = 1, kArcStart = 2, kLineEndWithAngle = 3 };

    void Clear();
    // 0, nothing added, when the point equals the last point; else 1.
    int AddPoint(const CDPoint& p, int kind);
    // Elevation of the surface at x: the highest candidate when upper is
    // set, else the lowest.
    double GetY(double x, int upper) const;
    // The arc flag of the segment holding x; def when x is an inner point;
    // −1 when no segment holds x.
    int IsHuAt(double x, int def) const;
    // The crossings with a polyline (continued level 1000 m beyond both ends
    // when prolong is set), out emptied first; their number.
    int CrossPolyline(const CDPtArray& polyline, CDPtArray& out, int prolong) const;
    // Arcs and lines scaled about the centre, which lands at (x0, y0): a
    // point at x0 + scale·(x − m_dXc), y0 + scale·(y − m_dYc); nothing
    // without a canvas.
    void Draw(CBase_SGT* canvas, double x0, double y0, double scale) const;

    double m_dXc = 0.0;
    double m_dYc = 0.0;
    double m_dR = 0.0;
    CDPtArray m_Pts;
    std::vector<int> m_bHu;       // one per segment: 1 arc, 0 straight
    std::vector<double> m_dJiao;  // one per point, degrees
};
