#pragma once
// One result diagram along the beam: its curves (the maxima and minima of
// an envelope, or the values of one crane position), drawn to the value
// scale of its largest magnitude with the value labels on the curves, the
// beam below and the title.

#include <string>
#include <vector>

class CBase_SGT;
class CDJLData;

namespace elasticbedbeam {

// A section's values just left and right of it (equal for deflection and
// reaction).
struct DiagramPoint {
    float x = 0.0f;  // m from the span's left end
    float left = 0.0f;
    float right = 0.0f;
};
using DiagramCurve = std::vector<std::vector<DiagramPoint>>;  // per span

enum class DiagramKind { Deflection, Reaction, Moment, Shear };

struct Diagram {
    DiagramKind kind = DiagramKind::Moment;
    std::string title;
    std::vector<DiagramCurve> curves;  // maxima then minima, or the one curve
    float V = 0.0f;                    // largest magnitude
    bool envelope = true;
};

// The value scale: 0.1 × total length per 1/V, per unit when V < 1.
float DiagramScale(float totalLen, float V);
// The relative test of two values with factor f.
bool DiffersRelatively(float a, float b, float f);
// The largest magnitude over the curves.
float LargestMagnitude(const std::vector<DiagramCurve>& curves);

// Draws the diagram with the beam's origin at (0, 0). 1.
int DrawDiagram(CDJLData& data, CBase_SGT& canvas, const Diagram& diagram);

}  // namespace elasticbedbeam
