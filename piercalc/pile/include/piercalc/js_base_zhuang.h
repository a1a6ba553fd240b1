#pragma once
// The calculation data of one pile: the site data copied from the project,
// the soil layers at the pile below the backfill and below the virtual
// mudline with their pile-soil parameters, a copy of the model pile with
// its material, the lengths, elevations and coefficients of the
// calculation and the forces per load combination. One class serves the
// pile of a bent (bent-module pile) and the pile calculation proper, which
// takes the bent calculation's view of the pile from the exchange files.
//
// Units: lengths and elevations m, section sizes mm, Es and Ec 10^4 MPa, m
// MN/m^4, resistances kPa, forces kN, stiffness kN/m.

#include <array>
#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <piermodel/pdqw_dizhi.h>
#include <piermodel/pdqw_dmx.h>
#include <piermodel/pdqw_material.h>
#include <piermodel/pdqw_site.h>
#include <piermodel/pdqw_zhuang.h>

#include "piercalc/gz_js_base_gj.h"
#include "piercalc/pile_exchange.h"
#include "piercalc_export.h"

class CBase_SGT;
class CRTF;
class CPDQWFAData;

class PIERCALC_EXPORT CJsBase_Zhuang : public CGzJsBase_GJ {
public:
    static constexpr int kWaterLevels = 6;
    static constexpr int kMaxLayers = CPDQWBZZK::kMaxLayers;  // per borehole
    static constexpr int kLayerParams = 2 * kMaxLayers;        // 0-14 virtual, 15-29 backfill
    static constexpr int kDefaultCombinations = 20;
    static constexpr int kRecordVersion = 4;
    static constexpr int kSupportRecordVersion = 3;
    static constexpr int kMaxWallSegments = 10;

    CJsBase_Zhuang();
    CJsBase_Zhuang(const CJsBase_Zhuang&) = default;
    CJsBase_Zhuang& operator=(const CJsBase_Zhuang&) = default;
    ~CJsBase_Zhuang() override = default;

    // ---- records ----
    // The path forms do nothing: the host stores the pile record in its
    // own files. 1.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // The pile record ("##JsBase_Zhuang", version 4): 1, or 0 for a null
    // file. Load refuses a record that ends early, holds a count beyond
    // its bound or a number that is not finite (0, the pile unchanged,
    // noted with the current pier::ReadCheck).
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;
    // The support record of the ".zcs" exchange file (version 3); an
    // unselected pile ends after its head, and its load then gives 0.
    int LoadData_in_Liang(calcframe::TextFile* f);
    int SaveData_in_Liang(calcframe::TextFile* f);
    // The same on a file: 0 when it cannot be opened (or written whole).
    int LoadData_in_Liang(const std::string& path);
    int SaveData_in_Liang(const std::string& path);

    // Builds the data of pile `pile` of segment `segment` of platform
    // `platform` of the scheme; 0 when the segment has no piles (only the
    // pointers and flag P changed), else 1.
    int Pdqw_to_JsData(CPDQWGongCheng* project, CPDQWFangAn* scheme, int platform, int segment,
                       int pile) override;

