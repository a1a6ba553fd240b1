// Beams. Goals: plane frame beams' stiffness plus equivalent loads of
// 100 000 members within 2x a peer that builds the same 6 x 6 matrix and
// vector in Eigen's fixed-size types; GetMaxNeiLi within 12x one
// GetMidNeiLi; for the space beam GetMaxMinNeiLi within 12x one
// GetMidNeiLi and the rigid-zone stiffness within 2x the plain one.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <Eigen/Dense>

#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "alternating_rounds.h"
#include "goal_report.h"
#include "elemsolver/fem_node.h"

namespace {

constexpr int kMembers = 100000;

// Rounds of each pair of works, alternating (the medians are compared).
constexpr int kRounds = 9;

// The peer: the same local stiffness and full-span load vector of a member
// with θ = -dv/dx, from its node coordinates.
double PeerMember(double x1, double y1, double x2, double y2, double EA, double EI, double q) {
    const double L = std::hypot(x2 - x1, y2 - y1);
    const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
    Eigen::Matrix<double, 6, 6> K;
    K << a, 0, 0, -a, 0, 0,  //
        0, b, -c, 0, -b, -c,  //
        0, -c, d, 0, c, e,    //
        -a, 0, 0, a, 0, 0,    //
        0, -b, c, 0, b, c,    //
        0, -c, e, 0, c, d;
    Eigen::Matrix<double, 6, 1> F;
    F << 0, q * L / 2, -q * L * L / 12, 0, q * L / 2, q * L * L / 12;
    return K.sum() + F.sum();
}

}  // namespace

