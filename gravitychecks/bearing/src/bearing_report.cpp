/*
 * Writes a finished calculation as RTF text and tables. OutQjArrayJss prints the soil factors for
 * uniform and layered soil, then the interval table and the sums; a failed formula ends the
 * paragraph before the table. OutTuTiaoJss writes the strips of one mechanism as a separate table.
 * Nothing is recalculated, so the result must already have been through GetFk.
 */
#include <array>
#include <cstddef>
#include <vector>

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>

#include "gravitychecks/dijichengzaili.h"

namespace {

constexpr const char* kFoundationCode = "《港口工程地基规范》JTS 147-1-2010";
constexpr int kBearingHeadHeight = 25;
constexpr int kBearingRowHeight = 20;

struct BearingColumn {
    int width;
    const char* head;
};

// The cells below fetch their widths by index, so the order here must match the order of the
// AddCell calls.
constexpr std::array<BearingColumn, 6> kIntervalColumns = {{
    {800, "区间号"},
    {870, "b`j~(m)"},
    {870, "ΔB(m)"},
    {1200, "p`vj~(kPa)"},
    {1200, "p`zj~(kPa)"},
    {1200, "p`vj^*~(kPa)"},
}};

constexpr std::array<BearingColumn, 11> kStripColumns = {{
    {500, "编号"},
    {870, "b`i~(m)"},
    {870, "R`i~(m)"},
    {870, "x`i~(m)"},
    {870, "h`i~(m)"},
    {870, "θ`i~(°)"},
    {1000, "W`i~(kN/m)"},
    {870, "C`ki~(kPa)"},
    {870, "φ`ki~(°)"},
    {870, "x`i^*~(m)"},
    {870, "h`i^*~(m)"},
}};

// N is deduced from the array, which lets the six-column and the eleven-column table share one
// head routine.
template <std::size_t N>
void BearingHeadRow(CRTF* writer, CRTFTable& table, const std::array<BearingColumn, N>& columns) {
    table.StartRow(writer->GetRowParam(), kBearingHeadHeight);
    for (const BearingColumn& column : columns) table.AddCell(column.width, "%s", column.head);
    table.EndRow();
}

// The soil parameters and factors of the uniform and layered models; false
// when the formula failed and the paragraph ends with the failure.
bool OutBearingFactors(CRTF* writer, const CDiJiCZL_Result& r) {
    // The calculation fills α, λ, Nc, Nq and Nγ only for soil with friction, and κ and Ns only for
    // soil without, so only the matching set is printed.
    if (r.frictionAngle > 0.001) {
        writer->InsertText("     H`k~ = %.3f(kN/m)，V`k~ = %.3f(kN/m)，B`e~ = %.3f(m)，γ`h~ = %.3f\n", r.horizontalForce,
                           r.verticalForce, r.effectiveWidth, r.gammaH);
        writer->InsertText("     c`k~ = %.3f(kPa)，φ`k~ = %.3f(°)，γ`k~ = %.3f(kN/m^3~), q`k~ = %.3f(kPa)\n", r.cohesion,
                           r.frictionAngle, r.unitWeight, r.surcharge);
        // In this case the calculation left the factors at 0; the text gives the two angles that
        // rule the formula out instead of printing zeros.
        if (r.deltaPrime > r.frictionAngle) {
            writer->InsertText("     δ' = %.3f > φ`k~ = %.3f(°)\n", r.deltaPrime, r.frictionAngle);
            writer->InsertText("     依据%s公式5.3.6-5无法有效计算，计算失败!", kFoundationCode);
            return false;
        }
        writer->InsertText("     α = %.3f，λ = %.3f，δ' = %.3f\n", r.alpha, r.lambda, r.deltaPrime);
        writer->InsertText("     N`c~ = %.3f，N`q~ = %.3f，N`r~ = %.3f\n", r.factorNc, r.factorNq, r.factorNgamma);
        return true;
    }
    writer->InsertText("     H`k~ = %.3f(kN/m)，B`e~ = %.3f(m)，γ`h~ = %.3f\n", r.horizontalForce, r.effectiveWidth,
                       r.gammaH);
    writer->InsertText("     c`uk~ = %.3f(kPa)，q`k~ = %.3f(kPa)\n", r.cohesion, r.surcharge);
    writer->InsertText("     κ = %.3f\n", r.kappa);
    if (r.kappa > 1) {
        writer->InsertText("     依据%s公式5.3.6-9无法有效计算，计算失败!", kFoundationCode);
        return false;
    }
    writer->InsertText("     N`s~ = %.3f\n", r.factorNs);
    return true;
}

}  // namespace