    // ---- pile and section ----
    int GetZhuangType() const { return m_Zhuang.GetType(); }
    int GetJieMianType() const { return m_Zhuang.sect.TYPE; }
    int IsKongXinZhuang() const;
    int IsYuanZhuang() const;
    int IsYYLZhuang() const;
    int IsKaoLvGuanNeiShui() const;
    int IsDiZhuang() const;
    int IsDiZhenZuHe() const;
    // The pile's end-bearing flag (CCLTX: 0 friction, 1 end-bearing).
    int IsDuanChengZhuang() const { return m_Zhuang.CCLTX != 0; }
    float GetZhuangDingBG() const { return m_fDingBG; }
    float GetZhuangDiBG() const { return static_cast<float>(m_Zhuang.DBG); }
    float GetZhuangLen() const { return m_fL; }
    void SetZhuangDingBG();
    void SetZhuangDiBG();
    void SetZhuangLen();
    void SetJieDuan(int stage) { m_nJieDuan = stage; }
    void SetSupportXs() { m_fSupportXS = m_fSupportK * 0.0001f; }
    CPDQWShuiWei* Get_SW_XuanBi();
    void SetDXS_BG();
    void SetDXS_BG_Ave();
    float GetSW_ShiGong() const { return m_nJieDuan > 1 ? m_fSW_Ave : m_fSW_ShiGong; }
    float GetJieMianB() const { return static_cast<float>(m_Zhuang.sect.B * 0.001); }
    float GetJieMianH() const { return static_cast<float>(m_Zhuang.sect.H * 0.001); }
    float GetD() const { return GetJieMianB(); }
    float GetBiHou() const { return static_cast<float>((m_Zhuang.sect.B - m_Zhuang.sect.H) / 2); }
    void SetNeiJingDim(float t) { m_Zhuang.sect.H = m_Zhuang.sect.B - 2.0 * t; }
    float GetU() const { return static_cast<float>(m_Zhuang.sect.GetU() * 0.001); }
    float GetAd() const { return static_cast<float>(m_Zhuang.sect.GetAd() * 1e-6); }
    float GetAs(float x) const { return static_cast<float>(m_Zhuang.GetA(x) * 1e-6); }
    float GetIp(float x) const { return static_cast<float>(m_Zhuang.GetI(x) * 1e-12); }
    float Geti(float x) const { return static_cast<float>(m_Zhuang.Geti(x) * 0.001); }
    float GetW(float x) const { return static_cast<float>(m_Zhuang.GetW(x) * 1e-9); }
    float GetAs_GX(float x) const { return static_cast<float>(m_Zhuang.GetA_GX(x) * 1e-6); }
    float GetIp_GX(float x) const { return static_cast<float>(m_Zhuang.GetI_GX(x) * 1e-12); }
    float Geti_GX(float x) const { return static_cast<float>(m_Zhuang.Geti_GX(x) * 0.001); }
    float GetW_GX(float x) const { return static_cast<float>(m_Zhuang.GetW_GX(x) * 1e-9); }
    float GetAs_GGZ_JS() const { return GetJieMianPara_GGZ_JS(0); }
    float GetIp_GGZ_JS() const { return GetJieMianPara_GGZ_JS(1); }
    float Geti_GGZ_JS() const { return GetJieMianPara_GGZ_JS(2); }
    float GetW_GGZ_JS() const { return GetJieMianPara_GGZ_JS(3); }
    float Get_Ep() const { return GetZhuangType() == PDQW_ZHUANG_GANGGUAN ? m_fEs : m_fEc; }
    float Get_Gama() const;

    // ---- soil layers (virtual mudline; _HuiTian: backfill) ----
    int GetNumTuCeng() const;
    float GetNiMianBG() const { return static_cast<float>(m_ZK.DingGaoCheng); }
    CPDQWBZDC* GetTuCengPtr(int i);
    CPDQWBZDC_CS* GetTuCengCSPtr(int i);
    float GetThickTuCeng(int i) const;
    float GetGamaTuCeng(int i) const;
    float GetGama1TuCeng(int i) const;
    float GetqskTuCeng(int i) const;
    float GetqpkTuCeng(int i) const;
    float GetKangBaTuCeng(int i) const;
    float GetMTuCeng(int i) const;
    float GetThickTuCeng_ToTal() const;
    void JsTuCengDiBG();
    int GetNumTuCeng_HuiTian() const;
    float GetNiMianBG_HuiTian() const { return static_cast<float>(m_ZK_HuiTian.DingGaoCheng); }
    CPDQWBZDC* GetTuCengPtr_HuiTian(int i);
    CPDQWBZDC_CS* GetTuCengCSPtr_HuiTian(int i);
    float GetThickTuCeng_HuiTian(int i) const;
    float GetMTuCeng_HuiTian(int i) const;
    float GetThickTuCeng_ToTal_HuiTian() const;
    void JsTuCengDiBG_HuiTian();

