// Influence-line evaluation of point loads.

#include "movingloadbeam/ldjx_yxx.h"

#include <cmath>

namespace {

// Superposes two parts to get the effect of point loads on one beam result. EvalLoadList sums
// EvalPointLoad over the loads; EvalPointLoad interpolates the stored records through ValueAt and
// PointValue, then adds a local field if the load stands on the result's own element. The local
// field comes from closed formulas for a unit cut or unit load at the section. Many early exits
// return 1 with a zero result, so 1 does not prove that a value was found.
constexpr double kOnPointTol = 1e-6;

// The transverse component of a sub-element's interpolation.
double SubElementDeflection(const CLdjxVec6& ends, double length, double x) {
    CLdjxVec3 v;
    InterpBeamDisp(&ends, length, x, &v);
    return v.m_f[1];
}

}  // namespace

// Existing lengths and stiffnesses survive a resize and new ones start at 0, but the nodes are
// rebuilt as running sums: lengths 2 and 3 give nodes 0, 2, 5. A length changed afterwards leaves
// m_fNode stale until this runs again.
void CLdjxYxxLiang::SetElementCount(int n) {
    m_nElements = n > 0 ? n : 0;
    const std::size_t count = static_cast<std::size_t>(m_nElements);
    m_fLength.resize(count, 0.0);
    m_fEA.resize(count, 0.0);
    m_fEI.resize(count, 0.0);
    m_fNode.assign(count + 1, 0.0);
    for (std::size_t k = 0; k < count; ++k) m_fNode[k + 1] = m_fNode[k] + m_fLength[k];
}

void CLdjxYxx::SetRecordCount(int n) {
    m_nRecords = n > 0 ? n : 0;
    // Unlike the resize above, assign discards the old records, so they must be filled again.
    m_records.assign(static_cast<std::size_t>(m_nRecords), CLdjxVec6{});
}

int CLdjxYxx::PointValue(int element, double L, double x, double P, double* result, int side) const {
    if (!result) return 1;
    *result = 0.0;
    if (element < 0 || element >= m_nRecords) return 1;
    const int ok = InterpDeflection(&m_records[static_cast<std::size_t>(element)], L, x, 1.0, result, side);
    *result *= P;
    return ok;
}

int CLdjxYxx::ValueAt(const CLdjxYxx& line, const CLdjxYxxLiang& beam, double x, double P, double* result,
                      int side) {
    if (!result) return 1;
    *result = 0.0;
    const int n = beam.m_nElements;
    if (n <= 0 || beam.m_fNode.size() < static_cast<std::size_t>(n) + 1) return 1;
    const double first = beam.m_fNode.front();
    const double last = beam.m_fNode[static_cast<std::size_t>(n)];
    // The sign lets nodes run either way: from 10 down to 0, s is -1 and x = 12 gives -1 * (10 -
    // 12) = 2, which is outside.
    const double s = last - first > 0.0 ? 1.0 : -1.0;
    if (s * (first - x) > kOnPointTol || s * (x - last) > kOnPointTol) return 1;
    int element = 0;
    LocateOnLine(beam.m_fNode, x, &element, nullptr, nullptr, side, kOnPointTol);
    element = element < 0 ? 0 : (element > n - 1 ? n - 1 : element);
    const std::size_t e = static_cast<std::size_t>(element);
    return line.PointValue(element, beam.m_fLength[e], x - beam.m_fNode[e], P, result, side);
}

// The first three values belong to the left side of the cut at b, the last three to the right.
// They differ by one unit in the component chosen by type and agree in the others: type 0 at g =
// 0.25 gives 0.25 and -0.75. An unusable length or section leaves zeros.
int DislocationField(int type, double L, double b, CLdjxVec6& field) {
    double* f = field.m_f;
    for (int k = 0; k < 6; ++k) f[k] = 0.0;
    if (L <= 1e-6 || b < -1e-6 || b > L + 1e-6) return 1;
    const double g = b / L;
    switch (type) {
        case 0:
            f[0] = g;
            f[3] = -(1.0 - g);
            break;
        case 1:
            f[1] = -(3.0 * g * g - 2.0 * g * g * g);
            f[2] = 6.0 * g * (g - 1.0) / L;
            f[4] = 1.0 - 3.0 * g * g + 2.0 * g * g * g;
            f[5] = f[2];
            break;
        case 2: {
            const double k = 4.0 * g * (1.0 - g) * (1.0 - g) - g * g * (1.0 - 2.0 * g);
            f[1] = f[4] = 2.0 * g * g * (1.0 - g) * (1.0 - g) * L;
            f[2] = k;
            f[5] = k - 1.0;
            break;
        }
        default: break;
    }
    return 1;
}

// Both sides get equal values because a load, unlike a cut, keeps the displacement continuous.
// Type 1 with L = 6 and c = 3 gives 216 / 64 / (3 * EI) = 1.125 / EI and zero slope.
int PointLoadField(int type, double L, double c, double EA, double EI, CLdjxVec6& field) {
    double* f = field.m_f;
    for (int k = 0; k < 6; ++k) f[k] = 0.0;
    if (L <= 0.0 || c < 0.0 || c > L) return 1;
    const double m = c / L;
    const double o = 1.0 - m;
    if (type == 0 && EA > 0.0) {
        f[0] = f[3] = L * m * o / EA;
    } else if (type == 1 && EI > 0.0) {
        f[1] = f[4] = L * L * L * m * m * m * o * o * o / (3.0 * EI);
        f[2] = f[5] = L * L * m * m * o * o * (1.0 - 2.0 * m) / (2.0 * EI);
    }
    return 1;
}

