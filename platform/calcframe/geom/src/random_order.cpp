#include "calcframe/random_order.h"

#include <cstdint>
#include <utility>

#include "winport/crt.h"

namespace {

unsigned& LastSeed() {
    static unsigned seed = 1;
    return seed;
}

winport::WinRandom& Generator() {
    static winport::WinRandom generator(LastSeed());
    return generator;
}

// A uniform integer in [0, bound). One draw gives 15 bits; larger ranges
// take as many draws as they need (two above 32768 values).
int UniformBelow(int bound) {
    constexpr std::uint64_t kOneDraw = winport::RAND_MAX_WIN + 1u;
    const auto range = static_cast<std::uint64_t>(bound);
    int draws = 1;
    std::uint64_t span = kOneDraw;
    while (span < range) {
        span *= kOneDraw;
        ++draws;
    }
    // Reject the top remainder so every value is equally likely.
    const std::uint64_t limit = span - span % range;
    for (;;) {
        std::uint64_t r = 0;
        for (int i = 0; i < draws; ++i)
            r = r * kOneDraw + static_cast<std::uint64_t>(Generator().Next());
        if (r < limit) return static_cast<int>(r % range);
    }
}

}  // namespace

void calcframe::SeedRandom(unsigned seed) {
    LastSeed() = seed;
    Generator().Seed(seed);
}

void calcframe::RestartRandom() { Generator().Seed(LastSeed()); }

void RandomArray(int n, int* out) {
    for (int i = 0; i < n; ++i) out[i] = i;
    // Fisher–Yates.
    for (int i = n - 1; i > 0; --i) std::swap(out[i], out[UniformBelow(i + 1)]);
}
