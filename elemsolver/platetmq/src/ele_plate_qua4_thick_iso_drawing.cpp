// Drawing of the TMQ plate quadrilateral in plan: the TACQ quadrilateral's
// procedures with this class's loads and values.
#include "../../platetri/src/plate_drawing.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/ele_plate_qua4_thick_iso.h"
#include "elemsolver/plate_qua4_thick_iso_dian_load.h"
#include "elemsolver/plate_qua4_thick_iso_mian_load.h"
#include "elemsolver/plate_qua4_thick_iso_xian_load.h"

int CElePlateQua4thickIso::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    double x[4], y[4];
    GetNodeXY(x, y);
    const elemsolver::plates::PlateDrawing plate{*this,
                                                 4,
                                                 x,
                                                 y,
                                                 CPlateQua4thickIso_DianLoad::kType,
                                                 CPlateQua4thickIso_XianLoad::kType,
                                                 CPlateQua4thickIso_MianLoad::kType,
                                                 100.0f,
                                                 1000.0f};
    if (elemsolver::plates::DrawPlateCommon(plate, kind, *sgt, sizes)) return 1;
    const char* format = nullptr;
    if (kind == 7 || kind == 9 || kind == 6) format = "%.4f";
    if (kind == 19 || kind == 20) format = "%.7f";
    if (!format) return 1;
    double values[20];
    GetNodeNeiLiEven(values);
    elemsolver::plates::DrawNodeLabels(*sgt, 4, x, y, values, 5, DxfType2NeiLiIndex(kind), format,
                                       sizes[1] * 1000.0f);
    return 1;
}
