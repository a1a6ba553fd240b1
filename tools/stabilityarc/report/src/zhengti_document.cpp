// The stability calculation document: head, known conditions (sketch from
// memory, the input tables, soil, lines, fill and loads), the moments with
// the check, the slice table and, stand-alone, the consolidation chapter.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <gravitymodel/geology_tables.h>
#include <gravitymodel/report_header.h>
#include <gravitymodel/terrain_tables.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "stabilityarc/ztwd_input_tables.h"
#include "stabilityarc/ztwd_tu_tiao_table.h"

namespace {

constexpr double kDocSketchScale = 1000.0;
constexpr double kDocSketchSizeMm = 180.0;
constexpr int kPassColour = 2;
constexpr int kFailColour = 6;
constexpr int kSoilTableHeight = 15;
constexpr int kSmallTableHeight = 18;
// The slice table's many number columns fit the page only in a small font.
constexpr int kSliceTableHeight = 12;

// A value other than 1 falls back to route 0, so the result can index the per-route arrays
// directly: 2 and -1 both give 0.
int DocRoute(int route) { return route == 1 ? 1 : 0; }

// A line as its head table (start and segment count) and, with segments,
// its segment table. The head keeps the labels it was given.
void OutLineTables(CRTF* writer, gravitymodel::CMTGeoTerrainNumTable& head, gravitymodel::CMTGeoTerrain& line) {
    // The head only borrows the line. Each call replaces the pointer, which lets one head object
    // serve several lines in turn.
    head.m_pTerrain = &line;
    writer->InsertTable(&head, 8, 68, 0, 1, 1);
    // Without a segment there is nothing beyond the start point that the head table has already
    // shown.
    if (line.SegCount < 1) return;
    writer->InsertText("\n");
    gravitymodel::CMTGeoTerrainTable segments;
    segments.m_pTerrain = &line;
    writer->InsertTable(&segments, 8, 68, 1, 1, 1);
}

// The labels stay in the head until they are set again, so a caller that reuses one head must call
// this before each OutLineTables.
void SetLineLabels(gravitymodel::CMTGeoTerrainNumTable& head, const char* x, const char* y, const char* count) {
    head.m_strXLabel = x;
    head.m_strYLabel = y;
    head.m_strCountLabel = count;
}

}  // namespace

int CZhengTiWenDingJiSuan::CreateJss(int, CRTF* writer) {
    if (writer == nullptr) return 0;
    writer->SetProcessTab(1);
    const CZhengTiWenDingData* data = Data();
    OutJss(writer, data != nullptr ? data->m_nGongYi : 0);
    return 1;
}

