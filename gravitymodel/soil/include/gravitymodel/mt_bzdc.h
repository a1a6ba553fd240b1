#pragma once
// The standard soil layer shared by boreholes, soil regions and every
// earth-pressure, stability, settlement and bearing calculation.

#include <string>
#include <string_view>

#include "gravitymodel/tuceng_ep.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

// Name, number and bottom elevation of a layer.
class GRAVITYMODEL_EXPORT CMTBZDCBase {
public:
    static constexpr std::size_t kNameBytes = 99;
    static constexpr std::size_t kLayerNoBytes = 49;

    CMTBZDCBase() = default;
    CMTBZDCBase(const CMTBZDCBase&) = default;
    CMTBZDCBase& operator=(const CMTBZDCBase&) = default;
    virtual ~CMTBZDCBase() = default;

    // Record: "1,%f,1,1" (placeholders for the texts, the bottom elevation,
    // version 1), then the name and the number on lines of their own. An
    // older record is that first line alone with the texts in its fields.
    // 1, or 0 for a null file.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    // The texts cut to their byte limits on a character boundary.
    void SetName(std::string_view name);
    void SetLayerNo(std::string_view number);

    std::string Name = "未定义";  // "地层名称"
    double BottomElev = 0.0;      // "层底高程", m
    std::string LayerNo;          // "地层编号"
};

class GRAVITYMODEL_EXPORT CMTBZDC : public CMTBZDCBase {
public:
    CMTBZDC() = default;
    CMTBZDC(const CMTBZDC&) = default;
    // Copies the base fields, every real and int, the curve and the slope
    // ratio. Virtual: the soil regions add their own fields.
    virtual CMTBZDC& operator=(const CMTBZDC& other);

    // The base record, then line 1 (unit weights, strengths, wall friction,
    // drain flag, slope ratio, version 1), line 2 (consolidation and loading
    // times) and the e-p curve. A version-0 layer has line 1 and three
    // lines that are skipped; a negative version ends the record after
    // line 1. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // The void ratio at the pressure from the layer's e-p curve.
    double Get_e(double pressure) const { return EpCurve.Get_e(pressure); }
    // Friction angle and cohesion below water (second argument ≠ 0) or
    // above it; the first argument is not used.
    double GetFai(int, int underWater) const { return underWater ? FaiBelow : FaiAbove; }
    double GetC(int, int underWater) const { return underWater ? CBelow : CAbove; }

    double GamaAbove = 18.0;  // "水上重度", kN/m³
    double GamaSat = 20.0;    // "饱和重度", kN/m³
    double GamaBelow = 8.0;   // "浮重度", kN/m³
    double CAbove = 5.0;      // cohesion above water, kPa
    double FaiAbove = 20.0;   // friction angle above water, °
    double CBelow = 5.0;      // cohesion below water, kPa
    double FaiBelow = 20.0;   // friction angle below water, °
    // Further soil parameters: kept, copied and stored in their places.
    double SoilPar1 = 10.0;
    double SoilPar2 = 10.0;
    double SoilPar3 = 0.0;
    double SoilPar4 = 0.0;
    double SoilPar5 = 0.0;
    double SoilPar6 = 100.0;
    double SoilPar7 = 300.0;
    double PreConsolidationP = 0.0;  // "前期固结压力(kPa)"
    double SoilPar8 = 0.2;
    double Ch = 0.0015;  // horizontal consolidation coefficient, cm²/s
    double Cv = 0.0015;  // vertical consolidation coefficient, cm²/s
    double SoilPar9 = 0.03;
    double SoilPar10 = 0.1;
    double SoilPar11 = 0.3;
    int IsDrainLayer = 1;  // 1 when the layer drains
    CTuCengEP EpCurve;
    double SlopeRatio = 1.0;   // excavation slope "坡率(1:?)"
    double DeltaAbove = 15.0;  // wall friction above water, °
    double DeltaBelow = 5.0;   // wall friction below water, °
    double SoilPar12 = 25.0;
    double LoadStartDay = 0.0;  // "加载开始时间(天)"
    double LoadEndDay = 0.0;    // "加载结束时间(天)"
};

}  // namespace gravitymodel
