// The stand-alone wave-force tool's check, calculation and choices.

#include <cmath>
#include <string>
#include <utility>

#include <calcframe/typed_format.h>
#include <gravitychecks/bo_lang_li_ji_suan.h>
#include <gravitymodel/bo_lang.h>
#include <ui/requests.h>
#include <wavethrust/choice_table.h>

#include "wavethrust/bll_tool.h"

namespace wavethrust {

namespace {
using Rules = CBoLangLiJiSuan_JTS145_2_2013;
// The largest relative period T* = T√(g/d) the clauses' tables are taken
// at: a 100 s wave in 10 m of water, past any sea wave.
constexpr double kMaxRelativePeriod = 100.0;
}  // namespace

int CBoLangLiToolJiSuan::CheckData() {
    const CBoLangLiToolData& d = Data();
    // Every number the calculation reads must be one the table could hold:
    // a damaged or edited file may carry nan, inf or ±1e308.
    // No depth is negative, and water has weight.
    using toolframe::ToolRange;
    const std::string fault = toolframe::FirstFieldFault(
        {{"波高H(m)", d.m_dH},
         {"平均周期T(s)", d.m_dT},
         {"建筑物前沿水深d(m)", d.m_dD},
         {"基床上水深d1(m)", d.m_dD1, ToolRange::NonNegative},
         {"护肩上水深d2(m)", d.m_nShoulderBlock ? d.m_dD2 : 0.0, ToolRange::NonNegative},
         {"建筑物前水底坡度i", d.m_dI},
         {"水的重度(kN/m³)", d.m_dGamma, ToolRange::Positive}});
    if (!fault.empty()) {
        ui::MessageBox(nullptr, fault + "，不计算波浪力!");
        return 0;
    }
    if (d.m_dT <= 0) {
        ui::MessageBox(nullptr, "平均周期T(s)必须大于零，不计算波浪力!");
        return 0;
    }
    if (!(d.m_dD > 1e-5 && d.m_dH >= 1e-5)) {
        ui::MessageBox(nullptr, "水深为零或者波高为零，不计算波浪力!");
        return 0;
    }
    // The clauses' tables grow with e^(0.169·T*) and the pressures below
    // the sea bed with ch(2π(d1 − d)/L): past these bounds they overflow.
    if (const double Tx = Rules::GetTx_8124(d.m_dT, d.m_dD, kG); Tx > kMaxRelativePeriod) {
        ui::MessageBox(nullptr, calcframe::FormatTyped("平均周期T(s)的值%g使T* = T√(g/d) = %g大于%g，不计算波浪力!",
                                                       d.m_dT, Tx, kMaxRelativePeriod));
        return 0;
    }
    const double deepest = d.m_dD + gravitymodel::CMTBoLang::JsBoChang(d.m_dT, d.m_dD) / 2;
    const char* bedLabel = d.m_nShoulderBlock ? "护肩上水深d2(m)" : "基床上水深d1(m)";
    if (d.BedDepth() > deepest) {
        ui::MessageBox(nullptr, calcframe::FormatTyped("%s的值%g大于d + L/2 = %.3f(墙底在海底以下超过半个波长)，不计算波浪力!",
                                                       bedLabel, d.BedDepth(), deepest));
        return 0;
    }
    return 1;
}

int CBoLangLiToolJiSuan::JiSuan() {
    CBoLangLiToolData& d = Data();
    d.m_dL = gravitymodel::CMTBoLang::JsBoChang(d.m_dT, d.m_dD);
    DecideWave(d.m_dH, d.m_dT, d.m_dL, d.m_dD, d.BedDepth(), d.m_dI);
    RunClause(nullptr);
    return 1;
}

void CBoLangLiToolJiSuan::DecideWave(double H, double T, double L, double d, double d1, double i) {
    gravitymodel::CMTBoLangLi& load = Load();
    load.Crest.IniData();
    load.Trough.IniData();

    int state = Rules::GetWaveState(H, T, d, d1, i, nullptr, kG, nullptr);
    load.Flag1 = 0;
    if (state == -1) {
        state = MT_WAVE_STANDING;
        CBLLChoiceTable table;
        InitWaveStateTable(&table);
        FillOneCaseRow(table, {d1 / d, d / H, d1 / H, Rules::GetTx_8124(T, d, kG), i}, &state, ChoiceKind::WaveState);
        ShowChoiceTable(&table, "确定波态", 0, 1);
        load.Flag1 = 1;  // chosen, also when the engineer cancelled
    }
    load.Crest.WaveState = load.Trough.WaveState = state;
    load.Flag2 = 0;
    if (state != MT_WAVE_STANDING) return;

    int clause = Rules::GetStandWaveGuiFan(MT_WAVE_STANDING, H, L, d, nullptr);
    if (clause == -1) {
        clause = 0;
        CBLLChoiceTable table;
        InitGuiFanTable(&table);
        FillOneCaseRow(table, {d / H, d / L, H / L}, &clause, ChoiceKind::GuiFan);
        ShowChoiceTable(&table, "立波作用下规范条文选择", 0, 1);
        load.Flag2 = 1;
    }
    load.Crest.Clause = load.Trough.Clause = clause;
}

void CBoLangLiToolJiSuan::RunClause(CRTF* writer) {
    const CBoLangLiToolData& d = Data();
    gravitymodel::CMTBoLangLi& load = Load();
    const double d1 = d.BedDepth();
    const int state = load.Crest.WaveState;
    const int clause = load.Crest.Clause;
    if (state == MT_WAVE_STANDING) {
        // Any clause other than 8.1.2 and 8.1.3 computes by 8.1.4.
        if (clause == 0)
            Rules::JiSuan_8_1_2(load, d.m_dH, d.m_dT, d.m_dD, d.m_dGamma, writer, 0.0);
        else if (clause == 1)
            Rules::JiSuan_8_1_3(load, d.m_dH, d.m_dL, d.m_dT, d.m_dD, d1, d.m_dGamma, writer, 0.0);
        else
            Rules::JiSuan_8_1_4(load, d.m_dH, d.m_dL, d.m_dD, d1, d.m_dGamma, writer, 0.0);
    } else if (state == MT_WAVE_FAR_BREAKING) {
        Rules::JiSuan_8_1_6(load, d.m_dH, d.m_dL, d.m_dD, d1, d.m_dGamma, d.m_dI, writer, 0.0);
    } else {
        Rules::JiSuan_8_1_9(load, d.m_dH, d.m_dL, d.m_dD, d1, d.m_dGamma, d.m_dI, writer, 0.0);
    }
}

}  // namespace wavethrust
