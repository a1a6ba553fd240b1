/*
 * Hands the table to liner_inter unchanged; the mode has no effect.
 */
#include "quaytables/mt_liner_inter.h"

#include "calcframe/numerics/interpolation.h"

namespace quaytables {

float MT_liner_inter(const float* x, const float* y, int n, float x0, int /*mode*/) {
    return liner_inter(x, y, n, x0);
}

}  // namespace quaytables
