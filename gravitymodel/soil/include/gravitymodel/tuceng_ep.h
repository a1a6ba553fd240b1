#pragma once
// The e-p curve of a soil layer: void ratio against pressure.

#include <vector>

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CTuCengEP {
public:
    // Nine points from 0 to 800 kPa.
    CTuCengEP();
    CTuCengEP(const CTuCengEP&) = default;
    CTuCengEP& operator=(const CTuCengEP&) = default;
    virtual ~CTuCengEP() = default;

    // The void ratio at the pressure, interpolated linearly between the
    // points (the end segments extended outside); 0 for an empty curve.
    double Get_e(double pressure) const;

    // Record: "1" (version), the point count and one "%f,%f" line per point.
    // Reading: 0 for a version of 0 or less (curve unchanged); a count of 0
    // or less empties the curve; a count is never taken beyond what the
    // bytes left can hold. 1, or 0 for a null file.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    std::vector<double> Pressures;   // p, kPa, in entry order
    std::vector<double> VoidRatios;  // e, one per pressure
};

}  // namespace gravitymodel
