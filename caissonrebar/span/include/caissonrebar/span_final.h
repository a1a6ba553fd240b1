#pragma once
// The final reinforcement record of a span in one direction: the governing
// reinforcement of its three positions (0 first support, 1 mid-span, 2
// second support), the case that governs each face, the chosen bars and
// the worst crack check per result row, position and face.

#include <vector>

#include <calcframe/text_file.h>

#include "caissonrebar/rc_records.h"
#include "caissonrebar/rc_span.h"
#include "caissonrebar_export.h"

class CAISSONREBAR_EXPORT CMTRCSpanFinal {
public:
    // The crack element of result row r, position p and face f.
    static constexpr int CrackIndex(int r, int p, int f) { return 6 * r + 2 * p + f; }

    virtual ~CMTRCSpanFinal() = default;

    // Bars of the three positions: the mid-span bars run through the span,
    // a support adds bars only for what the through bars leave uncovered.
    // A grade without a diameter list leaves its faces without bars
    // (counts 0, no text, area 0), tells which grade, and gives 0; else 1.
    int SelectRein(int steelGrade, double grossArea, const int barsFirst[2], const int barsAdded[2]);
    // Both faces made equal to face 0 or 1; -1 lets the record choose.
    void MergeBothSide(int face);
    // The widest crack of the three result rows of a position and face
    // (ties keep the earlier row; a width of -2 when none is wider).
    CMTCrackRes GetMaxCrack(int position, int face) const;
    // Every crack record back to its default; the index tables stay.
    void ReSetCrackData();
    void SetMN(const CMTRCSpanRes& res, int position, int face);
    void CopyReinCraftCombMN(int position, int face, int craft, int comb, double M, double N);
    void CopyReinCraftCombMN(int position, int face, const CMTRCSpanFinal& src, int srcPosition);

    // The full block (reinforcement and crack records) and the steel block
    // (bar counts, diameters and spacings). Load: 0 for a null file or a
    // block that does not read whole (the record unchanged); 1 otherwise,
    // also for a version of 0 or below.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
    int SaveSteelData(calcframe::TextFile* f) const;
    int LoadSteelData(calcframe::TextFile* f);

    CMTReinRes m_Rein[3];
    int m_nCraft[3][2] = {};
    int m_nComb[3][2] = {};
    double m_dMgov[3][2] = {};
    double m_dNgov[3][2] = {};
    CMTCrackRes m_Crack[18];
    int m_nCrackCraft[18] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int m_nCrackComb[18] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// The widest crack of one result row, position and face over the finals;
// *holder receives the index of each final taken. Width -2 when none.
CAISSONREBAR_EXPORT CMTCrackRes GetMaxCrackByType(const std::vector<CMTRCSpanFinal>& finals, int row, int position,
                                                  int face, int* holder);
// The widest over the three result rows.
CAISSONREBAR_EXPORT CMTCrackRes GetMaxCrack(const std::vector<CMTRCSpanFinal>& finals, int position, int face);
