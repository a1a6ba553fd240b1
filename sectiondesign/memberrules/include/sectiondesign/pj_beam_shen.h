#pragma once
// Deep beams by both editions: flexure with the deep-beam lever arm and a
// shear design that gives the horizontal distributed steel (Av) for given
// vertical distributed steel (AsvShen, mm² per mm). Calling order: Ini,
// set_value, Bent_DJ, Sheer. Single precision throughout.

#include "sectiondesign/pj_beam_2011.h"
#include "sectiondesign/pj_beam_98.h"

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT PJ_BEAM_Shen_GangGong98 : public PJ_BEAM_GangGong98 {
public:
    // The general forms stay callable beside the deep beam's own.
    using PJ_BEAM_GangGong98::Ini;
    using PJ_BEAM_GangGong98::set_value;
    // l0 in metres; s is the shear-span ratio λ of concentrated loads.
    void Ini(float l0m, int gradeArg, int zjCode, int gjCode, int kangZhen, float rouMinYaPercent,
             int loadForm, float s, int asArg, int as1Arg);
    void set_value(float moment, float shear, float torque, float width, float height,
                   float asvShen, int position, int option);
    void Bent_DJ();
    void Sheer();
    void default_min_PJ() override;

    // λ = l0/h, at least 1; 1.
    int JS_Shen_KuaGaoBi(float& lam) const;
    // hd = h − 0.25(λ − 1)(h − h0); 1.
    int JS_Shen_hd(float lam, float& hd) const;
    // Lever-arm factor A by λ and position; 1.
    int JS_Shen_Atemp(float lam, float& a) const;

    float bShen = 0, hShen = 0;
    float l0 = 0;               // effective span, mm
    float AsvShen = 0;          // given vertical distributed steel
    float rou_sh_min = 0;       // horizontal distributed steel minimum
    float rou_sv_min_shen = 0;  // vertical distributed steel minimum
    int bShenGouZao = 0;        // horizontal steel set by its minimum

private:
    float s_ = 0;  // shear-span ratio of concentrated loads
};

class SECTIONDESIGN_EXPORT PJ_BEAM_Shen_GangGong2011 : public PJ_BEAM_GangGong2011 {
public:
    // The general forms stay callable beside the deep beam's own.
    using PJ_BEAM_GangGong2011::Ini;
    using PJ_BEAM_GangGong2011::set_value;
    // zjCodes[0] is the longitudinal code; s is the distance a (m) of a
    // concentrated load.
    void Ini(float l0m, int gradeArg, const int* zjCodes, int gjCode, int kangZhen,
             float rouMinYaPercent, int loadForm, float s, int asArg, int as1Arg);
    // h0 from JS_h0, or h − 0.2h (support) / h − 0.1h (midspan) when l0/h ≤ 2.
    void set_value(float moment, float shear, float torque, float width, float height,
                   float asvShen, int position, int option);
    void Bent_DJ();
    void Sheer();
    void default_min_PJ() override;

    // λ = l0/h, at least 2.
    float Get_l0h() const;
    // αd = 0.8 + 0.04λ.
    float Get_Alfad(float lam) const;
    // Lever arm αd·(h0 − x/2).
    float Get_z(float alfad, float x) const;

    float l0 = 0;
    float AsvShen = 0;
    float rou_sh_min = 0;
    float rou_sv_min_shen = 0;
    int bShenGouZao = 0;

private:
    float s_ = 0;  // distance of a concentrated load, m
};
