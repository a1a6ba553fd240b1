/*
 * Derives the shape code from the flange sizes, the web height from that code, and the compression
 * depth once the zone reaches the tension flange.
 */
#include <coderules/flanged_common.h>

int FlangedSection::ShapeOf(float web) const {
    const bool compression = hf1 > 1 && bf1 - web > 1;
    const bool tension = hf > 1 && bf - web > 1;
    return (compression ? 1 : 0) + (tension ? 2 : 0);
}

float FlangedSection::WebHeight(int shape, float height, float depth) const {
    switch (shape) {
    case 0: return depth;
    case 1: return depth - hf1;
    case 2: return height - hf;
    case 3: return height - hf - hf1;
    default: return 0;
    }
}

namespace coderules {

float LowerFlangeDepth(const FlangedSection& s, float b, float h, float h0, float as, float fcEff,
                       float X) {
    const float w = s.bf - b;
    const float k = h - s.hf;
    // The flange overhangs are compressed from depth k down to x; doubled moment equilibrium about
    // the tension steel gives A·x² + B·x + C = 0.
    const float A = -s.bf;
    const float B = 2 * b * h0 + w * (s.hf + h - 2 * as) + w * k;
    const float C = -w * k * (s.hf + h - 2 * as) - 2 * X / fcEff;
    float disc = B * B - 4 * A * C;
    if (disc < 0) {
        tell_error(0, "受压区进入下翼缘后,方程无解!");
        disc = 0;
    }
    // A is negative, so this is the smaller root.
    return (std::sqrt(disc) - B) / (2 * A);
}

}  // namespace coderules
