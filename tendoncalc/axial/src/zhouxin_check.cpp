// Whether a calculation can take an axial-tension member.

#include <cmath>
#include <limits>
#include <numbers>

#include "tendoncalc/zhouxin_data.h"

namespace {

// The section sizes the input tables allow.
constexpr int kAxialMinSize = 10;
// Both ends are included: 10 and 9000 pass, 9 and 9001 are refused. At the upper end nB * nH is
// 81,000,000, which still fits a 32-bit int.
constexpr int kAxialMaxSize = 9000;

bool AxialSizeInRange(int v) { return v >= kAxialMinSize && v <= kAxialMaxSize; }

// The counts, loads, factors and bearing areas the input tables allow.
constexpr int kAxialMaxCount = 100;
constexpr float kAxialMaxLoad = 1000000;
constexpr float kAxialMaxFactor = 10;
// Single-precision 1e-6 widened to double lies just below the double literal 1e-6, so a float 1e-6
// carried into dAl or dAb still passes.
constexpr double kAxialMinArea = static_cast<double>(1e-6f);
constexpr double kAxialMaxArea = 1000000;

}  // namespace

// The result is an empty string, not null, when no field is refused, so callers test its first
// character. The shared prestress fields come first, and their fault hides one found here.
const char* tendoncalc::FirstInvalidAxialField(const CZhouXinData& d) {
    if (const char* field = FirstInvalidPrestressField(d); *field) return field;
    if (d.nSectionType != 0 && d.nSectionType != 1) return "nSectionType";
    if (d.nSectionType == 0) {
        if (!AxialSizeInRange(d.nB)) return "nB";
        if (!AxialSizeInRange(d.nH)) return "nH";
    } else if (!AxialSizeInRange(d.nD)) {
        return "nD";
    }
    if (d.nTendonCount < 0 || d.nTendonCount > kAxialMaxCount) return "nTendonCount";
    if (d.nBarCount < 0 || d.nBarCount > kAxialMaxCount) return "nBarCount";
    const struct {
        float value;
        const char* name;
    } reals[] = {{d.fNg, "fNg"},         {d.fNq, "fNq"},         {d.fGammaG, "fGammaG"},
                 {d.fGammaQ, "fGammaQ"}, {d.fPsiQ, "fPsiQ"},     {d.fTendonDia, "fTendonDia"}};
    // This pass runs before the ranges because fTendonDia has no upper limit below: infinity would
    // satisfy the test for a positive value.
    for (const auto& real : reals) {
        if (!std::isfinite(real.value)) return real.name;
    }
    const struct {
        float value;
        float high;
        const char* name;
    } bounded[] = {{d.fNg, kAxialMaxLoad, "fNg"},
                   {d.fNq, kAxialMaxLoad, "fNq"},
                   {d.fGammaG, kAxialMaxFactor, "fGammaG"},
                   {d.fGammaQ, kAxialMaxFactor, "fGammaQ"},
                   {d.fPsiQ, kAxialMaxFactor, "fPsiQ"}};
    for (const auto& real : bounded) {
        if (!(real.value >= 0 && real.value <= real.high)) return real.name;
    }
    if (!(d.fTendonDia > 0)) return "fTendonDia";
    if (d.nBarDia <= 0) return "nBarDia";
    const double gross = d.nSectionType == 0 ? static_cast<double>(d.nB) * d.nH
                                             : std::numbers::pi / 4 * static_cast<double>(d.nD) * d.nD;
    // Keeps the post-tensioned net concrete positive: a 200 × 200 section with a duct area of
    // 40000 is refused. A pretensioned member is left out because Get_JingJM_An overwrites its
    // dDuctArea with Ap.
    if (d.nTensionMethod == 1 && !(gross - d.dDuctArea > 0)) return "dDuctArea";
    if (d.nTensionMethod == 1 && d.bLocalCompression == 1) {
        if (!(d.dAl >= kAxialMinArea && d.dAl <= kAxialMaxArea)) return "dAl";
        if (!(d.dAb >= kAxialMinArea && d.dAb <= kAxialMaxArea)) return "dAb";
        // The count of meshes divides by the transverse spacing.
        if (d.nIndirectForm == 1 && !(d.aGrid[0].fSpacing > 0)) return "aGrid[0].fSpacing";
    }
    return "";
}
