#pragma once
// Page doubles of the beam tool's entry: an input page that hands the
// shell its objects, and figure and table pages that only take theirs.
// Each reports its destruction to an optional hook.

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_data_base.h>
#include <calcframe/js_result_base.h>
#include <dialogshell/dlg_base.h>
#include <ui/dialog.h>

namespace ldjxtest {

inline void (*g_pageGone)(const char* page) = nullptr;

inline const ui::DialogTemplate kPageDouble{31990, "", {300, 200}, {"宋体", 9}, ui::style::Child, {}};

class InputPageDouble : public CDlgBase {
public:
    InputPageDouble() : CDlgBase(kPageDouble) {}
    ~InputPageDouble() override {
        if (g_pageGone) g_pageGone("input");
    }
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result) {
        m_pData = data;
        m_pCalc = calc;
        m_pResult = result;
    }
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override { return m_pResult; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
    CJsResultBase* m_pResult = nullptr;
};

template <const char* Name>
class OutputPageDouble : public CDlgBase {
public:
    OutputPageDouble() : CDlgBase(kPageDouble) {}
    ~OutputPageDouble() override {
        if (g_pageGone) g_pageGone(Name);
    }
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc) { wired = data && calc; }
    bool wired = false;
};
inline constexpr char kFigurePageName[] = "figure";
inline constexpr char kTablePageName[] = "table";
using FigurePageDouble = OutputPageDouble<kFigurePageName>;
using TablePageDouble = OutputPageDouble<kTablePageName>;

}  // namespace ldjxtest
