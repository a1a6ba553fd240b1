// Whether a calculation can take a flexural member.

#include <cmath>
#include <limits>

#include "tendoncalc/wanqu_data.h"

namespace {

// Finds the first field of a flexural member that a calculation cannot take and returns its name,
// or an empty string when every check passes. The prestress block goes first, then the section,
// the reals, the row counts and last the rows, and the first failure ends the run. The order
// matters: rows are indexed only once their counts are in range, and the late sign tests rely on
// the reals being finite. The section sizes are also capped at the float range, because the sketch
// narrows them to float.
bool Finite(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }
bool Within(int v, int low, int high) { return v >= low && v <= high; }
// A length no section has at 0 or below.
bool Positive(float v) { return std::isfinite(v) && v > 0; }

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
    // Strict, so that some web is left between the flanges: 150 + 150 under 1200 passes, 600 + 600
    // does not. The tension flange is named whichever of the two is too deep.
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
    // Finiteness only: a negative moment or shear passes, and the signs of ducts, diameters and
    // span are tested further down.
    for (const auto& real : reals) {
        if (!std::isfinite(real.value)) return real.name;
    }
    long long sum = 0;
    for (int count : d.nRowCount) {
        if (!Within(count, 0, kMaxRowsOfKind)) return "nRowCount";
        sum += count;
    }
    // Counts of 30, 30, 1 and 0 each pass alone but make 61, one more than the rows hold.
    if (sum > kMaxSteelRows) return "nRowCount";
    if (!Within(d.nPTPerBundle, 0, kMaxUnitsPerBundle)) return "nPTPerBundle";
    if (!Within(d.nPCPerBundle, 0, kMaxUnitsPerBundle)) return "nPCPerBundle";
    const int* counts = d.nRowCount;
    // A diameter is held to its limits only when its kind has rows; an unused kind may leave it at
    // 0.
    if (counts[0] > 0 && !Positive(d.fPTDia)) return "fPTDia";
    if (counts[1] > 0 && !Positive(d.fPCDia)) return "fPCDia";
    if (counts[2] > 0 && !Within(d.nSTDia, kMinBarDia, kMaxBarDia)) return "nSTDia";
    if (counts[3] > 0 && !Within(d.nSCDia, kMinBarDia, kMaxBarDia)) return "nSCDia";
    if (!(d.fPTDuctDia >= 0)) return "fPTDuctDia";
    if (!(d.fPCDuctDia >= 0)) return "fPCDuctDia";
    // Virtual, so a derived member's own limit applies here as it does in LoadData.
    const int bars = d.MaxBarsInRow();
    // Row i holds one row of each kind, so each of these loops tests just its own kind's fields.
    for (int i = 0; i < counts[0]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (!Within(row.nPTBundles, 0, bars)) return "nPTBundles";
        if (!Positive(row.fPTDist)) return "fPTDist";
        if (!Positive(row.fPTJackDist)) return "fPTJackDist";
        if (!std::isfinite(row.fPTRadius) || row.fPTRadius < 0) return "fPTRadius";
        if (!std::isfinite(row.fPTAngle)) return "fPTAngle";
    }
    for (int i = 0; i < counts[1]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (!Within(row.nPCBundles, 0, bars)) return "nPCBundles";
        if (!Positive(row.fPCDist)) return "fPCDist";
        if (!Positive(row.fPCJackDist)) return "fPCJackDist";
    }
    for (int i = 0; i < counts[2]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (!Within(row.nSTBars, 0, bars)) return "nSTBars";
        if (!Positive(row.fSTDist)) return "fSTDist";
    }
    for (int i = 0; i < counts[3]; ++i) {
        const CGJRow& row = d.rows.at(static_cast<std::size_t>(i));
        if (!Within(row.nSCBars, 0, bars)) return "nSCBars";
        if (!Positive(row.fSCDist)) return "fSCDist";
    }
    if (!(d.fSpan > 0)) return "fSpan";
    return "";
}
