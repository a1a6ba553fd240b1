#pragma once
// A quay crane type: main dimensions, four legs along the rails and the
// wheels under each leg, with text records and a plan drawing. Names are
// kept within 19 GBK bytes, cut on a character.

#include <array>
#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;

// One wheel of a leg.
class PIERMODEL_EXPORT CPDQWMenJiLun : public CPDQWBase {
public:
    CPDQWMenJiLun() = default;
    explicit CPDQWMenJiLun(double spacing) : JianJu(spacing) {}
    ~CPDQWMenJiLun() override = default;

    // "%lf,%lf,%lf,%lf": the spacing and three zeros. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    // The line, taken when whole and finite; else 0, unchanged.
    int LoadData(calcframe::TextFile* f);

    // The first wheel's distance from the leg, every other's from its left
    // neighbour (m).
    double JianJu = 0.375;
};

// One leg.
class PIERMODEL_EXPORT CPDQWMenJiZhiTui : public CPDQWBase {
public:
    static constexpr int kMaxWheels = 20;
    static constexpr std::size_t kMaxNameBytes = 19;

    CPDQWMenJiZhiTui();
    explicit CPDQWMenJiZhiTui(const std::string& name);
    ~CPDQWMenJiZhiTui() override = default;

    // The leg line, then a line per wheel in use. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    // Taken only when whole and sound (wheel count 0 … 20, numbers finite);
    // else 0 with the leg unchanged.
    int LoadData(calcframe::TextFile* f);
    // The wheels in use as rectangles round their centres, joined by lines;
    // (x, y) is the leg. Nothing without wheels.
    void DrawMe(CBase_SGT* canvas, double x, double y) const;
    // The name cut to 19 GBK bytes on a character.
    void SetName(const std::string& name);

    std::string MingCheng = "A";  // leg name
    int LunShu = 2;               // wheels in use, 0 … 20
    std::array<CPDQWMenJiLun, kMaxWheels> Lun;
    double TuiYa_Max = 440;       // maximum leg load (kN)
    double TuiYa_GZ = 440;        // working leg load (kN)
    double TuiYa_FGZ = 440;       // idle leg load (kN)
    double TuiYa_4 = 440;         // kept in the record only (kN)
};

// A quay crane.
class PIERMODEL_EXPORT CPDQWMenJi : public CPDQWBase {
public:
    static constexpr int kMaxLegs = 4;
    static constexpr std::size_t kMaxNameBytes = 19;

    CPDQWMenJi();
    ~CPDQWMenJi() override = default;

    // The crane line, then each leg in use. 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    // Taken only when whole and sound (leg count 0 … 4, each leg sound);
    // else 0 with the crane unchanged.
    int LoadData(calcframe::TextFile* f);
    // The plan: the rectangle of base distance × rail gauge from (x0, y0),
    // all four legs at its corners whatever the leg count, and "海侧".
    void DrawMe(CBase_SGT* canvas, double x0, double y0) const;
    void SetDaiHao(const std::string& code);
    void SetXingHao(const std::string& model);

    std::string DaiHao = "M1";            // code
    std::string XingHao = "Mh-2-25-1";    // model
    double QiZhongLiang = 5;              // maximum lifting capacity (t)
    double FuDu = 30;                     // maximum reach (m)
    double ZiZhong = 115;                 // self weight (t)
    double GuiJu = 26;                    // rail gauge (m)
    double JiJu = 17.5;                   // base distance (m)
    std::array<CPDQWMenJiZhiTui, kMaxLegs> ZhiTui;
    int ZhiTuiShu = 4;                    // legs in use, 0 … 4
};
