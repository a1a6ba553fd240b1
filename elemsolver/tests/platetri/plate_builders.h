#pragma once
// Test plate models: the plate triangles registered with the test model,
// structured square slabs through the kernel, and plate fields as nodal
// (w, θx, θy) values.
#include <functional>
#include <memory>

#include "support/test_model.h"

namespace femtest {

// How a square slab is held on its four edges.
enum class Edges { SimplySupported, Clamped };

// The horizontal plate model: (Uz, Rx, Ry) per node.
void MakePlateModel(CFemBase& model);

// The nodes of a square of side a in n x n cells, row by row from (0, 0),
// with their supports (simple support holds w and the rotation about the
// edge, the "hard" support); interior nodes moved by up to shift times the
// cell size each way in a fixed pattern (0: a regular grid).
void BuildSquareGrid(TestModel& model, int n, double a, Edges edges, double shift);

// A square of side a in n x n cells, each split into two triangles along
// one diagonal (rising or falling), every element of tag `tag` with E, ν, t
// and a uniform area load q; supports on the edges (simple support holds w
// and the rotation about the edge, the "hard" support). Nodes row by row
// from (0, 0); the centre node is n (n + 1) / 2 + n / 2 + 1 for even n.
void BuildSquareSlab(TestModel& model, int tag, int n, bool rising, double a, double E, double nu, double t,
                     double q, Edges edges);

// A plate field: deflection and its slopes at (x, y).
using PlateField = std::function<void(double x, double y, double& w, double& wx, double& wy)>;
// Nodal (w, θx, θy) = (w, ∂w/∂y, -∂w/∂x).
void NodalPlateValues(const PlateField& field, double x, double y, double out[3]);

// Closed forms of the simply supported square plate under a uniform load
// (Navier's double series summed to m, n < 400): centre deflection and
// centre moment Mx per unit load, as factors of q a^4 / D and q a^2.
double NavierCentreDeflection(double nu);
double NavierCentreMoment(double nu);

}  // namespace femtest
