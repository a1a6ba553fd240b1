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
// value or its mean over the edge; the moment along a free edge at its middle, its largest value or
// its end.
enum class Where { kCentre, kLargest, kEdgeMiddle, kEdgeLargest, kEdgeMean, kFreeMiddle, kFreeLargest, kFreeEnd };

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

// A reading of a solved field (the moment itself, before the divisor).
double Read(const MomentField& field, const Reading& reading);

// "centre Mx", "middle of edge 1", …
std::string Describe(const Reading& reading);

}  // namespace plategen
