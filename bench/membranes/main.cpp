// Membranes. Goal: each membrane stiffness within 3x the drilling
// quadrilateral's Get_Stiff per element.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/plan_qua4_rot_area.h"
#include "elemsolver/plan_qua8_dc.h"
#include "elemsolver/plan_tri3_rot.h"
#include "elemsolver/plan_tri6_dc.h"

namespace {

// Each run makes this many calls, and the report divides by the same number: a run of 0.02 s
// prints as 0.02 / 20000 * 1e6 = 1 us per element.
constexpr int kElements = 20000;

using Clock = std::chrono::steady_clock;

// The fastest of several runs of kElements stiffness calls; the sum of one
// entry per call keeps the work alive.
template <class Work>
double Fastest(Work work, double& sink) {
    // Larger than a run can take, so the first run replaces it. The minimum is kept because
    // interruptions can only lengthen a run.
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        // The argument grows from 0 to about 0.02, so every call gets a slightly different
        // geometry and the compiler cannot compute one result and reuse it, while the shape hardly
        // changes.
        for (int e = 0; e < kElements; ++e) sink += work(e * 1e-6);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    double sink = 0.0;
    // A skewed convex quadrilateral, corners counterclockwise. The reference and both other
    // quadrilateral cases use it, so their ratios compare the same shape.
    const double qx[4] = {0.0, 4.0, 5.0, -1.0};
    const double qy[4] = {0.0, 0.5, 6.0, 2.0};
    const double reference = Fastest(
        [&](double d) {
            // A fresh object per call, here and in every case, so construction is timed on both
            // sides of each ratio.
            CPlanQua4Rot f;
            double K[144];
            const double x[4] = {qx[0] + d, qx[1], qx[2], qx[3]};
            f.Get_Stiff(K, x, qy, 210.0, 0.3, 1.0);
            // K is 12 x 12, three unknowns at each of four nodes, and entry 13 = 1 * 12 + 1 is the
            // second diagonal term. The other cases return the same term: 10 for 9 x 9, 19 for 18
            // x 18.
            return K[13];
        },
        sink);
    struct Case {
        const char* name;
        double seconds;
    };
    // A braced list is evaluated in order, so building this table runs all the timings, one after
    // another, before anything is printed.
    const Case cases[] = {
        {"CPlanTri3Rot::stiff_plan_trirot", Fastest(
                                                [&](double d) {
                                                    CPlanTri3Rot f;
                                                    double K[81];
                                                    const double x[3] = {d, 4.0, 1.2};
                                                    const double y[3] = {0.0, 0.9, 3.4};
                                                    // Thickness, modulus and Poisson's ratio come in a
                                                    // different order than in the reference call, and
                                                    // differ again in the area quadrilateral's call. All
                                                    // are doubles, so a swap would compile silently.
                                                    f.stiff_plan_trirot(K, x, y, 1.0, 210.0, 0.3);
                                                    return K[10];
                                                },
                                                sink)},
        {"CPlanTri6DC::stiff_plan_tri", Fastest(
                                            [&](double d) {
                                                CPlanTri6DC f;
                                                double K[144];
                                                // Corners first, then the midside nodes: 2.0 = (0 +
                                                // 4) / 2, 2.6 = (4 + 1.2) / 2, 0.6 = (1.2 + 0) / 2.
                                                // Only the first corner moves with d.
                                                const double x[6] = {d, 4.0, 1.2, 2.0, 2.6, 0.6};
                                                const double y[6] = {0.0, 0.9, 3.4, 0.45, 2.15, 1.7};
                                                f.stiff_plan_tri(K, x, y, 1.0, 210.0, 0.3);
                                                return K[13];
                                            },
                                            sink)},
        {"CPlanQua4RotArea::stiff_plan_quarot_area", Fastest(
                                                         [&](double d) {
                                                             CPlanQua4RotArea f;
                                                             double K[144];
                                                             const double x[4] = {qx[0] + d, qx[1], qx[2], qx[3]};
                                                             f.stiff_plan_quarot_area(K, x, qy, 0.3, 210.0, 1.0);
                                                             return K[13];
                                                         },
                                                         sink)},
        {"CPlanQua8DC::Get_Stiff (8 nodes)", Fastest(
                                                 [&](double d) {
                                                     CPlanQua8DC f;
                                                     double K[324];
                                                     const int flags[5] = {1, 1, 1, 1, 0};
                                                     double x[9], y[9];
                                                     for (int c = 0; c < 4; ++c) {
                                                         x[c] = qx[c];
                                                         y[c] = qy[c];
                                                         // Node 4 + c halves the edge from corner c to the
                                                         // next; the modulo closes the outline, so c = 3
                                                         // pairs corners 3 and 0 and gives x[7] = -0.5.
                                                         x[4 + c] = (qx[c] + qx[(c + 1) % 4]) / 2;
                                                         y[4 + c] = (qy[c] + qy[(c + 1) % 4]) / 2;
                                                     }
                                                     x[0] += d;
                                                     // The ninth entry has no node in this case; it is
                                                     // set so that no uninitialised value is passed.
                                                     x[8] = y[8] = 0.0;
                                                     f.Get_Stiff(K, x, y, 210.0, 0.3, 1.0, 0, flags);
                                                     return K[19];
                                                 },
                                                 sink)},
    };
    // Printing the sum makes the results observable, so the timed calls cannot be dropped.
    std::printf("bench_membranes: CPlanQua4Rot::Get_Stiff %.2f us per element   [%g]\n",
                reference / kElements * 1e6, sink);
    bool met = true;
    for (const Case& c : cases) {
        const double ratio = c.seconds / reference;
        std::printf("bench_membranes: %s %.2f us, ratio %.2f (goal <= 3)\n", c.name,
                    c.seconds / kElements * 1e6, ratio);
        // A miss is remembered without leaving the loop, so every ratio is still printed.
        met = met && ratio <= 3.0;
    }
    return met ? 0 : 1;
}
