// What the two case choosers share.

#include "plate_choice.h"

#include <algorithm>

#include <calcframe/globals.h>
#include <calcframe/messages.h>

namespace caissonrebar {

// Prepares a plate for the choice of a case and carries its results out. Long plates first lose
// the supports of their short edges in the caller's edge[]; coefficients are then fetched per
// case, and the placed moments are copied into the caller's structure. A look-up that fails goes
// through one reporter, which sets the global JS_ERROR_CODE.
bool ReleaseLongEdges(float lx, float ly, int edge[4]) {
    if (edge[0] == 0 || edge[1] == 0 || edge[2] == 0 || edge[3] == 0) return false;
    // With lx = 5 and ly = 2, 5 > 4 clears edges 1 and 3; at lx = 4 all four stay.
    if (lx > 2.0f * ly) edge[1] = edge[3] = 0;
    if (ly > 2.0f * lx) edge[0] = edge[2] = 0;
    return edge[0] != 0 && edge[1] != 0 && edge[2] != 0 && edge[3] != 0;
}

void StorePlaced(const PlacedMoments& placed, Plate_force* force, float values[4], float* extra) {
    if (force) {
        force->m_fMx = placed.mx;
        force->m_fMy = placed.my;
        for (int i = 0; i < 4; ++i) {
            force->m_fEdgeA[i] = 0.0f;
            force->m_fEdgeE[i] = 0.0f;
            force->m_fM0[i] = placed.c[i];
            force->m_fMf[i] = placed.d[i];
            force->m_fMfEnd1[i] = placed.e[i];
            force->m_fMfEnd2[i] = placed.e[i];
        }
    }
    if (values) std::fill(values, values + 4, 0.0f);
    if (extra) *extra = 0.0f;
}

bool HasTable(PlateLoad load, std::string_view name) { return ShippedPlateTable(load, name) != nullptr; }

bool CaseCoefficients(PlateLoad load, std::string_view name, float ratio, std::span<float> k, std::string_view text) {
    std::fill(k.begin(), k.end(), 0.0f);
    const PlateTable* table = ShippedPlateTable(load, name);
    // A column count that differs from the caller's fails like a missing table, so the loop below
    // cannot index past the columns.
    if (!table || table->columns.size() != k.size()) {
        ReportChoiceFailure(301, text);
        return false;
    }
    for (std::size_t i = 0; i < k.size(); ++i) k[i] = Coefficient(*table, i, ratio);
    return true;
}

void ReportChoiceFailure(int code, std::string_view text) {
    JS_ERROR_CODE = 1;
    tell_error(code, text);
}

}  // namespace caissonrebar
