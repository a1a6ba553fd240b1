#pragma once
// Short- and long-term stiffness of a cracked flexural section and the
// deflection f = S·Mk·l0²/B for a support case. Lengths mm, moments N·mm,
// stresses and moduli N/mm², stiffness N·mm². Single precision.

#include "sectiondesign_export.h"

// The section of a stiffness calculation.
struct cross_naodu {
    int type = 0;     // 0 rectangle, 1 T (compression flange), 2 I, 3 T (tension flange)
    float h = 0;
    float b = 0;      // web width
    float hf = 0;     // tension-face flange height
    float bf = 0;     // tension-face flange width (b when none)
    float hf1 = 0;    // compression-face flange height hf′
    float bf1 = 0;    // compression-face flange width bf′ (b when none)
    float ftk = 0;
    float Ec = 0;
    float Es = 0;
    float As = 0;     // tension steel
    float As1 = 0;    // compression steel As′
    float as = 0;     // tension steel centroid to the tension face
    float l0 = 0;     // span of the deflection
};

class SECTIONDESIGN_EXPORT CJsNaoDu {
public:
    virtual ~CJsNaoDu() = default;

    // Short-term stiffness Bs; keeps rhote, psi and sigmask.
    virtual float Get_Bs(float mk, cross_naodu* rec);
    // Long-term stiffness B (0 when ρ < 0.00001); keeps theta. A flanged
    // section with only a tension flange becomes type 3 in the record.
    virtual float Get_B(float mk, float mq, cross_naodu* rec);
    // Deflection by support code (0 cantilever 1/4, 1 simple span 5/48,
    // 2 one end fixed, 3 both ends fixed 1/16). A code outside 0 … 3 or a
    // stiffness of 0 cannot be computed: −1, also stored in f.
    float Cal_NaoDu(float mk, float mq, int support, cross_naodu* rec);

    float Mk = 0;
    float Mq = 0;
    float rhote = 0;
    float sigmask = 0;
    float psi = 0;
    float theta = 0;
    float Bs = 0;
    float B = 0;
    float f = 0;
};
