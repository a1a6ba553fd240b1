#pragma once
// The input page of a calculation tool: a tab control carrying the tool's
// sub-pages, a sketch preview with the page's own canvas, and the tool's
// data, calculation and result objects (set by the entry, not owned).
//
// Its template holds two placeholders: the tab control's and the
// preview's. On start the page learns its plug-in's folder and loads the
// sketch fonts from there; after creation it creates the preview, lets the
// concrete page create and register its sub-pages, puts them in the tab
// control, shows the first and draws the sketch. A data change (0x1610)
// redraws the sketch; a pick in the preview (0x1680) runs the pick.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/shell_controls.h>

#include "toolframe/page_glue.h"

class CBase_SGT;
class CEasyTableWnd;

class CToolInputPage : public CDlgBase {
public:
    static constexpr int kMaxPages = 30;
    static constexpr int kTitleSlotBytes = 50;  // one title: at most 49 GBK bytes
    // Rows a table that fills its sub-page (one with titles, at least half
    // the page high) shows at the least.
    static constexpr int kMinVisibleRows = 5;

    CToolInputPage(const ui::DialogTemplate& tmpl, int tabPlaceholderId, int previewPlaceholderId);
    ~CToolInputPage() override;

    // The entry's wiring.
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result);

    // Registers a sub-page under its tab title (cut at 49 GBK bytes on a
    // character boundary): 1, or 0 when the registry is full or the page is
    // null (nothing stored).
    int RegisterPage(std::string_view title, ui::Window* page);
    int GetPageCount() const { return m_nPageCount; }
    // Forgets the pages registered from `count` on (their windows stay);
    // a page whose tabs follow its data registers them again.
    void TruncatePages(int count);
    ui::Window* GetPage(int index) const;
    std::string GetPageTitle(int index) const;
    // A table that RefreshAll refills.
    void RegisterTable(CEasyTableWnd* table);

    CEnTabCtrl& GetTabCtrl() { return m_tab; }
    CDxfWnd& GetPreview() { return m_preview; }
    CBase_SGT* GetCanvas() const { return m_pCanvas.get(); }
    int GetLoadGroup() const { return m_nLoadGroup; }

    // A new canvas with the tool's sketch of the selected load group.
    void DrawSketch();

    bool OnInitDialog() override;
    int PostCreate() override;
    // The page's controls follow its size; then the row tables get their
    // rows (GiveRowTablesTheirRows).
    void OnSize(ui::Size client) override;
    // The height the preview gave the tab control and the pixels the row
    // tables (and any table of the page or its sub-pages short of its
    // rows) still lack: what the page would rather have from its window.
    int HeightLacking() const override;
    // The pixels by which the widest sub-page's template outgrows the room
    // the tab control gives it, or a table its columns.
    int WidthLacking() const override;
    void RefreshAll() override;
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override { return m_pResult; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    int LoadPrompt(int clear) override;

protected:
    // Creates the sub-pages (each with its data pointer set first) and
    // registers them in tab order; 1, or 0 when one could not be made.
    virtual int CreateSubPages() = 0;
    // Draws the tool's input sketch of the load group at the origin with
    // the scale parameter.
    virtual void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) = 0;
    // The tab control's selection changed: the selected page is shown.
    virtual void OnSelChangeTab();
    // The data changed (0x1610, and after every refresh of the tables): the
    // sketch is drawn again.
    virtual void OnDataChanged() { DrawSketch(); }
    // A pick in the preview (0x1680): the preview's pick, nothing more.
    virtual ui::LRESULT OnPick(ui::WPARAM wParam) { return OnDxfPick(&m_preview, wParam); }

    CEnTabCtrl m_tab;
    // Where the sub-pages sit in the tab control (set before creation).
    toolframe::TabPageFrame m_pageFrame = toolframe::kTabPageInset;
    int m_nLoadGroup = 0;
    CDxfWnd m_preview;
    std::unique_ptr<CBase_SGT> m_pCanvas;
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
    CJsResultBase* m_pResult = nullptr;

private:
    int CreateTabControl();
    // The pixels the sub-pages' row tables lack to show kMinVisibleRows
    // rows with their titles and a sideways scroll bar (0 when none lacks).
    int RowTablesLacking() const;
    // dialogshell::TablesLacking of the page and its sub-pages together.
    ui::Size SubPageTablesLacking() const;
    // Gives the tab control, from the preview above it, the height the
    // sub-pages' row tables lack; the preview keeps at least two fifths of
    // its height.
    void GiveRowTablesTheirRows();
    // The preview's height that shows the sketch at its own shape across
    // the preview's width (at most half the width; 0 with nothing drawn),
    // and what the preview lacks of it.
    int SketchHeightWanted() const;
    int SketchHeightLacking() const;
    // Gives a preview above the tab control, from the height the tab
    // control has grown beyond its template's, what its sketch lacks,
    // unless the row tables would then lack rows.
    void GiveSketchItsHeight();

    int m_nTabId;
    int m_nPreviewId;
    std::array<ui::Window*, kMaxPages> m_pPages{};
    int m_nPageCount = 0;
    std::array<std::string, kMaxPages> m_strPageTitle;
    std::vector<CEasyTableWnd*> m_tables;
    int m_nPreviewGiven = 0;  // pixels the preview last gave the tab control
};
