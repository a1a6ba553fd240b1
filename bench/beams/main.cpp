// Plane frame beams. Goals: stiffness plus equivalent loads of 100 000
// members within 2x a peer that builds the same 6 x 6 matrix and vector in
// Eigen's fixed-size types; GetMaxNeiLi within 12x one GetMidNeiLi.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <Eigen/Dense>

#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/fem_node.h"

namespace {

constexpr int kMembers = 100000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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

    double sink = 0.0, K[36], F[6];
    auto start = Clock::now();
    for (auto& beam : beams) {
        beam->GetEleStiff(K);
        beam->m_loads[0]->GetEquLoad(beam.get(), F);
        sink += K[7] + F[1];
    }
    const double ours = Seconds(start);
    start = Clock::now();
    for (int i = 0; i < kMembers; ++i)
        sink += PeerMember(nodes[i]->m_x, nodes[i]->m_y, nodes[i + 1]->m_x, nodes[i + 1]->m_y, 0.2 * 3e7, 0.004 * 3e7,
                           -10.0);
    const double peer = Seconds(start);

    // Maximum over eleven stations against one section, on a solved state.
    const double factor = 1.0;
    CEleBeamV2D& beam = *beams[0];
    beam.SetCaseFactors(&factor, 1);
    nodes[1]->m_fDisp[1] = -0.001;
    constexpr int kRepeats = 20000;
    double f[3];
    start = Clock::now();
    for (int i = 0; i < kRepeats; ++i) {
        beam.GetMidNeiLi(f, 0.37 + 1e-6 * i);
        sink += f[0];
    }
    const double section = Seconds(start);
    start = Clock::now();
    for (int i = 0; i < kRepeats; ++i) sink += beam.GetMaxNeiLi(7);
    const double maximum = Seconds(start);

    const double stiffRatio = ours / peer, maxRatio = maximum / section;
    std::printf("bench_beams: stiffness and loads of %d members %.1f ms, Eigen peer %.1f ms, ratio %.2f (goal <= 2)\n",
                kMembers, ours * 1e3, peer * 1e3, stiffRatio);
    std::printf("bench_beams: GetMaxNeiLi / GetMidNeiLi ratio %.2f (goal <= 12)   [%g]\n", maxRatio, sink);
    return stiffRatio <= 2.0 && maxRatio <= 12.0 ? 0 : 1;
}
