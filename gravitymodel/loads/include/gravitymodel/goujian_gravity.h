#pragma once
// A weight with its centroid, split at a water level into the part above
// and the part below, and the algebra that adds, subtracts and scales such
// records. Per metre of wharf: volumes are section areas (m²), weights kN/m.

#include <spacekernel/dpt_array.h>

#include "gravitymodel/mt_load.h"
#include "gravitymodel/mt_material.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTGouJianGravity : public CMTLoad {
public:
    CMTGouJianGravity() { Name = "构件自重"; }

    // Record: "2" (version), the name, "W,V,x,y,z,V1,V2" (the parts'
    // centroids and unit weights are not stored). Reading returns 0 for a
    // version of 0 or less. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // Sums: weight and volumes add, centroids are weighted by weight (by
    // Vk·γk for the parts); z is never changed. Divisions by weights and
    // volumes below 1e-5 give zero centroids.
    virtual CMTGouJianGravity& operator+=(const CMTGouJianGravity& o);
    virtual CMTGouJianGravity& operator-=(const CMTGouJianGravity& o);
    // Scales W, V, V1 and V2; centroids and unit weights stay.
    virtual CMTGouJianGravity& operator*=(double k);
    // Moves the centroid and both part centroids.
    void MovePt(double dx, double dy, double dz);

    double W = 0;       // total weight
    double V = 0;       // total volume
    double x = 0, y = 0, z = 0;  // centroid of the weight
    double V1 = 0;      // volume above the water level
    double V2 = 0;      // volume below it
    CDPoint c1;         // centroid of the part above
    CDPoint c2;         // centroid of the part below
    double Gama1 = 0;   // mean unit weight of the part above
    double Gama2 = 0;   // mean unit weight of the part below
};

// The weight record of a closed polygon of one member material cut by the
// water level (γ above, γ′ below, or γ throughout when noBuoyancy ≠ 0). The
// part centroids and unit weights stay 0. A polygon that cannot be split
// leaves the output untouched.
GRAVITYMODEL_EXPORT void GetW(const CDPtArray& polygon, const CMTMaterial_GJ& material, double waterLevel, int noBuoyancy,
          CMTGouJianGravity& out);

}  // namespace gravitymodel
