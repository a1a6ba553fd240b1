#pragma once
// The steps from a 2D calculation model to a solved vertical driver, and
// the sums the equilibrium checks read. Models are built with the
// horizontal driver tests' ModelBuilder.
#include <vector>

#include "drive2d/h2d_models.h"
#include "elemsolver/fem_easy_v2d.h"

namespace drivetest {

int Fill(CFemEasyV2D& driver, CFemDataEasy2D& model);
// Solves one case (factor 1); false when a step fails.
bool Solve(CFemEasyV2D& driver);
// The sums of the reactions of all supported nodes: Fx, Fy and the moment
// about the origin.
struct Resultant {
    double fx = 0, fy = 0, m = 0;
};
Resultant SumReactions(CFemEasyV2D& driver);
CFemNode* NodeAt(CFemEasyV2D& driver, double x, double y);
// Elements of the model with this tag.
int CountElements(CFemEasyV2D& driver, int tag);

}  // namespace drivetest
