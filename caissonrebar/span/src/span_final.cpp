// The final reinforcement record of a span.

#include "caissonrebar/span_final.h"

#include <calcframe/field_scan.h>
#include <calcframe/messages.h>

#include "../../records/src/record_lines.h"
#include "caissonrebar/cx_root.h"

namespace {

// Bounds for the arrays indexed by three positions and two faces; callers test it before indexing,
// so a bad index ends in a no-op or the start record.
bool InRange(int position, int face) { return position >= 0 && position < 3 && face >= 0 && face < 2; }

// Start record of the maximum searches. A record replaces it only with a width above -2.0, so even
// one of -1 would win, and a returned -2.0 means no record did.
CMTCrackRes StartCrack() {
    CMTCrackRes start;
    start.m_dWmax = -2.0;
    return start;
}

}  // namespace

// Selects bars face by face. Position 1 gets the first set of bars, and positions 0 and 2 repeat
// that set and add a second one where it falls short. A face without a diameter does not stop the
// other face, but the return value is then 0.
int CMTRCSpanFinal::SelectRein(int steelGrade, double grossArea, const int barsFirst[2], const int barsAdded[2]) {
    bool noDiameters = false;
    CMTReinRes& mid = m_Rein[1];
    for (int f = 0; f < 2; ++f) {
        const int dia = CGRQWRCChenXiangGJ::SelectDia(steelGrade, mid.m_dAsNeed[f], barsFirst[f]);
        if (dia < 0) {
            // No bars to choose from: the face keeps none rather than a
            // diameter of -1.
            noDiameters = true;
            // The face is cleared at all three positions because the supports take their bars from
            // the middle; the other face is left alone.
            for (CMTReinRes& rein : m_Rein) {
                rein.m_nNum1[f] = 0;
                rein.m_nNum2[f] = 0;
                rein.m_strRein[f].clear();
                rein.m_dAsReal[f] = 0.0;
            }
            continue;
        }
        mid.m_nNum1[f] = barsFirst[f];
        mid.m_nNum2[f] = 0;
        mid.m_nDia1[f] = dia;
        // This call comes before the support loop, which reads the middle's spacing and provided
        // area.
        mid.CalReinParam(steelGrade, grossArea, f);
        for (const int p : {0, 2}) {
            CMTReinRes& support = m_Rein[p];
            support.m_nNum1[f] = mid.m_nNum1[f];
            support.m_nDia1[f] = mid.m_nDia1[f];
            support.m_dSpace1[f] = mid.m_dSpace1[f];
            // The added bars cover only the difference: with 1000 provided in the middle and 1400
            // needed here, the second diameter is selected for 400.
            const double shortfall = support.m_dAsNeed[f] - mid.m_dAsReal[f];
            if (shortfall > 0.0) {
                support.m_nNum2[f] = barsAdded[f];
                support.m_nDia2[f] = CGRQWRCChenXiangGJ::SelectDia(steelGrade, shortfall, barsAdded[f]);
            }
            support.CalReinParam(steelGrade, grossArea, f);
        }
    }
    // Reported once after both faces are done, so two failing faces give one message.
    if (noDiameters) {
        tell_error1(0, "钢筋级别%d没有可选用的钢筋直径，未能选筋。", steelGrade);
        return 0;
    }
    return 1;
}

// Makes both faces alike at each position. A face of 0 or 1 is kept as given; with another value
// each position picks its own face, so the three may differ.
void CMTRCSpanFinal::MergeBothSide(int face) {
    for (int p = 0; p < 3; ++p) {
        const CMTReinRes& rein = m_Rein[p];
        int k = face;
        if (face != 0 && face != 1) {
            // Equal bar texts are decided by the needed area, different ones by the provided area.
            // Needs of 800 and 900 with the same text give k = 1; a tie also gives 1.
            if (rein.m_strRein[0] == rein.m_strRein[1])
                k = rein.m_dAsNeed[0] > rein.m_dAsNeed[1] ? 0 : 1;
            else
                k = rein.m_dAsReal[0] > rein.m_dAsReal[1] ? 0 : 1;
        }
        // The choice of k reads both faces of this record, so it has to be made before they are
        // merged.
        m_Rein[p].MergeBothSide(k);
        const int o = 1 - k;
        m_nCraft[p][o] = m_nCraft[p][k];
        m_nComb[p][o] = m_nComb[p][k];
        m_dMgov[p][o] = m_dMgov[p][k];
        m_dNgov[p][o] = m_dNgov[p][k];
        // The crack records and their governing indices follow the kept face in the three rows, so
        // they still belong to the bars shown.
        for (int r = 0; r < 3; ++r) {
            m_Crack[CrackIndex(r, p, o)] = m_Crack[CrackIndex(r, p, k)];
            m_nCrackCraft[CrackIndex(r, p, o)] = m_nCrackCraft[CrackIndex(r, p, k)];
            m_nCrackComb[CrackIndex(r, p, o)] = m_nCrackComb[CrackIndex(r, p, k)];
        }
    }
}

// Takes the widest of the three crack rows. The comparison is strict, so the lowest row wins a
// tie.
CMTCrackRes CMTRCSpanFinal::GetMaxCrack(int position, int face) const {
    CMTCrackRes kept = StartCrack();
    if (!InRange(position, face)) return kept;
    for (int r = 0; r < 3; ++r) {
        const CMTCrackRes& crack = m_Crack[CrackIndex(r, position, face)];
        if (crack.m_dWmax > kept.m_dWmax) kept = crack;
    }
    return kept;
}

