#pragma once
// The coefficient tables to generate: per case its plate, its abscissa and
// its result columns, each with the ways a value can be read off the plate
// and the handbook value at ratio 1.0 that tells which way is meant.

#include <string>
#include <vector>

#include "plate_model.h"

namespace plategen {

// Where a value is read: the span moments at the centre or their largest
// value; the moment across an edge at its middle or its most negative
// value or its mean over the edge; the moment along a free edge at its
// middle or its largest value (all on the element meshes); the moment
// along a free edge at its end (on the Ritz solution, see main.cpp); the
// share of a fixed edge by crossing cantilever strips (axis 0 the longer
// edge, 1 the shorter), a closed form.
enum class Where {
    kCentre,
    kLargest,
    kEdgeMiddle,
    kEdgeLargest,
    kEdgeMean,
    kFreeMiddle,
    kFreeLargest,
    kFreeEnd,
    kCantileverStrips
};

struct Reading {
    Where where;
    int axis = 0;  // span moments: 0 Mx, 1 My; otherwise the edge
};

struct Column {
    std::string name;
    std::vector<Reading> readings;  // the candidates
    double telling;                 // the handbook value at ratio 1.0
};

// How the ratio makes the plate and what divides the moment.
enum class Shape {
    kUniformAB,     // r = lx / ly, coefficient of q·min(lx, ly)²
    kUniformFreeB,  // r = lx / ly, coefficient of q·ly²
    kUniformLong,   // r = lx / ly, coefficient of q·max(lx, ly)²
    kUniformArea,   // r = lx / ly ≥ 1, coefficient of -q·lx·ly
    kTriMin,        // r = ly / lx, coefficient of q·min(lx, ly)²
    kTriA,          // r = ly / lx, coefficient of q·lx²
};

struct PlateCase {
    std::string name;
    std::string abscissa;  // A21, A21b, A11, A22
    Shape shape;
    PlateSpec plate;  // lx and ly follow the ratio
    std::vector<Column> columns;
};

std::vector<PlateCase> UniformCases();
std::vector<PlateCase> TriangularCases();

// The plate of a case at a ratio, and the divisor of its moments.
PlateSpec PlateAt(const PlateCase& c, double ratio, double& divisor);

// A reading of a solved field (the moment itself, before the divisor);
// NaN for the readings taken elsewhere (kFreeEnd, kCantileverStrips).
double Read(const MomentField& field, const Reading& reading);

// The two fixed edges of a corner plate (two adjacent edges fixed, two
// free) by crossing cantilever strips that share q so that their ends
// deflect alike: the strips off the longer edge take q·ρ⁴/(1 + ρ⁴) over
// the shorter span, ρ = longer / shorter. The coefficient of -q·lx·ly of
// the longer (axis 0) or shorter (axis 1) edge's moment.
double CantileverStripShare(double ratio, int axis);

// "centre Mx", "middle of edge 1", …
std::string Describe(const Reading& reading);

}  // namespace plategen
