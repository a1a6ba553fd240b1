#pragma once
// The rubble bed under a gravity structure, in the plane of the section:
// one or two layers of fill with their side slopes, shoulders and bottom
// widenings. The section hands it the levels and the structure's
// footprint; the bed answers its levels, widths, side lines, weight and the
// pressures at its top and bottom. Lengths m, pressures kPa, weights kN/m.

#include <array>
#include <string>

#include <spacekernel/dpt_array.h>

#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/goujian_gravity.h"
#include "gravitymodel/mt_bzdc.h"
#include "gravitymodel/mt_material.h"

#include "gravitymodel_export.h"

class CBase_SGT;

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWJiChuang {
public:
    CGRQWJiChuang() = default;
    CGRQWJiChuang(const CGRQWJiChuang&) = default;
    CGRQWJiChuang& operator=(const CGRQWJiChuang&) = default;
    virtual ~CGRQWJiChuang() = default;

    // Levels and widths.
    double GetBGTop() const { return Top; }
    double GetH() const;
    double GetGCBottom() const { return Top - GetH(); }
    // Spread of the bed bottom beyond the structure: sea side 1.5 per metre
    // of thickness (1.0 with the unit-spread flag), land side 0.5 (1.0).
    double GetLKSL() const;
    double GetRKSL() const;
    // Bottom corners: the structure's edges moved out by the spread and the
    // bottom extension when that sum is positive.
    double GetLXD() const;
    double GetRXD() const;
    // 1 bed on the seabed, 0 wholly below it, 2 partly below.
    int GetJCType() const;

    // Pressures on the bed top under a base of width B from the vertical
    // force V and the moments MR (resisting) and Mo (overturning): xi the
    // lever of V from the front edge, e the eccentricity. 1, or 0 (both
    // pressures 0) when V or xi is not positive; xi is set whenever V is,
    // e only when the pressures are.
    int GetJCDingYL(double V, double MR, double Mo, double B, double& e, double& xi, double& sigmaMin,
                    double& sigmaMax) const;
    // Width of the compressed part of the base: 3·xi when B/3 > xi, else B.
    double GetB1(double B, double xi) const;
    // Pressures at the bed bottom from the base pressures spread through the
    // bed at 45° plus the bed's own weight below water; returns the spread
    // width B1 + 2·H. e is 0 when both pressures are 0.
    double GetJCDiYL(double B1, double sigma1, double sigma2, double& s1, double& s2, double& e) const;

    // The side polylines from the structure's edges down the slopes to the
    // bottom corners, close points merged.
    void GetJiaoDian(CDPtArray& front, CDPtArray& back) const;
    // The bed's outline cut by the excavation lines (each side that has
    // segments): back side, back trench part reversed, front trench part,
    // front side reversed; close points merged. The point count.
    int GetGouJianJiaoDian(const CMTGeoTerrain& front, const CMTGeoTerrain& back, CDPtArray& outline) const;
    // Bottom level and the extent of the outline's points on it; 0 for an
    // empty outline.
    int GetBotLine(const CMTGeoTerrain& front, const CMTGeoTerrain& back, double& xMin, double& xMax,
                   double& yBottom) const;
    // The part of the bed that the calculations weigh: the outline between
    // the front excavation line's start and the structure's back edge. The
    // point count, 0 when a cut fails.
    int GetCalcJiaoDian(const CMTGeoTerrain& front, const CMTGeoTerrain& back, CDPtArray& part) const;
    // Weight of the whole bed ("基床数据异常，此基床不存在角点" for an empty
    // outline) or of its calculation part (out untouched when it has fewer
    // than three points).
    void GetGouJianW(int saturated, const CMTGeoTerrain& front, const CMTGeoTerrain& back,
                     CMTGouJianGravity& out) const;
    void GetCalcW(int saturated, const CMTGeoTerrain& front, const CMTGeoTerrain& back, CMTGouJianGravity& out) const;
    // The bed in the section view: top, bottom, slopes with their ratios,
    // the material names and the layer boundary. 1.
    int Draw_DMT(CBase_SGT* canvas, const CMTGeoTerrain& front, const CMTGeoTerrain& back, double x0, double y0,
                 double scale) const;
    // The calculation part's closed polygon.
    void Draw_Calc(CBase_SGT* canvas, const CMTGeoTerrain& front, const CMTGeoTerrain& back, double x0, double y0,
                   double scale) const;
    // Weight of a closed polygon of the bed lying wholly below water, with
    // the saturated or the buoyant unit weight of its layers. Two layers
    // whose boundary misses the polygon report an error and weigh 0.
    void GetWByPts(const CDPtArray& polygon, int saturated, CMTGouJianGravity& out) const;
    // Ground points of the bed in front of and behind the structure, down to
    // the toe points.
    int GetQiangQianJieDian(CDPtArray& points) const;
    int GetQiangBeiJieDian(CDPtArray& points) const;

    // Slope label "1:ratio" without trailing zeros.
    static std::string SlopeText(double ratio);

    // Record v1. Reading: a version of 0 or less reads nothing more and
    // returns 1. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int TwoLayers = 0;                  // 0 "单层", else "两层"
    std::array<double, 2> Thickness{1.0, 1.0};
    std::array<int, 2> MaterialIndex{0, 0};
    std::array<CMTMaterial_TL, 2> Material;
    std::array<CMTBZDC, 2> SoilA;       // stored with the bed only
    std::array<CMTBZDC, 2> SoilB;       // stored with the bed only
    double SeaShoulder = 2.0;           // "海侧肩宽(m)"
    double LandShoulder = 2.0;          // "陆侧肩宽(m)"
    std::array<double, 2> SeaSlope{1.0, 1.0};   // run per unit rise
    std::array<double, 2> LandSlope{1.0, 1.0};
    double SeaBottomExt = 0.0;          // "海侧底部加长(m)"
    double LandBottomExt = 0.0;         // "陆侧底部加长(m)"
    // Set by the section, not stored.
    double Top = 0.0;                   // bed top level
    double SeaBed = 0.0;                // seabed level
    double StructLeftX = 0.0;
    double StructWidth = 0.0;
    int UnitSpread = 0;
    CDPoint FrontToe;                   // sea-side slope on the front excavation line
    CDPoint BackToe;                    // land-side slope on the back excavation line

private:
    int Layers() const { return TwoLayers ? 2 : 1; }
    double Spread(double f) const;
};

}  // namespace gravitymodel
