// Model load items: extent, shift, break points and the model line load.

#include "movingloadbeam/ldjx_he_zai.h"

#include <algorithm>
#include <utility>

#include <calcframe/geo_arrays.h>
#include <elemsolver/js_objects.h>

namespace {

// Reads and rewrites the load items that the rest of the tool passes around. Which slot of m_fP
// holds a position depends on the type, so the two range tests here decide it for extent and
// shift, while break points and the model translation switch on the type themselves. The list
// functions apply the item methods to each element in turn. No state is kept between calls, so the
// order of calls is free.
bool IsSpanLoadType(int type) { return type >= 0 && type <= 7; }
bool IsPointActionType(int type) { return type == 8 || type == 9; }

}  // namespace

// Span loads run from p3 over p4, so p3 = 2 and p4 = 3 give (2, 5); a point action has zero length
// at p4. Types outside 0 to 9 report (0, 0).
int CLdjxHeZai::GetExtent(float* start, float* end) const {
    float a = 0.0f;
    float b = 0.0f;
    if (IsSpanLoadType(m_nType)) {
        a = m_fP[2];
        b = m_fP[2] + m_fP[3];
    } else if (IsPointActionType(m_nType)) {
        a = b = m_fP[3];
    }
    if (start) *start = a;
    if (end) *end = b;
    return 1;
}

// Only the start moves; the length in p4 of a span load stays as it is.
int CLdjxHeZai::Shift(float d) {
    if (IsSpanLoadType(m_nType))
        m_fP[2] += d;
    else if (IsPointActionType(m_nType))
        m_fP[3] += d;
    return 1;
}

int LoadListExtent(const std::vector<CLdjxHeZai>& list, float* start, float* end) {
    float lo = 0.0f;
    float hi = 0.0f;
    for (std::size_t k = 0; k < list.size(); ++k) {
        float a = 0.0f;
        float b = 0.0f;
        list[k].GetExtent(&a, &b);
        // The first item seeds both bounds. Starting from 0 instead would pull the start of loads
        // at 3 and 5 down to 0.
        lo = k == 0 ? a : std::min(lo, a);
        hi = k == 0 ? b : std::max(hi, b);
    }
    if (start) *start = lo;
    if (end) *end = hi;
    return 1;
}

int ShiftLoadList(std::vector<CLdjxHeZai>& list, float d) {
    for (CLdjxHeZai& item : list) item.Shift(d);
    return 1;
}

int LoadBreakPoints(const CLdjxHeZai& item, float spanLength, std::vector<float>& positions) {
    positions.clear();
    const float* p = item.m_fP;
    switch (item.m_nType) {
        case 0:
        case 1: AddOneX2Array(positions, p[2]); break;
        case 8:
        case 9: AddOneX2Array(positions, p[3]); break;
        case 4:
            AddOneX2Array(positions, p[2]);
            // The ramps are symmetric: a span of 10 with ramps of 2 breaks at 2 and 8.
            AddOneX2Array(positions, spanLength - p[2]);
            break;
        case 5:
            AddOneX2Array(positions, p[2]);
            AddOneX2Array(positions, p[2] + p[3]);
            break;
        default:
            if ((item.m_nType >= 20 && item.m_nType <= 23) || (item.m_nType >= 30 && item.m_nType <= 33))
                AddOneX2Array(positions, p[0]);
            break;
    }
    AddOneX2Array(positions, 0.0f);
    AddOneX2Array(positions, spanLength);
    return 1;
}

int ToModelLoad(const CLdjxHeZai& item, CJsLineLoad& load, int mode) {
    if (mode != 1) return 0;
    double* d = load.m_fP;
    std::fill(d, d + 4, 0.0);
    const float* p = item.m_fP;
    // Writes the kind together with all four values, so no case can leave a mix of old and new
    // ones.
    auto set = [&](int kind, double d1, double d2, double d3, double d4) {
        load.m_nType = kind;
        d[0] = d1;
        d[1] = d2;
        d[2] = d3;
        d[3] = d4;
    };
    switch (item.m_nType) {
        // Model kind 1 takes H, V, M and the position. A positive P turns into a negative V: 50 at
        // 3 becomes (0, −50, 0, 3).
        case 0: set(1, 0.0, -p[0], 0.0, p[2]); break;
        case 1: set(1, 0.0, 0.0, p[0], p[2]); break;
        case 2: set(2, -p[0], 0.0, 0.0, 0.0); break;
        case 3: set(4, -p[0], 0.0, 0.0, 0.0); break;
        case 4: set(3, -p[0], p[2], 0.0, 0.0); break;
        case 5: set(5, -p[0], -p[1], p[2], p[3]); break;
        case 6: set(6, p[0], 0.0, 0.0, 0.0); break;
        case 7: set(7, p[0], 0.0, 0.0, 0.0); break;
        case 8:
        case 9: set(1, p[0], p[1], -p[2], p[3]); break;
        case 10: set(8, p[0], 0.0, 0.0, 0.0); break;
        case 11: set(9, p[0], 0.0, 0.0, 0.0); break;
        // Unit dislocations: the model's kinds 103 (axial), 102 (transverse)
        // and 101 (rotation) at the section p1 inside the span's element.
        case kLdjxUnitAxial: set(103, p[0], 0.0, 0.0, 0.0); break;
        case kLdjxUnitShear: set(102, p[0], 0.0, 0.0, 0.0); break;
        case kLdjxUnitRotation: set(101, p[0], 0.0, 0.0, 0.0); break;
        // Unlike the force of type 0, the unit force keeps its positive sign.
        case 31: set(1, 0.0, 1.0, 0.0, p[0]); break;
        default: break;
    }
    return 1;
}

// A second call with the same flags restores the order; null values are ignored.
int SwapFirstThird(double* values, int a, int b) {
    if (values && a == 1 && b == 1) std::swap(values[0], values[2]);
    return 1;
}
