#pragma once
// CLdjxData: the whole input of the moving-load continuous beam (1 to 30
// spans, end supports and intermediate supports, sections, span loads and
// all-span loads, partial factors, self-weight, design settings, modulus
// and the mobile machinery), its data file, the load cases and support
// codes derived from it, and the input checks.
//
// Load cases of n spans: self-weight of span i is case i, the all-span dead
// load on span i case n + i, the all-span live load 2n + i; then each span
// load in order, the machinery, and (live arrangement switch off) all live
// loads together.
//
// Support codes over supports 0 … n: 0 none or free, 2 fixed, 3 elastic,
// 4 hinged.

#include <array>
#include <string>
#include <vector>

#include <ldjxkit/ldjx_curve.h>
#include <toolframe/tool_data.h>

#include "movingloadbeam/ldjx_draw_set.h"
#include "movingloadbeam/ldjx_ji_xie.h"
#include "movingloadbeam/ldjx_kua.h"

class CLdjxData : public CToolData {
public:
    static constexpr const char* kTag = "DockBench_YXXData_V1.0";

    CLdjxData();

    // The defaults of the beam (spans keep theirs), the input-sketch
    // settings, the derived data; E 30000.
    void SetDefault();

    // The model files beside the result file go and come with it.
    std::vector<std::string> GetOutputFileNames(bool withResult) override;
    int CopyModelFiles(const std::string& fromFolder, const std::string& toFolder) override;

    // ---- tabs ----
    void ClearTabs();
    int AddFigureTab(int id, const std::string& title);
    int AddReportTab(int id, const std::string& title);
    // The three figure tabs and the report tab of the tool.
    void SetTabs();

    // ---- derived data and cases ----
    // SetTabs, CalcPositions, UpdateDerived.
    void Prepare();
    void CalcPositions();
    // ResetCaseArrays, SetAllActive(1), NumberLoadCases, MakeZhiZuoCodes,
    // SyncJiXieLimits.
    void UpdateDerived();
    void ResetCaseArrays();
    void NumberLoadCases();
    void MakeZhiZuoCodes();
    // The support code of support j (0 … n) from the input; 0 outside.
    int GetZhiZuoCode(int j) const;
    int IsKangZhen() const;
    void SetAllActive(int a);
    // 0 for a negative case, else 1.
    int SetCaseActive(int c, int value);
    int SetOnlyCase(int c, int a);
    // Beam length: last support position − first.
    double BeamLength() const;
    // The moving-load set and its machines take the beam's movement limits
    // (right limit measured from the left end) and the machine count.
    void SyncJiXieLimits();

    // ---- checks (messages by tell_error1 with code 301) ----
    int CheckInput(std::string& message);
    int CheckZhiZuo(std::string& message) const;
    int CheckHeZai(std::string& message) const;
    // Values no beam can have: factors, modulus, unit weight, spans and
    // sections of zero or less, negative stiffnesses. 0 with the message.
    int CheckValues(std::string& message) const;
    int CheckJiXie(std::string& message) const;

    // ---- drawing settings ----
    // Switches on, scale 1000, t = 0.025 × mean span, load height 2t, title
    // size 2.5t, offsets 0.
    void ResetDrawSet(CLdjxDrawSet& record) const;

