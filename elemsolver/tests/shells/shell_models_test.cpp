// Flat shells assembled and solved: a rotated patch against itself, and
// through the kernel a cantilever strip (Euler-Bernoulli and Timoshenko
// beam theory) and an open cylinder under internal pressure (Timoshenko &
// Woinowsky-Krieger, Theory of Plates and Shells, ch. 15).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "beams/beam_builders.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_qua4_thick_xian_load.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "platetri/plate_builders.h"
#include "support/dense_assembler.h"
#include "support/model_builders.h"

namespace shell_models_test {

namespace {

using namespace femtest;

// The kinds are registered while the namespace's constants are initialised, before a test in this
// file uses them. The && runs the second registration only if the first returned true.
const bool kRegistered = RegisterElementKind(CEleShellTri3Thick::kType, PlateKind<CEleShellTri3Thick>()) &&
                         RegisterElementKind(CEleShellQua4Thick::kType, PlateKind<CEleShellQua4Thick>());

// A seeded random rotation (rows of an orthonormal matrix, det +1).
struct Rotation {
    double R[9];
    // The input and output must be different arrays: out[0] is written before v[0] is read for
    // out[1].
    void Apply(const double* v, double* out) const {
        for (int i = 0; i < 3; ++i) out[i] = R[3 * i] * v[0] + R[3 * i + 1] * v[1] + R[3 * i + 2] * v[2];
    }
};
// Multiplies turns about z, x and z again. Each factor is orthonormal with determinant +1, so the
// product is a pure rotation and never a mirror image, which would reverse normals and moments.
Rotation RandomRotation(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
    // The three angles are drawn in this order, since each declarator is evaluated before the
    // next. The distribution's algorithm is left to the library, so a seed may give another
    // rotation elsewhere; the tests must hold for any.
    const double a = angle(random), b = angle(random) / 2, c = angle(random);
    const double Rz1[9] = {std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 1};
    const double Rx[9] = {1, 0, 0, 0, std::cos(b), -std::sin(b), 0, std::sin(b), std::cos(b)};
    const double Rz2[9] = {std::cos(c), -std::sin(c), 0, std::sin(c), std::cos(c), 0, 0, 0, 1};
    double tmp[9];
    Rotation r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            tmp[3 * i + j] = 0;
            for (int k = 0; k < 3; ++k) tmp[3 * i + j] += Rz1[3 * i + k] * Rx[3 * k + j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r.R[3 * i + j] = 0;
            for (int k = 0; k < 3; ++k) r.R[3 * i + j] += tmp[3 * i + k] * Rz2[3 * k + j];
        }
    return r;
}
const Rotation kIdentity{{1, 0, 0, 0, 1, 0, 0, 0, 1}};

// Two triangles and a quadrilateral clamped along x = 0, with point, area
// and line loads, all turned by R.
struct Patch {
    DenseAssembler model{{0, 1, 2, 3, 4, 5}};
    // The model owns the elements; these pointers are for adding loads and reading results, and
    // live only as long as the model does.
    CEleShellTri3Thick* tri[2];
    CEleShellQua4Thick* quad;
};
// Geometry, directions and vector loads are all turned by the same rotation, so the solution
// should turn with them and nothing else should change. The function returns void because the
// fatal assertion at its end needs that.
void BuildPatch(Patch& patch, const Rotation& rotation) {
    // Nodes are numbered from 1 in the element lists. All three elements run counter-clockwise, so
    // their normals agree, and nodes 1 and 4 form the clamped edge.
    const double xy[6][3] = {{0, 0, 0}, {1, 0, 0}, {2.1, 0.1, 0}, {0, 1, 0}, {1.05, 1.1, 0}, {2, 1, 0}};
    for (const auto& p : xy) {
        double g[3];
        rotation.Apply(p, g);
        patch.model.AddNode(g[0], g[1], g[2]);
    }
    // Generic because the two element classes differ. The reference directions turn with the
    // patch; otherwise the result components of the two patches would refer to different material
    // axes.
    auto setUp = [&](auto& e) {
        e.m_fE = 2e4, e.m_fMu = 0.3, e.m_fThick = 0.15;
        const double R[3] = {1, 2, 0}, edge[3] = {0, 1, 0};
        rotation.Apply(R, e.m_fResultDir);
        rotation.Apply(edge, e.m_fEdgeDir);
    };
    patch.tri[0] = &patch.model.Add(std::make_unique<CEleShellTri3Thick>(), {1, 2, 5});
    patch.tri[1] = &patch.model.Add(std::make_unique<CEleShellTri3Thick>(), {1, 5, 4});
    patch.quad = &patch.model.Add(std::make_unique<CEleShellQua4Thick>(), {2, 3, 6, 5});
    setUp(*patch.tri[0]), setUp(*patch.tri[1]), setUp(*patch.quad);
    patch.model.Fix(1, {0, 1, 2, 3, 4, 5});
    patch.model.Fix(4, {0, 1, 2, 3, 4, 5});
    // Force and moment are turned as two separate vectors. That is right for the moment only
    // because the rotation has determinant +1.
    auto pointLoad = [&](auto& load, const double F[6], const double at[3]) {
        rotation.Apply(F, load.m_fF);
        rotation.Apply(F + 3, load.m_fF + 3);
        double g[3];
        rotation.Apply(at, g);
        load.m_fX = g[0], load.m_fY = g[1], load.m_fZ = g[2];
    };
    // The first point lies inside triangle 1-2-5, the second exactly on node 6, so an interior and
    // a corner load are both covered.
    const double F1[6] = {1, -2, -3, 0.4, 0.2, 0.3}, at1[3] = {0.7, 0.4, 0};
    const double F2[6] = {-1, 0.5, 2, -0.2, 0.6, -0.1}, at2[3] = {2, 1, 0};
    pointLoad(AddLoad<CShellTri3Thick_DianLoad>(*patch.tri[0]), F1, at1);
    pointLoad(AddLoad<CShellQua4Thick_DianLoad>(*patch.quad), F2, at2);
    auto& area = AddLoad<CShellTri3Thick_MianLoad>(*patch.tri[1]);
    // These are plain scalars and are not turned, so the comparison also demands that they act
    // relative to the element and not to the global axes.
    area.m_fQ = -1.5, area.m_fP = 0.5, area.m_nNormal = 1;
    AddLoad<CShellQua4Thick_MianLoad>(*patch.quad).m_fP = -2;
    auto& line = AddLoad<CShellQua4Thick_XianLoad>(*patch.quad);
    // The line runs along the quadrilateral's edge from node 3 to node 6, with a different load
    // vector at each end.
    const double A[3] = {2.1, 0.1, 0}, B[3] = {2, 1, 0}, q1[3] = {0.5, 1, -1}, q2[3] = {0, 2, -0.5};
    double g[3];
    rotation.Apply(A, g);
    line.m_fX[0] = g[0], line.m_fY[0] = g[1], line.m_fZ[0] = g[2];
    rotation.Apply(B, g);
    line.m_fX[1] = g[0], line.m_fY[1] = g[1], line.m_fZ[1] = g[2];
    rotation.Apply(q1, line.m_fStart);
    rotation.Apply(q2, line.m_fEnd);
    ASSERT_EQ(patch.model.Solve(), 1);
}

TEST(FemShellModels, RotatedPatchTurnsItsDisplacementsAndKeepsItsResults) {
    (void)kRegistered;
    Patch plain, turned;
    BuildPatch(plain, kIdentity);
    const Rotation rotation = RandomRotation(1402);
    BuildPatch(turned, rotation);
    double scale = 0;
    // The largest displacement or rotation of the plain patch sets the tolerance. The check below
    // it rules out a zero solution, for which the comparison would prove nothing.
    for (const auto& node : plain.model.m_nodes)
        for (int k = 0; k < 6; ++k) scale = std::max(scale, std::fabs(node->m_fDisp[k]));
    ASSERT_GT(scale, 0.0);
    for (std::size_t n = 0; n < plain.model.m_nodes.size(); ++n) {
        const double* d = plain.model.m_nodes[n]->m_fDisp;
        const double* e = turned.model.m_nodes[n]->m_fDisp;
        double t[6];
        // Translations and small rotations each turn as a vector, so the two halves of the six
        // values are turned separately.
        rotation.Apply(d, t);
        rotation.Apply(d + 3, t + 3);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(e[k], t[k], 1e-9 * scale) << n << " " << k;
    }
    // Room for the quadrilateral's four nodes of eight results; a triangle fills 24.
    double a[32], b[32];
    for (int i = 0; i < 2; ++i) {
        plain.tri[i]->GetNodeNeiLi(a, 0);
        turned.tri[i]->GetNodeNeiLi(b, 0);
        // The results are in element axes and must stay the same, unlike the displacements. The
        // tolerance is absolute near zero and relative for large values: 1e-8 at 0 and about 1e-6
        // at 100.
        for (int k = 0; k < 24; ++k) EXPECT_NEAR(b[k], a[k], 1e-8 * (1 + std::fabs(a[k]))) << i << " " << k;
    }
    plain.quad->GetNodeNeiLi(a, 0);
    turned.quad->GetNodeNeiLi(b, 0);
    for (int k = 0; k < 32; ++k) EXPECT_NEAR(b[k], a[k], 1e-8 * (1 + std::fabs(a[k]))) << k;
}

// ---- through the kernel ----------------------------------------------------------

void MakeShellModel(CFemBase& model) {
    model.m_nNodeFreeNum = 6;
    for (int k = 0; k < 6; ++k) model.m_nFreedomMap[k] = k;
}

// The steps depend on each other: nodes are attached to elements before the calculation, and the
// displacements are put out with factor 1 after it, before a caller reads them from the nodes.
void Solve(TestModel& model) {
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);
}

template <class Element>
Element& AddShell(TestModel& model, std::initializer_list<int> nodes, double E, double nu, double t) {
    auto e = std::make_unique<Element>();
    e->m_fE = E, e->m_fMu = nu, e->m_fThick = t;
    // The number of nodes is not checked against the element, so the caller must list three for a
    // triangle and four for a quadrilateral.
    std::copy(nodes.begin(), nodes.end(), e->m_nNodeNum);
    e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
    // Taken before the move empties the pointer. The element stays at its heap address, so the
    // reference survives later growth of the vector.
    Element& added = *e;
    model.m_elements.push_back(std::move(e));
    return added;
}

constexpr double kL = 10, kB = 1, kT = 0.1, kE = 1e6;

// A strip L x b in 40 x 4 cells (quadrilaterals, or two triangles each),
// clamped at x = 0, the tip load P along `local` (in the strip's axes)
// shared by the tip nodes as a uniform line load would; the whole model
// turned by R. Returns the tip's mean displacement along `local`.
template <bool Triangles>
double Cantilever(const Rotation& rotation, const double local[3]) {
    (void)kRegistered;
    TestModel model;
    MakeShellModel(model);
    constexpr int nx = 40, ny = 4;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            // Nodes are added row by row along x, 41 to a row, and the numbering function below
            // relies on this order.
            const double p[3] = {kL * i / nx, kB * j / ny, 0};
            double g[3];
            rotation.Apply(p, g);
            CFemNode& node = AddNode(model, g[0], g[1], g[2]);
            if (i == 0) Fix(node, {0, 1, 2, 3, 4, 5});
            if (i == nx) {
                double f[3];
                rotation.Apply(local, f);
                // With ny = 4 the two corner nodes take 1/8 each and the three inner ones 1/4
                // each, which adds up to 1.
                const double share = (j == 0 || j == ny) ? 1.0 / (2 * ny) : 1.0 / ny;
                AddNodeLoad(node, 1, {share * f[0], share * f[1], share * f[2], 0, 0, 0});
            }
        }
    // Numbers start at 1: id(40, 0) is 41, id(0, 1) is 42 and the last node, id(40, 4), is 205.
    auto id = [](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            if (Triangles) {
                // The diagonal runs from (i, j) to (i + 1, j + 1), and both triangles keep the
                // quadrilateral's orientation. Poisson's ratio is 0 so that the strip bends like a
                // beam, without the plate's 1 - ν² stiffening.
                AddShell<CEleShellTri3Thick>(model, {id(i, j), id(i + 1, j), id(i + 1, j + 1)}, kE, 0.0, kT);
                AddShell<CEleShellTri3Thick>(model, {id(i, j), id(i + 1, j + 1), id(i, j + 1)}, kE, 0.0, kT);
            } else {
                AddShell<CEleShellQua4Thick>(model, {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)}, kE,
                                             0.0, kT);
            }
        }
    Solve(model);
    double f[3], sum = 0;
    rotation.Apply(local, f);
    for (int j = 0; j <= ny; ++j) {
        const double* d = model.m_nodes[static_cast<std::size_t>(id(nx, j) - 1)]->m_fDisp;
        // The load direction is a unit vector, so the dot product is the displacement along it,
        // whatever the rotation.
        sum += d[0] * f[0] + d[1] * f[1] + d[2] * f[2];
    }
    return sum / (ny + 1);
}

