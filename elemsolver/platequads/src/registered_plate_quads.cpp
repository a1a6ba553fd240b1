// The plate quadrilaterals in the horizontal plane model: the thin one
// (130), whose loads do not count in the load drawing's scales, and the TACQ
// quadrilateral (134), which counts its point and distributed loads there.
#include "elemsolver/ele_plate_qua4.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/plane_element_registry.h"

namespace {

const PlaneElementRegistration kThinQuad(PlaneModelKind::Horizontal, CElePlateQua4::kType,
                                         PlateElementFamily<CElePlateQua4, false>());
const PlaneElementRegistration kTacqQuad(PlaneModelKind::Horizontal, CElePlateQua4thick::kType,
                                         PlateElementFamily<CElePlateQua4thick>());

}  // namespace
