#pragma once
// The sum of the seismic inertia forces of a section's parts. A stored
// force's first real P1 is the level at which its horizontal force acts,
// the second P2 the x at which its vertical force acts; the sum keeps the
// level of the summed horizontal force (weighted by H) and the x of the
// summed vertical force (weighted by V).

#include "gravitymodel/mt_load_kinds.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

struct GRAVITYMODEL_EXPORT SeismicSum {
    double Fh = 0;  // summed horizontal force
    double Fv = 0;  // summed vertical force
    double zh = 0;  // level of Fh
    double xv = 0;  // x of Fv

    // Starts the sum from one force.
    void Start(const CMTDiZhenGXL& force);
    // Adds a force. Where a summed force comes to 0 its position has no
    // weighted mean and keeps its previous value.
    void Add(const CMTDiZhenGXL& force);
    // Moment of the horizontal force about level z, or of the vertical force
    // about x = xRef.
    double Moment(int horizontal, double z, double xRef) const;
};

}  // namespace gravitymodel
