#pragma once
// Mobile machinery on the wharf deck: a machine's outline, its nearest
// approaches, a coefficient and up to 100 wheels with their centres,
// contact areas and loads, in plan coordinates from the outline's lower
// left corner (m). Codes and wheel numbers hold at most 31 GBK bytes. A
// machine element whose wheel count lies outside 0 … 100 is damaged: kept
// as it was and noted; a text record with it is refused.

#include <array>
#include <string>

#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;

// One wheel.
class PIERMODEL_EXPORT CPDQWLiuJiLun : public CPDQWBase {
public:
    static constexpr std::size_t kMaxNameBytes = 31;

    ~CPDQWLiuJiLun() override = default;

    void SetBH(const std::string& number);
    // The empty element with "BH", "P", "a", "b", "X", "Y".
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    // "%s,%lf,%lf,%lf,%lf,%lf": number, load, length, width, x, y.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    std::string BH = "A";  // wheel number
    double P = 15;         // wheel load (kN)
    double a = 0.2;        // contact length along y (m)
    double b = 0.25;       // contact width along x (m)
    double X = 0;          // centre x (m)
    double Y = 0;          // centre y (m)
};

// One machine.
class PIERMODEL_EXPORT CPDQWLiuJi : public CPDQWBase {
public:
    static constexpr int kMaxWheels = 100;
    static constexpr std::size_t kMaxNameBytes = 31;

    // Numbers the wheels and places the first four.
    CPDQWLiuJi();
    ~CPDQWLiuJi() override = default;

    // Wheels 0 … 25 "A" … "Z", then "A1" … "Z1", "A2" … "Z2", "A3" … "V3".
    void SetBH();
    void SetCode(const std::string& code);
    // The plan (mm) at (x0 + x·1000, y0 + y·1000): outline and its two
    // dimensions, the wheels in use with their numbers, the axes and the
    // heading arrow.
    void DrawMe(CBase_SGT* canvas, double x0, double y0) const;
    // The element with "BH", "L", "W", "NL", "NW", "NLUN", "K" and a "Lun"
    // per wheel in use; a coefficient below 1e-5 reads as 1.0.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    // The machine line and a line per wheel in use; the reader keeps the
    // coefficient as read.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    std::string BH = "JX";  // machine code
    double L = 7;           // outline length along x (m)
    double W = 2.5;         // outline width along y (m)
    double NL = 0.5;        // longitudinal nearest approach (m)
    double NW = 0.1;        // transverse nearest approach (m)
    int NLUN = 4;           // wheels in use, 0 … 100
    double K = 1.0;         // coefficient of the machine
    std::array<CPDQWLiuJiLun, kMaxWheels> Lun;

    // The wheels in use, within the array.
    int Wheels() const;
};
