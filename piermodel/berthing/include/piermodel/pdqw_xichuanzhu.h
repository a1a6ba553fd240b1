#pragma once
// A bollard on the deck, along an axis line at a distance from it: plan
// and transverse-section drawings, a post with a tapered cap in 3D, and
// its XML element.

#include <string>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWXiChuanZhu : public CPDQWGouJian {
public:
    static constexpr double kPostRadius = 0.2;  // m
    static constexpr double kCapRadius = 0.3;   // m
    static constexpr double kCapHeight = 0.15;  // m
    static constexpr int kFacets = 10;

    CPDQWXiChuanZhu() = default;
    CPDQWXiChuanZhu(const CPDQWXiChuanZhu&) = default;
    CPDQWXiChuanZhu& operator=(const CPDQWXiChuanZhu&) = default;
    ~CPDQWXiChuanZhu() override = default;

    // Takes Y, XOFF and H.
    void SetInfo(const CPDQWXiChuanZhu* other);
    // Plan circles (mm) about the axis point (x, y).
    void DrawPM(CBase_SGT* canvas, double x, double y) const;
    // Transverse-section profile (mm), the horizontal axis along model y.
    void DrawDM(CBase_SGT* canvas, double yRef, double zRef) const;
    // The post and its cap at (x0 + XOFF, y0 ± Y), standing on z0. 1.
    int FormMe_3D(double x0, double y0, double z0) override;

    // An element `name` with ZXID, XOFF, Y, H, POS. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    // The next element `name` by position; unchanged when missing. 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    int ZXID = -1;    // axis line identifier
    double XOFF = 0;  // m along the axis
    double Y = 0.5;   // m from the axis line
    double H = 0.3;   // m, post height
    int POS = 1;      // 1 toward +y, 0 toward −y
};
