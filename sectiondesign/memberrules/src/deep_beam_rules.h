#pragma once
// What the deep-beam classes of both editions share.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <calcframe/var_store.h>
#include <materials/material_lookup.h>

#include <coderules/rule_common.h>

namespace coderules {

// set_value up to the effective depth: option, position, forces and the
// section (0 or below: reported and 200 × 500).
template <class Beam>
void SetDeepSection(Beam& beam, float moment, float shear, float torque, float width,
                    float height, int position, int option) {
    beam.nOption = beam.nKangZhen == 0 ? 0 : option;
    beam.iBuWei = (position == 0 || position == 1) ? position : 1;
    beam.M0 = beam.M = std::fabs(moment);
    beam.V0 = beam.V = std::fabs(shear);
    beam.T0 = beam.T = std::fabs(torque);
    beam.b = width;
    beam.h = height;
    if (beam.b <= 0 || beam.h <= 0) {
        tell_error(210, "配筋计算时截面宽高错误 ！");
        beam.b = 200;
        beam.h = 500;
    }
}

// set_value after the effective depth.
template <class Beam>
void FinishDeepSection(Beam& beam, float asvShen) {
    if (beam.h0 <= 0) {
        tell_error(210, "配筋计算时 h0错误 ！");
        beam.h0 = 300;
    }
    beam.AsvShen = asvShen;
    beam.As = beam.As1 = beam.Av = beam.Ast = beam.Avt = beam.Asv = 0;
    beam.Ini_CJCX();
    beam.bShenGouZao = 0;
    beam.default_min_PJ();
}

// Seismic grade 0 … 4; others are reported and 0.
inline int CheckSeismicGrade(int kangZhen) {
    if (kangZhen < 0 || kangZhen > 4) {
        tell_error(210, "配筋计算时抗震等级错 !");
        return 0;
    }
    return kangZhen;
}

// The part of Ini both editions share: the seismic grade, the concrete of
// the grade and the stirrup steel (its strength capped).
template <class Beam>
void SetDeepMaterials(Beam& beam, int grade, int kangZhen, int gjCode) {
    beam.nKangZhen = CheckSeismicGrade(kangZhen);
    beam.grade = grade;
    beam.nGJ = gjCode;
    const Con_Prop con = GetConProp(grade);
    beam.fc = con.fc;
    beam.ft = con.ft;
    Rein_Prop gj;
    get_rein_property(gjCode, &gj);
    beam.fyv = std::min(gj.fy, kSteelCap);
}

// The relative depth ξ of the deep beam's flexure from αs: above αsb less
// eps the single reinforcement does not suffice (flag and note) and αs is
// held at αsb.
template <class Beam>
float DeepBeamKsi(Beam& beam, float alfas) {
    if (alfas > beam.Alfasb - beam.eps) {
        beam.bChaoXian1 = 1;
        Beam::SetMsgText(beam.szMsg[0],
                         calcframe::FormatTyped("单筋不够: M/(A*b*hd*hd)=%.4f   >   ξb(1-0.5ξb)=%.4f\n", alfas,
                                                beam.Alfasb));
        alfas = beam.Alfasb;
    }
    float ksi = 0;
    beam.JS_csi(alfas, ksi);
    return ksi;
}

// Section factor of the shear limit by r = depth/b: λ + narrow up to 4,
// λ + wide from 6, λ + narrow − 2(r − 4) between.
float DeepBeamSectionFactor(float lam, float r, float narrow, float wide);

// c2 of the distributed-steel rule; at or below tEps (a span-to-depth ratio
// of 5 or more) it is reported and held at tEps.
float DeepBeamC2(float c2, float tEps);

// The flexure flags and values ("Wan.bDanJin" … "Wan.rou_max"), then the
// given "Wan.RTF.As" and the ξ text.
void WriteDeepFlexureVars(CVarStore& store, int chaoJM, int gouZaoLa, float ksi, float ksib,
                          float rouMin, float h0, const std::string& asLabel,
                          const std::string& asText, float epsArg);

struct DeepShearVars {
    int chaoJM;
    int shenGouZao;
    int gouZao3;
    float rouSvMin, rouShMin;
    float av, avCalc, b, asvShen;
    std::string jieMian;
};
void WriteDeepShearVars(CVarStore& store, const DeepShearVars& v);

// The horizontal-steel minimum note.
std::string DeepBeamHorizontalNote(float avCalc, float b, float rouShMin);

// The end of the shear design both editions share: the horizontal steel Av
// raised to its minimum (flags and note), the flag of the given vertical
// steel below its minimum; the shear results with the Av calculated.
template <class Beam>
DeepShearVars ApplyDeepShearMinima(Beam& beam) {
    const float calculated = beam.Av;
    if (beam.rou_sh_min * beam.b > beam.Av) {
        beam.bShenGouZao = 1;
        beam.bGouZao1 = 1;
        Beam::SetMsgText(beam.szMsg[2], DeepBeamHorizontalNote(beam.Av, beam.b, beam.rou_sh_min));
        beam.Av = beam.rou_sh_min * beam.b;
    }
    if (beam.AsvShen < beam.rou_sv_min_shen * beam.b) beam.bGouZao3 = 1;
    return {beam.bChaoXian1, beam.bShenGouZao, beam.bGouZao3, beam.rou_sv_min_shen, beam.rou_sh_min,
            beam.Av, calculated, beam.b, beam.AsvShen, {}};
}

}  // namespace coderules
