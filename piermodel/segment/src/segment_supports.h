#pragma once
// What a beam of the segment rests on at its two ends, for the plan
// rectangle, the drawings and the 3D model: caps (or, for an edge beam,
// one proxy cap per berthing member), or, when the longitudinal beams rest
// on the transverse beams, those beams (proxy beams at the berthing
// members). The proxies are held here, so the pointers live as long as the
// object. dropFlags applies the segment's HLDBD/HLDBU or ZLDBL/ZLDBR rule.

#include "piermodel/pdqw_jiegouduan.h"

namespace pier::segment {

struct CapSupports {
    CapSupports() = default;
    CapSupports(const CapSupports&) = delete;
    CapSupports& operator=(const CapSupports&) = delete;
    const CPDQWZhuangMao* start = nullptr;
    const CPDQWZhuangMao* end = nullptr;
    CPDQWZhuangMao proxyStart, proxyEnd;
};

struct BeamSupports {
    BeamSupports() = default;
    BeamSupports(const BeamSupports&) = delete;
    BeamSupports& operator=(const BeamSupports&) = delete;
    const CPDQWLiang* start = nullptr;
    const CPDQWLiang* end = nullptr;
    CPDQWLiang proxyStart, proxyEnd;
};

// A transverse beam's caps.
void HengLiangCaps(const CPDQWJieGouDuan& seg, const CPDQWLiang& beam, bool dropFlags, CapSupports& out);
// A longitudinal beam's caps; an edge beam's proxies are BT + T long.
void ZongLiangCaps(const CPDQWJieGouDuan& seg, const CPDQWLiang& beam, bool dropFlags, CapSupports& out);
// A longitudinal beam's transverse beams (segment XHL 1).
void ZongLiangBeams(const CPDQWJieGouDuan& seg, const CPDQWLiang& beam, bool dropFlags, BeamSupports& out);

}  // namespace pier::segment
