#pragma once
// The overall-stability tool's data object: ground, excavation, water and
// interlayer lines of a section, original soil and fill, ground loads of two
// process routes and of the calculation time, design factors, seismic data
// and each route's slip-surface target; its data file; the working model a
// calculation prepares once (profile, in-situ domains, boundaries, key
// points, consolidation surcharges) and the const evaluation of one circle
// on it (slip surface and slices).

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include <gravitymodel/geo_terrain.h>
#include <gravitymodel/geology.h>
#include <gravitymodel/mt_bzdc.h>
#include <gravitymodel/mt_load.h>
#include <gravitymodel/mt_load_kinds.h>
#include <gravitymodel/soil_domain.h>
#include <spacekernel/dpt_array.h>
#include <toolframe/tool_data.h>

#include "stabilityarc/ztwd_hua_mian.h"
#include "stabilityarc/ztwd_tu_tiao.h"

class CBase_SGT;
class CMTChenJiangJiSuan;

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

// The slip-surface target of one process route, one line of the data file.
class CZTWDHuaDongMian {
public:
    void Init();
    // 0 for a null file, else 1 (fields a short line lacks keep their value).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    int nMuBiao = 0;  // 0 search the most dangerous surface, 1 given circle
    double dXc = 4.0, dYc = 11.0;
    double dR = 15.0;
    double dTuTiaoB = 5.0;  // "土条划分宽度(m)"
    double dXcStep = 5.0;   // "圆心搜索步长(m)"
    double dRStep = 5.0;    // "半径搜索步长(m)"
    int bFanWei = 0;        // "指定搜索范围"
    double dX1 = 0.0, dY1 = 0.0, dX2 = 0.0, dY2 = 0.0;
};

class CZhengTiWenDingData : public CToolData {
public:
    static constexpr int kMaxLoads = 40;  // per load list
    static constexpr int kRoutes = 2;
    static constexpr int kVersion = 4;
    // Slice widths and search steps below this are taken as it.
    static constexpr double kMinStep = 0.1;

    CZhengTiWenDingData();
    CZhengTiWenDingData(const CZhengTiWenDingData&) = default;
    CZhengTiWenDingData& operator=(const CZhengTiWenDingData&) = default;
    ~CZhengTiWenDingData() override = default;

    // ---- data file ----
    using CToolData::LoadData;
    using CToolData::SaveData;
    // Versions 1 to 4. 1 when the file was read whole; 0 for a null file, a
    // missing or bad version line (a newer version is noted), a file that
    // ends early, a load count outside 0…40 or beyond what the bytes left
    // can hold, or a switch or index outside its values (the route 0…1, the
    // water level 0…4, the others 0 or 1): m_strLoadFault then says why, and
    // the members may be part read (the path load puts them back; the route
    // stays within 0…1).
    int LoadData(calcframe::TextFile* f);
    // Version 4. 0 for a null file, else 1.
    int SaveData(calcframe::TextFile* f) const;

    // ---- fill-domain nodes ----
    void AddDefaultNodes();
    void RenumberNodes();
    void RebuildFixedNodes();

    // ---- loads in force for route r: their count, out the first ----
    int GetFenBuLoads(int r, const gravitymodel::CMTLoadFenBuShuXiang*& out) const;
    int GetJiZhongLoads(int r, const gravitymodel::CMTLoadJiZhong*& out) const;

    bool IsHostMode() const { return m_bStandAlone == 0; }
    // The host project's process routes: 2 with three crane rails, else 1
    // (also without a project).
    int HostRouteCount() const;
    // The crane cases of route r in the host scheme's cross-section (0
    // without a scheme, section or crane data for the route).
    int HostCraneCases(int r) const;
    // The water line becomes level at the project's design water level
    // m_nShuiWei, one segment of 1 m from the ground line's start x. Nothing
    // without a project or with a level index outside 0…4.
    void ResetShuiWeiXian();
    // Route r's crane loads of case m_nMenJiGK[r] from the host section:
    // the rear rail's load spread over the rail width into distributed load
    // d, the front rail's load at the breast-wall top into concentrated load
    // c; with append the route's counts grow by one each. Nothing without
    // crane cases for the route or for an index outside the lists.
    void AddMenJiHeZai(int r, int c, int d, int append);

