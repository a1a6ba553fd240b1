// Drawing of the TACQ plate quadrilateral in plan.
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/plate_qua4_thick_dian_load.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_qua4_thick_xian_load.h"
#include "thick_quad_drawing.h"

// Hands the element, the drawing kind and the sizes to a drawing template shared through
// thick_quad_drawing.h; the load classes are given in the order point, line, area.
int CElePlateQua4thick::DrawDXF(int kind, DXF* dxf, float* sizes) {
    return elemsolver::plates::DrawThickQuadrilateral<CElePlateQua4thick, CPlateQua4thick_DianLoad,
                                                      CPlateQua4thick_XianLoad, CPlateQua4thick_MianLoad>(
        *this, kind, dxf, sizes);
}
