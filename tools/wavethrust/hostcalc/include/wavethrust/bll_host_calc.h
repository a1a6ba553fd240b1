#pragma once
// The host-mode calculation: for every design water level and condition
// the wave state and clause (the engineer choosing where the rules give
// none), the crest and trough profiles cut to the wall with the
// cross-section's extra elevations, written back into the cross-section;
// then the override step and the construction-period cut.

#include <string>

#include <calcframe/ji_suan_base.h>

#include "wavethrust/bll_host_data.h"

namespace wavethrust {

// A case (water level w, condition c) is computed when c ≥ 1, or c = 0
// with the construction flag set at a level other than the extremes (0, 3).
bool IsComputedCase(int construction, int w, int c);

// "(施工期)", "(非工作状态)", "(工作状态)".
std::string ConditionLabel(int c);

// The inputs of one case (m, s, kN/m³).
struct WaveCase {
    double Z = 0, H = 0, T = 0, L = 0, d = 0, d1 = 0, i = 0, gamma = 0;
};

class CBoLangLiHostJiSuan : public CJiSuanBase {
public:
    static constexpr const char* kClause812 = "8.1.2";
    static constexpr const char* kClause813 = "8.1.3";
    static constexpr const char* kClause814 = "8.1.4";
    static constexpr const char* kClause816 = "8.1.6";
    static constexpr const char* kClause819 = "8.1.9";

    CBoLangLiHostData& Data() const { return *static_cast<CBoLangLiHostData*>(m_pData); }

    int CheckData() override { return 1; }
    // States and clauses, the profiles of every computed case, the write-back
    // into the cross-section, the figure tabs. 1.
    int JiSuan() override;
    // With the override flag: the override dialog, its adopted loads into
    // the cross-section on OK; then the construction-period cut. 1.
    int JiSuan_AfterModify() override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // The wave states (first) and the clauses of every computed case, with
    // one table dialog each for the cases the rules leave open; stores the
    // wave lengths into the record.
    void FixWaveStates();
    // The inputs of case (w, c) from the record.
    WaveCase Case(int w, int c) const;
};

}  // namespace wavethrust
