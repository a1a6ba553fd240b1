#pragma once
// The drawing procedures the membrane elements combine: outline, number
// marks, point-load arrows, line-load diagrams, area-load labels,
// displaced outlines and node labels. Positions are model metres, drawn
// times 1000; text heights are drawing units.
#include <string>

class CBase_SGT;

namespace elemsolver::membranes {

float Mm(double metres);

// Lines corner to corner and back to the first.
void Outline(CBase_SGT& sgt, const double* x, const double* y, int corners);
// "(n)" along the side from node 1 to node 2, height s x 1000, offset
// -1.2 times the height; nothing unless s x 1000 > 1.
void NumberAlongEdge(CBase_SGT& sgt, const double* x, const double* y, int number, float s);
// A circle of radius s x 1000 round the centroid of the n points and "n"
// centred in it; nothing unless s > 0.001.
void NumberInCircle(CBase_SGT& sgt, const double* x, const double* y, int points, int number, float s);
// Arrow from (x, y) to (x, y) + P s (cos a, sin a) and "%.2f" of P at its head.
void PointLoadArrow(CBase_SGT& sgt, double x, double y, double P, double angle, float s, float height);

struct LineLoad {
    double x1, x2, y1, y2, q1, q2;
};
// The diagram (arrows every step, k model metres per unit of q along
// angle), then, when labels, "%.2f" of q1 and q2 at the tails (one label
// midway when they differ by less than 1e-5). labelAngle places the tails.
void LineLoadDiagram(CBase_SGT& sgt, const LineLoad& q, double angle, float k, float step, bool labels,
                     float height, double labelAngle);
// The outline through the corners with the first `moved` nodes displaced by
// s (d1, d2), and, when labels, "%.2f,%.2f" of (d1, d2) at each of the
// first `labelled` nodes where it is drawn. d holds three values a node.
void DeformedShape(CBase_SGT& sgt, const double* x, const double* y, const double* d, int corners, int moved,
                   int labelled, float s, bool labels, float height);
// "%.2f" of value at the centroid of the n points.
void LabelAtCentroid(CBase_SGT& sgt, const double* x, const double* y, int points, double value, float height);
// text at (x, y).
void Label(CBase_SGT& sgt, double x, double y, float height, const std::string& text);

}  // namespace elemsolver::membranes
