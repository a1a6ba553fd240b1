#pragma once
// Element families of the plane problem models, by (model kind, type tag):
// how to make one, where it keeps its stored node numbers, whether it keeps
// the rotations of a node (hinge treatment) and what the model drawings ask
// of it. A family registers from its own source with a static
// PlaneElementRegistration; the registry is a function-local static.

#include <memory>
#include <span>

#include "elemsolver_export.h"

class CFemElement;

enum class PlaneModelKind { Horizontal, Vertical };

struct PlaneElementFamily {
    std::unique_ptr<CFemElement> (*make)() = nullptr;
    std::span<int> (*nodeNumbers)(CFemElement& element) = nullptr;
    // Whether the element keeps the rotations of its node at the 0-based
    // position (false: a released beam end or a spring).
    bool (*keepsRotation)(CFemElement& element, int position) = nullptr;
    // Drawing scales; null when the family has none.
    double (*largestPointLoad)(CFemElement& element) = nullptr;
    double (*largestLineLoad)(CFemElement& element) = nullptr;
    double (*largestForce)(CFemElement& element, int kind) = nullptr;
    // Whether its GetMaxDisp counts in the displacement drawing's scale.
    bool countsInDisplacement = false;
};

// Registers (or replaces) a family; returns true.
ELEMSOLVER_EXPORT bool RegisterPlaneElement(PlaneModelKind model, int tag, const PlaneElementFamily& family);
// The family of a tag in a model, or null.
ELEMSOLVER_EXPORT const PlaneElementFamily* FindPlaneElement(PlaneModelKind model, int tag);

struct PlaneElementRegistration {
    PlaneElementRegistration(PlaneModelKind model, int tag, const PlaneElementFamily& family) {
        RegisterPlaneElement(model, tag, family);
    }
};

// The family of a plate element class: made by default construction, its
// node numbers in m_nNodeNum, the rotations of all its nodes kept, its
// load maxima in the load drawing's scales (unless kCountsLoads is false)
// and its deflections in the displacement drawing's.
template <class Plate, bool kCountsLoads = true>
PlaneElementFamily PlateElementFamily() {
    PlaneElementFamily family;
    family.make = []() -> std::unique_ptr<CFemElement> { return std::make_unique<Plate>(); };
    family.nodeNumbers = [](CFemElement& e) { return std::span<int>(static_cast<Plate&>(e).m_nNodeNum); };
    family.keepsRotation = [](CFemElement&, int) { return true; };
    if constexpr (kCountsLoads) {
        family.largestPointLoad = [](CFemElement& e) { return static_cast<Plate&>(e).GetMaxJiZhongLi(); };
        family.largestLineLoad = [](CFemElement& e) { return static_cast<Plate&>(e).GetMaxFenBuLi(); };
    }
    family.countsInDisplacement = true;
    return family;
}
