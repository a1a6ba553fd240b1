#pragma once
// The torque shared among the tension flange (part 1), the web (2) and the
// compression flange (3) of a flanged section, as both editions do it.

#include <string>

#include <calcframe/var_store.h>

#include "sectiondesign/pj_beam_i.h"

namespace coderules {

// Plastic torsion moduli: a flange overhang w × t and the web b × h.
double FlangeTorsionModulus(double w, double t);
double WebTorsionModulus(double b, double h);

struct TorsionParts {
    float wt[3] = {0, 0, 0};     // moduli of parts 1, 2, 3
    float wtSum = 0;
    float torque[3] = {0, 0, 0}; // shares of T
    float bcor[3] = {0, 0, 0}, hcor[3] = {0, 0, 0};
    float acor[3] = {0, 0, 0}, ucor[3] = {0, 0, 0};
    float area[3] = {0, 0, 0};   // (bf − b)·hf, b·h, (bf′ − b)·hf′
};

// Limits the flange widths held in the section to b + 6·t (written back),
// then the moduli, shares, cores (cover as − 10) and part areas.
TorsionParts SplitTorsion(FlangedSection& s, float b, float h, float as, float T);

// The per-part results before the minima, for the document lines.
struct TorsionResults {
    float avt[3] = {0, 0, 0};
    float ast[3] = {0, 0, 0};
    float asvWeb = 0;
};

// Torsion stirrups and bars of every part: (Ti/γd⁻¹ − 0.35·βi·ft·Wti)/
// (1.2·√ζ·fyv·Acor_i) and 2ζ(bcor + hcor)·fyv·Avt/fy, βi = 1 except the web
// in combined designs.
void DesignTorsionParts(const TorsionParts& p, float gammaInv, float ft, float zeta, float fyv,
                        float fy, float webBeta, TorsionResults& out);

// Puts the part results into the section's members.
inline void StoreTorsionResults(FlangedSection& s, const TorsionResults& r) {
    s.Avt1 = r.avt[0];
    s.Avt2 = r.avt[1];
    s.Avt3 = r.avt[2];
    s.Ast1 = r.ast[0];
    s.Ast2 = r.ast[1];
    s.Ast3 = r.ast[2];
    s.AsvWeb = r.asvWeb;
}

// The totals of the parts into the base results Avt and Ast.
template <class Beam>
void SumTorsionParts(Beam& beam) {
    beam.Avt = beam.Avt1 + beam.Avt2 + beam.Avt3;
    beam.Ast = beam.Ast1 + beam.Ast2 + beam.Ast3;
}

// Negligible torsion: no detailing notes (an exceeded section stays
// reported).
template <class Beam>
void ClearTorsionDetailing(Beam& beam) {
    beam.bGouZao1 = beam.bGouZao2 = beam.bGouZao3 = 0;
    for (int& flag : beam.bIMsg) flag = 0;
}

// The torsion minima of parts 1 to 3 (stirrups into bGouZao1…3, bars into
// bIMsg[0…2]) applied to the section's members; parts of 1 mm² or less are
// skipped.
template <class Beam>
void ApplyTorsionMinima(Beam& beam, const TorsionParts& p);

// The seven flag variables and the moduli, then the numeric results.
void WriteTorsionFlags(CVarStore& store, int chaoJM, const int gouZao[3], const int iMsg[4],
                       const TorsionParts& p);
void WriteTorsionResults(CVarStore& store, const std::string& type, float rouMin, float h0,
                         const FlangedSection& s);

// The part lines ("JianNiu.RTF.Avt1" … "JianNiu.RTF.Asv") from the values
// before the minima (calc) and the flags of the minima.
void WriteTorsionPartLines98(CVarStore& store, const FlangedSection& s, const TorsionParts& p,
                             const TorsionResults& calc, float b, float rouTv, float rouTl,
                             float rouTsv, const int gouZao[3]);
// The 2011 forms; the web line takes the final Avt2 and AsvWeb.
void WriteTorsionPartLines2011(CVarStore& store, const FlangedSection& s, const TorsionParts& p,
                               const TorsionResults& calc, float b, float rouTv, float rouTl,
                               float rouTsv, const int gouZao[3]);

}  // namespace coderules

#include "flanged_torsion_minima.h"
