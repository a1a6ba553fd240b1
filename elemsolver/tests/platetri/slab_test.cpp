// Plate triangles solved through the kernel against closed-form plate
// solutions, and the patch test on an irregular mesh.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <memory>

#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "platetri/plate_builders.h"

namespace slab_test {

namespace {

using namespace femtest;

constexpr double kE = 1.0e4, kNu = 0.3, kQ = -1.0;

struct SlabResult {
    double w;       // centre deflection
    double mx;      // centre Mx, averaged over the node's elements
    double edgeMy;  // My at the middle of the edge y = 0
};

SlabResult Solve(int tag, int n, bool rising, double t, Edges edges) {
    TestModel model;
    BuildSquareSlab(model, tag, n, rising, 1.0, kE, kNu, t, kQ, edges);
    EXPECT_EQ(model.SetNodeInElement(), 1);
    EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    EXPECT_EQ(model.Out_Disp(&one), 1);
    const int centre = n * (n + 1) / 2 + n / 2 + 1, edge = n / 2 + 1;
    SlabResult r{model.m_nodes[centre - 1]->m_fDisp[0], 0.0, 0.0};
    // The averaged value of any element at the node.
    auto nodeValue = [&](int number, int component) {
        for (CFemElement* e : model.m_nodes[number - 1]->m_elements) {
            auto* plate = dynamic_cast<CElePlateTriangle*>(e);
            double v[15];
            plate->GetNodeNeiLiEven(v);
            for (int k = 0; k < 3; ++k)
                if (plate->m_nodes[k]->m_nNum == number) return v[plate->ValuesPerNode() * k + component];
        }
        return 0.0;
    };
    r.mx = nodeValue(centre, 0);
    r.edgeMy = nodeValue(edge, 1);
    return r;
}

double Rigidity(double t) { return kE * t * t * t / (12 * (1 - kNu * kNu)); }

class FemPlateTriSlab : public ::testing::TestWithParam<int> {};

TEST_P(FemPlateTriSlab, SimplySupportedSquareConverges) {
    const int tag = GetParam();
    const double t = 0.01, D = Rigidity(t);
    const double w0 = NavierCentreDeflection(kNu), m0 = NavierCentreMoment(kNu);
    EXPECT_NEAR(w0, 0.00406, 1e-5);  // the tabulated values
    EXPECT_NEAR(m0, 0.0479, 1e-4);
    // Thin moments are negative under a downward load, thick positive.
    const double sign = tag == CElePlateTri3::kType ? -1.0 : 1.0;
    for (bool rising : {true, false}) {
        const SlabResult coarse = Solve(tag, 8, rising, t, Edges::SimplySupported);
        const SlabResult fine = Solve(tag, 16, rising, t, Edges::SimplySupported);
        const double wc = -fine.w * D, wcCoarse = -coarse.w * D;
        EXPECT_NEAR(wc, w0, 0.02 * w0) << rising;
        EXPECT_LT(std::fabs(wc - w0), std::fabs(wcCoarse - w0)) << rising;
        EXPECT_NEAR(sign * fine.mx, m0, 0.02 * m0) << rising;
        EXPECT_LT(std::fabs(sign * fine.mx - m0), std::fabs(sign * coarse.mx - m0)) << rising;
    }
}

TEST_P(FemPlateTriSlab, ClampedSquare) {
    const int tag = GetParam();
    const double t = 0.01, D = Rigidity(t);
    const SlabResult coarse = Solve(tag, 8, true, t, Edges::Clamped);
    const SlabResult r = Solve(tag, 16, true, t, Edges::Clamped);
    EXPECT_NEAR(-r.w * D, 0.00126, 0.03 * 0.00126);
    // Vertex moments at a clamped edge converge more slowly than inside.
    EXPECT_NEAR(std::fabs(r.edgeMy), 0.0513, 0.10 * 0.0513);
    EXPECT_LT(std::fabs(std::fabs(r.edgeMy) - 0.0513), std::fabs(std::fabs(coarse.edgeMy) - 0.0513));
}

INSTANTIATE_TEST_SUITE_P(FemPlateTriBoth, FemPlateTriSlab, ::testing::Values(60, 64));

TEST(FemPlateTriSlabThick, ShearDeformableSquareAndThinAgreement) {
    // t/a = 0.1: Kirchhoff plus the Marcus moment over κ G h.
    const double t = 0.1, D = Rigidity(t);
    const double kGh = 5.0 / 6.0 * kE / (2 * (1 + kNu)) * t;
    const double marcus = 2 * NavierCentreMoment(kNu) / (1 + kNu);
    const double expected = NavierCentreDeflection(kNu) + marcus * D / kGh;
    EXPECT_NEAR(expected, 0.004272, 2e-6);
    const SlabResult thick = Solve(64, 16, true, t, Edges::SimplySupported);
    EXPECT_NEAR(-thick.w * D, expected, 0.03 * expected);

    // On a thin slab the two triangles give opposite moments of one size.
    const SlabResult a = Solve(60, 8, true, 0.01, Edges::SimplySupported);
    const SlabResult b = Solve(64, 8, true, 0.01, Edges::SimplySupported);
    EXPECT_LT(a.mx, 0.0);
    EXPECT_GT(b.mx, 0.0);
    EXPECT_NEAR(-a.mx, b.mx, 0.02 * b.mx);
}

// Six triangles around two interior nodes; the boundary nodes take the
// values of w = a x² + b x y + c y², the interior ones are solved.
template <class Element>
void PatchTest(double t) {
    const double xy[6][2] = {{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}, {0.7, 0.6}, {1.3, 0.9}};
    const int tris[6][3] = {{0, 1, 4}, {1, 5, 4}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {3, 0, 4}};
    const double a = 0.3, b = -0.2, c = 0.5;
    const PlateField field = [&](double x, double y, double& w, double& wx, double& wy) {
        w = a * x * x + b * x * y + c * y * y, wx = 2 * a * x + b * y, wy = b * x + 2 * c * y;
    };
    std::vector<std::unique_ptr<CFemNode>> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes[i]->m_x = xy[i][0], nodes[i]->m_y = xy[i][1], nodes[i]->m_nNum = i + 1;
    }
    std::vector<std::unique_ptr<Element>> elements;
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(18, 18);
    for (const auto& tri : tris) {
        auto e = std::make_unique<Element>();
        e->m_fE = kE, e->m_fMu = kNu, e->m_fT = t;
        for (int k : tri) e->m_nodes.push_back(nodes[k].get());
        double Ke[81];
        e->GetEleStiff(Ke);
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j) K(3 * tri[i / 3] + i % 3, 3 * tri[j / 3] + j % 3) += Ke[9 * i + j];
        for (int k : tri) nodes[k]->m_elements.push_back(e.get());
        elements.push_back(std::move(e));
    }
    Eigen::VectorXd u(18), exact(18);
    for (int i = 0; i < 6; ++i) NodalPlateValues(field, xy[i][0], xy[i][1], &exact[3 * i]);
    // Interior freedoms 12..17: K_ii u_i = -K_ib u_b.
    const Eigen::VectorXd ui =
        K.block(12, 12, 6, 6).lu().solve(-K.block(12, 0, 6, 12) * exact.head(12));
    u << exact.head(12), ui;
    for (int i = 12; i < 18; ++i) EXPECT_NEAR(u[i], exact[i], 1e-10) << i;
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < 3; ++k) nodes[i]->m_fDisp[k] = u[3 * i + k];

    // Constant moments D (κx + ν κy), ... with κ = (2a, 2c, 2b), signed per element.
    const double D = Rigidity(t);
    const double sign = std::is_same_v<Element, CElePlateTri3> ? -1.0 : 1.0;
    const double M[3] = {sign * D * (2 * a + kNu * 2 * c), sign * D * (2 * c + kNu * 2 * a),
                         sign * D * (1 - kNu) / 2 * 2 * b};
    for (auto& e : elements) {
        double v[15];
        e->GetNodeNeiLiEven(v);
        for (int k = 0; k < 3; ++k)
            for (int m = 0; m < 3; ++m) EXPECT_NEAR(v[e->ValuesPerNode() * k + m], M[m], 1e-10 * D) << k << m;
    }
}

TEST(FemPlateTriSlab, PatchReproducesQuadraticFields) {
    PatchTest<CElePlateTri3>(0.1);
    PatchTest<CElePlateTri3thick>(0.5 * 1.5);
    PatchTest<CElePlateTri3thick>(0.001 * 1.5);
}

}  // namespace

}  // namespace slab_test