    // The scheme's layers at the pile's distance to the quay front and
    // offset x.
    void GetDiCeng(float x, CPDQWBZZK& out) const;
    // The layer that holds `level`: the last i whose top is the level
    // (1e-5) or that holds it; -1 for none.
    static int GetDiCengID(float level, const CPDQWBZZK& borehole);
    // The layers below `level`, the first cut at it; the layer count, or
    // 0 with "获取土层信息失败！" when no layer holds the level.
    static int GetDiCengPara(float level, const CPDQWBZZK& borehole, const CPDQWBZDC_CS* params,
                             CPDQWBZZK& out, CPDQWBZDC_CS* outParams);
    // The parameters of each layer: its standard-layer number -1 takes
    // the default, another number that entry of the standard table
    // (clamped into it).
    static void GetDiCengPara_From_Modal(const CPDQWBZDC_CS& defaults, const CPDQWBZDC_CS* standard,
                                         int standardCount, const CPDQWBZZK& borehole, CPDQWBZDC_CS* outParams);
    void DiCeng_HuiTian_to_JiaXiang();
    // The profile scaled toward elevation a by s (the start keeps its
    // elevation). 1.
    static int Form_NiMianXian_JiaXiang(CPDQWDMX& out, const CPDQWDMX& in, float a, float s);
    // The profile's elevation where the line (a, b)-(c, d) crosses it,
    // stored as the virtual mudline level.
    float JsNiMianBG_JiaXiang(const CPDQWDMX& profile, float a, float b, float c, float d);
    // The pile's distance from the wharf front line summed over the
    // platforms before its own; 0 for a platform, segment or pile that is
    // not there.
    static float GetDisToMTQYX(CPDQWFangAn* scheme, int platform, int segment, int pile);
    void SetZHState();
    int PreCustomMat();

    // ---- inclination and moduli ----
    float GetRuTuAngle() const;
    float GetRuTuAngleDeg() const { return GetRuTuAngle() * 57.295776f; }
    void SetZhuangPoBi();
    void SetZhuangE();

    // ---- lengths ----
    int JiSuanL0(float& L0) const;
    int JiSuanLt(float& Lt) const;
    float Get_L0();
    float Get_Lt();
    void Get_x0y0(float& x0, float& y0, float& h);
    float Get_ZhuangLen_PaiJia();
    float Getb0() const;

    // ---- section in use ----
    int IsUseJsBiHou() const;
    int IsUseSGQJsBiHou() const;
    float GetJieMianPara_GGZ_ZDY(int kind, float t) const;
    float GetJieMianPara_GGZ_JS(int kind) const { return GetJieMianPara_GGZ_ZDY(kind, m_fBiHouJS); }
    float GetJieMianPara_GGZ_JS_SGQ(int kind) const { return GetJieMianPara_GGZ_ZDY(kind, m_fBiHouSGQ); }
    float Select_Ip();
    float Select_T() const;
    float Select_mg() const;

    // ---- m method ----
    float ComputeT(float m);
    // The weighted m of the layers down to depth x: 1, or 0 when a round
    // near the iteration limit ends the walk at a layer's top.
    int Compute_m(float x, float& m, int& iteration);
    // 1, 0 (walk ended early), -1 (m or E zero), -2 (no convergence).
    int Get_m();
    int Get_T();
    int Get_t();
    int Calc_T();
    float Getm(float x) const;

    // ---- capacity and stiffness ----
    float Get_Qk2(float x, CRTF* rtf);
    float Get_Kv();
    float Get_K_GGZ_BJM(float a, float b, int n, const float* lengths) const;
    void GetBJMPara(int& n, float* lengths) const;
    void Get_BJM_GX_Para(int& n, float* lengths) const;
    int KaoLv_GX_SGQ() const;
    float GetGuanXinLenTop() const;
    float GetGuanXinLenBottom() const { return 0.0f; }
    float GetWeight_GX() const;
    float GetG_GuanXin();
    int Get_SupportXS(float& k, int n);
    float Js_SupportXS();
    float Get_EA_DengXiao();
    float Js_SupportXS_Easy();
    float Get_Kvp();
    int Get_SptXSt(float& k);

    // ---- drawings ----
    void Draw_LiMianTu(CBase_SGT* canvas, int flag);
    void Draw_AllBiaoGao(CBase_SGT* canvas, int flag);
    void Draw_Zhuang(CBase_SGT* canvas, int flag);
    void Draw_TuCeng(CBase_SGT* canvas);
    void Draw_BiaoGao(CBase_SGT* canvas, float x, float y, float elevation);
    void Draw_Jiemian(CBase_SGT* canvas);

