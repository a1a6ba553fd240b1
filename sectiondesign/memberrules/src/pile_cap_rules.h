/*
 * Designs the bottom steel of a pile cap in steps shared by the classes of both editions.
 * IniPileCap loads the materials and replaces bad input with fallback values, SetPileCapSection
 * stores the moment and section, and DesignPileCap computes the steel and writes the results. All
 * state lives in the cap object, so the steps must run in that order, with h0 set by the caller
 * before the design step.
 */
#pragma once
// The steps both pile-cap classes share; Cap is either class.

#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <materials/material_lookup.h>

#include <coderules/flexure_vars.h>
#include <coderules/rule_common.h>

namespace coderules {

// Bars of one kind a cap needs across a length at 200 mm spacing.
inline int PileCapBarCount(float length, float deduction) {
    // Rounds the spaces up and adds one for the closing bar: length 3000 less 100 is 14.5 spaces,
    // so 15 + 1 = 16 bars. A length equal to the deduction still gives one bar.
    return static_cast<int>(std::ceil((length - deduction) / 200)) + 1;
}

template <class Cap>
void IniPileCap(Cap& cap, int grade, const int* zjCode, int gjCode, int kangZhen, int asArg) {
    cap.as = static_cast<float>(asArg);
    if (cap.as <= 0) {
        tell_error(201, "配筋计算时 as 错 !");
        cap.as = cap.as1 = 60;
    }
    cap.nKangZhen = kangZhen;
    if (kangZhen < 0 || kangZhen > 4) {
        tell_error(210, "配筋计算时抗震等级错 !");
        cap.nKangZhen = 0;
    }
    cap.coef1 = cap.coef2 = cap.coef3 = 1.0f;
    cap.T_eps = 0.001f;
    cap.eps = 1e-6f;
    cap.grade = grade;
    cap.nGJ = gjCode;
    const Con_Prop con = GetConProp(cap.grade);
    cap.fc = con.fc;
    cap.ft = con.ft;
    Rein_Prop zj;
    // A null pointer leaves nZJ as it was and zj at its defaults; the strength check further down
    // decides what happens next.
    if (zjCode) {
        cap.nZJ = *zjCode;
        get_rein_property(*zjCode, &zj);
    }
    cap.Es = zj.Es;
    cap.fy = std::min(zj.fy, kSteelCap);
    Rein_Prop gj;
    get_rein_property(gjCode, &gj);
    cap.fyv = std::min(gj.fy, kSteelCap);
    if (cap.fc <= 0) {
        tell_error(201, "配筋计算时混凝土强度等级错误!");
        cap.fc = 10;
    }
    // One unusable strength replaces both, so a valid partner value is also set to 310.
    if (cap.fy <= 0 || cap.fyv <= 0) {
        tell_error(210, "配筋计算时钢筋强度等级错误!");
        cap.fy = cap.fyv = 310;
    }
    cap.default_min_PJ();
    cap.default_max_PJ();
}

// set_value up to the effective depth.
template <class Cap>
void SetPileCapSection(Cap& cap, float moment, float width, float height, int option) {
    // Reads nKangZhen, so Ini must come first; at grade 0 the option passed in is ignored.
    cap.nOption = cap.nKangZhen == 0 ? 0 : option;
    cap.M0 = cap.M = std::fabs(moment);
    cap.b = width;
    cap.h = height;
    if (cap.b <= 0 || cap.h <= 0) {
        tell_error(210, "配筋计算时截面宽高错误 ！");
        cap.b = 200;
        cap.h = 500;
    }
}

template <class Cap>
void DesignPileCap(Cap& cap, CVarStore& varWan) {
    cap.Ini_CJCX();
    // For M = 500e6, fy = 360 and h0 = 940 this gives 500e6 / 287640 ≈ 1738 mm². fy and h0 must be
    // nonzero here.
    cap.As = cap.M / (0.85f * cap.fy * cap.h0);
    cap.As1 = 0;
    const float calculated = cap.As;
    const float area = cap.b * cap.h;
    // The minimum counts on the full section b·h, not b·h0. The extra 1 mm² treats a result barely
    // above the minimum as minimum steel: a 1000 × 1000 section at 0.0015 keeps 1738 but turns
    // 1043 into 1500.
    if (area * cap.rou_min + 1 > cap.As) {
        cap.bGouZao1 = 1;
        // The note needs the calculated ratio, so it is built before As is overwritten.
        cap.szMsg[2] = calcframe::FormatTyped(
            "抗弯拉筋按构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", cap.As / area * 100,
            cap.rou_min * 100);
        cap.As = area * cap.rou_min;
    }
    SetFlexureFlag(varWan, "Wan.bDanJin", 1);
    SetFlexureFlag(varWan, "Wan.bChaoJM", cap.bChaoXian1 == 1 ? 1 : 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoLa", cap.bGouZao1 == 1 ? 1 : 0);
    varWan.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", cap.rou_min);
    SetFlexureFlag(varWan, "Wan.bChaoJinLa", 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinYa", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoYa", 1);
    varWan.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", cap.rou_min_ya);
    std::string text;
    if (cap.bGouZao1)
        text = calcframe::FormatTyped(
            "As=M/(0.85*f`y~*h`0~)=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~",
            calculated, calculated / area * 100, cap.rou_min * 100, cap.As);
    else
        text = calcframe::FormatTyped("A`s~=M/(0.85f`y~h`0~)=%.0fmm^2~  ρ=%.2f%% > ρ`min~=%.2f%%",
                                      cap.As, cap.As / area * 100, cap.rou_min * 100);
    varWan.SetText("Wan.RTF.As", "受拉侧配筋mm2", text);
}

}  // namespace coderules
