// Drawing of the TMQ plate quadrilateral in plan: the TACQ quadrilateral's
// drawing with this class's loads and values.
#include "../../platequads/src/thick_quad_drawing.h"
#include "elemsolver/ele_plate_qua4_thick_iso.h"
#include "elemsolver/plate_qua4_thick_iso_dian_load.h"
#include "elemsolver/plate_qua4_thick_iso_mian_load.h"
#include "elemsolver/plate_qua4_thick_iso_xian_load.h"

int CElePlateQua4thickIso::DrawDXF(int kind, DXF* dxf, float* sizes) {
    return elemsolver::plates::DrawThickQuadrilateral<CElePlateQua4thickIso, CPlateQua4thickIso_DianLoad,
                                                      CPlateQua4thickIso_XianLoad, CPlateQua4thickIso_MianLoad>(
        *this, kind, dxf, sizes);
}
