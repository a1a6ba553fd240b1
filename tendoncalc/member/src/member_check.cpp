// Whether a calculation can take a flexural member.

#include <cmath>
#include <limits>

#include "tendoncalc/wanqu_data.h"

namespace {

bool Finite(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }

}  // namespace

const char* tendoncalc::FirstInvalidMemberField(const CWanQuData& d) {
    if (const char* field = FirstInvalidPrestressField(d); *field) return field;
    if (d.nSectionType < 0 || d.nSectionType > 2) return "nSectionType";
    if (!Finite(d.dB) || !(d.dB > 0)) return "dB";
    if (!Finite(d.dH) || !(d.dH > 0)) return "dH";
    if (!Finite(d.dTensionFlangeB) || d.dTensionFlangeB < 0) return "dTensionFlangeB";
    if (!Finite(d.dTensionFlangeH) || d.dTensionFlangeH < 0) return "dTensionFlangeH";
    if (!Finite(d.dCompFlangeB) || d.dCompFlangeB < 0) return "dCompFlangeB";
    if (!Finite(d.dCompFlangeH) || d.dCompFlangeH < 0) return "dCompFlangeH";
    if (d.nSectionType == 2 && !(d.dTensionFlangeH + d.dCompFlangeH < d.dH)) return "dTensionFlangeH";
    if (d.nSectionType == 1 && !(d.dCompFlangeH < d.dH)) return "dCompFlangeH";
    const struct {
        float value;
        const char* name;
    } reals[] = {{d.fMg, "fMg"},
                 {d.fVg, "fVg"},
                 {d.fMq, "fMq"},
                 {d.fVq, "fVq"},
                 {d.fGammaG, "fGammaG"},
                 {d.fGammaQ, "fGammaQ"},
                 {d.fPsiQ, "fPsiQ"},
                 {d.fPsiF, "fPsiF"},
                 {d.fPTDuctDia, "fPTDuctDia"},
                 {d.fPCDuctDia, "fPCDuctDia"},
                 {d.fPTDia, "fPTDia"},
                 {d.fPCDia, "fPCDia"},
                 {d.fSpan, "fSpan"},
                 {d.fSigconCoefC, "fSigconCoefC"},
                 {d.fDeflCoef, "fDeflCoef"},
                 {d.fLiftFactor, "fLiftFactor"},
                 {d.fUnitWeight, "fUnitWeight"}};
    for (const auto& real : reals) {
        if (!std::isfinite(real.value)) return real.name;
    }
    long long sum = 0;
    for (int count : d.nRowCount) {
        if (count < 0) return "nRowCount";
        sum += count;
    }
    if (sum > kMaxSteelRows) return "nRowCount";
    const int* counts = d.nRowCount;
    if (counts[0] > 0 && !(d.fPTDia > 0)) return "fPTDia";
    if (counts[1] > 0 && !(d.fPCDia > 0)) return "fPCDia";
    if (counts[2] > 0 && d.nSTDia <= 0) return "nSTDia";
    if (counts[3] > 0 && d.nSCDia <= 0) return "nSCDia";
    for (int i = 0; i < counts[0]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (row.nPTBundles < 0) return "nPTBundles";
        if (!std::isfinite(row.fPTDist) || !std::isfinite(row.fPTJackDist) || !std::isfinite(row.fPTRadius) ||
            !std::isfinite(row.fPTAngle))
            return "fPTDist";
    }
    for (int i = 0; i < counts[1]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (row.nPCBundles < 0) return "nPCBundles";
        if (!std::isfinite(row.fPCDist) || !std::isfinite(row.fPCJackDist)) return "fPCDist";
    }
    for (int i = 0; i < counts[2]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (row.nSTBars < 0) return "nSTBars";
        if (!std::isfinite(row.fSTDist)) return "fSTDist";
    }
    for (int i = 0; i < counts[3]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (row.nSCBars < 0) return "nSCBars";
        if (!std::isfinite(row.fSCDist)) return "fSCDist";
    }
    if (!(d.fSpan > 0)) return "fSpan";
    return "";
}