void CDiJiChengZaiLiJiSuan::OutQjArrayJss(CRTF* writer, const CDiJiCZL_Result& result, int soilMode) {
    if (!writer) return;
    // Printed before the factors, so the depth still appears when their formula fails.
    if (soilMode == 1) writer->InsertText("     受力层最大深度Z`max~ = %.3f(m)\n", result.depthZmax);
    // Non-uniform soil has no common factors; the mode test skips them and goes straight to the
    // table.
    if ((soilMode == 0 || soilMode == 1) && !OutBearingFactors(writer, result)) return;
    writer->InsertText("\n");
    CRTFTable table(writer);
    BearingHeadRow(writer, table, kIntervalColumns);
    const auto width = [](std::size_t c) { return kIntervalColumns[c].width; };
    for (std::size_t i = 0; i < result.intervals.size(); ++i) {
        const CDiJiCZL_QuJian& q = result.intervals[i];
        table.StartRow(writer->GetRowParam(), kBearingRowHeight);
        table.AddCell(width(0), "%d", static_cast<int>(i + 1));
        // Turns the distance from the left end into an absolute position: an origin of 3.2 and a
        // start of 1.55 print 4.750.
        table.AddCell(width(1), "%.3f", q.originX + q.startX);
        table.AddCell(width(2), "%.3f", q.endX - q.startX);
        table.AddCell(width(3), "%.3f", q.appliedPressure);
        table.AddCell(width(4), "%.3f", q.capacityPressure);
        table.AddCell(width(5), "%.3f", q.scaledPressure);
        table.EndRow();
    }
    table.EndTable();
    writer->InsertText("\n");
    // The three sums come from the stored result; bearingCapacity is set only by the pointer form
    // of GetFk, after the intervals are done.
    writer->InsertText("     P`z~ = Σp`zj~ΔB = %.3f(kN/m)\n", result.capacitySum);
    writer->InsertText("     K^*~ = P`z~/V`d~ = %.3f\n", result.kStar);
    writer->InsertText("     F`k~ = Σmin(p`zj~,p`vj^*~)ΔB = %.3f(kN/m)\n", result.bearingCapacity);
    writer->InsertText("\n");
}

void CDiJiChengZaiLiJiSuan::OutTuTiaoJss(CRTF* writer, const std::vector<CDiJiCZL_TuTiao>& strips, double refX,
                                         double refZ) {
    if (!writer) return;
    writer->InsertText("\n");
    // The current text size is kept and put back after the table, so the smaller size does not
    // carry over into the text that follows.
    const int size = writer->GetCurZiGao();
    writer->SetCurZiGao(17);
    CRTFTable table(writer);
    BearingHeadRow(writer, table, kStripColumns);
    const auto width = [](std::size_t c) { return kStripColumns[c].width; };
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const CDiJiCZL_TuTiao& s = strips[i];
        const double b = s.x2 - s.x1;
        // Local x grows to the left, so it is subtracted from the reference. With refX = 3.2, x1 =
        // 1 and x2 = 2 this is 2.2, and the middle of the base, x − b/2, is 1.7.
        const double x = refX - s.x1;
        table.StartRow(writer->GetRowParam(), kBearingRowHeight);
        table.AddCell(width(0), "%d", static_cast<int>(i + 1));
        table.AddCell(width(1), "%.3f", b);
        table.AddCell(width(2), "%.3f", s.spiralConstant);
        table.AddCell(width(3), "%.3f", x);
        // Local z grows downward, so the difference is an elevation when refZ is the level of the
        // loaded surface.
        table.AddCell(width(4), "%.3f", refZ - s.z1);
        table.AddCell(width(5), "%.3f", s.angle);
        table.AddCell(width(6), "%.3f", s.weight);
        table.AddCell(width(7), "%.3f", s.cohesion);
        table.AddCell(width(8), "%.3f", s.frictionAngle);
        table.AddCell(width(9), "%.3f", x - b / 2);
        table.AddCell(width(10), "%.3f", refZ - (s.z1 + s.z2) / 2);
        table.EndRow();
    }
    table.EndTable();
    writer->SetCurZiGao(size);
}
