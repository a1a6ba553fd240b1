#pragma once
// A caisson wall designed as reinforced concrete: its combination groups
// (one or two), each a list of action combinations holding the phases of
// the wall, and one final record per strip span above 1.5L and per panel
// below it (horizontal and vertical bars). The host fills the phases and
// designs the spans; the wall joins the required steel across spans,
// chooses bars, checks cracks with them, hands the bars back to the spans
// and writes its data and steel files.
//
// The wall relies on matching counts: every phase has one strip per entry
// of stripFinals, strip i one span per final of stripFinals[i], and as many
// panels as lowerFinalsH and lowerFinalsV have records, which is also the
// length of every strip's final vector. A phase or a set of finals that
// does not match is skipped with one message naming it.

#include <array>
#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <sectiondesign/zhujm_data.h>

#include "caissonrebar/cx_root.h"
#include "caissonrebar/span_final.h"
#include "caissonrebar/wall_phase.h"
#include "caissonrebar_export.h"

class CGRQWActionCombination;
class CRTF;
class CYqLxl;

// One action combination of a wall: its service and construction phases.
class CAISSONREBAR_EXPORT CGRQWRCCaissonWallComb {
public:
    virtual ~CGRQWRCCaissonWallComb() = default;

    // The report sections of the phases, titled prefix + ".%d" each.
    void Out_JSS__NeiLi_And_ReinTable(CRTF* rtf, const std::string& prefix, gravitymodel::MT_CX_JIEGOU kind,
                                      int equalSpans) const;
    void Out_JSS__Detail_CrackTable(CRTF* rtf, const std::string& prefix, gravitymodel::MT_CX_JIEGOU kind,
                                    int equalSpans) const;

    std::vector<CGRQWRCCaissonWallPhase> phases;
};

class CAISSONREBAR_EXPORT CGRQWRCCaissonWall : public CGRQWRCChenXiangGJ {
public:
    // Version of the data block written: 3 always writes the settings, the
    // combinations and the root, also for a wall without strips.
    static constexpr int kBlockVersion = 3;
    static constexpr int kSteelVersion = 1;
    // Message code of a part skipped for counts that do not match.
    static constexpr int kMismatchCode = 101;

    CGRQWRCCaissonWall();

    // Joins the required steel across spans by wall kind, then chooses the
    // bars of every final with the first phase's thicknesses.
    void SelectRein() override;
    // Crack widths of every checked span and panel with the chosen bars;
    // the finals keep the worst. alpha3 serves transient combinations,
    // alpha3s[2] the others. 1.
    int CalCrack(double alpha3, const double* alpha3s) override;
    using CGRQWRCChenXiangGJ::InitSecData;
    // The column section data of walls with axial force (kinds 4 and 5).
    void InitSecData(CZhuJMData& data) const;
    // 1 when the groups in use hold no combination.
    int IsCombEmpty() const override;

    // Load: 0 for a null file, a version of 0 or below, or a block that
    // does not read whole or holds a count the bytes left cannot hold (the
    // wall unchanged). A version-2 block ends after a strip count of 0; a
    // version-1 block uses one group.
    int SaveData(calcframe::TextFile* f) override;
    int LoadData(calcframe::TextFile* f) override;
    // The steel result file: 0 for a null file, a file that cannot be
    // opened, or a block that is refused (the wall unchanged).
    int SaveSteelResData(const char* path) override;
    int SaveSteelResData(calcframe::TextFile* f) override;
    int LoadSteelResData(const char* path) override;
    int LoadSteelResData(calcframe::TextFile* f) override;

    // Both faces of every final alike (face 0 or 1; -1 lets each choose).
    void MergeBothSideFinal(int face);
    // The chosen bars of the finals into the spans of every phase.
    void TransReinFromFinal();
    // The crack data of every final back to its default.
    void ReSetCrackData();
    // Panel lengths of the first phase of the first combination of group 1.
    std::vector<double> GetAllSpanL() const;
    // Envelope of a solved beam: the governing moment and shear (the larger
    // magnitude of the extremes), the largest and the smallest moment, kN·m
    // and kN. 0 for a null beam.
    static int Get_MaxMandV_LXL(CYqLxl* beam, double& M, double& V, double& Mmax, double& Mmin);

    // Whether a phase matches the finals' counts; one message naming the
    // phase when it does not.
    bool PhaseMatches(const CGRQWRCCaissonWallPhase& phase, int group, int comb, int index) const;
    // Whether the finals agree among themselves; one message when not.
    bool FinalsMatch() const;

    // Report sections of the wall.
    void Out_JSS_NeiLi_And_ReinTable(CRTF* rtf, const std::vector<CGRQWActionCombination*>* actionCombs,
                                     const std::string& prefix) const;
    void Out_JSS_Detail_CrackTable(CRTF* rtf, const std::string& prefix) const;
    // combKind: 0 persistent, 1 transient, 2 seismic, 3 accidental.
    void Out_JSS_Final_CrackTable(CRTF* rtf, int combKind, double alpha3) const;

    double spareValue = 0.0;
    int spareFlag = 0;
    int equalSpans = 1;
    std::array<std::vector<CGRQWRCCaissonWallComb>, 2> combinations;
    int columnConcreteGrade = 25;
    int spareGrade = 25;
    double allowedCrackUpper = 0.25;  // mm
    double allowedCrackLower = 0.3;   // mm
    int oneFace = 0;
    std::vector<std::vector<CMTRCSpanFinal>> stripFinals;
    std::vector<CMTRCSpanFinal> lowerFinalsH;
    std::vector<CMTRCSpanFinal> lowerFinalsV;

private:
    // The groups in use (1 or 2).
    int Groups() const;
    void JoinRein();
    void JoinReinQHZWallX(std::vector<CMTRCSpanFinal>& finals);
    void JoinReinWallY(std::vector<CMTRCSpanFinal>& finals);
    void JoinReinCHWallX(std::vector<CMTRCSpanFinal>& finals);
    void CrackPhase(CGRQWRCCaissonWallPhase& phase, int group, int comb, double alpha3, const double* alpha3s);

    // Report tables of the final crack section. face < 0 in the heads
    // prints no face title.
    void Out_JSS_Final_CrackTable_Up_And_Down(CRTF* rtf, const std::string titlesH[2], const std::string titlesV[2],
                                              int combKind) const;
    CRTFTable Out_JSS_Final_CrackTableHead(CRTF* rtf, int rowParam, int combKind) const;
    void Out_JSS_Final_CrackTableData(CRTFTable* table, int rowParam, int row, const char* label,
                                      const CMTCrackRes& crack) const;
    CRTFTable Out_JSS_CraftNumTableHead(CRTF* rtf, int rowParam) const;
    void Out_JSS_CraftNumTableData(CRTFTable* table, int rowParam, int row, const char* label, int group,
                                   int comb) const;
};