// Only the crack records return to their default state; m_nCrackCraft and m_nCrackComb keep their
// values.
void CMTRCSpanFinal::ReSetCrackData() {
    for (CMTCrackRes& crack : m_Crack) crack = CMTCrackRes{};
}

// The moment belongs to the position, but the span has one axial force, so each position receives
// the same N.
void CMTRCSpanFinal::SetMN(const CMTRCSpanRes& res, int position, int face) {
    if (!InRange(position, face)) return;
    m_dMgov[position][face] = res.m_M[position].m_dValue;
    m_dNgov[position][face] = res.m_N.m_dValue;
}

void CMTRCSpanFinal::CopyReinCraftCombMN(int position, int face, int craft, int comb, double M, double N) {
    if (!InRange(position, face)) return;
    m_nCraft[position][face] = craft;
    m_nComb[position][face] = comb;
    m_dMgov[position][face] = M;
    m_dNgov[position][face] = N;
}

// Position may change between source and target, the face may not. The values travel by copy, so
// src may be this same object.
void CMTRCSpanFinal::CopyReinCraftCombMN(int position, int face, const CMTRCSpanFinal& src, int srcPosition) {
    if (!InRange(position, face) || !InRange(srcPosition, face)) return;
    CopyReinCraftCombMN(position, face, src.m_nCraft[srcPosition][face], src.m_nComb[srcPosition][face],
                        src.m_dMgov[srcPosition][face], src.m_dNgov[srcPosition][face]);
}

int CMTRCSpanFinal::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    for (int p = 0; p < 3; ++p) {
        m_Rein[p].SaveData(f);
        for (int r = 0; r < 3; ++r) {
            m_Crack[CrackIndex(r, p, 0)].SaveData(f);
            m_Crack[CrackIndex(r, p, 1)].SaveData(f);
        }
    }
    return 1;
}

// A missing or non-positive version counts as nothing to load and returns 1 with the object
// unchanged; a record that fails to load returns 0.
int CMTRCSpanFinal::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    // Reading goes into copies, so a failure halfway leaves the members as they were.
    CMTReinRes rein[3] = {m_Rein[0], m_Rein[1], m_Rein[2]};
    CMTCrackRes cracks[18];
    for (int i = 0; i < 18; ++i) cracks[i] = m_Crack[i];
    for (int p = 0; p < 3; ++p) {
        if (rein[p].LoadData(f) != 1) return 0;
        for (int r = 0; r < 3; ++r) {
            for (int face = 0; face < 2; ++face)
                if (cracks[CrackIndex(r, p, face)].LoadData(f) != 1) return 0;
        }
    }
    for (int p = 0; p < 3; ++p) m_Rein[p] = rein[p];
    for (int i = 0; i < 18; ++i) m_Crack[i] = cracks[i];
    return 1;
}

// Writes one line per position and face, six in all, after the version line. %g keeps six
// significant digits of the spacings.
int CMTRCSpanFinal::SaveSteelData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    for (const CMTReinRes& rein : m_Rein) {
        for (int face = 0; face < 2; ++face)
            f->Printf("%d,%g,%d,%g,%d,%d\n", rein.m_nDia1[face], rein.m_dSpace1[face], rein.m_nDia2[face],
                      rein.m_dSpace2[face], rein.m_nNum1[face], rein.m_nNum2[face]);
    }
    return 1;
}

int CMTRCSpanFinal::LoadSteelData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    // The watch has to exist before the first line is parsed; a finding is checked after the last
    // line and rejects the whole load before anything is stored.
    calcframe::NonFiniteWatch nonFinite;
    CMTReinRes rein[3] = {m_Rein[0], m_Rein[1], m_Rein[2]};
    for (CMTReinRes& r : rein) {
        for (int face = 0; face < 2; ++face) {
            const auto line = caissonrebar::NextLine(f);
            if (!line) return 0;
            calcframe::vsscanf(*line, "%d,%g,%d,%g,%d,%d", &r.m_nDia1[face], &r.m_dSpace1[face], &r.m_nDia2[face],
                               &r.m_dSpace2[face], &r.m_nNum1[face], &r.m_nNum2[face]);
        }
    }
    if (!nonFinite.First().empty()) return 0;
    for (int p = 0; p < 3; ++p) m_Rein[p] = rein[p];
    return 1;
}

// Searches one crack row across the spans; the first span wins a tie. The holder is written only
// when a record beats the start value, so with an empty list or a bad index it keeps what the
// caller put there.
CMTCrackRes GetMaxCrackByType(const std::vector<CMTRCSpanFinal>& finals, int row, int position, int face,
                              int* holder) {
    CMTCrackRes kept = StartCrack();
    if (row < 0 || row > 2 || !InRange(position, face)) return kept;
    for (std::size_t i = 0; i < finals.size(); ++i) {
        const CMTCrackRes& crack = finals[i].m_Crack[CMTRCSpanFinal::CrackIndex(row, position, face)];
        if (crack.m_dWmax > kept.m_dWmax) {
            kept = crack;
            if (holder) *holder = static_cast<int>(i);
        }
    }
    return kept;
}

// A bad position or face needs no check here: each row then returns the start record, which cannot
// beat itself.
CMTCrackRes GetMaxCrack(const std::vector<CMTRCSpanFinal>& finals, int position, int face) {
    CMTCrackRes kept = StartCrack();
    for (int r = 0; r < 3; ++r) {
        const CMTCrackRes crack = GetMaxCrackByType(finals, r, position, face, nullptr);
        if (crack.m_dWmax > kept.m_dWmax) kept = crack;
    }
    return kept;
}