TEST(FemShellModels, CantileverStripAcross) {
    const double across[3] = {0, 0, 1};
    // I = 0.001 / 12, so 3 E I = 250 and the deflection is 1000 / 250 = 4. Shear is left out,
    // since the strip is 100 times as long as it is thick.
    const double I = kB * kT * kT * kT / 12, expected = kL * kL * kL / (3 * kE * I);
    EXPECT_NEAR(Cantilever<false>(kIdentity, across), expected, 0.01 * expected);
    EXPECT_NEAR(Cantilever<true>(kIdentity, across), expected, 0.02 * expected);
    const Rotation rotation = RandomRotation(77);
    EXPECT_NEAR(Cantilever<false>(rotation, across), expected, 0.01 * expected);
    EXPECT_NEAR(Cantilever<true>(rotation, across), expected, 0.02 * expected);
}

TEST(FemShellModels, CantileverStripInPlane) {
    // Bending in the plane of the strip with its shear deformation: the
    // membrane parts alone carry it.
    const double inPlane[3] = {0, 1, 0};
    const double I = kT * kB * kB * kB / 12, G = kE / 2, A = kB * kT;
    // Bending gives 1000 / 25000 = 0.04 and shear adds 10 / 41667 = 0.00024. G is E / 2 because ν
    // is 0.
    const double expected = kL * kL * kL / (3 * kE * I) + kL / (5.0 / 6 * G * A);
    EXPECT_NEAR(Cantilever<false>(kIdentity, inPlane), expected, 0.02 * expected);
    EXPECT_NEAR(Cantilever<true>(kIdentity, inPlane), expected, 0.02 * expected);
}

