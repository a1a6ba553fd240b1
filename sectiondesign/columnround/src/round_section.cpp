/*
 * Supplies the formulas and the area search for the steel of circular and ring sections under
 * axial force with bending. A case goes in through Round_SetParam, and the zero of Round_FunAlfa
 * (circle) or HX_FunAlfa (ring) is the α at which the axial forces balance. Round_Nu and HX_Nu
 * turn an α into the axial capacity at a given eccentricity. SmallestSufficientArea bisects on the
 * steel area with a test supplied by the caller.
 */
#include "sectiondesign/round_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <sectiondesign/pj_yyl_param.h>

namespace {

struct RoundSearchParams {
    float n = 0;
    float alfa1Fc = 0;
    float fy = 0;
    float fy1 = 0;
    float r = 0;
    float rs = 0;
    float As = 0;
};

// The residual functions take α alone, so the rest of the case reaches them through here; each
// thread has its own copy and must call Round_SetParam first.
thread_local RoundSearchParams t_roundParams;

constexpr float kPiF = std::numbers::pi_v<float>;

// The tensioned arc of the bars for the compressed arc α.
float TensionArc(float alfa) { return alfa <= 0.625f ? 1.25f - 2 * alfa : 0.0f; }

// The ring's tensioned arc for the compressed share α.
float RingTensionArc(float alfa) { return alfa <= 2.0f / 3 ? std::max(0.0f, 1 - 1.5f * alfa) : 0.0f; }

float RingArea(float r2, float r1) { return kPiF * (r2 * r2 - r1 * r1); }

// The search ends with a bracket of at most this area (mm²), and gives up
// after this many steps.
constexpr float kAreaSearchTolerance = 0.5f;
constexpr int kAreaSearchSteps = 1000;

}  // namespace

void Round_SetParam(float N, float alfa1Fc, float fy, float fy1, float r, float rs, float As) {
    t_roundParams = {N, alfa1Fc, fy, fy1, r, rs, As};
}

// The axial force left unbalanced at α: n + 1.25·fy·As at α = 0, and n − alfa1Fc·π·r² − fy·As at α
// = 1.
float Round_FunAlfa(float alfa) {
    const RoundSearchParams& p = t_roundParams;
    const float segment = alfa - std::sin(2 * kPiF * alfa) / (2 * kPiF);
    return p.n - p.alfa1Fc * kPiF * p.r * p.r * segment - p.fy * p.As * (alfa - TensionArc(alfa));
}

float Round_Nu(float As, float alfa, float r, float as, float aita, float e0, float alfa1Fc, float fy) {
    const float s = std::sin(kPiF * alfa);
    const float mu = 2.0f / 3 * alfa1Fc * r * r * r * s * s * s +
                     fy * As * (r - as) * (s + std::sin(kPiF * TensionArc(alfa))) / kPiF;
    return mu / (aita * e0);
}

float HX_FunAlfa(float alfa) {
    const RoundSearchParams& p = t_roundParams;
    return p.n - alfa * p.alfa1Fc * RingArea(p.r, p.rs) - p.fy * p.As * (alfa - RingTensionArc(alfa));
}

float HX_Nu(float As, float alfa, float r2, float r1, float as, float aita, float e0, float alfa1Fc, float fy) {
    const float s = std::sin(kPiF * alfa);
    const float mu = fy * As * (r2 - as) * (s + std::sin(kPiF * RingTensionArc(alfa))) / kPiF +
                     alfa1Fc * RingArea(r2, r1) * (r1 + r2) * s / (2 * kPiF);
    return mu / (aita * e0);
}

// On failure the last trial area is still returned, so a caller must read `solved` (which may be
// null) to tell it from a result.
float SmallestSufficientArea(float start, const std::function<bool(float)>& sufficient, int* solved) {
    float steel = start;
    int found = 1;
    for (int step = 0;; ++step) {
        const int state = BisectSearchStep(&steel, sufficient(steel) ? 1 : 0, kAreaSearchTolerance, step);
        if (state == 1) break;
        if (state == -1 || step + 1 > kAreaSearchSteps) {
            tell_error1(201, "求解失败!");
            found = 0;
            break;
        }
    }
    if (solved) *solved = found;
    return steel;
}
