#pragma once
// The natural conditions a wharf is designed for, each a plain value class
// with a one-line text record (a water level: its line, then its three
// waves). Records are written "%f" and read "%g"; fields a line does not
// give keep their values. Load_Data/Save_Data: 1, or 0 for a null file.

#include <array>
#include <string>

#include "gravitymodel/bo_lang.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTShipInfo {
public:
    static constexpr std::size_t kNameBytes = 49;

    // "%d,%s,%d,%f,…": the name ends at a comma when read.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int Int1 = 0;  // stored and copied; no table shows it
    std::string Name = "未命名";  // "船名"
    int ShipType = 2;             // index into G_strShipType
    double Deadweight = 50000.0;  // "载重吨(t)"
    double Length = 280.0;        // "总长(m)"
    double Breadth = 39.8;        // "型宽(m)"
    double Depth = 25.0;          // "型深(m)"
    double DraughtFull = 6.5;     // "满载吃水(m)"
    double DraughtHalf = 3.5;     // "半载吃水(m)"
    double DraughtBallast = 6.5;  // "压载吃水(m)"
    double Real8 = 0.0;           // stored and copied; no table shows it
};

// A design water level with its waves: [0] construction ("施工期"),
// [1] service non-working, [2] service working.
class GRAVITYMODEL_EXPORT CMTShuiWeiInfo {
public:
    CMTShuiWeiInfo() { Waves[0].ReturnPeriod = 10; }

    // "%f,%f,%d" (elevation, residual head, version 1) then three waves.
    // Version 0 holds two waves: the first is wave [1], the second wave
    // [0]; wave [2] keeps its values.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    double Elevation = 0.0;
    double ResidualHead = 0.0;  // "剩余水头"
    std::array<CMTBoLang, 3> Waves;
};

class GRAVITYMODEL_EXPORT CMTShuiLiuInfo {
public:
    // The seven values in the line order 0, 1, 2, 5, 3, 4, 6.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;
    // Kinematic viscosity from the water temperature (linear over the
    // table, extended beyond 0 and 40 °C).
    void Calfv();

    // density t/m³, temperature °C, viscosity 10⁻⁴ m²/s, flood and ebb
    // speeds m/s, flood and ebb flow angles °.
    std::array<double, 7> Values = {1.025, 15.0, 1.14, 1.0, 1.0, 0.0, 180.0};
};

class GRAVITYMODEL_EXPORT CMTWindInfo {
public:
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int Scale = 9;        // index into G_strFJ
    double Speed = 24.4;  // design wind speed, m/s
};

class GRAVITYMODEL_EXPORT CMTIceLoadInfo {
public:
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int ReturnPeriod = 1;   // years
    double Thickness = 6.2;  // design ice thickness
    double SigmaC = 1.82;    // uniaxial compressive strength, MPa
    double Real4 = 524.0;    // stored and copied; no table shows it
};

class GRAVITYMODEL_EXPORT CMTDiZhenInfo {
public:
    // "%d,%d,%f,%f,%d,%f,%f,%f,%f,%d" with version 1 last; a version-0
    // record with intensity code 0 reads as code 1.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int Int1 = 3;               // stored and copied; no table shows it
    int Intensity = 1;          // 1, 2, 3: "7度", "8度", "9度"
    double Acceleration = 0.1;  // "设计基本地震加速度值(g)"
    double Real1 = 0.07;        // stored and copied
    int Int2 = 1;               // stored and copied
    double Real2 = 0.55;        // stored and copied
    double CombinedFactor = 0.25;  // "综合影响系数"
    double AngleAbove = 1.5;       // "水上地震角θ(°)"
    double AngleBelow = 3.0;       // "水下地震角θ(°)"
};

}  // namespace gravitymodel
