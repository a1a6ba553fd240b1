// Headless message sink: 100 000 formatted messages must take under 100 ms.

#include <chrono>
#include <cstdio>

#include <calcframe/messages.h>

int main() {
    constexpr int kMessages = 100000;
    constexpr double kBudgetMs = 100.0;
    calcframe::ResetMessageState();
    const auto start = std::chrono::steady_clock::now();
    double v = 1.0;
    for (int i = 0; i < kMessages; ++i) {
        tell_error1(0, "%15.5e", v);
        // The factor changes the number each time, so consecutive messages differ even at five
        // decimals: 1.00000e+00, then 1.00010e+00, ending near 2.2e+04.
        v *= 1.0001;
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // The count must match exactly, which works because the reset above emptied the store before
    // the loop.
    const bool kept = calcframe::Messages().size() == kMessages;
    std::printf("calcframe_sink: %d tell_error1 calls in %.1f ms (goal < %.0f ms)%s\n", kMessages, elapsed.count(),
                kBudgetMs, kept ? "" : ", messages lost");
    return kept && elapsed.count() < kBudgetMs ? 0 : 1;
}
