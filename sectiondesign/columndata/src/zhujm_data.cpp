// The column data: descriptor and defaults, grades and properties, and the
// plasticity coefficient of the anticrack check.

#include "sectiondesign/zhujm_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <materials/material_lookup.h>

#include "sectiondesign/pj_column_98.h"

namespace sectiondesign {

EquivalentI YkfxEquivalentI(double width, double depth, double D) {
    PJ_COLUMN_GangGong98 rules;
    rules.sectionType = COLUMNJM_YKFX;
    float side = 0;
    rules.TransForm_Yuan_To_Fang(static_cast<float>(D), side);
    EquivalentI result;
    result.holeSide = side;
    result.flangeThickness = std::floor((depth - side) / 2 + 0.5);
    result.webWidth = width - side;
    return result;
}

}  // namespace sectiondesign

CZhuJMData::CZhuJMData() {
    m_strFullName = "压弯构件截面设计与验算";
    m_strModifyName = "压弯构件截面配筋修改";
    AddJtTitle("配筋简图");
    AddJtTitle("尺寸内力简图");
    AddJssTitle("计算书");
    const int flags[5] = {1, 0, 0, 0, 0};
    std::copy(std::begin(flags), std::end(flags), m_nFlag);
}

CZhuJMData::~CZhuJMData() = default;

int CZhuJMData::Get_ZJGrade() const { return CustomRC.m_bCustomZJ[0] ? CustomRC.m_ZJProp[0].n : nZJGrade; }

int CZhuJMData::Get_GJGrade() const { return CustomRC.m_bCustomGJ ? CustomRC.m_GJProp.n : nGJGrade; }

int CZhuJMData::Get_CGrade() const { return CustomRC.m_bCustomCon[0] ? CustomRC.m_ConProp[0].fcuk : nCGrade; }

int CZhuJMData::Get_ZJProp(Rein_Prop& prop) const {
    // A user-defined grade is returned as it stands, with 1 and without a table lookup; otherwise
    // the result is whatever the lookup reports.
    if (CustomRC.m_bCustomZJ[0]) {
        prop = CustomRC.m_ZJProp[0];
        return 1;
    }
    return get_rein_property(nZJGrade, &prop);
}

int CZhuJMData::Get_GJProp(Rein_Prop& prop) const {
    if (CustomRC.m_bCustomGJ) {
        prop = CustomRC.m_GJProp;
        return 1;
    }
    return get_rein_property(nGJGrade, &prop);
}

void CZhuJMData::SetCustomRC(CCustomJMData custom) { CustomRC = std::move(custom); }

// Picks a base value by shape, then scales it by 0.7 + 120/depth, where depth is fD for shapes 1
// and 2 and fH otherwise. A rectangle 600 deep gives 1.55 × 0.9 = 1.395.
double CZhuJMData::GetGammam() const {
    // The table values of the flanged shapes are single-precision constants.
    constexpr double k145 = 1.45f, k140 = 1.40f, k135 = 1.35f;
    constexpr double kTol = 1e-5;
    double gammaM = 1.0;
    double depth = fH;
    switch (nJMType) {
    case 0:
        gammaM = 1.55;
        break;
    case 1:
        gammaM = 1.6;
        depth = fD;
        break;
    case 2:
        gammaM = 1.6 - 0.24 * fd / fD;
        depth = fD;
        break;
    case 3: {
        const double side = std::min(fB, fH);
        const auto shape = sectiondesign::YkfxEquivalentI(side, side, fD);
        // With a side of 600 and an equivalent hole of 350 the web is 250 and the ratio 2.4, so
        // the flange decides: 125/600 is about 0.21, which selects k140.
        if (side / shape.webWidth < 2 + kTol) gammaM = k145;
        else if (shape.flangeThickness / fH >= 0.2) gammaM = k140;
        else gammaM = k135;
        break;
    }
    case 4: {
        const bool unsymmetric = std::fabs(fBfB - fBfT) >= kTol || std::fabs(fHfB - fHfT) >= kTol;
        if (unsymmetric) {
            // A bottom flange narrower than the top one settles the value before any ratio is
            // tested; equal widths with different thicknesses go on to the ratio tests.
            if (fBfB < fBfT) gammaM = 1.50;
            else if (fBfB / fB < 2 + kTol) gammaM = 1.50;
            else if (fHfB / fH >= 0.2) gammaM = 1.55;
            else gammaM = 1.40;
        } else {
            if (fBfB / fB < 2 + kTol) gammaM = k145;
            else if (fHfB / fH >= 0.2) gammaM = k140;
            else gammaM = k135;
        }
        break;
    }
    default:
        break;
    }
    // Must come before the division below; a section without a positive depth gets the unscaled
    // value.
    if (depth <= 0) return gammaM;
    // Depths above 1600 count as 1600, so the factor stays at or above 0.775; the cap of 1.1 takes
    // effect at depths of 300 and less.
    depth = std::min(depth, 1600.0);
    const double factor = std::min(0.7 + 120 / depth, 1.1);
    return gammaM * factor;
}
