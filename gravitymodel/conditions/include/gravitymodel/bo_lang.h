#pragma once
// The wave of one design water level in one state, with the wave length of
// the linear dispersion relation that every wave calculation uses.

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTBoLang {
public:
    // Record "%d,%f,%f,%f,%f": return period, the unshown real, height,
    // period, length. Fields the line does not give keep their values.
    // 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    // Wave length (m) for period T (s) at depth d (m): the root of
    // L = L0·tanh(2πd/L), L0 = gT²/2π with g = 9.8, to better than 1e-5 m
    // at every d ≥ 1e-5; a shallower depth gives L0 itself.
    static double JsBoChang(double T, double d);
    // Sets the wave length for the given depth from the period; 1.
    int JsSheJiL(double depth);

    int ReturnPeriod = 50;         // "重现期(a)"
    double Real1 = 1.0;            // stored and copied; no table shows it
    double Height = double(2.117f);  // "H(1%)"
    double Period = 8.0;           // "周期(s)"
    double Length = 80.0;          // m, from JsSheJiL
};

}  // namespace gravitymodel
