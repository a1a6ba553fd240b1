#pragma once
// Stand-in pages of the slab tool's entry: the input page hands the shell
// its objects, the figure and table pages take theirs; each notes its
// creation in g_seen.

#include <string>
#include <vector>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_data_base.h>
#include <calcframe/js_result_base.h>
#include <dialogshell/dlg_base.h>
#include <ui/dialog.h>

namespace yxbtest {

// What the stand-ins saw, in order.
inline std::vector<std::string> g_seen;

inline const ui::DialogTemplate kStandInPage{31900, "", {200, 100}, {"宋体", 9}, ui::style::Child, {}};

class StandInPage : public CDlgBase {
public:
    explicit StandInPage(const char* name) : CDlgBase(kStandInPage), m_name(name) {}
    int PostCreate() override {
        g_seen.push_back(std::string("page ") + m_name);
        return 1;
    }
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;

private:
    const char* m_name;
};

class InputStandIn : public StandInPage {
public:
    InputStandIn() : StandInPage("input") {}
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result) {
        m_pData = data;
        m_pCalc = calc;
        m_pResult = result;
    }
    CJsResultBase* GetResultObject() override { return m_pResult; }

private:
    CJsResultBase* m_pResult = nullptr;
};

class FigureStandIn : public StandInPage {
public:
    FigureStandIn() : StandInPage("figure") {}
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
        m_pData = data;
        m_pCalc = calc;
    }
};

class TableStandIn : public StandInPage {
public:
    TableStandIn() : StandInPage("table") {}
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
        m_pData = data;
        m_pCalc = calc;
    }
};

}  // namespace yxbtest
