#pragma once
// The triangulator core as this part's sources see it: its types hidden so
// that nothing instantiated with them is exported from the library.

#include <array>
#include <cmath>  // before the hidden block: the core's <cmath> must not declare the C library hidden
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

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
