#pragma once
// CLiangJMJiSuan: the calculation object of a flexural member section (beam
// or slab) by JTS 151-2011. The calculation dialog drives it through the
// slots of CJiSuanBase: CheckData, JiSuan, JiSuan_AfterModify, then the
// document, prompt and sketch slots. It owns the five beam code objects,
// dispatches by member kind and section shape, runs the reinforcement design
// and the bar selection, and gathers what the code objects leave in the
// variable stores into the result's section records.
//
// The member data, the result and the prestress calculator belong to the
// caller, which hands their pointers over with SetData, SetResult and
// SetYYLCalc. The member data is changed only for the length of a run: every
// run puts back what it changed (SetDefPeiJin keeps its stirrup spacing).
//
// Status codes of the design routines (JiSuan_MianJi, BeamJMJiSuan and the
// kind routines): 1 success; −1 relative compression depth above its limit;
// −2 flexural capacity below the design moment; −10 single reinforcement
// over-reinforced; 0 any other failure. Only 1 is success: callers test
// r == 1. The bar selection gives 1, or 0 / −100 when it failed.

#include <array>
#include <ctime>
#include <functional>
#include <string>

#include <calcframe/ji_suan_base.h>
#include <materials/material_props.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_result.h>
#include <sectiondesign/js_liefen.h>
#include <sectiondesign/liang_xuan_jin_res.h>
#include <sectiondesign/pj_beam_2011.h>
#include <sectiondesign/pj_beam_chengzai.h>
#include <sectiondesign/pj_beam_hualan.h>
#include <sectiondesign/pj_beam_i.h>
#include <sectiondesign/pj_beam_shen.h>
#include <sectiondesign/pj_beam_zhuangmao.h>
#include <sectiondesign/stage_check.h>
#include <sectiondesign/yyl_gujin_calc.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CLiangJMJiSuan : public CJiSuanBase {
public:
    // Stirrup spacings the selection offers, in this order (mm).
    static constexpr std::array<int, 17> kGJSpacings = {70,  80,  90,  100, 110, 120, 125, 150, 160,
                                                        175, 180, 200, 220, 250, 300, 350, 400};

    CLiangJMJiSuan();
    ~CLiangJMJiSuan() override;
    CLiangJMJiSuan(const CLiangJMJiSuan&) = delete;
    CLiangJMJiSuan& operator=(const CLiangJMJiSuan&) = delete;

    // The caller's objects (not owned). Nothing relies on where the base
    // keeps the pointers.
    void SetData(CLiangJMData* data) { m_pData = data; }
    void SetResult(CLiangJMResult* result) { m_pResult = result; }
    void SetYYLCalc(CBeamYYLCalc* calc) { m_pYYLCalc = calc; }
    CLiangJMData* Data() const;
    CLiangJMResult* Result() const;

    // Slots of the calculation base.
    // 0 with a message naming a section size that is not a finite number
    // within ±1 000 000 mm; else the warnings, and 1.
    int CheckData() override;
    int JiSuan() override;
    int JiSuan_AfterModify() override;
    // 0 the reinforcement sketch at scale 20, 1 the dimension and force
    // sketch, copied into the canvas; others draw nothing. 1.
    int CreateJt(int which, CBase_SGT* canvas, CChang* unused = nullptr) override;
    int SetDefPeiJin() override;
    int DrawSGT(DXF* drawing, int figure, int mode) override;  // draws nothing; 1
    // The calculation document of the member kind into the writer; 1.
    int CreateJss(int tab, CRTF* writer) override;
    // "Prompt.txt" in the work folder; 1, or 0 when it could not be written.
    int CreatePrompt() override;
    // Capacity of the selected bars: Mu as a message; against the design
    // moment (a shortfall of 1e-6·|M| is accepted). 1.
    int ChengZaiLi_JiSuan() override;
    int ChengZaiLi_YanSuan() override;

    // Required areas only (status codes above).
    virtual int JiSuan_MianJi();
    // Required areas with bar selection.
    virtual int JiSuan_MianJi_XuanJin();
    // Crack widths of every stage with the result texts; 1.
    virtual int JiSuan_LieFeng();

    // Input checks that refuse impossible sizes: 1, or 0 after the message.
    int CheckDataBase();
    // Attaches the data, sets the design mode, runs JiSuan_MianJi_XuanJin.
    int Cal_LiangJM();
    int BeamJMPeiJin();
    int BeamJMPeiJinVirtual_as();
    // Required areas by member kind, with the second-moment envelope.
    int BeamJMJiSuan(CLiangJMResult& result);
    // "PJManZu" verdicts of the selection (only when it selected); 1.
    int Get_PJManZu(CLiangJMResult& result);
    int IsBotTen(int stage) const;
    int ResetPeiJinMsg();

    // Construction (detailing) rules.
    void EnableGouZao(int flag);
    // Largest stirrup spacing (slabs: bar spacing), mm. The arguments are
    // not used.
    int Get_GJ_GouZaoMaxS(int unused = 0, std::string* unusedText = nullptr);
    void SetBotCustom(PJ_BEAM_GangGong2011& code);
    void SetCustomTemp(PJ_BEAM_GangGong2011& code);

    // Ordinary beams.
    int CallPuTongBeam(int beamType, int jmType, CLiangJMResult& result);
    int CalBeam(int beamType, int jmType, CLiangJMResult& result);
    int CalBeamI(int beamType, int jmType, CLiangJMResult& result);
    int CalBeamHuaLan(int beamType, int jmType, CLiangJMResult& result);
    int CalBeamJS(int& bChaoJin, int beamType, int jmType, CLiangJMResult& result);
    int CalBeamIJS(int& bChaoJin, float& webHeight, int beamType, int jmType, CLiangJMResult& result);
    int CalBeamHuaLanJS(int& bChaoJin, float& webHeight, int beamType, int jmType, CLiangJMResult& result);
    int CalBeamHLJS(int& bChaoJin, int stage, float b, float H, float bf, float hf, float bf1, float hf1,
                    float bHuaLan, float hHuaLan, float asArg, float as1Arg, int beamType, int jmType,
                    CLiangJMResult& result);
    int CalBeamZuHe(CLiangJMResult& result);
    int CalBeamIZuHe(float webHeight, CLiangJMResult& result);
    int CalBeamHuaLanZuHe(float webHeight, CLiangJMResult& result);
    void IniYYL(double M, PJ_BEAM_GangGong2011& code);
    // part 0 rectangle (m_Beam), 1 I family (m_BeamI), 2 ledger (m_BeamHL).
    void JsToResultBeam(int part, PJ_BEAM_GangGong2011& code, CLiangJMResult& result);
    static void SwapDouble(double& a, double& b);

    // Routines of the other member kinds and steps, declared here and
    // defined by the parts of each kind (beamkinds, composite, prestressed):
    // BeamJMJiSuan dispatches deep beams, slabs and pile caps
    // (CallShenBeam, CallPuTongBoard, CallZhuangMao) and composite members
    // (CalCompositeBeam, CalCompositeBoard); JMXuanJin selects for deep
    // beams, pile caps and slabs (ShenBeamJMXuanJin, ZhuangMaoJMXuanJin,
    // DieHeBoardJMXuanJin); ResetPeiJinMsg maps composite members' keys
    // (ResetPeiJinMsg_DH); JiSuan_MianJi raises the tension steel for the
    // crack width (CalAsByWmax); JiSuan_AfterModify checks prestressed
    // members (CheckResult) and crack widths (JiSuan_LieFeng). The
    // prestressed steps answer 0 when the member has no prestress record or
    // the driver no calculator.
    // Texts go into std::string where the routines were described with
    // character buffers, and candidate lists into arrays of their size.
    //   Crack width.
    int Cal_LieFeng();
    int Cal_LieFeng(int stage);
    void SetCrackParam(int stage, int fromSelection, cross_liefeng& rec) const;
    int GetTenZJ(int stage, Rein_Prop& prop) const;
    void SetVar_LieFeng(int stage, const Rein_Prop& prop);
    int CalAsByWmax();
    int CalAsByWmax(int stage);
    double GetCrackAs(int stage);
    //   Crack resistance and design steps of prestressed members.
    int JiSuan_KangLie();
    int Cal_KangLie();
    int Cal_KangLie(int stage, CBeamYYLCalc* calc);
    void SetAnticrackRein(CBeamYYLCalc* calc) const;
    void SetVar_KangLie(int stage);
    int CheckAnticrackBotAp();
    int CheckAnticrackTopAp();
    int CheckShearAnticrack(double Vk, CLiangJMResult& result);
    void FormXJMKangLieRes(CMTXJMKangLieRes& rec, CBeamYYLData* data, double fibreHeight, int composite, double Vk);
    void SetYYLParam(int design, CBeamYYLCalc* calc) const;
    void SetZJToYYLCal(const CLiangXuanJinRes& selection);
    void CalGamma(int stage);
    double GetBotSigmapc(int stage);
    void CalSigmalExceptSigmal5();
    int CalAnticrackBotAp(int stage);
    int CalAnticrackTopAp(double sigmapc, double losses);
    int CalFlexualCapacityBotAp();
    int CalCompositeTopAs();
    void CheckResult();
    int CheckTopApmin(double M, double strengthRatio);
    int CheckBotApmin(double losses);
    int CheckFlexualCapacity();
    //   Stirrups of prestressed members: the larger demand of the two
    //   sections, selected; the calculator's return value.
    int CalAsvs();
    //   Slabs.
    int CallPuTongBoard(int beamType, int jmType, CLiangJMResult& result);
    int CalBoardJS(int& failed, int stage, int beamType, int jmType, CLiangJMResult& result);
    int XuanFenBuJin(float As, int grade, int d, std::string& text);
    int XuanFenBuJinYYL(float Ap, std::string& text);
    int GetFenBuJinJianJu(int& count, std::array<int, 19>& spacings);
    int FormFenBuJinString(int grade, int d, int s, std::string& text);
    int CreatJSS_Board(int tab, CRTF& rtf);
    //   Deep beams.
    int CallShenBeam(int jmType, CLiangJMResult& result);
    int Get_ShenBeam_Asv();
    int ShenBeamJMXuanJin(CLiangJMResult& result);
    int XuanFenBuJin_Shen(float Ash, std::string& text);
    int CreatJSS_ShenBeam(int tab, CRTF& rtf);
    int JSS_Jian_ShenBeam(int& counter, CRTF& rtf);
    int JSS_ShiJiPJ_ShenBeam(int& counter, CRTF& rtf);
    //   Pile caps.
    int CallZhuangMao(CLiangJMResult& result);
    int ZhuangMaoJMXuanJin(CLiangJMResult& result);
    int CreatJSS_ZhuangMao(int tab, CRTF& rtf);
    int JSS_ShiJiPJ_ZhuangMao(int& counter, CRTF& rtf);
    //   Composite beams and slabs.
    int CalCompositeBeam(int beamType, int jmType, CLiangJMResult& result);
    int CalCompositeBeamYYL(int beamType, int jmType, CLiangJMResult& result);
    int CallBeam_YZ(int beamType, int jmType, int& failed, float& out0, float& out1, float& out2, float& out3,
                    float& out4, float& out5, float& out6, float& out7, CLiangJMResult& result);
    int CallBeamI_YZ(int beamType, int jmType, int& failed, float& out0, float& out1, float& out2, float& out3,
                     float& out4, float& out5, float& out6, float& out7, CLiangJMResult& result);
    int CallBeamHL_DH(int stage, int beamType, int jmType, int& failed, float& out0, float& out1, float& out2,
                      float& out3, float& out4, float& out5, float& out6, float& out7, CLiangJMResult& result);
    // The shear key of the composite face of a composite beam (or of its
    // section without a layer), with the bent-up bar shear vsb (N).
    void SetCompositeFaceKey(CLiangJMResult& result, double vsb);
    int CalCompositeBoard(int jmType, CLiangJMResult& result);
    int CalCompositeBoardYYL(int jmType, CLiangJMResult& result);
    int CallBoard_YZ(int beamType, int jmType, int& failed, float& bottomAs, float& topAs, float& asv,
                     CLiangJMResult& result);
    int CallBoard_DH(int beamType, int jmType, int& failed, float& bottomAs, float& topAs, float& asv,
                     CLiangJMResult& result);
    int DieHeBoardJMXuanJin(CLiangJMResult& result);
    int ResetPeiJinMsg_DH();
    int CreatePrompt_DieHeBeam();
    int CreatePrompt_DieHeBoard();
    // The prompt of a composite member into the writer (board: the
    // composite slab's own form); 1.
    int WriteCompositePrompt(CRTF& rtf, bool board);
    int CreatJSS_DieHeBeam(int tab, CRTF& rtf);
    int CreatJSS_DieHeBoard(int tab, CRTF& rtf);
    int JSS_JMYS_DieHeBeam(int& counter, CRTF& rtf);
    int JSS_WanJS_DieHeBeam(int& counter, CRTF& rtf);
    int JSS_Jian_Niu_YZ(int& counter, CRTF& rtf);
    int JSS_Jian_Niu_DH(int& counter, CRTF& rtf);
    int JSS_Jian_YuZhi(int& item, CRTF& rtf);
    int JSS_Jian_DieHe(int& item, CRTF& rtf);
    int JSS_Niu_YuZhi(int& item, CRTF& rtf);
    int JSS_Niu_DieHe(int& item, CRTF& rtf);
    int JSS_JianNiu_YuZhi(int& item, CRTF& rtf);
    int JSS_JianNiu_DieHe(int& item, CRTF& rtf);
    int JSS_JianNiuGouZao_YuZhi(int& item, CRTF& rtf);
    int JSS_JianNiuGouZao_DieHe(int& item, CRTF& rtf);
    int JSS_Jian_DieHeMian(int& counter, CRTF& rtf);
    int JSS_JiSuanAs_DieJia(int& counter, CRTF& rtf);
    int JSS_ShiJiPJ_DieHe(int& counter, CRTF& rtf);
    int JSS_ShiJiPJ_Shang_DH(int& item, CRTF& rtf);
    int JSS_ShiJiPJ_Yao_DH(int& item, CRTF& rtf);
    int JSS_ShiJiPJ_Xia_DH(int& item, CRTF& rtf);
    int JSS_ShiJiPJ_Gu_DH(int& item, CRTF& rtf);
    // The tension/compression keys of a non-composite record mapped onto
    // bottom/top keys, the sources cleared; 1.
    int ResetPeiJinMsg_FDH();

    // Check of given reinforcement: Mu, Vu (kN·m, kN) of the selection's
    // bars; Tu 0. 1.
    int BeamJMChengZai(CLiangXuanJinRes selection, float& Mu, float& Vu, float& Tu);

    // Document frame and the ordinary beam's document.
    int Get_TextStyle(int style, CRTF& rtf);
    int JSS_BiaoTi(CRTF& rtf);
    int JSS_TiaoJian(CRTF& rtf);
    int JSS_LeiFeng(int& counter, CRTF& rtf);
    int JSS_LeiFeng(CRTF& rtf, int stage);
    int JSS_InsertJT(CRTF& rtf);
    int CreatJSS_Beam(int tab, CRTF& rtf);
    // The document of a prestressed member: title, conditions and the
    // stage-check sections.
    int CreatJSS_Prestressed(CRTF& rtf);
    int JSS_JMYS_Beam(int& counter, CRTF& rtf);
    int JSS_WanJS_Beam(int& counter, CRTF& rtf);
    int JSS_Jian_Niu_Beam(int& counter, CRTF& rtf);
    int JSS_Jian(int& item, CRTF& rtf);
    int JSS_Niu(int& item, CRTF& rtf);
    int JSS_JianNiu(int& item, CRTF& rtf);
    int JSS_JianNiuGouZao(int& item, CRTF& rtf);
    int JSS_ShiJiPJ(int& counter, CRTF& rtf);
    int JSS_ShiJiPJ_Shang(int& item, CRTF& rtf);
    int JSS_ShiJiPJ_HuaLan(int& item, CRTF& rtf);
    int JSS_ShiJiPJ_Yao(int& item, CRTF& rtf);
    int JSS_ShiJiPJ_Xia(int& item, CRTF& rtf);
    int JSS_ShiJiPJ_Gu(int& item, CRTF& rtf);

    // Prompts of beams, slabs, deep beams and pile caps: into "Prompt.txt",
    // or (with a writer) into the writer; 1.
    int CreatePrompt_Beam();
    int CreatePrompt_ShenBeam();
    int CreatePrompt_ZhuangMao();
    int CreatePrompt_Board();
    int CreatePrompt_Beam(CRTF& rtf);
    int CreatePrompt_ShenBeam(CRTF& rtf);
    int CreatePrompt_ZhuangMao(CRTF& rtf);
    int CreatePrompt_Board(CRTF& rtf);
    // The prestress lines of a prompt (the two texts are not used).
    int GreatePrompt_YYL(CRTF& rtf, int& counter, const std::string& unused1, const std::string& unused2,
                         std::string prefix);

    // Reinforcement selection.
    int JMXuanJin(CLiangJMResult& result);
    int BeamJMXuanJin(CLiangJMResult& result);
    int XuanZongJin(float As, int grade, int dMin, int dMax, std::string& text);
    int FormZongJinString(int grade, int n1, int d1, int n2, int d2, std::string& text);
    int XuanGuJin(float Asv, std::string& text);
    int GetGJJianJu(int& count, std::array<int, 17>& spacings);
    int FormGuJinString(int d, int s, std::string& text);
    int XuanZongJinYYL(float Ap, std::string& text);

    // Clock of the prompt heading (tests fix it).
    std::function<std::tm()> m_Clock;

    // Owned working objects, in the order they are built.
    CLiangJMResult m_WorkResult;  // demands × the member's area factor
    CLiangJMData m_SavedData;     // the input kept over a design
    PJ_BEAM_GangGong2011 m_Beam;
    PJ_BEAM_I_GangGong2011 m_BeamI;
    PJ_BEAM_HuaLan_GangGong2011 m_BeamHL;
    PJ_BEAM_Shen_GangGong2011 m_BeamShen;
    PJ_BEAM_ZhuangMao_GangGong2011 m_BeamZM;
    PJ_BEAM_ChengZai_GangGong2011 m_ChengZai;  // capacity checker
    CLiangXuanJinRes m_XuanJin;
    CYYLGuJinCalc m_GuJinCalc;  // stirrups of prestressed members
    CBeamYYLStageCheck m_StageCheck;  // what a prestressed member's document reports

    float m_fZero = 0.0001f;      // zero tolerance of the document tests
    float m_fTenLimit = -0.0001f;  // M above it puts the bottom in tension
    int m_nBotTen[3] = {1, 1, 1};  // bottom-tension state of stages 0, 1, 2
    int m_bGouZao = 1;             // construction (minimum) rule on
    int m_nZJGrade[2] = {2, 2};    // tension and compression bar grades
    // User-defined concrete, tension bars, compression bars.
    int m_bCustom[3] = {0, 0, 0};
    Con_Prop m_CustomCon;
    Rein_Prop m_CustomZJ[2];
    double m_dVsb = 0;   // shear of the bent-up bars, N
    int m_nCalStep = 0;  // 0 design; 2 capacity design; 3 prestressed checks
    // Set by the composite routines while the precast stage runs.
    int m_bPreCastStage = 0;
    // Minimum compression ratio ρ′min of the composite stages, raised only.
    double m_dRhoMinC[3] = {0.002, 0.002, 0.002};
    // Composite member totals kept for the documents: bottom As, bottom Ap,
    // Asv/s, Ast3, Ast1, Avt3, Avt1.
    double m_dDocTotals[7] = {0, 0, 0, 0, 0, 0, 0};
    int m_bMinPass = 0;  // 1 while a composite minimum pass runs
    // 1 while the selection runs on assumed bar centroids (no field of the
    // member data holds it).
    int m_bAssumedAs = 0;

private:
    // The stage count of the member: 3 two-layer composite beams, 2 other
    // composite members, 1 the rest.
    int StageCount() const;
    bool IsTwoLayer() const;
    void StoreStageTension();
    // The working state a fresh driver starts with: material copies,
    // grades, Vsb, the calculation step, stage flags and markers.
    void ResetWorkingState();
    void ResetCrackRaised(CLiangJMResult& result) const;
    // The dispatch by member kind; 0 for a kind this build does not design.
    int DispatchKind(int jmType, CLiangJMResult& result);
    // The driver's material state by the tension side of M.
    void TakeMaterials(bool bottomTension);
    // Capacity checks of the selected bars (calculation step 3): 1, −1 or −2.
    int CheckGivenBars(PJ_BEAM_GangGong2011& code, int stage, int topSide, CLiangJMResult& result);
    void GatherRecord(CLiangJMResult& result);
    // The composite-face key of a composite slab.
    void SetSlabFaceKey(CLiangJMResult& result);
    // The stage calculation of a composite beam: the stage's concrete and
    // bars, the code objects' construction flag, the section call.
    int CompositeBeamStage(int stage, int jmType, int construction, const int (&grade)[3], int& failed,
                           float (&out)[8], CLiangJMResult& result);
};