// Prints moments already stored in the result block and runs no circle itself, so the route must
// have been calculated first. The route is reduced to 0 or 1 once, and that index selects the
// target circle, the moments and the slices alike.
void CZhengTiWenDingJiSuan::OutJss(CRTF* writer, int route) {
    CZhengTiWenDingData* data = Data();
    const CZhengTiWenDingRes* res = Res();
    if (writer == nullptr || data == nullptr || res == nullptr) return;
    const int r = DocRoute(route);
    const std::size_t ri = static_cast<std::size_t>(r);
    const CZTWDHuaDongMian& target = data->m_HuaDongMian[ri];
    // The early return stands before this push, so each Push_ENV meets its Pop_ENV at the end.
    writer->Push_ENV();
    gravitymodel::OutPutJSSHead(writer, "整体稳定计算",
                  {"《港口工程地基规范》JTS 147-1-2010", "《水运工程抗震设计规范》JTS 146-2012"});
    OutYiZhiJss(writer, r);
    writer->SetCurLeftMargin(0);
    writer->InsertText("\n二、计算结果\n");
    writer->SetCurLeftMargin(4);
    // After a search the target holds the best circle found, so for both kinds of target this is
    // the circle the moments belong to.
    writer->InsertText("\n圆心坐标: (%.3fm, %.3fm), 半径: %.3fm\n", target.dXc, target.dYc, target.dR);
    writer->InsertText("\n抗滑力矩标准值M`Rk~: %.3f(kN·m/m)\n", res->m_dMR[ri]);
    writer->InsertText("\n滑动力矩设计值M`sd~: %.3f(kN·m/m)\n", res->m_dMsd[ri]);
    // M_sd already contains the extra sliding moment, so the soil's share is what remains: 1200 in
    // total with 200 extra prints 1000.
    writer->InsertText("\n其中,土体产生的滑动力矩设计值: %.3f(kN·m/m)\n", res->m_dMsd[ri] - res->m_dMqt[ri]);
    // Stand-alone, the other moment is an input value and is multiplied by the combined factor
    // here to become a design value: 100 at a factor of 1.3 prints 130. In host mode the wave
    // moment is printed as stored, and only when waves are switched on.
    if (!data->IsHostMode())
        writer->InsertText("     其他原因产生的滑动力矩设计值: %.3f(kN·m/m)\n", data->m_dGamaZH * data->m_dQiTaM[ri]);
    else if (data->m_bBoLang)
        writer->InsertText("     波浪力产生的滑动力矩设计值: %.3f(kN·m/m)\n", res->m_dMbl[ri]);
    // Only the number of loads matters here; the pointer is there because GetJiZhongLoads hands
    // the loads back through it.
    const gravitymodel::CMTLoadJiZhong* concentrated = nullptr;
    if (data->GetJiZhongLoads(r, concentrated) > 0)
        writer->InsertText("     集中力产生的滑动力矩设计值: %.3f(kN·m/m)\n", res->m_dMjz[ri]);

    // The importance factor raises the sliding side and the resistance factor lowers the other.
    // Equality passes: with γ0 = 1, M_sd = 1200, M_R = 1500 and γR = 1.25 both sides are 1200 and
    // the check is satisfied.
    const double a = res->m_dGama0 * res->m_dMsd[ri];
    const double b = res->m_dMR[ri] / res->m_dGamaR;
    const bool fails = a > b;
    // The sign follows the unrounded values, so 1000.0004 against 1000 prints as 1000.000 ＞
    // 1000.000.
    writer->InsertText("\nγ`0~'M`sd~ = %.3f %s M`RK~/γ`R~ = %.3f, ", a, fails ? "＞" : "≤", b);
    // The colour is kept so that only the verdict is coloured and the text after it returns to the
    // previous one.
    const int colour = writer->GetCurColor();
    writer->SetCurColor(fails ? kFailColour : kPassColour);
    writer->InsertText("%s\n", fails ? "整体稳定不满足" : "整体稳定满足");
    writer->SetCurColor(colour);

    if (!res->m_TuTiao[ri].empty()) {
        writer->InsertText("\n土条详细表\n");
        CZTWDTuTiaoTable slices;
        // The table's pointer is not const while the result block is held as const here, hence the
        // cast.
        slices.m_pData = const_cast<CZhengTiWenDingRes*>(res);
        slices.m_nKind = r;
        // The small font is for the slice table alone; the old height is back before the legend is
        // written.
        const int height = writer->GetCurZiGao();
        writer->SetCurZiGao(kSliceTableHeight);
        writer->InsertTable(&slices, 0, 175, 1, 1, 1);
        writer->SetCurZiGao(height);
        writer->SetCurLeftMargin(4);
        writer->InsertText("\n参数解释:\n\n");
        std::vector<std::string> legend;
        slices.GetLegend(legend);
        for (const std::string& line : legend) writer->InsertText("%s\n", line);
        writer->SetCurLeftMargin(0);
    }
    // In host mode GuJieDu gives 1.0 everywhere, so there would be no consolidation to document.
    if (!data->IsHostMode()) OutGuJieJss(writer, r);
    writer->Pop_ENV();
}

