#pragma once
// The figure page (228) and the table page (229) the calculation shell of a
// section tool shows after a calculation. The figures and the document come
// from the calculation object through the shell; the pages only keep an
// empty canvas: the figure page a pen canvas in its view that every refresh
// replaces, the table page a memory drawing with the text style "HZ".

#include <memory>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_base.h>
#include <drawpens/pen_sgt.h>
#include <ui/dialog.h>

class CBase_SGT;

namespace sectionkit {
inline constexpr int kFigurePageId = 228;
inline constexpr int kTablePageId = 229;
inline constexpr int kDrawingId = 1000;
inline constexpr int kBitmapButtonId = 1011;
inline constexpr int kFigureTabId = 1006;
inline constexpr int kUnusedTableId = 1103;

const ui::DialogTemplate& FigurePageTemplate();
const ui::DialogTemplate& TablePageTemplate();
}  // namespace sectionkit

class CSectionFigurePage : public CDlgBase {
public:
    CSectionFigurePage();
    ~CSectionFigurePage() override;
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    void RefreshAll() override { RedrawSketch(); }
    int LoadPrompt(int) override { return 1; }
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    void OnOK() override {}
    // A new empty pen canvas in the view.
    void RedrawSketch();

    CDxfWnd m_preview;
    std::unique_ptr<CPenSGT> m_pCanvas;

private:
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
};

class CSectionTablePage : public CDlgBase {
public:
    CSectionTablePage();
    ~CSectionTablePage() override;
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    // A new memory drawing with the text style "HZ", nothing drawn.
    void RefreshAll() override;
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    void OnOK() override {}

    CDxfWnd m_view;  // never created as a window
    std::unique_ptr<CBase_SGT> m_pCanvas;

private:
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
};
