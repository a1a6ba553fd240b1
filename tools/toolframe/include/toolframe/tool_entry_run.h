#pragma once
// The run of a tool entry: the work path set for the call and restored on
// every way out, the data object made and described, the input page,
// calculation and result objects wired, and the calculation dialog shell
// run modally. Stand-alone entries use RunStandAloneEntry; host-mode
// entries use the guard and RunToolShell with their own data and settings.
//
//   QUAY_TOOL_ENTRY int ZADEZUZ_X(ui::Window*, const char* workPath, const char* title) {
//       return RunStandAloneEntry<CXData, CXInputPage, CXJiSuan, CXRes>(workPath, title, DescribeX);
//   }

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <calcframe/globals.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_data_base.h>
#include <calcframe/js_result_base.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_controls.h>

namespace toolframe {

// Sets G_strWorkPath to the run's work path (one trailing '/') and puts the
// earlier value back on Restore or, at the latest, when it goes.
class WorkPathGuard {
public:
    explicit WorkPathGuard(const char* workPath);
    WorkPathGuard(const WorkPathGuard&) = delete;
    WorkPathGuard& operator=(const WorkPathGuard&) = delete;
    void Restore() { scope_.reset(); }

private:
    std::optional<calcframe::Scoped<std::string>> scope_;
};

// How the shell runs: stand-alone, or for a host program with the shell's
// four host integers.
struct ShellMode {
    int standAlone = 1;
    int host[4] = {};
};

// The page type of an empty figure or table slot.
struct NoPage {};
// The result type of a tool that keeps no result file: the page and the
// calculation get a null result object, and the shell then loads, saves
// and removes no result.
struct NoResult {};

// Runs the shell over a new input page, calculation and result object (none
// for NoResult) for the data, and (when their types are given) a table page and a figure page
// made after the result and given the data and the calculation; the data
// object goes and the work path is restored before the shell and the
// objects go (shell, figure page, table page, result, calculation, input
// page). `prepare` sees the wired calculation object before the shell runs,
// `afterShell` the data object once the shell has ended (a host entry saves
// it there). The shell's result.
template <class Page, class Calc, class Result, class FigurePage = NoPage, class TablePage = NoPage>
int RunToolShell(std::unique_ptr<CJsDataBase> data, WorkPathGuard& guard, const ShellMode& mode,
                 const std::function<void(Calc&)>& prepare = {},
                 const std::function<void(CJsDataBase&)>& afterShell = {}) {
    Page page;
    Calc calc;
    Result result;
    CJsResultBase* resultObject = nullptr;
    if constexpr (!std::is_same_v<Result, NoResult>) resultObject = &result;
    page.SetObjects(data.get(), &calc, resultObject);
    calc.m_pData = data.get();
    calc.m_pResult = resultObject;
    TablePage table;
    FigurePage figure;
    if constexpr (!std::is_same_v<TablePage, NoPage>) table.SetObjects(data.get(), &calc);
    if constexpr (!std::is_same_v<FigurePage, NoPage>) figure.SetObjects(data.get(), &calc);
    if (prepare) prepare(calc);
    CDlgJiSuan shell(nullptr);
    shell.m_pInputPage = &page;
    if constexpr (!std::is_same_v<FigurePage, NoPage>) shell.m_pFigurePage = &figure;
    if constexpr (!std::is_same_v<TablePage, NoPage>) shell.m_pTablePage = &table;
    shell.m_bStandAlone = mode.standAlone;
    for (int i = 0; i < 4; ++i) shell.m_nHost[i] = mode.host[i];
    const int answer = shell.DoModal();
    if (afterShell) afterShell(*data);
    data.reset();
    guard.Restore();
    return answer;
}

// The stand-alone entry: a non-empty title replaces the descriptor's full
// name. The shell's result.
template <class Data, class Page, class Calc, class Result>
int RunStandAloneEntry(const char* workPath, const char* title, void (*describe)(Data&)) {
    WorkPathGuard guard(workPath);
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<Data>();
    describe(*data);
    if (title && *title) data->m_strFullName = title;
    return RunToolShell<Page, Calc, Result>(std::move(data), guard, ShellMode{});
}

}  // namespace toolframe
