#pragma once
// The caisson slab designed as reinforced concrete: per process group (one
// or two) its action combinations, each a span per row of box cells and
// the front toe, and for the whole slab one final record per row of cells
// in each direction and two for the toe. The host computes the spans and
// fills the finals' required steel; the slab joins the steel at common
// supports, chooses bars, hands them back to the spans, checks cracks with
// them and writes its data and steel files.
//
// Box-cell spans are matched to the finals by their place in the
// combination; spans beyond the finals are skipped with one message.

#include <array>
#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "caissonrebar/cx_root.h"
#include "caissonrebar/slab_comb.h"
#include "caissonrebar/span_final.h"
#include "caissonrebar_export.h"

class CRTF;
class CRTFTable;
class CGRQWActionCombination;

class CAISSONREBAR_EXPORT CGRQWRCCaissonSlab : public CGRQWRCChenXiangGJ {
public:
    static constexpr int kBlockVersion = 2;
    static constexpr int kSteelVersion = 1;
    // Message code of spans skipped or settled for the check.
    static constexpr int kMismatchCode = 102;

    CGRQWRCCaissonSlab();

    // Joins the required steel over the slab, then chooses the bars of
    // every final with the first combination's thicknesses (the toe's
    // finals too, with or without a toe).
    void SelectRein() override;
    // The chosen bars of the finals into the spans of every combination.
    void TransReinFromFinal();
    // Crack widths of every non-seismic span with the chosen bars; the
    // finals keep the worst. alpha3 serves transient combinations,
    // alpha3s[2] the others. 1.
    int CalCrack(double alpha3, const double* alpha3s) override;
    // The root's section data with the two face settings exchanged.
    void InitSecData(int concreteGrade, CLiangJMData& data) const override;
    // 1 when the groups in use hold no combination.
    int IsCombEmpty() const override;
    void ReSetCrackData();

    // Load: 0 for a null file, a version of 0 or below, a block that does
    // not read whole, a group count outside 1..2 or a count the bytes left
    // cannot hold (the slab unchanged). A version-1 block has one group.
    int SaveData(calcframe::TextFile* f) override;
    int LoadData(calcframe::TextFile* f) override;
    // The steel result file: 0 for a null file, a file that cannot be
    // opened or a refused block (the slab unchanged).
    int SaveSteelResData(const char* path) override;
    int SaveSteelResData(calcframe::TextFile* f) override;
    int LoadSteelResData(const char* path) override;
    int LoadSteelResData(calcframe::TextFile* f) override;

    // Report chapters. Out_JSS: chapter N (0 for none) with the sizes and,
    // per group and combination, the action combination's own head
    // (actionCombs: one list per group, parallel to m_Combs; may be null)
    // and the force and reinforcement tables.
    void Out_JSS(CRTF* rtf, const std::vector<CGRQWActionCombination*>* actionCombs, int chapter) const;
    void Out_JSS_Detail_CrackTable(CRTF* rtf, int rowParam, const std::string& prefix) const;
    // The governing crack widths of the chosen bars, transient (non-zero)
    // or persistent, with the group and combination of each.
    void Out_JSS_Final_CrackTable(CRTF* rtf, int transient, double alpha3) const;

    int bHasToe = 0;
    std::array<std::vector<CGRQWRCCaissonSlabComb>, 2> m_Combs;
    int bOutAsv = 0;
    double dWlim = 0.3;  // mm
    std::vector<CMTRCSpanFinal> m_FinalTrans;
    std::vector<CMTRCSpanFinal> m_FinalLong;
    CMTRCSpanFinal m_ToeFinalTrans;
    CMTRCSpanFinal m_ToeFinalLong;

private:
    int Groups() const;
    void JoinRein();
    void CalSpanCrack(int group, int comb, double alpha3, CGRQWRCCaissonSlabSpan& span, CMTRCSpanFinal& trans,
                      CMTRCSpanFinal& longitudinal);
    // The box-cell spans of a combination that have finals; one message
    // for a combination with more.
    std::size_t MatchedSpans(const CGRQWRCCaissonSlabComb& comb, int group, int index) const;
    // Rows of the final crack tables: names with their crack records, and
    // with their groups and combinations (-1: "---").
    void AddTable(CRTFTable& table, const int* widths, int rowParam, const std::vector<std::string>& names,
                  const std::vector<CMTCrackRes>& cracks) const;
    void AddCraftNumTable(CRTFTable& table, const int* widths, int rowParam, const std::vector<std::string>& names,
                          const std::vector<int>& groups, const std::vector<int>& combs) const;
};
