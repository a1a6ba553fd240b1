#pragma once
// The analysis of one crane placement: the 2D model of the whole beam (one
// line and member per span, dead loads in case 1, wheels in case 2), solved
// on the foundation, and the deflection, reaction, moments and shears at
// every result section, once for the dead loads and once for the wheels.

#include <functional>
#include <vector>

#include "elasticbedbeam/djl_pei_jin.h"
#include "elasticbedbeam/djl_result.h"

class CDJLData;
class CRTF;
class CFemDiJiH2D;
class CFemDataEasy2D;

class CDJLFenXi {
public:
    CDJLFenXi() = default;
    virtual ~CDJLFenXi() = default;
    CDJLFenXi(const CDJLFenXi&) = delete;
    CDJLFenXi& operator=(const CDJLFenXi&) = delete;

    // The model for m_fPosM1, m_fPosM2: clears model and driver, then the
    // nodes, lines, members and loads, stopping with 0 at the first failing
    // step. 1.
    int BuildModel();
    int AddNodes();
    int AddLines();
    int AddMembers();
    int AddLoads();
    // Two load cases, the foundation element added and the model solved:
    // 1; 0 when the solution failed or the driver merged nodes of a span
    // (reported, naming the span).
    int InitSolver();
    // Dead loads (factors 1, 0) into the result's dead results, then the
    // wheels (0, 1) into m_vSecRes. 1; 0 when the reactions failed.
    int SolvePosition();
    int SectionForces();
    int Reactions();
    // The start of a run: driver switches from the data, positions, the
    // result cleared with zeroed envelopes, quiet messages (−8888 "FALSE").
    // 1; 0 (nothing entered) when the positions were refused.
    int Prepare();
    // Envelopes over the analysed positions with the dead loads added, the
    // most unfavourable positions, span summaries and the four scales. 1.
    int Envelope();
    // One section of one position into its envelope record. 1.
    int UpdateEnv(CDJLEnvRes* e, const CDJLSecRes* s);
    // One envelope record into place 0, 1 or 2 of a span summary. 1.
    int UpdateKuaRes(const CDJLEnvRes* e, CDJLKuaRes* k, int place);
    // The end of a completed run: Envelope, the reinforcement of every span
    // with one bundle for the run, then the documents through
    // m_onDocuments (none without it). 1.
    int Finish();
    // The reinforcement of one span at its three places: two design runs
    // each (sagging and hogging moment with the shear, times γ0·γF), the
    // larger areas and the failure flags into the span summary. 1.
    int DesignKua(CDJLLiangJM* bundle, int span);
    // Crane position index (−1: no cranes): 1 with the wheel results
    // appended to the result object; 0 for an index outside −1 … count−1 or
    // a model that could not be built or solved.
    int RunPosition(int index);

    // ---- documents (the tool's documents step) ----
    // The brief and the detailed document in the work path under the
    // descriptor's document names. 1.
    int WriteDocuments();
    // One document after its title: detailed 0 the brief, 1 the detailed
    // document. 1.
    int WriteDocument(CRTF* doc, int detailed);
    // The per-span forces and reinforcement. 1.
    int WriteKuaResults(CRTF* doc, int detailed);
    // The section tables of every envelope kind. 1.
    int WriteSectionResults(CRTF* doc);

    CDJLData* m_pData = nullptr;        // not owned
    CDJLResult* m_pResult = nullptr;    // not owned
    CFemDiJiH2D* m_pFem = nullptr;      // the data's driver
    CFemDataEasy2D* m_pFemData = nullptr;  // the data's model
    DjlSpanSections m_vSecRes;
    std::vector<float> m_aNodeX;  // driver nodes along the beam, m
    std::vector<float> m_aNodeR;  // reaction intensity there, kN/m
    float m_fPosM1 = 0.0f, m_fPosM2 = 0.0f;
    float m_fMaxW = 0.0f, m_fMaxP = 0.0f, m_fMaxM = 0.0f, m_fMaxQ = 0.0f;
    int m_nNumKua = 0;
    // Set when a model lost nodes to the driver's merging: the beam cannot
    // be calculated at any position.
    int m_bStopped = 0;
    // The section design's shear switch in the last design run: off, the
    // documents say that no stirrups were designed.
    int m_bShearDesigned = 0;
    // Writes the calculation documents at the end of Finish; set by the
    // tool's document writer.
    std::function<void(CDJLFenXi&)> m_onDocuments;

private:
    // The driver's node count against the divisions; reports the first
    // span whose nodes were merged.
    int CheckNodeCount();
    double SpanStart(std::size_t span) const;

    std::vector<int> m_aSegNum;  // elements per span of the last AddLines
};
