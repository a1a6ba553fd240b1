#pragma once
// CYqBox3D: an axis-parallel box of six doubles, the extent every 3D member
// keeps. Nothing enforces min <= max.

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CYqBox3D {
public:
    double xmin = 0.0, ymin = 0.0, zmin = 0.0;
    double xmax = 0.0, ymax = 0.0, zmax = 0.0;

    CYqBox3D() = default;
    CYqBox3D(double x0, double y0, double z0, double x1, double y1, double z1)
        : xmin(x0), ymin(y0), zmin(z0), xmax(x1), ymax(y1), zmax(z1) {}

    // 1 when the point lies in the closed box (no tolerance).
    int IsPointInMe(double x, double y, double z) const;
    // 1 unless the boxes lie more than 1e-5 apart on some axis.
    int Overlap(const CYqBox3D& other) const;
};
