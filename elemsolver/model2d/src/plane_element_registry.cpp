/*
 * Files element families by model and type tag; a repeated pair replaces the earlier family, and
 * an unknown one is found as null.
 */
#include "elemsolver/plane_element_registry.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<PlaneModelKind, int>, PlaneElementFamily>& Families() {
    // Built on first use, so static registrations in other files may run in whatever order.
    static std::map<std::pair<PlaneModelKind, int>, PlaneElementFamily> families;
    return families;
}

}  // namespace

bool RegisterPlaneElement(PlaneModelKind model, int tag, const PlaneElementFamily& family) {
    Families()[{model, tag}] = family;
    return true;
}

const PlaneElementFamily* FindPlaneElement(PlaneModelKind model, int tag) {
    const auto found = Families().find({model, tag});
    return found == Families().end() ? nullptr : &found->second;
}