// Needs the input data but no result block. Chapter numbers 1 to 5 are fixed, while numbers inside
// a chapter shift with the tables that are present.
void CZhengTiWenDingJiSuan::OutYiZhiJss(CRTF* writer, int route) {
    CZhengTiWenDingData* data = Data();
    if (writer == nullptr || data == nullptr) return;
    const int r = DocRoute(route);
    const bool standAlone = !data->IsHostMode();
    writer->Push_ENV();
    writer->InsertText("\n一、已知条件\n\n");

    // The sketch goes into the document from memory.
    auto sketch = CBase_SGT::NewMemDxf();
    data->DrawInput(sketch.get(), r, 0.0, 0.0, kDocSketchScale);
    writer->SetCurLeftMargin(2);
    writer->InsertText("%d 计算简图\n\n", 1);
    writer->InsertDXF(*sketch, kDocSketchSizeMm, kDocSketchSizeMm);

    writer->InsertText("\n%d 基本信息\n", 2);
    CZTWDCanShuTable factors;
    CZTWDHuaDongMianTable surface;
    CZTWDShiJianTable time;
    factors.m_pData = surface.m_pData = time.m_pData = data;
    int item = 0;
    // The three tables share a base class, so one loop inserts them and numbers them 2.1 to 2.3.
    for (CMTTable* table : std::initializer_list<CMTTable*>{&factors, &surface, &time}) {
        writer->InsertText("\n%d.%d:\n", 2, ++item);
        writer->InsertTable(table, 8, 88, 0, 1, 1);
    }

    writer->InsertText("\n%d 原始土层\n", 3);
    gravitymodel::CMTBZZK& hole = data->m_DiZhi.Holes[0];
    CZTWDTuCengTable layers;
    layers.m_pLayers = hole.Layers.data();
    // Only the first borehole's layers are listed. Without a borehole the count stays 0 and the
    // soil table is skipped.
    layers.m_nCount = data->m_DiZhi.HoleCount >= 1 ? hole.UsedLayers() : 0;
    layers.m_nColumnSet = standAlone ? 4 : 1;
    const int height = writer->GetCurZiGao();
    if (layers.m_nCount >= 1) {
        writer->InsertText("\n%d.%d:\n", 3, 1);
        if (standAlone) writer->InsertText("\n  底层是否排水:%s\n", data->m_bDiCengPaiShui ? "是" : "否");
        writer->SetCurZiGao(kSoilTableHeight);
        writer->InsertTable(&layers, 8, 175, 1, 1, 1);
        writer->SetCurZiGao(height);
    }
    // The borehole table is 3.2 after a soil table and moves up to 3.1 when there was none.
    writer->InsertText("\n%d.%d:\n", 3, layers.m_nCount >= 1 ? 2 : 1);
    gravitymodel::CMTZKTable holes;
    holes.m_pDiZhi = &data->m_DiZhi;
    writer->SetCurZiGao(kSmallTableHeight);
    // The width grows by 15 for each borehole on top of 40, so three boreholes give 85.
    writer->InsertTable(&holes, 8, 15 * data->m_DiZhi.HoleCount + 40, 1, 1, 1);
    writer->SetCurZiGao(height);

    // One head serves the excavation, water, ground and interlayer lines; its labels are changed
    // between them.
    gravitymodel::CMTGeoTerrainNumTable head;
    head.m_bShowX = 1;
    head.m_bShowY = 1;
    writer->InsertText("\n%d 开挖线、水位\n", 4);
    writer->SetCurLeftMargin(2);
    writer->InsertText("\n%d.%d: \n", 4, 1);
    SetLineLabels(head, "开挖面起点X(m)", "开挖面起点Y(m)", "坡线段数");
    OutLineTables(writer, head, data->m_KaiWaXian);
    writer->InsertText("\n%d.%d: \n", 4, 2);
    SetLineLabels(head, "水位线起点X(m)", "水位线起点Y(m)", "水位线段数");
    OutLineTables(writer, head, data->m_ShuiWeiXian);

    writer->InsertText("\n%d 填土信息\n", 5);
    writer->InsertText("\n%d.%d: \n", 5, 1);
    SetLineLabels(head, "起点X(m)", "起点Y(m)", "坡线段数");
    OutLineTables(writer, head, data->m_DiMianXian);
    // The domain pointer may be null, so it is tested before its layers.
    if (data->m_pDomain != nullptr && !data->m_pDomain->Layers.empty()) {
        writer->InsertText("\n%d.%d: \n", 5, 2);
        gravitymodel::CTabDomainTC regions;
        regions.m_pDomain = data->m_pDomain;
        writer->InsertTable(&regions, 8, 175, 1, 1, 1);
        if (standAlone) {
            writer->InsertText("\n%d.%d: \n", 5, 3);
            writer->SetCurZiGao(kSmallTableHeight);
            // Each fill layer is its own table with a single record; only the first is inserted
            // with the fourth argument 1, the later ones with 0.
            bool first = true;
            for (gravitymodel::CDomainTuCeng& fill : data->m_pDomain->Layers) {
                CZTWDTuCengTable one;
                one.m_pLayers = &fill;
                one.m_nCount = 1;
                one.m_nColumnSet = 2;
                writer->InsertTable(&one, 8, 175, first ? 1 : 0, 1, 1);
                first = false;
            }
            writer->SetCurZiGao(height);
        }
    }

    const gravitymodel::CMTLoadFenBuShuXiang* distributed = nullptr;
    const gravitymodel::CMTLoadJiZhong* concentrated = nullptr;
    const bool hasDistributed = data->GetFenBuLoads(r, distributed) > 0;
    const bool hasConcentrated = data->GetJiZhongLoads(r, concentrated) > 0;
    // The interlayer counts only under calculation method 1, the same condition CollectErrors uses
    // before checking its line.
    const bool hasInterlayer = data->m_nJiSuanFa == 1 && data->m_bJiaCeng;
    // The chapter disappears when none of the three is present. Otherwise j numbers what is there:
    // concentrated loads and an interlayer alone become 6.1 and 6.2.
    if (hasDistributed || hasConcentrated || hasInterlayer) {
        writer->InsertText("\n%d 其他信息\n", 6);
        int j = 0;
        if (hasDistributed) {
            writer->InsertText("\n%d.%d 地面分布荷载: \n", 6, ++j);
            CZTWDHeZaiTable loads;
            loads.m_pData = data;
            loads.m_nKind = 0;
            loads.m_nGongYi = r;
            writer->InsertTable(&loads, 8, 108, 1, 1, 1);
        }
        if (hasConcentrated) {
            writer->InsertText("\n%d.%d 地面集中荷载: \n", 6, ++j);
            CZTWDHeZaiTable loads;
            loads.m_pData = data;
            loads.m_nKind = 1;
            loads.m_nGongYi = r;
            writer->InsertTable(&loads, 8, 128, 1, 1, 1);
        }
        if (hasInterlayer) {
            writer->InsertText("\n%d.%d: \n", 6, ++j);
            writer->InsertText("\n夹层：\n");
            // The start point labels are still those set for the ground line, so only the count
            // label changes.
            head.m_strCountLabel = "夹层段数";
            head.m_pTerrain = &data->m_JiaCengXian;
            writer->InsertTable(&head, 8, 68, 0, 1, 1);
            writer->InsertText("\n夹层指标：\n");
            CZTWDTuCengTable soil;
            soil.m_pLayers = &data->m_JiaCeng;
            soil.m_nCount = 1;
            soil.m_nColumnSet = 3;
            writer->InsertTable(&soil, 8, 100, 1, 1, 1);
        }
    }
    writer->Pop_ENV();
}
