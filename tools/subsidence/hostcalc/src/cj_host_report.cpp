// The host-mode settlement document of one operating condition. Names from
// the project (actions, layers) go in as arguments, never as formats.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/rtf.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/report_header.h>
#include <quaytables/rtf_table.h>

#include "subsidence/cj_host_calc.h"

namespace subsidence {

namespace {

// The list is built on the first call and shared by later ones; CreateJss hands it to the document
// head, so the order here is the order passed on.
const std::vector<std::string>& HostCodes() {
    static const std::vector<std::string> codes{"《重力式码头设计与施工规范》JTS 167-2-2009",
                                                "《港口工程地基规范》JTS 147-1-2010",
                                                "《水运工程抗震设计规范》JTS 146-2012"};
    return codes;
}

// Numbering starts at 1 on each call, so each list in a section counts on its own. An empty list
// writes nothing, and the caller's total then follows its heading directly.
void Items(CRTF& writer, const std::vector<CWenDingResLoad>& items) {
    int n = 0;
    for (const CWenDingResLoad& item : items) writer.InsertText(" %d、%s: %.3f\n", ++n, item.name, item.value);
}

// Heading and body cells share these widths so that the columns line up. A distributed table has
// one number cell and five value cells, 1000 + 5 * 1500 = 8500; a concentrated one has three value
// cells, 1000 + 3 * 1500 = 5500.
constexpr int kSideNumberWidth = 1000;
constexpr int kSideValueWidth = 1500;

// One side-load group: its title, then a table or "无".
void SideGroup(CRTF& writer, const char* title, const std::vector<gravitymodel::CMTChenJiangLoad>& loads,
               bool concentrated) {
    writer.InsertText("%s\n", title);
    // The title is already written, so an empty group still appears in the document, marked "无".
    // Returning here also means the loop below has at least one row, and that row can close the
    // table.
    if (loads.empty()) {
        writer.InsertText("无\n");
        return;
    }
    CRTFTable table(&writer);
    // Read once, before the first row, so that the heading and all body rows start at the same
    // left edge.
    const int left = writer.GetRowParam() - 1;
    table.StartRow(left, 25, 0, 0);
    table.AddCell(kSideNumberWidth, "编号");
    table.AddCell(kSideValueWidth, "起点x(m)");
    table.AddCell(kSideValueWidth, "中点y(m)");
    // Concentrated loads have neither a width nor a second intensity. The same two conditions
    // stand in the body loop; if one side changes alone, the values move under the wrong headings.
    if (!concentrated) table.AddCell(kSideValueWidth, "分布宽度(m)");
    table.AddCell(kSideValueWidth, "p`0~(kPa)");
    if (!concentrated) table.AddCell(kSideValueWidth, "p`1~(kPa)");
    table.EndRow();
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const gravitymodel::CMTChenJiangLoad& l = loads[i];
        table.StartRow(left, 25, 0, 0);
        table.AddCell(kSideNumberWidth, "%d", static_cast<int>(i) + 1);
        table.AddCell(kSideValueWidth, "%.3f", l.x);
        table.AddCell(kSideValueWidth, "%.3f", l.y);
        if (!concentrated) table.AddCell(kSideValueWidth, "%.3f", l.Width);
        table.AddCell(kSideValueWidth, "%.3f", l.q1);
        if (!concentrated) table.AddCell(kSideValueWidth, "%.3f", l.q2);
        // The argument is 1 for the last row only: with three loads, i = 2 gives 3 == 3. The
        // heading row never needs it because empty groups have returned already.
        table.EndRow(i + 1 == loads.size() ? 1 : 0);
    }
}

}  // namespace

// Formats what Data() and Result() already hold for one condition, so the calculation must have
// filled the result first. Valid tabs are 0 and 1. A null writer or another tab writes nothing and
// still returns 1, so the return value does not tell whether a document was produced.
int CChenJiangHostJiSuan::CreateJss(int tab, CRTF* writer) {
    if (!writer || tab < 0 || tab >= kHostConditions) return 1;
    const CChenJiangHostData& d = Data();
    const CChenJiangHostResult::Condition& r = Result().conditions[static_cast<std::size_t>(tab)];
    CRTF& w = *writer;
    // Paired with Pop_ENV at the end. The early return stands before it, so the pair stays
    // balanced; an added return further down would have to pop first.
    w.Push_ENV();
    gravitymodel::OutPutJSSHead(writer, "地基沉降计算", HostCodes());
    w.InsertText("一、已知条件\n\n");
    // Section headings stand at margin 0 and their bodies at 2. The Write... helpers do not set
    // the margin themselves, so it has to be set before each call and put back afterwards.
    w.SetCurLeftMargin(2);
    w.InsertText("1.1 计算参数\n\n");
    w.InsertText("分层压缩层厚度：%.3fm\n", d.sliceThickness);
    w.InsertText("最终沉降修正系数：%.3f\n", d.ms);
    w.InsertText("压缩层深度应力比：%.3f\n", d.stressRatio);
    w.InsertText("\n1.2 地基土参数\n\n");
    WriteSoilTable(w);
    w.SetCurLeftMargin(0);

    w.InsertText("\n二、基底垂直附加压力计算\n\n");
    w.SetCurLeftMargin(2);
    WriteVerticalSection(tab, w);
    w.SetCurLeftMargin(0);

    w.InsertText("\n三、基底水平力计算\n\n");
    w.SetCurLeftMargin(2);
    WriteHorizontalSection(tab, w);
    w.SetCurLeftMargin(0);

    w.InsertText("\n四、边载计算\n\n");
    w.SetCurLeftMargin(2);
    WriteSideLoads(tab, w);
    w.SetCurLeftMargin(0);

    w.InsertText("\n五、沉降计算\n\n");
    w.SetCurLeftMargin(2);
    // The inverse of the consolidation switch: 0 gives 1, and any other value gives 0. Both toes
    // receive the same flag.
    const int finalOnly = d.consolidation == 0 ? 1 : 0;
    w.InsertText("1.前趾\n");
    r.frontToe.OutJss(writer, d.ms, finalOnly);
    w.InsertText("\n");
    if (m_nDetail) m_frontCalc.OutJssTest(writer);
    w.InsertText("\n2.后趾\n");
    r.rearToe.OutJss(writer, d.ms, finalOnly);
    w.InsertText("\n");
    if (m_nDetail) m_rearCalc.OutJssTest(writer);
    w.Pop_ENV();
    return 1;
}

