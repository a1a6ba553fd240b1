#pragma once
// The elastic-foundation beam's data object: spans with sections,
// subgrade coefficients and local loads, end supports and connections,
// basic parameters, reinforcement options and up to two portal cranes; the
// data file tagged "HEXAM_RUANJIAN_TXLiang_V10"; the restraint check, the
// result sections of the spans, the subgrade matrix the foundation element
// asks for, and the drawing sizes of the sketches.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/text_file.h>
#include <elemsolver/fem_data_easy2d.h>
#include <quaytables/quay_tables_base.h>

#include "elasticbedbeam/djl_he_zai.h"
#include "elasticbedbeam/djl_kua.h"
#include "elasticbedbeam/djl_pei_jin.h"
#include "elasticbedbeam/fem_di_ji_h2d.h"

class CBase_SGT;
class CRTF;

// The part of the data object that owns the finite-element model and
// answers the foundation element.
class CDJLDataBase : public CQuayTablesBase {
public:
    CDJLDataBase();
    ~CDJLDataBase() override;
    CDJLDataBase(const CDJLDataBase&) = delete;
    CDJLDataBase& operator=(const CDJLDataBase&) = delete;

    // m_fScale and the seven drawing sizes. 1.
    virtual int CalcDrawSize() = 0;

    // The n × n soil matrix K (row by row) of the n nodes at x, y with
    // tributary areas: K[i][i] = max(area[i], 1e-5) × k of node i, where a
    // node takes the subgrade coefficient of the span holding its x and the
    // mean of the two at a shared node; all 0 while the side-load option is
    // on. Lists the coefficients when m_nTrace > 0. 1.
    int GetDiJiK(int n, const double* x, const double* y, const double* area, double* K);
    // The same matrix by its diagonal d[i] = K[i][i] (no other entry is
    // ever nonzero): what a long beam's solve reads without n × n work. 1.
    int GetDiJiKDiagonal(int n, const double* x, const double* y, const double* area, double* d);
    // The settlement of the n nodes from loads beside the beam: 0. 1.
    int GetBianZaiW(int n, const double* x, const double* y, double* w);

    float GetTotalLen() const { return m_fTotalLen; }
    float GetMaxKuaLen() const { return m_fMaxKuaLen; }

    int m_nCurTab = 0;      // 0 basic, 1 dead loads, 2 cranes, 3 reinforcement
    int m_nCurKua = 0;      // current span, 0-based
    int m_nTrace = 1;       // > 0: subgrade coefficients to the message window
    float m_fScale = 1000.0f;  // metres to drawing units
    float m_fZiGao = 1.0f;  // text-height factor
    CFemDiJiH2D m_cFem;
    CFemDataEasy2D m_cFemData;
    float m_fMaxKuaLen = 1.0f;  // longest span × scale
    float m_fLoadH = 1.0f;      // load diagram height
    float m_fTextH = 1.0f;      // base text height
    float m_fArrowH = 1.0f;     // arrow-head size
    float m_fSupportH = 1.0f;   // support-symbol size
    float m_fMaxDepth = 1.0f;   // largest section height or contact width, mm
    float m_fTotalLen = 1.0f;   // beam length × scale

protected:
    // What the subgrade questions need of the input.
    virtual const std::vector<std::unique_ptr<CDJLKua>>& SubgradeSpans() const = 0;
    virtual int SideLoadOption() const = 0;
};

class CDJLData : public CDJLDataBase {
public:
    static constexpr const char* kTag = "HEXAM_RUANJIAN_TXLiang_V10";
    static constexpr int kMaxMenJi = 2;
    // The longest span the span table takes, m, and the most crane
    // positions a calculation walks.
    static constexpr float kLongestSpan = 10000.0f;
    static constexpr std::int64_t kMostPositions = 1000000;

    // Two 10 m spans and two cranes of four 100 kN wheels 1 m apart.
    CDJLData();
    ~CDJLData() override;

    int bHaveCanShu() override { return 1; }
    // The data file. Load: 1 for a whole file of this tool, which replaces
    // the input; nothing changes when the file cannot be opened (0) or its
    // tag differs, a count is out of range, it is not whole or has lines
    // after its last crane (-1, m_strLoadFault says where). Save: 0 when
    // the file cannot be written.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // The same at a file's position; a count out of range or a newer tag
    // is noted in m_strLoadFault.
    int ReadData(calcframe::TextFile& f);
    int WriteData(calcframe::TextFile& f) const;
    int CalcDrawSize() override;

