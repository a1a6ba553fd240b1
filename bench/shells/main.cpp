// Flat shells. Goal per shell: GetEleStiff of 1 000 random elements at most
// 1.3 x their two formula stiffnesses (membrane and plate) on the same local
// coordinates; the element adds its frame, the local coordinates, a zeroed
// matrix and the scatter. Advisory (no goal): one GetNodeNeiLiEven pass
// over a 60 x 60 quadrilateral shell slab beside its Calculate.

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "alternating_rounds.h"
#include "goal_report.h"
#include "calcframe/messages.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_qua4_rot_area.h"
#include "elemsolver/plan_tri3_rot.h"
#include "elemsolver/plate_qua4_thick.h"
#include "elemsolver/plate_tri3_thick.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"

namespace {

constexpr int kElements = 1000;
constexpr int kRounds = 15;
// Given to the elements and to the bare formulas alike, so both sides of the ratio compute the
// same material and thickness.
constexpr double kE = 3e7, kNu = 0.2, kT = 0.3;

// Elements with their own nodes, each a random convex shape turned into a
// random plane in space.
template <class Element, int N>
struct RandomShells {
    // Owns the nodes that the elements refer to by raw pointer. Holding them through unique_ptr
    // keeps those addresses valid while the vector grows, and declaring them before the elements
    // means they are destroyed after them.
    std::vector<std::unique_ptr<CFemNode>> nodes;
    std::vector<std::unique_ptr<Element>> elements;
    // Entry n belongs to elements[n], so both timed loops go through the same shapes in the same
    // order.
    std::vector<std::array<double, 2 * N>> local;  // xl then yl

    // The shifts of up to 0.2 leave the quadrilateral convex. In the worst case corner (0, 0)
    // moves to (0.2, 0.2) while its neighbours move to (0.8, -0.2) and (-0.2, 0.8); its x + y is
    // 0.4, still short of the 0.6 on the line between them. A fixed seed repeats the same shapes
    // on each run of the program.
    explicit RandomShells(unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(-1.0, 1.0), shift(-0.2, 0.2);
        const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const double triangle[3][2] = {{0, 0}, {1, 0}, {0.3, 0.9}};
        for (int n = 0; n < kElements; ++n) {
            double axis[3] = {unit(random), unit(random), unit(random)};
            // The small term prevents a division by zero if all three draws are 0; otherwise it
            // leaves the axis a unit vector to within rounding that does not matter here.
            const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]) + 1e-9;
            for (double& a : axis) a /= length;
            const double angle = 3.0 * unit(random), c = std::cos(angle), s = std::sin(angle);
            // Rodrigues' rotation about the axis.
            auto turn = [&](const double p[3], double out[3]) {
                const double k[3] = {axis[0], axis[1], axis[2]};
                const double dot = k[0] * p[0] + k[1] * p[1] + k[2] * p[2];
                const double cross[3] = {k[1] * p[2] - k[2] * p[1], k[2] * p[0] - k[0] * p[2],
                                         k[0] * p[1] - k[1] * p[0]};
                for (int i = 0; i < 3; ++i) out[i] = p[i] * c + cross[i] * s + k[i] * dot * (1 - c);
            };
            auto e = std::make_unique<Element>();
            e->m_fE = kE, e->m_fMu = kNu, e->m_fThick = kT;
            for (int i = 0; i < N; ++i) {
                const double* corner = N == 4 ? corners[i] : triangle[i];
                // The third coordinate is 0 before the turn, so the rotated and shifted element is
                // still flat. A braced list is evaluated from left to right, which fixes the order
                // of the random draws.
                const double p[3] = {corner[0] + shift(random), corner[1] + shift(random), 0.0};
                double g[3];
                turn(p, g);
                auto node = std::make_unique<CFemNode>(6);
                node->m_x = g[0] + 5, node->m_y = g[1] - 3, node->m_z = g[2] + 1;
                e->m_nodes.push_back(node.get());
                // Numbers start at 1 and are taken from the size before the node is added, so this
                // line must stay ahead of the push_back into nodes.
                e->m_nNodeNum[i] = static_cast<int>(nodes.size()) + 1;
                nodes.push_back(std::move(node));
            }
            double lambda[9], xl[N], yl[N], zl[N];
            // The formulas get the very coordinates the element derives for itself. They are
            // computed here, outside the timing, so the ratio charges that work to GetEleStiff
            // alone. zl is dropped because the shape is flat.
            e->LocalGeometry(lambda, xl, yl, zl);
            std::array<double, 2 * N> coordinates;
            for (int i = 0; i < N; ++i) coordinates[i] = xl[i], coordinates[N + i] = yl[i];
            local.push_back(coordinates);
            elements.push_back(std::move(e));
        }
    }
};

