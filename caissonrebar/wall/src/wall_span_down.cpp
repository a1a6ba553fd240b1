/*
 * Calculates one wall panel as a plate spanning in two directions and keeps the horizontal results
 * in the inherited span and the vertical ones in m_ResV. CalLoad must run first, because CalMV
 * reads the load slots it fills. CalAs and CalCrack then apply the base span's section calculation
 * once to each direction, with separate covers. Saving and loading carry the loads and both
 * results.
 */
#include "caissonrebar/wall_span_down.h"

#include <calcframe/field_scan.h>
#include <quaytables/record_arrays.h>

#include "../../records/src/record_lines.h"
#include "caissonrebar/cx_root.h"

namespace {

// The panel's plate case: top edge hinged, the others fixed.
constexpr int kHingedTop = 1;

}  // namespace

// Slot 0 takes the ultimate loads. The service loads go to slot 1 for kind 1 and to slot 3
// otherwise; index o is 0 for the top value and 1 for the bottom one.
void CGRQWRCCaissonWallSpanDown::CalLoad() {
    const int serviceCase = m_Comb.m_nKind == 1 ? 0 : 2;
    for (int o = 0; o < 2; ++o) {
        m_dLoad[0][o] = m_Comb.GetSd_CZL(o);
        m_dLoad[serviceCase + 1][o] = m_Comb.GetSd_SY(o, serviceCase);
    }
}

int CGRQWRCCaissonWallSpanDown::CalMV(double panelHeight, double poisson) {
    double M[2][3] = {}, V[2][2] = {};
    if (CGRQWRCChenXiangGJ::CalSlabMV(kHingedTop, m_dL, panelHeight, poisson, m_dLoad[0], M, V) > 0) {
        // Row 0 of the solver's arrays is the horizontal direction and row 1 the vertical. The
        // copy is made only on a positive return, so a failed solve does not overwrite results
        // with zeros.
        for (int p = 0; p < 3; ++p) {
            m_Res.m_M[p].m_dValue = M[0][p];
            m_ResV.m_M[p].m_dValue = M[1][p];
        }
        for (int e = 0; e < 2; ++e) {
            m_Res.m_V[e].m_dValue = V[0][e];
            m_ResV.m_V[e].m_dValue = V[1][e];
        }
    }
    double Ms[2][3] = {}, Vs[2][2] = {};
    const bool transient = m_Comb.m_nKind == 1;
    if (CGRQWRCChenXiangGJ::CalSlabMV(kHingedTop, m_dL, panelHeight, poisson, m_dLoad[ServiceSlot()], Ms, Vs) > 0) {
        for (int p = 0; p < 3; ++p) {
            (transient ? m_Res.m_M[p].m_dServiceShort : m_Res.m_M[p].m_dService[2]) = Ms[0][p];
            (transient ? m_ResV.m_M[p].m_dServiceShort : m_ResV.m_M[p].m_dService[2]) = Ms[1][p];
        }
    }
    return 1;
}

// Both directions are always run, and the product is 0 as soon as one of them returns 0.
int CGRQWRCCaissonWallSpanDown::CalAs(CLiangJMData& data, const double coversH[2][2], const double coversV[2][2],
                                      const caissonrebar::ISectionDriver* driver) {
    const int horizontal = CMTRCSpan::CalAs(data, coversH, m_Res, driver);
    const int vertical = CMTRCSpan::CalAs(data, coversV, m_ResV, driver);
    return horizontal * vertical;
}

int CGRQWRCCaissonWallSpanDown::CalCrack(CLiangJMData& data, const double coversH[2][2],
                                         const double coversV[2][2], double allowedWidth,
                                         const caissonrebar::ISectionDriver* driver) {
    const int horizontal = CMTRCSpan::CalCrack(data, coversH, allowedWidth, m_Res, 1, driver);
    const int vertical = CMTRCSpan::CalCrack(data, coversV, allowedWidth, m_ResV, 1, driver);
    return horizontal * vertical;
}

int CGRQWRCCaissonWallSpanDown::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    CMTRCSpan::SaveData(f);
    // Eight values are the four slots times the top and bottom load; LoadData expects exactly that
    // count.
    SaveDoubleAry(f, 8, &m_dLoad[0][0]);
    m_ResV.SaveData(f);
    return 1;
}

int CGRQWRCCaissonWallSpanDown::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    // All reading goes into this copy, so a failure part way leaves the panel unchanged.
    CGRQWRCCaissonWallSpanDown read = *this;
    if (read.CMTRCSpan::LoadData(f) != 1) return 0;
    // The watch has to exist before the loads and the vertical result are read, as it is asked
    // afterwards whether a non-finite number turned up.
    calcframe::NonFiniteWatch nonFinite;
    if (LoadDoubleAry(f, 8, &read.m_dLoad[0][0]) != 8) return 0;
    if (read.m_ResV.LoadData(f) != 1) return 0;
    if (!nonFinite.First().empty()) return 0;
    *this = std::move(read);
    return 1;
}
