// The host-mode calculation report: for every computed case the wave-state
// and clause reasoning with the clause's steps, the adopted crest and
// trough profiles in one table with their sketches, and the resultants
// about the wall base in another.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <calcframe/base_sgt.h>
#include <calcframe/doc_model.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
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
// wall's height, the whole fitted into a box that its table cell holds.
constexpr double kSketchAspect = 0.4;
constexpr double kSketchWidthMm = 34.0;
constexpr double kSketchHeightMm = 36.0;
// The case's tables: 9 pt, the columns in twips.
constexpr int kTableHalfPoints = 18;
constexpr int kAdoptedColumnTwips = 1150;
// 2100 twips are about 37 mm, so the 34 mm sketch fits with some 3 mm to spare. Raise both
// together.
constexpr int kSketchColumnTwips = 2100;
constexpr int kResultantLabelTwips = 2400;
// One label and four of these make 2400 + 4 * 1600 = 8800 twips, the same as the adopted table's 4
// * 1150 + 2 * 2100, so the two tables are equally wide.
constexpr int kResultantColumnTwips = 1600;

}  // namespace

// A null writer counts as done and returns 1. The header is written for any report number, and an
// unknown number gets nothing more.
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
    // Part numbers run on their own, apart from the condition: without the construction condition
    // the loop starts at 1, so the non-working condition becomes part one while still taking its
    // own title.
    for (int c = data.m_nConstruction == 1 ? 0 : 1; c < kConditions; ++c) {
        writer.InsertText("%s%s\n", kNumbers[part], kTitles[c]);
        ++part;
        int n = 1;
        for (int w = 0; w < kWaterLevels; ++w) {
            if (!IsComputedCase(data.m_nConstruction, w, c)) continue;
            writer.SetCurLeftMargin(2);
            writer.InsertText("%d.%d %s\n", part, n, gravitymodel::G_strShuiWei[static_cast<std::size_t>(w)]);
            if (OutCaseJss(writer, w, c)) {
                // Items 3 and 4 continue the numbering of the two steps that OutCaseJss has just
                // written, so they belong only to a case that returned 1.
                writer.InsertText("\n%d、波浪力实际采用的值\n", 3);
                OutAdoptedTable(adopted, c, w, writer);
                writer.InsertText("\n%d、波浪力、浮托力对墙底的合力、合力矩\n", 4);
                OutResultantTable(adopted, c, w, writer);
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
    // The state is tested first because a clause matters for a standing wave only. Returning
    // before any step is written also keeps the divisions and the table lookups below away from
    // such a case.
    if (state < 0) {
        writer.InsertText(" 水深为零或者波高为零,不计算波浪力.\n");
        return 0;
    }
    if (state == MT_WAVE_STANDING && clause < 0) {
        writer.InsertText(" 水深为零或者波高或者波长为零,不计算波浪力.\n");
        return 0;
    }
    // The wave length comes from the record, where FixWaveStates stored it, so the calculation has
    // to run before the report.
    const WaveCase k = Case(w, c);
    if (data.m_section.m_ext.HasShoulderBlock == 1)
        writer.InsertText(" 有护肩方块，d2替换d1，d1 = d2 = %.3f\n", k.d1);

    writer.InsertText("1、确定波态\n");
    writer.Push_ENV();
    writer.SetCurLeftMargin(3);
    // Run again only for its written reasoning; the result is dropped, since the load already
    // holds the state, perhaps one the engineer chose.
    Rules::GetWaveState(k.H, k.T, k.d, k.d1, k.i, &writer, kG, nullptr);
    // Flag1 marks a state chosen in the dialog. The bound keeps the index inside the state names,
    // and negative states have already returned.
    if (load.Flag1 == 1 && state < 3)
        writer.InsertText("用户确定波态为：%s\n", G_strWaveState[static_cast<std::size_t>(state)]);
    // Gets the stored state and not the one the rule has just worked out again, so the clause
    // reasoning follows the engineer's choice.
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

void CBoLangLiHostJiSuan::OutAdoptedTable(int adopted, int c, int w, CRTF& writer) const {
    const gravitymodel::CBLOneResData* profiles[2] = {Profile(adopted, c, w, 1), Profile(adopted, c, w, 0)};
    int rows = 0;
    // The longer profile sets the row count: with 6 crest and 4 trough points there are 6 rows,
    // and the trough cells of the last two stay blank. A null profile counts as 0.
    for (const auto* profile : profiles) rows = std::max(rows, profile ? profile->PointCount() : 0);
    writer.Push_ENV();
    writer.SetCurZiGao(kTableHalfPoints);
    const int left = calcframe::doc::MmToTwips(4);
    const auto cell = [&](int width, std::string_view text) {
        calcframe::doc::Cell made;
        made.widthTwips = width;
        // The cell text is made through the writer, so the 9 pt size has to be set before the
        // first cell.
        made.paragraphs = writer.CellParagraphs(text);
        // The table stays on one page: the sketches' row cannot break.
        for (calcframe::doc::Paragraph& p : made.paragraphs) p.keepWithNext = true;
        return made;
    };
    calcframe::doc::Row heads;
    heads.leftTwips = left;
    for (const char* head : {"波峰高程(m)", "波峰采用值\n(kPa)", "波谷高程(m)", "波谷采用值\n(kPa)"})
        heads.cells.push_back(cell(kAdoptedColumnTwips, head));
    for (const char* head : {"波峰简图", "波谷简图"}) heads.cells.push_back(cell(kSketchColumnTwips, head));
    // Ends whatever table came before, so that these rows form one of their own; the call after
    // the loop does the same for what follows.
    writer.EndTable();
    writer.AppendRow(std::move(heads));
    // The sketches stand beside the values, each in a cell merged down
    // the rows; a profile without points leaves only the heads.
    for (int j = 0; j < rows; ++j) {
        calcframe::doc::Row row;
        row.leftTwips = left;
        const std::size_t k = static_cast<std::size_t>(j);
        for (const auto* profile : profiles) {
            const bool has = profile && j < profile->PointCount();
            row.cells.push_back(cell(kAdoptedColumnTwips, has ? calcframe::FormatTyped("%.3f", profile->Elevations[k]) : ""));
            row.cells.push_back(cell(kAdoptedColumnTwips, has ? calcframe::FormatTyped("%.3f", profile->Pressures[k]) : ""));
        }
        for (int crest : {1, 0}) {
            calcframe::doc::Cell sketch = cell(kSketchColumnTwips, "");
            // 1 opens the vertical merge in the first row and 2 continues it in the rows below.
            // The picture goes into the opening cell alone, so each sketch is drawn once however
            // many rows there are.
            sketch.vmerge = j == 0 ? 1 : 2;
            if (j == 0)
                if (auto picture = SketchParagraph(adopted, c, w, crest)) {
                    picture->keepWithNext = true;
                    sketch.paragraphs = {std::move(*picture)};
                }
            row.cells.push_back(std::move(sketch));
        }
        writer.AppendRow(std::move(row));
    }
    writer.EndTable();
    writer.Pop_ENV();
}

void CBoLangLiHostJiSuan::OutResultantTable(int adopted, int c, int w, CRTF& writer) const {
    writer.Push_ENV();
    writer.SetCurZiGao(kTableHalfPoints);
    CRTFTable table(&writer);
    table.StartRow(4, 0, 0, 0);
    table.AddCell(kResultantLabelTwips, "");
    for (const char* head : {"波浪力合力\n(kN/m)", "波浪力合力矩\n(kN.m/m)", "浮托力合力\n(kN/m)", "浮托力合力矩\n(kN.m/m)"})
        table.AddCell(kResultantColumnTwips, head);
    table.EndRow();
    // Collects the labels of cut rows so that the notes can follow the finished table. The
    // pointers refer to string literals and stay valid.
    std::vector<const char*> cutRows;
    for (int crest : {1, 0}) {
        double force = 0.0, moment = 0.0, upliftForce = 0.0, upliftMoment = 0.0;
        int cut = 0;
        // Two calls for one profile: the first gives the horizontal force and the cut flag, the
        // second the base uplift, which has no cut to report. A missing adopted profile prints as
        // 0.000.
        GetHeLi(adopted, c, w, crest, force, moment, 0, &cut);
        GetHeLi(adopted, c, w, crest, upliftForce, upliftMoment, 1, nullptr);
        const char* label = crest ? "波峰作用下" : "波谷作用下";
        if (c == 0 && cut) cutRows.push_back(label);
        table.StartRow(4, 0, 0, 0);
        // The uplift's moment is about the rear toe under a crest, the
        // front toe under a trough.
        table.AddCell(kResultantLabelTwips, "%s(浮托力对%s)", label, crest ? "后趾" : "前趾");
        table.AddCell(kResultantColumnTwips, "%.3f", force);
        table.AddCell(kResultantColumnTwips, "%.3f", moment);
        table.AddCell(kResultantColumnTwips, "%.3f", upliftForce);
        table.AddCell(kResultantColumnTwips, "%.3f", upliftMoment);
        // The trough row is the last one, and its 1 marks the end of the table; a further row
        // would have to take this over.
        table.EndRow(crest ? 0 : 1);
    }
    writer.Pop_ENV();
    // Written after Pop_ENV, so the notes return to the text size of the report.
    for (const char* label : cutRows) writer.InsertText("  %s%s\n", label, kCutNote);
}

// Draws the profile on a canvas of its own and turns that into a picture. Empty results at each
// stage mean the caller leaves the cell blank.
std::optional<calcframe::doc::Paragraph> CBoLangLiHostJiSuan::SketchParagraph(int adopted, int c, int w,
                                                                               int crest) const {
    const gravitymodel::CBLOneResData* profile = Profile(adopted, c, w, crest);
    if (!profile) return std::nullopt;
    const CBLSectionData& s = Data().m_section;
    std::unique_ptr<CBase_SGT> canvas;
    CreatePageCanvas(canvas, nullptr);
    canvas->Add_Default_LineType();
    canvas->SetCurStyle("HZ");
    const double wallHeight = std::fabs(s.m_dWharfTop - s.m_dCaissonBottom);
    double largest = 0.0;
    for (int j = 0; j < profile->PointCount(); ++j)
        largest = std::max(largest, std::fabs(profile->Pressures[static_cast<std::size_t>(j)]));
    // The scale makes the largest pressure 0.4 of the wall height wide: a 15 m wall and 60 kPa
    // give 0.1, so 60 kPa is drawn 6 m wide. Each sketch is scaled by its own profile, so the
    // widths of the crest and trough sketches cannot be compared. Pressures of practically zero
    // take 1.0 to avoid the division.
    profile->Draw_BoLangLi(canvas.get(), 0.0f, 0.0f, static_cast<float>(s.m_dWharfTop),
                           static_cast<float>(s.m_dCaissonBottom),
                           static_cast<float>(s.m_levels[static_cast<std::size_t>(w)].Elevation),
                           largest > 1e-5 ? static_cast<float>(kSketchAspect * wallHeight / largest) : 1.0f);
    // A sketch without extent is left out; the cell takes the picture as
    // a paragraph of its own.
    const CFRect r = canvas->GetFRect();
    if (r.Width() <= 0.0f) return std::nullopt;
    std::optional<calcframe::doc::Picture> picture =
        calcframe::doc::DrawingPicture(*canvas, kSketchWidthMm, kSketchHeightMm);
    if (!picture) return std::nullopt;
    calcframe::doc::Run run;
    run.picture = std::move(picture);
    calcframe::doc::Paragraph paragraph;
    paragraph.runs.push_back(std::move(run));
    return paragraph;
}

}  // namespace wavethrust
