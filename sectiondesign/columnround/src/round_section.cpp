#include "sectiondesign/round_section.h"

#include <cmath>
#include <numbers>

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

thread_local RoundSearchParams t_roundParams;

constexpr float kPiF = std::numbers::pi_v<float>;

// The tensioned arc of the bars for the compressed arc α.
float TensionArc(float alfa) { return alfa <= 0.625f ? 1.25f - 2 * alfa : 0.0f; }

}  // namespace

void Round_SetParam(float N, float alfa1Fc, float fy, float fy1, float r, float rs, float As) {
    t_roundParams = {N, alfa1Fc, fy, fy1, r, rs, As};
}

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
