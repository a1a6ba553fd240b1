// The host-mode calculation.

#include <gravitychecks/bo_lang_li_ji_suan.h>
#include <gravitymodel/bo_lang.h>
#include <gravitymodel/option_lists.h>
#include <wavethrust/choice_table.h>
#include <winport/format.h>

#include "wavethrust/bll_host_calc.h"
#include "wavethrust/bll_modify.h"
#include "wavethrust/gravity_acceleration.h"

namespace wavethrust {

namespace {

using Rules = CBoLangLiJiSuan_JTS145_2_2013;

// Calls f(w, c, load) for every computed case, levels outside.
template <class F>
void ForComputedCases(CBoLangLiHostData& data, F f) {
    // The load is passed by reference into the record, so what the callback stores stays there.
    // Both passes of FixWaveStates and the profile run of JiSuan go through here and so agree on
    // which cases exist.
    for (int w = 0; w < kWaterLevels; ++w)
        for (int c = 0; c < kConditions; ++c)
            if (IsComputedCase(data.m_nConstruction, w, c))
                f(w, c, data.m_section.m_loads[static_cast<std::size_t>(w)][static_cast<std::size_t>(c)]);
}

// Shows the table of the cases the rules left open, when there are any.
void AskForOpenCases(CBLLChoiceTable& table, int rows, const char* title) {
    // The dialog's result can be ignored: each open case was preset before its row was added, so a
    // cancelled dialog leaves a usable value in the load.
    if (rows <= 0) return;
    table.m_nHangNum = rows;
    ShowChoiceTable(&table, title, 0, 1);
}

std::string CaseLabel(int w, int c) {
    return winport::Format("%s%s", gravitymodel::G_strShuiWei[static_cast<std::size_t>(w)], ConditionLabel(c));
}

}  // namespace

bool IsComputedCase(int construction, int w, int c) {
    // With the construction flag at 0 condition 0 drops out at every level; with 1 it counts at
    // level 1, say, but not at 0 or 3. Conditions from 1 up do not depend on the flag.
    return c >= 1 || (c == 0 && construction == 1 && w != 0 && w != 3);
}

std::string ConditionLabel(int c) {
    // Condition 0 has no entry in G_aWaveParam and must be caught first, or the index c - 1 would
    // wrap around.
    if (c == 0) return "(施工期)";
    return "(" + gravitymodel::G_aWaveParam[static_cast<std::size_t>(c - 1)] + ")";
}

WaveCase CBoLangLiHostJiSuan::Case(int w, int c) const {
    const CBLSectionData& s = Data().m_section;
    const gravitymodel::CMTShuiWeiInfo& level = s.m_levels[static_cast<std::size_t>(w)];
    const gravitymodel::CMTBoLang& wave = level.Waves[static_cast<std::size_t>(c)];
    WaveCase k;
    k.Z = level.Elevation;
    k.H = wave.Height;
    k.T = wave.Period;
    k.L = wave.Length;
    // Depths are level minus bed: with the level at 2.5, the mudline at -10 and the caisson bottom
    // at -8, d is 12.5 and d1 is 10.5. A shoulder block 1.0 high then takes d1 down to 9.5.
    k.d = k.Z - s.m_dMudline;
    k.d1 = k.Z - s.m_dCaissonBottom;
    if (s.m_ext.HasShoulderBlock == 1) k.d1 -= s.m_ext.ShoulderBlockHeight;
    k.i = s.m_ext.BedSlope;
    k.gamma = s.Gamma();
    return k;
}

// Two passes with a dialog after each: the second pass asks for a clause only where the state is
// standing, so the engineer's states must be in the loads before it starts.
void CBoLangLiHostJiSuan::FixWaveStates() {
    CBoLangLiHostData& data = Data();

    CBLLChoiceTable states;
    InitWaveStateTableByLevel(&states);
    int n = 0;
    ForComputedCases(data, [&](int w, int c, gravitymodel::CMTBoLangLi& load) {
        load.Crest.IniData();
        load.Trough.IniData();
        const WaveCase k = Case(w, c);
        int bed = 0;
        const int s = Rules::GetWaveState(k.H, k.T, k.d, k.d1, k.i, nullptr, kG, &bed);
        // The bed class the rule found is kept also where the engineer
        // decides the state.
        load.Crest.BedType = load.Trough.BedType = bed;
        // Only -1 means that the rules leave the state open. Other negative results are stored as
        // they are, and JiSuan and the report later pass over such a case.
        if (s == -1) {
            load.Crest.WaveState = load.Trough.WaveState = MT_WAVE_STANDING;
            ++n;
            // The cell is bound to the crest's state, which is the one the clause pass and
            // ComputeCase read.
            AddChoiceRow(states, n, CaseLabel(w, c),
                         {k.d1 / k.d, k.d / k.H, k.d1 / k.H, Rules::GetTx_8124(k.T, k.d, kG), k.i},
                         &load.Crest.WaveState, ChoiceKind::WaveState);
            load.Flag1 = 1;
        } else {
            load.Crest.WaveState = load.Trough.WaveState = s;
            load.Flag1 = 0;
        }
    });
    AskForOpenCases(states, n, "确定波态");

    CBLLChoiceTable clauses;
    InitGuiFanTableByLevel(&clauses);
    n = 0;
    ForComputedCases(data, [&](int w, int c, gravitymodel::CMTBoLangLi& load) {
        WaveCase k = Case(w, c);
        k.L = gravitymodel::CMTBoLang::JsBoChang(k.T, k.d);
        // Case() reads the wave length from the record, so it must be stored here before
        // ComputeCase runs. This comes ahead of the early return because the breaking-wave clauses
        // take the length too.
        data.m_section.m_levels[static_cast<std::size_t>(w)].Waves[static_cast<std::size_t>(c)].Length = k.L;
        if (load.Crest.WaveState != MT_WAVE_STANDING) {
            load.Flag2 = 0;
            return;
        }
        const int clause = Rules::GetStandWaveGuiFan(MT_WAVE_STANDING, k.H, k.L, k.d, nullptr);
        if (clause == -1) {
            // The preset 1 stands for 8.1.3 and is what remains when the dialog is cancelled.
            load.Crest.Clause = load.Trough.Clause = 1;
            ++n;
            AddChoiceRow(clauses, n, CaseLabel(w, c), {k.d / k.H, k.d / k.L, k.H / k.L}, &load.Crest.Clause,
                         ChoiceKind::GuiFan);
            load.Flag2 = 1;
        } else {
            load.Crest.Clause = load.Trough.Clause = clause;
            load.Flag2 = 0;
        }
    });
    AskForOpenCases(clauses, n, "立波作用下规范条文选择");
}

const char* ClauseNumber(int clause) {
    if (clause == 0) return CBoLangLiHostJiSuan::kClause812;
    if (clause == 1) return CBoLangLiHostJiSuan::kClause813;
    return CBoLangLiHostJiSuan::kClause814;
}

// Needs the state, clause and wave length that FixWaveStates left behind. The two final branches
// also catch any other value, so callers must first turn away negative states and, for standing
// waves, negative clauses.
void CBoLangLiHostJiSuan::ComputeCase(int w, int c, gravitymodel::CMTBoLangLi& load, CRTF* writer) {
    const CBoLangLiHostData& data = Data();
    const CBLSectionData& s = data.m_section;
    const WaveCase k = Case(w, c);
    const int state = load.Crest.WaveState;
    const int clause = load.Crest.Clause;
    if (state == MT_WAVE_STANDING) {
        if (clause == 0)
            Rules::JiSuan_8_1_2(load, k.H, k.T, k.d, k.gamma, writer, k.Z);
        else if (clause == 1)
            Rules::JiSuan_8_1_3(load, k.H, k.L, k.T, k.d, k.d1, k.gamma, writer, k.Z);
        else
            Rules::JiSuan_8_1_4(load, k.H, k.L, k.d, k.d1, k.gamma, writer, k.Z);
    } else if (state == MT_WAVE_FAR_BREAKING) {
        Rules::JiSuan_8_1_6(load, k.H, k.L, k.d, k.d1, k.gamma, k.i, writer, k.Z);
    } else {
        Rules::JiSuan_8_1_9(load, k.H, k.L, k.d, k.d1, k.gamma, k.i, writer, k.Z);
    }
    // The cuts come before the insertions, so that the extra elevations go into profiles already
    // limited to the wall.
    Rules::Deal_OverRange_815(load.Crest, s.m_dCaissonBottom, s.m_dWharfTop);
    Rules::Deal_OverRange_815(load.Trough, s.m_dCaissonBottom, s.m_dWharfTop);
    if (data.m_pDuanMian) {
        for (double z : data.m_extraElevations) load.Crest.InsertPos(z);
        for (double z : data.m_extraElevations) load.Trough.InsertPos(z);
    }
}

int CBoLangLiHostJiSuan::JiSuan() {
    CBoLangLiHostData& data = Data();
    CBLSectionData& s = data.m_section;
    FixWaveStates();
    ForComputedCases(data, [&](int w, int c, gravitymodel::CMTBoLangLi& load) {
        const int state = load.Crest.WaveState;
        if (state < 0 || (state == MT_WAVE_STANDING && load.Crest.Clause < 0)) return;
        ComputeCase(w, c, load, nullptr);
    });
    // A link points at one load per condition of its level. The whole set is copied, including
    // conditions that were not computed; a level without a link is passed over.
    for (std::size_t w = 0; w < kWaterLevels; ++w)
        if (gravitymodel::CMTBoLangLi* stored = s.m_links[w])
            for (std::size_t c = 0; c < kConditions; ++c) stored[c] = s.m_loads[w][c];
    data.SetHostFigureNames();
    return 1;
}

int CBoLangLiHostJiSuan::JiSuan_AfterModify() {
    CBoLangLiHostData& data = Data();
    CBLSectionData& s = data.m_section;
    bool linked = false;
    for (const gravitymodel::CMTBoLangLi* stored : s.m_links) linked = linked || stored;
    // Without a linked level there is nowhere to put adopted loads, so the dialog is left out even
    // with the flag set.
    if (s.m_nOverride == 1 && linked) {
        CDlgBLLModify dlg;
        dlg.m_nConstruction = data.m_nConstruction;
        for (std::size_t w = 0; w < kWaterLevels; ++w)
            for (std::size_t c = 0; c < kConditions; ++c) {
                // Level and condition share one flat index: with three conditions, level 2 and
                // condition 1 land at 2 * 3 + 1 = 7. The copy back after OK must use the same
                // formula.
                dlg.m_computed[w * kConditions + c] = s.m_loads[w][c];
                if (s.m_links[w]) dlg.m_adopted[w * kConditions + c] = s.m_links[w][c];
            }
        if (dlg.DoModal() == ui::IDOK)
            for (std::size_t w = 0; w < kWaterLevels; ++w)
                if (s.m_links[w])
                    for (std::size_t c = 0; c < kConditions; ++c) s.m_links[w][c] = dlg.m_adopted[w * kConditions + c];
    }
    // Runs with or without the dialog, and after it, so that the cut also meets the loads the
    // engineer has just adopted.
    data.CutConstructionProfiles();
    return 1;
}

}  // namespace wavethrust
