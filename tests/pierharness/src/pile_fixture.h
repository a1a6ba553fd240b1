#pragma once
// The pile fixture (pile/pier.xml and pier.cb): one platform of one
// segment with 3 × 3 caps, five of them on piles of every kind the pile
// calculation treats: a square 500 vertical friction pile, a PHC 600
// raking 4:1 at ALFA 30°, a fork of two PHC 600 raking 4:1 at ALFA 90° and
// 270° under one cap, a steel pipe 800 with two walls and a core, and a
// bored 1200 end-bearing pile; three strata of m 5, 15 and 40 MN/m⁴ under
// a flat excavation, a backfill rising towards land, ratio 0.5.

#include <piermodel/pdqw_fangan.h>

namespace pierharness {

inline constexpr const char* kPileFolder = "pile";
// The base of the imaginary surface the host keeps beside the file: the
// excavation level, so that the virtual mudline lies halfway up the fill.
inline constexpr double kPileBottomLevel = -8.0;

void BuildPileScheme(CPDQWFAData& data);

}  // namespace pierharness
