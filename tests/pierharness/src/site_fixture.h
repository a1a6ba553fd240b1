#pragma once
// The parts of the site fixture other fixtures share: the profiles with a
// soil profile of three strata, the machines (a default one, a six-wheeled
// one, a construction machine) and the ship loads of two ships of their own.

#include <piermodel/pdqw_cbhz.h>

#include "site_document.h"

namespace pierharness {

ProfilesDocument BuildProfiles();
MachinesDocument BuildMachines();
pier::CPDQW_CBHZ BuildShipLoads();

}  // namespace pierharness
