// The calculation started by the dialog shell.

#include "elasticbedbeam/djl_ji_suan.h"

#include <string>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <dialogshell/run_record.h>
#include <materials/material_lookup.h>
#include <toolframe/tool_values.h>

namespace {

// Figure tabs of a run with cranes; without cranes the second becomes
// "计算结果" and only two are shown.
constexpr const char* kCraneFigureTabs[4] = {"计算简图", "包络图结果", "最不利位置查询", "计算结果查询"};

void SetFigureTabs(CDJLData& data, bool withCranes) {
    // All four titles are written on each run, so the second one gets its crane title back after a
    // run without cranes has replaced it.
    for (int i = 0; i < 4; ++i) data.m_strJtTitle[static_cast<std::size_t>(i)] = kCraneFigureTabs[i];
    data.m_nNumJt = withCranes ? 4 : 2;
    if (!withCranes) data.m_strJtTitle[1] = "计算结果";
}

}  // namespace

// Checks from the general to the particular and stops at the first fault: beam values, each span,
// material grades, then the number of crane positions. That last count comes after the step length
// has been found positive, as it walks the beam by that step.
int CDJLJiSuan::CheckData() {
    const CDJLData& data = Data();
    const CDJLCanShu& c = data.m_cCanShu;
    using toolframe::ToolRange;
    constexpr ToolRange kPositive = ToolRange::Positive;
    constexpr ToolRange kNonNegative = ToolRange::NonNegative;
    // A spring that holds an end is stiff; one that does not may be 0.
    const auto spring = [](int support) { return support == 3 ? kPositive : kNonNegative; };
    std::string fault = toolframe::FirstFieldFault({
        {"左端弹簧系数(MN/m)", data.m_fLeftSpring, spring(data.m_nLeftSupport)},
        {"门机间最小间距(m)", data.m_fMinDist, kNonNegative},
        {"梁的弹模Ec(×10⁴MPa)", c.m_fE, kPositive},
        {"梁的泊松比uc", c.m_fMju, kNonNegative},
        {"梁容重(kN/m³)", c.m_fGama, kPositive},
        {"移动荷载步长(m)", c.m_fStep, kPositive},
        {"满布恒载值(kN/m)", c.m_fHengZai},
        {"结构重要性系数", c.m_fGama0, kPositive},
        {"综合分项系数", c.m_fGamaF, kPositive},
    });
    // Ends at the first span with a fault, so the message names one span, counted from 1.
    for (int i = 0; fault.empty() && i < data.NumKua(); ++i) {
        const CDJLKua& span = *data.m_aKua[static_cast<std::size_t>(i)];
        const CDJLJieMian& section = span.m_cJieMian;
        fault = toolframe::FirstFieldFault({
            {"梁跨长(m)", span.m_fLen, kPositive},
            {"分段长(m)", span.m_fSegLen, kPositive},
            {"基床系数(kN/m³)", span.m_fK, kPositive},
            {"弹簧刚度(MN/m)", span.m_fSpring, spring(span.m_nSupport)},
            {"梁宽b(mm)", section.B(), kPositive},
            {"梁高h(mm)", section.H(), kPositive},
            {"翼缘宽bf(mm)", section.Bf(), section.m_nType == CDJLJieMian::kInvertedT ? kPositive : kNonNegative},
            {"翼缘高hf(mm)", section.Hf(), kNonNegative},
            {"腋高dh(mm)", section.Dh(), kNonNegative},
        });
        // A span of exactly the longest length is still accepted.
        if (fault.empty() && span.m_fLen > CDJLData::kLongestSpan)
            fault = calcframe::FormatTyped("梁跨长(m)不能大于%g", CDJLData::kLongestSpan);
        if (!fault.empty()) fault = calcframe::FormatTyped("第%d跨", i + 1) + fault;
    }
    // A grade the material tables do not hold has no strength to design with.
    const CDJLPeiJin& options = data.m_cPeiJin;
    Con_Prop concrete;
    Rein_Prop steel;
    // Grades matter only when reinforcement is to be designed, and the stirrup grade only when
    // stirrups are wanted too.
    if (fault.empty() && c.m_bPeiJin) {
        if (!get_rc_property(options.m_nHNT, &concrete))
            fault = "砼等级的值无效";
        else if (!get_rein_property(options.m_nZongJin, &steel))
            fault = "纵筋级别的值无效";
        else if (options.m_bGuJin && !get_rein_property(options.m_nGuJinJB, &steel))
            fault = "箍筋级别的值无效";
    }
    // The walk is counted only up to one past its bound.
    if (fault.empty() &&
        data.WalkPositions([](float, float) {}, CDJLData::kMostPositions + 1) > CDJLData::kMostPositions)
        fault = calcframe::FormatTyped("移动荷载步长(m)过小：门机位置超过%d个",
                                       static_cast<int>(CDJLData::kMostPositions));
    if (fault.empty()) return 1;
    // Whichever check failed, the user gets one message, ended with the note that nothing is
    // calculated.
    tell_error(300, fault + "，不计算!");
    return 0;
}

