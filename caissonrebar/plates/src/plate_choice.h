#pragma once
// What the two case choosers share: the results of a case placed by edge,
// the release of a long plate's short edges, the copy into Plate_force and
// the coefficient look-up of a case.

#include <span>
#include <string_view>

#include "caissonrebar/plate_tables.h"
#include "caissonrebar/plate_tables.h"

namespace caissonrebar {

// The results of one plate as the chooser places them: span moments,
// support moments (C), free-edge moments (D) and free-edge end moments (E).
struct PlacedMoments {
    float mx = 0.0f, my = 0.0f;
    float c[4] = {}, d[4] = {}, e[4] = {};
};

// An edge pair spanning strictly more than twice the other is released
// when all four edges are supported; true when all four still are.
bool ReleaseLongEdges(float lx, float ly, int edge[4]);

// Copies the placed moments into force (m_fOther untouched, the other
// fields 0) and clears values[4] and *extra.
void StorePlaced(const PlacedMoments& placed, Plate_force* force, float values[4], float* extra);

// The coefficients of a case at a ratio, into k (its column count); false,
// with k all 0 and failure 301 reported with the text, when the load has
// no table.
bool CaseCoefficients(PlateLoad load, std::string_view name, float ratio, std::span<float> k, std::string_view text);

// Whether the load's table of the case is there.
bool HasTable(PlateLoad load, std::string_view name);

// Reports a failed choice: JS_ERROR_CODE 1 and the message with the code.
void ReportChoiceFailure(int code, std::string_view text);

inline constexpr std::string_view kUniformFailure = "均布荷载查表时，此种支撑条件不能计算 !";
inline constexpr std::string_view kTriangularFailure = "三角形荷载查表时，此种支撑条件不能计算 !";

}  // namespace caissonrebar
