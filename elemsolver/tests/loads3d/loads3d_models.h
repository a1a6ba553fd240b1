#pragma once
// What the fill tests share: a filled and solved driver, the sums of the
// reactions at the supported nodes, and messages seen.

#include <array>
#include <string>

#include "drive3d/drive3d_models.h"
#include "elemsolver/fem_easy3d.h"

namespace loads3dtest {

// FillFemData on the model: its result.
int Fill(CFemEasy3D& driver, CFemDataEasy3D& model);
// Fill, then Calculate for one load case with its displacements combined:
// true when both succeed.
bool Solve(CFemEasy3D& driver, CFemDataEasy3D& model);
// The six reaction sums (forces and moments about the origin).
std::array<double, 6> ReactionSums(CFemEasy3D& driver);
// The node at a position, or null.
CFemNode* NodeAt(CFemEasy3D& driver, double x, double y, double z);
bool Said(const std::string& text);
// A cantilever line member from (0, 0, 0) to the point given, fixed at
// the origin; divided by divLen.
CJsLineGouJian3D* Cantilever(drive3dtest::ModelBuilder& b, double x, double y, double z, double divLen);
void Fix(CJsNode3D* point);
// Lets the slab's mesh take quadrilaterals where it can, when `quads`, and
// puts a uniform area load q of case 1 on it, of the load kind given (1
// along the element normal, 0 along global Z).
void LoadSlab(drive3dtest::ModelBuilder& b, CJsMianGouJian3D* slab, bool quads, double q, int kind = 0);

// A 4 x 2 slab, 0.2 thick, turned about the x axis by `incline`, its
// boundary loop clockwise or not, clamped along x = 0 and x = 4, divided at
// 0.5, under a uniform area load q of the kind given over the whole member;
// filled and solved. Its reaction sums, the largest downward displacement
// and the largest displacement along the slab's normal (0, -sin, cos).
struct InclinedSlab {
    std::array<double, 6> reactions;
    double drop;
    double dropAcross;
};
InclinedSlab SolveInclinedSlab(bool quads, bool clockwise, double incline, double q, int kind);

// A 4 x 2 slab at z = 0, 0.2 thick, clamped along x = 0 and x = 4, divided
// at 0.5 into triangles or quadrilaterals, under a uniform area load q of
// case 1; filled and solved.
struct LoadedSlab {
    drive3dtest::ModelBuilder b;
    CJsMianGouJian3D* slab = nullptr;
    CFemEasy3D driver;
    explicit LoadedSlab(bool quads = false, double q = -10.0);
};

}  // namespace loads3dtest
