#pragma once
// Where the outside program puts the machines of a mobile-machinery case
// on a slab Lx × Ly, and the wheel loads of one placement.
//
// A case with action points stands fixed (a case read from a file keeps
// neither its fixed flag, its turning flag nor its merge mode, and the
// case grid keeps points only for fixed cases): machine 1 (and machine 2
// with two machines) is placed at each of its points in turn. Direction 0
// (transverse) exchanges the wheel layout's x and y (with the outline and
// the contact sizes); the swap flags set the mirror flags (about X: across
// the width, about Y: across the length); then ResetMe moves the origin to
// the point.
// A case without points is free: machine 1's origin steps over the slab
// from (0, 0) by the period's longitudinal and transverse search steps
// while the outline of the group lies inside; with turning each position
// is also taken with both mirror flags set. Two machines form the group
// behind (series: machine 2 at + length + longitudinal spacing), beside
// (parallel: + width + transverse spacing) or both (each position in both
// forms), with machine 1's spacings. So a group of L × W gives
// ⌊(Lx − L)/s⌋ + 1 by ⌊(Ly − W)/s⌋ + 1 positions.
// Every wheel is a patch of its contact sizes with its pressure times the
// machine's impact factor.

#include <vector>

#include "piercalc/ju_xing_ban_fem.h"
#include "piercalc/load_set.h"

namespace deckharness {

struct MachinePlacement {
    int caseIndex = 0;             // in the period's case list
    std::vector<CJiXie> machines;  // one or two, placed
};

struct FreeSearch {
    int turning = 0;  // also both mirror flags
    int merge = 0;    // 0 series, 1 parallel, 2 both
};

// The placements of one case; none when a machine index is outside the
// list.
std::vector<MachinePlacement> PlaceCase(const CLJGK& c, int caseIndex, const std::vector<CJiXie>& machines,
                                        float stepAlong, float stepAcross, const FreeSearch& search, double lx,
                                        double ly);
// Positions of a group L × W stepped over the slab.
int ClosedCount(double lx, double ly, double l, double w, double stepAlong, double stepAcross);
// The placement's wheels as patch loads of the load case.
void AddWheelPatches(const MachinePlacement& p, int loadCase, CJuXingBanJSFem& slab);

}  // namespace deckharness
