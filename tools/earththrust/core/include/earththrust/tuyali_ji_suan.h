#pragma once
// The earth-pressure tool's calculation object and result object: the
// input check, every profile of the run per phase, water level, load group
// and load, the hand-over to the host and the figure dispatch.

#include <array>
#include <string>
#include <vector>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>

#include "earththrust/tuyali_data.h"

class CRTF;

class CTuYaLiToolRes : public CJsResultBase {
public:
    static constexpr const char* kTag = "TYLRes10";

    static std::size_t UseLoadIndex(int group, int level, int load) {
        return static_cast<std::size_t>(group + 2 * (30 * level + load));
    }
    static std::size_t BuildLoadIndex(int level, int load) { return static_cast<std::size_t>(30 * level + load); }
    static std::size_t BackfillIndex(int level, int phase) { return static_cast<std::size_t>(2 * level + phase); }

    int bModified() override { return 0; }
    // Largest |value| of the component (0 e, 1 eH, 2 eV) on both sides; 0
    // for an empty profile.
    static double MaxAbs(const TYLProfile& profile, int component);
    // Resultant of the component down to the depth and the depth where it
    // acts; both 0 for an empty profile.
    static void GetResultant(const TYLProfile& profile, double depth, double& E, double& armDepth, int component);
    // The horizontal and vertical diagrams of the profile, in memory, into
    // the document beside the profile's key-point table just written (as
    // tall as its rows, texts at a readable size); nothing for a profile
    // without pressure.
    static void InsertProfileDiagram(CRTF* writer, const TYLProfile& profile);
    // The key-point table of a profile with its diagram beside it (top: the
    // elevation of depth 0).
    void OutBackfillTable(int level, CRTF* writer, int constructionPhase, double top) const;
    void OutSurchargeTable(int level, CRTF* writer) const;
    void OutLoadTable(CRTF* writer, const TYLProfile& profile, double top) const;
    // The file holds the tag line only; loading checks it, the profiles are
    // computed afresh.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;

    CTuYaLiData* data = nullptr;                    // not owned
    std::array<TYLProfile, 10> backfill;            // [2·level + phase]
    std::array<TYLProfile, 5> surcharge;            // [level]
    std::array<TYLProfile, 300> distributedUse;     // [group + 2·(30·level + load)]
    std::array<TYLProfile, 300> concentratedUse;    // [group + 2·(30·level + load)]
    std::array<TYLProfile, 150> distributedBuild;   // [30·level + load]
    std::array<TYLProfile, 150> concentratedBuild;  // [30·level + load]
    std::array<TYLProfile, 5> passive;              // [level]
};

class CTuYaLiToolJiSuan : public CJiSuanBase {
public:
    // What a figure tab shows: nothing, the input sketch or a result figure,
    // of a phase (0 construction, 1 use) and load group.
    struct FigureRole {
        enum Kind { kNone, kInputSketch, kResult } kind = kNone;
        int phase = 1;
        int group = 0;
        bool operator==(const FigureRole&) const = default;
    };
    FigureRole GetFigureRole(int figure) const;

    int CheckData() override;
    int JiSuan() override;
    int JiSuan_AfterModify() override;
    int CreateJt(int figure, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // The report tab: head, known conditions and results of a phase and
    // load group.
    int CreateJss(int tab, CRTF* writer) override;
    void OutKnownConditions(CRTF* writer, int phase);
    void OutResults(CRTF* writer, int phase, int group);
    // Host mode: the resultants of a profile about the front toe and the
    // bed bottom (passive ≠ 0: the passive form).
    void OutResultants(CRTF* writer, const TYLProfile& profile, int phase, int passive);
    // Host mode, last report tab: the stored resultants per calculation
    // level, use phase per load group, then the construction phase.
    void OutSummary(CRTF* writer);
    void OutSummaryTable(CRTF* writer, int group, int usePhase, int number);
    // A summary row source: its text, the section's profile kind and index.
    struct SummaryItem {
        std::string text;
        int kind = 0;
        int index = 0;
    };
    void BuildSummaryItems(std::vector<SummaryItem>& items, int group, int constructionPhase, int level);
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // The result figure of a phase and load group: one row per water level
    // with the wall, its layers, the level mark and the diagrams.
    int DrawResultSketch(CBase_SGT* canvas, int phase, int group);

    static int BuildBackfillProfile(CTuYaLiData& d, TYLProfile& profile, int seismic);
    static int BuildSurchargeProfileFor(CTuYaLiData& d, TYLProfile& profile, int seismic);
    static int BuildPassiveProfile(CTuYaLiData& d, TYLProfile& profile, int seismic);

    CTuYaLiData* buildData = nullptr;  // construction phase; host mode only
    CTuYaLiData* data = nullptr;       // use phase
    CTuYaLiToolRes* result = nullptr;
    int checkFailed = 0;

private:
    // The typed pointers follow the base's data and result pointers when an
    // entry wired only those.
    void AdoptWiring();
    // The phase's data object (0 construction, 1 use), or null.
    CTuYaLiData* PhaseData(int phase) const { return phase == 0 ? buildData : data; }
    // Backfill of the construction phase: the use phase's cut by the
    // difference of the wall heights.
    void BuildConstructionLayers();
    int CheckPhase(int phase);
    // The numbers of the phase's data: each finite, the wall height
    // positive; every failure reported (with the phase when named). 1 or 0.
    static int CheckNumbers(const CTuYaLiData& d, const char* phase);
    // The values of finite numbers no wall, platform or soil can have.
    static int CheckRanges(const CTuYaLiData& d, const char* phase);
    void ComputePhase(int phase);
    void DrawInputSketch(CBase_SGT* canvas, int group);
};
