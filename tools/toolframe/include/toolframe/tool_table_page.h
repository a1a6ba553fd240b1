#pragma once
// An input page that is one table in place of a placeholder of its
// template: the frame's page start (the plug-in's folder, its fonts), then
// the table bound to the data; no tabs, sketch or sub-pages. The table's
// data pointer is set from the page's data object before the table window
// is made.

#include <calcframe/easy_table.h>

#include "toolframe/tool_input_page.h"

template <class Table>
class CToolTablePage : public CToolInputPage {
public:
    CToolTablePage(const ui::DialogTemplate& tmpl, int placeholder)
        : CToolInputPage(tmpl, kNoPlaceholder, kNoPlaceholder), m_nPlaceholder(placeholder) {}
    bool OnInitDialog() override {
        CToolInputPage::OnInitDialog();
        m_table.m_pData = static_cast<decltype(m_table.m_pData)>(m_pData);
        CreateEasyTable(this, &m_table, m_nPlaceholder, 5);
        m_table.UpdateTable();
        return true;
    }
    int PostCreate() override { return 1; }

    Table m_table;

protected:
    // The frame's tab control and preview placeholders: none here.
    static constexpr int kNoPlaceholder = -1;
    int CreateSubPages() override { return 1; }
    void DrawInputSketch(CBase_SGT&, int, float, float, float) override {}
    void OnDataChanged() override {}

private:
    int m_nPlaceholder;
};
