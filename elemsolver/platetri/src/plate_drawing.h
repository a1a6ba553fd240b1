#pragma once
// Drawing procedures every plate element in plan shares: outline and
// number, point loads along +x, line-load diagrams along +x, area-load
// labels in colour 53, the deflected outline, and nodal value labels.
class CBase_SGT;
class CFemElement;

namespace elemsolver::plates {

struct PlateDrawing {
    CFemElement& element;
    int nodes;  // 3 or 4
    const double* x;
    const double* y;
    int pointTag, lineTag, areaTag;
    float areaLabelHeight;         // drawing units
    float displacementLabelScale;  // label height = sizes[1] times this
};

void Outline(CBase_SGT& sgt, int n, const double* x, const double* y);
// The number centred in a circle of radius s around the centroid.
void NumberInCircle(CBase_SGT& sgt, int n, const double* x, const double* y, int number, float s);
// Kinds 0 to 4; false for the others.
bool DrawPlateCommon(const PlateDrawing& plate, int kind, CBase_SGT& sgt, const float* sizes);
// values[nv i + index] at node i at rest, when height > 1.
void DrawNodeLabels(CBase_SGT& sgt, int n, const double* x, const double* y, const double* values, int nv,
                    int index, const char* format, float height);

}  // namespace elemsolver::plates
