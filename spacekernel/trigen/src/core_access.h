#pragma once
// The triangulator core as the driver's sources see it. Its types are
// declared hidden here, so that nothing the driver instantiates with them
// is exported from SpaceKernel.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#pragma GCC visibility push(hidden)
#include "tricore/description_checks.h"
#include "tricore/triangulator.h"
#pragma GCC visibility pop

namespace SpaceCore {

inline tricore::CTriangulator& as_core(void* core) { return *static_cast<tricore::CTriangulator*>(core); }

}  // namespace SpaceCore
