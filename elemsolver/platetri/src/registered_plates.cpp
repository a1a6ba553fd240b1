// The plate triangles in the horizontal plane model: they keep the
// rotations of all three nodes (hinge treatment) and scale the load and
// displacement drawings.

#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/plane_element_registry.h"

namespace {

const PlaneElementRegistration kThinPlate(PlaneModelKind::Horizontal, CElePlateTri3::kType,
                                          PlateElementFamily<CElePlateTri3>());
const PlaneElementRegistration kThickPlate(PlaneModelKind::Horizontal, CElePlateTri3thick::kType,
                                           PlateElementFamily<CElePlateTri3thick>());

}  // namespace
