// Plate quadrilaterals solved through the kernel against closed-form plate
// solutions (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells,
// Tables 8 and 35; the shear-deformable square after Wang, Reddy & Lee,
// Shear Deformable Beams and Plates).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "beams/beam_builders.h"
#include "elemsolver/ele_plate_qua4.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plate_qua4_mian_load.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "platetri/plate_builders.h"

namespace quad_slab_test {

namespace {

using namespace femtest;

constexpr double kE = 1.0e4, kNu = 0.3, kQ = -1.0;

const bool kRegistered = RegisterElementKind(CElePlateQua4::kType, PlateKind<CElePlateQua4>()) &&
                         RegisterElementKind(CElePlateQua4thick::kType, PlateKind<CElePlateQua4thick>());

struct SlabResult {
    double w;       // centre deflection
    double mx;      // centre Mx
    double edgeMy;  // My at the middle of the edge y = 0
};

double Rigidity(double t) { return kE * t * t * t / (12 * (1 - kNu * kNu)); }

// A square of side 1 in n x n quadrilaterals under the uniform load kQ.
template <class Element, class Load>
void BuildQuadSlab(TestModel& model, int n, double t, Edges edges, double shift) {
    (void)kRegistered;
    BuildSquareGrid(model, n, 1.0, edges, shift);
    auto id = [n](int i, int j) { return j * (n + 1) + i + 1; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            auto e = std::make_unique<Element>();
            e->m_fE = kE, e->m_fMu = kNu, e->m_fT = t;
            const int nodes[4] = {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)};
            std::copy(nodes, nodes + 4, e->m_nNodeNum);
            e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
            AddLoad<Load>(*e).m_fQ = kQ;
            model.m_elements.push_back(std::move(e));
        }
}

void SolveModel(TestModel& model) {
    EXPECT_EQ(model.SetNodeInElement(), 1);
    EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    EXPECT_EQ(model.Out_Disp(&one), 1);
}

SlabResult SolveTacq(int n, double t, Edges edges, double shift = 0.0) {
    TestModel model;
    BuildQuadSlab<CElePlateQua4thick, CPlateQua4thick_MianLoad>(model, n, t, edges, shift);
    SolveModel(model);
    const int centre = n * (n + 1) / 2 + n / 2 + 1, edge = n / 2 + 1;
    auto nodeValue = [&](int number, int component) {
        CFemNode& node = *model.m_nodes[number - 1];
        auto* plate = dynamic_cast<CElePlateQua4thick*>(node.m_elements.front());
        double v[20];
        plate->GetNodeNeiLiEven(v);
        return v[5 * plate->LinkNode(&node) + component];
    };
    return {model.m_nodes[centre - 1]->m_fDisp[0], nodeValue(centre, 0), nodeValue(edge, 1)};
}

// The thin quadrilateral's moments are element values: Mx at the centre is
// the mean over the four elements there; My at the edge midpoint is
// extrapolated linearly from the two rows of elements next to it (their
// centres h/2 and 3h/2 from the edge).
SlabResult SolveThin(int n, Edges edges, double shift = 0.0) {
    TestModel model;
    BuildQuadSlab<CElePlateQua4, CPlateQua4_MianLoad>(model, n, 0.01, edges, shift);
    SolveModel(model);
    const int centre = n * (n + 1) / 2 + n / 2 + 1, edge = n / 2 + 1;
    auto nodeMean = [&](int number, int component) {
        double sum = 0;
        const auto& around = model.m_nodes[number - 1]->m_elements;
        for (CFemElement* e : around) {
            double m[3];
            dynamic_cast<CElePlateQua4&>(*e).GetMidNeiLi(m);
            sum += m[component];
        }
        return sum / static_cast<double>(around.size());
    };
    const double row0 = nodeMean(edge, 1), row1 = 2 * nodeMean(edge + n + 1, 1) - row0;
    return {model.m_nodes[centre - 1]->m_fDisp[0], nodeMean(centre, 0), 1.5 * row0 - 0.5 * row1};
}

TEST(FemPlateQuadSlab, ThinSimplySupportedSquareConverges) {
    const double D = Rigidity(0.01);
    const double w0 = NavierCentreDeflection(kNu), m0 = NavierCentreMoment(kNu);
    const SlabResult coarse = SolveThin(8, Edges::SimplySupported);
    const SlabResult fine = SolveThin(16, Edges::SimplySupported);
    EXPECT_NEAR(-fine.w * D, w0, 0.02 * w0);
    EXPECT_LT(std::fabs(-fine.w * D - w0), std::fabs(-coarse.w * D - w0));
    // Negative sagging moment: κ = -w,xx. Element values a quarter cell
    // from the centre converge towards the centre value.
    EXPECT_NEAR(-fine.mx, m0, 0.02 * m0);
    EXPECT_LT(std::fabs(-fine.mx - m0), std::fabs(-coarse.mx - m0));
    const SlabResult distorted = SolveThin(16, Edges::SimplySupported, 0.2);
    EXPECT_NEAR(-distorted.w * D, w0, 0.05 * w0);
}

TEST(FemPlateQuadSlab, ThinClampedSquare) {
    const double D = Rigidity(0.01);
    const SlabResult coarse = SolveThin(8, Edges::Clamped);
    const SlabResult r = SolveThin(16, Edges::Clamped);
    EXPECT_NEAR(-r.w * D, 0.00126, 0.02 * 0.00126);
    // Hogging, positive here.
    EXPECT_GT(r.edgeMy, 0.0);
    EXPECT_NEAR(r.edgeMy, 0.0513, 0.07 * 0.0513);  // 5.4 % at 16 x 16
    EXPECT_LT(std::fabs(r.edgeMy - 0.0513), std::fabs(coarse.edgeMy - 0.0513));
}

TEST(FemPlateQuadSlab, TacqThinLimitMatchesTheThinQuadrilateral) {
    // t/a = 1e-4: no shear locking, the two elements agree within 3 %.
    const double t = 1e-4;
    const SlabResult tacq = SolveTacq(16, t, Edges::SimplySupported);
    const SlabResult thin = SolveThin(16, Edges::SimplySupported);
    const double scale = Rigidity(t) / Rigidity(0.01);
    EXPECT_NEAR(tacq.w * scale, thin.w, 0.03 * std::fabs(thin.w));
}

TEST(FemPlateQuadSlab, TacqSimplySupportedSquareConverges) {
    const double t = 0.01, D = Rigidity(t);
    const double w0 = NavierCentreDeflection(kNu), m0 = NavierCentreMoment(kNu);
    const SlabResult coarse = SolveTacq(8, t, Edges::SimplySupported);
    const SlabResult fine = SolveTacq(16, t, Edges::SimplySupported);
    EXPECT_NEAR(-fine.w * D, w0, 0.02 * w0);
    EXPECT_LT(std::fabs(-fine.w * D - w0), std::fabs(-coarse.w * D - w0));
    // Positive sagging moment under the downward load.
    EXPECT_NEAR(fine.mx, m0, 0.02 * m0);
    EXPECT_LT(std::fabs(fine.mx - m0), std::fabs(coarse.mx - m0));
    // Interior nodes moved by 20 % of the cell: within 5 %.
    const SlabResult distorted = SolveTacq(16, t, Edges::SimplySupported, 0.2);
    EXPECT_NEAR(-distorted.w * D, w0, 0.05 * w0);
}

TEST(FemPlateQuadSlab, TacqClampedSquare) {
    const double t = 0.01, D = Rigidity(t);
    const SlabResult coarse = SolveTacq(8, t, Edges::Clamped);
    const SlabResult r = SolveTacq(16, t, Edges::Clamped);
    EXPECT_NEAR(-r.w * D, 0.00126, 0.02 * 0.00126);
    EXPECT_LT(r.edgeMy, 0.0);
    EXPECT_NEAR(std::fabs(r.edgeMy), 0.0513, 0.05 * 0.0513);
    EXPECT_LT(std::fabs(std::fabs(r.edgeMy) - 0.0513), std::fabs(std::fabs(coarse.edgeMy) - 0.0513));
}

TEST(FemPlateQuadSlab, TacqShearDeformableSquare) {
    // t/a = 0.1: Kirchhoff plus the Marcus moment over κ G h = 0.004272.
    const double t = 0.1, D = Rigidity(t);
    const SlabResult r = SolveTacq(16, t, Edges::SimplySupported);
    EXPECT_NEAR(-r.w * D, 0.004272, 0.03 * 0.004272);
}

}  // namespace

}  // namespace quad_slab_test
