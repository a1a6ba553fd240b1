// The plate triangles in the horizontal plane model: they keep the
// rotations of all three nodes (hinge treatment) and scale the load and
// displacement drawings.

#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/plane_element_registry.h"

namespace {

template <class Plate>
PlaneElementFamily PlateFamily() {
    PlaneElementFamily family;
    family.make = []() -> std::unique_ptr<CFemElement> { return std::make_unique<Plate>(); };
    family.nodeNumbers = [](CFemElement& e) { return std::span<int>(static_cast<Plate&>(e).m_nNodeNum); };
    family.keepsRotation = [](CFemElement&, int position) { return position >= 0 && position < 3; };
    family.largestPointLoad = [](CFemElement& e) { return static_cast<Plate&>(e).GetMaxJiZhongLi(); };
    family.largestLineLoad = [](CFemElement& e) { return static_cast<Plate&>(e).GetMaxFenBuLi(); };
    family.countsInDisplacement = true;
    return family;
}

const PlaneElementRegistration kThinPlate(PlaneModelKind::Horizontal, CElePlateTri3::kType,
                                          PlateFamily<CElePlateTri3>());
const PlaneElementRegistration kThickPlate(PlaneModelKind::Horizontal, CElePlateTri3thick::kType,
                                           PlateFamily<CElePlateTri3thick>());

}  // namespace
