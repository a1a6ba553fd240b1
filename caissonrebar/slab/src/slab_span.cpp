// The slab span's loads, forces, section design, crack checks and block.

#include "caissonrebar/slab_span.h"

#include <calcframe/field_scan.h>
#include <quaytables/record_arrays.h>

#include "../../records/src/record_lines.h"
#include "caissonrebar/cx_root.h"

namespace {

// The faces of each row exchanged: the slab's face order to the design
// span's.
void ExchangedFaces(const double in[2][2], double out[2][2]) {
    // The two arrays must be distinct, since the first write would otherwise destroy a value still
    // to be read. Covers {50, 60} in a row become {60, 50}.
    for (int r = 0; r < 2; ++r) {
        out[r][0] = in[r][1];
        out[r][1] = in[r][0];
    }
}

// Only the design moments change sign, and only in the copy. Service moments and shears stay as
// they are.
CMTRCSpanRes NegatedMoments(const CMTRCSpanRes& res) {
    CMTRCSpanRes copy = res;
    for (CMTNeiLi_M& m : copy.m_M) m.m_dValue = -m.m_dValue;
    return copy;
}

// Carries back the reinforcement alone, so the flipped moments of the working copy do not reach
// the span's own results.
void CopyRein(const CMTRCSpanRes& from, CMTRCSpanRes& to) {
    for (int p = 0; p < 3; ++p) to.m_Rein[p] = from.m_Rein[p];
}

}  // namespace

// Must pick the same field that CalMV fills: the short-term moment for kind 1, the third service
// slot for the others.
double CGRQWRCCaissonSlabSpan::ServiceMoment(const CMTNeiLi_M& m) const {
    return m_ZH.m_nKind == 1 ? m.m_dServiceShort : m.m_dService[2];
}

// dQ holds four pairs of loads. Pair 0 is the ultimate state, and the service pair starts at 2 +
// 2k: index 2 for kind 1 and index 6 for the other kinds. The pairs not chosen keep their old
// values.
void CGRQWRCCaissonSlabSpan::CalLoad() {
    const int k = m_ZH.m_nKind == 1 ? 0 : 2;
    for (int i = 0; i < 2; ++i) {
        dQ[i] = m_ZH.GetSd_CZL(i);
        dQ[2 + 2 * k + i] = m_ZH.GetSd_SY(i, k);
    }
}

// The toe is a cantilever under a trapezoidal load, with q[0] at the free end and q[1] at the
// fixed one, so only the last moment and shear can differ from zero. For q = {10, 20} and dLy = 2
// the resultant is 30, the fixed-end moment about -26.67 and the shear -30.
int CGRQWRCCaissonSlabSpan::CalQZMV(const double q[2], double M[3], double V[2]) const {
    M[0] = M[1] = 0.0;
    V[0] = 0.0;
    const double s = q[0] + q[1];
    // The lever arm divides by the sum of the loads, so a zero sum has to take the other branch.
    if (s > 0) {
        const double R = s * dLy * 0.5;
        M[2] = -R * dLy * (2 * q[0] + q[1]) / (3 * s);
        V[1] = -R;
    } else {
        M[2] = 0.0;
        V[1] = 0.0;
    }
    return 1;
}

