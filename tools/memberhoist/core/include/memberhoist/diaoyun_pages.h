#pragma once
// The hoisting tool's pages: the input page (the picture on the left, one
// tab "吊运计算" with the parameter sub-dialog on the right), the figure
// page and the table page the shell shows beside the results. Enter and
// Escape close none of them.

#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/yq_metafile.h>
#include <dialogshell/dlg_base.h>
#include <drawpens/pen_sgt.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>

#include "memberhoist/diaoyun_tool.h"

namespace memberhoist {

inline constexpr int kParamTemplate = 30003;
inline constexpr int kInputTemplate = 30004;
inline constexpr int kFigureTemplate = 30005;
inline constexpr int kTableTemplate = 30006;
inline constexpr int kPreviewId = 30002;
inline constexpr int kFigurePreviewId = 30007;
inline constexpr int kPromptId = 30008;
inline constexpr int kFigureTabId = 30009;
inline constexpr int kTabId = 30010;
inline constexpr int kBitmapButtonId = 30011;
inline constexpr int kTablePlaceholderId = 30012;
inline constexpr int kUnusedDxfId = 30013;

}  // namespace memberhoist

// The parameter sub-dialog: the input table over placeholder 30012.
class CDlgDiaoYunParam : public CToolSubPage {
public:
    CDlgDiaoYunParam();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void RefreshTable();

    memberhoist::CDiaoYunData* m_pData = nullptr;
    memberhoist::CTabDiaoYun m_table;
};

// The input page: the preview shows the fixed picture "wmf/DIAOYUN.wmf"
// beside the plug-in (empty when it is missing); an edit reloads it.
class CDlgDiaoYunInput : public CToolInputPage {
public:
    CDlgDiaoYunInput();
    ~CDlgDiaoYunInput() override;
    bool OnInitDialog() override;
    int PostCreate() override;
    void RefreshAll() override;
    int LoadPrompt(int clear) override;
    void OnOK() override {}
    void OnCancel() override {}

    memberhoist::CDiaoYunData* Data() const { return dynamic_cast<memberhoist::CDiaoYunData*>(m_pData); }
    // Replaces the picture by the file's (empty when it cannot be read).
    void LoadPicture();

    CDlgDiaoYunParam m_param;
    std::unique_ptr<CYqMetaFile> m_pPicture;

protected:
    int CreateSubPages() override;
    // The page has no sketch of its own: its preview shows the picture.
    void DrawInputSketch(CBase_SGT&, int, float, float, float) override {}
    void OnSelChangeTab() override;
    void OnDataChanged() override { LoadPicture(); }
};

// The figure page: an empty pen canvas in its preview, built anew on every
// refresh; the shell shows the figures in its own tabs.
class CDlgDiaoYunFigure : public CDlgBase {
public:
    CDlgDiaoYunFigure();
    ~CDlgDiaoYunFigure() override;
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    void RefreshAll() override { BuildCanvas(); }
    int LoadPrompt(int) override { return 1; }
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    void OnOK() override {}
    void BuildCanvas();
    // The preview and the tab control share the page as in the template,
    // also where the shell gives the page less room than the template's.
    void OnSize(ui::Size client) override;

    CDxfWnd m_preview;
    std::unique_ptr<CPenSGT> m_pCanvas;

private:
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
};

// The table page: a memory drawing with the text style "HZ" behind a
// preview object that is never made a window.
class CDlgDiaoYunTable : public CDlgBase {
public:
    CDlgDiaoYunTable();
    ~CDlgDiaoYunTable() override;
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    void RefreshAll() override;
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    void OnOK() override {}

    CDxfWnd m_view;
    std::unique_ptr<CBase_SGT> m_pCanvas;

private:
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
};
