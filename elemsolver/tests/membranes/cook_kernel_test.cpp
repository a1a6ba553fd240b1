// Cook's tapered panel through the kernel's Calculate with the real
// drilling triangle, both drilling quadrilaterals and the six-node
// triangle: plane stress, E 1, nu 1/3, t 1, clamped at x = 0, a total
// shear of 1 spread consistently over x = 48. At 16 x 16 the vertical
// displacement of the middle of the loaded edge, (48, 52), is within 2 %
// of Cook's 23.96 for every element.
#include <gtest/gtest.h>

#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/ele_plan_qua4_rot.h"
#include "elemsolver/ele_plan_qua4_rot_area.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/ele_plan_tri6_dc.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"
#include "support/test_model.h"

namespace {

using namespace femtest;

// The 2 % band is 0.4792 either way, so a computed displacement from 23.4808 to 24.4392 passes.
constexpr double kReference = 23.96;

// The grid of m x m nodes over the panel, node (i, j) numbered j m + i + 1.
void AddGrid(TestModel& model, int m) {
    // Rows go from the bottom edge to the top with i running fastest. CookTip's id and the index
    // of the loaded edge below both depend on this order.
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i) {
            const double s = double(i) / (m - 1), t = double(j) / (m - 1);
            // At s = 1 the edge runs from y = 44 to y = 60, so t = 0.5 gives the point (48, 52)
            // that CookTip reads.
            const double lower = 44.0 * s, upper = 44.0 + 16.0 * s;
            CFemNode& node = AddNode(model, 48.0 * s, lower + (upper - lower) * t);
            if (i == 0) Fix(node, {0, 1, 2});
        }
    // Consistent shares of the unit shear on the right edge.
    const bool quadratic = model.m_nNodeFreeNum == 2;
    // A quadratic side covers three grid nodes, so m has to be odd in that case. For n = 16, m is
    // 33 or 17 and both cases give 16 segments.
    const int segments = quadratic ? (m - 1) / 2 : m - 1;
    std::vector<double> share(static_cast<std::size_t>(m), 0.0);
    for (int e = 0; e < segments; ++e) {
        const double total = 1.0 / segments;
        if (quadratic) {
            // With 16 segments each side carries 1/16, split into 1/96, 1/24 and 1/96. A corner
            // node between two sides collects 1/48, and the shares add up to 1.
            share[2 * e] += total / 6, share[2 * e + 1] += total * 2 / 3, share[2 * e + 2] += total / 6;
        } else {
            // Nodes between two segments get 1/16 and the two ends of the edge 1/32 each.
            share[e] += total / 2, share[e + 1] += total / 2;
        }
    }
    for (int j = 0; j < m; ++j) AddNodeLoad(*model.m_nodes[static_cast<std::size_t>(j * m + m - 1)], 1, {0, share[j]});
}

template <class Element>
Element& Add(TestModel& model, std::initializer_list<int> numbers) {
    auto e = std::make_unique<Element>();
    e->m_fE = 1.0, e->m_fMu = 1.0 / 3.0, e->m_fT = 1.0;
    std::copy(numbers.begin(), numbers.end(), e->m_nNodeNum);
    // The element stays where it is on the heap when its pointer moves, so this reference remains
    // valid while m_elements grows.
    Element& added = *e;
    model.m_elements.push_back(std::move(e));
    return added;
}

enum class Mesh { DrillingTriangles, DrillingQuads, AreaQuads, SixNode };

double CookTip(Mesh kind, int n) {
    TestModel model;
    // The model kind has to be set before AddGrid, which reads m_nNodeFreeNum to choose between
    // linear and quadratic load shares.
    if (kind == Mesh::SixNode)
        MakePlaneTruss(model);
    else
        MakePlaneFrame(model);
    const int m = kind == Mesh::SixNode ? 2 * n + 1 : n + 1;
    AddGrid(model, m);
    auto id = [m](int i, int j) { return j * m + i + 1; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            switch (kind) {
                case Mesh::DrillingTriangles:
                    // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and are
                    // numbered counterclockwise.
                    Add<CElePlanTri3Rot>(model, {id(i, j), id(i + 1, j), id(i + 1, j + 1)});
                    Add<CElePlanTri3Rot>(model, {id(i, j), id(i + 1, j + 1), id(i, j + 1)});
                    break;
                case Mesh::DrillingQuads:
                    Add<CElePlanQua4Rot>(model, {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
                    break;
                case Mesh::AreaQuads:
                    Add<CElePlanQua4RotArea>(model, {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
                    break;
                case Mesh::SixNode: {
                    const int a = 2 * i, b = 2 * j;
                    // One cell spans two grid steps each way. The three corners come first, then
                    // the middle nodes of sides 1-2, 2-3 and 3-1; (a + 1, b + 1) lies on the
                    // shared diagonal and belongs to both triangles.
                    Add<CElePlanTri6DC>(model, {id(a, b), id(a + 2, b), id(a + 2, b + 2), id(a + 1, b),
                                                id(a + 2, b + 1), id(a + 1, b + 1)});
                    Add<CElePlanTri6DC>(model, {id(a, b), id(a + 2, b + 2), id(a, b + 2), id(a + 1, b + 1),
                                                id(a + 1, b + 2), id(a, b + 1)});
                    break;
                }
            }
        }
    EXPECT_EQ(model.SetNodeInElement(), 1);
    EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    EXPECT_EQ(model.Out_Disp(&one), 1);
    // Middle row, last column: for m = 17 this is index 8 * 17 + 16 = 152. The row lies at half
    // height only when m is odd, so the meshes with m = n + 1 need an even n.
    return model.m_nodes[static_cast<std::size_t>((m - 1) / 2 * m + m - 1)]->m_fDisp[1];
}

TEST(FemMembraneKernel, CookMembraneWithinTwoPercentAtSixteen) {
    ScratchWork work;
    calcframe::ResetMessageState();
    const struct {
        const char* name;
        Mesh kind;
    } cases[] = {{"drilling triangle", Mesh::DrillingTriangles},
                 {"drilling quadrilateral", Mesh::DrillingQuads},
                 {"area-coordinate quadrilateral", Mesh::AreaQuads},
                 {"six-node triangle", Mesh::SixNode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CookTip(c.kind, 16), kReference, 0.02 * kReference);
    }
}

}  // namespace
