// The TMQ plate quadrilateral through the kernel against closed-form plate
// solutions (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells,
// Tables 8 and 35; the shear-deformable square after Wang, Reddy & Lee,
// Shear Deformable Beams and Plates).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "beams/beam_builders.h"
#include "elemsolver/ele_plate_qua4_thick_iso.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plate_qua4_thick_iso_mian_load.h"
#include "platetri/plate_builders.h"

namespace tmq_slab_test {

namespace {

using namespace femtest;

constexpr double kE = 1.0e4, kNu = 0.3, kQ = -1.0;

const bool kRegistered = RegisterElementKind(CElePlateQua4thickIso::kType, PlateKind<CElePlateQua4thickIso>());

double Rigidity(double t) { return kE * t * t * t / (12 * (1 - kNu * kNu)); }

struct SlabResult {
    double w;       // centre deflection
    double mx;      // centre Mx
    double edgeMy;  // My at the middle of the edge y = 0
};

// A unit square in n x n TMQ quadrilaterals under the uniform load kQ.
SlabResult Solve(int n, double t, Edges edges) {
    (void)kRegistered;
    TestModel model;
    BuildSquareGrid(model, n, 1.0, edges, 0.0);
    auto id = [n](int i, int j) { return j * (n + 1) + i + 1; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            auto e = std::make_unique<CElePlateQua4thickIso>();
            e->m_fE = kE, e->m_fMu = kNu, e->m_fT = t;
            const int nodes[4] = {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)};
            std::copy(nodes, nodes + 4, e->m_nNodeNum);
            e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
            AddLoad<CPlateQua4thickIso_MianLoad>(*e).m_fQ = kQ;
            model.m_elements.push_back(std::move(e));
        }
    EXPECT_EQ(model.SetNodeInElement(), 1);
    EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    EXPECT_EQ(model.Out_Disp(&one), 1);
    const int centre = n * (n + 1) / 2 + n / 2 + 1, edge = n / 2 + 1;
    auto nodeValue = [&](int number, int component) {
        CFemNode& node = *model.m_nodes[number - 1];
        auto* plate = dynamic_cast<CElePlateQua4thickIso*>(node.m_elements.front());
        double v[20];
        plate->GetNodeNeiLiEven(v);
        return v[5 * plate->LinkNode(&node) + component];
    };
    return {model.m_nodes[centre - 1]->m_fDisp[0], nodeValue(centre, 0), nodeValue(edge, 1)};
}

TEST(FemPlateTmqSlab, SimplySupportedThinSquare) {
    const double D = Rigidity(0.01);
    const SlabResult r = Solve(16, 0.01, Edges::SimplySupported);
    EXPECT_NEAR(-r.w * D, 0.00406, 0.02 * 0.00406);
    // Sagging under a downward load: negative Mx in this element's sign.
    EXPECT_NEAR(r.mx, -0.0479, 0.02 * 0.0479);
    EXPECT_NEAR(-r.w * D, NavierCentreDeflection(kNu), 0.02 * NavierCentreDeflection(kNu));
}

TEST(FemPlateTmqSlab, ClampedThinSquare) {
    const double D = Rigidity(0.01);
    const SlabResult r = Solve(16, 0.01, Edges::Clamped);
    EXPECT_NEAR(-r.w * D, 0.00126, 0.03 * 0.00126);
    // The hogging edge moment -0.0513 q a² of the closed form is positive
    // in this element's sign.
    EXPECT_NEAR(r.edgeMy, 0.0513, 0.03 * 0.0513);
}

TEST(FemPlateTmqSlab, ThickSimplySupportedSquare) {
    const double D = Rigidity(0.1);
    const SlabResult r = Solve(16, 0.1, Edges::SimplySupported);
    EXPECT_NEAR(-r.w * D, 0.004272, 0.03 * 0.004272);
}

}  // namespace

}  // namespace tmq_slab_test
