#pragma once
// The hollow-core slab's calculation: the prestressed member tools' run on
// the equivalent I-section, the calculation sketch, the document, and the
// slab's own shear check for a concentrated load, which replaces the base
// shear check when the data asks for it.

#include <prestresskit/prestress_calc.h>

#include "hollowslab/kxb_data.h"

// The slab's result: the kit's, whose file holds only its tag line.
using CKXBResult = CPrestressToolResult;

class CKXBJiSuan : public CPrestressToolJiSuan {
public:
    CKXBData* Data() const { return dynamic_cast<CKXBData*>(m_pData); }

    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    int CreateJss(int tab, CRTF* rtf) override;
    // Steps 1 to 13 of the slab's shear check: 1 when it ran to the end,
    // 0 when the hollow ratio lies outside 0.2…0.35 (the item ends with
    // its text, the document goes on).
    int ShearHollowSlab(int& item, CRTF* rtf);
};

namespace kxbshear {

// The quantities of the check, for the tests.
// Effective width: 0.6·a + c + 3.6·h0 (case 1), 0.3·a + c + 1.8·h0
// (case 2), else b; never more than b.
double EffectiveWidth(int loadCase, double a, int c, double h0, int b);
// γ: case 1 min(0.3·b/L + 0.8, 1.2) with b in mm and L in m as stored, else 1.
double Gamma(int loadCase, int b, double span);
// λ = a/h0 held to 1…4.
double ShearSpanRatio(double a, double h0);

}  // namespace kxbshear
