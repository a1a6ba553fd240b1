/*
 * Raises the torsion stirrups and bars stored in a beam to their minimum ratios and records a flag
 * and a note for each value it raises. It runs after StoreTorsionResults and before
 * SumTorsionParts, so that the totals include the raised amounts.
 */
#pragma once
// ApplyTorsionMinima, shared by both flanged classes.

#include <calcframe/typed_format.h>

namespace coderules {

template <class Beam>
void ApplyTorsionMinima(Beam& beam, const TorsionParts& p) {
    using calcframe::FormatTyped;
    static const char* const stirrupNotes[3] = {
        "下翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n",
        "腹板抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n",
        "上翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n"};
    static const char* const barNotes[3] = {
        "下翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n",
        "腹板抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n",
        "上翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n"};
    float* avt[3] = {&beam.Avt1, &beam.Avt2, &beam.Avt3};
    float* ast[3] = {&beam.Ast1, &beam.Ast2, &beam.Ast3};
    int* stirrupFlags[3] = {&beam.bGouZao1, &beam.bGouZao2, &beam.bGouZao3};
    for (int i = 0; i < 3; ++i) {
        // Also protects the divisions by ucor and area below when a flange is absent.
        if (p.area[i] <= 1) continue;
        // An area of 60,000 with ratio 0.002 and perimeter 1200 needs 0.1 mm²/mm, that is 100
        // mm²/m.
        const float minimum = p.area[i] * beam.rou_tv_min / p.ucor[i];
        if (*avt[i] < minimum) {
            *stirrupFlags[i] = 1;
            // Formatted before the member is overwritten, because the note quotes the calculated
            // amount.
            beam.szMsg[2 + i] = FormatTyped(stirrupNotes[i], *avt[i] / p.area[i] * 100,
                                            beam.rou_tv_min * 100);
            *avt[i] = minimum;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (p.area[i] <= 1) continue;
        const float minimum = p.area[i] * beam.rou_tl_min;
        // Flags are set here but not reset, so the caller must clear them before each design.
        if (*ast[i] < minimum) {
            beam.bIMsg[i] = 1;
            beam.szIMsg[i] = FormatTyped(barNotes[i], *ast[i] / p.area[i] * 100,
                                         beam.rou_tl_min * 100);
            *ast[i] = minimum;
        }
    }
}

}  // namespace coderules
