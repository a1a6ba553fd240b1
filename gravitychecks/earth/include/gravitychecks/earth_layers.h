#pragma once
// The soil behind or in front of a wall as a vertical stack of horizontal
// layers, depths measured downward from the top of the first layer: the
// soil values at a depth (on either side of a boundary), the overburden,
// and every earth-pressure coefficient and failure-plane angle.

#include <vector>

#include <gravitymodel/mt_bzdc.h>

#include "gravitychecks_export.h"

namespace calcframe {
class TextFile;
}
namespace gravitymodel {
class CSoilLayerDomain;
}

// One layer: a standard soil layer with its thickness. The wall friction
// angles above and below water are the standard layer's DeltaAbove and
// DeltaBelow.
class CStdTuCeng : public gravitymodel::CMTBZDC {
public:
    CStdTuCeng() = default;
    CStdTuCeng(const CStdTuCeng&) = default;
    CStdTuCeng& operator=(const CStdTuCeng&) = default;
    ~CStdTuCeng() override = default;

    // The standard layer's record, then "thickness,δ above,δ below,third
    // real"; that line is read last and wins. 1, or 0 for a null file or a
    // standard layer or line that is refused or missing.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    double thickness = 2.0;  // m
    int tag = -1;            // carried with the layer, never read here
};

class GRAVITYCHECKS_EXPORT CTuYaLiTuCeng {
public:
    CTuYaLiTuCeng();

    // "%d" count, then the layers top first. Load: 0 for a null file, a
    // missing or negative count or one the bytes left cannot hold (noted),
    // or a layer that is refused (the list stays as it was); otherwise the
    // list takes that many layers, each read from its record into a default
    // layer.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // Appends a copy of the last layer (a default layer to an empty list);
    // the new count.
    int AddTuCeng();
    // Removes the last layer while two or more remain; old count − 1.
    int SubTuCeng();

    void SetDiZhenJiao(double above, double below);
    double Get_DiZhenJiao(double depth, int upper) const;

    // `upper` ≠ 0 asks for the value just above the depth, 0 just below.
    static void Get_Depth(double& depth, int upper);
    int Get_TuCengID(double depth, int upper) const;  // −1 for no layers
    int IsUnderWater(double depth, int upper) const;

    double Get_C(int layer, int underWater) const;
    double Get_Fai(int layer, int underWater) const;
    double Get_Gama(int layer, int underWater) const;
    double Get_C(double depth, int upper) const;
    double Get_Fai(double depth, int upper) const;
    double Get_Gama(double depth, int upper) const;
    void Get_C_Fai(double& c, double& fai, double depth, int upper) const;
    // Wall friction angle, degrees.
    double Get_Delta(double depth, int upper) const;
    // Vertical overburden Σγh at the depth, kPa; below the stack the last
    // layer goes on.
    double Get_TuZhong(double depth) const;
    // Sum of the layer thicknesses.
    double GetHAll() const;

    // Coefficients (angles in degrees; see earth_coefficients.cpp).
    double Get_Kq(double depth, double alpha, int upper, double beta) const;
    double Get_Ka_KuLun(double depth, double alpha, int upper, double beta) const;
    double Get_Kp_KuLun(double depth, double alpha, int upper, double beta) const;
    double Get_Ka_LangKen(double depth, int upper, double beta) const;
    double Get_Kp_LangKen(double depth, int upper, double beta) const;
    double Get_Ka_DiZhen(double depth, double alpha, int upper, double beta) const;
    double Get_Kac_DiZhen(double depth, double alpha, int upper, double beta) const;
    double Get_Kp_DiZhen(double depth, double alpha, int upper, double beta) const;
    double Get_Kpc_DiZhen(double depth, double alpha, int upper, double beta) const;

    // Failure-plane angles, radians from the vertical.
    double Get_PoLieJiao(double depth, double alpha, int upper, double beta, int) const;
    double Get_PoLieJiao_DiZhen(double depth, double alpha, int upper, double beta, int) const;
    double Get_PoLieJiao_PinJun(double z1, double z2, double alpha, int seismic, double, int) const;
    // Mean friction angle over z1..z2, degrees.
    double Get_Fai_PinJun(double z1, double z2) const;
    // Searches the failure plane through (x0, y0) of the section, rebuilding
    // the layers from the regions each trial plane cuts (their wall friction
    // written back into the regions). Degrees, or 0 when none up to 60°.
    double FromDomainDiCeng(gravitymodel::CSoilLayerDomain& domain, double x0, double y0, double alpha, int seismic);

    std::vector<CStdTuCeng> layers;  // top first
    double waterDepth = 10000.0;     // below the top of the first layer, m
    double frictionCutDepth = 0.0;
    int frictionCutOn = 0;           // 1: no wall friction above frictionCutDepth
    int noWallFriction = 0;          // 1: no wall friction anywhere
    double seismicAngleAbove = 0.0;  // θ above the water table, °
    double seismicAngleBelow = 0.0;  // θ below it, °
    int valueMode = 0;               // handed to the layer's accessors

private:
    const CStdTuCeng* LayerAt(double depth, int upper) const;
    // Σ over [z1, z2] of (piece length × value at its mid-depth), pieces
    // split at layer bottoms and at the water table.
    template <class ValueAt>
    double MeanOver(double z1, double z2, ValueAt valueAt) const;
};

// Four of the earth-pressure formulas of JTS 167-2-2009 without guards
// (degrees in, exact degree factor).
class GRAVITYCHECKS_EXPORT CTuYaLiJiSuan_JTS167_2_2009 {
public:
    CTuYaLiJiSuan_JTS167_2_2009() = default;
    CTuYaLiJiSuan_JTS167_2_2009(const CTuYaLiJiSuan_JTS167_2_2009&) = default;
    CTuYaLiJiSuan_JTS167_2_2009& operator=(const CTuYaLiJiSuan_JTS167_2_2009&) = default;
    virtual ~CTuYaLiJiSuan_JTS167_2_2009() = default;

    static double GetSita1(double fai, double beta);
    static double GetKq(double alpha, double beta);
    static double GetKan1(double alpha, double beta, double fai, double delta);
    static double GetKan2(double fai);
};