TEST(FemShellModels, OpenCylinderUnderInternalPressure) {
    // R 5, H 10, t 0.1 in 64 x 20 quadrilaterals numbered so that each
    // normal points outwards; Uz held on the bottom ring and the ring's
    // three tangential displacements at 0°, 90° and 180°: a free membrane
    // state, w = p R² / (E t) and σθ = p R / t.
    (void)kRegistered;
    constexpr int around = 64, up = 20;
    constexpr double R = 5, H = 10, t = 0.1, E = 1e6, nu = 0.3, p = 1;
    TestModel model;
    MakeShellModel(model);
    for (int j = 0; j <= up; ++j)
        for (int i = 0; i < around; ++i) {
            const double a = 2 * std::numbers::pi * i / around;
            CFemNode& node = AddNode(model, R * std::cos(a), R * std::sin(a), H * j / up);
            if (j > 0) continue;
            Fix(node, {2});
            // At 0° and 180° the tangent is y, at 90° it is x. Holding these stops translation in
            // the plane and spin about the axis, yet leaves the radius free to grow.
            if (i == 0 || i == around / 2) Fix(node, {1});
            if (i == around / 4) Fix(node, {0});
        }
    // The modulo closes the ring: id(64, 0) is id(0, 0), so the last cell joins the first column
    // of nodes.
    auto id = [](int i, int j) { return j * around + i % around + 1; };
    for (int j = 0; j < up; ++j)
        for (int i = 0; i < around; ++i) {
            auto& e = AddShell<CEleShellQua4Thick>(model, {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)},
                                                   E, nu, t);
            // Results along the ring: x' from node 1 to node 2.
            const double a0 = 2 * std::numbers::pi * i / around, a1 = 2 * std::numbers::pi * (i + 1) / around;
            const double dx = std::cos(a1) - std::cos(a0), dy = std::sin(a1) - std::sin(a0), l = std::hypot(dx, dy);
            e.m_fEdgeDir[0] = dx / l, e.m_fEdgeDir[1] = dy / l;
            AddLoad<CShellQua4Thick_MianLoad>(e).m_fP = p;
        }
    Solve(model);
    // w = 25 / 1e5 = 2.5e-4 and σ = 5 / 0.1 = 50. Poisson's ratio does not enter because the free
    // top leaves no axial stress.
    const double w = p * R * R / (E * t), sigma = p * R / t;
    // Three columns away from the tangentially held nodes 0, 16 and 32, read at mid-height.
    for (int i : {3, 17, 40}) {
        const double a = 2 * std::numbers::pi * i / around;
        const double* d = model.m_nodes[static_cast<std::size_t>(id(i, up / 2) - 1)]->m_fDisp;
        EXPECT_NEAR(d[0] * std::cos(a) + d[1] * std::sin(a), w, 0.01 * w) << i;
    }
    // Elements were added row by row, so index 10 * 64 + 9 = 649 is cell 9 of row 10. The cast
    // throws if the element is of another class.
    auto& mid = dynamic_cast<CEleShellQua4Thick&>(*model.m_elements[static_cast<std::size_t>(up / 2 * around + 9)]);
    double v[32];
    mid.GetNodeNeiLi(v, 0);
    for (int n = 0; n < 4; ++n) {
        // Result 5 is the stress along the ring, the direction set for each element. Result 6 is
        // axial and should vanish, so its tolerance is 1% of the hoop stress.
        EXPECT_NEAR(v[8 * n + 5], sigma, 0.01 * sigma) << n;
        EXPECT_NEAR(v[8 * n + 6], 0.0, 0.01 * sigma) << n;
    }
}

}  // namespace

}  // namespace shell_models_test
