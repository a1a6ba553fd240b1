// The membrane elements of the vertical plane model: the constant-strain
// triangle (20), the drilling triangle (24) and the drilling quadrilateral
// (100). The drilling elements keep the rotation of every node; the
// constant-strain triangle has none, so a node only such triangles meet
// gets its rotation fixed like a node on springs.
#include "elemsolver/ele_plan_qua4_rot.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/plane_element_registry.h"

namespace {

template <class Element, bool kRotations>
PlaneElementFamily MembraneFamily() {
    PlaneElementFamily family;
    family.make = []() -> std::unique_ptr<CFemElement> { return std::make_unique<Element>(); };
    family.nodeNumbers = [](CFemElement& e) { return std::span<int>(static_cast<Element&>(e).m_nNodeNum); };
    family.keepsRotation = [](CFemElement&, int) { return kRotations; };
    family.countsInDisplacement = true;
    return family;
}

const PlaneElementRegistration kTri3(PlaneModelKind::Vertical, CElePlanTri3::kType, MembraneFamily<CElePlanTri3, false>());
const PlaneElementRegistration kTri3Rot(PlaneModelKind::Vertical, CElePlanTri3Rot::kType,
                                        MembraneFamily<CElePlanTri3Rot, true>());
const PlaneElementRegistration kQua4Rot(PlaneModelKind::Vertical, CElePlanQua4Rot::kType,
                                        MembraneFamily<CElePlanQua4Rot, true>());

}  // namespace
