#pragma once
// The drawing the two thick/thin plate quadrilaterals (TACQ and TMQ) share:
// the plate procedures with the element's own load tags, area labels of
// height 100, displacement labels at h x 1000, and the averaged Mx, My,
// Mxy ("%.4f") and Qx, Qy ("%.7f") per node at h x 1000.
#include "../../platetri/src/plate_drawing.h"
#include "calcframe/base_sgt.h"

namespace elemsolver::plates {

template <class Element, class PointLoad, class LineLoad, class AreaLoad>
int DrawThickQuadrilateral(Element& element, int kind, DXF* dxf, float* sizes) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    double x[4], y[4];
    element.GetNodeXY(x, y);
    const PlateDrawing plate{element, 4, x, y, PointLoad::kType, LineLoad::kType, AreaLoad::kType, 100.0f, 1000.0f};
    if (DrawPlateCommon(plate, kind, *sgt, sizes)) return 1;
    const char* format = nullptr;
    if (kind == 7 || kind == 9 || kind == 6) format = "%.4f";
    if (kind == 19 || kind == 20) format = "%.7f";
    if (!format) return 1;
    double values[20];
    element.GetNodeNeiLiEven(values);
    DrawNodeLabels(*sgt, 4, x, y, values, 5, element.DxfType2NeiLiIndex(kind), format, sizes[1] * 1000.0f);
    return 1;
}

}  // namespace elemsolver::plates
