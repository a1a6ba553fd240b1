// ChaZhiByGrade and BisectSearchStep: the numeric helpers of the rules.

#include <cmath>

#include "sectiondesign/pj_yyl_param.h"

double ChaZhiByGrade(double x, int x1, double y1, int x2, double y2) {
    if (x < x1) return y1;
    if (x > x2) return y2;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

namespace {

struct SearchState {
    float lower = 0;
    float upper = 0;
    int bracketed = 0;
    int steps = 0;
    bool failed = false;
};

thread_local SearchState g_search;

constexpr int kMaxSearchSteps = 10000;

}  // namespace

int BisectSearchStep(float* x, int ok, float tol, int cont) {
    SearchState& s = g_search;
    if (cont == 0) s = SearchState{*x, *x, 0, 0, false};
    if (s.failed) return -1;
    if (++s.steps > kMaxSearchSteps) {
        s.failed = true;
        return -1;
    }
    if (ok) {
        s.bracketed = 1;
        if (std::fabs(s.upper - s.lower) <= tol) return 1;
        s.upper = *x;
        *x = (s.lower + s.upper) / 2;
        return 0;
    }
    if (s.bracketed) {
        s.lower = *x;
        *x = (s.lower + s.upper) / 2;
        return 0;
    }
    // Growing: a value that cannot grow by a factor restarts from tol, while
    // a finite failing value still bounds the search from below.
    const float from = *x;
    float next;
    if (std::isfinite(from) && from > 0) {
        next = 1.2f * from;
        if (!std::isfinite(next)) {
            s.failed = true;
            return -1;
        }
    } else {
        next = tol > 0 ? tol : 1.0f;
    }
    s.lower = std::isfinite(from) ? from : next;
    *x = next;
    s.upper = next;
    return 0;
}
