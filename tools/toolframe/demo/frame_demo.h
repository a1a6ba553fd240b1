#pragma once
// FrameDemo: a small tool that shows the calculation-tool frame end to end.
// A square plate of side a under a uniform load q: the input page has two
// sub-pages (geometry, loads) with one table each and a sketch; the
// calculation gives the area and the resultant, one figure, one report and
// a prompt.

#include <string>

#include <calcframe/js_result_base.h>
#include <calcframe/easy_table.h>
#include <calcframe/ji_suan_base.h>
#include <toolframe/tool_data.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <toolframe/tool_tables.h>

namespace framedemo {

inline constexpr int kInputTemplate = 30400;
inline constexpr int kGeometryTemplate = 30401;
inline constexpr int kLoadTemplate = 30402;
inline constexpr int kTabId = 1001;
inline constexpr int kPreviewId = 1002;
inline constexpr int kStatusId = 1003;
inline constexpr int kGeometryTableId = 1101;
inline constexpr int kLoadTableId = 1102;
// Code of the "restore defaults" button cell of the load table.
inline constexpr int kDefaultsButtonCode = 7001;

class CFrameDemoData : public CToolData {
public:
    double m_dSide = 2.0;   // side a of the plate (m)
    double m_dLoad = 10.0;  // uniform load q (kPa)
    int m_bHasLoad = 1;     // the load row is shown and used
    int m_nGroup = 0;       // load group: 0 load from above, 1 from the left

    // The defaults of the data (a new example).
    void SetDefaults();
    double Load() const { return m_bHasLoad ? m_dLoad : 0.0; }
    // The plate, its load arrows and side label, at (x0, y0) with the
    // scale parameter (drawing units per metre).
    void DrawSketch(CBase_SGT& canvas, int group, float x0, float y0, float scale) const;

protected:
    int WriteData(calcframe::TextFile& file) override;
    int ReadData(calcframe::TextFile& file) override;
};

// Fills the descriptor of a new data object.
void DescribeFrameDemo(CFrameDemoData& data);

class CFrameDemoRes : public CJsResultBase {
public:
    double m_dArea = 0;   // m²
    double m_dForce = 0;  // kN
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
};

class CFrameDemoJiSuan : public CJiSuanBase {
public:
    CFrameDemoData& Data() const { return *static_cast<CFrameDemoData*>(m_pData); }
    CFrameDemoRes& Result() const { return *static_cast<CFrameDemoRes*>(m_pResult); }

    int CheckData() override;
    int JiSuan() override;
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    int CreateJss(int tab, CRTF* writer) override;
    int CreatePrompt() override;
};

// Geometry: the side, and a check cell that adds the load row.
class CGeometryTable : public CToolTable<CFrameDemoData> {
public:
    int ReSetCellData() override;
};

// Loads: the load group and the defaults button.
class CLoadTable : public CToolTable<CFrameDemoData> {
public:
    int ReSetCellData() override;
};

// A sub-page that holds one table bound to the data.
template <class Table>
class CTableSubPage : public CToolSubPage {
public:
    CTableSubPage(const ui::DialogTemplate& tmpl, int tableId) : CToolSubPage(tmpl), m_nTableId(tableId) {}
    CFrameDemoData* m_pData = nullptr;
    Table m_table;
    bool OnInitDialog() override {
        CToolSubPage::OnInitDialog();
        m_table.m_pData = m_pData;
        CreateEasyTable(this, &m_table, m_nTableId, 5);
        m_table.UpdateTable();
        return true;
    }

private:
    int m_nTableId;
};

class CFrameDemoInputPage : public CToolInputPage {
public:
    CFrameDemoInputPage();
    CFrameDemoData& Data() const { return *static_cast<CFrameDemoData*>(m_pData); }

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    // The sketch shows the load group the data holds.
    void OnDataChanged() override;

private:
    ui::LRESULT OnCellButton(ui::WPARAM wParam, ui::LPARAM lParam);

    CTableSubPage<CGeometryTable> m_geometry;
    CTableSubPage<CLoadTable> m_load;
};

// The stand-alone run (the plug-in's export calls it).
int RunFrameDemo(const char* workPath, const char* title);

}  // namespace framedemo
