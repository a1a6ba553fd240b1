#pragma once
// The notes and "JianNiu." results the shear and torsion rules of both
// editions share.

#include <string>

#include <calcframe/typed_format.h>
#include <calcframe/var_store.h>

namespace coderules {

// Section factor of the shear limit by r = hw/b: 0.25 up to 4, 0.2 from 6,
// linear between.
float ShearSectionFactor(float r);

std::string ShearSectionNote(float v0, float vlim);
// The shear-torsion note when |V| ≥ 1, else the torsion note.
std::string TorsionSectionNote(float v, float tau, float kt, float tauLimit);
std::string ShearStirrupNote(float av, float b, float rouMin);
std::string TorsionStirrupNote(float avt, float b, float rouMin);
std::string TorsionBarNote(float ast, float area, float rouMin);
std::string ShearTorsionStirrupNote(float asv, float b, float rouMin);

// "JianNiu.RTF.JieMian" of a 1998 shear-torsion design.
std::string TorsionSectionText98(bool exceeded, float tau, float tauLimit);

// The at-minimum lines of torsion bars ("Ast", "Ast2", …) and of the
// shear-torsion stirrups (sum = 2·Avt + Asv). Each ratio ρsv is that of the
// quantity the edition checks against the minimum: JTS 151-2011 the sum,
// JTJ 267-98 Asv alone (written ρsv = Asv/b).
std::string TorsionBarMinimumText(const std::string& name, float astCalc, float area,
                                  float rouTl);
std::string ShearTorsionMinimumText(float sum, float b, float rouTsv);
std::string ShearTorsionMinimumText98(float sum, float asv, float b, float rouTsv);

// "JianNiu.RTF.Av" from the calculated Av, whether the minimum governs.
std::string ShearStirrupText(bool atMinimum, float avCalc, float b, float rouMin);

// The result keys of a shear design, in their order.
struct ShearVars {
    int chaoJM;
    int gouZao;
    float rouMin;
    float h0;
    float av;
    std::string jieMian;
    std::string avText;
};
void WriteShearVars(CVarStore& store, const ShearVars& v);

// The result keys of a shear-torsion design, in their order.
struct TorsionVars {
    int chaoJM;
    int gouZao;     // shear-torsion stirrups at the minimum
    int gouZaoZJ;   // torsion bars at the minimum
    float wt;
    std::string panDuan;
    std::string jieMian;
    std::string type;
    float rouMin;
    float h0;
    float ast, avt, asv;
    std::string astText;
    std::string asvText;
};
void WriteTorsionVars(CVarStore& store, const TorsionVars& v);

// The steps of a rectangular beam's shear-torsion design that are the same
// in both editions, on the beam's own members.

// The core of the stirrups (cover as − 10 on each side) of a b × h section
// with its shorter side bs: its area and perimeter.
struct TorsionCore {
    float area;
    float perimeter;
};
inline TorsionCore TorsionCoreOf(float bs, float hs, float as) {
    const float bcor = bs - 2 * (as - 10);
    const float hcor = hs - 2 * (as - 10);
    return {bcor * hcor, 2 * (bcor + hcor)};
}

// βt = 1.5 / (1 + 0.5 V Wt / (T b h0)), held within 0.5 … 1.
inline float TorsionShareFactor(float v, float t, float wt, float b, float h0) {
    const float betat = 1.5f / (1 + 0.5f * v * wt / (t * b * h0));
    return betat < 0.5f ? 0.5f : (betat > 1.0f ? 1.0f : betat);
}

// A section stress tau above tauLimit exceeds the section, with its note.
template <class Beam>
void CheckTorsionSection(Beam& beam, float tau, float kt, float tauLimit) {
    if (tau <= tauLimit) return;
    beam.bChaoXian1 = 1;
    Beam::SetMsgText(beam.szMsg[0], TorsionSectionNote(beam.V, tau, kt, tauLimit));
}

// The shear-torsion results of the beam (section Wt, the calculated steel
// before the minima): flags, minimum ratio, h0, the areas designed and the
// text of the torsion bars at their minimum. The stirrup text and the texts
// of steel above its minimum are the edition's own and stay empty here.
template <class Beam>
TorsionVars TorsionResultVars(const Beam& beam, float wt, float astCalc) {
    TorsionVars vars{};
    vars.chaoJM = beam.bChaoXian1;
    vars.gouZao = beam.bGouZao3;
    vars.gouZaoZJ = beam.bGouZao2;
    vars.wt = wt;
    vars.rouMin = beam.rou_tsv_min;
    vars.h0 = beam.h0;
    vars.ast = beam.Ast;
    vars.avt = beam.Avt;
    vars.asv = beam.Asv;
    if (beam.bGouZao2)
        vars.astText = TorsionBarMinimumText("Ast", astCalc, beam.b * beam.h, beam.rou_tl_min);
    return vars;
}

}  // namespace coderules
