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

}  // namespace coderules
