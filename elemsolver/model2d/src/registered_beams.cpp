// The plane beams in the plane problem models: the frame beam (40) in the
// vertical model, the grillage beam (50) in the horizontal one.

#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/plane_element_registry.h"

namespace {

// Each function casts its element to Beam unchecked, so a family must only be given elements of
// the type its own make creates.
template <class Beam>
PlaneElementFamily BeamFamily() {
    PlaneElementFamily family;
    family.make = []() -> std::unique_ptr<CFemElement> { return std::make_unique<Beam>(); };
    // The span views the numbers inside the element: writes reach the beam, and the view must not
    // outlive it.
    family.nodeNumbers = [](CFemElement& e) { return std::span<int>(static_cast<Beam&>(e).m_nNodeNum); };
    family.keepsRotation = [](CFemElement& e, int position) {
        // A position other than 0 or 1 answers false before the release array is read; a released
        // end also answers false.
        return position >= 0 && position < 2 && !static_cast<Beam&>(e).m_nRelease[position];
    };
    family.largestPointLoad = [](CFemElement& e) { return static_cast<Beam&>(e).GetMaxJiZhongLi(); };
    family.largestLineLoad = [](CFemElement& e) { return static_cast<Beam&>(e).GetMaxFenBuLi(); };
    family.largestForce = [](CFemElement& e, int kind) { return static_cast<Beam&>(e).GetMaxNeiLi(kind); };
    family.countsInDisplacement = true;
    return family;
}

// Constructed during static initialization, one entry for each pair of model and beam type.
const PlaneElementRegistration kFrameBeam(PlaneModelKind::Vertical, CEleBeamV2D::kType, BeamFamily<CEleBeamV2D>());
const PlaneElementRegistration kGrillageBeam(PlaneModelKind::Horizontal, CEleBeamH2D::kType,
                                             BeamFamily<CEleBeamH2D>());

}  // namespace
