// The bearing tool's host-mode documents: per route a brief document (the
// combinations and a summary table) and a detailed one (every combination
// step by step).

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>
#include <gravitymodel/report_header.h>

#include "bearingcheck/czl_host_calc.h"
#include "bearingcheck/czl_report_parts.h"

namespace bearingcheck {

namespace {

// Writes documents from the records the calculation left, working out again only the products and
// quotients it prints. CreateJss maps the report number to a route and to the brief or detailed
// form. Both forms go through RecordCount and ViewOf, which tie a combination to its records by
// index, and read the larger stress through the same mirroring rule as the calculation. The text
// carries control marks and backquote-tilde pairs within the strings handed to the writer.
constexpr const char* kGravityWharfCode = "《重力式码头设计与施工规范》JTS 167-2-2009";
// The literal is split because a hex escape takes in every hex digit that follows: unsplit, the 06
// would become part of the escape instead of two characters of text.
constexpr const char* kFailedMark = "\x01" "06";
constexpr const char* kPassedMark = "\x01" "02";
constexpr int kSummaryHeadHeight = 25;
constexpr int kSummaryRowHeight = 20;
// Heading and body rows share these widths, so the columns line up; together they come to 10050.
constexpr int kSummaryWidths[12] = {600, 750, 850, 850, 750, 750, 850, 850, 850, 850, 1050, 1050};

// Holds references into the combination list and the route's records, so a view lasts only while
// those vectors stay unchanged.
struct CombinationView {
    CGRQWWDJSActionCombination& combination;
    const CDiJiYingLiResultOne& loads;
    const CGRQWJiChuangYingLi& bed;
    const CDiJiCZL_Result& bearing;
    bool failed;
    // For a mirrored combination with 80 on the left and 220 on the right this gives 220, the same
    // choice CalcRoute made.
    double SigmaMax() const { return IsMirrored(combination) ? bed.pressureRight : bed.pressureLeft; }
    double SigmaMin() const { return IsMirrored(combination) ? bed.pressureLeft : bed.pressureRight; }
};

// The records of a route line up with its combinations only after a
// calculation; nothing is written for a combination without its record.
std::size_t RecordCount(const CombinationList& list, const CDiJiCZLHostResult::Route& route) {
    // The shortest of the five lists decides: five combinations with only three bed records give
    // 3, and before a calculation the count is 0.
    return std::min({list.size(), route.loads.size(), route.bedStresses.size(), route.bearings.size(),
                     route.failures.size()});
}

// j must be below RecordCount, as the indexing here does no check.
CombinationView ViewOf(CombinationList& list, const CDiJiCZLHostResult::Route& route, std::size_t j) {
    return {*list[j], route.loads[j], route.bedStresses[j], route.bearings[j], route.failures[j] != 0};
}

// The format must take an integer, a text and a number in that order; the numbering starts at 1 on
// each call.
void WriteItems(CRTF* writer, const std::vector<CWenDingResLoad>& items, const char* format) {
    int k = 0;
    for (const CWenDingResLoad& item : items) writer->InsertText(format, ++k, item.name, item.value);
}

// "γ…σ… = v > or ≤ R = r，mark<what>verdict" with the closing mark.
void WriteVerdict(CRTF* writer, const char* format, double load, double resistance, const char* what) {
    // One comparison drives the sign, the mark and the word, so they cannot disagree. Equal values
    // count as met, as in CalcRoute: 550 against 600 prints ≤ and 满足.
    const bool exceeds = load > resistance;
    // The caller's format takes load, sign and resistance; the three %s added here take the mark,
    // the subject and the verdict.
    writer->InsertText(std::string(format) + "%s%s%s" "\x01" "01。\n", load, exceeds ? ">" : "≤", resistance,
                       exceeds ? kFailedMark : kPassedMark, what, exceeds ? "不满足" : "满足");
}

void WriteSummary(CRTF* writer, const CDiJiCZLHostData& d, CombinationList& list,
                  const CDiJiCZLHostResult::Route& route) {
    CRTFTable table(writer);
    const char* row1[12] = {"组合", "总竖", "总稳定", "总倾覆", "ξ", "e", "σ`max~", "σ`min~", "σ'`max~", "σ'`min~",
                            "基床承载", "地基承载"};
    const char* row2[12] = {"", "向力", "力矩", "力矩", "", "", "", "", "", "", "力验算", "力验算"};
    const int bold = 1;
    writer->SetCurBold(bold);
    // Each heading is split over two rows, so 总竖 above 向力 reads as one title. The border side set
    // to 0 differs between the rows to keep the halves together.
    for (int r = 0; r < 2; ++r) {
        table.StartRow(0, kSummaryHeadHeight);
        for (int c = 0; c < 12; ++c) {
            const int index = table.AddCell(kSummaryWidths[c], "%s", r == 0 ? row1[c] : row2[c]);
            if (r == 0)
                table.SetCellBorder(index, 10, 10, 10, 0);
            else
                table.SetCellBorder(index, 10, 0, 10, 10);
        }
        table.EndRow();
    }
    writer->SetCurBold(0);
    // Without records the loop does not run and the table holds just its headings.
    for (std::size_t j = 0; j < RecordCount(list, route); ++j) {
        const CombinationView v = ViewOf(list, route, j);
        table.StartRow(0, kSummaryRowHeight);
        table.AddCell(kSummaryWidths[0], "%d", static_cast<int>(j + 1));
        table.AddCell(kSummaryWidths[1], "%.2f", v.bed.vertical);
        table.AddCell(kSummaryWidths[2], "%.2f", v.bed.resistingMoment);
        table.AddCell(kSummaryWidths[3], "%.2f", v.bed.overturningMoment);
        table.AddCell(kSummaryWidths[4], "%.3f", v.bed.resultantDistance);
        table.AddCell(kSummaryWidths[5], "%.3f", v.bed.eccentricity);
        table.AddCell(kSummaryWidths[6], "%.2f", v.SigmaMax());
        table.AddCell(kSummaryWidths[7], "%.2f", v.SigmaMin());
        // The larger and smaller bed-bottom stresses are picked by value here, so this column does
        // not depend on the mirroring.
        table.AddCell(kSummaryWidths[8], "%.2f", std::max(v.bed.bedPressureLeft, v.bed.bedPressureRight));
        table.AddCell(kSummaryWidths[9], "%.2f", std::min(v.bed.bedPressureLeft, v.bed.bedPressureRight));
        table.AddCell(kSummaryWidths[10], "%s", v.bed.baseCheckOk ? "满足" : "不满足");
        // A failed formula replaces the verdict only for soil types 0 and 1; for other types the
        // cell shows the recorded check. In a bed-only run the failure flag stays 0, so the trench
        // verdict appears.
        const bool failed = (d.soilType == 0 || d.soilType == 1) && v.failed;
        table.AddCell(kSummaryWidths[11], "%s", failed ? "计算失败" : (v.bed.bearingCheckOk ? "满足" : "不满足"));
        table.EndRow();
    }
    table.EndTable();
}

// Writes one combination as eight numbered steps, from the forces on the bed top to the check of
// the ground. A bed-only run ends inside step 8, after the trench check.
void WriteCombination(CRTF* writer, const CDiJiCZLHostData& d, const CombinationView& v) {
    const CGRQWJiChuangYingLi& bed = v.bed;
    writer->InsertText("  %d) 计算基床顶面竖向合力标准值V`K~(kN/m)\n", 1);
    WriteItems(writer, v.loads.verticalLoads, "    %d、%s: %.3f\n");
    writer->InsertText("     V`K~ = %.3f\n", bed.vertical);
    writer->InsertText("\n  %d) 计算基床顶面水平合力标准值H`K~(kN/m)\n", 2);
    WriteItems(writer, v.loads.horizontalLoads, "    %d、%s: %.3f\n");
    writer->InsertText("     H`K~ = %.3f\n", bed.horizontal);
    writer->InsertText("\n  %d) 计算竖向合力标准值对墙底面前趾的稳定力矩M`R~(kN·m/m)\n", 3);
    WriteItems(writer, v.loads.resistingMoments, "    %d、%s: %.3f\n");
    writer->InsertText("     M`R~ = %.3f\n", bed.resistingMoment);
    writer->InsertText("\n  %d) 计算倾覆力标准值对墙底面前趾的倾覆力矩Mo(kN·m/m)\n", 4);
    WriteItems(writer, v.loads.overturningMoments, "    %d、%s: %.3f\n");
    writer->InsertText("     Mo = %.3f\n", bed.overturningMoment);

    writer->InsertText("\n  %d) 计算基床顶面应力\n", 5);
    // ξ comes from the record and is not divided again here. For example, moments of 2400 and 600
    // with a vertical force of 300 stand beside a ξ of 6.
    writer->InsertText("     ξ = (M`R~ - Mo)/V`K~ = (%.3f - %.3f)/%.3f = %.3f(m)\n", bed.resistingMoment,
                       bed.overturningMoment, bed.vertical, bed.resultantDistance);
    writer->InsertText("     B = %.3f(m)\n", bed.baseWidth);
    // The small allowance keeps a ξ that rounding left just under a third of the base on the >=
    // side: with B = 12, a ξ of 3.999995 prints as 4.000 >= 4.000.
    const double third = bed.baseWidth / 3;
    if (bed.resultantDistance > third - 0.00001)
        writer->InsertText("     ξ = %.3f >= B/3 = %.3f\n", bed.resultantDistance, third);
    else
        writer->InsertText("     ξ = %.3f < B/3 = %.3f\n", bed.resultantDistance, third);
    writer->InsertText("     σ`max~ = %.3f(kPa)\n", v.SigmaMax());
    writer->InsertText("     σ`min~ = %.3f(kPa)\n", v.SigmaMin());
    writer->InsertText("         e = %.3f(m)\n", bed.eccentricity);
    writer->InsertText("      x`1~ = %.3f(m)\n", bed.baseLeftX);
    writer->InsertText("      x`2~ = %.3f(m)\n", bed.baseRightX);

    writer->InsertText("\n  %d) 基床承载力验算\n", 6);
    writer->InsertText("\n");
    writer->InsertText("     依据%s 2.5.2:\n", kGravityWharfCode);
    writer->InsertText("     σ`max~ = %.3f(kPa)\n", v.SigmaMax());
    writer->InsertText("     σ`min~ = %.3f(kPa)\n", v.SigmaMin());
    writer->InsertText("      x`1~ = %.3f(m)\n", bed.bedLeftX);
    writer->InsertText("      x`2~ = %.3f(m)\n", bed.bedRightX);
    writer->InsertText("     ξ = %.3f\n", bed.resultantDistance);
    writer->InsertText("     γ`0~ = %.3f\n", d.gamma0);
    writer->InsertText("     γ`σ~ = %.3f\n", d.gammaSigma);
    writer->InsertText("     σ`R~ = %.3f(kPa)\n", d.bedCapacity);
    // The product has the same factors in the same order as in CalcRoute, so the printed verdict
    // agrees with baseCheckOk in the summary table.
    WriteVerdict(writer, "        γ`0~γ`σ~σ`max~ = %.3f %s σ`R~ = %.3f，", d.gammaSigma * d.gamma0 * v.SigmaMax(),
                 d.bedCapacity, "基床顶面承载力验算");

    // The bed-bottom stresses in the order the bed gave them.
    const bool mirrored = IsMirrored(v.combination);
    // Undoes the swap CalcRoute made when storing: for a mirrored combination sa = 200 and sb = 90
    // were kept as right 200 and left 90, and are read back as 200 and 90.
    const double sa = mirrored ? bed.bedPressureRight : bed.bedPressureLeft;
    const double sb = mirrored ? bed.bedPressureLeft : bed.bedPressureRight;
    writer->InsertText("\n  %d) 计算基底应力\n", 7);
    writer->InsertText("     σ'`max~ = %.3f(kPa)\n", sa);
    writer->InsertText("     σ'`min~ = %.3f(kPa)\n", sb);
    writer->InsertText("      x`1~ = %.3f(m)\n", bed.bedLeftX);
    writer->InsertText("      x`2~ = %.3f(m)\n", bed.bedRightX);

    writer->InsertText("\n  %d) 地基承载力验算\n", 8);
    // CalcRoute skipped the bearing formula in this case, so the design force and capacity printed
    // further down have no calculated values and the branch returns before them.
    if (d.bedOnly) {
        writer->InsertText("     σ'`max~ = %.3f(kPa)\n", sa);
        writer->InsertText("     σ'`min~ = %.3f(kPa)\n", sb);
        writer->InsertText("     γ`0~ = %.3f\n", d.gamma0);
        writer->InsertText("     γ`σ'~ = %.3f\n", d.gammaSigmaBottom);
        writer->InsertText("     σ'`R~ = %.3f(kPa)\n", d.trenchCapacity);
        WriteVerdict(writer, "        γ`0~γ`σ~σ`max~ = %.3f %s σ`R~ = %.3f，", d.gammaSigmaBottom * d.gamma0 * sa,
                     d.trenchCapacity, "地基承载力验算");
        return;
    }
    writer->InsertText("     计算基床厚度范围土压力水平力H`K1~\n");
    WriteItems(writer, v.loads.bedEarthPressureLoads, "     %d、%s: %.3f(kN/m)\n");
    writer->InsertText("     H`K1~ = %.3f(kN/m)\n", bed.bedEarthHorizontal);
    writer->InsertText("     则，作用于计算面以上的水平合力标准值：\n");
    // The sum is the horizontal force CalcRoute gave the bearing calculation: 180 and 25 print as
    // 205.
    writer->InsertText("     H`K~ = %.3f + %.3f = %.3f(kN/m)\n", bed.horizontal, bed.bedEarthHorizontal,
                       bed.horizontal + bed.bedEarthHorizontal);
    writer->InsertText("     作用于计算面以上的竖向合力标准值：\n");
    // The record holds the design value, so the characteristic one is found by dividing γs out
    // again: 2700 with 1.35 gives 2000. A factor of 0 prints 0 instead of dividing.
    writer->InsertText("     V`k~ = %.3f(kN/m)\n", d.gammaS != 0.0 ? bed.designVertical / d.gammaS : 0.0);
    const double gammaR = ResistanceFactor(d, v.combination);
    writer->InsertText("     γ'`0~ = %.3f\n", d.gamma0);
    writer->InsertText("     γ`s~ = %.3f\n", d.gammaS);
    writer->InsertText("     V`d~ = %.3f(kN/m)\n", bed.designVertical);
    writer->InsertText("     F`k~ = %.3f(kN/m)\n", bed.bearingCapacity);
    writer->InsertText("     γ`R~ = %.3f\n", gammaR);
    const bool failed = (d.soilType == 0 || d.soilType == 1) && v.failed;
    if (failed) {
        writer->InsertText("%s        计算失败!", kFailedMark);
    } else {
        const double load = d.gamma0 * bed.designVertical;
        const double resistance = gammaR != 0.0 ? bed.bearingCapacity / gammaR : 0.0;
        // The sign follows the recorded check, which was decided without division, and not the two
        // printed numbers. With γ0 1.1, Vd 2000, Fk 3900 and γR 1.5 the line shows 2200 ≤ 2600.
        const bool exceeds = !bed.bearingCheckOk;
        writer->InsertText("        γ`0~V`d~ = %.3f %s F`k~/γ`R~ = %.3f，%s地基承载力验算%s" "\x01" "01。\n", load,
                           exceeds ? ">" : "≤", resistance, exceeds ? kFailedMark : kPassedMark,
                           exceeds ? "不满足" : "满足");
    }
    writer->InsertText("\n     详细计算结果：\n");
    CDiJiChengZaiLiJiSuan::OutQjArrayJss(writer, v.bearing, d.soilType);
    // The interval details are for soil type 2 and need a formula that applied. They take the same
    // left edge and angle step the calculation was given.
    if (d.soilType == 2 && !v.failed) {
        writer->InsertText("    区间详细:\n");
        WriteIntervalDetails(writer, v.bearing, bed.bedLeftX, d.angleStep, "     ");
    }
}

// Lists every combination of the route, while the table below covers only those with records. A
// route without combinations writes nothing beyond the document head.
void WriteBrief(CRTF* writer, CDiJiCZLHostData& d, const CDiJiCZLHostResult::Route& route, int r) {
    CombinationList& list = d.routeCombinations[static_cast<std::size_t>(r)];
    if (list.empty()) return;
    writer->InsertText("一、组合信息\n\n");
    writer->Push_ENV();
    writer->SetCurLeftMargin(2);
    int i = 0;
    for (const auto& combination : list) {
        ++i;
        writer->InsertText("1.%d 组合%d\n\n", i, i);
        combination->OutJSS(writer, 0);
        writer->InsertText("\n");
    }
    writer->Pop_ENV();
    writer->InsertText("\n二、计算结果\n\n");
    // This stretch lies outside the Push_ENV pair above, so the character height for the table is
    // saved and put back by hand.
    const int height = writer->GetCurZiGao();
    writer->SetCurZiGao(15);
    WriteSummary(writer, d, list, route);
    writer->SetCurZiGao(height);
}

void WriteDetailed(CRTF* writer, CDiJiCZLHostData& d, const CDiJiCZLHostResult::Route& route, int r) {
    CombinationList& list = d.routeCombinations[static_cast<std::size_t>(r)];
    for (std::size_t j = 0; j < list.size(); ++j) {
        const int i = static_cast<int>(j + 1);
        // The pair around each combination keeps the margin of 2, set after the title, from
        // reaching the title of the next one.
        writer->Push_ENV();
        writer->InsertText("\n\n%d 组合%d\n", i, i);
        writer->SetCurLeftMargin(2);
        writer->InsertText("\n%d.1 组合信息\n\n", i);
        list[j]->OutJSS(writer, 0);
        writer->InsertText("\n%d.2 计算结果\n\n", i);
        // A combination without records still gets its title and its information; only the results
        // under the second heading are left out.
        if (j < RecordCount(list, route)) WriteCombination(writer, d, ViewOf(list, route, j));
        writer->Pop_ENV();
    }
}

}  // namespace

int CDiJiCZLHostJiSuan::CreateJss(int report, CRTF* writer) {
    CDiJiCZLHostData& d = Data();
    const int routes = d.RouteCount();
    std::size_t count = d.routeCombinations[0].size();
    if (routes > 1) count += d.routeCombinations[1].size();
    // With no combinations or no writer the method returns 0 before anything is written.
    if (count == 0 || !writer) return 0;
    writer->Push_ENV();
    gravitymodel::OutPutJSSHead(writer, "地基承载力验算计算", BearingDocumentCodes());
    // With two routes, reports 0 and 1 are the brief and detailed documents of the first route, 2
    // and 3 those of the second. With a single route, 0 is the brief document and any other number
    // the detailed one.
    const int route = routes > 1 && report >= 2 ? 1 : 0;
    const bool brief = routes > 1 ? report % 2 == 0 && report < 3 : report == 0;
    const CDiJiCZLHostResult::Route& records = Result().routes[static_cast<std::size_t>(route)];
    if (brief)
        WriteBrief(writer, d, records, route);
    else
        WriteDetailed(writer, d, records, route);
    writer->Pop_ENV();
    return 1;
}

}  // namespace bearingcheck