    // ---- stand-alone default example and host translation ----
    void SetDefaultExample();
    // The host section's structure parts as fill regions, its excavation
    // and ground lines, the project's loads and water line. 0 stand-alone
    // or without a scheme's caisson section, else 1.
    int FromHost();
    // A region over the polygon's vertices (nodes matched within 0.00001,
    // else appended with negative numbers) with the three unit weights
    // (divided by the polygon's area with perArea) and 10001 for every
    // cohesion and friction angle; its index, -1 for an empty polygon.
    int AddDomain(const CDPtArray& polygon, double above, double saturated, double below, int perArea,
                  const std::string& name);

    // The route's slice width, at least kMinStep.
    double SliceWidth(int r) const;

    // ---- the model of a calculation (run once, before any circle) ----
    void PrepareModel();
    void FormBianJie(int r);

    // ---- one circle; const, so circles may be evaluated from several threads ----
    // Crossings of a circle with a ground-type line, increasing x (with
    // keepFirst a point met on two segments once, else as often as met);
    // prolong continues the line level 100 000 m beyond both ends. Their number.
    int CircleCross(double xc, double yc, double R, const gravitymodel::CMTGeoTerrain& line, CDPtArray& out,
                    int prolong, int keepFirst) const;
    void FormHuaMian(double xc, double yc, double R, CZTWDHuaMian& surface) const;
    // The sorted slice boundaries of the surface for route r.
    void GetTuTiaoX(int r, const CZTWDHuaMian& surface, std::vector<double>& xs) const;
    void FormTuTiao(int r, const CZTWDHuaMian& surface, std::vector<CZTWDTuTiao>& slices) const;
    void TuTiaoZhong(CZTWDTuTiao& slice) const;
    // 1 when the water line at x lies above y (a base at the water level
    // counts as above water).
    int IsUnderWater(double x, double y) const;
    // The strength (c, φ) at a slice base whose midpoint is (xm, ym).
    // `hole` is the section's borehole at xm.
    void BaseStrength(CZTWDTuTiao& slice, double xm, double ym, int underWater,
                      const gravitymodel::CMTBZZK& hole) const;
    // Degree of consolidation at (x, y) after t days; fills the slice's
    // record when one is given.
    double GuJieDu(double x, double y, double t, CZTWDTuTiao* slice) const;
    // The same with the section's borehole at x and an evaluator made ready
    // by PrepareGuJie, reused from slice to slice.
    double GuJieDu(double x, double y, double t, const gravitymodel::CMTBZZK& hole, CMTChenJiangJiSuan& calc,
                   CZTWDTuTiao* slice) const;
    // The evaluator's drainage and the fill's surcharges (in seconds).
    void PrepareGuJie(CMTChenJiangJiSuan& calc) const;

    // ---- input sketch (a section point (x, y) at (x0 + s·x, y0 + s·y)) ----
    // Axes, the route's slip-surface target and the body; stand-alone it
    // refreshes the reversed ground line first. 1.
    int DrawInput(CBase_SGT* canvas, int r, double x0, double y0, double s);
    // The route's given circle: its slip surface, centre and radius.
    void DrawGivenCircle(CBase_SGT* canvas, int r, double x0, double y0, double s);
    // Everything but the axes and the target; an unnamed excavation line is
    // drawn as "开挖线" (its data keeps no name).
    void DrawInputBody(CBase_SGT* canvas, int r, double x0, double y0, double s);
    // One ground distributed load along the ground line.
    void DrawFenBuLoad(CBase_SGT* canvas, const gravitymodel::CMTLoadFenBuShuXiang& load, double x0, double y0,
                       double s) const;

