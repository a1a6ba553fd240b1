#pragma once
// CZhuJMJiSuan: the calculation object of a column section (column, pile,
// strut) under axial force with bending and shear by JTS 151-2011. It feeds
// the section data into the rules object of the section's shape, copies
// the rules' areas, stirrup areas, capacities and variable stores into the
// column result, selects bars and stirrups, and runs the crack-width,
// anticrack and prestress steps. The column tool's calculation dialog
// drives it through the slots of CJiSuanBase; the caisson design calls
// JiSuan_MianJi and JiSuan_LieFeng directly, strip by strip.
//
// The data, the result and the prestress calculator belong to the caller
// (SetData, SetResult, yylCalc). Units of the data: kN (axial force
// positive in compression), kN·m, mm, the calculation length in m; the
// rules get −1000·N, 1000·|V|, 10⁶·|M| and 1000·l0.
//
// Statuses: check status 1 ok, −1 (prestress state 3, or no crack area),
// −2 the rules failed, −3 no positive anticrack area; selection status 1
// ok, 0 or −100 failed. JiSuan_MianJi returns 1 on success: callers test
// r == 1. The rules objects share per-thread search state, so one design
// runs at a time on each thread.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <calcframe/ji_suan_base.h>
#include <sectiondesign/colu_yyl_calc.h>
#include <sectiondesign/js_liefen.h>
#include <sectiondesign/pj_column_variants.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>

#include "sectiondesign_export.h"

class CRTF;

class SECTIONDESIGN_EXPORT CZhuJMJiSuan : public CJiSuanBase {
public:
    // Stirrup spacings the selection offers, in this order (mm).
    static constexpr int kGJSpacingCount = 17;
    static constexpr int kGJSpacings[kGJSpacingCount] = {70,  80,  90,  100, 110, 120, 125, 150, 160,
                                                         175, 180, 200, 220, 250, 300, 350, 400};

    CZhuJMJiSuan() = default;
    ~CZhuJMJiSuan() override = default;
    CZhuJMJiSuan(const CZhuJMJiSuan&) = delete;
    CZhuJMJiSuan& operator=(const CZhuJMJiSuan&) = delete;

    // The caller's data and result live in the base's pointers, where the
    // tool frame wires them.
    void SetData(CZhuJMData* d) { m_pData = d; }
    void SetResult(CZhuJMResult* r) { m_pResult = r; }
    CZhuJMData* Data() const;
    CZhuJMResult* Result() const;

    // ---- slots of the calculation base ----
    // 0 with a message naming a section size or bar distance that is not a
    // finite number within ±1 000 000 mm; else 1 (the further checks run
    // inside the calculation, CheckDataBase).
    int CheckData() override;
    // The tool's calculation: the design, then the section and
    // constructional flags of the result.
    int JiSuan() override;
    // After the user edited the bars: stirrup texts and the serviceability
    // checks again; 1.
    int JiSuan_AfterModify() override;
    // The constructional reinforcement shown before a design.
    int SetDefPeiJin() override;
    int DrawSGT(DXF* drawing, int figure, int mode) override;  // draws nothing; 1
    int ChengZaiLi_JiSuan() override;                          // 1
    int ChengZaiLi_YanSuan() override;                         // 1
    // "Prompt.txt" of the work folder: the short result of the last run; 1,
    // or 0 when it could not be written.
    int CreatePrompt() override;
    // Kind 0 the reinforcement sketch (scale 20), 1 the size and force
    // sketch, into the canvas; other kinds draw nothing. 1.
    int CreateJt(int kind, CBase_SGT* canvas, CChang* unused = nullptr) override;
    // The calculation document of the last run, both sketches drawn into
    // it from memory; 1.
    int CreateJss(int tab, CRTF* writer) override;

    // ---- added operations ----
    // Required areas without bar selection (the caisson design's entry).
    virtual int JiSuan_MianJi();
    // Required areas with bar selection.
    virtual int JiSuan_MianJi_XuanJin();
    // Crack width of the selected bars: 0 not applicable, 1 done.
    virtual int JiSuan_LieFeng();
    // Anticrack check of a prestressed section: 0 not applicable, 1 done.
    virtual int JiSuan_KangLie();

    // ---- frame and flow ----
    // Refuses impossible sizes and tendon counts: 1, or 0 after the message.
    int CheckDataBase();
    int Cal_ZhuJM(void* unused = nullptr);
    int ColumnJMPeiJin();
    // One section calculation into `result`.
    int ColumnJMJiSuan(CZhuJMResult* r);
    // 1 the top and bottom faces are designed, 0 the left and right.
    int GetPeiJinFangXiang();
    // Reports each empty list of allowed diameters and spacings; 0 when one
    // is empty.
    int CheckXuanJinData();
    int CheckGouZao();  // 1

    // ---- per-shape rules calls: 1 done, −2 the rules failed ----
    int CalColumnJX(int shape, CZhuJMResult* r);
    int CalColumnYX(int shape, CZhuJMResult* r);
    int CalColumnHX(int shape, CZhuJMResult* r);
    int CalColumnYKFX(int shape, CZhuJMResult* r);
    int CalColumnI(int shape, CZhuJMResult* r);
    // The data's user-defined materials applied to the rules object.
    void SetCustom(PJ_COLUMN_GangGong2011* rules);