    // ---- sketches (drawn into the framework's canvas) ----
    // The input sketch with its own settings.
    int DrawJianTu(CBase_SGT* canvas) override;
    // Spans and supports, the loads unless the input is locked, dimensions.
    int DrawModel(CBase_SGT* canvas, const CLdjxDrawSet& record);
    void DrawKuaAndZhiZuo(CBase_SGT* canvas, const CLdjxDrawSet& record);
    using SpanPainter = void (CLdjxData::*)(CBase_SGT*, const CLdjxDrawSet&, int);
    void ForEachKua(CBase_SGT* canvas, const CLdjxDrawSet& record, SpanPainter paint);
    void ForEachZhiZuo(CBase_SGT* canvas, const CLdjxDrawSet& record, SpanPainter paint);
    void DrawKua(CBase_SGT* canvas, const CLdjxDrawSet& record, int i);
    void DrawZhiZuo(CBase_SGT* canvas, const CLdjxDrawSet& record, int j);
    // The active loads in rows above the beam: dead rows, then live rows.
    void DrawHeZai(CBase_SGT* canvas, const CLdjxDrawSet& record);
    void DrawHengZai(CBase_SGT* canvas, const CLdjxDrawSet& record, int i);
    void DrawHuoZai(CBase_SGT* canvas, const CLdjxDrawSet& record, int i);
    // Load rows of group 0 (dead) or 1 (live); 0 for any other group.
    int CountLoadRows(int group) const;
    // The span chain below the drawing, and the overall length for more
    // than one span.
    void DrawDims(CBase_SGT* canvas, const CLdjxDrawSet& record);
    // The title centred over the beam, underlined by a thick and a thin line.
    void DrawTitle(CBase_SGT* canvas, const CLdjxDrawSet& record, const std::string& text);
    // The beam with its movement limits and the whole train from the left
    // end (or the left limit), wheels and their chain above the beam; 1
    // (nothing drawn) without machines, 0 when no canvas can be made.
    int DrawJiXie(CBase_SGT* canvas, const CLdjxDrawSet& record);
    // The train at its current placement with the chain of its wheels and
    // the nearby supports; 0 when no canvas can be made.
    int DrawJiXieAt(CBase_SGT* canvas, const CLdjxDrawSet& record);
    // Sorted wheel positions of the loads, merged within 1e-5 m.
    static std::vector<float> CollectWheelX(const std::vector<CLdjxHeZai>& wheels);
    // The wheels, the supports strictly inside the train, the last support
    // before it and the first after it.
    std::vector<float> CollectWheelAndZhiZuoX(const std::vector<CLdjxHeZai>& wheels) const;
    // Span i (support i to i + 1) and the whole beam along the x axis.
    CLdjxCurve GetKuaLine(int i) const;
    CLdjxCurve GetBeamLine() const;

    // ---- input ----
    int m_nKua = 2;             // spans in use, 1 … 30
    int m_nLeftEnd = 1;         // 0 free, 1 simply supported, 2 fixed
    int m_nRightEnd = 1;
    int m_nCurKua = 1;          // span shown in the load grids; not stored
    std::array<CLdjxKua, kLdjxMaxSpans> m_kua;
    float m_fDeadAll = 0.0f;    // kN/m on every span
    float m_fLiveAll = 0.0f;
    float m_fGammaG = 1.2f;
    float m_fGammaQ = 1.4f;
    int m_bSelfWeight = 1;
    float m_fUnitWeight = 25.0f;  // kN/m³
    int m_bLiveArrange = 1;
    int m_nBeamType = 0;        // 0 ordinary, 1 frame main beam, 2 frame secondary beam
    int m_nKangZhen = 2;        // seismic grade
    int m_bSeismic = 0;
    int m_nConcrete = 30;
    int m_nBarGrade = 3;
    int m_nStirrupGrade = 1;
    int m_nCoverTop = 25;       // mm
    int m_nCoverBottom = 25;
    float m_fPsiQ = 0.5f;       // quasi-permanent coefficient of the live load
    float m_fRedistribution = 100.0f;  // %
    float m_fAdjust = 1.0f;
    float m_fMergeRate = 30.0f;  // %
    int m_nReinforceMode = 0;   // 0 single, 1 double
    int m_nBarDia[3] = {12, 20, 28};          // min, optimum, max, mm
    int m_nStirrupDia[3] = {6, 8, 12};
    int m_nStirrupSpacing[3] = {100, 150, 200};
    int m_nReserved[3] = {7, 35, 120};
    int m_bDrawing = 1;
    float m_fE = 30000.0f;      // MPa
    CLdjxJiXie m_jiXie;

    // ---- derived ----
    std::array<float, kLdjxMaxSpans + 1> m_fZhiZuoX{};
    std::vector<int> m_bSelfActive, m_bDeadActive, m_bLiveActive;
    std::vector<int> m_nSelfCase, m_nDeadCase, m_nLiveCase;
    int m_nAllLiveCase = -1;
    int m_nCases = 0;
    int m_nFigureCase = 0;
    std::vector<int> m_nZhiZuoCode;
    std::vector<float> m_fZhiZuoK;

    // ---- drawing ----
    CLdjxDrawSet m_drawSketch;   // the input sketch
    CLdjxDrawSet m_drawFigure;   // the figure page
    int m_bHighlight = 0;
    int m_nDeadRows = 0;
    std::vector<int> m_nJtId;    // ids of the figure tabs, in tab order
    std::vector<int> m_nJssId;   // ids of the report tabs

protected:
    int WriteData(calcframe::TextFile& file) override;
    int ReadData(calcframe::TextFile& file) override;
    // Whether a count read from the file lies within 0…most; notes it when not.
    bool CountInRange(const calcframe::TextFile& f, int count, int most);
};

// The tool's descriptor: code "MLDJX", titles, file stem.
void FillLdjxDescriptor(CLdjxData& data);
