#pragma once
// The segment fixture: a pile platform of two structural segments built
// through the add operations as the design program enters them, and the
// deck top it is designed for.

#include <memory>

#include <piermodel/pdqw_zhuangtai.h>

namespace pierharness {

inline constexpr double kSegmentDeckTop = 5.4;  // m

std::unique_ptr<CPDQWZhuangTai> BuildPlatform();
// The members of one segment on its current axes: caps, piles, beams,
// slabs, berthing members with fenders and bollards; with
// onTransverseBeams the longitudinal beams rest on the transverse ones.
void BuildSegment(CPDQWJieGouDuan& seg, bool onTransverseBeams);

}  // namespace pierharness
