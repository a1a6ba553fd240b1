/*
 * Adapts two pile-cap beam classes to the shared coderules routines, which take the object itself
 * and do the initialising, section loading and design. What stays here is the effective depth, the
 * reset of As and the minimum steel ratios. set_value must come before Bent_DJ, because the ratios
 * divide by the section area it loads.
 */
#include "sectiondesign/pj_beam_zhuangmao.h"

#include <algorithm>

#include "pile_cap_rules.h"

namespace {

// Areas of one Ø14 bottom bar and one Ø10 side bar.
constexpr float kBottomBar = 153.9f;
constexpr float kSideBar = 78.5f;

}  // namespace

void PJ_BEAM_ZhuangMao_GangGong98::Ini(int gradeArg, int zjCode, int gjCode, int kangZhen,
                                       int asArg) {
    // The pointer refers to this call's own parameter, so it is valid only until Ini returns.
    coderules::IniPileCap(*this, gradeArg, &zjCode, gjCode, kangZhen, asArg);
}

void PJ_BEAM_ZhuangMao_GangGong98::set_value(float moment, float width, float height,
                                             int option) {
    coderules::SetPileCapSection(*this, moment, width, height, option);
    h0 = h - as;
    if (h0 <= 0) {
        tell_error(210, "配筋计算时 h0错误 ！");
        // After the error is reported, a positive depth replaces the bad one.
        h0 = 300;
    }
    As = 0;
    Ini_CJCX();
    default_min_PJ();
}

void PJ_BEAM_ZhuangMao_GangGong98::Bent_DJ() { coderules::DesignPileCap(*this, varWan); }

void PJ_BEAM_ZhuangMao_GangGong98::default_min_PJ() {
    const float area = b * h;
    if (area <= 0) return;  // no section before set_value
    rou_min = coderules::PileCapBarCount(b - 2 * as, 14) * kBottomBar / area;
    rou_min_side = coderules::PileCapBarCount(h - 2 * as, 10) * kSideBar / area;
}

void PJ_BEAM_ZhuangMao_GangGong2011::Ini(int gradeArg, const int* zjCode, int gjCode,
                                         int kangZhen, int asArg) {
    coderules::IniPileCap(*this, gradeArg, zjCode, gjCode, kangZhen, asArg);
}

void PJ_BEAM_ZhuangMao_GangGong2011::set_value(float moment, float width, float height,
                                               int option) {
    coderules::SetPileCapSection(*this, moment, width, height, option);
    JS_h0();
    As = 0;
    Ini_CJCX();
    default_min_PJ();
}

void PJ_BEAM_ZhuangMao_GangGong2011::Bent_DJ() { coderules::DesignPileCap(*this, varWan); }

void PJ_BEAM_ZhuangMao_GangGong2011::default_min_PJ() {
    // Zero bMinPJ clears both ratios, so none survives from an earlier section.
    if (bMinPJ == 0) {
        rou_min = 0;
        rou_min_side = 0;
        return;
    }
    const float area = b * h;
    if (area <= 0) return;
    // Only the bottom ratio has a floor: 3 bars in 400×1000 give 461.7/400000 = 0.00115, raised to
    // 0.0015.
    rou_min = std::max(coderules::PileCapBarCount(b - 2 * as, 16) * kBottomBar / area, 0.0015f);
    rou_min_side = coderules::PileCapBarCount(h - 2 * as, 12) * kSideBar / area;
}
