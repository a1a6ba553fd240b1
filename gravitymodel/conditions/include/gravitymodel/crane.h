#pragma once
// Rail-mounted portal cranes of the operating conditions: a crane stands on
// four outriggers (A, B on the front rail, C, D on the rear rail), each on a
// row of wheels. A crane draws itself in plan and turns its outrigger loads
// into wheel loads per metre of rail for a crane wheel-load case.
//
// Records are written "%f"/"%lf" and read "%g"; fields a line does not give
// keep their values. LoadData/SaveData: 1, or 0 for a null file. Counts read
// are clamped to the arrays (wheels 20, states 10, outriggers 4; a negative
// count reads as 0) and the surplus records are read and dropped, so the
// records after them stay in step. Names keep at most 49 GBK bytes.

#include <array>
#include <string>

#include "gravitymodel_export.h"

class CBase_SGT;

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class CMTMenJiLoad;

// Case code of the member wheel-load computation: the row of the one-crane
// (0–3) or two-crane (0–7) table that the spread length falls in.
enum MT_MJ_PB : int {
    MT_MJ_PB_0 = 0,
    MT_MJ_PB_1,
    MT_MJ_PB_2,
    MT_MJ_PB_3,
    MT_MJ_PB_4,
    MT_MJ_PB_5,
    MT_MJ_PB_6,
    MT_MJ_PB_7,
};

class CMTMenJiLun {
public:
    virtual ~CMTMenJiLun() = default;

    // "%lf,%lf,%lf,%lf": the spacing and three zeros; only the first value
    // is read back.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // The first wheel's distance from the outrigger's reference point, every
    // further wheel's distance from its left neighbour (m).
    double Spacing = 0.375;
};

class GRAVITYMODEL_EXPORT CMTMenJiZhiTui {
public:
    static constexpr int kMaxWheels = 20;
    static constexpr int kMaxStates = 10;
    static constexpr std::size_t kNameBytes = 49;

    CMTMenJiZhiTui();

    // Version 1: "1,wheels,r1,r2,r3,r4,states,1", the name, the wheel
    // records, then per state its name line and its load line. Version 0
    // holds the name in the first field and each state as "name,load".
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // The wheels in plan (mm) along +x from x − first spacing: rectangles
    // 100 × 300 in colour 2 joined by lines in colour 3. Nothing without
    // wheels.
    void DrawMe(CBase_SGT* canvas, double x, double y) const;

    std::string Name = "A";
    int WheelCount = 2;  // "支腿轮数", 0 to 20
    std::array<CMTMenJiLun, kMaxWheels> Wheels;
    std::array<double, 4> Reals = {440.0, 440.0, 440.0, 440.0};  // written; no table shows them
    int StateCount = 1;  // "状态数", 1 to 10
    std::array<std::string, kMaxStates> StateNames;  // "状态1" …
    std::array<double, kMaxStates> StateLoads;       // kN, "支腿%s荷载(kN)"
};

class GRAVITYMODEL_EXPORT CMTMenJi {
public:
    static constexpr int kMaxOutriggers = 4;
    static constexpr std::size_t kNameBytes = 49;

    CMTMenJi();
    virtual ~CMTMenJi() = default;
    CMTMenJi(const CMTMenJi&) = default;
    CMTMenJi& operator=(const CMTMenJi&) = default;

    // Version 1: "1,1,lift,outreach,weight,gauge,base,outriggers,1", the
    // code, the model, the outrigger records. Version 0 holds the code and
    // the model in the first two fields and has no lines of its own for them.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // Plan of the crane in mm with outrigger A at (x, y): the outline in
    // colour 1, the outrigger names and wheels in colour 3 and 2, and with
    // the flag the sea-side label "海侧" below, between two points that
    // widen the drawing's extents by 2000.
    void DrawMe(CBase_SGT* canvas, double x, double y, int seaSide) const;

    // Wheel loads per metre of rail over the case's spread length, for
    // outriggers whose wheels are evenly spaced: tables A (front rail) and B
    // (rear rail) per state, C = percent·A·0.01. distances[0] is the clear
    // distance between two cranes. Uneven wheels, wheel rows wider than the
    // gap between outriggers or than the gap between cranes are refused with
    // a message box; these, no wheels, or a crane count other than 1 or 2
    // give −1 and leave the case unchanged. Otherwise the case code of the
    // rear rail's last state.
    int GetMenJiLoad(int craneCount, double percent, CMTMenJiLoad* load, const double* distances) const;

    // Wheel loads per metre of rail for any wheel rows. The wheels of the
    // cranes stand in a row along the rail: per crane (after the clear
    // distance distances[j − 1] before crane j > 0) the pass's outrigger's
    // wheels, the base distance, and the same wheels again. For each state
    // of the first crane's outrigger A, table A (front rail, outrigger A)
    // and table B (rear rail, outrigger C) get the largest load per metre
    // that a run of consecutive wheels puts on the spread length L:
    // - a run fits when its span (first to last wheel) is at most L + 1e-9;
    // - each wheel carries its own crane's wheel load (outrigger load of the
    //   state / wheel count; a negative load counts as 0); with more than
    //   two cranes the wheel loads are 0;
    // - the value is taken per state, not carried over between states;
    // - of runs of equal load the earliest is kept; a crane without wheels
    //   adds none.
    // Result: the distance from the first wheel to the first wheel of the
    // governing run of the last state computed (0 when none).
    static double GetMenJiLoad(const CMTMenJi* cranes, int craneCount, double unused, CMTMenJiLoad* load,
                               const double* distances);

    int Int1 = 0;  // copied; neither written nor shown
    std::string Code = "M1";            // "%s代号"
    std::string Model = "Mh-2-25-1";    // written; no table shows it
    double MaxLift = 5.0;       // "最大起重量(t)"
    double MaxOutreach = 30.0;  // "最大幅度(m)"
    double SelfWeight = 115.0;  // "自重(t)"
    double RailGauge = 26.0;    // "轨距(m)"
    double BaseDistance = 17.5; // "基距(m)"
    std::array<CMTMenJiZhiTui, kMaxOutriggers> Outriggers;  // A, B front; C, D rear
    int OutriggerCount = 4;
};

}  // namespace gravitymodel
