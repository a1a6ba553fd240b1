#pragma once
// Test-only builders of models from the test elements. Elements name their
// nodes by 1-based number; SetNodeInElement ties them to the node objects.

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "elemsolver/ele_beam_v2d.h"
#include "support/test_model.h"
#include "support/truss_bar.h"

namespace femtest {

// Two freedoms per node (Ux, Uy), or three for frames (Ux, Uy, θz).
void MakePlaneTruss(CFemBase& model);
void MakePlaneFrame(CFemBase& model);

CFemNode& AddNode(CFemBase& model, double x, double y, double z = 0.0);
TrussBar& AddBar(CFemBase& model, int first, int second, double EA);
// A plane frame beam with E = 1, A = EA and I = EI.
CEleBeamV2D& AddBeam(CFemBase& model, int first, int second, double EA, double EI);
CFemNodeLoad& AddNodeLoad(CFemNode& node, int loadCase, std::array<double, 6> values);
// Fixes the given positions of a node.
void Fix(CFemNode& node, std::initializer_list<int> positions);

// A plane truss grid of nx x ny nodes at unit spacing: horizontal, vertical
// and diagonal bars, the column x = 0 fixed, every node of the column
// x = nx - 1 loaded with (1, -1). Nodes are listed in a shuffled order
// (fixed seed).
void BuildGrid(TestModel& model, int nx, int ny, unsigned seed);

// The information lines of the framework's message sink since its last
// reset, and whether one of them is exactly text.
std::vector<std::string> InfoLines();
bool HasInfo(const std::string& text);

}  // namespace femtest