    // ---- bar selection ----
    // Bars of every face, tendons of prestressed faces and stirrups: 1, or
    // −100 when a tendon face cannot be covered.
    int ColumnJMXuanJin(CZhuJMResult* r);
    int XuanZongJin(float area, std::string& text);
    // Tendons "<count>s<diameter>" for one face: 1 found, 0 not.
    int XuanZongJinYYL(double area, std::string& text);
    int FormZongJinString(int n1, int d1, int n2, int d2, std::string& text);
    int XuanGuJin(float asvPerMetre, std::string& text);
    int GetGJJianJu(int* count, int* spacings);
    int FormGuJinString(int d, int s, std::string& text);
    // The tension/compression and constructional variables after a
    // calculation; 1.
    int ResetPeiJinMsg(CZhuJMResult* r);
    // π·d²/4 of the larger diameter of a bar text (unchanged when empty); 1.
    int Get_AsJiao(float* area, const char* text);

    // ---- serviceability ----
    int Cal_LieFeng();
    int Cal_LieFeng_X();
    // The crack input of the section: 1, or 0 for a shape without one.
    int SetCrackParam(int useSelectedBars, cross_liefeng* rec);
    float GetDengXiaD(const CZongJinOneEdge& face);
    // Force state of the crack calculator for the quasi-permanent forces.
    int GetNMState(double h, double as);
    double GetCrackAs(int unused);
    void SetYYLParam(int useSelectedBars, CColuYYLCalc* calc);
    double GetAnticrackAp(int useSelectedBars, double* tendonDiameter);
    // 1 when the capacity check of the given tendons succeeds.
    int CheckMu(CZhuJMResult* r);

    // ---- document and prompt (written with the document's routines) ----
    int Jss_TiaoJian(CRTF* rtf, int& counter);
    int Jss_JMYanSuan(CRTF* rtf, int& counter);
    int Jss_JianJS(CRTF* rtf, int& counter);
    int Jss_LaYaJS(CRTF* rtf, int& counter, float grossArea);
    int Jss_ShiJiPJ(CRTF* rtf, int& counter, float grossArea);
    int Jss_LieFeng(CRTF* rtf, int& counter);
    int Jss_ChengZaiLiYanSuan(CRTF* rtf, int& counter);
    int Jss_KangLie(CRTF* rtf, int& counter);
    int Jss_InsertJT(CRTF* rtf);
    // The prompt into a writer; 1.
    int CreatePrompt(CRTF* rtf);
    int CreatePrompt_JX(CRTF* rtf, int& counter);
    int CreatePrompt_YX(CRTF* rtf, int& counter);
    int CreatePrompt_HX(CRTF* rtf, int& counter);
    int CreatePrompt_YKFX(CRTF* rtf, int& counter);

    // ---- members, in their order of construction ----
    CColuYYLCalc* yylCalc = nullptr;  // not owned; may be null
    CZhuJMResult scratchResult;       // the required areas × the data's amplification factor
    float tolZero = 1e-6f;
    float tolNegative = -1e-6f;
    CZhuJMData savedData;  // the data kept over a design run
    PJ_COLUMN_GangGong2011 column;
    PJ_COLUMN_I_GangGong2011 columnI;
    PJ_COLUMN_I_FeiDuiCheng_GangGong2011 columnIUnsym;
    PJ_COLUMN_HX_GangGong2011 columnRing;
    PJ_COLUMN_YKFX_GangGong2011 columnSquareHole;
    // Allowed longitudinal diameters, stirrup diameters and spacings of
    // CheckXuanJinData; nothing fills them.
    std::vector<int> allowedZJDiameters;
    std::vector<int> allowedGJDiameters;
    std::vector<int> allowedGJSpacings;
    // Clock of the prompt heading (tests fix it); the local time when unset.
    std::function<std::tm()> clock;

private:
    // The prestress record of a prestressed section, else null.
    CColuYYLData* Prestress() const;
    // The shared steps of the rectangle and the square with a hole; setCase
    // gives the rules object its case.
    int CalColumnFaces(PJ_COLUMN_GangGong2011& rules, const std::function<void()>& setCase, bool handOverLoss,
                       CZhuJMResult* r);
    // Steps (i) to (iv) of every shape: flags, the tendons (or none), Ini
    // with the bar distance given and the user-defined materials.
    void PrepareRules(PJ_COLUMN_GangGong2011& rules, const CColuYYLData* tendons, int cover, CZhuJMResult* r);
    // The capacity check of the selected bars (or tendons) into the record;
    // the stage-1 loss handed to the rules first when asked.
    void CheckGivenSteel(PJ_COLUMN_GangGong2011& rules, bool prestressed, bool handOverLoss, CZhuJMResult* r);
    // Stirrups of both directions with the biaxial notice.
    void CopyStirrups(PJ_COLUMN_GangGong2011& rules, CZhuJMResult* r);
    // The crack texts of the result after a width was computed.
    void WriteCrackTexts(CZhuJMResult* r);
};