// Prints the first borehole only. Without a borehole it returns before creating the table, which
// leaves the heading from CreateJss with nothing under it.
void CChenJiangHostJiSuan::WriteSoilTable(CRTF& w) const {
    const CChenJiangHostData& d = Data();
    if (d.geology.HoleCount < 1) return;
    const gravitymodel::CMTBZZK& hole = d.geology.Holes[0];
    const int layers = hole.UsedLayers();
    CRTFTable table(&w);
    // Bold applies to the heading row alone; the matching Pop_ENV comes before the first layer
    // row.
    w.Push_ENV();
    w.SetCurBold(1);
    table.StartRow(w.GetRowParam(), 25, 0, 0);
    table.AddCell(600, "层号");
    table.AddCell(800, "编号");
    table.AddCell(1800, "名称");
    table.AddCell(1500, "重度(kN/m^3~)");
    table.AddCell(1700, "浮重度(kN/m^3~)");
    table.AddCell(2100, "前期固结压力(kPa)");
    // With no used layers the heading is also the last row, so it has to carry the closing 1
    // itself.
    table.EndRow(layers == 0 ? 1 : 0);
    w.Pop_ENV();
    for (int i = 0; i < layers; ++i) {
        const gravitymodel::CMTBZDC& layer = hole.Layers[static_cast<std::size_t>(i)];
        table.StartRow(w.GetRowParam(), 25, 0, 0);
        table.AddCell(600, "%d", i + 1);
        table.AddCell(800, "%s", layer.LayerNo);
        table.AddCell(1800, "%s", layer.Name);
        table.AddCell(1500, "%.3f", layer.GamaAbove);
        table.AddCell(1700, "%.3f", layer.GamaBelow);
        // For soil state 0 the cell is filled with dashes rather than left out, so each row keeps
        // the six cells of the heading.
        if (d.soilState != 0)
            table.AddCell(2100, "%.3f", layer.PreConsolidationP);
        else
            table.AddCell(2100, "---");
        table.EndRow(i + 1 == layers ? 1 : 0);
    }
    w.InsertText("\n e-p数据\n");
    // Each layer gives one line of pressures and one of void ratios, from two separate vectors.
    // Nothing here compares their lengths, so the pairs match by position only when both vectors
    // are equally long.
    for (int i = 0; i < layers; ++i) {
        const gravitymodel::CTuCengEP& curve = hole.Layers[static_cast<std::size_t>(i)].EpCurve;
        w.InsertText(" 层号  ");
        for (double p : curve.Pressures) w.InsertText("  e(%3.0f)", p);
        w.InsertText("\n");
        w.InsertText("%3d   ", i + 1);
        for (double e : curve.VoidRatios) w.InsertText("(%8.3f)", e);
        w.InsertText("\n");
    }
}

