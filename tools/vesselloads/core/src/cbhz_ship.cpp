// The design ship: its defaults, areas, displacement regressions and lines.

#include <array>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <gravitymodel/record_lines.h>
#include <winport/format.h>

#include "record_line.h"
#include "vesselloads/cbhz_ship.h"

namespace vesselloads {

namespace {

// Coefficients of log Δ = a + b log DW, the formula the dialog texts show. For the first full-load
// pair and DW 10000 that is 0.404 + 0.932 * 4 = 4.132, or about 13550.
struct DisplacementPair {
    double a;
    double b;
};

// [kind][0 full-load Δf, 1 light Δl]; the ore carrier's light pair is the
// cargo ship's.
constexpr std::array<std::array<DisplacementPair, 2>, 3> kDisplacementPairs = {{
    {{{0.404, 0.932}, {0.308, 0.791}}},
    {{{0.294, 0.956}, {0.308, 0.791}}},
    {{{0.326, 0.950}, {0.224, 0.814}}},
}};

// The layout the writer writes: the ship info on a line of its own. Version
// 0 held it on the ship's line and the draughts on the state lines.
constexpr int kShipVersion = 1;

// The deadweight factor of the underwater area by loading state.
double ProjectionFactor(int state) {
    // Half load counts half the deadweight and ballast a third; full load and any other state
    // count all of it.
    switch (state) {
        case 1: return 0.5;
        case 2: return 1.0 / 3.0;
        default: return 1.0;
    }
}

}  // namespace

// DraughtOld keeps its column although the current layout takes the draughts from the ship info,
// so state lines of both versions have the same eleven fields.
int CPDQWShip_Param::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", Reserve1, Displacement, DraughtOld, Axw, Ayw, Reserve2,
              StackHeight, Reserve3, Reserve4, ContainerAxw, ContainerAyw);
    return 1;
}

int CPDQWShip_Param::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!detail::ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g\n", &Reserve1, &Displacement, &DraughtOld, &Axw, &Ayw,
                       &Reserve2, &StackHeight, &Reserve3, &Reserve4, &ContainerAxw, &ContainerAyw);
    return 1;
}

// The half-loaded state starts without displacement or hull areas instead of with the defaults of
// CPDQWShip_Param.
CPDQWShip::CPDQWShip() {
    Info.DraughtHalf = 6.5;
    States[1].Displacement = 0.0;
    States[1].Axw = 0.0;
    States[1].Ayw = 0.0;
}

// A state outside 0..2 yields Info.Real8, the same member that LoadData fills from the fourth
// state line of the older layout.
double CPDQWShip::Draught(int state) const {
    switch (state) {
        case 0: return Info.DraughtFull;
        case 1: return Info.DraughtHalf;
        case 2: return Info.DraughtBallast;
        default: return Info.Real8;
    }
}

// With Length 100, Breadth 20, a draught of 8 and cb 0.8 this is 1360 + 1600 = 2960 m².
double CPDQWShip::Get_S(int state, double cb) const {
    return 1.7 * Info.Length * Draught(state) + cb * Info.Length * Info.Breadth;
}

// The regression is fed with the reduced deadweight of the state, not with DW: at DW 30000 the
// ballast area is that of 10000.
double CPDQWShip::Get_BB(int state, int kind) const {
    double c = 0.0;
    double b = 0.0;
    GetBBXS(kind, c, b);
    return CalV(c, b, ProjectionDeadweight(state));
}

double CPDQWShip::ProjectionDeadweight(int state) const { return DW * ProjectionFactor(state); }

// An unknown kind leaves a and b as they were, so callers set them first. Any nonzero light
// selects the light-ship pair.
void CPDQWShip::GetMXS(int kind, int light, double& a, double& b) {
    if (kind < 0 || kind > 2) return;
    const DisplacementPair& pair = kDisplacementPairs[static_cast<std::size_t>(kind)][light == 0 ? 0 : 1];
    a = pair.a;
    b = pair.b;
}

// The zeros matter for an unknown kind, for which GetMXS writes nothing; without them CalV would
// get indeterminate values.
double CPDQWShip::CalM(int kind, int light, double DW) {
    double a = 0.0;
    double b = 0.0;
    GetMXS(kind, light, a, b);
    return CalV(a, b, DW);
}

// The empty columns are the places of the ship info in version 0: five at the start and one after
// FullDisplacement. Leaving them blank keeps every other field in its old column, so LoadData can
// scan both versions with one format.
int CPDQWShip::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf(",,,,,%g,%g,%g,%g,%g,%g,%g,%g,%g,,%d,%g,%g,%d\n", ReserveA, Cb, ReserveB, DW, ReserveC, ReserveD,
              ReserveE, ReserveF, FullDisplacement, ContainerWind, ReserveG, ReserveH, kShipVersion);
    Info.Save_Data(f);
    for (const CPDQWShip_Param& state : States) state.SaveData(f);
    return 1;
}

int CPDQWShip::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!detail::ReadRecordLine(f, line)) return 0;
    std::string text;
    int version = 0;
    // The version is the 19th and last field, so the whole line is scanned before the layout is
    // known. The %s target is a std::string, which C's own scanf family could not fill.
    calcframe::vsscanf(line, "%s,%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%g,%g,%d\n", &text, &Info.ShipType,
                       &Info.Length, &Info.Breadth, &Info.Depth, &ReserveA, &Cb, &ReserveB, &DW, &ReserveC,
                       &ReserveD, &ReserveE, &ReserveF, &FullDisplacement, &Info.Deadweight, &ContainerWind,
                       &ReserveG, &ReserveH, &version);
    // Tested before more lines are read, because the version decides whether an info line or a
    // state line comes next.
    if (!gravitymodel::RecordVersionKnown(*f, version, 0, kShipVersion, 19)) return 0;
    if (version == kShipVersion) {
        // Has to follow the scan above, which aims the blank columns of this layout at some of the
        // same Info members.
        if (!Info.Load_Data(f)) return 0;
        for (CPDQWShip_Param& state : States)
            if (!state.LoadData(f)) return 0;
        return 1;
    }
    // Older lines hold the ship info themselves; the draughts come from the
    // state lines' old place.
    Info.Int1 = winport::Atoi(text);
    // Same mapping as Draught(): the position is the state, and the last place goes to Real8.
    const std::array<double*, kStates> draughts = {&Info.DraughtFull, &Info.DraughtHalf, &Info.DraughtBallast,
                                                   &Info.Real8};
    for (std::size_t k = 0; k < States.size(); ++k) {
        if (!States[k].LoadData(f)) return 0;
        *draughts[k] = States[k].DraughtOld;
    }
    return 1;
}

}  // namespace vesselloads
