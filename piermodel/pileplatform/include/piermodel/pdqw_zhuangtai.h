#pragma once
// CPDQWZhuangTai: one pile platform of a scheme, a row of structural
// segments along the wharf separated by expansion joints, with one set of
// longitudinal axes its segments share (each holds a copy, brought in line
// by SetJGDZZX) and the deck surfacing. Lengths in m from the platform's
// origin: x along the wharf, y from the platform front line.

#include <memory>
#include <string>
#include <vector>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_jiegouduan.h"
#include "piermodel/pdqw_zhouxian.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWZhuangTai : public CPDQWBase {
public:
    static constexpr std::size_t kNameBytes = 31;
    // Most longitudinal axes a platform holds.
    static constexpr int kMaxLongitudinalAxes = 20;

    // Tag 1, one segment "JGD1", 8 longitudinal axes 1.8, 5.2 × 5, 1.8.
    CPDQWZhuangTai();
    CPDQWZhuangTai(const CPDQWZhuangTai&) = delete;
    CPDQWZhuangTai& operator=(const CPDQWZhuangTai&) = delete;
    ~CPDQWZhuangTai() override;

    const std::string& GetBH() const { return BH; }
    // Keeps at most kNameBytes GBK bytes, cut on a character.
    void SetBH(const std::string& name);

    // n longitudinal axes (a new spacing 5.2), handed to every segment.
    void SetYZXNum(int n);
    // n segments: new ones "JGD<k>" with a joint of 0.02 m before each;
    // fewer cut the segments and joints. The caller hands the axes over
    // (SetJGDZZX) afterwards.
    void SetJGDNum(int n);
    // Every segment takes the platform's longitudinal axes and tag.
    void SetJGDZZX();
    // Deletes every segment; jgdNum stays.
    void ClearJGD();
    // Length without the end joints: segments plus the joints between them.
    double GetDX() const;
    // Width: the longitudinal spacings.
    double GetDY() const;
    // x of the start of segment k.
    double GetJGDXs(int k) const;
    // Every segment's axes from x0 along, mm.
    void DrawJGD(CBase_SGT* sgt, double x0, double y0, int flag) const;

    // The ZT element; 0 for null, else 1. Reading hands the axes to the
    // segments and then has each compute its derived values on them.
    int SaveData(CYqXMLLoadAndSave* xml);
    int LoadData(CYqXMLLoadAndSave* xml);

    std::string BH;
    int jgdNum = 1;
    std::vector<std::unique_ptr<CPDQWJieGouDuan>> JGD;
    double SSFS = 0;          // joint at the start (m)
    double SSFE = 0;          // joint at the end (m)
    std::vector<double> SSF;  // joints between consecutive segments (m)
    int yzxNum = 8;
    CPDQWZhouXian ZZX;
    double MCH = 0.02;   // surface layer thickness (m)
    double MHCH = 0.02;  // wearing layer thickness (m)
    double MCG = 24.0;   // surface layer unit weight (kN/m³)
    double MHCG = 24.0;  // wearing layer unit weight (kN/m³)
    double DHHZ = 0;     // stacked cargo load
};
