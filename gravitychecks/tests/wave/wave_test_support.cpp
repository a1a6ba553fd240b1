#include "wave_test_support.h"

#include <cmath>
#include <numbers>
#include <variant>

namespace gcwave_test {

std::vector<std::string> Lines(const CRTF& writer) {
    std::vector<std::string> lines;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* paragraph = std::get_if<calcframe::doc::Paragraph>(&block)) {
            std::string text;
            for (const auto& run : paragraph->runs) text += run.text;
            lines.push_back(text);
        }
    return lines;
}

std::string Text(const CRTF& writer) {
    std::string text;
    for (const std::string& line : Lines(writer)) text += line + "\n";
    return text;
}

int ColourOf(const CRTF& writer, const std::string& part) {
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* paragraph = std::get_if<calcframe::doc::Paragraph>(&block))
            for (const auto& run : paragraph->runs)
                if (run.text.find(part) != std::string::npos) return run.rgb;
    return -1;
}

double WaveLength(double T, double d, double g) {
    const double k = 2 * std::numbers::pi * d;
    const double L0 = g * T * T / (2 * std::numbers::pi);
    double L = L0;
    for (int step = 0; step < 100; ++step) {
        const double t = std::tanh(k / L);
        const double f = L - L0 * t;
        const double df = 1 - L0 * (1 - t * t) * (-k / (L * L));
        const double next = L - f / df;
        if (std::fabs(next - L) < 1e-12) return next;
        L = next;
    }
    return L;
}

}  // namespace gcwave_test