// The totals come from the stored bedStress and are not summed from the items printed above them.
// A change to how loads are counted therefore belongs in the calculation, not here.
void CChenJiangHostJiSuan::WriteVerticalSection(int k, CRTF& w) const {
    const CChenJiangHostResult::Condition& r = Result().conditions[static_cast<std::size_t>(k)];
    const CGRQWJiChuangYingLi& bed = r.bedStress;
    w.InsertText("计算基床顶面竖向合力准永久值V`d~(kN/m)\n");
    Items(w, r.loads.verticalLoads);
    // Fixed text: the factor is not applied to any value in this method. If the calculation's
    // factor changes, this line and its twin in WriteHorizontalSection must change too.
    w.InsertText(" 准永久值系数取0.6\n");
    w.InsertText("      V`d~ = %.3f\n", bed.vertical);
    w.InsertText("计算竖向合力准永久值对墙底面前趾的稳定力矩M`R~(kN·m/m)\n");
    Items(w, r.loads.resistingMoments);
    w.InsertText("     M`R~ = %.3f\n", bed.resistingMoment);
    w.InsertText(" 计算倾覆力准永久值对墙底面前趾的倾覆力矩Mo(kN·m/m)\n");
    Items(w, r.loads.overturningMoments);
    w.InsertText("     Mo = %.3f\n", bed.overturningMoment);
    w.InsertText(" 计算基床顶面应力\n");
    const double xi = bed.resultantDistance, B = bed.baseWidth;
    // Shows the substitution beside the stored distance; nothing is recomputed. For example,
    // moments 5000 and 2000 with a vertical force of 1000 belong to a distance of 3.000.
    w.InsertText("     ξ = (M`R~ - Mo)/V`d~ = (%.3f - %.3f)/%.3f = %.3f(m)\n", bed.resistingMoment,
                 bed.overturningMoment, bed.vertical, xi);
    w.InsertText("     B = %.3f(m)\n", B);
    // Equality counts as ">=": with B = 9 and ξ = 3 the line reads 3.000 >= B/3 = 3.000.
    w.InsertText("     ξ = %.3f %s B/3 = %.3f\n", xi, xi >= B / 3 ? ">=" : "<", B / 3);
    // Either edge can carry the larger pressure, so the two are sorted for printing: left 120 and
    // right 180 give a maximum of 180 and a minimum of 120.
    w.InsertText("     σ`max~ = %.3f(kPa)\n", std::max(bed.pressureLeft, bed.pressureRight));
    w.InsertText("     σ`min~ = %.3f(kPa)\n", std::min(bed.pressureLeft, bed.pressureRight));
    w.InsertText("         e = %.3f(m)\n", bed.eccentricity);
    w.InsertText("      x`1~ = %.3f(m)\n", bed.baseLeftX);
    w.InsertText("      x`2~ = %.3f(m)\n", bed.baseRightX);
    w.InsertText(" 计算基底应力\n");
    // These stay 0 when Section() gives null, and the two stress lines below then print 0.000.
    double s1 = 0, s2 = 0, e = 0;
    if (const auto* section = Section()) {
        // The stresses below the bed are worked out again here from the stored top pressures,
        // while the two x positions printed after them come from bedStress.
        const double b1 = section->JiChuang.GetB1(B, xi);
        section->JiChuang.GetJCDiYL(b1, bed.pressureLeft, bed.pressureRight, s1, s2, e);
    }
    w.InsertText("     σ'`max~ = %.3f(kPa)\n", std::max(s1, s2));
    w.InsertText("     σ'`min~ = %.3f(kPa)\n", std::min(s1, s2));
    w.InsertText("      x`1~ = %.3f(m)\n", bed.bedLeftX);
    w.InsertText("      x`2~ = %.3f(m)\n", bed.bedRightX);
}

void CChenJiangHostJiSuan::WriteHorizontalSection(int k, CRTF& w) const {
    const CChenJiangHostResult::Condition& r = Result().conditions[static_cast<std::size_t>(k)];
    const double Hkz = r.loads.GetHkz();
    // This is the width at the underside of the bed, not the baseWidth used as B in the vertical
    // section, although the document labels both B.
    const double width = r.bedStress.bedWidth;
    w.InsertText("计算基床顶面水平合力准永久值H`d~(kN/m)\n");
    Items(w, r.loads.horizontalLoads);
    w.InsertText(" 准永久值系数取0.6\n");
    w.InsertText("      H`d~ = %.3f\n", Hkz);
    w.InsertText(" 分布宽度B = %.3f(m)\n", width);
    // A width of 1e-5 or less prints 0 instead of dividing by it. Otherwise a force of 150 over a
    // width of 12 gives 12.500.
    w.InsertText(" 水平均布荷载τ = %.3f(kPa)\n", width > 1e-5 ? Hkz / width : 0.0);
}

void CChenJiangHostJiSuan::WriteSideLoads(int k, CRTF& w) const {
    const CChenJiangHostResult::Condition& r = Result().conditions[static_cast<std::size_t>(k)];
    std::vector<gravitymodel::CMTChenJiangLoad> concentrated, distributed;
    // One stored list feeds two tables: Kind 3 goes to the concentrated one and every other kind
    // to the distributed one. Order is kept within each, and SideGroup numbers each from 1.
    for (const gravitymodel::CMTChenJiangLoad& load : r.sideCustom)
        (load.Kind == 3 ? concentrated : distributed).push_back(load);
    SideGroup(w, "稳定计算堆货荷载的边载", r.sideYard, false);
    SideGroup(w, "门机后轨的边载", r.sideCrane, false);
    SideGroup(w, "自定义荷载的集中边载", concentrated, true);
    SideGroup(w, "自定义荷载的分布边载", distributed, false);
    // The fill loads belong to the whole result, not to a condition, so both documents show the
    // same group.
    SideGroup(w, "填料产生的边载", Result().sideFill, false);
}

}  // namespace subsidence
