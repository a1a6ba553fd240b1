#pragma once
// The calculation of the moving-load beam: the beam as a vertical-plane
// frame model (one element per span, a stiff 1 m stub under every support
// that carries its reaction), solved once for every load case; Müller-
// Breslau influence lines of every section quantity and support reaction
// from one more solve; the machinery's envelope over the placements of the
// search; the three combinations and the load-position query.
//
// Load case k (0-based) is model case k + 1. The weight vector handed to
// Out_Disp is sized to the case count of the solve it selects from.

#include <vector>

#include <calcframe/ji_suan_base.h>

#include "movingloadbeam/ldjx_data.h"
#include "movingloadbeam/ldjx_result.h"

class CLdjxSweep;

class CLdjxJiSuan : public CJiSuanBase {
public:
    CLdjxData& Data() const { return *static_cast<CLdjxData*>(m_pData); }
    CLdjxResult& Result() const { return *static_cast<CLdjxResult*>(m_pResult); }

    // −1111 with "", then the data's input check.
    int CheckData() override;
    // The run; 0 when a solve fails (the kernel's messages stay), else 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // ---- model and solves ----
    // Reset, nodes, lines, domains, line members, area members, node loads,
    // line loads, area loads, check; 0 at the first stage that fails.
    int BuildBeamFemModel();
    int AddLoadsToModel();
    // Clear, Init, the case count, FillFemData, Calculate(0, 0, 0): 0 when
    // either fails. Virtual so that tests can make it fail.
    virtual int SolveFem(int cases);
    // Load case k alone into a case result: sections (left and right of each)
    // and supports (horizontal, vertical, moment reaction).
    int ReadCaseForces(int k, CLdjxCaseResult& out);
    // Loads, first solve, per-case forces, live cases summed and clipped.
    int CalLoadNeiLi();

    // ---- influence lines and machinery ----
    // Unit actions, the second solve, every line read from its own case.
    int CalInfluenceLines();
    int CalMachineryNeiLi();
    // The search's callback: the placement goes to the sweep.
    static int OnMachineryPlaced(CLdjxJiXieZu* set, void* context, CBase_SGT* canvas, int user);
    // One item and the set's current placement, evaluated by EvalLoadList
    // (the reference of the sweep's evaluation).
    int UpdateItemEnvelope(const CLdjxJiXieZu& set, const CLdjxYxxItem& item, CLdjxZuiBuLi& record,
                           CLdjxEnvelope& envelope, CLdjxEnvelope& scratch, int kind);

    // ---- combinations and query ----
    int CalCombinations();
    int CombineItem(int kind, int item, int q);
    int QueryLoadPosition();

    // ---- figures ----
    // The figure page's settings as every run starts them: switches on,
    // title heights 1.5.
    void ResetFigureSettings();
    // Figure tab `tab` drawn with the settings of its figure type (the
    // active settings restored afterwards); 0 for a null canvas or an index
    // outside the figure tabs.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // Figure 1 the calculation sketch, 2 the force diagrams of the design
    // combination, 3 the query with its influence line and load positions.
    int DrawFigure(CBase_SGT* canvas, CLdjxDrawSet& record, int type);
    // The item's ordinates under a unit load just left (side 0) and right
    // (side 1) of every section, as minimum and maximum of the result.
    int CalItemInfluenceCurve(const CLdjxYxxModel& model, const CLdjxYxxItem& item, int kind,
                              CLdjxCaseResult& scratch) const;
    // One diagram of quantity q of a case result over the spans and
    // supports (base mode 0) or a plain line (base mode 1): supports (item
    // kind 1) as texts, sections as curves; a moment (q = 2) drawn with
    // sagging values below the axis when the moment flag is 1.
    int DrawCaseDiagram(CBase_SGT* canvas, const CLdjxDrawSet& record, const CLdjxCaseResult& result, int kind,
                        int q, int family, int baseMode, int momentFlag);

    // ---- the calculation document ----
    // Sets the writer's process tabs; 0 for a null writer or an index
    // outside the report tabs, else 1 (the document written for report
    // type 1).
    int CreateJss(int tab, CRTF* writer) override;
    // Title, sketch, conditions and force diagrams; the figures drawn again
    // into memory and inserted as pictures.
    int OutJss(CRTF* writer);
    int OutJss_Conditions(CRTF* writer);
    int OutJss_Machinery(CRTF* writer);

    int m_nCaseSlots = 0;
    std::vector<double> m_pWeight;
    CLdjxCaseResult m_cScratch;
    // Worker threads of the machinery sweep (0: winport::WorkerThreadCount()).
    int m_nThreads = 0;
    // Placements of the last machinery sweep.
    long long m_nPlacements = 0;

protected:
    CFemEasyV2D* m_pFem = nullptr;
    CFemDataEasy2D* m_pFemData = nullptr;
    CLdjxSweep* m_pSweep = nullptr;  // during the machinery search
    CLdjxPlacement m_placement;      // scratch of UpdateItemEnvelope

private:
    int PrepareResult();
    int FormNodes();
    int FormLines();
    int FormLineGouJian();
    // Envelope list of an item kind (0 sections, 1 supports) of a result.
    static std::vector<CLdjxEnvelope>& Items(CLdjxCaseResult& r, int kind) { return kind == 0 ? r.m_section : r.m_support; }
};

// Clamps the query's choice to the beam's spans, sections and supports.
int NormalizeQuery(CLdjxQuery& query, const CLdjxSections& sections);
