#pragma once
// The numbers a tool's input tables can hold, for the checks before a
// calculation: a damaged or edited data file may carry nan, inf or ±1e308,
// which no table shows and no formula can take.

#include <cmath>
#include <initializer_list>
#include <limits>

namespace toolframe {

// The largest magnitude an input table takes (a float's).
inline constexpr double kLargestToolValue = std::numeric_limits<float>::max();

// A finite value no larger than kLargestToolValue.
inline bool IsToolValue(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestToolValue; }

// A real of a tool's input, with the label its table shows.
struct ToolField {
    const char* label;
    double value;
};

// The label of the first field that is not a tool value, or null when all are.
inline const char* FirstInvalidField(std::initializer_list<ToolField> fields) {
    for (const ToolField& field : fields)
        if (!IsToolValue(field.value)) return field.label;
    return nullptr;
}

}  // namespace toolframe
