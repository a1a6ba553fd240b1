// The plate quadrilaterals in the horizontal plane model: the TACQ
// quadrilateral (134) counts its point and distributed loads in the load
// drawing's scales.
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/plane_element_registry.h"

namespace {

template <class Plate>
PlaneElementFamily PlateFamily() {
    PlaneElementFamily family;
    family.make = []() -> std::unique_ptr<CFemElement> { return std::make_unique<Plate>(); };
    family.nodeNumbers = [](CFemElement& e) { return std::span<int>(static_cast<Plate&>(e).m_nNodeNum); };
    // A plate keeps the rotations of all its nodes.
    family.keepsRotation = [](CFemElement&, int) { return true; };
    family.countsInDisplacement = true;
    return family;
}

PlaneElementFamily TacqFamily() {
    PlaneElementFamily family = PlateFamily<CElePlateQua4thick>();
    family.largestPointLoad = [](CFemElement& e) { return static_cast<CElePlateQua4thick&>(e).GetMaxJiZhongLi(); };
    family.largestLineLoad = [](CFemElement& e) { return static_cast<CElePlateQua4thick&>(e).GetMaxFenBuLi(); };
    return family;
}

const PlaneElementRegistration kTacqQuad(PlaneModelKind::Horizontal, CElePlateQua4thick::kType, TacqFamily());

}  // namespace
