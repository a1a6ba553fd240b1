#pragma once
// The geology of a project: soil layers, boreholes of up to 15 layers, up
// to 10 boreholes, and the standard stratum with its soil parameters. Text
// readers take a record only when whole and sound (counts within their
// arrays, numbers finite), else return 0 with the record unchanged; the
// stratum's element reader keeps the stratum when the element is damaged.

#include <array>
#include <string>

#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

// A soil layer.
class PIERMODEL_EXPORT CPDQWBZDC : public CPDQWBase {
public:
    static constexpr std::size_t kMaxNameBytes = 103;

    ~CPDQWBZDC() override = default;
    // "%s,%f": name, thickness. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
    // The name cut to 103 GBK bytes on a character.
    void SetName(const std::string& name);

    std::string MingCheng = "淤泥";  // name
    double HouDu = 6.0;              // thickness (m)
    int BH = 0;                      // layer number
};

// A borehole: its layers run down from the top elevation.
class PIERMODEL_EXPORT CPDQWBZZK : public CPDQWBase {
public:
    static constexpr int kMaxLayers = 15;

    CPDQWBZZK();
    ~CPDQWBZZK() override = default;

    // Numbers the first 10 layers 0 … 9.
    void IniDCBH();
    // Where y lies against layer `layer`: -1 at or above its top (within
    // 0.001), 1 at or below its bottom (within 0.001), 0 inside; 0 for a
    // layer that does not exist.
    int GetWeiZhi(int layer, float y) const;
    // "%d,%f,%s": count, elevation, name; then each layer in use.
    int SaveData(calcframe::TextFile* f) const;
    // Refuses a layer count outside 0 … 15.
    int LoadData(calcframe::TextFile* f);

    int CengShu = 2;           // layers in use, 0 … 15
    double DingGaoCheng = 0.0; // top elevation (m)
    std::string MingCheng = "钻孔1";
    std::array<CPDQWBZDC, kMaxLayers> DiCeng;
};

// The geology: up to 10 boreholes.
class PIERMODEL_EXPORT CPDQWDiZhi : public CPDQWBase {
public:
    static constexpr int kMaxBoreholes = 10;

    ~CPDQWDiZhi() override = default;
    // "%d" with the count, then each borehole in use.
    int SaveData(calcframe::TextFile* f) const;
    // Refuses a borehole count outside 0 … 10 or a damaged borehole.
    int LoadData(calcframe::TextFile* f);

    int ZuanKongShu = 1;  // boreholes in use, 0 … 10
    std::array<CPDQWBZZK, kMaxBoreholes> ZuanKong;
};

// A standard stratum with its soil parameters.
class PIERMODEL_EXPORT CPDQWBZDC_CS : public CPDQWBZDC {
public:
    static constexpr int kMaxPoints = 20;

    CPDQWBZDC_CS();
    ~CPDQWBZDC_CS() override = default;

    // Pile size factors for a pile diameter d (m): (0.8/d)^k above 0.8 m,
    // else 1; side k = 1/3 for sand (TLB ≠ 0) or 1/5, end k = 1/3 or 1/4.
    double GetPxsi(double d) const;
    double GetPxp(double d) const;

    // The layer's line, then the parameter lines: the point count (cut to
    // 20 on reading), the pressures and void ratios, the resistances with
    // the mark 1 and the two further values.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
    // The element with the layer's and the parameters' attributes and the
    // children "P" and "e"; the two further values are not in it.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    double GAMA = 18.0;   // unit weight
    double GAMA1 = 20.0;  // second unit weight
    double C = 25.0;      // cohesion
    double FAI = 5.0;     // friction angle
    double C1 = 25.0;     // second cohesion
    double FAI1 = 5.0;    // second friction angle
    double TAO = 10.0;
    double BI = 0.0;
    int YLNUM = 9;        // pressure / void-ratio points in use, at most 20
    std::array<double, kMaxPoints> P{};  // pressures
    std::array<double, kMaxPoints> e{};  // void ratios
    double CZ = 19.0;     // 桩侧阻力 (kPa)
    double DZ = 800.0;    // 桩端阻力 (kPa)
    double KBXS = 0.7;    // 抗拔系数
    double m = 15.0;      // m value (MN/m4)
    double CZL = 160.0;
    int TLB = 0;          // 0 黏性土、粉土; else 砂土、碎石类土
    double Further1 = 1.6;  // kept in the text record only
    double Further2 = 2.0;  // kept in the text record only
};
