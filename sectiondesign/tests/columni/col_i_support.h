#pragma once
// I sections of the column tests: the shape, a C30 member (fc 14.3) with
// bars fy = f′y at as = a′s = 40, and the concrete of a compressed depth
// summed over the shape's three rectangles, so that an oracle's stress block
// never comes from the rules' own zone formulas.

#include <algorithm>

#include <sectiondesign/pj_column_i.h>

#include "columnrules/col98_support.h"

namespace colitest {

// Web b × h; the tension-side flange bfLa × hfLa, the compression-side one
// bfYa × hfYa (mm).
struct Shape {
    double b, h, bfLa, hfLa, bfYa, hfYa;
};

// Ini and the case: kN and kN·m, compression negative.
inline void Prepare(PJ_COLUMN_I_GangGong2011& rules, const Shape& s, double nKN, double mKNm, double l0 = 4000,
                    double fy = 360, float rouMin = 0.006f) {
    col98test::Materials m;
    m.fy = m.fy1 = static_cast<float>(fy);
    col98test::Prepare(rules, m, rouMin);
    rules.set_value(static_cast<float>(mKNm * 1e6), 0, 0, 0, static_cast<float>(nKN * 1e3), static_cast<float>(s.b),
                    static_cast<float>(s.h), static_cast<float>(s.bfLa), static_cast<float>(s.hfLa),
                    static_cast<float>(s.bfYa), static_cast<float>(s.hfYa), static_cast<float>(l0), COLUMNJM_JX, 0);
}

// The concrete above the depth x (from the compressed edge) at `stress`:
// its force and its moment about the depth `about`, positive for a force
// above that depth.
struct Block {
    double force = 0, moment = 0;
};
inline Block Concrete(const Shape& s, double x, double stress, double about) {
    Block block;
    const auto add = [&](double width, double top, double bottom) {
        bottom = std::min(bottom, x);
        if (bottom <= top) return;
        const double f = stress * width * (bottom - top);
        block.force += f;
        block.moment += f * (about - (top + bottom) / 2);
    };
    add(s.bfYa, 0, s.hfYa);
    add(s.b, s.hfYa, s.h - s.hfLa);
    add(s.bfLa, s.h - s.hfLa, s.h);
    return block;
}

}  // namespace colitest
