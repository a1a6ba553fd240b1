// The plate quadrilaterals in the horizontal plane model: the TACQ
// quadrilateral (134) keeps its nodes' rotations and counts its point and
// distributed loads in the load drawing's scales.
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/plane_element_registry.h"

namespace {

const PlaneElementRegistration kTacqQuad(PlaneModelKind::Horizontal, CElePlateQua4thick::kType,
                                         PlateElementFamily<CElePlateQua4thick>());

}  // namespace
