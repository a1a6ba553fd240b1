#pragma once
// Helpers of the beam tests: numeric integration and message look-ups.

#include <functional>
#include <string>

#include "calcframe/messages.h"

namespace femtest {

// Composite Simpson rule with n (even) intervals.
inline double Simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * f(a + i * h);
    return sum * h / 3.0;
}

// How many recorded messages (any code) read exactly text.
inline int CountMessages(const std::string& text) {
    int count = 0;
    for (const auto& message : calcframe::Messages()) count += message.text == text;
    return count;
}

}  // namespace femtest
