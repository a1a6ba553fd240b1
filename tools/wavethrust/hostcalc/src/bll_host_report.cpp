// The host-mode calculation report: for every computed case the wave-state
// and clause reasoning with the clause's steps, the adopted profile as a
// table and a sketch, and the resultants about the wall base.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <gravitychecks/bo_lang_li_ji_suan.h>
#include <gravitymodel/option_lists.h>
#include <gravitymodel/report_header.h>
#include <quaytables/rtf_table.h>
#include <toolframe/page_glue.h>

#include "wavethrust/bll_host_calc.h"
#include "wavethrust/gravity_acceleration.h"

namespace wavethrust {

namespace {

using Rules = CBoLangLiJiSuan_JTS145_2_2013;
constexpr const char* kCutNote = "(对高出沉箱顶部分的波浪力进行了折减)";
// A pressure sketch: the largest pressure drawn at this fraction of the
// wall's height, the whole fitted into a square of this side.
constexpr double kSketchAspect = 0.4;
constexpr double kSketchBoxMm = 70.0;

}  // namespace

int CBoLangLiHostJiSuan::CreateJss(int report, CRTF* writer) {
    if (!writer) return 1;
    writer->Push_ENV();
    gravitymodel::OutPutJSSHead(writer, "波浪力计算", {"《海港水文规范》JTS 145-2-2013"});
    if (report == 0) WriteReport(*writer);
    else if (report == 1)
        OutSummary1(*writer);
    else if (report == 2)
        OutSummary2(*writer);
    writer->Pop_ENV();
    return 1;
}

void CBoLangLiHostJiSuan::WriteReport(CRTF& writer) {
    static const char* const kNumbers[] = {"一、", "二、", "三、"};
    static const char* const kTitles[] = {"施工期波浪力计算", "使用期非工作状态波浪力计算", "使用期工作状态波浪力计算"};
    const CBoLangLiHostData& data = Data();
    const int adopted = data.m_section.m_nOverride == 1 ? 1 : 0;
    int part = 0;
    for (int c = data.m_nConstruction == 1 ? 0 : 1; c < kConditions; ++c) {
        writer.InsertText("%s%s\n", kNumbers[part], kTitles[c]);
        ++part;
        int n = 1;
        for (int w = 0; w < kWaterLevels; ++w) {
            if (!IsComputedCase(data.m_nConstruction, w, c)) continue;
            writer.SetCurLeftMargin(2);
            writer.InsertText("%d.%d %s\n", part, n, gravitymodel::G_strShuiWei[static_cast<std::size_t>(w)]);
            if (OutCaseJss(writer, w, c)) {
                writer.InsertText("\n%d、波浪力实际采用的值\n", 3);
                writer.InsertText("\n  1)波峰作用下实际采用的值：\n");
                OutProfileTable(adopted, c, w, 1, writer);
                writer.InsertText("\n  2)波谷作用下实际采用的值：\n");
                OutProfileTable(adopted, c, w, 0, writer);
                // Both sketches on one line below the tables, each named,
                // so that a case's diagrams take one band of the page.
                writer.InsertText("%4s波峰", " ");
                InsertProfileSketch(adopted, c, w, 1, writer);
                writer.InsertText("%4s波谷", " ");
                InsertProfileSketch(adopted, c, w, 0, writer);

                double force = 0.0, moment = 0.0;
                int cut = 0;
                writer.InsertText("\n%d、波浪力对墙底的合力、合力矩\n", 4);
                GetHeLi(adopted, c, w, 1, force, moment, 0, &cut);
                writer.InsertText("\n  波峰作用下：合力 = %.3fkN/m, 合力矩 = %.3fkN.m/m", force, moment);
                if (c == 0 && cut) writer.InsertText("%s", kCutNote);
                GetHeLi(adopted, c, w, 0, force, moment, 0, &cut);
                writer.InsertText("\n  波谷作用下：合力 = %.3fkN/m, 合力矩 = %.3fkN.m/m", force, moment);
                if (c == 0 && cut) writer.InsertText("%s\n", kCutNote);

                writer.InsertText("\n%d、浮托力对墙底的合力、合力矩\n", 5);
                GetHeLi(adopted, c, w, 1, force, moment, 1, nullptr);
                writer.InsertText("\n  波峰作用下(对后趾)：合力 = %.3fkN/m, 合力矩 = %.3fkN.m/m", force, moment);
                GetHeLi(adopted, c, w, 0, force, moment, 1, nullptr);
                writer.InsertText("\n  波谷作用下(对前趾)：合力 = %.3fkN/m, 合力矩 = %.3fkN.m/m\n", force, moment);
                ++n;
            }
            writer.InsertText("\n");
        }
    }
}

int CBoLangLiHostJiSuan::OutCaseJss(CRTF& writer, int w, int c) {
    CBoLangLiHostData& data = Data();
    gravitymodel::CMTBoLangLi& load = data.m_section.m_loads[static_cast<std::size_t>(w)][static_cast<std::size_t>(c)];
    const int state = load.Crest.WaveState;
    const int clause = load.Crest.Clause;
    if (state < 0) {
        writer.InsertText(" 水深为零或者波高为零,不计算波浪力.\n");
        return 0;
    }
    if (state == MT_WAVE_STANDING && clause < 0) {
        writer.InsertText(" 水深为零或者波高或者波长为零,不计算波浪力.\n");
        return 0;
    }
    const WaveCase k = Case(w, c);
    if (data.m_section.m_ext.HasShoulderBlock == 1)
        writer.InsertText(" 有护肩方块，d2替换d1，d1 = d2 = %.3f\n", k.d1);

    writer.InsertText("\n1、确定波态\n");
    writer.Push_ENV();
    writer.SetCurLeftMargin(3);
    Rules::GetWaveState(k.H, k.T, k.d, k.d1, k.i, &writer, kG, nullptr);
    if (load.Flag1 == 1 && state < 3)
        writer.InsertText("用户确定波态为：%s\n", G_strWaveState[static_cast<std::size_t>(state)]);
    Rules::GetStandWaveGuiFan(static_cast<MT_WAVE_STATE>(state), k.H, k.L, k.d, &writer);
    if (load.Flag2 == 1) writer.InsertText("用户选用规范为：%s%s\n", "规范", ClauseNumber(clause));
    writer.Pop_ENV();

    if (state == MT_WAVE_FAR_BREAKING)
        writer.InsertText("\n2、依据规范%s计算远破波作用力\n", kClause816);
    else if (state != MT_WAVE_STANDING)
        writer.InsertText("\n2、依据%s计算近破波作用力\n", kClause819);
    else
        writer.InsertText("\n2、依据%s%s计算立波作用力\n", "规范", ClauseNumber(clause));
    writer.Push_ENV();
    writer.SetCurLeftMargin(3);
    // With a writer the clause writes its steps and stores nothing; the
    // cuts and insertions find the stored profiles already cut.
    ComputeCase(w, c, load, &writer);
    writer.Pop_ENV();
    return 1;
}

void CBoLangLiHostJiSuan::OutProfileTable(int adopted, int c, int w, int crest, CRTF& writer) const {
    const gravitymodel::CBLOneResData* profile = Profile(adopted, c, w, crest);
    const int points = profile ? profile->PointCount() : 0;
    CRTFTable table(&writer);
    table.StartRow(4, 25, 0, 0);
    table.AddCell(1500, "采用高程(m)");
    table.AddCell(2000, "采用值(kPa)");
    // A profile without points: the table ends after its heads.
    table.EndRow(points == 0 ? 1 : 0);
    for (int j = 0; j < points; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        table.StartRow(4, 25, 0, 0);
        table.AddCell(1500, "%.3f", profile->Elevations[k]);
        table.AddCell(2000, "%.3f", profile->Pressures[k]);
        table.EndRow(j + 1 == points ? 1 : 0);
    }
}

void CBoLangLiHostJiSuan::InsertProfileSketch(int adopted, int c, int w, int crest, CRTF& writer) const {
    const gravitymodel::CBLOneResData* profile = Profile(adopted, c, w, crest);
    if (!profile) return;
    const CBLSectionData& s = Data().m_section;
    std::unique_ptr<CBase_SGT> canvas;
    CreatePageCanvas(canvas, nullptr);
    canvas->Add_Default_LineType();
    canvas->SetCurStyle("HZ");
    const double wallHeight = std::fabs(s.m_dWharfTop - s.m_dCaissonBottom);
    double largest = 0.0;
    for (int j = 0; j < profile->PointCount(); ++j)
        largest = std::max(largest, std::fabs(profile->Pressures[static_cast<std::size_t>(j)]));
    profile->Draw_BoLangLi(canvas.get(), 0.0f, 0.0f, static_cast<float>(s.m_dWharfTop),
                           static_cast<float>(s.m_dCaissonBottom),
                           static_cast<float>(s.m_levels[static_cast<std::size_t>(w)].Elevation),
                           largest > 1e-5 ? static_cast<float>(kSketchAspect * wallHeight / largest) : 1.0f);
    // The sketch goes into the report from memory, small enough that
    // several share a page; one without extent is left out.
    const CFRect r = canvas->GetFRect();
    if (r.Width() <= 0.0f) return;
    writer.InsertDXF(*canvas, kSketchBoxMm, kSketchBoxMm);
}

}  // namespace wavethrust
