// Least steel area for a crack-width limit against one width evaluation:
// over 10 000 generated rectangular sections and force cases with a cap of
// 400 bars, the mean GetAsByWmax (started from one bar) must take at most
// 40 × the mean Cal.

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include <sectiondesign/js_liefen.h>

namespace {

// The inputs of one case; both timed loops work on copies of `rec`, so they start from the same
// data.
struct Case {
    cross_liefeng rec;
    double N, M;
    int forceCase;
};

std::vector<Case> MakeCases(int count) {
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<float> width(250, 600), height(400, 1200), steel(800, 4000);
    std::uniform_real_distribution<double> moment(50e6, 600e6), axial(100e3, 1500e3);
    std::uniform_int_distribution<int> kind(1, 5);
    std::vector<Case> cases;
    cases.reserve(count);
    for (int i = 0; i < count; ++i) {
        Case c;
        c.rec.type = 1;
        // Equal web and flange widths leave no overhang, which makes the section rectangular.
        c.rec.b = c.rec.bf = c.rec.bf1 = width(rng);
        c.rec.h = height(rng);
        c.rec.c = 30;
        c.rec.d = 25;
        c.rec.Es = 2e5f;
        c.rec.Ec = 3e4f;
        c.rec.fyk = 400;
        c.rec.As = steel(rng);
        c.rec.l0 = 6000;
        c.rec.as = c.rec.as1 = 45;
        c.rec.alfa1 = c.rec.alfa2 = 1;
        c.rec.alfa3 = 1.5f;
        c.forceCase = kind(rng);
        // Kind 1 has no moment and kind 2 no axial force. N is positive only for kind 5 and
        // negative for kinds 1, 3 and 4. A skipped draw shifts the random sequence for the cases
        // that follow.
        c.M = c.forceCase == 1 ? 0 : moment(rng);
        c.N = c.forceCase == 2 ? 0 : (c.forceCase == 5 ? 1 : -1) * axial(rng);
        cases.push_back(c);
    }
    return cases;
}

}  // namespace

int main() {
    constexpr int kCases = 10000;
    constexpr double kGoal = 40.0;
    const std::vector<Case> cases = MakeCases(kCases);

    using Clock = std::chrono::steady_clock;
    // Collects every result and is printed at the end, so the compiler cannot drop the timed
    // calls.
    double sink = 0;
    auto start = Clock::now();
    for (const Case& c : cases) {
        // The call takes a pointer to a mutable record, while the cases are const. Both loops pay
        // for this copy and for a new calculator, so the overhead falls on both sides of the
        // ratio.
        cross_liefeng rec = c.rec;
        CJsLieFen2011 calc;
        sink += calc.Cal(static_cast<float>(c.N), static_cast<float>(c.M), c.forceCase, &rec);
    }
    const std::chrono::duration<double, std::micro> cal = Clock::now() - start;
    start = Clock::now();
    for (const Case& c : cases) {
        cross_liefeng rec = c.rec;
        rec.As = 0;  // every search starts from one bar
        CJsLieFen2011 calc;
        sink += calc.GetAsByWmax(c.N, c.M, c.forceCase, 0.2, 400, &rec);
    }
    const std::chrono::duration<double, std::micro> search = Clock::now() - start;
    // Both loops cover the same cases, so the ratio of totals equals the ratio of means: 200 ms
    // against 5 ms gives 40, which still passes.
    const double ratio = search.count() / cal.count();
    std::printf("crackwidth: mean Cal %.3f us, mean GetAsByWmax %.3f us, ratio %.1f (goal <= %.0f)"
                " [%g]\n",
                cal.count() / kCases, search.count() / kCases, ratio, kGoal, sink);
    return ratio <= kGoal ? 0 : 1;
}
