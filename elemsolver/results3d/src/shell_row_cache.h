#pragma once
// The shells' force rows, each element's computed once while one result
// operation runs: a node average visits every shell once per corner, and
// the samples of a line visit the same neighbours again and again, while
// the element recomputes its stresses on every call.

#include <array>
#include <unordered_map>

class CFemElement;

namespace elemsolver::results3d {

class ShellRowCache {
public:
    // Rows of the result part `analysis` (0 both, 1 membrane, 2 bending).
    explicit ShellRowCache(int analysis) : analysis_(analysis) {}
    // The eight values a node of a triangle or quadrilateral, in its node
    // order; the pointer holds while the cache lives.
    const double* Rows(CFemElement& shell);

private:
    int analysis_;
    std::unordered_map<const CFemElement*, std::array<double, 4 * 8>> rows_;
};

}  // namespace elemsolver::results3d
