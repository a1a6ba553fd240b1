#pragma once
// A borehole of the geology: its position along the section, its mouth
// elevation and up to 25 standard soil layers from the top down, each
// ending at its bottom elevation.

#include <array>
#include <string>

#include "gravitymodel/mt_bzdc.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}
class CBase_SGT;

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTBZZK {
public:
    static constexpr int kMaxLayers = 25;
    static constexpr std::size_t kNameBytes = 49;

    // Layers 1 to 20 numbered "1" … "20"; layer 1 ends at −5, layer 2 at −10.
    CMTBZZK();
    CMTBZZK(const CMTBZZK&) = default;
    CMTBZZK& operator=(const CMTBZZK&) = default;
    virtual ~CMTBZZK() = default;

    // Version 3: the version line, the name line, "%f,%d,%f" (position,
    // layer count, mouth) and the layers. Versions 1 and 2 hold the name as
    // the last field of that line. At most 25 layers are kept; the records
    // of further layers are read and dropped (one message). 1, or 0 for a
    // null file, a version of 0 or less (or none) and a negative layer count.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    // Numbers layers 1 to 20 "1" … "20".
    void IniDCBH();
    // −1 when y is at or above layer i's top (within 0.001), 1 at or below
    // its bottom, 0 inside (and for an index outside the layers in use).
    int GetWeiZhi(int i, double y) const;
    // Index of the layer holding y: 0 above the mouth; at a layer's bottom
    // (within 1e-5) that layer when upper ≠ 0, else the one below; the last
    // layer below every bottom; −1 without layers.
    int GetDicengID(double y, int upper) const;
    // Self-weight stress at y with water at w: thickness × γ above the
    // water, × γ′ below it, from the mouth down to y.
    double GetSimgac(double y, double w) const;
    // Mouth minus the last layer's bottom; 0 without layers.
    double GetHAll() const;
    // Thickness-weighted γ, c and φ over the depth d below the mouth (cut
    // to the borehole's depth), water h below the mouth; 0 for a depth of
    // 0 or less.
    void GetPingJunZhi(double d, double h, double& gamma, double& c, double& fai) const;
    // 1 when every layer ends at least 1e-5 below the mouth.
    int IsValidate() const;
    // A 1 m column at the position: the mouth line, and each layer's sides
    // and bottom over a solid in its colour. 1.
    int DrawMe(CBase_SGT* canvas, double x0, double y0, double scale) const;

    // The layers in use, within the capacity.
    int UsedLayers() const { return LayerCount < 0 ? 0 : (LayerCount > kMaxLayers ? kMaxLayers : LayerCount); }
    // The top of layer i: the mouth for the first.
    double LayerTop(int i) const { return i <= 0 ? TopElev : Layers[static_cast<std::size_t>(i - 1)].BottomElev; }

    int LayerCount = 2;
    double TopElev = 0.0;   // "孔口高程(m)"
    double Position = 0.0;  // "距码头前沿距离(m)" or "孔口X坐标(m)"
    std::string HoleName = "钻孔1";
    std::array<CMTBZDC, kMaxLayers> Layers;
};

}  // namespace gravitymodel
