/*
 * Combines forces one by one: Start sets the first, Add merges another, and Moment multiplies the
 * resultant by its lever arm.
 */
#include "gravitymodel/seismic_sum.h"

namespace gravitymodel {

void SeismicSum::Start(const CMTDiZhenGXL& force) {
    Fh = force.H;
    Fv = force.V;
    zh = force.P1;
    xv = force.P2;
}

void SeismicSum::Add(const CMTDiZhenGXL& force) {
    const double h = Fh + force.H;
    const double v = Fv + force.V;
    // 10 at 2 plus 30 at 6 gives 200 / 40 = 5.
    if (h != 0) zh = (Fh * zh + force.H * force.P1) / h;
    if (v != 0) xv = (Fv * xv + force.V * force.P2) / v;
    Fh = h;
    Fv = v;
}

double SeismicSum::Moment(int horizontal, double z, double xRef) const {
    return horizontal ? (zh - z) * Fh : (xv - xRef) * Fv;
}

}  // namespace gravitymodel