namespace {

// The field's value at xl on the chosen side of the section at xs.
double FieldValue(const CLdjxVec6& field, double L, double xs, double xl, bool rightSide) {
    CLdjxVec6 sub;
    if (!rightSide) {
        for (int k = 0; k < 3; ++k) sub.m_f[3 + k] = field.m_f[k];
        return SubElementDeflection(sub, xs, xl);
    }
    for (int k = 0; k < 3; ++k) sub.m_f[k] = field.m_f[3 + k];
    return SubElementDeflection(sub, L - xs, xl - xs);
}

}  // namespace

int LocalForceValue(int type, double L, double xs, double xl, double* result, int side) {
    return LocalForceValueScaled(type, L, xs, xl, 1.0, result, side);
}

int LocalForceValueScaled(int type, double L, double xs, double xl, double P, double* result, int side) {
    if (!result) return 1;
    CLdjxVec6 field;
    DislocationField(type, L, xs, field);
    bool right = xs < xl;
    // At the section the type 1 field has two values, -0.5 and 0.5 at mid-element, so side
    // decides: 1 takes the right, other non-zero values the left. Side 0 keeps the comparison
    // above.
    if (std::fabs(xs - xl) < kOnPointTol && side != 0) right = side == 1;
    *result = P * FieldValue(field, L, xs, xl, right);
    return 1;
}

int LocalDispValue(int type, double L, double xs, double EA, double EI, double xl, double* result) {
    return LocalDispValueScaled(type, L, xs, EA, EI, xl, 1.0, result);
}

// By reciprocity the load and the section can swap places: the field is built for a load at xs and
// read at xl. It is continuous at xs, so no side is needed.
int LocalDispValueScaled(int type, double L, double xs, double EA, double EI, double xl, double P, double* result) {
    if (!result) return 1;
    CLdjxVec6 field;
    PointLoadField(type, L, xs, EA, EI, field);
    *result = P * FieldValue(field, L, xs, xl, xl > xs);
    return 1;
}

namespace {

// Types of the result components: all three, or the single component.
int ComponentType(const CLdjxYxxItem& item, int i) { return item.m_nComponent == -1 ? i : item.m_nComponent; }

bool HasLocalField(const CLdjxYxxItem& item) {
    return item.m_nKind != 1 && item.m_nResults > 0 && !item.m_yxx.empty() &&
           item.m_nElement < item.m_yxx[0].m_nRecords;
}

int ResultCount(const CLdjxYxxItem& item) {
    const int n = item.m_nResults < 3 ? item.m_nResults : 3;
    const int lines = static_cast<int>(item.m_yxx.size());
    return n < lines ? n : lines;
}

}  // namespace

int CLdjxYxxItem::LocalPointForce(double L, double xl, double P, CLdjxVec3* result, int side) const {
    if (!result) return 1;
    *result = CLdjxVec3();
    if (!HasLocalField(*this)) return 1;
    for (int i = 0; i < ResultCount(*this); ++i)
        LocalForceValueScaled(ComponentType(*this, i), L, m_fSection, xl, P, &result->m_f[i], side);
    return 1;
}

int CLdjxYxxItem::LocalPointDisp(double L, double EA, double EI, double xl, double P, CLdjxVec3* result) const {
    if (!result) return 1;
    *result = CLdjxVec3();
    if (!HasLocalField(*this)) return 1;
    for (int i = 0; i < ResultCount(*this); ++i) {
        const int type = ComponentType(*this, i);
        // PointLoadField has no branch for type 2, so that slot simply stays 0.
        if (type != 2) LocalDispValueScaled(type, L, m_fSection, EA, EI, xl, P, &result->m_f[i]);
    }
    return 1;
}

int CLdjxYxxItem::EvalPointLoad(const CLdjxYxxLiang* beam, double x, double P, CLdjxVec3* result, int side) const {
    if (!result) return 1;
    *result = CLdjxVec3();
    if (!beam) return 0;
    for (int i = 0; i < ResultCount(*this); ++i)
        CLdjxYxx::ValueAt(m_yxx[static_cast<std::size_t>(i)], *beam, x, P, &result->m_f[i], side);
    const int n = beam->m_nElements;
    if (n <= 0 || beam->m_fNode.size() < static_cast<std::size_t>(n) + 1 || m_nElement >= n) return 1;
    int m = -1;
    // Uses the same side and tolerance as ValueAt, so a load on a shared node is assigned alike in
    // both parts. Without a match only the interpolated part remains.
    LocateOnLine(beam->m_fNode, x, &m, nullptr, nullptr, side, kOnPointTol);
    if (m != m_nElement || m < 0) return 1;
    const std::size_t e = static_cast<std::size_t>(m);
    const double xl = x - beam->m_fNode[e];
    CLdjxVec3 local;
    if (m_bDisp)
        LocalPointDisp(beam->m_fLength[e], beam->m_fEA[e], beam->m_fEI[e], xl, P, &local);
    else
        LocalPointForce(beam->m_fLength[e], xl, P, &local, side);
    result->Apply(local, kLdjxAdd);
    return 1;
}

// Loads of a type other than 0 are skipped. An empty list gives a zero result and 1; a null item
// or result gives 0 and writes nothing.
int EvalLoadList(const std::vector<CLdjxHeZai>& list, const CLdjxYxxLiang* beam, const CLdjxYxxItem* item,
                 CLdjxVec3* result, int side) {
    if (!item || !result) return 0;
    CLdjxVec3 sum;
    for (const CLdjxHeZai& load : list) {
        if (load.m_nType != 0) continue;
        CLdjxVec3 one;
        item->EvalPointLoad(beam, load.m_fP[2], load.m_fP[0], &one, side);
        sum.Apply(one, kLdjxAdd);
    }
    *result = sum;
    return 1;
}