int main() {
    std::vector<std::unique_ptr<CFemNode>> nodes;
    std::vector<std::unique_ptr<CEleBeamV2D>> beams;
    for (int i = 0; i <= kMembers; ++i) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_x = i * 1.5;
        nodes.back()->m_y = 0.1 * (i % 7);
    }
    for (int i = 0; i < kMembers; ++i) {
        auto beam = std::make_unique<CEleBeamV2D>();
        beam->m_fModulus = 3e7, beam->m_fArea = 0.2, beam->m_fInertia = 0.004;
        beam->m_nodes = {nodes[i].get(), nodes[i + 1].get()};
        auto load = std::make_unique<CBeamV2D_FenBuLoad>();
        load->m_fQ1 = load->m_fQ2 = -10.0;
        load->m_fLength = beam->Length();
        beam->m_loads.push_back(std::move(load));
        beams.push_back(std::move(beam));
    }

    // A member keeps its length for the end coordinates it last measured
    // (a model forms each member once per solution and asks for its length
    // again for the loads and results). Before each of our rounds the frame
    // is shifted, outside the timing, so that every round measures each
    // length anew as the peer does.
    auto shift = [&](double dx) {
        for (auto& node : nodes) node->m_x += dx;
    };
    double sink = 0.0, K[36], F[6], shifted = 0.0;
    const std::vector<double> medians = benchrounds::AlternatingMedians(
        kRounds,
        {[&] {
             const double dx = shifted == 0.0 ? 1.0 : -1.0;
             shift(dx);
             shifted += dx;
             return benchrounds::TimeOnce([&] {
                 for (auto& beam : beams) {
                     beam->GetEleStiff(K);
                     beam->m_loads[0]->GetEquLoad(beam.get(), F);
                     sink += K[7] + F[1];
                 }
             });
         },
         [&] {
             return benchrounds::TimeOnce([&] {
                 for (int i = 0; i < kMembers; ++i)
                     sink += PeerMember(nodes[i]->m_x, nodes[i]->m_y, nodes[i + 1]->m_x, nodes[i + 1]->m_y,
                                        0.2 * 3e7, 0.004 * 3e7, -10.0);
             });
         }});
    shift(-shifted);
    const double ours = medians[0], peer = medians[1];

    // Maximum over eleven stations against one section, on a solved state.
    const double factor = 1.0;
    CEleBeamV2D& beam = *beams[0];
    beam.SetCaseFactors(&factor, 1);
    nodes[1]->m_fDisp[1] = -0.001;
    constexpr int kRepeats = 20000;
    double f[3];
    const auto [section, maximum] = benchrounds::AlternatingPair(
        kRounds,
        [&] {
            for (int i = 0; i < kRepeats; ++i) {
                beam.GetMidNeiLi(f, 0.37 + 1e-6 * i);
                sink += f[0];
            }
        },
        [&] {
            for (int i = 0; i < kRepeats; ++i) sink += beam.GetMaxNeiLi(7);
        });

    // The space beam: a loaded cantilever state.
    CFemNode a(6), b(6);
    b.m_x = 3.0, b.m_y = 1.0, b.m_z = 2.0;
    b.m_fDisp[1] = -0.001, b.m_fDisp[5] = 0.0002;
    CEleBeam3D space;
    space.m_fModulus = 3e7, space.m_fShearModulus = 1.2e7, space.m_fArea = 0.2, space.m_fTorsion = 0.01;
    space.m_fIy = 0.004, space.m_fIz = 0.006;
    space.m_nodes = {&a, &b};
    auto point = std::make_unique<CBeam3D_JiZhongLoad>();
    point->m_fF[2] = -10.0, point->m_fPos = 1.0;
    space.m_loads.push_back(std::move(point));
    space.SetCaseFactors(&factor, 1);
    const auto [spaceSection, spaceMaxMin] = benchrounds::AlternatingPair(
        kRounds,
        [&] {
            for (int i = 0; i < kRepeats; ++i) {
                double g[6];
                space.GetMidNeiLi(g, 0.5 + 1e-6 * i);
                sink += g[4];
            }
        },
        [&] {
            for (int i = 0; i < kRepeats; ++i) {
                double hi, lo;
                space.GetMaxMinNeiLi(4, hi, lo);
                sink += hi - lo;
            }
        });
    double K12[144], plainEnds[3] = {0.0, 1.0, 0.0}, zoneEnds[3] = {0.1, 0.8, 0.1};
    const auto [plainStiff, zoneStiff] = benchrounds::AlternatingPair(
        kRounds,
        [&] {
            for (int i = 0; i < kMembers; ++i) {
                CBeamPuTong::stiff_beam_3d(K12, 3.0 + 1e-6 * i, 0.2, 0.01, 0.004, 0.006, 3e7, 1.2e7, 0.0, plainEnds);
                sink += K12[13];
            }
        },
        [&] {
            for (int i = 0; i < kMembers; ++i) {
                CBeamPuTong::stiff_beam_3d(K12, 3.0 + 1e-6 * i, 0.2, 0.01, 0.004, 0.006, 3e7, 1.2e7, 0.0, zoneEnds);
                sink += K12[13];
            }
        });
    const double maxMinRatio = spaceMaxMin / spaceSection, zoneRatio = zoneStiff / plainStiff;

    const double stiffRatio = ours / peer, maxRatio = maximum / section;
    std::printf("bench_beams: stiffness and loads of %d members %.1f ms, Eigen peer %.1f ms, ratio %.2f (goal <= 2)\n",
                kMembers, ours * 1e3, peer * 1e3, stiffRatio);
    std::printf("bench_beams: GetMaxNeiLi / GetMidNeiLi ratio %.2f (goal <= 12)   [%g]\n", maxRatio, sink);
    std::printf("bench_beams: space beam GetMaxMinNeiLi / GetMidNeiLi ratio %.2f (goal <= 12), rigid-zone / plain "
                "stiffness ratio %.2f (goal <= 2)\n",
                maxMinRatio, zoneRatio);
    benchrounds::GoalReport goals("bench_beams");
    goals.AtMost("stiffness and loads / Eigen peer", stiffRatio, 2.0);
    goals.AtMost("GetMaxNeiLi / GetMidNeiLi", maxRatio, 12.0);
    goals.AtMost("space beam GetMaxMinNeiLi / GetMidNeiLi", maxMinRatio, 12.0);
    goals.AtMost("rigid-zone / plain stiffness", zoneRatio, 2.0);
    return goals.Finish();
}
