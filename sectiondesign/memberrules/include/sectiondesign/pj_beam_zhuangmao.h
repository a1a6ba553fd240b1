#pragma once
// Pile-cap flexure by both editions: a lever arm of 0.85·h0 and minimum
// ratios counted from the bars a cap needs by spacing (Ø14 bottom bars and
// Ø10 side bars at 200 mm). Calling order: Ini, the custom-grade setters
// when needed, set_value, Bent_DJ.

#include "sectiondesign/pj_beam_2011.h"
#include "sectiondesign/pj_beam_98.h"

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT PJ_BEAM_ZhuangMao_GangGong98 : public PJ_BEAM_GangGong98 {
public:
    // The general forms stay callable beside the pile cap's own.
    using PJ_BEAM_GangGong98::Ini;
    using PJ_BEAM_GangGong98::set_value;
    // Materials by grade (fy and fyv at most 360), as (0 or below: reported
    // and 60) and the seismic grade (outside 0 … 4: reported and 0).
    void Ini(int gradeArg, int zjCode, int gjCode, int kangZhen, int asArg);
    // Moment (N·mm), width, height, option; h0 = h − as.
    void set_value(float moment, float width, float height, int option);
    // As = M/(0.85·fy·h0), at least the minimum.
    void Bent_DJ();
    void default_min_PJ() override;

    float rou_min_side = 0;  // minimum side bars over b·h
};

class SECTIONDESIGN_EXPORT PJ_BEAM_ZhuangMao_GangGong2011 : public PJ_BEAM_GangGong2011 {
public:
    // The general forms stay callable beside the pile cap's own.
    using PJ_BEAM_GangGong2011::Ini;
    using PJ_BEAM_GangGong2011::set_value;
    // As the 1998 form; the longitudinal code is read through the pointer
    // (null is reported like an unknown steel grade).
    void Ini(int gradeArg, const int* zjCode, int gjCode, int kangZhen, int asArg);
    // h0 from JS_h0.
    void set_value(float moment, float width, float height, int option);
    void Bent_DJ();
    void default_min_PJ() override;

    float rou_min_side = 0;
};
