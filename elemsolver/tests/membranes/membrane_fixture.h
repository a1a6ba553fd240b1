#pragma once
// Test-only membrane meshes: nodes with displacements, elements listed at
// their nodes, and the patch solution of a linear displacement field
// prescribed on the boundary nodes (the interior solved from the
// assembled element stiffnesses, dense).
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calcframe/messages.h"
#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"

class DXF;

namespace femtest {

// The insertion point of every text of the drawing that reads text, as
// "x,y" rounded to 0.1 drawing units, one per line.
std::string TextPositions(const DXF& drawing, const std::string& text);

// u = a + b x + c y, v = d + e x + f y; the drilling rotation (v,x - u,y)/2.
struct LinearField {
    double a, b, c, d, e, f;
    double U(double x, double y) const { return a + b * x + c * y; }
    double V(double x, double y) const { return d + e * x + f * y; }
    double Theta() const { return (e - c) / 2; }
    // Plane-stress (sx, sy, txy) of the field.
    void Stress(double E, double nu, double s[3]) const;
};

// The material of the membrane tests and a linear field with a rotation.
inline constexpr double kE = 1000.0, kNu = 0.25, kT = 0.5;
inline const LinearField kField{0.01, 0.002, -0.001, -0.02, 0.003, 0.0015};

// Each membrane test starts with an empty message list.
class MembraneTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
};

class MembraneMesh {
public:
    CFemNode& Node(double x, double y);
    // The 0-based index of the node at (x, y) (within 1e-12), made when new.
    int NodeAt(double x, double y);
    // The element on the 0-based nodes with E, nu, t; listed at its nodes
    // unless listAtNodes is false.
    template <class Element>
    Element& Add(const std::vector<int>& nodes, double E, double nu, double t, bool listAtNodes = true) {
        auto element = std::make_unique<Element>();
        element->m_fE = E, element->m_fMu = nu, element->m_fT = t;
        Element& added = *element;
        Bind(std::move(element), nodes, listAtNodes);
        return added;
    }
    // Solves K u = F, F the element loads' equivalent vectors (factor 1),
    // with the freedoms held (node, freedom) kept at their current values;
    // returns the largest residual over the solved freedoms.
    double Solve(const std::function<bool(const CFemNode& node, int dof)>& held);
    // Nodes listed in boundary take the field (rotation included when the
    // elements carry it); the others are solved. Returns the largest
    // residual |K u - 0| over the solved freedoms.
    double SolvePatch(const std::vector<int>& boundary, const LinearField& field);
    // Every node's displacements set from the field.
    void Impose(const LinearField& field);

    std::vector<std::unique_ptr<CFemNode>> m_nodes;
    std::vector<std::unique_ptr<CFemElement>> m_elements;

private:
    void Bind(std::unique_ptr<CFemElement> element, const std::vector<int>& nodes, bool listAtNodes);
};

}  // namespace femtest
