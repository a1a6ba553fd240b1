#pragma once
// Test-only space models cut from one chain of eight nodes (ids 0..7 at
// (i, 0.1 i^2, 0)) joined by springs from i to i + 1 and i + 2, node 0
// fixed, every other node loaded in case 1: the whole chain, substructure
// A (ids 3..7, boundary ids 3 and 4 first, without the spring 3-4) and the
// rest B (ids 0..4, with the spring 3-4).

#include <memory>
#include <vector>

#include "elemsolver/ele_super3d.h"
#include "support/test_model.h"

namespace femtest {

void BuildFullChain(TestModel& model);
void BuildSubstructureA(TestModel& model);
void BuildRestB(TestModel& model);

// Condenses A (its boundary nodes set) into a new super element numbered
// `number`; null when Calculate fails.
std::unique_ptr<CEleSuper3D> CondenseA(TestModel& a, int number);

// Dense stiffness (row-major, neq^2) and case-1 load of a numbered model
// (equations as the last preparation left them).
struct DenseSystem {
    int n = 0;
    std::vector<double> K, rhs;
};
DenseSystem AssembleDense(CFemBase& model);

// Node displacements (six per node) of the listed 1-based nodes after
// Out_Disp with factor 1 for case 1.
std::vector<double> Displacements(CFemBase& model, const std::vector<int>& nodes);

}  // namespace femtest