// Reads dQ, so CalLoad has to come first. The toe fills only the transverse result, while a box
// cell fills both directions.
int CGRQWRCCaissonSlabSpan::CalMV(double nu) {
    const double* service = dQ + ServicePair();
    if (IsToe()) {
        double M[3], V[2];
        if (CalQZMV(dQ, M, V) > 0) {
            for (int p = 0; p < 3; ++p) m_Res.m_M[p].m_dValue = M[p];
            for (int e = 0; e < 2; ++e) m_Res.m_V[e].m_dValue = V[e];
        }
        if (CalQZMV(service, M, V) > 0)
            for (int p = 0; p < 3; ++p) {
                if (m_ZH.m_nKind == 1)
                    m_Res.m_M[p].m_dServiceShort = M[p];
                else
                    m_Res.m_M[p].m_dService[2] = M[p];
            }
    } else if (IsBoxCell()) {
        double M[2][3], V[2][2];
        if (CGRQWRCChenXiangGJ::CalSlabMV(0, m_dL, dLy, nu, dQ, M, V) > 0) {
            // Index 0 of the slab solution is the longitudinal direction and index 1 the
            // transverse one.
            for (int p = 0; p < 3; ++p) {
                m_ResLong.m_M[p].m_dValue = M[0][p];
                m_Res.m_M[p].m_dValue = M[1][p];
            }
            for (int e = 0; e < 2; ++e) {
                m_ResLong.m_V[e].m_dValue = V[0][e];
                m_Res.m_V[e].m_dValue = V[1][e];
            }
        }
        // The second solution, for the service loads, keeps only the moments. The stored shears
        // remain those of the ultimate state.
        if (CGRQWRCChenXiangGJ::CalSlabMV(0, m_dL, dLy, nu, service, M, V) > 0)
            for (int p = 0; p < 3; ++p) {
                CMTNeiLi_M* records[2] = {&m_ResLong.m_M[p], &m_Res.m_M[p]};
                for (int d = 0; d < 2; ++d) {
                    if (m_ZH.m_nKind == 1)
                        records[d]->m_dServiceShort = M[d][p];
                    else
                        records[d]->m_dService[2] = M[d][p];
                }
            }
    }
    return 1;
}

// The design span uses the opposite moment sign and face order, so it works on converted copies.
// The toe leaves r2 at 1, and the product is zero as soon as either direction returns zero.
int CGRQWRCCaissonSlabSpan::CalAs(CLiangJMData& data, const double coversT[2][2], const double coversL[2][2],
                                  const caissonrebar::ISectionDriver* driver) {
    double exchangedT[2][2], exchangedL[2][2];
    ExchangedFaces(coversT, exchangedT);
    ExchangedFaces(coversL, exchangedL);
    CMTRCSpanRes transverse = NegatedMoments(m_Res);
    const int r1 = CMTRCSpan::CalAs(data, exchangedT, transverse, driver);
    CopyRein(transverse, m_Res);
    int r2 = 1;
    if (IsBoxCell()) {
        CMTRCSpanRes longitudinal = NegatedMoments(m_ResLong);
        r2 = CMTRCSpan::CalAs(data, exchangedL, longitudinal, driver);
        CopyRein(longitudinal, m_ResLong);
    }
    return r1 * r2;
}

int CGRQWRCCaissonSlabSpan::CalCrack(CLiangJMData& data, const double coversT[2][2], const double coversL[2][2],
                                     double allowedWidth, const caissonrebar::ISectionDriver* driver) {
    const int r1 = CMTRCSpan::CalCrack(data, coversT, allowedWidth, m_Res, 0, driver);
    const int r2 = IsBoxCell() ? CMTRCSpan::CalCrack(data, coversL, allowedWidth, m_ResLong, 0, driver) : 1;
    return r1 * r2;
}

// The order of these writes is the file format. LoadData reads the parts back in the same
// sequence, so a change here needs its counterpart there.
int CGRQWRCCaissonSlabSpan::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    CMTRCSpan::SaveData(f);
    f->Printf("%d,%d,%f,%f\n", nSpanKind, nCellNo, dThick, dLy);
    SaveDoubleAry(f, 8, dQ);
    m_ZH.SaveData(f);
    m_ResLong.SaveData(f);
    return 1;
}

int CGRQWRCCaissonSlabSpan::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version) return 0;
    if (*version <= 0) return 1;
    // Everything is read into a copy that is assigned only at the end. A failed read leaves this
    // span as it was, and a version of zero or less succeeds without changing it.
    CGRQWRCCaissonSlabSpan read = *this;
    if (read.CMTRCSpan::LoadData(f) != 1) return 0;
    calcframe::NonFiniteWatch nonFinite;
    const auto line = caissonrebar::NextLine(f);
    if (!line || calcframe::vsscanf(*line, "%d,%d,%g,%g", &read.nSpanKind, &read.nCellNo, &read.dThick, &read.dLy) != 4)
        return 0;
    LoadDoubleAry(f, 8, read.dQ);
    if (read.m_ZH.LoadData(f) != 1 || read.m_ResLong.LoadData(f) != 1) return 0;
    // Values that parse but are not finite also reject the record, before anything is assigned.
    if (!nonFinite.First().empty()) return 0;
    *this = std::move(read);
    return 1;
}
