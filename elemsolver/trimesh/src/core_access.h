#pragma once
// The triangulator core as this part's sources see it: its types hidden so
// that nothing instantiated with them is exported from the library.

// Every standard header the core's headers include comes first, so that
// none of its declarations falls under the hidden region below.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <winport/large_memory.h>

#pragma GCC visibility push(hidden)
#include "tricore/description_checks.h"
#include "tricore/triangulator.h"
#pragma GCC visibility pop

#include "elemsolver/tri_generator.h"

namespace elemsolver {

inline tricore::CTriangulator& as_core(const CTriCore& core) {
    return *static_cast<tricore::CTriangulator*>(core.Handle());
}

}  // namespace elemsolver
