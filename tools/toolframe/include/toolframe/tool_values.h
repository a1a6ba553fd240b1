#pragma once
// The numbers a tool's input tables can hold, for the checks before a
// calculation: a damaged or edited data file may carry nan, inf or ±1e308,
// which no table shows and no formula can take, or a value no structure can
// have (a negative unit weight, a section of no depth, a factor of −1).

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace toolframe {

// The largest magnitude an input table takes (a float's).
inline constexpr double kLargestToolValue = std::numeric_limits<float>::max();

// A finite value no larger than kLargestToolValue.
inline bool IsToolValue(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestToolValue; }

// The values a field can physically hold besides being a tool value: any
// (levels, forces, moments of either sign), above zero (dimensions, spans,
// unit weights, strengths, partial and importance factors), zero or more
// (a coefficient or a load that may be absent).
enum class ToolRange { Any, Positive, NonNegative };

// A real of a tool's input, with the label its table shows.
struct ToolField {
    const char* label;
    double value;
    ToolRange range = ToolRange::Any;
};

// Whether the field holds a tool value within its range.
inline bool HoldsToolValue(const ToolField& field) {
    if (!IsToolValue(field.value)) return false;
    switch (field.range) {
    case ToolRange::Positive:
        return field.value > 0;
    case ToolRange::NonNegative:
        return field.value >= 0;
    case ToolRange::Any:
        break;
    }
    return true;
}

// Why a field that does not hold a tool value is refused, in the words the
// tools' checks use: "…的值无效" for a number no table shows, "…必须大于零",
// "…不能小于零".
inline std::string ToolFieldFault(const ToolField& field) {
    const std::string label = field.label;
    if (!IsToolValue(field.value)) return label + "的值无效";
    return label + (field.range == ToolRange::Positive ? "必须大于零" : "不能小于零");
}

// The label of the first field that does not hold a tool value, or null
// when all do.
inline const char* FirstInvalidField(std::initializer_list<ToolField> fields) {
    for (const ToolField& field : fields)
        if (!HoldsToolValue(field)) return field.label;
    return nullptr;
}

// The refusal of the first field that does not hold a tool value
// (ToolFieldFault), or empty when all do.
inline std::string FirstFieldFault(std::initializer_list<ToolField> fields) {
    for (const ToolField& field : fields)
        if (!HoldsToolValue(field)) return ToolFieldFault(field);
    return {};
}

}  // namespace toolframe
