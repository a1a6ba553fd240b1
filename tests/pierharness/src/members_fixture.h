#pragma once
// The members fixture's document and crane, as built in code.

#include <piermodel/pdqw_menji.h>

#include "members_document.h"

namespace pierharness {

MembersDocument BuildMembers();
CPDQWMenJi BuildCrane();

}  // namespace pierharness
