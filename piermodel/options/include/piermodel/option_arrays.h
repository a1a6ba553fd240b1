#pragma once
// The option arrays of the high-pile wharf model: entry i is the text of
// choice index i, shown as it stands; the order fixes the meaning of every
// stored index. Read only. The arrays named like the wharf design model's
// (site class, design group, wind scale, fender arrangement, loading state,
// mooring line) hold the same entries; the water levels differ (six, each
// with its unit, design high first).

#include <array>
#include <cstddef>
#include <string>

#include "piermodel_export.h"

namespace pier {

PIERMODEL_EXPORT extern const std::array<std::string, 6> G_strShuiWei;    // design water levels
PIERMODEL_EXPORT extern const std::array<std::string, 5> G_strCDLX;       // seismic site class
PIERMODEL_EXPORT extern const std::array<std::string, 5> G_strDZSFLD;     // seismic intensity, 0 not considered
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strKCLX;       // berthing on one or both sides
PIERMODEL_EXPORT extern const std::array<std::string, 3> G_strDZFZ;       // seismic design group
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strFXJ;        // absolute or relative wind angle
PIERMODEL_EXPORT extern const std::array<std::string, 13> G_strFJ;        // wind scale 0 to 12
PIERMODEL_EXPORT extern const std::array<std::string, 8> G_strZType;      // pile type
PIERMODEL_EXPORT extern const std::array<std::string, 5> G_strZJFKType;   // closure of a hollow pile's tip
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strZCZLXZ;     // friction or end-bearing pile
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strSGFF;       // composite or cast in place
PIERMODEL_EXPORT extern const std::array<std::string, 4> G_strGang;       // structural steel grade
PIERMODEL_EXPORT extern const std::array<std::string, 9> G_strLJM;        // beam cross-section shape
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strBBFX;       // longitudinal or transverse
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strKCGJType;   // berthing member of beam or slab type
PIERMODEL_EXPORT extern const std::array<std::string, 4> G_strHXPF;       // fender reaction class
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strHXBX;       // fender compression taken
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_strHXBZ;       // fenders continuous or at intervals
PIERMODEL_EXPORT extern const std::array<std::string, 8> G_strShipType;   // ship type
PIERMODEL_EXPORT extern const std::array<std::string, 4> G_strShipZK;     // ship loading state
PIERMODEL_EXPORT extern const std::array<std::string, 6> G_strLSType;     // mooring-line material
PIERMODEL_EXPORT extern const std::array<std::string, 2> G_aSlabType;     // solid or hollow-core slab
PIERMODEL_EXPORT extern const std::array<std::string, 6> G_aHoleType;     // hole shape of a hollow-core slab

// The entry of a stored choice; "" for an index outside the array.
template <std::size_t N>
const std::string& OptionText(const std::array<std::string, N>& options, int index) {
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= N) return none;
    return options[static_cast<std::size_t>(index)];
}

}  // namespace pier
