// The stand-alone wave-force tool's calculation document.

#include <gravitychecks/bo_lang_li_ji_suan.h>
#include <gravitymodel/report_header.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <wavethrust/choice_table.h>

#include "wavethrust/bll_tool.h"

namespace wavethrust {

namespace {

using Rules = CBoLangLiJiSuan_JTS145_2_2013;

// The option text of a clause; a clause outside the three computes by, and
// is reported as, 8.1.4.
std::string ClauseText(int clause) {
    const std::vector<std::string> options = ChoiceOptions(ChoiceKind::GuiFan);
    // Clauses 0 and 1 index the options directly and everything else lands on index 2. The range
    // is tested before the cast, so a negative clause gives 2 instead of wrapping to a huge index.
    return options[clause == 0 || clause == 1 ? static_cast<std::size_t>(clause) : 2];
}

}  // namespace

// Returns 1 even when nothing is written, for another tab or a null writer, so the result does not
// tell whether a document was produced.
int CBoLangLiToolJiSuan::CreateJss(int tab, CRTF* writer) {
    if (tab != 0 || !writer) return 1;
    writer->Push_ENV();
    WriteDocument(*writer);
    writer->Pop_ENV();
    return 1;
}

void CBoLangLiToolJiSuan::WriteDocument(CRTF& writer) {
    CBoLangLiToolData& d = Data();
    const gravitymodel::CMTBoLangLi& load = Load();
    const double d1 = d.BedDepth();
    const int state = load.Crest.WaveState;

    gravitymodel::OutPutJSSHead(&writer, "波浪力计算", {"《海港水文规范》JTS 145-2-2013"});

    writer.InsertText("\n1、已知条件\n");
    CBLLToolTable table;
    table.m_pData = &d;
    table.UpdateTable();
    writer.InsertTable(&table, 4, 70, 0, 1, 1);
    writer.InsertText("   重力加速度g = 9.8(m/s^2~)\n");
    if (d.m_nShoulderBlock) writer.InsertText("   有护肩方块，d2替换d1，d1 = d2 = %.3f\n", d.m_dD2);

    writer.InsertText("\n2、确定波态\n");
    writer.Push_ENV();
    writer.SetCurLeftMargin(3);
    // Called for what it writes: its result is not used, and the state printed and branched on
    // below stays the one stored with the crest.
    Rules::GetWaveState(d.m_dH, d.m_dT, d.m_dD, d1, d.m_dI, &writer, kG, nullptr);
    // The range test guards the name lookup, since a negative state cast to size_t would index far
    // outside the names.
    if (load.Flag1 && state >= 0 && state < 3)
        writer.InsertText("用户确定波态为：%s\n", G_strWaveState[static_cast<std::size_t>(state)]);
    Rules::GetStandWaveGuiFan(static_cast<MT_WAVE_STATE>(state), d.m_dH, d.m_dL, d.m_dD, &writer);
    if (load.Flag2) writer.InsertText("用户选用规范为：%s\n", ClauseText(load.Crest.Clause));
    writer.Pop_ENV();

    // Only a standing wave has a choice of clause, so only this heading goes through ClauseText;
    // clause 0 gives 依据规范8.1.2计算立波作用力. A state that is neither standing nor far breaking takes the
    // last heading.
    if (state == MT_WAVE_STANDING)
        writer.InsertText("\n3、依据%s计算立波作用力\n", ClauseText(load.Crest.Clause));
    else if (state == MT_WAVE_FAR_BREAKING)
        writer.InsertText("\n3、依据规范%s计算远破波作用力\n", "8.1.6");
    else
        writer.InsertText("\n3、依据%s计算近破波作用力\n", "8.1.9");
    writer.Push_ENV();
    writer.SetCurLeftMargin(3);
    RunClause(&writer);
    writer.Pop_ENV();

    writer.InsertText("\n4、计算简图\n");
    // A figure that could not be drawn is left out.
    writer.InsertDXF(G_strWorkPath + d.GetJtFileName(0), 180, 180);
}

}  // namespace wavethrust
