#pragma once
// What the settlement and bearing tools read of the outside program's
// project and cross-section, in one place: the wharf's levels and kind,
// the operating conditions, the water levels, the loads of a condition,
// the crane record and the mooring record.

#include <array>
#include <vector>

#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_gongcheng.h>

namespace subsidence {

// A strip load across the wharf from x over the width, q0 at x to q1 at its end.
struct HostStrip {
    double x = 0;
    double width = 0;
    double q0 = 0;
    double q1 = 0;
};

// A line load along the wharf at x.
struct HostPoint {
    double x = 0;
    double force = 0;
};

// The crane of a condition: rails, bearing width, wheel loads per working case.
struct HostCrane {
    static constexpr int kCases = gravitymodel::CMTMenJiLoad::kStates;
    int cases = 0;
    double frontX = 0;        // front rail x (the record's first position)
    double rearX = 0;         // rear rail x
    double railTop = 0;       // rail-top elevation (the record's third position)
    double bearingWidth = 0;  // width a rail bears on
    std::array<double, kCases> frontV{}, rearV{}, frontH{}, rearH{};
    // 0 no rear rail, 1 on the structure, 2 on the fill, at the plane x.
    int rearRailType = 0;
};

// The ship's mooring force at the bollard.
struct HostMooring {
    double x = 0;           // bollard x
    double height = 0;      // bollard height above the wharf top
    double horizontal = 0;  // lateral component
    double vertical = 0;
};

// The conditions of the project: its operating-condition value less one,
// 1 or 2.
int HostConditionCount(const gravitymodel::CGRQWGongCheng& project);
// The project's wharf kind (0 quay wall).
int HostWharfType(const gravitymodel::CGRQWGongCheng& project);
double HostWharfTop(const gravitymodel::CGRQWGongCheng& project);
double HostBedTop(const gravitymodel::CGRQWGongCheng& project);
double HostBackfillTop(const gravitymodel::CGRQWGongCheng& project);
// Elevation and residual head of water level w (0 outside the list).
double HostWaterElevation(const gravitymodel::CGRQWGongCheng& project, int w);
double HostResidualHead(const gravitymodel::CGRQWGongCheng& project, int w);
// 10 × the water density of the project's current record, kN/m³.
double HostWaterUnitWeight(const gravitymodel::CGRQWGongCheng& project);

// Loads of condition k (0 or 1; empty outside): the stability yard loads,
// the custom loads and the construction surcharges and line loads.
std::vector<HostStrip> HostYardLoads(const gravitymodel::CGRQWGongCheng& project, int k);
std::vector<HostStrip> HostCustomStrips(const gravitymodel::CGRQWGongCheng& project, int k);
std::vector<HostPoint> HostCustomPoints(const gravitymodel::CGRQWGongCheng& project, int k);
std::vector<HostStrip> HostConstructionStrips(const gravitymodel::CGRQWGongCheng& project, int k);
std::vector<HostPoint> HostConstructionPoints(const gravitymodel::CGRQWGongCheng& project, int k);

// The cross-section's crane record of condition k with its rear-rail type
// at the plane x.
HostCrane HostCraneOf(const gravitymodel::CGRQWDuanMianBase& section, int k, double planeX);
HostMooring HostMooringOf(const gravitymodel::CGRQWDuanMianBase& section);

// The main structure's seaward base edge (its front toe included, the
// edge the section's stored moments are taken about; the base runs from it
// over the width to the back face), width and length (0 without one).
double HostToeX(const gravitymodel::CGRQWDuanMianBase& section);
double HostBaseWidth(const gravitymodel::CGRQWDuanMianBase& section);
double HostStructureLength(const gravitymodel::CGRQWDuanMianBase& section);

}  // namespace subsidence