    // ---- stored input ----
    gravitymodel::CMTGeoTerrain m_DiMianXian;    // ground line
    gravitymodel::CMTGeoTerrain m_KaiWaXian;     // excavation line
    gravitymodel::CMTGeoTerrain m_ShuiWeiXian;   // water line
    gravitymodel::CMTGeoTerrain m_JiaCengXian;   // weak interlayer or rock face
    gravitymodel::CMTGeoTerrain m_DiMianXianFan; // ground line reversed (derived)
    gravitymodel::CMTDiZhi m_DiZhi;
    int m_bDiCengPaiShui = 0;  // "底层是否排水"
    int m_bJiaCeng = 0;        // "是否有软弱夹层或倾斜岩面"
    gravitymodel::CMTBZDC m_JiaCeng;
    double m_dGama0 = 1.0;   // "重要性系数"
    double m_dGamaR = 1.3;   // "抗力分项系数"
    double m_dGamaZH = 1.0;  // "综合分项系数"
    int m_nYingLiFa = 0;     // 0 "总应力法", 1 "有效应力法"
    int m_nJiSuanFa = 0;     // 0 "圆弧滑动简单条分法", 1 "复合滑动面法"
    int m_nReserved = 0;
    int m_bDiZhen = 0;       // "考虑地震"
    double m_dKH = 0.1;      // "水平向地震系数"
    double m_dKesi = 0.25;   // "综合影响系数"
    int m_bKuaiSu = 1;       // "快速计算"
    int m_nGongYi = 0;
    std::array<CZTWDHuaDongMian, kRoutes> m_HuaDongMian;
    double m_dJiSuanT = 0.0;  // "计算时间(天)"
    double m_dHeZaiT = 0.0;
    std::array<double, kRoutes> m_dQiTaM{0.0, 0.0};  // "滑动力矩"
    int m_bBoLang = 1;   // "考虑波浪力"
    int m_nShuiWei = 3;  // index into the five design water levels
    int m_bMenJi = 0;    // "考虑门机"
    std::array<int, kRoutes> m_nMenJiGK{0, 0};  // "门机工况"
    std::array<int, kRoutes> m_nFenBuNum{0, 0};
    std::array<std::array<gravitymodel::CMTLoadFenBuShuXiang, kMaxLoads>, kRoutes> m_FenBu;
    std::array<int, kRoutes> m_nJiZhongNum{0, 0};
    std::array<std::array<gravitymodel::CMTLoadJiZhong, kMaxLoads>, kRoutes> m_JiZhong;
    int m_nFenBuNumT = 0;
    std::array<gravitymodel::CMTLoadFenBuShuXiang, kMaxLoads> m_FenBuT;
    int m_nJiZhongNumT = 0;
    std::array<gravitymodel::CMTLoadJiZhong, kMaxLoads> m_JiZhongT;
    int m_bMenJiFenBu = 0;     // the route's crane load is the last distributed load
    int m_bMenJiJiZhong = 0;   // … the last concentrated load

    // ---- links, not stored, not owned ----
    gravitymodel::CGRQWGongCheng* m_pGongCheng = nullptr;
    gravitymodel::CGRQWFangAn* m_pFangAn = nullptr;
    gravitymodel::CSoilLayerDomain* m_pDomain = nullptr;
    int m_bStandAlone = 1;

    // ---- working members ----
    int m_nSelNode = -1;
    std::array<CZTWDHuaMian, kRoutes> m_HuaMian;
    gravitymodel::CMTDiZhiPouMian m_PouMian;
    gravitymodel::CSoilLayerDomain m_YuanTu;
    std::vector<CDPtArray> m_BianJie;
    CDPtArray m_GuanJianDian;
    int m_bShuiPingCeng = 0;
    std::vector<int> m_JieGouYu;                  // host: fill domains before the wall's back line
    std::array<float, 4> m_JieGouKuang{};         // left, bottom, right, top
    // Fill regions (indices into the domain's layers) that are parts of the
    // host's structure: a slice base in one takes no friction and is never
    // sheared. Set by the host translation, not stored.
    std::vector<int> m_GangXingQu;
    double m_dBoLangP = 0.0;
    double m_dBoLangY = 0.0;
    gravitymodel::CMTLoadJiZhong m_QiTaLi;
    std::vector<gravitymodel::CMTChenJiangLoad> m_GuJieHeZai;
    std::vector<std::vector<gravitymodel::CMTChenJiangLoad>> m_GuJieHeZaiQu;

protected:
    int WriteData(calcframe::TextFile& file) override { return SaveData(&file); }
    int ReadData(calcframe::TextFile& file) override { return LoadData(&file); }

private:
    void AddFixedNode(const CDPoint& p, int& counter);
    // Reads the route-style load blocks; false when a count is out of range
    // or the file ends.
    static bool ReadLoadBlock(calcframe::TextFile* f, int fenBu, gravitymodel::CMTLoadFenBuShuXiang* fenBuLoads, int jiZhong,
                              gravitymodel::CMTLoadJiZhong* jiZhongLoads);
    // The body of LoadData: false where the file is refused.
    bool ReadFile(calcframe::TextFile* f);
    // Whether every count is within 0…kMaxLoads; notes the first that is not.
    bool LoadCountsOk(const calcframe::TextFile& f, std::initializer_list<int> counts);
    bool IsRigidRegion(int region) const;
};
