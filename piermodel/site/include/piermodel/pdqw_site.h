#pragma once
// The site records of a high-pile wharf project: current, wave, water
// level, water, wind and seismic data. Each has a one-line text record
// (the water level three lines); a reader takes a record only when it is
// whole and sound (numbers finite, choice indices inside their option
// arrays), else returns 0 with the record unchanged.

#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

// Current.
class PIERMODEL_EXPORT CPDQWShuiLiu : public CPDQWBase {
public:
    ~CPDQWShuiLiu() override = default;
    // "%s,%f,%f": name, direction, speed. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    std::string MingCheng;   // name
    double LiuSu = 1.0;      // 流速 (m/s)
    double LiuXiang = 0.0;   // 流向, degrees clockwise from the wharf front line
};

// Wave.
class PIERMODEL_EXPORT CPDQWBoLang : public CPDQWBase {
public:
    ~CPDQWBoLang() override = default;
    // The design wave length at water depth d into BoChang: 1 when the
    // dispersion iteration converged; 0 (L = L0 = gT²/2π) for d < 1e-5 or
    // after 10000 rounds.
    int JsSheJiL(double depth);
    // "%d,%f,%f,%f,%f" in field order. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int ChongXianQi = 50;    // 波浪重现期 (years)
    double LeiJiPinLv = 1.0; // 波高累积频率
    double BoGao = 2.117;    // 波高 (m)
    double ZhouQi = 8.0;     // 周期 (s)
    double BoChang = 80.0;   // 波长 (m)
};

// A design water level with its current and wave.
class PIERMODEL_EXPORT CPDQWShuiWei : public CPDQWBase {
public:
    ~CPDQWShuiWei() override = default;
    // "%f" with the elevation, then the current's and the wave's lines.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double GaoCheng = 4.32;  // elevation (m)
    CPDQWShuiLiu ShuiLiu;
    CPDQWBoLang BoLang;
};

// Water.
class PIERMODEL_EXPORT CPDQWWater : public CPDQWBase {
public:
    ~CPDQWWater() override = default;
    // The kinematic viscosity from the design temperature by the table
    // 0 … 40 ℃ (linear, extrapolated outside it).
    void Calfv();
    // "%f,%f,%f" in field order. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double ZhongDu = 1.025;  // unit weight (shown ×10 as 水重度 kN/m3)
    double WenDu = 10.0;     // 设计水温 (℃)
    double NianDu = 1.31;    // kinematic viscosity (10⁻⁶ m²/s)
};

// Wind.
class PIERMODEL_EXPORT CPDQWWind : public CPDQWBase {
public:
    ~CPDQWWind() override = default;
    // "%d,%f,%d,%f" in field order. 0 for a null file; the reader refuses
    // a scale outside G_strFJ.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int FengJi = 0;          // 设计风级, index into G_strFJ
    double FengSu = 0.0;     // 设计风速 (m/s)
    int FengJi2 = 9;         // second wind scale, index into G_strFJ
    double FengSu2 = 22.7;   // second wind speed (m/s)
};

// Seismic data.
class PIERMODEL_EXPORT CPDQWDiZhen : public CPDQWBase {
public:
    ~CPDQWDiZhen() override = default;
    // "%d,%d,%f,%f,%d,%f" in field order. 0 for a null file; the reader
    // refuses a site class, intensity or group outside its option array.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int ChangDiLeiBie = 3;        // 场地类别, index into G_strCDLX
    int SheFangLieDu = 2;         // 抗震设防烈度, index into G_strDZSFLD
    double JiaSuDu = 0.1;         // design basic acceleration (g)
    double XiShu = 0.07;          // coefficient kept for the host
    int FenZu = 1;                // 设计地震分组, index into G_strDZFZ
    double TeZhengZhouQi = 0.55;  // characteristic period Tg (s)
};
