// The calculation started by the dialog shell.

#include "elasticbedbeam/djl_ji_suan.h"

#include <string>

#include <calcframe/messages.h>
#include <dialogshell/run_record.h>

namespace {

// Figure tabs of a run with cranes; without cranes the second becomes
// "计算结果" and only two are shown.
constexpr const char* kCraneFigureTabs[4] = {"计算简图", "包络图结果", "最不利位置查询", "计算结果查询"};

void SetFigureTabs(CDJLData& data, bool withCranes) {
    for (int i = 0; i < 4; ++i) data.m_strJtTitle[static_cast<std::size_t>(i)] = kCraneFigureTabs[i];
    data.m_nNumJt = withCranes ? 4 : 2;
    if (!withCranes) data.m_strJtTitle[1] = "计算结果";
}

}  // namespace

int CDJLJiSuan::JiSuan() {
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
    if (!data.CheckJieMian(message)) {
        tell_error(300, message);
        return 0;
    }
    if (!data.CheckYueShu()) {
        tell_error(300, "约束不足，终止计算!");
        tell_error(-8889, "FALSE");
        return 0;
    }
    const bool withCranes = data.m_nNumMenJi > 0 && !data.m_aMenJi.empty();
    SetFigureTabs(data, withCranes);
    if (withCranes && m_runCranes && !dialogshell::IsBatchMode() && !quietAtEntry) return m_runCranes(*this) ? 1 : 0;
    return RunAllPositions();
}

int CDJLJiSuan::RunAllPositions() {
    CDJLFenXi run;
    run.m_pData = &Data();
    run.m_pResult = &Result();
    run.m_onDocuments = m_onDocuments;
    if (!run.Prepare()) return 0;
    const int count = static_cast<int>(Data().m_vPos.size());
    if (count == 0) {
        run.RunPosition(-1);
    } else {
        for (int k = 0; k < count && !run.m_bStopped; ++k) run.RunPosition(k);
    }
    if (run.m_bStopped) return 0;
    run.Finish();
    return 1;
}

int CDJLJiSuan::CreateJss(int, CRTF*) { return -1; }
