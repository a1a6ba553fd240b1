#pragma once
// The host-mode calculation: for every design water level and condition
// the wave state and clause (the engineer choosing where the rules give
// none), the crest and trough profiles cut to the wall with the
// cross-section's extra elevations, written back into the cross-section;
// then the override step and the construction-period cut.

#include <optional>
#include <string>
#include <vector>

#include <calcframe/doc_model.h>
#include <calcframe/ji_suan_base.h>

class CPenSGT2;
class CRTF;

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

    // The clause operation of case (w, c) into its load (with a writer:
    // only its steps written), then the cuts to the caisson bottom and the
    // wharf top and the cross-section's extra elevations.
    void ComputeCase(int w, int c, gravitymodel::CMTBoLangLi& load, CRTF* writer);

    // ---- calculation report ----
    // Report 0: the calculation report (every computed case); 1 and 2: the
    // summaries. 1.
    int CreateJss(int report, CRTF* writer) override;
    // The calculation report: per condition and computed case.
    void WriteReport(CRTF& writer);
    // The reasoning and clause steps of case (w, c); 0 (with the reason
    // written) when it cannot be computed.
    int OutCaseJss(CRTF& writer, int w, int c);
    // The adopted crest and trough profiles side by side in one table,
    // with their sketches beside them.
    void OutAdoptedTable(int adopted, int c, int w, CRTF& writer) const;
    // The resultants and moments about the wall base of the wave force and
    // the uplift under crest and trough, as one table, with the cut note
    // below it for a profile cut at the caisson top.
    void OutResultantTable(int adopted, int c, int w, CRTF& writer) const;
    // The adopted profile as a small sketch in a paragraph of its own;
    // nothing for a profile without extent.
    std::optional<calcframe::doc::Paragraph> SketchParagraph(int adopted, int c, int w, int crest) const;

    // ---- summaries (forces and moments from the cross-section) ----
    // Summary 1: per condition one table with a column per water level;
    // summary 2: per condition the resultants by surface, case and level.
    void OutSummary1(CRTF& writer) const;
    void OutSummary2(CRTF& writer) const;
    // The condition's table; nothing without a valid case or a linked
    // cross-section. The mode is 2 (trough resultants with the reversed
    // sign).
    void OutSummaryTable1(CRTF& writer, int c, int mode) const;
    void OutSummaryTable2(CRTF& writer, int c, int mode) const;
    // The water levels of condition c whose computed case is valid, in
    // order (for the construction condition without levels 0 and 3).
    std::vector<int> SummaryLevels(int c) const;

    // ---- figures ----
    // Figure f: the crest and the trough row of one condition, computed or
    // adopted by the figure tabs' order; nothing for an index past them. 1.
    int CreateJt(int figure, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // One row of diagrams (crest or trough) of a condition with its sheet
    // of resultants and its title.
    void DrawConditionFigure(CBase_SGT* canvas, float x, float y, int c, int trough, int adopted);
    // The resultant sheet of one row on the pen at (x, y); false when no
    // case of the row has a drawable profile.
    bool DrawHostResultSheet(CPenSGT2& pen, int c, int trough, int adopted, float x, float y);
    // The profile of case (w, c): adopted (the section's) or computed, crest
    // or trough; null without a linked section for the adopted one.
    const gravitymodel::CBLOneResData* Profile(int adopted, int c, int w, int crest) const;
    // Resultant and moment about the caisson bottom of a profile: the
    // horizontal force (cutFlag: a construction profile reaching above the
    // caisson top) or, with `uplift`, the base uplift over the main
    // member's width. A profile without points gives 0, 0.
    void GetHeLi(int adopted, int c, int w, int crest, double& force, double& moment, int uplift,
                 int* cutFlag) const;
};

// The clause number of a standing-wave clause choice: "8.1.2", "8.1.3",
// or "8.1.4" for any other.
const char* ClauseNumber(int clause);

// A profile is drawn and summed when its wave state is known and, for a
// standing wave, its clause.
bool IsDrawable(const gravitymodel::CBLOneResData& profile);

}  // namespace wavethrust