    // ---- data, in order ----
    float m_fTolerance = 1e-5f;
    int m_nIterLimit = 10000;
    std::array<CPDQWShuiWei, kWaterLevels> m_ShuiWei;
    CPDQWWater m_Water;
    CPDQWWind m_Wind;
    CPDQWBZZK m_ZK;           // below the virtual mudline
    CPDQWBZZK m_ZK_HuiTian;   // below the backfill mudline
    CPDQWDiZhen m_DiZhen;
    std::array<CPDQWBZDC_CS, kLayerParams> m_DCCS;
    CPDQWZhuang m_Zhuang;
    CPDQWMat_Zhuang m_Mat;
    float m_fModelDingBG = 0.0f;   // pile top from the cap
    float m_fSW_ShiGong = -30.0f;  // construction water level
    float m_fSW_Ave = -30.0f;      // second water level
    float m_fSpare = -30.0f;       // written as the constant -30.0
    int m_nSW_Ave = 4;             // second water-level number
    float m_fDiBG[kMaxLayers] = {};
    float m_fDiBG_HuiTian[kMaxLayers] = {};
    float m_fL = 30.0f;            // along the axis
    float m_fDingBG = 4.0f;        // calculation top elevation
    float m_fDisToMTQYX = 0.0f;
    float m_fEs = 20.6f;
    float m_fEc = 3.0f;
    float m_fEta = 1.8f;           // fixity depth t = eta * T
    float m_fModelL = 30.0f;
    float m_fR22 = -10.0f;         // stored only
    float m_fCd = 1.5f;            // current drag coefficient
    int m_bZhuJiang = 0;           // bored-pile grouting factors apply
    float m_fC = 145.0f;           // tip stiffness = C * Qk
    float m_fSupportXS = 45.0f;    // 10^4 kN/m
    float m_fR27 = 60.0f;          // stored only
    int m_bCalcQk = 1;             // 1: Qk from the layers, 0: the given capacity
    float m_fQkGiven = 2000.0f;
    float m_fEtaR = 1.0f;          // capacity reduction of the end area
    float m_fR31 = 80.0f;          // stored only
    int m_nSW_XuanBi = 4;          // cantilever water-level number
    float m_fBiHouJS = 30.0f;      // mm, service stage of a steel pile
    float m_fBiHouSGQ = 30.0f;     // mm, construction stage with varying wall
    int m_bShowJsBiHou = 1;
    int m_nJieDuan = 2;            // 1 construction, 2 service, 3 plain
    int m_bGX_SGQ = 0;             // pipe piles: core filling counts in construction
    float m_fm = 1.0f, m_fT = 1.0f;
    float m_fm_JS = 1.0f, m_fT_JS = 1.0f;
    float m_fm_SGQ = 1.0f, m_fT_SGQ = 1.0f;
    float m_fL0 = 14.0f;
    float m_fLt = 16.0f;
    float m_fQk = 1.0f;
    float m_fEA_MoCa = 1.0f;       // equivalent EA of a friction pile
    float m_fEA_DuanCheng = 1.0f;  // of an end-bearing pile
    float m_ft = 0.0f;             // fixity depth
    float m_fSupportK = 0.0f;      // kN/m
    int m_nZHNum = 1;
    int m_nZHCur = 0;
    int m_bAllZH = 1;
    std::vector<CPaiJiaNeiLiData> m_NL1;
    std::vector<CPaiJiaNeiLiData> m_NL2;
    std::vector<CPaiJiaNeiLiData> m_NL3;
    int m_bPaiJiaZhuang = 1;       // bent-module pile
    int m_bRebuildLayers = 1;
    int m_nV68 = 5;                // copied only
    int m_nV69 = 1;                // copied only
    float m_fDrawScale = 0.6f;
    int m_bDrawFixity = 1;

protected:
    static float sqr(float x) { return x * x; }
    static float sqr3(float x) { return x * x * x; }
    static float sqr4(float x) { return x * x * x * x; }

private:
    float CosTheta() const;
    static int LayerCount(const CPDQWBZZK& borehole);
};