int CDJLJiSuan::JiSuan() {
    // Read before anything else can change it: the value decides whether the crane callback may be
    // used and is the depth restored at the end.
    const int depth = calcframe::QuietDepth();
    const int done = Calculate(depth > 0);
    // The checks and the run switch quiet mode on and off; whatever way the
    // calculation ended, the sink goes back to the depth it had.
    while (calcframe::QuietDepth() > depth) tell_error(-8888, "TRUE");
    while (calcframe::QuietDepth() < depth) tell_error(-8888, "FALSE");
    return done;
}

int CDJLJiSuan::Calculate(bool quietAtEntry) {
    CDJLData& data = Data();
    m_nNumKua = data.NumKua();
    tell_error(-8889, "TRUE");
    std::string message;
    // Sections are checked before supports, and each failure returns 0 before the figure titles or
    // results are touched.
    if (!data.CheckJieMian(message)) {
        tell_error(300, message);
        return 0;
    }
    if (!data.CheckYueShu()) {
        tell_error(300, "约束不足，终止计算!");
        tell_error(-8889, "FALSE");
        return 0;
    }
    // Both a positive crane count and an actual crane list are needed; otherwise the run counts as
    // one without cranes.
    const bool withCranes = data.m_nNumMenJi > 0 && !data.m_aMenJi.empty();
    SetFigureTabs(data, withCranes);
    // The callback takes over the crane run only when one is set, the program is not in batch mode
    // and the caller was not already quiet. In the other cases the positions are run here without
    // it.
    if (withCranes && m_runCranes && !dialogshell::IsBatchMode() && !quietAtEntry) return m_runCranes(*this) ? 1 : 0;
    return RunAllPositions();
}

int CDJLJiSuan::RunAllPositions() {
    CDJLFenXi run;
    // The run works directly on this object's data and result, so what it finds is still there
    // after the local object is gone.
    run.m_pData = &Data();
    run.m_pResult = &Result();
    run.m_onDocuments = m_onDocuments;
    if (!run.Prepare()) return 0;
    // The list is filled by Prepare, so its size is read afterwards.
    const int count = static_cast<int>(Data().m_vPos.size());
    if (count == 0) {
        // Without any position one placement is still solved, because the dead-load results come
        // from that same call.
        run.RunPosition(-1);
    } else {
        // A position that fails in another way is passed over and the loop goes on; merged nodes
        // end it, since every placement uses the same division.
        for (int k = 0; k < count && !run.m_bStopped; ++k) run.RunPosition(k);
    }
    // A stopped run gets no envelope, design or documents. Finish comes after the loop because the
    // envelope needs all positions together.
    if (run.m_bStopped) return 0;
    run.Finish();
    return 1;
}

int CDJLJiSuan::CreateJss(int, CRTF*) { return -1; }
