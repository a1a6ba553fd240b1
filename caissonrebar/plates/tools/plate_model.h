#pragma once
// A rectangular thin plate on ElemSolver's TGC-9 triangles: a structured
// mesh over lx × ly, edges free, simply supported or fixed, corners on
// points, a uniform or a triangular pressure, and the averaged nodal
// moments of the solution (sagging positive).
//
// Edges: 0 is y = 0, 1 is x = lx, 2 is y = ly, 3 is x = 0; corner k lies
// between edges k - 1 and k (corner 0 at the origin).

#include <array>
#include <cstddef>
#include <vector>

namespace plategen {

enum class Load { kUniform, kTriangular };  // triangular: q at edge 0, 0 at edge 2

struct PlateSpec {
    double lx = 1.0, ly = 1.0;
    std::array<int, 4> edges{};          // 0 free, 1 simply supported, 2 fixed
    std::array<bool, 4> cornerPoints{};  // corner held against deflection
    Load load = Load::kUniform;
};

// Nodal moments on the (nx + 1) × (ny + 1) grid, node (i, j) at
// (i·lx/nx, j·ly/ny), for q = 1.
struct MomentField {
    int nx = 0, ny = 0;
    std::vector<double> mx, my;
    double Mx(int i, int j) const { return mx[Index(i, j)]; }
    double My(int i, int j) const { return my[Index(i, j)]; }
    std::size_t Index(int i, int j) const { return static_cast<std::size_t>(j) * (nx + 1) + i; }
};

// Solves the plate on an nx × ny grid of cells (each cut into four
// triangles at its centre node, which is left out of the field); false when
// the model does not solve.
bool SolvePlate(const PlateSpec& spec, int nx, int ny, MomentField& field);

}  // namespace plategen
