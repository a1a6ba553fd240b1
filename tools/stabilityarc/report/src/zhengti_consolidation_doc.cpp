// The consolidation chapter of the stability document: the fill converted
// to surcharges and, per slice, the degree of consolidation at the middle
// of its base with the contribution of each load.

#include <cstddef>
#include <string>
#include <vector>

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

// Writes the consolidation chapter from stored results and calculates no consolidation itself.
// OutGuJieJss leads: it has OutGuJieHeZai list the surcharges, then calls OutTuTiaoGuJie for each
// slice of the chosen route and closes with the legend of symbols. The calculation must have
// filled the slices beforehand, as their recorded values are printed as they stand.
constexpr int kGjRowLeft = 0;
constexpr int kGjRowHeight = 25;
constexpr int kGjLeftMargin = 4;
// A base midpoint less than this below the excavation line counts as above it.
constexpr double kAboveExcavation = 0.00001;
// Stress-factor arguments above this were not computed (a line load records 10000).
constexpr double kLargestFactorArgument = 1000.0;

// Explains the symbols in the column titles of the slice tables, with the same marked spelling, so
// a symbol changed in one place has to be changed in the other.
constexpr const char* kGjLegend[] = {
    "x\t\t——\t土条固结度的计算点x坐标(m)\n",
    "y\t\t——\t土条固结度的计算点y坐标(m)\n",
    "H\t\t——\t不排水面至排水面的竖向距离(m),对双面排水H为土层厚之半,对单面排水H为土层厚度(m)\n",
    "γ`ab~\t——\t排水面应力与不透水面应力之比，双面排水取1\n",
    "C`v~\t\t——\t土条计算点所在层的垂直固结系数cm^2~/s\n",
    "U`z~\t\t——\t根据各级荷载分别计算的固结度计算时刻的平均总应力固结度\n",
    "P`i0~\t\t——\t计算时刻的荷载大小(kPa)\n",
    "P`i1~\t\t——\t计算时刻的荷载大小(kPa)\n",
    "t`i~\t\t——\t修正后计算时间(s)\n",
    "T`v~\t\t——\t时间因素\n",
    "σ`i~\t\t——\t各级荷载在计算点处的附加应力\n",
    "U`zi~\t\t——\t各级荷载分别计算的计算时刻的总应力固结度\n",
    "m\t\t——\t计算地基垂直附加应力系数所用m\n",
    "n\t\t——\t计算地基垂直附加应力系数所用n\n",
};

struct GjColumn {
    int width;
    const char* title;
};

// Titles are passed as an argument to "%s" and not as the format itself, so a percent sign in a
// title would do no harm.
void GjHeaderRow(CRTFTable& table, const std::vector<GjColumn>& columns) {
    table.StartRow(kGjRowLeft, kGjRowHeight, 1, 0);
    for (const GjColumn& c : columns) table.AddCell(c.width, "%s", c.title);
    table.EndRow();
}

// Entry i of a per-load record, "%.3f"; "---" when the record has no such
// entry, or, with a limit, when the value is above it.
void GjValueCell(CRTFTable& table, int width, const std::vector<double>& values, std::size_t i,
                 bool limited = false) {
    // The size is tested first, so a short record is never read past its end. With the limit on,
    // 10000 prints as "---", while exactly 1000 is still printed as a number.
    if (i >= values.size() || (limited && values[i] > kLargestFactorArgument))
        table.AddCell(width, "%s", "---");
    else
        table.AddCell(width, "%.3f", values[i]);
}

}  // namespace

// Writes nothing at all without a writer, data or results, or in host mode.
void CZhengTiWenDingJiSuan::OutGuJieJss(CRTF* writer, int route) {
    const CZhengTiWenDingData* data = Data();
    const CZhengTiWenDingRes* res = Res();
    if (writer == nullptr || data == nullptr || res == nullptr || data->IsHostMode()) return;
    writer->InsertText("\n计算固结度的信息:\n");
    writer->SetCurLeftMargin(kGjLeftMargin);
    OutGuJieHeZai(writer);
    writer->InsertText("\n各土条固结度:\n");
    // Route 1 takes the second set of slices; any other value takes the first, so the index stays
    // within the two.
    const std::vector<CZTWDTuTiao>& slices = res->m_TuTiao[static_cast<std::size_t>(route == 1 ? 1 : 0)];
    // Without slices the chapter ends after the heading, and the legend is left out since no
    // symbol was used.
    if (slices.empty()) return;
    int number = 0;
    for (const CZTWDTuTiao& slice : slices) {
        writer->InsertText("\n土条%d固结度:\n", ++number);
        OutTuTiaoGuJie(writer, slice);
    }
    writer->InsertText("\n参数解释:\n");
    for (const char* line : kGjLegend) writer->InsertMarkedText(line);
}

