#pragma once
// The shape of one hole of a hollow-core slab piece (millimetres): area,
// second moments about its centroidal axes, centroid height above its
// lowest point, the equivalent rectangle of equal area and Ix, and its
// drawing. Shapes index G_aHoleType; shape 7 is an ellipse with the width
// and height as semi-axes (area and moments only); any other shape is empty.

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;

class PIERMODEL_EXPORT CPDQWHole : public CPDQWBase {
public:
    // (π/8 − 8/(9π)) r⁴ expressed in d⁴: a semicircle's own centroidal
    // moment parallel to its diameter.
    static constexpr double kHalfDiscMoment = 0.0068598100404041115;
    // 4r/(3π) expressed in d: a semicircle's centroid from its diameter.
    static constexpr double kHalfDiscCentroid = 0.2122065907891938;

    CPDQWHole() = default;
    CPDQWHole(const CPDQWHole&) = default;
    CPDQWHole& operator=(const CPDQWHole&) = default;
    ~CPDQWHole() override = default;

    double GetArea() const;
    // Null pointers are skipped; other shapes give 0.
    void GetI(double* Ix, double* Iy) const;
    double GetCentroidToBotDistance() const;
    // The area; the rectangle of equal area and Ix (zeros for an empty hole).
    double ToRect(double& width, double& height, double* Ix, double* Iy) const;
    // Centred at (cx, cy) in canvas units; with `dimensions` the width below
    // and the height right of the shape, the canvas colour kept.
    void Draw(CBase_SGT* canvas, double cx, double cy, int dimensions) const;

    int shape = 0;
    double d = 250;   // width (circle: diameter; ellipse: x semi-axis)
    double h = 250;   // height (ellipse: y semi-axis)
    double cx = 50;   // chamfer leg along x
    double cy = 50;   // chamfer leg along y
};
