#pragma once
// The project record of a high-pile wharf: basic design data, six design
// water levels (in the order of G_strShuiWei) each with its current and
// wave, the current, water, wind, geology, seismic data and the two shore
// cranes. The host keeps it; it has no record of its own. Fields the host
// keeps for itself are named Host…; their meaning is the host's.

#include <array>
#include <string>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_dizhi.h"
#include "piermodel/pdqw_menji.h"
#include "piermodel/pdqw_site.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWGongCheng : public CPDQWBase {
public:
    static constexpr int kWaterLevels = 6;

    CPDQWGongCheng();
    ~CPDQWGongCheng() override = default;

    // JsSheJiL of each level's wave at the level's depth over the front
    // seabed; the convergence flags are not used.
    void JiSuanBoChang();

    int HostInt1 = -1;
    int HostInt2 = -1;
    int HostInt3 = 2;
    std::string MingCheng = "工程1";      // 工程名称
    std::string DaiHao = "GC1";           // code kept for the host
    std::string HostText1;
    std::string HostText2;
    std::string GaiKuang;                 // 工程概况
    int HostInt4 = 0;
    std::string HostText3;
    int HostInt5 = 0;
    std::string DaiHao2 = "GC1";          // second code kept for the host
    int HostInt6 = 3000;
    std::string MaTouLeiXing = "件杂货码头";  // kind of wharf
    int HostInt7 = 0;
    int AnQuanDengJi = 1;                 // 码头结构安全等级: 0 一级, 1 二级, 2 三级
    double ZhongYaoXingXiShu = 1.0;       // 码头结构重要性系数 γ0
    double MaTouMianGaoCheng = 4.5;       // 码头面高程 (m)
    double QianYanNiMianGaoCheng = -14.0; // 码头前沿泥面高程 (m)
    int HostInt8 = 0;
    int HostInt9 = 0;
    std::array<CPDQWShuiWei, kWaterLevels> ShuiWei;
    CPDQWShuiLiu ShuiLiu;
    CPDQWWater Water;
    CPDQWWind Wind;
    CPDQWDiZhi DiZhi;
    CPDQWDiZhen DiZhen;
    std::array<CPDQWMenJi, 2> MenJi;      // the shore cranes "MJ1", "MJ2"
};