void CZhengTiWenDingJiSuan::OutGuJieHeZai(CRTF* writer) {
    const CZhengTiWenDingData* data = Data();
    // With no converted loads the section is omitted entirely, heading included.
    if (writer == nullptr || data == nullptr || data->m_GuJieHeZaiQu.empty()) return;
    writer->InsertText("\n填土地层转换成的超载信息：\n");
    CRTFTable table(writer);
    GjHeaderRow(table, {{1500, "填土区域编号"},
                        {1100, "超载编号"},
                        {1000, "起点x(m)"},
                        {1000, "起点y(m)"},
                        {1500, "分布宽度(m)"},
                        {1000, "P0(kPa)"},
                        {1000, "P1(kPa)"}});
    // The region number starts again at nothing, but the load number runs on across regions.
    // Regions with 2, 0 and 1 loads give loads 1 and 2 under region 1 and load 3 under region 3.
    int region = 0;
    int number = 0;
    for (const std::vector<gravitymodel::CMTChenJiangLoad>& loads : data->m_GuJieHeZaiQu) {
        // Counted before the inner loop, so a region without loads still uses up its number and
        // the later ones keep their place in the list.
        ++region;
        for (const gravitymodel::CMTChenJiangLoad& load : loads) {
            table.StartRow(kGjRowLeft, kGjRowHeight, 1, 0);
            table.AddCell(1500, "填土%d", region);
            table.AddCell(1100, "%d", ++number);
            table.AddCell(1000, "%.3f", load.x);
            table.AddCell(1000, "%.3f", load.y);
            table.AddCell(1500, "%.3f", load.Width);
            table.AddCell(1000, "%.3f", load.q1);
            table.AddCell(1000, "%.3f", load.q2);
            table.EndRow();
        }
    }
    table.EndTable();
}

void CZhengTiWenDingJiSuan::OutTuTiaoGuJie(CRTF* writer, const CZTWDTuTiao& slice) {
    const CZhengTiWenDingData* data = Data();
    if (writer == nullptr || data == nullptr) return;
    // The middle of the slice's base, as the mean of its two ends. It serves the comparison with
    // the excavation line; the table below prints the recorded point instead.
    const double x = (slice.m_dX1 + slice.m_dX2) / 2;
    const double y = (slice.m_dYDi1 + slice.m_dYDi2) / 2;
    // The tolerance makes a point on the line count as above it despite rounding. With the line at
    // -5, a midpoint of -5.000005 lies above -5.00001 and gets the sentence, while -6 gets the
    // tables.
    if (data->m_KaiWaXian.Get_XsY(x, 0) - kAboveExcavation < y) {
        writer->InsertText("计算点在开挖线以上，固结度为1，无需计算\n");
        return;
    }
    CRTFTable point(writer);
    // The widths here must match those of the value row below, cell by cell, or titles and values
    // would not line up.
    GjHeaderRow(point, {{1000, "x"}, {1000, "y"}, {1000, "H"}, {1000, "γ`ab~"}, {1500, "C`v~"}, {1000, "U`z~"}});
    point.StartRow(kGjRowLeft, kGjRowHeight, 1, 0);
    point.AddCell(1000, "%.3f", slice.m_dGjX);
    point.AddCell(1000, "%.3f", slice.m_dGjY);
    point.AddCell(1000, "%.3f", slice.m_dGjH);
    point.AddCell(1000, "%.3f", slice.m_dGjGamaAB);
    point.AddCell(1500, "%.3f", slice.m_dGjCv);
    point.AddCell(1000, "%.3f", slice.m_dGjUz);
    point.EndRow(1);

    writer->InsertText("\n各荷载情况:\n");
    CRTFTable loads(writer);
    GjHeaderRow(loads, {{1000, "编号"},
                        {1000, "P`i0~"},
                        {1000, "P`i1~"},
                        {1300, "t`i~"},
                        {1000, "T`v~"},
                        {1000, "σ`i~"},
                        {1000, "U`zi~"},
                        {1000, "m"},
                        {1000, "n"}});
    // The first pressure record sets the number of rows. The other records may be shorter, in
    // which case GjValueCell puts "---" in their cells.
    for (std::size_t i = 0; i < slice.m_GjP0.size(); ++i) {
        loads.StartRow(kGjRowLeft, kGjRowHeight, 1, 0);
        // Loads are numbered from 1, and the cast gives "%d" the int it requires, since
        // std::size_t is a different type.
        loads.AddCell(1000, "%d", static_cast<int>(i + 1));
        GjValueCell(loads, 1000, slice.m_GjP0, i);
        GjValueCell(loads, 1000, slice.m_GjP1, i);
        GjValueCell(loads, 1300, slice.m_GjTi, i);
        GjValueCell(loads, 1000, slice.m_GjTv, i);
        GjValueCell(loads, 1000, slice.m_GjSigma, i);
        GjValueCell(loads, 1000, slice.m_GjUzi, i);
        // Only m and n are limited, because they can hold a large marker for a factor that was not
        // computed; the other columns print whatever value is recorded.
        GjValueCell(loads, 1000, slice.m_GjM, i, true);
        GjValueCell(loads, 1000, slice.m_GjN, i, true);
        loads.EndRow();
    }
    loads.EndTable();
}