template <class Element, int N, class Formulas>
void MeasureStiffness(const char* name, unsigned seed, Formulas formulas, benchrounds::GoalReport& goals) {
    RandomShells<Element, N> shells(seed);
    // Sized for the quadrilateral: 24 x 24 = 576 for four nodes with six freedoms, and 12 x 12 =
    // 144 for three freedoms per node. The triangle needs only 18 x 18 and 9 x 9.
    double K[576], Km[144], Kb[144], sink = 0.0;
    const std::vector<double> medians = benchrounds::AlternatingMedians(
        kRounds, {[&] {
                      return benchrounds::TimeOnce([&] {
                          for (const auto& e : shells.elements) {
                              e->GetEleStiff(K);
                              // One entry of each result goes into a sum that is printed later, so
                              // the calls cannot be optimised away.
                              sink += K[7];
                          }
                      });
                  },
                  [&] {
                      return benchrounds::TimeOnce([&] {
                          for (const auto& xy : shells.local) {
                              formulas(xy.data(), xy.data() + N, Km, Kb);
                              sink += Km[7] + Kb[7];
                          }
                      });
                  }});
    const double ratio = medians[0] / medians[1];
    std::printf("bench_shells: %s: GetEleStiff %.2f ms, formula stiffnesses %.2f ms, ratio %.3f (goal <= 1.3)   [%g]\n",
                name, medians[0] * 1e3, medians[1] * 1e3, ratio, sink);
    goals.AtMost(std::string(name) + " GetEleStiff / formula stiffnesses", ratio, 1.3);
}

// A 60 x 60 slab of quadrilateral shells in the xy plane, simply supported
// on its edges, under a uniform load; elements listed at their nodes.
class SlabModel : public CFemBase {
public:
    // Appends without clearing, so a second call would list every element twice at its nodes. It
    // needs the elements and their node pointers to be complete.
    int SetNodeInElement() override {
        for (const auto& e : m_elements)
            for (CFemNode* node : e->m_nodes) node->m_elements.push_back(e.get());
        return 1;
    }
    // Built in memory; no file is read.
    int LoadElement(int, std::FILE*) override { return 0; }
};

// Takes no goal report, so neither its ratio nor a failed solve changes the exit status.
void MeasureAveraging() {
    constexpr int cells = 60;
    SlabModel model;
    model.m_nNodeFreeNum = 6;
    for (int k = 0; k < 6; ++k) model.m_nFreedomMap[k] = k;
    const double h = 6.0 / cells;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            auto node = std::make_unique<CFemNode>(6);
            node->m_x = i * h, node->m_y = j * h;
            node->m_nNum = static_cast<int>(model.m_nodes.size()) + 1;
            const bool edge = i == 0 || j == 0 || i == cells || j == cells;
            if (edge)
                for (int k : {0, 1, 2, 5}) node->AddYueShu(k, YUESHU_FIXED, 0.0);
            model.m_nodes.push_back(std::move(node));
        }
    // Nodes are stored row by row with i running fastest, 61 to a row: at(0, 1) is index 61, which
    // carries number 62.
    auto at = [&](int i, int j) { return model.m_nodes[static_cast<std::size_t>(j * (cells + 1) + i)].get(); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            auto e = std::make_unique<CEleShellQua4Thick>();
            e->m_fE = kE, e->m_fMu = kNu, e->m_fThick = kT;
            e->m_fEdgeDir[0] = 1;
            e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
            // The corners run counterclockwise around the cell; the first element gets nodes 1, 2,
            // 63 and 62.
            CFemNode* corners[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            for (int k = 0; k < 4; ++k) {
                e->m_nodes.push_back(corners[k]);
                e->m_nNodeNum[k] = corners[k]->m_nNum;
            }
            auto load = std::make_unique<CShellQua4Thick_MianLoad>();
            load->m_fW = -10.0;
            e->m_loads.push_back(std::move(load));
            model.m_elements.push_back(std::move(e));
        }
    // Called only once the last element is in place, because it walks the finished list.
    model.SetNodeInElement();
    bool solved = true;
    const double solve = benchrounds::TimeOnce([&] { solved = model.Calculate(nullptr, nullptr, nullptr) != 0; });
    if (!solved) {
        std::printf("bench_shells: the slab did not solve\n");
        return;
    }
    const double one = 1.0;
    // Left out of both timings, so the printed ratio compares the bare results pass with
    // Calculate.
    model.Out_Disp(&one);
    double values[32], sink = 0.0;
    const double averaging = benchrounds::TimeOnce([&] {
        for (const auto& e : model.m_elements) {
            // The cast is unchecked; it holds because the loop above put only this element type
            // into the model.
            static_cast<CEleShellQua4Thick&>(*e).GetNodeNeiLiEven(values);
            sink += values[0];
        }
    });
    std::printf("bench_shells: 60 x 60 shell slab: Calculate %.1f ms, one averaged results pass %.1f ms, ratio %.2f "
                "(advisory)   [%g]\n",
                solve * 1e3, averaging * 1e3, averaging / solve, sink);
}

}  // namespace

int main() {
    benchrounds::GoalReport goals("bench_shells");
    MeasureStiffness<CEleShellTri3Thick, 3>(
        "shell triangle", 1403,
        [](const double* x, const double* y, double* Km, double* Kb) {
            // The formula objects are built anew for each element, so their construction counts in
            // the baseline.
            CPlanTri3Rot().stiff_plan_trirot(Km, x, y, kT, kE, kNu);
            CPlateTri3thick().stiff_plate_local_TCGC_T9(Kb, x, y, kT, kE, kNu);
        },
        goals);
    MeasureStiffness<CEleShellQua4Thick, 4>(
        "shell quadrilateral", 1404,
        [](const double* x, const double* y, double* Km, double* Kb) {
            // This call takes Poisson's ratio, modulus and thickness, the reverse of the order in
            // the other three formula calls. All are doubles, so the compiler would not notice a
            // swap.
            CPlanQua4RotArea().stiff_plan_quarot_area(Km, x, y, kNu, kE, kT);
            CPlateQua4thick().stiff_plate_local_TACQ(Kb, x, y, kT, kE, kNu);
        },
        goals);
    MeasureAveraging();
    return goals.Finish();
}
