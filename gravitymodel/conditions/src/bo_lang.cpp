#include "gravitymodel/bo_lang.h"

#include <cmath>
#include <numbers>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
constexpr double kDeepFactor = 1.5597184423005745;  // g/2π with g = 9.8
constexpr double kMinDepth = 1e-5;
}  // namespace

int CMTBoLang::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f,%f,%f\n", ReturnPeriod, Real1, Height, Period, Length);
    return 1;
}

int CMTBoLang::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%g\n", &ReturnPeriod, &Real1, &Height, &Period, &Length);
    return 1;
}

// f(L) = L − L0·tanh(2πd/L) rises monotonically from −L0 (L → 0) to a
// non-negative value at L0, so the root lies in (0, L0]. Newton steps from
// the shallow-water estimate T·√(g·d), kept inside a shrinking bracket and
// replaced by bisection whenever a step would leave it: converges at every
// depth, where plain fixed-point iteration stalls in very shallow water.
double CMTBoLang::JsBoChang(double T, double d) {
    const double L0 = kDeepFactor * T * T;
    if (d < kMinDepth || !(L0 > 0)) return L0;
    const double k = 2 * std::numbers::pi * d;
    auto f = [&](double L) { return L - L0 * std::tanh(k / L); };
    double lo = 0.0, hi = L0;
    double L = std::min(T * std::sqrt(9.8 * d), L0);
    for (int step = 0; step < 200; ++step) {
        const double value = f(L);
        if (value == 0) return L;
        if (value < 0)
            lo = L;
        else
            hi = L;
        const double c = std::cosh(k / L);
        const double slope = 1 + L0 * k / (L * L * c * c);
        double next = L - value / slope;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::fabs(next - L) <= 1e-12 * L0) return next;
        L = next;
    }
    return L;
}

int CMTBoLang::JsSheJiL(double depth) {
    Length = JsBoChang(Period, depth);
    return 1;
}

}  // namespace gravitymodel