    // The restraint check before a calculation (sets the last span's
    // connection to rigid): 1 sufficient, 0 not.
    int CheckYueShu();
    // 1 when every span has a rectangle or an inverted T; else 0 with the
    // message naming the first span that has not.
    int CheckJieMian(std::string& message) const;
    // The result sections of every span: 0 when a span entry is missing.
    int CalcDivision();
    // The 0-based span holding x (m from the beam's left end), or −1.
    int LocateKua(float x) const;
    // The crane positions of a calculation into m_vPos (left ends of M1
    // and M2); 1. 0, reported, for a step below 0.001 m or positions whose
    // results would not fit in memory (the division must be done).
    int CalcPositions();
    // Calls visit(x1, x2) for every crane position in order, at most `most`
    // of them; the count visited.
    std::int64_t WalkPositions(const std::function<void(float, float)>& visit,
                               std::int64_t most = std::numeric_limits<std::int64_t>::max()) const;
    float GetGama() const { return m_cCanShu.m_fGama; }
    int NumKua() const { return static_cast<int>(m_aKua.size()); }

    // ---- documents ----
    // "一、计算条件": the input tables, dead loads, cranes and
    // reinforcement options. 0 for a null writer, else 1.
    int WriteConditions(CRTF* doc);

    // ---- sketches ----
    int DrawInput(float x, float y, CBase_SGT* canvas, int keepZiGao);
    int DrawJianTuAll(float x, float y, CBase_SGT* canvas);
    int DrawBeam(float x, float y, CBase_SGT* canvas, int mode);
    int DrawMenJiPos(float x, float y, CBase_SGT* canvas);
    int DrawSupport(CBase_SGT* canvas, float x, float y, int type);
    int DrawArrow(CBase_SGT* canvas, float x, float y, float q, const std::string& label, int fullLength);
    int DrawMoment(CBase_SGT* canvas, float x, float y, float M, const std::string& label);
    int DrawDistLoad(CBase_SGT* canvas, float x0, float y0, float xa, float xb, float qa, float qb, int labelMode,
                     float k);
    int DrawTrapezoid(CBase_SGT* canvas, float x0, float y0, float a, float m, float qa, float qb,
                      const std::string& label);
    int DrawTriangle(CBase_SGT* canvas, float x0, float y0, float half, float q, const std::string& label);
    int DrawFoundation(CBase_SGT* canvas, float x, float y);
    int DrawHatchLine(CBase_SGT* canvas, float x1, float y1, float x2, float y2, float spacing);
    // The self-weight bands of the spans at y + m_fLoadH: 1 when drawn.
    int DrawSelfWeight(CBase_SGT* canvas, float x, float y);
    // The local loads of every span stacked upwards from y. 1.
    int DrawLocalLoads(CBase_SGT* canvas, float x, float y);

    int m_nCurMenJi = 0;  // current crane of the crane tables
    int m_nCurPos = -1;   // crane position shown; −1 none
    // Left ends of cranes M1 and M2 per position of the last calculation, m.
    std::vector<std::pair<float, float>> m_vPos;
    // Positions of: moment maximum, moment minimum, shear maximum, minimum.
    int m_nWorstPos[4] = {};
    int m_nNeiLiType = 0;  // position query: 0 moment, 1 shear
    int m_nMaxMin = 0;     // position query: 0 maximum, 1 minimum
    const double* m_pTribLen = nullptr;  // set by the foundation element
    int m_bApplyNext = 1;  // an edited section goes to the following spans
    int m_nBianZai = 0;    // side-load option; 0 after every read
    int m_nLeftSupport = 0;      // 0 free, 1 fixed, 2 hinged, 3 spring
    float m_fLeftSpring = 10.0f; // MN/m
    CDJLCanShu m_cCanShu;
    CDJLPeiJin m_cPeiJin;
    std::vector<std::unique_ptr<CDJLKua>> m_aKua;
    int m_nNumMenJi = 2;  // 0 … 2
    std::vector<CDJLMenJi> m_aMenJi;
    float m_fMinDist = 2.0f;  // least clear distance of the cranes, m

protected:
    const std::vector<std::unique_ptr<CDJLKua>>& SubgradeSpans() const override { return m_aKua; }
    int SideLoadOption() const override { return m_nBianZai; }

private:
    // The three input sketches of DrawInput.
    int DrawBeamSketch(float x, float y, CBase_SGT* canvas);
    int DrawDeadLoadSketch(float x, float y, CBase_SGT* canvas);
    int DrawCraneSketch(float x, float y, CBase_SGT* canvas);
    // The cranes with their wheel arrows and dimensions: M1's left end at
    // x1 and M2's at x2 (drawing units) when `placed`, else at their
    // leftmost placement.
    void DrawCranes(float x, float y, CBase_SGT* canvas, bool placed, float x1, float x2);

    // Takes the stored input of a whole file read into other.
    void TakeInput(CDJLData& other);
};

// A new crane of four default wheels, the first at distance 0.
CDJLMenJi DefaultMenJi();
