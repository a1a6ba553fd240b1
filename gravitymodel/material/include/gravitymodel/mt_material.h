#pragma once
// Materials of a wharf project: member materials (CMTMaterial_GJ) and fill
// materials (CMTMaterial_TL, with strength above and below water). Each
// writes and reads its own text record; names keep at most 49 GBK bytes.

#include <string>
#include <string_view>

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTMaterial {
public:
    static constexpr std::size_t kNameBytes = 49;

    CMTMaterial() = default;
    CMTMaterial(const CMTMaterial&) = default;
    CMTMaterial& operator=(const CMTMaterial&) = default;
    virtual ~CMTMaterial() = default;

    // Record: "%d,1,%f,%f,%f,1" (the integer, a placeholder, the three unit
    // weights, the record version) and the name on a line of its own. An
    // older record (version 0 or none) holds the name in its second field
    // and has no name line. 1, or 0 for a null file.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    // The name cut to its byte limit on a character boundary.
    void SetName(std::string_view name);

    int Flag = 0;               // stored, copied and written; no table shows it
    std::string Name;           // "材料名称"
    double GamaAbove = 24.0;    // unit weight above water, kN/m³
    double GamaBelow = 14.0;    // unit weight below water, kN/m³
    double GamaSat = 24.0;      // saturated unit weight, kN/m³
};

// A member material ("混凝土" by default).
class CMTMaterial_GJ : public CMTMaterial {
public:
    CMTMaterial_GJ() { Name = "混凝土"; }
};

// A fill material ("细砂" by default) with its friction angles and
// cohesions above and below water.
class GRAVITYMODEL_EXPORT CMTMaterial_TL : public CMTMaterial {
public:
    CMTMaterial_TL() { Name = "细砂"; }

    // The material record, then "%f,%f,%f,%f" of the four strengths.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    double FaiAbove = 30.0;  // friction angle above water, °
    double FaiBelow = 28.0;  // friction angle below water, °
    double CAbove = 0.0;     // cohesion above water, kPa
    double CBelow = 0.0;     // cohesion below water, kPa
};

}  // namespace gravitymodel
